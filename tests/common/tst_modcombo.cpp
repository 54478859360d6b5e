/*
 * Checks the pick-list fillers CargaComboParam, CargaComboPais, CargaComboTipDoc and
 * CargaComboTipDocAbrev, and the finder UbicaCombo, against the demo rows of a fresh TestWorkspace
 * that init builds before every test. A test fills an ItemList through the session, then compares
 * the whole item texts, the text the list shows, or the fixed positions that ItemText reads back
 * out of an item. Items are made of fixed-width pieces, so the helpers pad, param and docItem
 * rebuild the expected strings column by column. Some tests first insert their own PARAM rows to
 * probe blank text and how patterns are matched.
 */
#include "itemlist.h"
#include "itemtext.h"
#include "modcombo.h"
#include "testworkspace.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Pads on the right with blanks up to width; leftJustified does not cut by default, so text longer
// than width comes back whole.
QString pad(const QString &text, int width)
{
    return text.leftJustified(width, u' ');
}

// A parameter item as the lists show it: key in 12, 5 blanks, text.
QString param(const QString &key, const QString &text)
{
    // For example, param("01", "MAQUINARIA") is "01", 10 blanks, 5 more blanks, then "MAQUINARIA",
    // so the text part starts at position 17.
    return pad(key, 12) + QString(5, u' ') + text;
}

QString docItem(const QString &code, const QString &name, const QString &tail)
{
    // The layout is code, "  -  ", the name padded to 60, then the tail. For "06" the name fills
    // positions 7 to 66 and the tail "11 5 1" fills 67 to 72, which makes 73 characters;
    // documentItemPositions checks this.
    return code + "  -  " + pad(name, 60) + tail;
}

// The blank first item that a filler adds when asked for one: 75 blanks.
const QString Blank(75, u' ');

} // namespace

// The pick-list fillers over the demo rows, and the item positions that
// callers cut apart.
class TestModCombo : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void parameterLists_data();
    void parameterLists();
    void parameterItemWithBlankText();
    void keyPatternIsEscaped();
    void countryListLeavesOutTheHomeCountry_data();
    void countryListLeavesOutTheHomeCountry();
    void documentTypeLists_data();
    void documentTypeLists();
    void documentItemPositions();
    void listsShowNoHiddenCode_data();
    void listsShowNoHiddenCode();
    void fillerEmptiesTheList();
    void ubicaCombo_data();
    void ubicaCombo();
    void ubicaComboSelectsOnce();
    void ubicaComboOnEmptyList();

  private:
    // A new workspace for each test function and data row, because init runs before each one; rows
    // a test inserts do not reach the next test.
    std::unique_ptr<TestWorkspace> m_ws;
};

// Fails the running test at once if the workspace could not be built or its database is not open,
// so no filler runs against a missing base.
void TestModCombo::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY(m_ws->session().gdbBase.isOpen());
}

