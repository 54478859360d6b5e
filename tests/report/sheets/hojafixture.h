#pragma once

#include "../reportfixture.h"
#include "reporterror.h"

#include <QStringList>
#include <QTest>
#include <functional>
#include <optional>

// A report form on a fresh demo workspace for the sheets that read the
// database (sheets 3 to 5): preview mode, ordinary size 8, every command
// kept in `commands` in its spool-line form. By default it stands on the
// saved demo declaration; useEmptyDeclaration() moves it to a contributor
// with no rows at all, on which a test builds exactly the data it needs.
struct HojaFixture : ReportFixture
{
    // A contributor of the demo data that has no declaration.
    static inline const QString EmptyRuc = QStringLiteral("20102938471");

    HojaFixture()
    {
        form.iTamaLetra = 8;
        form.sDestino = ReportForm::Picprevia;
    }

    void useEmptyDeclaration()
    {
        form.sRuc = EmptyRuc;
        form.sRaSoc = QStringLiteral("TEXTILES SAN MARTIN DE PORRES S.A.");
    }

    bool exec(const QString &sql, const QVariantList &params = {})
    {
        const DbError e = session.gdbBase.exec(sql, params);
        if (e.isError())
            qWarning("%d %s", e.number, qPrintable(e.description));
        return !e.isError();
    }

    // The declaration's header with the payment's bank and cheque (a Null
    // bank is a provisional header).
    bool addHeader(const QVariant &banco, const QVariant &cheque)
    {
        return exec(QStringLiteral("INSERT INTO CAB (doc_id_d, Tip_doc_d, periodo, Formulario, "
                                   "bcolibrad, nrocheque, cNumero) VALUES (?, 6, '2001', '0935', "
                                   "?, ?, '123456')"),
                    {form.sRuc, banco, cheque});
    }

    // Runs a builder; the number of the ReportError that ended it, if any.
    std::optional<int> run(const std::function<void(ReportForm &)> &builder)
    {
        try {
            builder(form);
        } catch (const ReportError &e) {
            lastError = e;
            return e.number;
        }
        return std::nullopt;
    }

    // The commands from the first text that is `from` up to (not including)
    // the first text after it that is `to` (to the end when empty).
    QStringList block(const QString &from, const QString &to = {}) const
    {
        QStringList out;
        bool in = false;
        for (const QString &line : commands) {
            const QString text = line.startsWith(u"pPos|") ? line.section(u'|', 3, 3) : QString();
            if (!in && text == from)
                in = true;
            else if (in && !to.isEmpty() && text == to)
                break;
            if (in)
                out << line;
        }
        return out;
    }

    // The first text command that holds `text` exactly (as its text).
    QString lineOf(const QString &text) const
    {
        for (const QString &line : commands) {
            if (line.startsWith(u"pPos|") && line.section(u'|', 3, 3) == text)
                return line;
        }
        return {};
    }

    // Runs a builder that must go through; false (with the failure in
    // lastError) when it ended the run.
    bool runs(const std::function<void(ReportForm &)> &builder) { return !run(builder); }

    ReportError lastError;
};

#define QVERIFY_RUNS(fx, builder)                                                                  \
    QVERIFY2((fx).runs(builder), qPrintable((fx).lastError.description))
