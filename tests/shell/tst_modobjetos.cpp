/*
 * Tests ModObjetos, which opens a dialog by name through a DialogFactory, writes its properties in
 * a fixed order, runs it and hands back a named result. Recorders stand in for the AllDialogs
 * names: m_log collects what each was given, and m_log.results holds the values they offer as
 * result properties. m_log.alive returning to 0 shows that each instance was released. An empty
 * factory shows that a missing dialog gives an information message in place of a window. The last
 * test uses a real dialog to check that the window under it is active again afterwards.
 */
#include "dialogfactory.h"
#include "modobjetos.h"
#include "recorderdialog.h"
#include "recordingmessagesink.h"
#include "session.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// Every name the launchers open in these tests has a recorder here.
const QStringList AllDialogs{"Frm935",       "FrmAnexo128", "FrmAnexo103",
                             "FrmAnexo105",  "frmReinver",  "frmBienes",
                             "frmProveedor", "frmVPrevia",  "FrmTipPrnR"};

// "name=value" per property written, in order.
QStringList written(const DialogRecord &r)
{
    // Recorded properties as "name=value", in the order they were set, so a list comparison checks
    // order as well.
    QStringList list;
    for (const auto &[name, value] : r.properties)
        list << name + u'=' + value.toString();
    return list;
}

} // namespace

// The launchers: which dialog each opens, the properties it hands over in
// order, the result it reads, and that it releases the instance.
class TestModObjetos : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void annexes_data();
    void annexes();
    void annexKeysCompareWithCase_data();
    void annexKeysCompareWithCase();
    void declaration_data();
    void declaration();
    void report_data();
    void report();
    void reinvestmentDialogs_data();
    void reinvestmentDialogs();
    void printList();
    void dialogNotAvailableYet();
    void windowUnderTheDialogIsActiveAgain();

  private:
    RecordingMessageSink m_messages;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<DialogFactory> m_factory;
    std::unique_ptr<ModObjetos> m_objetos;
    RecorderDialog::Log m_log;
};

void TestModObjetos::init()
{
    // init runs before each test, so each starts with empty messages, an empty log and a fresh
    // session.
    m_messages.shown.clear();
    m_log = {};
    m_session = std::make_unique<Session>();
    m_session->messages = &m_messages;
    m_factory = std::make_unique<DialogFactory>();
    RecorderDialog::registerAll(*m_factory, *m_session, m_log, AllDialogs);
    m_objetos = std::make_unique<ModObjetos>(*m_session, *m_factory);
}

void TestModObjetos::annexes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<QByteArray>("resultName");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<QVariant>("returned");
    // The lower-case key "frmanexo131" opens the FrmAnexo128 dialog; the dialog name differs from
    // the key.
    QTest::addRow("box 128 advance payments")
        << "frmanexo131"
        << "FrmAnexo128" << QStringList{"sRuc=20451872363", "iAccion=1",        "sCasilla481=3,000",
                                        "sCasilla483=",     "bHistorico=false", "sCorrel="}
        << QByteArray("dTotal") << QVariant(65381.0) << QVariant(65381.0);
    QTest::addRow("box 103 additions")
        << "frmAnexo103"
        << "FrmAnexo103" << QStringList{"sRuc=20451872363", "iAccion=1",        "sCasilla481=3,000",
                                        "sCasilla483=",     "bHistorico=false", "sCorrel="}
        << QByteArray("dTotal") << QVariant(10000.0) << QVariant(10000.0);
    // FrmAnexo105 is not given the two box texts, although AbreAnexo receives them.
    QTest::addRow("box 105 deductions, without the two box texts")
        << "frmAnexo105"
        << "FrmAnexo105"
        << QStringList{"sRuc=20451872363", "iAccion=1", "bHistorico=false", "sCorrel="}
        << QByteArray("dTotal") << QVariant(0.0) << QVariant(0.0);
    // Only frmReinver gets sTotMax, the last argument, and its result is read as text from
    // sRetorno.
    QTest::addRow("box 112 reinvestment, text result")
        << "frmanexo112"
        << "frmReinver"
        << QStringList{"sRuc=20451872363", "iAccion=1", "bHistorico=false",
                       "sCorrel=", "sTotMax=273,000"}
        << QByteArray("sRetorno") << QVariant(QString("60,000")) << QVariant(QString("60,000"));
}

void TestModObjetos::annexes()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, resultName);
    QFETCH(QVariant, result);
    // The recorder offers this value under resultName; AbreAnexo must return it unchanged.
    m_log.results = {{resultName, result}};
    // The arguments are the RUC, action 1, the key, "3,000" and "" as the two box texts, not
    // historical, an empty correlative, and "273,000" as sTotMax.
    const QVariant returned =
        m_objetos->AbreAnexo("20451872363", 1, key, "3,000", "", false, "", "273,000");
    QCOMPARE(m_log.records.size(), 1);
    const DialogRecord &r = m_log.records[0];
    QTEST(r.name, "dialog");
    QTEST(written(r), "properties");
    QVERIFY(r.shown);
    QTEST(returned, "returned");
    QCOMPARE(m_log.alive, 0);
    // The returned value keeps its type: text for box 112, double for the others.
    if (key == u"frmanexo112")
        QCOMPARE(returned.typeId(), QMetaType::QString);
    else
        QCOMPARE(returned.typeId(), QMetaType::Double);
}

