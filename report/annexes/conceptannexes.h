#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class ReportForm;
class SheetWriter;

// Annexes I and II of the printed declaration: the details of box 103 (26
// additions) and box 105 (7 deductions), each concept with its amounts for
// the years 2000 and 2001 and a total row. They take two sheets after the
// declaration's last one (iUltHoja + 1 and + 2) and leave iUltHoja as it
// was; the break falls between additions 19 and 20, and annex II follows
// the additions' total on the second sheet.
//
// The amounts come from the declaration's own annex box rows (DET, or HDET
// of the sent copy's CORREL), never from the box values of boxes 103 and
// 105: the totals are the sums of the rows printed. Every run sends the
// same 286 commands; only the amount texts depend on the rows.
class ConceptAnnexes
{
  public:
    explicit ConceptAnnexes(ReportForm &f);

    void build();

  private:
    // The amounts of one year column of an annex, by concept, and their sum.
    struct Column
    {
        QVector<QString> cells; // formatted "#,###,###,##0"; empty without a row
        qint64 total = 0;
    };
    Column readColumn(int firstBox, int lastBox);

    void titleBlock(SheetWriter &w, const QString &title);
    void yearHeads(SheetWriter &w);
    void conceptRow(SheetWriter &w, const QStringList &lines, const QString &cell2000,
                    const QString &cell2001, int middleRight);

    ReportForm &m_f;
};
