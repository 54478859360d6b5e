#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

// The preview's page pictures (picPrevia): one image per sheet index, each
// 11175 x 15900 twips on the pale cyan of the form, drawn at 15 twips to a
// pixel (96 dots per inch, so font sizes in points come out as on screen).
// What is drawn stays: paging shows a picture, it never draws it again.
//
// Picture 0 exists from the start. A text creates the missing pictures up
// to its own sheet; a frame creates none, so a frame on a sheet without a
// picture is an error of the run (reported by the caller).
class PagePictures
{
  public:
    static constexpr int WidthTwips = 11175;
    static constexpr int HeightTwips = 15900;
    static constexpr int TwipsPerPixel = 15;
    // &H00FFFFC0& is blue-green-red: red C0, green and blue FF.
    static constexpr QRgb Background = 0xFFC0FFFF;
    // More sheets than any declaration has (5 sheets, 4 overflow sheets,
    // 4 annex sheets and annex IV's continuations); a sheet index past it
    // gets no picture, which keeps a stray index from eating the memory.
    static constexpr int MaxPictures = 200;

    PagePictures();

    int count() const { return int(m_pictures.size()); }
    bool exists(int sheet) const { return sheet >= 0 && sheet < count(); }
    // The picture of a sheet; it must exist.
    const QImage &picture(int sheet) const { return m_pictures.at(size_t(sheet)); }
    static QSize pixelSize();

    // Creates the pictures missing up to `sheet`; false for a negative
    // index or one past MaxPictures.
    bool ensure(int sheet);
    // A text with its top left corner at (x, y) twips, in the report font;
    // creates the sheet's picture first. False when it has no picture.
    bool drawText(int sheet, int x, int y, const QString &text, bool bold, int pointSize);
    // The four edges of a rectangle, one pixel wide: left, right, top,
    // bottom. False when the sheet has no picture.
    bool drawFrame(int sheet, int x1, int y1, int x2, int y2);

  private:
    QImage newPicture() const;

    std::vector<QImage> m_pictures;
};