void TestModObjetos::annexKeysCompareWithCase_data()
{
    QTest::addColumn<QString>("key");
    // Keys match only in their exact case. The upper-case key, a lower-case spelling of
    // "frmAnexo103", a dialog name and an empty key all open nothing.
    QTest::addRow("box 128 key in capitals") << "FRMANEXO131";
    QTest::addRow("box 103 key in lower case") << "frmanexo103";
    QTest::addRow("dialog name instead of key") << "FrmAnexo128";
    QTest::addRow("empty key") << "";
}

void TestModObjetos::annexKeysCompareWithCase()
{
    QFETCH(QString, key);
    const QVariant returned = m_objetos->AbreAnexo("20451872363", 0, key, "0", "0", false, "", "");
    QVERIFY(!returned.isValid());
    QVERIFY(m_log.records.isEmpty());
    // An unknown key is silent, unlike a known key with no factory entry, which shows a message.
    QVERIFY(m_messages.shown.isEmpty());
}

void TestModObjetos::declaration_data()
{
    QTest::addColumn<int>("accion");
    QTest::addColumn<QVariantList>("datos");
    QTest::addColumn<QStringList>("properties");
    // datos is read by position. An empty list sets only iAccion, three items add sRuc, sRazon and
    // bHistorico, and five add sCorrel and sNumControl.
    QTest::addRow("new declaration, empty list") << 0 << QVariantList{} << QStringList{"iAccion=0"};
    QTest::addRow("saved declaration reads three values")
        << 1 << QVariantList{"20451872363", "CONSTRUCTORA LOS ANDES S.A.C.", false}
        << QStringList{"iAccion=1", "sRuc=20451872363", "sRazon=CONSTRUCTORA LOS ANDES S.A.C.",
                       "bHistorico=false"};
    QTest::addRow("sent copy adds copy and control numbers")
        << 1
        << QVariantList{"20336518297", "DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A.", true, "01",
                        "4820017356"}
        << QStringList{"iAccion=1",
                       "sRuc=20336518297",
                       "sRazon=DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A.",
                       "bHistorico=true",
                       "sCorrel=01",
                       "sNumControl=4820017356"};
}

void TestModObjetos::declaration()
{
    QFETCH(int, accion);
    QFETCH(QVariantList, datos);
    m_objetos->AbreDeclaracion(accion, datos);
    QCOMPARE(m_log.records.size(), 1);
    QCOMPARE(m_log.records[0].name, QString("Frm935"));
    QTEST(written(m_log.records[0]), "properties");
    QVERIFY(m_log.records[0].shown);
    QCOMPARE(m_log.alive, 0);
}

void TestModObjetos::report_data()
{
    QTest::addColumn<int>("opcion");
    QTest::addColumn<bool>("anexo");
    QTest::addColumn<bool>("historico");
    QTest::addColumn<QStringList>("properties");
    QTest::addColumn<bool>("shown");
    // These four properties sit between bAnexo and bHistorico in both rows.
    const QString common = "sRuc=20336518297,sRaSoc=DISTRIBUIDORA,sPeriodo=2001,sFormulario=0935";
    // Option 1 shows the preview. Option 2 prints without showing it (shown false, printed true),
    // and only that historical row gets sCorrel and sControl.
    QTest::addRow("preview with annexes")
        << 1 << true << false
        << (QStringList{"iOpcion=1", "bAnexo=true"} + common.split(u',') +
            QStringList{"bHistorico=false", "sCodReporte=TQD003"})
        << true;
    QTest::addRow("sent copy printed at once without annexes")
        << 2 << false << true
        << (QStringList{"iOpcion=2", "bAnexo=false"} + common.split(u',') +
            QStringList{"bHistorico=true", "sCorrel=01", "sControl=4820017356",
                        "sCodReporte=TQD001"})
        << false;
}

void TestModObjetos::report()
{
    QFETCH(int, opcion);
    QFETCH(bool, anexo);
    QFETCH(bool, historico);
    QFETCH(bool, shown);
    // The order number (item 5) travels with the list but is not handed on.
    const QVariantList datos{"20336518297", "DISTRIBUIDORA", "2001",      "0935",
                             "01",          "2150348",       "4820017356"};
    m_objetos->AbreVistaPrevia(opcion, anexo, historico, datos);
    QCOMPARE(m_log.records.size(), 1);
    const DialogRecord &r = m_log.records[0];
    QCOMPARE(r.name, QString("frmVPrevia"));
    QTEST(written(r), "properties");
    QCOMPARE(r.shown, shown);
    QCOMPARE(r.printed, !shown);
    QCOMPARE(m_log.alive, 0);
}

