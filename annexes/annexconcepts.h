#pragma once

#include <QList>
#include <QString>

// The two annex lists behind boxes 103 (additions to the result, 26
// concepts) and 105 (deductions, 7 concepts). Each concept has one amount
// box for the year 2000 and one for 2001, stored as DET box rows: the 2000
// box of concept k (from 0) is the list's first box plus k, its 2001 box 40
// higher. Boxes 553 and 554 lie between the two lists and belong to
// neither.
enum class AnnexKind
{
    Additions,
    Deductions
};

struct AnnexConcept
{
    QString caption;
    QString legalBasis; // empty for "Otros"
};

const QList<AnnexConcept> &annexConcepts(AnnexKind kind);

struct AnnexBoxes
{
    int first2000;
    int count;

    int first2001() const { return first2000 + 40; }
    int last2000() const { return first2000 + count - 1; }
    int last2001() const { return first2001() + count - 1; }
    // The box of an amount box index: 0 .. count-1 the year 2000, count ..
    // 2*count-1 the year 2001.
    int box(int index) const
    {
        return index < count ? first2000 + index : first2001() + index - count;
    }
};

constexpr AnnexBoxes annexBoxes(AnnexKind kind)
{
    return kind == AnnexKind::Additions ? AnnexBoxes{520, 26} : AnnexBoxes{546, 7};
}
