/*
 * Builds the three sub-tabs of the identification tab: general data, exoneration and agreements,
 * and the Amazon regime. Each page is a column of titled frames made through the FormBuilder, with
 * a stretch at the bottom that keeps the frames at the top. Inside a frame, a four-column grid
 * holds each question as a caption, a box number and two answer buttons, and each text field as a
 * caption, a box number and a fixed-width field. The Ubigeo button is the only control this file
 * connects and binds itself; every other control comes from the builder.
 */
#include "identificationpage.h"

#include "boxcaptions.h"
#include "fieldedit.h"
#include "formbuilder.h"
#include "windowhelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using Question = DeclarationForm::Question;

namespace {

// Looks up the caption stored for a box number and returns the form of that text meant for the
// screen.
QString captionOf(int box)
{
    return BoxCaptions::screenText(BoxCaptions::caption(box));
}

// Column 0 holds the caption and column 1 the box number; columns 2 and 3 hold the two answer
// buttons, or one field that spans both. Only column 0 stretches, so captions take the spare width
// and the number and answers stay at their natural size.
QGridLayout *grid(QWidget *w)
{
    auto *g = new QGridLayout(w);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    g->setColumnStretch(0, 1);
    return g;
}

// A question: its label, the answer box's number, the two buttons.
void addAnswer(FormBuilder &b, QGridLayout *g, int line, const QString &labelName,
               const QString &text, int box, Question q, const QString &no, const QString &yes,
               QWidget *parent)
{
    // Word wrap lets a long question fold onto more lines in column 0 instead of widening the
    // frame.
    QLabel *l = b.label(text, labelName, parent);
    l->setWordWrap(true);
    g->addWidget(l, line, 0);
    g->addWidget(FormBuilder::number(box, parent), line, 1);
    // The first button, with the `no` text, goes in column 2 and the second, with the `yes` text,
    // in column 3, in the order answer() returns them.
    const QList<QRadioButton *> buttons = b.answer(q, no, yes, parent);
    g->addWidget(buttons[0], line, 2);
    g->addWidget(buttons[1], line, 3);
}

// A text field: its label, its box's number, the field.
FieldEdit *addField(FormBuilder &b, QGridLayout *g, int line, const QString &labelName,
                    const QString &text, int box, const QString &name, int width, QWidget *parent,
                    bool date = false)
{
    g->addWidget(b.label(text, labelName, parent), line, 0);
    g->addWidget(FormBuilder::number(box, parent), line, 1);
    FieldEdit *f = b.field(name, date, parent);
    f->setFixedWidth(width);
    // The field spans both answer columns but is left-aligned, so its fixed width holds instead of
    // stretching across the cell.
    g->addWidget(f, line, 2, 1, 2, Qt::AlignLeft);
    return f;
}

QWidget *generalData(FormBuilder &b)
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);

    QGroupBox *basic =
        b.frame(QStringLiteral("Frame11"), QStringLiteral("Datos básicos del Contribuyente"), page);
    QGridLayout *g = grid(basic);
    // Unlike the default grid, the caption column here keeps its size and column 2 takes the spare
    // width, so the contributor's name field (box 801) runs to the frame's edge.
    g->setColumnStretch(0, 0);
    g->setColumnStretch(2, 1);
    g->addWidget(new QLabel(captionOf(2), basic), 0, 0);
    g->addWidget(FormBuilder::number(2, basic), 0, 1);
    // Box 2's cell puts the RUC list, which shows codes and is at least 520 wide, beside a
    // 110-wide number field; the trailing stretch keeps both at the left.
    auto *rucCell = new QHBoxLayout;
    ItemCombo *cmbRuc = b.list(QStringLiteral("CmbRuc"), ItemCombo::Display::Code, basic);
    cmbRuc->setMinimumWidth(520);
    rucCell->addWidget(cmbRuc);
    FieldEdit *numRuc = b.field(QStringLiteral("TxtNumRuc"), false, basic);
    numRuc->setFixedWidth(110);
    rucCell->addWidget(numRuc);
    rucCell->addStretch(1);
    g->addLayout(rucCell, 0, 2);
    g->addWidget(new QLabel(captionOf(801), basic), 1, 0);
    g->addWidget(FormBuilder::number(801, basic), 1, 1);
    g->addWidget(b.field(QStringLiteral("TxtRazon"), false, basic), 1, 2);
    g->addWidget(new QLabel(captionOf(28), basic), 2, 0);
    g->addWidget(FormBuilder::number(28, basic), 2, 1);
    FieldEdit *phone = b.field(QStringLiteral("TxtTelefono"), false, basic);
    phone->setFixedWidth(110);
    // The phone field is left-aligned so its 110 width is kept inside the stretching column.
    g->addWidget(phone, 2, 2, Qt::AlignLeft);
    v->addWidget(basic);

    QGroupBox *rectifying =
        b.frame(QStringLiteral("Frame17"), QStringLiteral("Rectificatoria"), page);
    g = grid(rectifying);
    addAnswer(b, g, 0, QStringLiteral("Label1(11)"), captionOf(805), 805, Question::Rectifica,
              QStringLiteral("No"), QStringLiteral("Si"), rectifying);
    v->addWidget(rectifying);

    QGroupBox *order =
        b.frame(QStringLiteral("fraNOrden"), QStringLiteral("Número de orden"), page);
    // The order number is entered in two parts, 100 and 40 wide, with a literal dash between them.
    auto *h = new QHBoxLayout(order);
    FieldEdit *part1 = b.field(QStringLiteral("TxtNumOrdenE(0)"), false, order);
    part1->setFixedWidth(100);
    FieldEdit *part2 = b.field(QStringLiteral("TxtNumOrdenE(1)"), false, order);
    part2->setFixedWidth(40);
    h->addWidget(part1);
    h->addWidget(new QLabel(QStringLiteral("-"), order));
    h->addWidget(part2);
    h->addStretch(1);
    v->addWidget(order);
    v->addStretch(1);
    return page;
}