void TestModCombo::parameterLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QStringList>("items");

    // The items are in order of their text, not their key (04, 03, 02, 01). Length 30 pads every
    // text to 30; for example, "PERSONA NATURAL DOMICILIADA" has 27 characters and gets 3 blanks.
    QTest::addRow("partner types, blank first, ordered by name")
        << "978"
        << "*" << 30 << true
        << QStringList{Blank, param("04", "PERS. JURIDICA NO DOMICILIADA "),
                       param("03", "PERS. NATURAL NO DOMICILIADA  "),
                       param("02", "PERSONA JURIDICA DOMICILIADA  "),
                       param("01", "PERSONA NATURAL DOMICILIADA   ")};
    // With blank false no blank item comes first, and length 40 pads each asset name to 40.
    QTest::addRow("asset types without blank")
        << "910"
        << "*" << 40 << false
        << QStringList{param("02", pad("EDIFICACIONES Y OTRAS CONSTRUCCIONES", 40)),
                       param("05", pad("EQUIPOS DE PROCESAMIENTO DE DATOS", 40)),
                       param("01", pad("MAQUINARIA Y EQUIPO", 40)),
                       param("04", pad("MUEBLES Y ENSERES", 40)),
                       param("06", pad("OTROS ACTIVOS FIJOS", 40)),
                       param("03", pad("UNIDADES DE TRANSPORTE", 40))};
    // "*" matches any run of characters in the key, so only keys that begin with 92 come back.
    QTest::addRow("countries whose key matches 92*")
        << "976"
        << "92*" << 40 << false
        << QStringList{param("9211", pad("CHILE", 40)), param("9239", pad("ECUADOR", 40)),
                       param("9245", pad("ESPANA", 40)),
                       param("9249", pad("ESTADOS UNIDOS DE AMERICA", 40)),
                       param("9275", pad("FRANCIA", 40))};
    // "?" stands for exactly one character, so "9?89" matches the four-character key 9589 only.
    QTest::addRow("one-character wildcard")
        << "976"
        << "9?89" << 40 << false << QStringList{param("9589", pad("PERU", 40))};
    // Length 12 cuts the text: "REINO UNIDO DE GRAN BRETANA E IRLANDA" becomes "REINO UNIDO ", its
    // first 12 characters.
    QTest::addRow("short text part")
        << "976"
        << "9628" << 12 << true << QStringList{Blank, param("9628", "REINO UNIDO ")};
    // An empty match still gives the blank item when blank is true.
    QTest::addRow("no entry matches, blank kept") << "976"
                                                  << "x*" << 40 << true << QStringList{Blank};
}

void TestModCombo::parameterLists()
{
    QFETCH(QString, list);
    QFETCH(QString, pattern);
    QFETCH(int, length);
    QFETCH(bool, blank);
    ItemList items;
    // Each row's list, pattern, length and blank flag are passed straight through; the whole item
    // list must equal the row's items.
    QVERIFY_DB(CargaComboParam(m_ws->session(), items, list, pattern, length, 1, blank));
    QTEST(items.items(), "items");
    // A filler leaves nothing selected.
    QCOMPARE(items.currentIndex(), -1);
}

void TestModCombo::parameterItemWithBlankText()
{
    Session &s = m_ws->session();
    // Adds a fifth partner type whose text begins with 15 blanks.
    QVERIFY_DB(s.gdbBase.exec("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES (?, ?, ?)",
                              {"978", "09", QString(15, u' ') + "TARDE"}));
    ItemList items;
    QVERIFY_DB(CargaComboParam(s, items, "978", "*", 30, 1, false));
    // Its text part starts with 15 blanks: the key and 5 blanks only.
    QCOMPARE(items.item(0), QString("09") + QString(15, u' '));
    // Four demo partner types plus the inserted one, with no blank item. The inserted item sorts
    // first because its text begins with blanks.
    QCOMPARE(items.count(), 5);
}

void TestModCombo::keyPatternIsEscaped()
{
    Session &s = m_ws->session();
    QVERIFY_DB(s.gdbBase.exec("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES (?, ?, ?)",
                              {"976", "9_1%", "PAIS RARO"}));
    ItemList items;
    // "_" and "%" stand for themselves; only "*" and "?" are wildcards.
    QVERIFY_DB(CargaComboParam(s, items, "976", "9_*", 40, 1, false));
    // If "_" were a wildcard, "9_*" would also match keys such as 9211; only the inserted key
    // comes back.
    QCOMPARE(items.items(), QStringList{param("9_1%", "PAIS RARO")});
    // The same list is refilled, so each count reflects only the latest call. "%" alone matches no
    // key, not every key.
    QVERIFY_DB(CargaComboParam(s, items, "976", "%", 40, 1, false));
    QCOMPARE(items.count(), 0);
    // A pattern with a quote and SQL text is taken as key text and matches nothing.
    QVERIFY_DB(CargaComboParam(s, items, "976", "' OR 1=1 --", 40, 1, false));
    QCOMPARE(items.count(), 0);
}

