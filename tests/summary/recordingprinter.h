#pragma once

#include "lineprinter.h"

#include <QStringList>

// Records what the reader asks of the printer, one text per call; a call
// whose name is in `failOn` answers with `failure`.
class RecordingPrinter : public LinePrinter
{
  public:
    RunError setFont(const QString &name, double points, bool bold, bool italic,
                     bool underline) override
    {
        return record(
            QStringLiteral("font %1 %2%3%4%5")
                .arg(name)
                .arg(points)
                .arg(bold ? " bold" : "", italic ? " italic" : "", underline ? " underline" : ""));
    }
    RunError printLine(const QString &text) override { return record("line " + text); }
    RunError printEmptyLine() override { return record("empty"); }
    RunError newPage() override { return record("page"); }
    RunError endDocument() override { return record("end"); }

    QStringList calls;
    QString failOn;
    RunError failure;

  private:
    RunError record(const QString &call)
    {
        if (!failOn.isEmpty() && call.startsWith(failOn))
            return failure;
        calls << call;
        return {};
    }
};
