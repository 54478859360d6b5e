/*
 * Builds the window of the box-103 and box-105 assistants from twip coordinates: a bold header,
 * then for each concept a bordered caption and two amount boxes on one page frame (two for the
 * additions), then the column totals and the Aceptar and Cancelar buttons. The AnnexBoxAssistant
 * member holds every amount. Each box pushes its text into it on every change, and the totals are
 * read back from it. Form_Load copies the public properties into the rules before loading and
 * filling the boxes. Enter in a box asks the rules for the next stop, and with two pages the
 * scroll bar's value picks the page shown.
 */
#include "annexboxdialog.h"

#include "annexconcepts.h"
#include "dberror.h"
#include "filteredinputs.h"
#include "filteredlineedit.h"
#include "messagesink.h"
#include "session.h"
#include "windowhelpers.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Layout in twips: a header row, the concept rows 420 apart, the totals
// under their columns and the buttons below, to their left.
constexpr int Left = 60;
constexpr int HeaderTop = 60;
constexpr int HeaderHeight = 450;
constexpr int PagesTop = 540;
constexpr int RowPitch = 420;
constexpr int RowHeight = 405;
constexpr int ConceptWidth = 6495;
constexpr int BoxWidth = 1305;
// The year columns follow the caption column: 2000 starts at 60 + 6495 = 6555, 2001 at 6555 + 1305
// = 7860, and a row spans 6495 + 2 * 1305 = 9105 twips.
constexpr int Box2000Left = Left + ConceptWidth;
constexpr int Box2001Left = Box2000Left + BoxWidth;
constexpr int RowWidth = ConceptWidth + 2 * BoxWidth;
constexpr int ScrollWidth = 240;
constexpr int Gap = 45;
constexpr int TotalHeight = 345;

// The widget's own font made bold, shared by the kind header, the amount header and both year
// labels.
QFont headerFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(true);
    return font;
}

// The concepts' small serif type; the first family the system has.
QFont conceptFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("DejaVu Serif")});
    font.setPointSizeF(6.75);
    return font;
}

// A concept's caption fills its two lines; the few whose concept runs
// past one line are set narrower rather than losing their last line.
void fitCaption(QLabel *caption)
{
    QFont font = caption->font();
    // The area the wrapped text may use is the contents rect less the left indent, so the measured
    // wrap width matches what the label draws.
    const QRect area = caption->contentsRect().adjusted(caption->indent(), 0, 0, 0);
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.boundingRect(area, Qt::TextWordWrap, caption->text()).height() <=
               area.height();
    };
    // The first check uses the unchanged font, so a caption that already fits keeps it. Otherwise
    // the stretch drops by 5 from 95 while the text is too tall; the last try is 60, and a caption
    // still too tall at 60 keeps that narrowest stretch.
    for (int stretch = QFont::Unstretched - 5; !fits() && stretch >= 60; stretch -= 5)
        font.setStretch(stretch);
    caption->setFont(font);
}

// A label with a plain box frame and the given object name; the caller sets font and alignment.
QLabel *borderedLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    return label;
}

} // namespace

