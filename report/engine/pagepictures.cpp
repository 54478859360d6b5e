#include "pagepictures.h"

#include "reportfonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int DotsPerMeter = 3780; // 96 dots per inch: 1440 / 15

double toPixels(int twips)
{
    return double(twips) / PagePictures::TwipsPerPixel;
}

} // namespace

PagePictures::PagePictures()
{
    m_pictures.push_back(newPicture());
}

QSize PagePictures::pixelSize()
{
    return {WidthTwips / TwipsPerPixel, HeightTwips / TwipsPerPixel};
}

QImage PagePictures::newPicture() const
{
    QImage image(pixelSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.fill(Background);
    return image;
}

bool PagePictures::ensure(int sheet)
{
    if (sheet < 0 || sheet >= MaxPictures)
        return false;
    while (count() <= sheet)
        m_pictures.push_back(newPicture());
    return true;
}

bool PagePictures::drawText(int sheet, int x, int y, const QString &text, bool bold, int pointSize)
{
    if (!ensure(sheet))
        return false;
    if (text.isEmpty())
        return true;
    QPainter painter(&m_pictures[size_t(sheet)]);
    const QFont font = ReportFonts::font(ReportFonts::Family, pointSize, bold);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(QPointF(toPixels(x), toPixels(y) + metrics.ascent()), text);
    return true;
}

bool PagePictures::drawFrame(int sheet, int x1, int y1, int x2, int y2)
{
    if (!exists(sheet))
        return false;
    QPainter painter(&m_pictures[size_t(sheet)]);
    painter.setPen(QPen(Qt::black, 0));
    const QPointF a(toPixels(x1), toPixels(y1));
    const QPointF b(toPixels(x1), toPixels(y2));
    const QPointF c(toPixels(x2), toPixels(y1));
    const QPointF d(toPixels(x2), toPixels(y2));
    painter.drawLine(a, b); // left
    painter.drawLine(c, d); // right
    painter.drawLine(a, c); // top
    painter.drawLine(b, d); // bottom
    return true;
}