void TestModObjetos::reinvestmentDialogs_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("properties");
    QTest::addRow("suppliers of an asset type")
        << "frmBienes"
        << QStringList{"sActivoFijo=01", "sRuc=20336518297", "iAccion=1", "bHistorico=true",
                       "sCorrel=01"};
    QTest::addRow("one supplier row")
        << "frmProveedor" << QStringList{"nTipDocProv=6",  "sDocProv=20384756124",
                                         "sActivoFijo=01", "sRuc=20336518297",
                                         "iAccion=1",      "bHistorico=true",
                                         "sCorrel=01",     "sTipoIngreso=PROV"};
}

void TestModObjetos::reinvestmentDialogs()
{
    QFETCH(QString, form);
    // The recorder offers "x" as sRetorno, and AbreBienesProveedor returns it as a string.
    m_log.results = {{"sRetorno", QString("x")}};
    // The arguments are asset type "01", document type 6, historical, correlative "01", and a list
    // whose "PROV" becomes sTipoIngreso. frmBienes gets neither the supplier document fields nor
    // sTipoIngreso.
    const QString returned = m_objetos->AbreBienesProveedor("20336518297", 1, form, "20384756124",
                                                            "01", 6, true, "01", {"PROV"});
    QCOMPARE(returned, QString("x"));
    QCOMPARE(m_log.records.size(), 1);
    QCOMPARE(m_log.records[0].name, form);
    QTEST(written(m_log.records[0]), "properties");
    QCOMPARE(m_log.alive, 0);

    // Any other name opens nothing and gives "".
    QCOMPARE(
        m_objetos->AbreBienesProveedor("20336518297", 1, "frmbienes", "", "01", 0, false, "", {}),
        QString());
    QCOMPARE(m_log.records.size(), 1);
}

void TestModObjetos::printList()
{
    // Each call opens FrmTipPrnR once with the bHistorico it was given.
    m_objetos->AbreImpresion(true);
    m_objetos->AbreImpresion(false);
    QCOMPARE(m_log.records.size(), 2);
    QCOMPARE(m_log.records[0].name, QString("FrmTipPrnR"));
    QCOMPARE(written(m_log.records[0]), QStringList{"bHistorico=true"});
    QCOMPARE(written(m_log.records[1]), QStringList{"bHistorico=false"});
    QCOMPARE(m_log.alive, 0);
}

void TestModObjetos::dialogNotAvailableYet()
{
    // A factory with nothing registered, so every launcher meets a name it cannot create.
    DialogFactory empty;
    ModObjetos objetos(*m_session, empty);
    const QVariant total =
        objetos.AbreAnexo("20451872363", 1, "frmanexo131", "0", "0", false, "", "");
    QVERIFY(!total.isValid());
    QCOMPARE(m_messages.shown.size(), 1);
    // The message names the dialog, FrmAnexo128, not the key it was asked for.
    QCOMPARE(m_messages.shown[0].text, ModObjetos::notAvailableText("FrmAnexo128"));
    QCOMPARE(m_messages.shown[0].title, QString("Declaración Pago Anual Impuesto a la Renta"));
    QCOMPARE(m_messages.shown[0].icon, MessageSink::Icon::Information);
    // The declaration launcher reports a missing Frm935 the same way.
    objetos.AbreDeclaracion(0, {});
    QCOMPARE(m_messages.shown.size(), 2);
    QVERIFY(m_messages.shown[1].text.contains("Frm935"));
}

void TestModObjetos::windowUnderTheDialogIsActiveAgain()
{
    QWidget window;
    window.show();
    // The window must be active before the dialog opens, so that the return of focus can be seen.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DialogFactory factory;
    bool dialogActive = false;
    // The probe builds a plain QDialog on the context's parent.
    factory.add(QStringLiteral("Probe"), [&](const DialogContext &c) {
        auto dialog = std::make_unique<QDialog>(c.parent);
        QDialog *d = dialog.get();
        // The zero timer fires once abreDialogo's modal loop runs; d is the context, so the timer
        // is dropped if the dialog goes first.
        QTimer::singleShot(0, d, [d, &dialogActive] {
            dialogActive = QTest::qWaitForWindowActive(d);
            d->reject();
        });
        return dialog;
    });
    // The window is passed to the launcher; the probe gets its parent from the context.
    ModObjetos objetos(*m_session, factory, &window);
    objetos.abreDialogo(QStringLiteral("Probe"));
    // Shows that the dialog itself became active, not only that it was shown.
    QVERIFY(dialogActive);
    // Keys reach the window again without a click on it first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::activeWindow(), &window);
}

QTEST_MAIN(TestModObjetos)
#include "tst_modobjetos.moc"
