/*
 * Changes how a source model's cells and header captions look, per column, without touching its
 * rows. setColumn records a caption and a Show kind, data formats the display role by kind, and
 * headerData wraps the recorded captions. A column never passed to setColumn shows as Text, with
 * the source's own header.
 */
#include "reinvestmentgridmodel.h"

#include <cmath>

void ReinvestmentGridModel::setColumn(int column, const QString &caption, Show show)
{
    m_captions.insert(column, caption);
    m_show.insert(column, show);
}

QString ReinvestmentGridModel::generalNumber(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    const QString text = value.toString().trimmed();
    bool ok = false;
    // The trimmed text is parsed, so an amount stored as text such as " 1500 " is formatted too.
    // Text that does not parse comes back untrimmed.
    const double number = text.toDouble(&ok);
    if (!ok)
        return value.toString();
    // Whole values below 1e15 print as integers (1500.0 gives "1500"). Anything else uses up to 15
    // significant digits (1234.5 gives "1234.5", 1e16 gives "1e+16").
    if (std::fabs(number) < 1e15 && number == std::trunc(number))
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}

QString ReinvestmentGridModel::domicile(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    const QString text = value.toString().trimmed();
    if (text == u"1")
        return QStringLiteral("Domiciliado");
    if (text == u"0")
        return QStringLiteral("No Domiciliado");
    return text;
}

QVariant ReinvestmentGridModel::data(const QModelIndex &index, int role) const
{
    const Show show = m_show.value(index.column(), Show::Text);
    // Only Number columns are right-aligned; every other role except display passes through
    // unchanged.
    if (role == Qt::TextAlignmentRole && show == Show::Number)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return QIdentityProxyModel::data(index, role);
    const QVariant value = QIdentityProxyModel::data(index, role);
    switch (show) {
    case Show::Number:
        return generalNumber(value);
    case Show::Domicile:
        return domicile(value);
    case Show::Text:
        break;
    }
    // Fixed-width texts end in blanks that only widen the column.
    QString text = value.isNull() ? QString() : value.toString();
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString ReinvestmentGridModel::twoLines(const QString &caption)
{
    // Captions of 16 characters or fewer stay on one line, and a longer caption with no blank is
    // returned as it is.
    if (caption.size() <= 16)
        return caption;
    // The blank nearest the middle, so that both lines are about as long.
    const qsizetype middle = caption.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The strict < keeps the first of two blanks that lie equally far from the middle. For
        // example, a 20-character caption has its middle at 10, so blanks at 8 and 12 tie and the
        // one at 8 wins.
        if (caption[i] == u' ' && (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    }
    if (best < 0)
        return caption;
    QString wrapped = caption;
    wrapped[best] = u'\n';
    return wrapped;
}

QVariant ReinvestmentGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_captions.contains(section))
        return twoLines(m_captions.value(section));
    return QIdentityProxyModel::headerData(section, orientation, role);
}
