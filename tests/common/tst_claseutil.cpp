/*
 * Checks the ClaseUtil helpers with Qt Test: RUC check digits, padding of text to a width, age
 * from a birth date against an injected today, per-key input filters, document number checks and
 * the mod-97 order number check. Most slots come in pairs: the _data slot declares columns and
 * named rows, and the test slot fetches one row and compares a single call's result with it. Each
 * test slot builds its own ClaseUtil, so nothing carries over between rows.
 */
#include "claseutil.h"

#include <QTest>

class TestClaseUtil : public QObject
{
    Q_OBJECT

private slots:
    void validaRuc_data();
    void validaRuc();
    void justification_data();
    void justification();
    void calculaEdad_data();
    void calculaEdad();
    void keyFilters_data();
    void keyFilters();
    void documents();
    void validaNumeroOrden_data();
    void validaNumeroOrden();
};

void TestClaseUtil::validaRuc_data()
{
    QTest::addColumn<QString>("ruc");
    QTest::addColumn<bool>("valid");
    // 2,0,1,0,0,0,7,0,9,7 weighted 5,4,3,2,7,6,5,4,3,2 sum to 89; 11 - 89 % 11 = 10, written 0
    QTest::addRow("check 10 becomes 0") << "20100070970" << true;
    QTest::addRow("wrong check digit") << "20100070971" << false;
    QTest::addRow("blanks around are dropped") << " 20100070970 " << true;
    // With the same weights, 1×5 + 1×2 = 7 and 11 − 7 = 4, which is the final digit, so a number
    // with a 10 prefix passes.
    QTest::addRow("prefix 10") << "10000000014" << true;
    QTest::addRow("prefix 30 refused") << "30000000010" << false;
    // Length and content are checked as well as the check digit: ten digits, or a letter in place
    // of the last digit, fail.
    QTest::addRow("ten digits") << "2010007097" << false;
    QTest::addRow("letter inside") << "2010007097A" << false;
    QTest::addRow("empty") << "" << false;
}

void TestClaseUtil::validaRuc()
{
    QFETCH(QString, ruc);
    QFETCH(bool, valid);
    QCOMPARE(ClaseUtil().ValidaRuc(ruc), valid);
}

void TestClaseUtil::justification_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::addRow("amount right-aligned") << true << "1,234" << 8 << "   1,234";
    QTest::addRow("empty gives blanks") << true << "" << 3 << "   ";
    QTest::addRow("country left-aligned") << false << "PERU" << 6 << "PERU  ";
    QTest::addRow("longer text whole, right") << true << "ABCDEF" << 4 << "ABCDEF";
    QTest::addRow("longer text whole, left") << false << "ABCDEF" << 4 << "ABCDEF";
    // A width of zero or less gives the text back unchanged, just as a text at or past the width
    // comes back whole rather than cut.
    QTest::addRow("width below 1") << false << "AB" << 0 << "AB";
    QTest::addRow("negative width") << true << "AB" << -3 << "AB";
    QTest::addRow("exactly the width, right") << true << "4820017356" << 10 << "4820017356";
    QTest::addRow("exactly the width, left") << false << "RUC" << 3 << "RUC";
    QTest::addRow("empty gives blanks, left") << false << "" << 4 << "    ";
    QTest::addRow("blanks of the text are kept, right") << true << " 7 " << 5 << "   7 ";
    QTest::addRow("blanks of the text are kept, left") << false << " 7 " << 5 << " 7   ";
    // Length is counted in QString characters, so the single precomposed Ú counts once and PERÚ
    // needs two blanks to reach 6.
    QTest::addRow("accented letters count once") << false << "PERÚ" << 6 << "PERÚ  ";
    // "(1,234)" has 7 characters, so 10 blanks go in front to reach 17.
    QTest::addRow("negative amount to 17") << true << "(1,234)" << 17 << "          (1,234)";
    QTest::addRow("country of 27 to 25 comes back whole")
        << false << "REPUBLICA DEMOCRATICA CONGO" << 25 << "REPUBLICA DEMOCRATICA CONGO";
}

void TestClaseUtil::justification()
{
    QFETCH(bool, right);
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, expected);
    ClaseUtil u;
    // RellenaIzquierda puts the blanks before the text and RellenaDerecha after it; the row's
    // `right` column picks which one is checked.
    QCOMPARE(right ? u.RellenaIzquierda(text, width) : u.RellenaDerecha(text, width), expected);
}

