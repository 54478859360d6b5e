/*
 * Records each report sheet as a list of text and frame commands in twips, paints a sheet to an
 * image only when it is asked for, and keeps a bounded number of recently painted images. Any
 * command added to a sheet makes forget drop that sheet's cached image, so the next picture()
 * repaints it. A sheet may instead hold a producer that picture() runs once before painting, so
 * its commands arrive only when the page is first shown.
 */
#include "pagepictures.h"

#include "reportfonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

constexpr int DotsPerMeter = 3780; // 96 dots per inch: 1440 / 15

double toPixels(int twips)
{
    return double(twips) / PagePictures::TwipsPerPixel;
}

} // namespace

PagePictures::PagePictures()
{
    // Sheet 0 exists from the start, so a frame or clear on it needs no earlier text.
    m_sheets.emplace_back();
}

QSize PagePictures::pixelSize()
{
    return {WidthTwips / TwipsPerPixel, HeightTwips / TwipsPerPixel};
}

// Grows the list up to the requested index: drawing on sheet 5 of a one-sheet list adds sheets 1
// to 5, all empty. An index outside 0..MaxPictures-1 returns false and leaves the list as it is.
bool PagePictures::ensure(int sheet)
{
    if (sheet < 0 || sheet >= MaxPictures)
        return false;
    if (count() <= sheet)
        m_sheets.resize(size_t(sheet) + 1);
    return true;
}

bool PagePictures::drawText(int sheet, int x, int y, const QString &text, bool bold, int pointSize)
{
    if (!ensure(sheet))
        return false;
    // Empty text records nothing, but ensure has already created the sheet.
    if (text.isEmpty())
        return true;
    Command c;
    c.x = x;
    c.y = y;
    c.text = text;
    c.bold = bold;
    c.pointSize = pointSize;
    m_sheets[size_t(sheet)].commands.push_back(std::move(c));
    forget(sheet);
    return true;
}

bool PagePictures::drawFrame(int sheet, int x1, int y1, int x2, int y2)
{
    // Unlike text, a frame never creates its sheet: a frame on a sheet not yet made returns false.
    if (!exists(sheet))
        return false;
    Command c;
    c.frame = true;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    m_sheets[size_t(sheet)].commands.push_back(std::move(c));
    forget(sheet);
    return true;
}

bool PagePictures::defer(int sheet, Producer producer)
{
    if (!ensure(sheet))
        return false;
    m_sheets[size_t(sheet)].producer = std::move(producer);
    forget(sheet);
    return true;
}

int PagePictures::deferredCount() const
{
    return int(std::count_if(m_sheets.begin(), m_sheets.end(),
                             [](const Sheet &s) { return bool(s.producer); }));
}

void PagePictures::clear(int sheet)
{
    if (!exists(sheet))
        return;
    m_sheets[size_t(sheet)].commands.clear();
    forget(sheet);
}

void PagePictures::forget(int sheet)
{
    // A picture painted before this command would lack it.
    if (m_painted.empty())
        return;
    m_painted.erase(std::remove_if(m_painted.begin(), m_painted.end(),
                                   [sheet](const Painted &p) { return p.sheet == sheet; }),
                    m_painted.end());
}

QImage PagePictures::picture(int sheet)
{
    Q_ASSERT(exists(sheet));
    // Taken out before it runs: it runs once, whatever it does.
    if (const Producer producer = std::exchange(m_sheets[size_t(sheet)].producer, {}))
        producer();
    const auto found = std::find_if(m_painted.begin(), m_painted.end(),
                                    [sheet](const Painted &p) { return p.sheet == sheet; });
    if (found != m_painted.end()) {
        // Moves the found entry to the front, so the back is always the least recently shown
        // picture and is the one dropped when the cache is full.
        std::rotate(m_painted.begin(), found, found + 1);
        return m_painted.front().image;
    }
    if (int(m_painted.size()) >= CachedPictures)
        m_painted.pop_back();
    m_painted.insert(m_painted.begin(), Painted{sheet, paint(sheet)});
    return m_painted.front().image;
}

QImage PagePictures::paint(int sheet) const
{
    QImage image(pixelSize(), QImage::Format_RGB32);
    image.setDotsPerMeterX(DotsPerMeter);
    image.setDotsPerMeterY(DotsPerMeter);
    image.fill(Background);
    const std::vector<Command> &commands = m_sheets[size_t(sheet)].commands;
    if (commands.empty())
        return image;

    QPainter painter(&image);
    for (const Command &c : commands) {
        if (c.frame) {
            // A zero-width pen draws one-pixel lines whatever the scale.
            painter.setPen(QPen(Qt::black, 0));
            const QPointF a(toPixels(c.x), toPixels(c.y));
            const QPointF b(toPixels(c.x), toPixels(c.y2));
            const QPointF d(toPixels(c.x2), toPixels(c.y));
            const QPointF e(toPixels(c.x2), toPixels(c.y2));
            painter.drawLine(a, b); // left
            painter.drawLine(d, e); // right
            painter.drawLine(a, d); // top
            painter.drawLine(b, e); // bottom
        } else {
            painter.setFont(ReportFonts::font(ReportFonts::Family, c.pointSize, c.bold));
            painter.setPen(Qt::black);
            const QFontMetricsF metrics(painter.font(), painter.device());
            // A command's y is the top of its text, so the baseline QPainter needs is y plus the
            // font's ascent.
            painter.drawText(QPointF(toPixels(c.x), toPixels(c.y) + metrics.ascent()), c.text);
        }
    }
    return image;
}
