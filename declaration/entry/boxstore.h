#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>

// Colours of the boxes as the form's rules set them, in blue-green-red
// order (0xFFFF00 is cyan). toRgb() turns one into 0xRRGGBB.
namespace BoxColor {
constexpr quint32 White = 0xFFFFFF;     // open box
constexpr quint32 LightGrey = 0xC0C0C0; // closed or locked box
constexpr quint32 Cyan = 0xFFFF00;      // box filled from an annex (103, 105, 112, 128)
constexpr quint32 HelpBlue = 0xC00000;  // formula help text
constexpr quint32 Black = 0x000000;
constexpr quint32 ButtonFace = 0xC0C0C0;  // the system's button face (box 151, txtPais)
constexpr quint32 ButtonText = 0x000000;  // the system's button text (box 500)
constexpr quint32 WindowColor = 0xFFFFFF; // the system's window colour (box 150)
constexpr quint32 toRgb(quint32 bgr)
{
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}
} // namespace BoxColor

// The declaration's boxes (the form's text-box array TxtValor), indexed by
// box number 0..999: each box's text and state.
//
// A write that leaves the text unchanged does nothing. A write that changes
// it stores the text, tells the views (textChanged) and then runs the change
// handler (the box change dispatch) for that box at once: the handler's own
// writes run it again, nested and depth first, before the writing code goes
// on, so that a rule that writes a box reads the boxes that follow from it
// already brought up to date. The unchanged-text rule is what ends every
// cascade.
//
// The maximum length limits typing only (the view applies it); writes made
// by code are never cut.
class BoxStore : public QObject
{
    Q_OBJECT

  public:
    static constexpr int BoxCount = 1000;

    struct Box
    {
        QString text;
        bool enabled = true;
        bool locked = false;
        quint32 backColor = BoxColor::White;
        quint32 foreColor = BoxColor::Black;
        int maxLength = 0; // 0: no limit
    };

    explicit BoxStore(QObject *parent = nullptr);

    static bool isBox(int box) { return box >= 0 && box < BoxCount; }

    const Box &box(int box) const;
    QString text(int box) const { return this->box(box).text; }
    bool isEnabled(int box) const { return this->box(box).enabled; }
    bool isLocked(int box) const { return this->box(box).locked; }
    quint32 backColor(int box) const { return this->box(box).backColor; }
    int maxLength(int box) const { return this->box(box).maxLength; }

    // Sets the text; runs the change handler when it changed.
    void setText(int box, const QString &text);
    void setEnabled(int box, bool enabled);
    void setLocked(int box, bool locked);
    void setBackColor(int box, quint32 color);
    void setForeColor(int box, quint32 color);
    void setMaxLength(int box, int length);

    // The box change dispatch; called with the box number after every change
    // of a box's text.
    void setChangeHandler(std::function<void(int)> handler) { m_handler = std::move(handler); }

    // How many change handlers are running, one inside the other.
    int depth() const { return m_depth; }
    // In debug builds a cascade deeper than this aborts with the chain of
    // boxes, so a formula that never settles fails its test instead of
    // overflowing the stack.
    static constexpr int MaxDepth = 400;

  signals:
    void textChanged(int box);
    // Enabled, locked, colour or maximum length changed.
    void stateChanged(int box);

  private:
    Box &at(int box);

    std::array<Box, BoxCount> m_boxes;
    std::function<void(int)> m_handler;
    int m_depth = 0;
#ifndef NDEBUG
    QList<int> m_chain;
#endif
};
