#pragma once

#include "pagepictures.h"
#include "reportfonts.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <vector>

// What the preview must show, painted the plain way: every text and frame
// of a run's command stream (the lines the form's command tap sees) drawn
// straight onto its sheet's picture in the order they came, one painter per
// command. The preview paints its pages later and keeps only a few; its
// pixels must be these.
class ReferencePictures
{
  public:
    explicit ReferencePictures(const QStringList &lines)
    {
        for (const QString &line : lines) {
            const QStringList f = line.split(u'|');
            int sheet = -1;
            if (f.value(0) == u"pPos" && f.size() >= 8) {
                sheet = f.at(f.size() - 2).toInt();
                // A text makes the pictures up to its sheet; a frame none.
                if (sheet >= 0 && sheet < PagePictures::MaxPictures)
                    m_count = std::max(m_count, sheet + 1);
            } else if (f.value(0) == u"pCuadro" && f.size() == 7) {
                sheet = f.at(5).toInt();
            }
            if (sheet >= 0 && sheet < PagePictures::MaxPictures) {
                if (int(m_lines.size()) <= sheet)
                    m_lines.resize(size_t(sheet) + 1);
                m_lines[size_t(sheet)].append(f);
            }
        }
    }

    int count() const { return m_count; }

    QImage picture(int sheet) const
    {
        QImage image(PagePictures::pixelSize(), QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        image.fill(PagePictures::Background);
        if (sheet >= int(m_lines.size()))
            return image;
        for (const QStringList &f : m_lines.at(size_t(sheet))) {
            QPainter painter(&image);
            if (f.first() == u"pPos") {
                // The text may hold "|": it is what stands between y and the
                // last three fields.
                const QString text = f.mid(3, f.size() - 7).join(u'|');
                if (text.isEmpty())
                    continue;
                painter.setFont(ReportFonts::font(ReportFonts::Family, f.at(f.size() - 3).toInt(),
                                                  f.at(f.size() - 4) == u"TRUE"));
                painter.setPen(Qt::black);
                const QFontMetricsF metrics(painter.font(), painter.device());
                painter.drawText(QPointF(px(f.at(1)), px(f.at(2)) + metrics.ascent()), text);
            } else {
                painter.setPen(QPen(Qt::black, 0));
                const double x1 = px(f.at(1)), y1 = px(f.at(2)), x2 = px(f.at(3)), y2 = px(f.at(4));
                painter.drawLine(QPointF(x1, y1), QPointF(x1, y2));
                painter.drawLine(QPointF(x2, y1), QPointF(x2, y2));
                painter.drawLine(QPointF(x1, y1), QPointF(x2, y1));
                painter.drawLine(QPointF(x1, y2), QPointF(x2, y2));
            }
        }
        return image;
    }

  private:
    static double px(const QString &twips)
    {
        return double(twips.toInt()) / PagePictures::TwipsPerPixel;
    }

    std::vector<QList<QStringList>> m_lines; // by sheet, in the order they came
    int m_count = 1;                         // picture 0 always exists
};
