#pragma once

#include <QString>
#include <array>

// sValorCasilla: the stored value (i_valor) of every box of the declaration
// being reported, as text, indexed by box number 1 to 899; empty for a box
// without a row. Read it as f.sValorCasilla(302). A number outside 1..899
// is the out-of-range error of the run (ReportError 9), never undefined
// behaviour.
class BoxValueArray
{
  public:
    static constexpr int First = 1;
    static constexpr int Last = 899;

    const QString &operator()(int box) const;
    void set(int box, const QString &value);

  private:
    std::array<QString, Last + 1> m_values; // element 0 is never used
};
