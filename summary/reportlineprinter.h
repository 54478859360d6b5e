#pragma once

#include "lineprinter.h"

#include <functional>
#include <memory>

class ReportPrinter;

// The reader's printer mode on the report's printer (ReportPrinter): the
// default CUPS printer, or a PDF file when no printer is configured. Lines
// go one under the other from the top left corner of the printable area; a
// line that would pass its bottom starts a new page. Each print job takes a
// new ReportPrinter; a job that was begun and never ended is ended when the
// printer goes, so what was printed is not lost. Needs a QGuiApplication.
class ReportLinePrinter : public LinePrinter
{
  public:
    // `pdfPath` names the PDF file at the start of each print job that has
    // no printer to go to; an empty name leaves the job without a printer.
    explicit ReportLinePrinter(std::function<QString()> pdfPath);
    ~ReportLinePrinter() override;

    RunError setFont(const QString &name, double points, bool bold, bool italic,
                     bool underline) override;
    RunError printLine(const QString &text) override;
    RunError printEmptyLine() override;
    RunError newPage() override;
    RunError endDocument() override;

    // The PDF file of the current or last job; empty when it went to a printer.
    QString pdfFile() const { return m_pdfFile; }

  private:
    struct Font
    {
        QString name = QStringLiteral("Courier New");
        double points = 8;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };

    RunError begin();
    RunError applyFont();
    // Positions the next line, on a new page when it would pass the bottom.
    RunError nextLine();
    RunError failure() const;

    std::function<QString()> m_pdfPath;
    std::unique_ptr<ReportPrinter> m_printer;
    Font m_font;
    int m_y = 0; // twips from the corner of the paper
    QString m_pdfFile;
};