void TestModCombo::documentTypeLists_data()
{
    // The row names tell which set of document types each position selects. shortNames switches to
    // the abbreviated filler.
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("shortNames");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QStringList>("items");

    QTest::addRow("partners: long names, blank first")
        << 52 << false << true
        << QStringList{Blank, docItem("06", "REG. UNICO DE CONTRIBUYENTES", "11 5 1"),
                       docItem("01", "DOC. NACIONAL DE IDENTIDAD", "08 5 1"),
                       docItem("04", "CARNET DE EXTRANJERIA", "12 0 0"),
                       docItem("07", "PASAPORTE", "12 0 0")};
    // The codes and the tails match the long-name row; only the name column differs.
    QTest::addRow("legal representative: short names")
        << 82 << true << true
        << QStringList{Blank, docItem("06", "RUC", "11 5 1"), docItem("01", "DNI", "08 5 1"),
                       docItem("04", "CARNET EXT.", "12 0 0"),
                       docItem("07", "PASAPORTE", "12 0 0")};
    // The sets differ by position: 85 leaves out 06 and 01 and adds 00, and no blank is asked for.
    QTest::addRow("non-domiciled suppliers, no blank")
        << 85 << false << false
        << QStringList{docItem("04", "CARNET DE EXTRANJERIA", "12 0 0"),
                       docItem("07", "PASAPORTE", "12 0 0"),
                       docItem("00", "OTROS TIPOS DE DOCUMENTOS", "15 0 0")};
    QTest::addRow("domiciled suppliers")
        << 86 << false << false
        << QStringList{docItem("06", "REG. UNICO DE CONTRIBUYENTES", "11 5 1"),
                       docItem("01", "DOC. NACIONAL DE IDENTIDAD", "08 5 1"),
                       docItem("04", "CARNET DE EXTRANJERIA", "12 0 0"),
                       docItem("00", "OTROS TIPOS DE DOCUMENTOS", "15 0 0")};
}

void TestModCombo::documentTypeLists()
{
    QFETCH(int, position);
    QFETCH(bool, shortNames);
    QFETCH(bool, blank);
    ItemList items;
    Session &s = m_ws->session();
    if (shortNames)
        QVERIFY_DB(CargaComboTipDocAbrev(s, items, position, blank));
    else
        QVERIFY_DB(CargaComboTipDoc(s, items, position, blank));
    QTEST(items.items(), "items");
}

void TestModCombo::documentItemPositions()
{
    ItemList items;
    QVERIFY_DB(CargaComboTipDoc(m_ws->session(), items, 52, false));
    const QString ruc = items.item(0);
    // 73 is 2 for the code, 5 for the separator, 60 for the padded name and 6 for the tail.
    QCOMPARE(ruc.size(), 73);
    QCOMPARE(ruc.mid(0, 2), QString("06"));
    QCOMPARE(ruc.mid(67, 2), QString("11"));
    QCOMPARE(ruc.mid(70, 1), QString("5"));
    QCOMPARE(ruc.mid(72, 1), QString("1"));
    QCOMPARE(ItemText::documentCode(ruc), QString("06"));
    // The accessors give the name without its padding and each code as its own string.
    QCOMPARE(ItemText::documentName(ruc), QString("REG. UNICO DE CONTRIBUYENTES"));
    QCOMPARE(ItemText::documentLength(ruc), QString("11"));
    QCOMPARE(ItemText::documentDataType(ruc), QString("5"));
    QCOMPARE(ItemText::documentLengthType(ruc), QString("1"));
    // parameterText takes what follows the key and its 5 blanks.
    QCOMPARE(ItemText::parameterText(param("01", "MAQUINARIA")), QString("MAQUINARIA"));
}