AnnexBoxDialog::AnnexBoxDialog(Session &s, AnnexKind kind, const QString &name, int widthTwips,
                               int heightTwips, QWidget *parent)
    : AnnexAssistantDialog(s, name,
                           kind == AnnexKind::Additions
                               ? QStringLiteral("Asistente de Cálculo de Casilla 103")
                               : QStringLiteral("Asistente de Cálculo de Casilla 105"),
                           widthTwips, heightTwips, parent),
      m_rules(s, kind)
{
    const bool additions = kind == AnnexKind::Additions;
    const QList<AnnexConcept> &concepts = annexConcepts(kind);
    // For 26 concepts the split gives two pages of 13 rows, and pageHeight is 13 * 420 - 15 =
    // 5445, since the pitch's 15-twip gap is not counted after the last row; 7 concepts give 7 *
    // 420 - 15 = 2925.
    const int pages = additions ? 2 : 1;
    const int perPage = m_rules.concepts() / pages;
    const int pageHeight = perPage * RowPitch - (RowPitch - RowHeight);

    QLabel *kindHeader = borderedLabel(this, QStringLiteral("lbl117_9"),
                                       additions ? QStringLiteral("Tipo de Adición")
                                                 : QStringLiteral("Tipo de Deducción"));
    kindHeader->setFont(headerFont(this));
    kindHeader->setAlignment(Qt::AlignCenter);
    place(kindHeader, Left, HeaderTop, ConceptWidth, HeaderHeight);
    QLabel *amountHeader =
        borderedLabel(this, QStringLiteral("lbl117_10"), QStringLiteral("Monto"));
    amountHeader->setFont(headerFont(this));
    amountHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(amountHeader, Box2000Left, HeaderTop, 2 * BoxWidth, HeaderHeight);
    const QStringList years{QStringLiteral("Año 2000"), QStringLiteral("Año 2001")};
    for (int year = 0; year < 2; ++year) {
        // The year labels are children of the amount header, so they are placed in its
        // coordinates: in its lower half, 2000 at x 0 and 2001 at x 1305, each 225 - 15 = 210
        // twips high.
        auto *label = new QLabel(years[year], amountHeader);
        label->setObjectName(QStringLiteral("lblAnio%1").arg(2000 + year));
        label->setFont(headerFont(this));
        label->setAlignment(Qt::AlignCenter);
        place(label, year * BoxWidth, HeaderHeight / 2, BoxWidth, HeaderHeight / 2 - 15);
    }

    // Boxes are created row by row, alternating 2000 and 2001, so the list is sized first and each
    // box is stored at its own index rather than appended.
    m_boxes.resize(m_rules.boxCount());
    for (int p = 0; p < pages; ++p) {
        auto *frame = new QWidget(this);
        frame->setObjectName(additions ? QStringLiteral("fraAdicion0%1").arg(p + 1)
                                       : QStringLiteral("fraDeduccion"));
        place(frame, Left, PagesTop, RowWidth, pageHeight);
        m_pages << frame;
        for (int k = 0; k < perPage; ++k) {
            // The concept's number runs across pages: with 13 rows a page, row 0 of page 2 is
            // concept 13.
            const int number = p * perPage + k;
            const AnnexConcept &c = concepts.at(number);
            QLabel *caption = borderedLabel(
                frame, QStringLiteral("lblConcepto_%1").arg(number),
                c.legalBasis.isEmpty() ? c.caption : c.caption + u'\n' + c.legalBasis);
            caption->setFont(conceptFont());
            caption->setWordWrap(true);
            caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            caption->setIndent(2);
            place(caption, 0, k * RowPitch, ConceptWidth, RowHeight);
            fitCaption(caption);
            for (int year = 0; year < 2; ++year) {
                // Year-2000 boxes take indexes 0 .. concepts-1 and 2001 boxes follow; with 26
                // concepts, concept 3 in 2001 is index 26 + 3 = 29.
                const int index = year * m_rules.concepts() + number;
                auto *box = new FilteredLineEdit(frame);
                FilteredInputs::cajaAsistente(box, *s.goUtil);
                box->setObjectName(QStringLiteral("TxtMonto_%1").arg(index));
                place(box, ConceptWidth + year * BoxWidth, k * RowPitch, BoxWidth, RowHeight);
                // textChanged also fires when code sets the text, so filling the boxes in
                // Form_Load passes each amount through setAmount and showTotals too.
                connect(box, &QLineEdit::textChanged, this, [this, index](const QString &text) {
                    m_rules.setAmount(index, text);
                    showTotals();
                });
                connect(box, &FilteredLineEdit::enterPressed, this,
                        [this, index] { enterIn(index); });
                m_boxes[index] = box;
            }
        }
    }
    if (pages > 1) {
        // The range 1 .. pages makes the value the 1-based page number that showPage and page()
        // use.
        m_scroll = new QScrollBar(Qt::Vertical, this);
        m_scroll->setObjectName(QStringLiteral("VScroll1"));
        m_scroll->setRange(1, pages);
        m_scroll->setSingleStep(1);
        m_scroll->setPageStep(1);
        m_scroll->setValue(1);
        m_scroll->setFocusPolicy(Qt::StrongFocus);
        place(m_scroll, Left + RowWidth + 30, PagesTop, ScrollWidth, pageHeight);
        // Dragging the thumb and any change of the value show the page.
        connect(m_scroll, &QScrollBar::valueChanged, this, [this](int value) { showPage(value); });
        // Only page 1 shows at first; setValue(1) ran before the connect, so no showPage runs
        // during construction.
        m_pages[1]->hide();
    }

    const int totalsTop = PagesTop + pageHeight + Gap;
    QLabel *totalsLabel = new QLabel(additions ? QStringLiteral("Total Adiciones :")
                                               : QStringLiteral("Total Deducciones :"),
                                     this);
    totalsLabel->setObjectName(QStringLiteral("Label1_0"));
    totalsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption of the totals ends 60 twips before the 2000 column, right-aligned next to the
    // two total boxes.
    place(totalsLabel, Left, totalsTop, ConceptWidth - 60, TotalHeight);
    m_total0 =
        addComputedBox(QStringLiteral("txtTotal0"), Box2000Left, totalsTop, BoxWidth, TotalHeight);
    m_total =
        addComputedBox(QStringLiteral("TxtTotal"), Box2001Left, totalsTop, BoxWidth, TotalHeight);

    const int buttonsTop = totalsTop + TotalHeight + Gap;
    // Cancelar starts at 6555 - 60 - 1305 = 5190 and Aceptar at 6555 - 2 * 1365 = 3825, so the two
    // are 1365 twips apart and left of the totals.
    m_cmdCancelar = addButton(QStringLiteral("cmdCancelar"), QStringLiteral("&Cancelar"),
                              Box2000Left - 60 - BoxWidth, buttonsTop);
    m_cmdGrabar = addButton(QStringLiteral("CmdGrabar"), QStringLiteral("&Aceptar"),
                            Box2000Left - 2 * (60 + BoxWidth), buttonsTop);
    connect(m_cmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(m_cmdCancelar, &QPushButton::clicked, this, [this] { reject(); });

    // The tab chain is the amount boxes in the rules' order, then Aceptar, Cancelar and, with two
    // pages, the scroll bar; each widget is linked after the one before it.
    QWidget *previous = nullptr;
    const QList<int> order = m_rules.tabOrder();
    QList<QWidget *> chain;
    for (int index : order)
        chain << m_boxes[index];
    chain << m_cmdGrabar << m_cmdCancelar;
    if (m_scroll)
        chain << m_scroll;
    for (QWidget *w : std::as_const(chain)) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

DbError AnnexBoxDialog::Form_Load()
{
    // The rules read these properties in load(), so they must be copied before it runs.
    m_rules.sRuc = m_sRuc;
    m_rules.iAccion = m_iAccion;
    m_rules.bHistorico = m_bHistorico;
    m_rules.sCorrel = m_sCorrel;
    DbError e;
    const bool loaded = m_rules.load(&e);
    // The boxes are filled from the rules whether or not load succeeded; endLoad gets that result
    // with the error.
    for (int index = 0; index < m_rules.boxCount(); ++index)
        m_boxes[index]->setText(m_rules.amount(index));
    showTotals();
    QList<QLineEdit *> boxes;
    for (FilteredLineEdit *box : std::as_const(m_boxes))
        boxes.append(box);
    return endLoad(loaded, e, boxes, m_cmdGrabar);
}

void AnnexBoxDialog::Form_Activate()
{
    // Index 0 is the first concept's 2000 box.
    m_boxes[0]->setFocus(Qt::OtherFocusReason);
}

void AnnexBoxDialog::showTotals()
{
    m_total0->setText(m_rules.total2000());
    m_total->setText(m_rules.total2001());
}

void AnnexBoxDialog::showPage(int page)
{
    // The new page's first box takes the focus before the old page goes, so
    // the focus never wanders through other controls.
    m_pages[page - 1]->show();
    m_boxes[AnnexBoxAssistant::firstBoxOfPage(page)]->setFocus(Qt::OtherFocusReason);
    // Every page but the chosen one is hidden, so pages are numbered from 1 like the scroll value.
    for (int p = 1; p <= pageCount(); ++p) {
        if (p != page)
            m_pages[p - 1]->hide();
    }
}

void AnnexBoxDialog::enterIn(int index)
{
    // The rules decide for each box whether Enter acts as a plain tab or moves to a page and box.
    const AnnexBoxAssistant::EnterMove move = m_rules.enterMove(index);
    if (move.tab) {
        EnviaTab(QStringLiteral("TAB"));
        return;
    }
    // Setting the scroll bar shows the page (and focuses its first box);
    // then the column goes on at the box the path names.
    m_scroll->setValue(move.page);
    // When the scroll bar already shows move.page, setValue emits nothing and only this focus
    // change runs.
    m_boxes[move.focus]->setFocus(Qt::OtherFocusReason);
}

void AnnexBoxDialog::CmdGrabar_Click()
{
    // The save itself is the rules' accept(), handed to the shared grabar step as a callback that
    // reports its error.
    grabar([this](DbError *error) { return m_rules.accept(error); });
}
