/*
 * Keeps the amount texts of box 103 or 105 in one list: the first concepts() entries are the 2000
 * column and the rest the 2001 column. Any changed text recomputes both column totals. load and
 * accept go through AnnexBoxStore, and accept sets dTotal from the 2001 total only after the save
 * succeeds. pageOf, enterMove and tabOrder map box indices to the dialog's pages and focus order.
 */
#include "annexboxassistant.h"

#include "annexamountbox.h"
#include "annexboxstore.h"
#include "session.h"

AnnexBoxAssistant::AnnexBoxAssistant(Session &s, AnnexKind kind)
    : m_s(s), m_kind(kind), m_boxes(annexBoxes(kind)), m_amount(2 * m_boxes.count)
{}

StoredDeclaration AnnexBoxAssistant::declaration() const
{
    StoredDeclaration key;
    key.ruc = sRuc.trimmed();
    key.periodo = m_s.gsPeriodo.trimmed();
    key.formulario = m_s.gsFormulario;
    key.historico = bHistorico;
    key.correl = sCorrel;
    return key;
}

bool AnnexBoxAssistant::load(DbError *error)
{
    m_loaded = false;
    const std::optional<QStringList> stored =
        AnnexBoxStore(m_s.gdbBase, m_kind, declaration()).load(error);
    if (!stored)
        return false;
    // Assumes the store returns at least boxCount texts.
    for (int index = 0; index < boxCount(); ++index)
        setAmount(index, AnnexAmountBox::displayText(stored->at(index)));
    m_loaded = true;
    return true;
}

void AnnexBoxAssistant::setAmount(int index, const QString &text)
{
    if (m_amount.at(index) == text)
        return;
    m_amount[index] = text;
    computeTotals();
}

void AnnexBoxAssistant::computeTotals()
{
    qint64 sum2000 = 0;
    qint64 sum2001 = 0;
    for (int index = 0; index < boxCount(); ++index)
        (index < m_boxes.count ? sum2000 : sum2001) += AnnexAmountBox::value(m_amount.at(index));
    m_total0 = AnnexAmountBox::display(sum2000);
    m_total = AnnexAmountBox::display(sum2001);
}

bool AnnexBoxAssistant::accept(DbError *error)
{
    if (bHistorico || !m_loaded)
        return false;
    const DbError e =
        AnnexBoxStore(m_s.gdbBase, m_kind, declaration()).save(m_amount, iAccion == 0);
    if (e.isError()) {
        if (error)
            *error = e;
        return false;
    }
    m_dTotal = double(AnnexAmountBox::value(m_total));
    return true;
}

int AnnexBoxAssistant::pageOf(int index) const
{
    if (m_kind == AnnexKind::Deductions)
        return 1;
    // Both years share a page: with 26 concepts, index 27 gives 27 % 26 = 1, page 1; index 40
    // gives 14, page 2.
    return index % m_boxes.count < ConceptsPerPage ? 1 : 2;
}

AnnexBoxAssistant::EnterMove AnnexBoxAssistant::enterMove(int index) const
{
    if (m_kind == AnnexKind::Additions) {
        // The last 2000 box of page 1, the last 2000 box of page 2 and the
        // last 2001 box of page 1 lead to where the column goes on.
        if (index == ConceptsPerPage - 1)
            return {false, 2, ConceptsPerPage};
        if (index == m_boxes.count - 1)
            return {false, 1, m_boxes.count};
        if (index == m_boxes.count + ConceptsPerPage - 1)
            return {false, 2, m_boxes.count + ConceptsPerPage};
    }
    return {};
}

QList<int> AnnexBoxAssistant::tabOrder() const
{
    QList<int> order;
    const int pages = m_kind == AnnexKind::Additions ? 2 : 1;
    const int perPage = m_boxes.count / pages;
    for (int page = 0; page < pages; ++page) {
        for (int year = 0; year < 2; ++year) {
            for (int k = 0; k < perPage; ++k)
                order << year * m_boxes.count + page * perPage + k;
        }
    }
    return order;
}