// What each filler's list shows: a document type by its code and name
// only, the length and the two flags after the name's padding hidden; a
// parameter list by its key and text, which is all its item holds. The
// items themselves keep every code the rules cut out of them.
void TestModCombo::listsShowNoHiddenCode_data()
{
    // filler names the function to call, and list only decides which checks apply: the document
    // fillers never receive it. position is also the text length passed to the parameter fillers
    // (30, 40).
    QTest::addColumn<QString>("filler");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("shown");

    const QString ruc = "06  -  REG. UNICO DE CONTRIBUYENTES";
    const QString dni = "01  -  DOC. NACIONAL DE IDENTIDAD";
    const QString carnet = "04  -  CARNET DE EXTRANJERIA";
    const QString otros = "00  -  OTROS TIPOS DE DOCUMENTOS";
    QTest::addRow("partner document types")
        << "CargaComboTipDoc"
        << "044" << 52 << QStringList{Blank, ruc, dni, carnet, "07  -  PASAPORTE"};
    QTest::addRow("legal representative document types")
        << "CargaComboTipDocAbrev"
        << "044" << 82
        << QStringList{Blank, "06  -  RUC", "01  -  DNI", "04  -  CARNET EXT.", "07  -  PASAPORTE"};
    QTest::addRow("non-domiciled supplier document types")
        << "CargaComboTipDoc"
        << "044" << 85 << QStringList{Blank, carnet, "07  -  PASAPORTE", otros};
    QTest::addRow("domiciled supplier document types")
        << "CargaComboTipDoc"
        << "044" << 86 << QStringList{Blank, ruc, dni, carnet, otros};
    QTest::addRow("partner types")
        << "CargaComboParam"
        << "978" << 30
        << QStringList{Blank, param("04", "PERS. JURIDICA NO DOMICILIADA "),
                       param("03", "PERS. NATURAL NO DOMICILIADA  "),
                       param("02", "PERSONA JURIDICA DOMICILIADA  "),
                       param("01", "PERSONA NATURAL DOMICILIADA   ")};
    // Only the first three country items are compared, because the loop stops at the length of
    // shown.
    QTest::addRow("editors' countries") << "CargaComboPais"
                                        << "976" << 40
                                        << QStringList{Blank, param("9023", pad("ALEMANIA", 40)),
                                                       param("9097", pad("ARGENTINA", 40))};
}

void TestModCombo::listsShowNoHiddenCode()
{
    QFETCH(QString, filler);
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(QStringList, shown);
    Session &s = m_ws->session();
    ItemList items;
    if (filler == u"CargaComboTipDoc")
        QVERIFY_DB(CargaComboTipDoc(s, items, position, true));
    else if (filler == u"CargaComboTipDocAbrev")
        QVERIFY_DB(CargaComboTipDocAbrev(s, items, position, true));
    else if (filler == u"CargaComboParam")
        QVERIFY_DB(CargaComboParam(s, items, list, "*", position, 1, true));
    else
        QVERIFY_DB(CargaComboPais(s, items, list, "*", position, 1, true));

    QStringList seen;
    // qMin keeps the loop inside both lists. If the filler returns fewer items than shown, seen is
    // shorter and the final QCOMPARE fails.
    for (int i = 0; i < qMin(items.count(), int(shown.size())); ++i) {
        const QString text = items.shownText(i);
        seen << text;
        // The display role is what a combo box shows; the item role and
        // item() keep the whole text.
        QCOMPARE(items.data(items.index(i), Qt::DisplayRole).toString(), text);
        QCOMPARE(items.data(items.index(i), ItemList::ItemRole).toString(), items.item(i));
        // Only document-type rows ("044") carry hidden codes. The blank item has none and is
        // skipped below.
        if (list != u"044")
            continue;
        const QString item = items.item(i);
        if (ItemText::isBlank(item))
            continue;
        // The codes behind the name: still in the item, never shown.
        const QString hidden = ItemText::documentLength(item) + u' ' +
                               ItemText::documentDataType(item) + u' ' +
                               ItemText::documentLengthType(item);
        QVERIFY2(item.endsWith(hidden), qPrintable(item));
        QVERIFY2(!text.contains(hidden), qPrintable(text));
        QVERIFY2(!text.contains(ItemText::documentLength(item)), qPrintable(text));
        // For example, "06  -  REG. UNICO DE CONTRIBUYENTES": the name is cut to its letters and
        // nothing follows it.
        QCOMPARE(text, ItemText::documentCode(item) + "  -  " + ItemText::documentName(item));
    }
    QCOMPARE(seen, shown);
}

void TestModCombo::fillerEmptiesTheList()
{
    ItemList items;
    items.addItem("old");
    items.setCurrentIndex(0);
    // A pattern without "*" or "?" has to match the whole key, so only key 01 comes back. The
    // earlier "old" item and its selection are gone.
    QVERIFY_DB(CargaComboParam(m_ws->session(), items, "978", "01", 30, 1, false));
    QCOMPARE(items.items(), QStringList{param("01", "PERSONA NATURAL DOMICILIADA   ")});
    QCOMPARE(items.currentIndex(), -1);
}

