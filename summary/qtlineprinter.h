#pragma once

#include "lineprinter.h"

#include <QFont>
#include <QPainter>
#include <functional>
#include <memory>

class QPrinter;

// The system printer for the summary writer's reader: the default CUPS
// printer, or a PDF file when no printer is configured. Lines go one under
// the other from the top of the printable area; a line that would pass the
// bottom starts a new page. Needs a QGuiApplication.
class QtLinePrinter : public LinePrinter
{
  public:
    // `pdfPath` names the PDF file at the start of each print job that has
    // no printer to go to.
    explicit QtLinePrinter(std::function<QString()> pdfPath);
    ~QtLinePrinter() override;

    RunError setFont(const QString &name, double points, bool bold, bool italic,
                     bool underline) override;
    RunError printLine(const QString &text) override;
    RunError printEmptyLine() override;
    RunError newPage() override;
    RunError endDocument() override;

    // The PDF file of the current or last job; empty when it went to a printer.
    QString pdfFile() const { return m_pdfFile; }

  private:
    RunError begin();
    RunError advance(qreal height);

    std::function<QString()> m_pdfPath;
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    qreal m_y = 0;
    QString m_pdfFile;
};