void TestClaseUtil::calculaEdad_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<int>("age");
    QTest::addRow("birthday today") << "14/12/2008" << 18;
    QTest::addRow("birthday tomorrow") << "15/12/2008" << 17;
    // 31 February is no date, so CalculaEdad gives -1 instead of an age.
    QTest::addRow("not a date") << "31/02/2000" << -1;
}

void TestClaseUtil::calculaEdad()
{
    QFETCH(QString, birth);
    QFETCH(int, age);
    ClaseUtil u;
    // setToday fixes today at 14/12/2026, so the expected ages hold whenever the test runs: born
    // 14/12/2008 is 18 on the birthday itself, while born a day later is still 17.
    u.setToday([] { return QDate(2026, 12, 14); });
    QCOMPARE(u.CalculaEdad(birth), age);
}

void TestClaseUtil::keyFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Each filter returns the key it accepts, possibly changed, and 0 for a key it drops; keys are
    // plain character codes passed as int.
    QTest::addRow("number: digit") << "numero" << int('7') << int('7');
    QTest::addRow("number: backspace") << "numero" << 8 << 8;
    QTest::addRow("number: Enter dropped") << "numero" << 13 << 0;
    QTest::addRow("number: letter dropped") << "numero" << int('a') << 0;
    QTest::addRow("alnum: lower to upper") << "alfa" << int('b') << int('B');
    QTest::addRow("alnum: blank dropped") << "alfa" << int(' ') << 0;
    QTest::addRow("name: ampersand") << "nombre" << int('&') << int('&');
    QTest::addRow("name: lower to upper") << "nombre" << int('z') << int('Z');
    QTest::addRow("name: comma dropped") << "nombre" << int(',') << 0;
    // 0xE1 and 0xF1 are the Latin-1 codes of á and ñ; NormalizaTecla maps them to the bare capital
    // letter.
    QTest::addRow("normalise: a acute") << "normaliza" << 0xE1 << int('A');
    QTest::addRow("normalise: enye") << "normaliza" << 0xF1 << int('N');
    QTest::addRow("normalise: period dropped") << "normaliza" << int('.') << 0;
}

void TestClaseUtil::keyFilters()
{
    QFETCH(QString, filter);
    QFETCH(int, key);
    QFETCH(int, result);
    ClaseUtil u;
    int got = -1;
    if (filter == u"numero")
        got = u.FiltraNumero(key);
    else if (filter == u"alfa")
        got = u.FiltraAlfanumerico(key);
    else if (filter == u"nombre")
        got = u.FiltraNombre(key);
    else
        got = u.NormalizaTecla(key);
    QCOMPARE(got, result);
}

void TestClaseUtil::documents()
{
    ClaseUtil u;
    // ValidaDocTipoDato accepts only a non-empty, all-digit number; ValidaDocGeneral accepts
    // letters and a hyphen but not a number made only of blanks.
    QVERIFY(u.ValidaDocTipoDato("12345678"));
    QVERIFY(!u.ValidaDocTipoDato("1234A678"));
    QVERIFY(!u.ValidaDocTipoDato(""));
    QVERIFY(u.ValidaDocGeneral("AB-12"));
    QVERIFY(!u.ValidaDocGeneral("  "));
}

void TestClaseUtil::validaNumeroOrden_data()
{
    QTest::addColumn<QString>("part1");
    QTest::addColumn<QString>("part2");
    QTest::addColumn<bool>("valid");
    // 1234567890 followed by 4711 is 12345678904711; that mod 97 is 73.
    QTest::addRow("matching check") << "4711" << "73" << true;
    // Leading zeros of the second argument change nothing, so 004711 checks like 4711.
    QTest::addRow("leading zeros ignored") << "004711" << "73" << true;
    QTest::addRow("blanks trimmed") << " 4711 " << " 73" << true;
    QTest::addRow("wrong check") << "4711" << "74" << false;
    QTest::addRow("first part zero") << "0" << "00" << false;
    QTest::addRow("first part empty") << "" << "" << false;
    QTest::addRow("letters") << "47A1" << "73" << false;
}

void TestClaseUtil::validaNumeroOrden()
{
    QFETCH(QString, part1);
    QFETCH(QString, part2);
    QFETCH(bool, valid);
    // The first argument is fixed, so every row checks the same 1234567890 against its own two
    // parts.
    QCOMPARE(ClaseUtil().ValidaNumeroOrden("1234567890", part1, part2), valid);
    // An empty first argument is refused even with the parts that pass above.
    QVERIFY(!ClaseUtil().ValidaNumeroOrden("", "4711", "73"));
}

QTEST_GUILESS_MAIN(TestClaseUtil)
#include "tst_claseutil.moc"