void TestModCombo::ubicaCombo_data()
{
    // length is how many characters of value are compared with the start of each item. before is
    // the selection set before the call, and after is the one expected after it.
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("after");
    // Items: blank, 06 RUC, 01 DNI, 04 carnet, 07 pasaporte.
    QTest::addRow("RUC by its code") << "06" << 2 << -1 << true << 1;
    // The surrounding blanks are ignored: " 01 " finds DNI at index 2.
    QTest::addRow("value with blanks") << " 01 " << 2 << 1 << true << 2;
    // An empty value finds the blank item at index 0, even though index 3 was chosen before.
    QTest::addRow("blank value finds the blank item") << "" << 2 << 3 << true << 0;
    QTest::addRow("no match keeps no selection") << "99" << 2 << -1 << false << -1;
    // A miss leaves whatever was selected before, here index 2.
    QTest::addRow("no match keeps the chosen item") << "99" << 2 << 2 << false << 2;
    // "06  -  reg" differs from the item's first 10 characters only in case, so matching is
    // case-sensitive.
    QTest::addRow("case differs: no match") << "06  -  reg" << 10 << 4 << false << 4;
}

void TestModCombo::countryListLeavesOutTheHomeCountry_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<QStringList>("items");
    // Under the demo rows the only key that begins with 95 is the one this filler leaves out, so
    // the list is empty.
    QTest::addRow("keys 95*, the home country left out") << "95*" << false << QStringList{};
    QTest::addRow("keys 96*, blank first")
        << "96*" << true
        << QStringList{Blank, param("9628", pad("REINO UNIDO DE GRAN BRETANA E IRLANDA", 40))};
    // Asking for the left-out key by name still gives nothing.
    QTest::addRow("asked for by its key") << "9589" << false << QStringList{};
}

void TestModCombo::countryListLeavesOutTheHomeCountry()
{
    QFETCH(QString, pattern);
    QFETCH(bool, blank);
    ItemList items;
    QVERIFY_DB(CargaComboPais(m_ws->session(), items, "976", pattern, 40, 1, blank));
    QTEST(items.items(), "items");
    // The same list through the general filler keeps it.
    QVERIFY_DB(CargaComboParam(m_ws->session(), items, "976", "*", 40, 1, false));
    QVERIFY(items.items().contains(param("9589", pad("PERU", 40))));
}

void TestModCombo::ubicaCombo()
{
    QFETCH(QString, value);
    QFETCH(int, length);
    QFETCH(int, before);
    ItemList items;
    QVERIFY_DB(CargaComboTipDoc(m_ws->session(), items, 52, true));
    // Sets the row's starting selection before the search, so the no-match rows can show that it
    // is kept.
    items.setCurrentIndex(before);
    QTEST(UbicaCombo(items, value, length), "found");
    QTEST(items.currentIndex(), "after");
}

void TestModCombo::ubicaComboSelectsOnce()
{
    ItemList items;
    QVERIFY_DB(CargaComboParam(m_ws->session(), items, "976", "*", 40, 1, true));
    // The spy counts selected signals to show that a find emits exactly one and a miss emits none.
    QSignalSpy spy(&items, &ItemList::selected);
    QVERIFY(UbicaCombo(items, "9589", 4));
    QCOMPARE(spy.size(), 1);
    // The first 4 characters of the selected text are the key that was asked for.
    QCOMPARE(ItemText::key(items.currentText(), 4), QString("9589"));
    spy.clear();
    QVERIFY(!UbicaCombo(items, "0000", 4));
    QCOMPARE(spy.size(), 0);
}

void TestModCombo::ubicaComboOnEmptyList()
{
    ItemList items;
    // On an empty list UbicaCombo returns false and leaves the index at -1.
    QVERIFY(!UbicaCombo(items, "06", 2));
    QCOMPARE(items.currentIndex(), -1);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestModCombo)
#include "tst_modcombo.moc"
