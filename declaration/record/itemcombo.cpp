/*
 * Displays list items the same way in both halves of the combo, through the static shown. The
 * delegate renders the drop-down rows with closed false, and paintEvent redraws the closed box
 * with closed true.
 */
#include "itemcombo.h"

#include "itemtext.h"

#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

class ShownDelegate : public QStyledItemDelegate
{
  public:
    ShownDelegate(ItemCombo::Display display, QObject *parent)
        : QStyledItemDelegate(parent), m_display(display)
    {}

    QString displayText(const QVariant &value, const QLocale &) const override
    {
        // The locale is ignored and each row is shown as in the open drop-down, so a Code list
        // shows its whole simplified text there.
        return ItemCombo::shown(value.toString(), m_display, false);
    }

  private:
    ItemCombo::Display m_display;
};

} // namespace

ItemCombo::ItemCombo(ItemList *list, Display display, QWidget *parent)
    : ListCombo(list, parent), m_display(display)
{
    setItemDelegate(new ShownDelegate(display, this));
}

QString ItemCombo::shown(const QString &item, Display display, bool closed)
{
    if (ItemText::isBlank(item))
        return QString();
    switch (display) {
    case Display::DocumentType:
        return ItemText::documentCode(item) + QStringLiteral(" - ") + ItemText::documentName(item);
    case Display::Code:
        if (closed)
            return item.simplified().section(u' ', 0, 0);
        break;
    case Display::Text:
        break;
    }
    return item.simplified();
}

void ItemCombo::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = shown(option.currentText, m_display, true);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
