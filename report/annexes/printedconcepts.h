#pragma once

#include <QList>
#include <QStringList>

// The concept labels of the printed annexes I (additions, boxes 520-545 for
// 2000 and 560-585 for 2001) and II (deductions, 546-552 and 586-592), one
// entry per concept in box order, each the label's lines as they print.
//
// They are not the captions of the box-103 and box-105 assistants: the
// printed form breaks, shortens and spells its labels in its own way
// ("sus famil.", "Base Legal:Inc.a)"), and a printed byte must not change
// with the screen's wording, so the two tables stay apart.
namespace PrintedConcepts {

const QList<QStringList> &additions();  // annex I, 26 concepts
const QList<QStringList> &deductions(); // annex II, 7 concepts

} // namespace PrintedConcepts
