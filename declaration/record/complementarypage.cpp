/*
 * Builds the complementary tabs of the declaration form: a general-data page (accountant, legal
 * representative, Amazon investment and attributed income), a partners page, and two empty panel
 * pages for prior losses and non-domiciled expenses that are handed back to the caller. Every data
 * line is a grid row with a caption, the box's number label and its control, all made through the
 * FormBuilder by box number or control name. The partners page lays out five partners in three
 * blocks and then sets the Tab order across those blocks. build adds the four tabs in a fixed
 * order and reports the two panel pages through its out-pointers.
 */
#include "complementarypage.h"

#include "boxcaptions.h"
#include "boxedit.h"
#include "fieldedit.h"
#include "formbuilder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Default fixed width of an amount box; addBoxLine uses it unless a width is passed, and the
// investment amounts use it directly.
constexpr int AmountWidth = 140;

// The box's caption from BoxCaptions, converted by screenText into the text shown on screen.
QString captionOf(int box)
{
    return BoxCaptions::screenText(BoxCaptions::caption(box));
}

// Only column 0, the caption, gets stretch 1, so spare width goes to the captions and the number
// and control keep their natural size. The partners blocks reset column 0 to 0 and stretch their
// last column instead.
QGridLayout *grid(QWidget *w)
{
    auto *g = new QGridLayout(w);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    g->setColumnStretch(0, 1);
    return g;
}

// One grid row: caption in column 0, box number in column 1, and the box's edit at a fixed width,
// left-aligned in column 2. The edit is created by b.box for that box number.
void addBoxLine(FormBuilder &b, QGridLayout *g, int line, const QString &caption, int box,
                QWidget *parent, int width = AmountWidth)
{
    g->addWidget(new QLabel(caption, parent), line, 0);
    g->addWidget(FormBuilder::number(box, parent), line, 1);
    BoxEdit *edit = b.box(box, parent);
    edit->setFixedWidth(width);
    g->addWidget(edit, line, 2, Qt::AlignLeft);
}

// Like addBoxLine, but the control is a named field fixed at 170 pixels, not a box edit; the box
// number is used only for the number label.
void addFieldLine(FormBuilder &b, QGridLayout *g, int line, const QString &caption, int box,
                  const QString &name, QWidget *parent)
{
    g->addWidget(new QLabel(caption, parent), line, 0);
    g->addWidget(FormBuilder::number(box, parent), line, 1);
    FieldEdit *f = b.field(name, false, parent);
    f->setFixedWidth(170);
    g->addWidget(f, line, 2, Qt::AlignLeft);
}

// Like addFieldLine, but the control is a named list in the given display mode, and the caller
// chooses its width.
void addListLine(FormBuilder &b, QGridLayout *g, int line, const QString &caption, int box,
                 const QString &name, ItemCombo::Display display, int width, QWidget *parent)
{
    g->addWidget(new QLabel(caption, parent), line, 0);
    g->addWidget(FormBuilder::number(box, parent), line, 1);
    ItemCombo *combo = b.list(name, display, parent);
    combo->setFixedWidth(width);
    g->addWidget(combo, line, 2, Qt::AlignLeft);
}

