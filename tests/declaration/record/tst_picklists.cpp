#include "dialogfactory.h"
#include "formadepagozel.h"
#include "frm935.h"
#include "frmbienes.h"
#include "frmnodomic.h"
#include "frmproveedor.h"
#include "itemcombo.h"
#include "itemlist.h"
#include "itemtext.h"
#include "modobjetos.h"
#include "nodomiceditor.h"
#include "testworkspace.h"
#include "ubigeozel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTest>

using Rules = SupplierEditorRules;

namespace {

// What a list item is, and so which of its codes the design leaves in view.
enum class Kind
{
    Zone,         // a department's name, its code behind 100 blanks
    DocumentType, // code and name, then length and flags behind the padding
    Parameter     // key, then the text: nothing behind the text
};

// The codes an item carries out of sight: the part after the name's padding.
QString hiddenCodes(Kind kind, const QString &item)
{
    switch (kind) {
    case Kind::Zone:
        return ItemText::zoneCode(item);
    case Kind::DocumentType:
        return ItemText::trim(ItemText::mid(item, 68, 6));
    case Kind::Parameter:
        break;
    }
    return {};
}

// What the design shows of an item, blanks reduced to one.
QString designText(Kind kind, const QString &item)
{
    switch (kind) {
    case Kind::Zone:
        return ItemText::trim(item.left(15));
    case Kind::DocumentType:
        return ItemText::documentCode(item) + " - " + ItemText::documentName(item);
    case Kind::Parameter:
        break;
    }
    return item.simplified();
}

// The text the drop-down shows for a row, through the list's own delegate.
QString dropDownText(QComboBox *combo, int row)
{
    const QVariant value = combo->model()->index(row, 0).data(Qt::DisplayRole);
    if (auto *styled = qobject_cast<QStyledItemDelegate *>(combo->itemDelegate()))
        return styled->displayText(value, combo->locale());
    return value.toString();
}

// The text the closed box shows.
QString boxText(QComboBox *combo)
{
    if (auto *item = qobject_cast<ItemCombo *>(combo))
        return item->boxText();
    return combo->currentText();
}

ItemList *listOf(QComboBox *combo)
{
    return static_cast<ListCombo *>(combo)->list();
}

// Picks a row of a list as a user's click does.
void pick(QComboBox *combo, int row)
{
    combo->setCurrentIndex(row);
    emit combo->activated(row);
    QCoreApplication::processEvents();
}

// Every non-blank item of a list: shown whole as its design shows it,
// without the codes it carries out of sight, in the drop-down and in the
// closed box; picked, the program reads back from it what `stored` says
// (compared with what `expected` cuts out of the item).
void checkList(QComboBox *combo, Kind kind, const std::function<QString()> &stored,
               const std::function<QString(const QString &item)> &expected)
{
    QVERIFY(combo);
    QVERIFY2(combo->isEnabled(), qPrintable(combo->objectName()));
    ItemList *list = listOf(combo);
    int checked = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QString item = list->item(row);
        if (ItemText::isBlank(item))
            continue;
        const QString hidden = hiddenCodes(kind, item);
        const QString open = dropDownText(combo, row);
        QCOMPARE(open.simplified(), designText(kind, item));
        if (!hidden.isEmpty()) {
            QVERIFY2(item.endsWith(hidden), qPrintable(item));
            QVERIFY2(!open.contains(hidden), qPrintable(open + " shows " + hidden));
        }
        pick(combo, row);
        QCOMPARE(list->currentIndex(), row);
        const QString closed = boxText(combo);
        QVERIFY2(!closed.isEmpty(), qPrintable(combo->objectName()));
        if (!hidden.isEmpty())
            QVERIFY2(!closed.contains(hidden), qPrintable(closed + " shows " + hidden));
        // The chosen item keeps its codes for the program.
        QCOMPARE(list->currentText(), item);
        QCOMPARE(stored(), expected(item));
        ++checked;
    }
    QVERIFY2(checked > 0, qPrintable(combo->objectName()));
}

} // namespace

// Every pick list of the program on screen (offscreen), filled from the demo
// reference data: what each shows of its items and what a pick stores.
class TestPickLists : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void declarationFormLists_data();
    void declarationFormLists();
    void contributorList();
    void supplierEditorLists_data();
    void supplierEditorLists();
    void expenseEditorCountries();
    void assetTypes();
    void familyControls();

  private:
    std::unique_ptr<TestWorkspace> m_ws;
    std::unique_ptr<DialogFactory> m_factory;
    std::unique_ptr<ModObjetos> m_objetos;
};

void TestPickLists::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    m_factory = std::make_unique<DialogFactory>();
    m_objetos = std::make_unique<ModObjetos>(m_ws->session(), *m_factory);
}

void TestPickLists::cleanup()
{
    m_objetos.reset();
    m_factory.reset();
    m_ws.reset();
}

void TestPickLists::declarationFormLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("codeLength");
    QTest::addRow("accountant's zone (box 209)") << "CmbZona" << int(Kind::Zone) << 209 << 2;
    QTest::addRow("legal representative's document type (box 225)")
        << "cboTipDocRepLegal" << int(Kind::DocumentType) << 225 << 2;
    QTest::addRow("partner type (box 242)")
        << "cboTipoSocio242" << int(Kind::Parameter) << 242 << 2;
    QTest::addRow("partner's document type (box 247)")
        << "CmbTipDoc247" << int(Kind::DocumentType) << 247 << 2;
    QTest::addRow("partner's country (box 262)")
        << "cboPais262" << int(Kind::Parameter) << 262 << 4;
}

