#pragma once

#include <QList>
#include <QString>
#include <optional>

class BoxModel;
class Database;
struct DbError;

// Boxes computed from stored rows rather than from other boxes: 128, the
// monthly advance payments of the year updated by the price indexes, and
// 103/105, the sums of the annex detail boxes. Both read the open
// declaration's rows, or a sent copy's rows from the history tables.
void Calcular128_131(BoxModel &m, int box);
void Calcular103105(BoxModel &m, const QString &box);

// Which declaration's rows are read: the working tables, or the history
// tables with the copy number.
struct StoredDeclaration
{
    QString ruc; // trimmed
    QString periodo;
    QString formulario;
    bool historico = false;
    QString correl;
};

// The advance payments of one month, as stored.
struct AdvancePaymentMonth
{
    QString perPag;      // "yyyymm"
    qint64 factor = 0;   // ten-thousandths
    bool stored = false; // the month has a row
    qint64 payments = 0; // saluti + compen + otrcre + pago_r
    qint64 updated = 0;  // factor × payments, whole units
};

// The reading of box 128, month by month, with its total.
struct AdvancePayments
{
    QList<AdvancePaymentMonth> months; // the 15 months
    qint64 total = 0;                  // sum of the updated months, never below 0
};

// The 15 months: January to December of the year, then January to March
// of 2002; PER_PAG of month i (1..15).
QString advancePaymentMonth(int i, const QString &periodo);

// The update factors of the 15 months, in ten-thousandths. Without an
// inflation adjustment every factor is 1; with one, the months of 2002 keep
// 1 and each month of 2001 gets the factor of its PARAM 975 index against
// indiceDic (0 when the month has no index). The box-128 assistant shows
// and stores the same factors. Nothing when a read failed.
std::optional<QList<qint64>> readAdvanceFactors(Database &db, bool inflationAdjustment,
                                                qint64 indiceDic, DbError *error = nullptr);

// Reads the 15 months of a declaration. Without an inflation adjustment
// every factor is 1; with one, the months of 2002 keep 1 and each month of
// 2001 gets the factor of its PARAM 975 index against indiceDic (0 when the
// month has no index). Nothing when a read failed (the error in *error).
std::optional<AdvancePayments> readAdvancePayments(Database &db, const StoredDeclaration &key,
                                                   bool inflationAdjustment, qint64 indiceDic,
                                                   DbError *error = nullptr);

// Sum of the stored annex boxes from..to (by the numeric value of Casilla);
// boxes without a row count 0. Nothing when the read failed.
std::optional<qint64> readAnnexSum(Database &db, const StoredDeclaration &key, int from, int to,
                                   DbError *error = nullptr);

// The rows of the open declaration in the form: the history tables for a
// sent copy.
StoredDeclaration storedDeclaration(BoxModel &m);
