/*
 * Tests FormValidationView, which reads and drives the controls of a FormFixture form. Each data
 * row is checked on its own freshly opened saved form: the control is addressed by kind and index,
 * and its text and enabled state are compared. The focus test uses a new form and checks that
 * focus moves, frame display, the partner scroll value and the findings callback all reach the
 * fixture.
 */
#include "formfixture.h"
#include "formvalidationview.h"

#include <QTest>

class TestFormValidationView : public QObject
{
    Q_OBJECT

  private slots:
    void readsControlsByName_data();
    void readsControlsByName();
    void focusAndFrames();
};

void TestFormValidationView::readsControlsByName_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // Rows with index -1 address a control with no index in its name, as TxtTelefono.
    QTest::addRow("telephone") << int(FormControl::TxtTelefono) << -1 << "4215678" << true;
    QTest::addRow("RUC") << int(FormControl::TxtNumRuc) << -1 << "20451872363" << false;
    // The stored agrarian answer is "No", which closes the date box.
    QTest::addRow("agrarian date") << int(FormControl::MkePeriodo) << -1 << "__/__/____" << false;
    QTest::addRow("partner 1's name")
        << int(FormControl::TxtAccion) << 10 << "GARCIA PEREZ JUAN CARLOS" << true;
    QTest::addRow("partner 1's birth date")
        << int(FormControl::MaskEdBox) << 1 << "15/08/1962" << true;
    // A combo reads as its chosen item's text, and as empty when nothing is chosen.
    QTest::addRow("partner 2's document type: the chosen item")
        << int(FormControl::CmbTipDoc) << 246
        << "06  -  REG. UNICO DE CONTRIBUYENTES                                11 5 1" << true;
    QTest::addRow("partner 3's country: nothing chosen")
        << int(FormControl::cboPais) << 262 << "" << true;
    // An option button reads as empty text.
    QTest::addRow("agrarian answer") << int(FormControl::OptAgraria) << 1 << "" << true;
}

void TestFormValidationView::readsControlsByName()
{
    QFETCH(int, control);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    FormFixture f;
    f.openSaved();
    FormValidationView view(f.form);
    const ControlRef ref{FormControl(control), index};
    QCOMPARE(view.text(ref), text);
    QCOMPARE(view.isEnabled(ref), enabled);
}

void TestFormValidationView::focusAndFrames()
{
    FormFixture f;
    f.openNew();
    FormValidationView view(f.form);
    int findings = 0;
    // Counts calls, so the check below proves that showFindings runs the callback exactly once.
    view.setShowFindings([&findings] { ++findings; });
    view.setFocus({FormControl::TxtTelefono});
    QVERIFY(f.view.events.contains(QStringLiteral("focus TxtTelefono")));
    // On a new form frame 4 stays hidden until showFrame(4).
    QVERIFY(!f.form.controls().isVisible(QStringLiteral("frame1(4)")));
    view.showFrame(4);
    QVERIFY(f.form.controls().isVisible(QStringLiteral("frame1(4)")));
    // A new form's partner scroll starts at 1.
    QCOMPARE(view.HScrollSocios(), 1);
    view.setHScrollSocios(4);
    QCOMPARE(view.HScrollSocios(), 4);
    view.showFindings();
    QCOMPARE(findings, 1);
    QCOMPARE(view.sNuevaDecl(), QString());
}

QTEST_GUILESS_MAIN(TestFormValidationView)
#include "tst_formvalidationview.moc"