void TestPickLists::declarationFormLists()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(int, box);
    QFETCH(int, codeLength);
    Session &s = m_ws->session();
    s.giOpcion = 1;
    Frm935 form(s, *m_objetos);
    form.setIAccion(1);
    form.setSRuc(QStringLiteral("20451872363"));
    form.setSRazon(QStringLiteral("CONSTRUCTORA LOS ANDES S.A.C."));
    form.setBHistorico(false);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *combo = form.findChild<ItemCombo *>(name);
    QVERIFY(combo);
    const Kind k = Kind(kind);
    checkList(
        combo, k, [&form, box] { return form.rules().model().text(box); },
        [k, codeLength](const QString &item) {
            return k == Kind::Zone ? ItemText::zoneCode(item) : item.left(codeLength);
        });
    if (k == Kind::DocumentType && box == 247) {
        // The number's length still comes from the codes behind the name.
        ItemList *list = listOf(combo);
        QCOMPARE(form.rules().model().boxes().maxLength(252),
                 ItemText::documentLength(list->currentText()).toInt());
    }
}

void TestPickLists::contributorList()
{
    Session &s = m_ws->session();
    s.giOpcion = 0;
    Frm935 form(s, *m_objetos);
    form.setIAccion(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *combo = form.findChild<ItemCombo *>(QStringLiteral("CmbRuc"));
    QVERIFY(combo);
    ItemList *list = listOf(combo);
    QVERIFY(list->count() > 0);
    for (int row = 0; row < list->count(); ++row) {
        const QString item = list->item(row);
        // The RUC and the name, as the list's design shows them.
        QCOMPARE(dropDownText(combo, row), item.simplified());
    }
}

void TestPickLists::supplierEditorLists_data()
{
    QTest::addColumn<bool>("domiciled");
    QTest::addRow("not domiciled: countries and document types") << false;
    QTest::addRow("domiciled: document types") << true;
}

void TestPickLists::supplierEditorLists()
{
    QFETCH(bool, domiciled);
    frmProveedor editor(m_ws->session());
    editor.setSActivoFijo(ItemText::parameter("02", "EDIFICACIONES Y OTRAS CONSTRUCCIONES"));
    editor.setSRuc(QStringLiteral("20451872363"));
    editor.setIAccion(0);
    editor.setSTipoIngreso(QStringLiteral("PROV"));
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QTest::mouseClick(editor.control(Rules::OptTerceros), Qt::LeftButton, {}, QPoint(8, 8));
    QTest::mouseClick(editor.control(domiciled ? Rules::OptDomiciliado : Rules::OptNoDomiciliado),
                      Qt::LeftButton, {}, QPoint(8, 8));

    const Rules &rules = editor.rules();
    // A type shows its long name in the description and limits the number
    // to its length: both read from the item, the length from behind the
    // name.
    checkList(
        qobject_cast<QComboBox *>(editor.control(Rules::CboTipDocProv)), Kind::DocumentType,
        [&rules] {
            return rules.box(Rules::TxtDescDocProv).text + u'|' +
                   QString::number(rules.box(Rules::TxtNumDocProv).maxLength);
        },
        [](const QString &item) {
            const QString code = ItemText::documentCode(item);
            // Type 00 leaves its description to be typed.
            const QString description = code == u"00" ? QString() : ItemText::mid(item, 8, 30);
            return description + u'|' + QString::number(ItemText::documentLength(item).toInt());
        });
    if (!domiciled) {
        checkList(
            qobject_cast<QComboBox *>(editor.control(Rules::CboPaises)), Kind::Parameter,
            [&rules] { return rules.box(Rules::TxtDescPais).text; },
            [](const QString &item) { return ItemText::mid(item, ItemText::TextStart, 30); });
    }
}

void TestPickLists::expenseEditorCountries()
{
    m_ws->session().gsAccionAnexo = QStringLiteral("0");
    frmNoDomic editor(m_ws->session());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    checkList(
        editor.cboPais(), Kind::Parameter,
        [&editor] {
            return editor.rules().paises().currentText().left(4) + u'|' + editor.lblPais()->text();
        },
        [](const QString &item) { return item.left(4) + u'|' + ItemText::trim(item.mid(4)); });
}

void TestPickLists::assetTypes()
{
    frmBienes bienes(m_ws->session(),
                     [](int, const QString &, int, const QString &, const QString &) {});
    bienes.setSRuc(QStringLiteral("20451872363"));
    bienes.setIAccion(0);
    bienes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bienes));
    auto *name = bienes.findChild<QLineEdit *>(QStringLiteral("TxtDesActivoFijo"));
    checkList(
        bienes.cboTipoActivoFijo(), Kind::Parameter,
        [&bienes, name] { return bienes.rules().codBien() + u'|' + name->text(); },
        [](const QString &item) { return item.left(2) + u'|' + ItemText::parameterText(item); });
}

void TestPickLists::familyControls()
{
    FormaDePagoZEL payment;
    QVERIFY_DB(payment.estado().cargaBancos(m_ws->session()));
    payment.setFormapago(QStringLiteral("C"));
    payment.show();
    QVERIFY(QTest::qWaitForWindowExposed(&payment));
    checkList(
        payment.bancoCombo(), Kind::Parameter, [&payment] { return payment.estado().banco(); },
        [](const QString &item) { return item.left(2); });

    UbigeoZEL picker;
    QVERIFY_DB(picker.estado().carga(m_ws->session()));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    checkList(
        picker.departamentoCombo(), Kind::Parameter,
        [&picker] { return picker.estado().departamentos().currentText().left(2); },
        [](const QString &item) { return item.left(2); });
}

QTEST_MAIN(TestPickLists)
#include "tst_picklists.moc"
