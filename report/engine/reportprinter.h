#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class AsideFile;

// The printer of a report run: the system's default printer when one is
// configured (CUPS), else a PDF file in the report folder. Coordinates are
// twips (1/1440 inch) from the top left corner of the paper. The document
// begins with the first drawing call and ends with endDoc(); a new run
// takes a new ReportPrinter.
//
// A PDF is never opened by its name: the document is written into a new
// owner-only file of its own in the PDF's folder and takes the PDF's name
// only when it is whole (a symbolic link at the name is replaced, never
// followed). Until then, and for good when the print fails or is dropped,
// an earlier PDF of that name stays as it was.
//
// Every call returns false when the printer refused it; lastError() then
// holds the run-time error number: 484 when the printer could not be reached
// (the document did not begin) or the PDF file could not be written, 482
// when the printer refused a page or a drawing. A PDF that cannot be written
// is named in the description by its whole path, with the system's reason.
// The declaration's report and the summary writer both print through it;
// the summary lays its lines out in the printable area (printableArea()).
class ReportPrinter
{
  public:
    enum class Output
    {
        SystemPrinter,
        PdfFile
    };

    // The default printer, or a PDF in pdfFolder when there is none.
    explicit ReportPrinter(const QString &pdfFolder);
    ReportPrinter(Output output, const QString &pdfFolder);
    ~ReportPrinter();
    ReportPrinter(const ReportPrinter &) = delete;
    ReportPrinter &operator=(const ReportPrinter &) = delete;

    static bool hasSystemPrinter();
    Output output() const { return m_output; }

    // The PDF's file name inside the folder ("00000012.pdf"); it can be set
    // until the document begins. By default a name with the date and time.
    void setPdfName(const QString &fileName);
    QString pdfPath() const;
    // The PDF file the document went into, once endDoc() handed it out;
    // empty for a printer, or when nothing was printed or the job dropped.
    QString savedPdf() const { return m_saved ? pdfPath() : QString(); }
    // A file as the user is told of it: its whole path, from the root
    // ("/home/zel/RPT/00000001.pdf"), so that it can be found from any
    // folder.
    static QString shownPath(const QString &file);
    // The job's name in the printer queue (and the PDF's title); it can be
    // set until the document begins. By default the declaration's.
    void setDocName(const QString &name);

    // The current font: name, size in points, bold, italic, underline.
    bool setFont(const QString &family, double pointSize, bool bold, bool italic = false,
                 bool underline = false);
    QFont font() const { return m_font; }
    // The current position; print() writes there.
    void setCurrentPosition(int x, int y);
    int currentX() const { return m_x; }
    int currentY() const { return m_y; }
    // Prints a text with its top left corner at the current position, then
    // moves to the start of the next line.
    bool print(const QString &text);
    // Moves to the next line without printing.
    bool printEmptyLine();
    // A line one device pixel wide in the default colour.
    bool line(int x1, int y1, int x2, int y2);
    bool newPage();
    // Begins the document now rather than with the first drawing call;
    // nothing when it has begun.
    bool beginDoc();
    // The part of the paper the printer can print on, in twips from the
    // corner of the paper; empty before the document begins.
    QRect printableArea() const;
    // The height of a line of text in the current font, as print() and
    // printEmptyLine() move down; 0 before the document begins.
    int textHeight() const;
    // Hands the document to the printer (or closes the PDF). A document that
    // never began prints nothing.
    bool endDoc();
    // Drops an unfinished document: the job is cancelled, the partial PDF
    // removed (an earlier PDF of the name stays).
    void abortDoc();

    bool hasBegun() const { return m_painter != nullptr; }
    // Pages begun so far (0 before the document begins).
    int pageCount() const { return m_pages; }

    struct Error
    {
        int number = 0;
        QString description;
    };
    Error lastError() const { return m_error; }

  private:
    bool begin();
    bool beginPdf();
    bool endPdf();
    bool fail(int number, const QString &description);
    // The PDF could not be written, for `reason` (its file is kept for the
    // painter still painting into it, until the document ends or drops).
    bool pdfFailure(const QString &reason);
    // The same once nothing paints: the PDF's own file goes.
    bool failPdf(const QString &reason);
    // The number of the PDF's first failed write, 0 while none failed.
    int pdfWriteError() const;
    void dropPdfFile();
    int resolution() const;
    double toDevice(int twips) const;
    int toTwips(double device) const;

    Output m_output;
    QString m_pdfFolder;
    QString m_pdfName;
    QString m_docName;
    std::unique_ptr<QPrinter> m_printer;
    // A PDF's own file, written aside, and the writer that paints into it.
    std::unique_ptr<AsideFile> m_pdfFile;
    std::unique_ptr<QPdfWriter> m_pdfWriter;
    // What is painted on: the printer or the PDF writer.
    QPagedPaintDevice *m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    int m_x = 0;
    int m_y = 0;
    int m_pages = 0;
    bool m_finished = false;
    bool m_saved = false;
    Error m_error;
};
