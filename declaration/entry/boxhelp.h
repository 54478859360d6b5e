#pragma once

#include <QString>
#include <optional>

class BoxModel;

// The two help lines at the foot of the declaration form ("TxtAyuda" and
// "TxtAyuda1" of the model's controls): the formula of a computed box while
// the mouse is over it, in dark blue, and otherwise the form's hint in
// black.
class BoxHelp
{
  public:
    struct Lines
    {
        QString first;
        // Nothing: the second line keeps what it showed.
        std::optional<QString> second;
    };

    // Declares the two help lines on the model's controls when the form
    // has not.
    explicit BoxHelp(BoxModel &model);

    // The formula help of a box; nothing for a box without one.
    static std::optional<Lines> formula(int box);

    // The mouse moved over a box.
    void TxtValor_MouseMove(int box);
    // The mouse moved over the bare form or one of its pages: the default
    // hint, or the complementary-information hint while SSTab1 shows tab 5.
    void defaultHint();

    static QString amountsHint()
    {
        return QStringLiteral("Anotar los importes en nuevos soles sin considerar céntimos.");
    }

  private:
    BoxModel &m_model;
};