QWidget *regimes(FormBuilder &b)
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);

    QGroupBox *domicile =
        b.frame(QStringLiteral("Frame8"), QStringLiteral("Condición de domicilio"), page);
    QGridLayout *g = grid(domicile);
    addAnswer(b, g, 0, {}, captionOf(807), 807, Question::Domiciliado,
              QStringLiteral("No Domiciliado"), QStringLiteral("Domiciliado"), domicile);
    v->addWidget(domicile);

    QGroupBox *exoneration =
        b.frame(QStringLiteral("Frame12"), QStringLiteral("Exoneración"), page);
    g = grid(exoneration);
    // The exoneration question is followed by two fields: box 210 uses the literal caption "Base
    // Legal :", and box 220 uses its caption from the table.
    addAnswer(b, g, 0, QStringLiteral("Label1(7)"), captionOf(803), 803, Question::TipoCont,
              QStringLiteral("No"), QStringLiteral("Si"), exoneration);
    addField(b, g, 1, QStringLiteral("Label1(28)"), QStringLiteral("Base Legal :"), 210,
             QStringLiteral("TxtBaseLegal"), 160, exoneration);
    addField(b, g, 2, QStringLiteral("Label1(15)"), captionOf(220), 220,
             QStringLiteral("TxtNumOrdenF2119"), 110, exoneration);
    v->addWidget(exoneration);

    QGroupBox *agreement =
        b.frame(QStringLiteral("Frame14"), QStringLiteral("Convenio de Estabilidad"), page);
    g = grid(agreement);
    addAnswer(b, g, 0, QStringLiteral("Label1(4)"), captionOf(804), 804, Question::ConvEstab,
              QStringLiteral("No"), QStringLiteral("Si"), agreement);
    auto *kinds = new QHBoxLayout;
    kinds->setSpacing(24);
    // The agreement kinds are captions only, named lblCE(0) to lblCE(2). They sit on row 1 across
    // all four columns, between the question and box 224.
    kinds->addWidget(
        b.label(QStringLiteral("Tipos de convenio:"), QStringLiteral("Label10"), agreement));
    const QStringList kindNames = {QStringLiteral("Estabilidad jurídica"),
                                   QStringLiteral("Estabilidad tributaria"),
                                   QStringLiteral("Otros convenios")};
    for (int i = 0; i < 3; ++i)
        kinds->addWidget(b.label(kindNames[i], QStringLiteral("lblCE(%1)").arg(i), agreement));
    kinds->addStretch(1);
    g->addLayout(kinds, 1, 0, 1, 4);
    addField(b, g, 2, QStringLiteral("Label1(5)"), captionOf(224), 224,
             QStringLiteral("TxtNumOrdenF2305"), 110, agreement);
    v->addWidget(agreement);

    QGroupBox *agrarian =
        b.frame(QStringLiteral("Frame15"), QStringLiteral("Promoción del Sector Agrario"), page);
    g = grid(agrarian);
    addAnswer(b, g, 0, QStringLiteral("Label1(6)"), captionOf(802), 802, Question::Agraria,
              QStringLiteral("No"), QStringLiteral("Si"), agrarian);
    // Box 200 is the one date field on these pages: the last argument asks the builder for a date
    // field, 100 wide.
    addField(b, g, 1, QStringLiteral("Label1(9)"),
             QStringLiteral("Registre la fecha de presentación del formulario de acogimiento "
                            "(dd/mm/aaaa) :"),
             200, QStringLiteral("MkePeriodo"), 100, agrarian, true);
    v->addWidget(agrarian);
    v->addStretch(1);
    return page;
}