// Two columns of equal stretch. The accountant and representative frames go on the left, the
// investment and income frames on the right, and a trailing stretch in each column keeps the
// frames at the top.
QWidget *general(FormBuilder &b)
{
    QWidget *page = b.page(QStringLiteral("frame1(5)"));
    auto *h = new QHBoxLayout(page);
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    h->addLayout(left, 1);
    h->addLayout(right, 1);

    QGroupBox *accountant =
        b.frame(QStringLiteral("Frame6"), QStringLiteral("Datos del Contador"), page);
    QGridLayout *g = grid(accountant);
    addFieldLine(b, g, 0, captionOf(815), 815, QStringLiteral("TxtNombreA"), accountant);
    addFieldLine(b, g, 1, captionOf(814), 814, QStringLiteral("TxtNombreN"), accountant);
    addListLine(b, g, 2, captionOf(209), 209, QStringLiteral("CmbZona"), ItemCombo::Display::Text,
                170, accountant);
    addBoxLine(b, g, 3, captionOf(208), 208, accountant);
    addBoxLine(b, g, 4, captionOf(211), 211, accountant);
    addBoxLine(b, g, 5, captionOf(212), 212, accountant);
    left->addWidget(accountant);

    QGroupBox *representative =
        b.frame(QStringLiteral("Frame7"), QStringLiteral("Datos del Representante Legal"), page);
    g = grid(representative);
    addListLine(b, g, 0, captionOf(225), 225, QStringLiteral("cboTipDocRepLegal"),
                ItemCombo::Display::DocumentType, 170, representative);
    addBoxLine(b, g, 1, captionOf(226), 226, representative);
    addFieldLine(b, g, 2, captionOf(817), 817, QStringLiteral("txtApellidoRL"), representative);
    addFieldLine(b, g, 3, captionOf(818), 818, QStringLiteral("txtNombreRL"), representative);
    left->addWidget(representative);
    left->addStretch(1);

    QGroupBox *investment =
        b.frame(QStringLiteral("Frame25"), QStringLiteral("Inversión en la Amazonía"), page);
    g = grid(investment);
    auto *ruc = new QLabel(QStringLiteral("RUC"), investment);
    auto *monto = new QLabel(QStringLiteral("MONTO"), investment);
    ruc->setAlignment(Qt::AlignCenter);
    monto->setAlignment(Qt::AlignCenter);
    // Each header spans two columns: RUC covers columns 1–2 and MONTO covers 3–4, the number label
    // and edit of each supplier value.
    g->addWidget(ruc, 0, 1, 1, 2);
    g->addWidget(monto, 0, 3, 1, 2);
    // The total, box 230, puts its number and edit under MONTO in columns 3–4 and leaves the RUC
    // columns empty.
    g->addWidget(new QLabel(captionOf(230), investment), 1, 0);
    g->addWidget(FormBuilder::number(230, investment), 1, 3);
    BoxEdit *total = b.box(230, investment);
    total->setFixedWidth(AmountWidth);
    g->addWidget(total, 1, 4);
    // Two supplier lines, both captioned with box 231's text. For column c the number goes in 1+2c
    // and the edit in 2+2c: k=0 gives RUC 231 (columns 1–2, width 110) and amount 234 (columns
    // 3–4); k=1 gives 232 and 235.
    for (int k = 0; k < 2; ++k) {
        auto *caption = new QLabel(captionOf(231), investment);
        caption->setWordWrap(true);
        g->addWidget(caption, 2 + k, 0);
        for (int column : {0, 1}) {
            const int box = column == 0 ? 231 + k : 234 + k;
            g->addWidget(FormBuilder::number(box, investment), 2 + k, 1 + 2 * column);
            BoxEdit *edit = b.box(box, investment);
            edit->setFixedWidth(column == 0 ? 110 : AmountWidth);
            g->addWidget(edit, 2 + k, 2 + 2 * column);
        }
    }
    right->addWidget(investment);

    QGroupBox *income = b.frame(QStringLiteral("Frame5"),
                                QStringLiteral("Monto de Ingresos Anuales Atribuidos"), page);
    g = grid(income);
    addBoxLine(b, g, 0, captionOf(215), 215, income);
    right->addWidget(income);
    right->addStretch(1);
    return page;
}

