#pragma once

#include <QHash>
#include <QIdentityProxyModel>

// How the reinvestment grids show their columns: amounts as plain numbers
// (no separators, decimals only where there are any), right-aligned; the
// domicile flag through its value list (1 "Domiciliado", 0 "No
// Domiciliado"); everything else as read without trailing blanks, Null as an
// empty cell.
class ReinvestmentGridModel : public QIdentityProxyModel
{
    Q_OBJECT

  public:
    enum class Show
    {
        Text,
        Number,
        Domicile
    };

    explicit ReinvestmentGridModel(QObject *parent = nullptr) : QIdentityProxyModel(parent) {}

    void setColumn(int column, const QString &caption, Show show = Show::Text);

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // A value through the number format "General Number".
    static QString generalNumber(const QVariant &value);
    static QString domicile(const QVariant &value);
    // A long caption on two lines, broken at the blank nearest its middle,
    // so that a column is not made wide by its caption alone.
    static QString twoLines(const QString &caption);

  private:
    QHash<int, QString> m_captions;
    QHash<int, Show> m_show;
};