QWidget *amazon(FormBuilder &b)
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);

    QGroupBox *law = b.frame(QStringLiteral("Frame19"),
                             QStringLiteral("Acogimiento a la Ley de la Amazonía"), page);
    QGridLayout *g = grid(law);
    addAnswer(b, g, 0, QStringLiteral("Label1(12)"), captionOf(810), 810, Question::LeyAmazonia,
              QStringLiteral("No"), QStringLiteral("Si"), law);
    v->addWidget(law);

    QGroupBox *located = b.frame(QStringLiteral("Frame21"),
                                 QStringLiteral("Contribuyentes ubicados en la Amazonía"), page);
    g = grid(located);
    addAnswer(b, g, 0, QStringLiteral("Label1(17)"), captionOf(809), 809, Question::UbicAmazonia,
              QStringLiteral("No"), QStringLiteral("Si"), located);
    v->addWidget(located);

    // The regime frame stacks the fiscal-domicile frame over a row that holds the public-registry
    // and fixed-asset frames.
    QGroupBox *regime =
        b.frame(QStringLiteral("Frame20"), QStringLiteral("Régimen de Amazonía"), page);
    auto *rv = new QVBoxLayout(regime);

    QGroupBox *fiscal =
        b.frame(QStringLiteral("Frame28"), QStringLiteral("Domicilio Fiscal"), regime);
    g = grid(fiscal);
    addAnswer(b, g, 0, QStringLiteral("Label1(13)"), captionOf(860), 860, Question::DomFiscal,
              QStringLiteral("No"), QStringLiteral("Si"), fiscal);
    // The untitled zone frame is nested inside the fiscal frame on its row 1 and spans all four
    // columns. It holds the zone question and box 812.
    QGroupBox *zone = b.frame(QStringLiteral("Frame29"), QString(), fiscal);
    QGridLayout *zg = grid(zone);
    addAnswer(b, zg, 0, QStringLiteral("Label1(14)"), captionOf(811), 811, Question::Zona,
              QStringLiteral("Zona 1"), QStringLiteral("Zona 2"), zone);
    zg->addWidget(new QLabel(captionOf(812), zone), 1, 0);
    zg->addWidget(FormBuilder::number(812, zone), 1, 1);
    auto *ubigeo = new QHBoxLayout;
    auto *cmdZona = new QPushButton(QStringLiteral("Ubigeo"), zone);
    cmdZona->setObjectName(QStringLiteral("CmdZona1"));
    // With auto-default off, this button does not become the dialog's default button when it has
    // focus.
    cmdZona->setAutoDefault(false);
    pressOnEnter(cmdZona);
    DeclarationForm &form = b.form();
    // The click goes to the rules' CmdZona1_Click. The connection uses `zone` as its context, so
    // it ends when the zone frame is destroyed.
    QObject::connect(cmdZona, &QPushButton::clicked, zone, [&form] { form.CmdZona1_Click(); });
    // The button is bound under the same name as its object name, so the rules can reach it by
    // that name.
    b.bind(QStringLiteral("CmdZona1"), cmdZona);
    ubigeo->addWidget(cmdZona);
    FieldEdit *code = b.field(QStringLiteral("TxtUbigeo"), false, zone);
    code->setFixedWidth(90);
    ubigeo->addWidget(code);
    ubigeo->addStretch(1);
    zg->addLayout(ubigeo, 1, 2, 1, 2);
    g->addWidget(zone, 1, 0, 1, 4);
    rv->addWidget(fiscal);

    auto *lower = new QHBoxLayout;
    QGroupBox *registry =
        b.frame(QStringLiteral("Frame22"), QStringLiteral("Registros Públicos"), regime);
    g = grid(registry);
    addField(b, g, 0, QStringLiteral("Label1(20)"), captionOf(280), 280, QStringLiteral("TxtOfReg"),
             150, registry);
    addField(b, g, 1, QStringLiteral("Label1(18)"), captionOf(281), 281, QStringLiteral("TxtFicha"),
             150, registry);
    addField(b, g, 2, QStringLiteral("Label1(19)"), captionOf(282), 282, QStringLiteral("TxtFolio"),
             150, registry);
    addField(b, g, 3, QStringLiteral("Label1(22)"), captionOf(283), 283,
             QStringLiteral("TxtAsiento"), 150, registry);
    // The registry and asset frames get equal stretch, so the lower row splits its width between
    // them evenly.
    lower->addWidget(registry, 1);

    QGroupBox *assets = b.frame(QStringLiteral("Frame23"), QStringLiteral("Activos Fijos"), regime);
    g = grid(assets);
    QLabel *assetsLabel = b.label(captionOf(223), QStringLiteral("Label1(24)"), assets);
    assetsLabel->setWordWrap(true);
    g->addWidget(assetsLabel, 0, 0);
    g->addWidget(FormBuilder::number(223, assets), 0, 1);
    FieldEdit *amount = b.field(QStringLiteral("TxtActFijAmazonia"), false, assets);
    amount->setFixedWidth(130);
    // The amount is right-aligned, as for a figure; the note below it says it is entered in soles
    // without cents.
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(amount, 0, 2);
    g->addWidget(b.label(QStringLiteral("Anotar el importe en nuevos soles sin considerar "
                                        "céntimos."),
                         QStringLiteral("Label1(23)"), assets),
                 1, 0, 1, 3);
    // The empty row 2 takes the spare height, which keeps the amount and its note at the top when
    // the registry frame beside it is taller.
    g->setRowStretch(2, 1);
    lower->addWidget(assets, 1);
    rv->addLayout(lower);
    v->addWidget(regime);
    v->addStretch(1);
    return page;
}

} // namespace

namespace IdentificationPage {

// The pages are added in order as sub-tabs 0, 1 and 2 of SSTab2. Each page is first wrapped by
// FormBuilder::tabPage, and the ampersands give the tab titles their Alt keys D, X and A.
void build(FormBuilder &b, QTabWidget *SSTab2)
{
    SSTab2->addTab(FormBuilder::tabPage(generalData(b)), QStringLiteral("&Datos Generales"));
    SSTab2->addTab(FormBuilder::tabPage(regimes(b)),
                   QStringLiteral("E&xoneración, Convenios, Otros"));
    SSTab2->addTab(FormBuilder::tabPage(amazon(b)),
                   QStringLiteral("Régimen de la &Amazonía y Frontera"));
}

} // namespace IdentificationPage