QLabel *head(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

QLabel *rowLabel(int k, QWidget *parent)
{
    return new QLabel(QStringLiteral("Socio %1").arg(k + 1), parent);
}

QWidget *partners(FormBuilder &b)
{
    QWidget *page = b.page(QStringLiteral("frame1(8)"));
    auto *v = new QVBoxLayout(page);
    const QList<BoxCaptions::Row> &heads = BoxCaptions::rows(BoxCaptions::Section::Partners);
    // Finds a box's header caption among the Partners section rows and returns an empty text when
    // that box has none.
    const auto headOf = [&heads](int box) {
        for (const BoxCaptions::Row &r : heads)
            if (r.box == box)
                return r.caption;
        return QString();
    };
    // The five rows are shown in three blocks (who the partner is, the
    // identity document, residence and participation), each block with the
    // partners in the same order; Tab and Enter go through a row's identity
    // and document before the next row, then through the residences.
    QList<QWidget *> identityOrder;
    QList<QWidget *> residenceOrder;

    auto *who = new QWidget(page);
    QGridLayout *g = grid(who);
    g->setColumnStretch(0, 0);
    g->setColumnStretch(4, 1);
    g->addWidget(head(headOf(240), who), 0, 1, 1, 2);
    g->addWidget(head(headOf(518), who), 0, 3, 1, 2);
    QList<QWidget *> types;
    QList<QWidget *> names;
    for (int k = 0; k < 5; ++k) {
        const int line = 1 + k;
        g->addWidget(rowLabel(k, who), line, 0);
        g->addWidget(FormBuilder::number(240 + k, who), line, 1);
        ItemCombo *type =
            b.list(QStringLiteral("cboTipoSocio%1").arg(240 + k), ItemCombo::Display::Text, who);
        type->setFixedWidth(260);
        g->addWidget(type, line, 2);
        // A framed label showing a descending pair of numbers over the name field. For k=0 it
        // reads "518-519", for k=1 "516-517", and so on down to "510-511" for k=4.
        auto *pairNumber =
            new QLabel(QStringLiteral("%1-%2").arg(518 - 2 * k).arg(519 - 2 * k), who);
        pairNumber->setFrameShape(QFrame::Box);
        pairNumber->setAlignment(Qt::AlignCenter);
        g->addWidget(pairNumber, line, 3);
        FieldEdit *name = b.field(QStringLiteral("TxtAccion(%1)").arg(10 + k), false, who);
        name->setMinimumWidth(320);
        g->addWidget(name, line, 4);
        types << type;
        names << name;
    }
    v->addWidget(who);

    auto *document = new QWidget(page);
    g = grid(document);
    g->setColumnStretch(0, 0);
    g->setColumnStretch(9, 1);
    g->addWidget(head(headOf(245), document), 0, 1, 1, 2);
    g->addWidget(head(headOf(250), document), 0, 3, 1, 2);
    g->addWidget(head(headOf(255), document), 0, 5, 1, 2);
    for (int k = 0; k < 5; ++k) {
        const int line = 1 + k;
        g->addWidget(rowLabel(k, document), line, 0);
        g->addWidget(FormBuilder::number(245 + k, document), line, 1);
        ItemCombo *type = b.list(QStringLiteral("CmbTipDoc%1").arg(245 + k),
                                 ItemCombo::Display::DocumentType, document);
        type->setFixedWidth(280);
        g->addWidget(type, line, 2);
        g->addWidget(FormBuilder::number(250 + k, document), line, 3);
        BoxEdit *number = b.box(250 + k, document);
        number->setFixedWidth(130);
        g->addWidget(number, line, 4);
        g->addWidget(FormBuilder::number(255 + k, document), line, 5);
        FieldEdit *birth = b.field(QStringLiteral("MaskEdBox%1").arg(1 + k), true, document);
        birth->setFixedWidth(95);
        g->addWidget(birth, line, 6);
        // Five widgets per partner in this sequence: partner type, name, document type, document
        // number, birth date. The type and name come from the first block, built in the loop
        // above, so this loop must run after it.
        identityOrder << types[k] << names[k] << type << number << birth;
    }
    v->addWidget(document);

    auto *residence = new QWidget(page);
    g = grid(residence);
    g->setColumnStretch(0, 0);
    g->setColumnStretch(8, 1);
    g->addWidget(head(headOf(260), residence), 0, 1, 1, 3);
    g->addWidget(head(headOf(265), residence), 0, 4, 1, 2);
    g->addWidget(head(headOf(270), residence), 0, 6, 1, 2);
    for (int k = 0; k < 5; ++k) {
        const int line = 1 + k;
        g->addWidget(rowLabel(k, residence), line, 0);
        g->addWidget(FormBuilder::number(260 + k, residence), line, 1);
        ItemCombo *country =
            b.list(QStringLiteral("cboPais%1").arg(260 + k), ItemCombo::Display::Code, residence);
        country->setFixedWidth(90);
        g->addWidget(country, line, 2);
        FieldEdit *countryName = b.field(QStringLiteral("txtPais(%1)").arg(k), false, residence);
        countryName->setFixedWidth(330);
        g->addWidget(countryName, line, 3);
        g->addWidget(FormBuilder::number(265 + k, residence), line, 4);
        BoxEdit *share = b.box(265 + k, residence);
        share->setFixedWidth(60);
        g->addWidget(share, line, 5);
        g->addWidget(FormBuilder::number(270 + k, residence), line, 6);
        FieldEdit *joined = b.field(QStringLiteral("MaskEdBox%1").arg(6 + k), true, residence);
        joined->setFixedWidth(95);
        g->addWidget(joined, line, 7);
        // Three widgets per partner: country code, share, join date. The country-name field is not
        // added to the Tab sequence.
        residenceOrder << country << share << joined;
    }
    v->addWidget(residence);
    v->addStretch(1);

    // The 25 identity widgets come first, then the 15 residence widgets; each consecutive pair is
    // linked, so Tab moves partner by partner through identity and document before reaching any
    // residence.
    const QList<QWidget *> order = identityOrder + residenceOrder;
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return page;
}

// A parentless page whose object name is the given text, with a zero-margin vertical layout. It
// stays empty here and gets its parent when added as a tab.
QWidget *panelPage(const QString &name)
{
    auto *page = new QWidget;
    page->setObjectName(name);
    auto *v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    return page;
}

} // namespace

namespace ComplementaryPage {

// Tabs are added in this order: general, partners, losses, non-domiciled expenses. Each page is
// wrapped by FormBuilder::tabPage, and "&" in a title marks its mnemonic letter. Out-pointers that
// are null are skipped, so a caller can ask for either panel page or neither.
void build(FormBuilder &b, QTabWidget *SSTab4, QWidget **lossPage, QWidget **nonDomiciledPage)
{
    SSTab4->addTab(FormBuilder::tabPage(general(b)), QStringLiteral("Información Genera&l"));
    SSTab4->addTab(FormBuilder::tabPage(partners(b)),
                   QStringLiteral("Información principales s&ocios"));
    QWidget *losses = panelPage(QStringLiteral("paginaPerdidas"));
    QWidget *expenses = panelPage(QStringLiteral("paginaNoDomiciliados"));
    SSTab4->addTab(FormBuilder::tabPage(losses),
                   QStringLiteral("Pérdida tributaria compensable de Ejercicios an&teriores"));
    SSTab4->addTab(FormBuilder::tabPage(expenses),
                   QStringLiteral("Gastos reali&zados con no domiciliados deducibles de "
                                  "la Renta Neta Imponib."));
    if (lossPage)
        *lossPage = losses;
    if (nonDomiciledPage)
        *nonDomiciledPage = expenses;
}

} // namespace ComplementaryPage
