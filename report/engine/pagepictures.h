#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

// The preview's page pictures (picPrevia): one picture per sheet index, each
// 11175 x 15900 twips on the pale cyan of the form, drawn at 15 twips to a
// pixel (96 dots per inch, so font sizes in points come out as on screen).
//
// A sheet keeps what was drawn on it as a list of drawing commands, which
// costs little; its picture is painted from that list when it is asked for,
// and only the last few pictures asked for are kept, so a report of many
// sheets holds no more painted pages than a short one. Paging never runs
// the report again: a picture that was dropped is painted anew from its
// commands, pixel for pixel as before.
//
// A sheet may also be deferred: its commands are not given during the run
// but by a producer, run once, the first time the sheet's picture is asked
// for; it draws with drawText and drawFrame as the run would have, so the
// picture is the same. A long report then does at its run only the work its
// page count needs.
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
    // A picture for every page the preview's 16-bit page count can reach:
    // a report has as many pages as annex IV's continuations make, and a
    // sheet keeps only its commands until it is shown, so every page that
    // prints has its picture. A sheet index past it gets none.
    static constexpr int MaxPictures = 32767;
    // Painted pictures kept: the page shown and its neighbours, so that
    // turning back and forth between two pages paints nothing again.
    static constexpr int CachedPictures = 3;

    // Draws a deferred sheet's commands (on this object, for its sheet).
    using Producer = std::function<void()>;

    PagePictures();

    int count() const { return int(m_sheets.size()); }
    bool exists(int sheet) const { return sheet >= 0 && sheet < count(); }
    // The picture of a sheet, which must exist: painted from its commands
    // unless it is among the last ones asked for. A deferred sheet's
    // producer runs first, the first time only.
    QImage picture(int sheet);
    static QSize pixelSize();
    // Pictures painted and kept at this moment (at most CachedPictures).
    int paintedCount() const { return int(m_painted.size()); }

    // Creates the pictures missing up to `sheet`; false for a negative
    // index or one past MaxPictures.
    bool ensure(int sheet);
    // A text with its top left corner at (x, y) twips, in the report font;
    // creates the sheet's picture first. False when it has no picture.
    bool drawText(int sheet, int x, int y, const QString &text, bool bold, int pointSize);
    // The four edges of a rectangle, one pixel wide: left, right, top,
    // bottom. False when the sheet has no picture.
    bool drawFrame(int sheet, int x1, int y1, int x2, int y2);
    // Creates the pictures missing up to `sheet` (false as ensure) and
    // leaves the sheet's commands to `producer`.
    bool defer(int sheet, Producer producer);
    // Deferred sheets whose producer has not run yet.
    int deferredCount() const;
    // Drops every command of a sheet: its picture shows blank.
    void clear(int sheet);

  private:
    struct Command
    {
        bool frame = false;
        int x = 0;
        int y = 0;
        int x2 = 0; // a frame's other corner
        int y2 = 0;
        QString text; // a text's
        int pointSize = 0;
        bool bold = false;
    };
    struct Painted
    {
        int sheet = 0;
        QImage image;
    };

    struct Sheet
    {
        std::vector<Command> commands;
        Producer producer; // a deferred sheet's, until it has run
    };

    QImage paint(int sheet) const;
    void forget(int sheet);

    std::vector<Sheet> m_sheets;
    // The pictures painted last, the most recent first.
    std::vector<Painted> m_painted;
};
