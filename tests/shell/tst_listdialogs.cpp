/*
 * Drives the real list, lookup and location dialogs against a workspace whose database
 * ListFixture::build fills with declarations. They run on an offscreen 1280x800 screen, set in
 * initMain, which QTEST_MAIN calls before the application is created. The declaration lists take
 * Launchers, and recorder() gives them lambdas that append each call's mode, flags and data to
 * m_launches, so tests assert what would have opened. Questions and messages go through
 * m_ws->messages: answers are queued before the click that asks, and shown messages are recorded.
 * openWindow builds a dialog from a short name, setting the session fields that choose its mode,
 * while GridCheck::faults, captionWidth and cellsWidth measure whether the grids show their texts
 * whole.
 */
#include "frmconsfac.h"
#include "frmconsultas.h"
#include "frmcontabrir.h"
#include "frmcontabrirenv.h"
#include "frmtipprnr.h"
#include "frmubigeo.h"
#include "gridcheck.h"
#include "listfixture.h"
#include "modobjetos.h"
#include "recorderdialog.h"
#include "testscreen.h"
#include "testworkspace.h"
#include "ubigeozel.h"
#include "windowhelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTest>

// The real windows, driven offscreen: double click, Enter, the buttons,
// "&Salir", and the location dialog's accept and cancel.
class TestListDialogs : public QObject
{
    Q_OBJECT

  public:
    // The lists are sized on a screen of a user's size.
    static void initMain() { useOffscreenScreen(1280, 800); }

  private slots:
    // Rebuilds the workspace and its fixture rows, and empties m_launches so that launch counts
    // start at zero in each test function.
    void init();
    // Drops the workspace after each test function, before the next init builds a new one.
    void cleanup();
    void doubleClickModifiesTheRow();
    void enterInPrintGridPreviews();
    void printButtonWithAnnexes();
    void deleteButtonRemovesTheRow();
    void escapeDoesNotCloseAList();
    void salirClosesAndEmptiesTheStatusBar();
    void emptySentListDisablesTheGrid();
    void printListSizeFollowsTheMode_data();
    void printListSizeFollowsTheMode();
    void parameterDialogModes_data();
    void parameterDialogModes();
    void priceIndexDialog();
    void ubigeoPresetsZoneAndCode();
    void ubigeoAcceptKeepsTheChoice();
    void ubigeoCancelLeavesTheCode();
    void ubigeoAcceptWithoutCodeStaysOpen();
    void registryOpensTheRealWindows_data();
    void registryOpensTheRealWindows();
    void registerHandsOverToTheDeclarationForm();
    void previewHandsOverToTheReport();
    void everyColumnShowsWhole_data();
    void everyColumnShowsWhole();
    void stateColumnHoldsItsPictures();
    void reReadKeepsEveryColumnWhole_data();
    void reReadKeepsEveryColumnWhole();
    void numbersStandRight_data();
    void numbersStandRight();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void enterInTheGridPressesNoButton();
    void windowsShareOneGrey();

  private:
    // One recorded launcher call. mode holds iAccion for the declaration form or iOpcion for the
    // preview, and items holds the data passed. recorder() stores false in both flags for
    // declaration-form launches.
    struct Launch
    {
        int mode;
        bool anexo;
        bool historico;
        QVariantList items;
    };
    // The returned lambdas capture this and append to m_launches, so a dialog using them records
    // into the current test's list.
    DeclarationListRules::Launchers recorder();
    void clickRow(QTableView *grid, int row, bool twice);
    std::unique_ptr<QDialog> openWindow(const QString &which);
    int rowOf(DeclarationListDialog &dialog, const QString &ruc);

    std::unique_ptr<TestWorkspace> m_ws;
    QList<Launch> m_launches;
};

void TestListDialogs::init()
{
    m_ws = std::make_unique<TestWorkspace>();
    QVERIFY2(m_ws->isValid(), qPrintable(m_ws->error()));
    QVERIFY_DB(ListFixture::build(m_ws->session()));
    m_launches.clear();
}

void TestListDialogs::cleanup()
{
    m_ws.reset();
}

DeclarationListRules::Launchers TestListDialogs::recorder()
{
    DeclarationListRules::Launchers l;
    l.abreDeclaracion = [this](int iAccion, const QVariantList &aDatos) {
        m_launches.append({iAccion, false, false, aDatos});
    };
    l.abreVistaPrevia = [this](int iOpcion, bool bAnexo, bool bHistorico,
                               const QVariantList &aDatos) {
        m_launches.append({iOpcion, bAnexo, bHistorico, aDatos});
    };
    return l;
}

void TestListDialogs::clickRow(QTableView *grid, int row, bool twice)
{
    // Aims at the centre of the row's cell in column 1. A single click makes the row current; with
    // twice set, a double click follows on the same point.
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    if (twice)
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Searches the rows linearly by Ruc and returns the first match, or -1 when the document is not
// listed.
int TestListDialogs::rowOf(DeclarationListDialog &dialog, const QString &ruc)
{
    for (int i = 0; i < dialog.rules().rowCount(); ++i) {
        if (dialog.rules().row(i).value(DeclarationList::Ruc).toString() == ruc)
            return i;
    }
    return -1;
}

void TestListDialogs::doubleClickModifiesTheRow()
{
    FrmContAbrir dialog(m_ws->session(), recorder());
    // Option 1 gives the modify mode: its title, a "&Modificar" first button and "&Salir" last.
    dialog.setIOpcion(1);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Modificar Declaraciones"));
    QCOMPARE(dialog.buttons().first()->text(), QStringLiteral("&Modificar"));
    QCOMPARE(dialog.buttons().last()->text(), QStringLiteral("&Salir"));
    const int row = rowOf(dialog, ListFixture::demoSaved);
    // The demo row must exist and must not be the first row.
    QVERIFY(row > 0);

    clickRow(dialog.grdContrib(), row, true);

    // The double click launches the declaration form once, in mode 1, with the document number,
    // the name and false.
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches.first().mode, 1);
    QCOMPARE(m_launches.first().items,
             (QVariantList{ListFixture::demoSaved, "CONSTRUCTORA LOS ANDES S.A.C.", false}));
    // Back from the declaration form at the same row.
    QCOMPARE(dialog.grdContrib()->currentIndex().row(), row);
    // Opening a row also writes its document number into the session's status-bar fields.
    QCOMPARE(m_ws->session().barraEstado.numdoc(), ListFixture::demoSaved);
}

void TestListDialogs::enterInPrintGridPreviews()
{
    FrmTipPrnR dialog(m_ws->session(), recorder());
    // With historico set, the title names sent declarations and the launch carries historico true.
    dialog.setBHistorico(true);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Imprimir Declaraciones Enviadas"));
    QVERIFY(!dialog.chkAnexo()->isChecked());
    clickRow(dialog.grdContrib(), 2, false);

    // Enter on the grid previews the current row, row 2, in mode 1 without annexes, and the list
    // stays open.
    QTest::keyClick(dialog.grdContrib(), Qt::Key_Return);

    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches.first().mode, 1);
    QVERIFY(m_launches.first().historico);
    QVERIFY(!m_launches.first().anexo);
    QCOMPARE(m_launches.first().items.value(4).toString(), QStringLiteral("02"));
    QVERIFY(dialog.isVisible());
}

void TestListDialogs::printButtonWithAnnexes()
{
    FrmTipPrnR dialog(m_ws->session(), recorder());
    dialog.show();
    QCOMPARE(dialog.buttons().size(), 3);
    // The saved declarations' columns: only four, the name takes the rest.
    QCOMPARE(dialog.grdContrib()->model()->columnCount(), 4);
    // Lets the pending layout run, so the column widths read below are final.
    QApplication::processEvents();
    int others = 0;
    for (int c : {0, 2, 3})
        others += dialog.grdContrib()->columnWidth(c);
    // The name column gets exactly the width the other three leave in the viewport.
    QCOMPARE(dialog.grdContrib()->columnWidth(1),
             dialog.grdContrib()->viewport()->width() - others);
    QTest::mouseClick(dialog.chkAnexo(), Qt::LeftButton);

    // With the annex box checked, the second button launches mode 2 with anexo true.
    QTest::mouseClick(dialog.buttons().at(1), Qt::LeftButton);

    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches.first().mode, 2);
    QVERIFY(m_launches.first().anexo);
    QVERIFY(!m_launches.first().historico);
    QCOMPARE(m_launches.first().items.value(0).toString(), QStringLiteral("20102938471"));
}

void TestListDialogs::deleteButtonRemovesTheRow()
{
    // giOpcion is set before construction, because FrmContAbrirEnv reads it when built; 3 gives
    // the delete mode.
    m_ws->session().giOpcion = 3;
    FrmContAbrirEnv dialog(m_ws->session(), recorder());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Eliminar Declaraciones Enviadas"));
    QVERIFY(dialog.grdContrib()->isColumnHidden(DeclarationList::Correl));
    QCOMPARE(dialog.grdContrib()->model()->index(1, DeclarationList::FecEnv).data().toString(),
             QStringLiteral("27/03/2002"));
    const int rows = dialog.grdContrib()->model()->rowCount();
    clickRow(dialog.grdContrib(), 1, false);
    // The delete asks for confirmation, so a Yes is queued before the button is clicked.
    m_ws->messages.answers.enqueue(MessageSink::Answer::Yes);

    QTest::mouseClick(dialog.buttons().first(), Qt::LeftButton);

    // One row leaves the grid, the HCAB row for that copy leaves the database, and the current row
    // falls back to 0.
    QCOMPARE(dialog.grdContrib()->model()->rowCount(), rows - 1);
    QCOMPARE(ListFixture::count(m_ws->session().gdbBase, QStringLiteral("HCAB"),
                                ListFixture::demoSent, QStringLiteral("01")),
             0);
    QCOMPARE(dialog.grdContrib()->currentIndex().row(), 0);
}

void TestListDialogs::escapeDoesNotCloseAList()
{
    FrmContAbrir dialog(m_ws->session(), recorder());
    dialog.setIOpcion(3);
    dialog.show();
    // Neither Escape nor close() ends a list: close() returns false and the window stays.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
}

void TestListDialogs::salirClosesAndEmptiesTheStatusBar()
{
    FrmContAbrir dialog(m_ws->session(), recorder());
    dialog.setIOpcion(3);
    dialog.show();
    // The state column: a red cross for 9, the value 0 as stored.
    const QAbstractItemModel *model = dialog.grdContrib()->model();
    // Row 0's state shows as a picture with no text, while row 1 shows its stored "0" as text.
    QVERIFY(model->index(0, DeclarationList::Estado).data(Qt::DecorationRole).isValid());
    QCOMPARE(model->index(0, DeclarationList::Estado).data().toString(), QString());
    QCOMPARE(model->index(1, DeclarationList::Estado).data().toString(), QStringLiteral("0"));
    QVERIFY(!m_ws->session().barraEstado.numdoc().isEmpty());

    // "&Salir" accepts rather than rejects, empties the status bar's number and name, and launches
    // nothing.
    QTest::mouseClick(dialog.buttons().last(), Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(m_ws->session().barraEstado.numdoc(), QString());
    QCOMPARE(m_ws->session().barraEstado.razonsocial(), QString());
    QVERIFY(m_launches.isEmpty());
}

void TestListDialogs::emptySentListDisablesTheGrid()
{
    // The list is read for this user, and the fixture holds none of its rows, so the grid is
    // disabled and the first button launches nothing.
    m_ws->session().gsUsuario = QStringLiteral("NADIE");
    m_ws->session().giOpcion = 1;
    FrmContAbrirEnv dialog(m_ws->session(), recorder());
    dialog.show();
    QVERIFY(!dialog.grdContrib()->isEnabled());
    QTest::mouseClick(dialog.buttons().first(), Qt::LeftButton);
    QVERIFY(m_launches.isEmpty());
    QVERIFY(dialog.isVisible());
}

// The window has its size in twips, wider only where the columns of the
// font in use need it (everyColumnShowsWhole).
void TestListDialogs::printListSizeFollowsTheMode_data()
{
    QTest::addColumn<bool>("historico");
    QTest::addColumn<int>("width");
    // At 15 twips per pixel, 7000 twips give 466.7, so 467 px, and 8985 twips give 599 px.
    QTest::addRow("saved: 7000 twips") << false << 467;
    QTest::addRow("sent: 8985 twips") << true << 599;
}

void TestListDialogs::printListSizeFollowsTheMode()
{
    QFETCH(bool, historico);
    QFETCH(int, width);
    FrmTipPrnR dialog(m_ws->session(), recorder());
    dialog.setBHistorico(historico);
    dialog.show();
    QVERIFY2(dialog.width() >= width, qPrintable(QString::number(dialog.width())));
    QCOMPARE(dialog.height(), 302);
    // Only what the columns need is added: a wider window leaves the name
    // column no more than its caption or its longest name needs.
    QApplication::processEvents();
    QTableView *grid = dialog.grdContrib();
    const int nameNeed = qMax(captionWidth(grid, DeclarationList::Nombre),
                              cellsWidth(grid, DeclarationList::Nombre));
    // Either the window kept its minimum width, or it grew and the name column got no more than
    // its need.
    QVERIFY(dialog.width() == width || grid->columnWidth(DeclarationList::Nombre) == nameNeed);
}

void TestListDialogs::parameterDialogModes_data()
{
    // giOpcion 1, 2 or 3 picks banks, countries or UIT; first is the first row's code.
    QTest::addColumn<int>("giOpcion");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption0");
    QTest::addColumn<QString>("caption1");
    QTest::addColumn<QString>("first");
    QTest::addRow("banks") << 1 << "Bancos"
                           << "Código"
                           << "Descripción"
                           << "02";
    QTest::addRow("countries") << 2 << "Paises"
                               << "Código"
                               << "Descripción"
                               << "9023";
    QTest::addRow("UIT") << 3 << "UIT"
                         << "Periodo"
                         << "Valor"
                         << "20020101";
}

void TestListDialogs::parameterDialogModes()
{
    QFETCH(int, giOpcion);
    QFETCH(QString, title);
    QFETCH(QString, caption0);
    QFETCH(QString, caption1);
    QFETCH(QString, first);
    m_ws->session().giOpcion = giOpcion;
    FrmConsultas dialog(m_ws->session());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), title);
    const QAbstractItemModel *model = dialog.grdBancos()->model();
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), caption0);
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), caption1);
    QCOMPARE(model->index(0, 0).data().toString(), first);
    QVERIFY(dialog.grdBancos()->isEnabled());
    // The help context id is the same in all three modes.
    QCOMPARE(dialog.property("helpContextId").toInt(), 1016);
    QTest::mouseClick(dialog.cmdSalir(), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestListDialogs::priceIndexDialog()
{
    FrmConsFac dialog(m_ws->session());
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Número Indice Base 1994"));
    QCOMPARE(dialog.heading()->text(),
             QStringLiteral("Número Indice para el Cálculo de los Factores de Actualización"));
    const QAbstractItemModel *model = dialog.grdBancos()->model();
    // Twelve rows, one per month, with the index shown to three decimals.
    QCOMPARE(model->rowCount(), 12);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Mes"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Número Indice"));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("01/2001"));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("100.000"));
    QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("100.215"));
}

void TestListDialogs::ubigeoPresetsZoneAndCode()
{
    Session &s = m_ws->session();
    // gsZona "2" presets both masks to "0100000000" with selector "A". Because 160101 is among
    // that zone's codes, the preset code is kept.
    s.gsZona = QStringLiteral("2");
    s.gsUbigeo = QStringLiteral("160101");
    frmUbigeo dialog(s);
    UbigeoZEL *picker = dialog.UbigeoZEL1();
    QCOMPARE(picker->regionamazonia(), QStringLiteral("0100000000"));
    QCOMPARE(picker->zonafrontera(), QStringLiteral("0100000000"));
    QCOMPARE(picker->selamazonia(), QStringLiteral("A"));
    QCOMPARE(picker->selfrontera(), QStringLiteral("A"));
    QCOMPARE(picker->codigoubigeo(), QStringLiteral("160101"));
    QCOMPARE(picker->estado().offeredCodes(), (QStringList{"160101", "170101", "250401"}));

    // gsZona "3" leaves the mask empty with selector "T".
    s.gsZona = QStringLiteral("3");
    frmUbigeo noZone(s);
    QCOMPARE(noZone.UbigeoZEL1()->regionamazonia(), QString());
    QCOMPARE(noZone.UbigeoZEL1()->selamazonia(), QStringLiteral("T"));
}

void TestListDialogs::ubigeoAcceptKeepsTheChoice()
{
    Session &s = m_ws->session();
    s.gsZona = QStringLiteral("1");
    s.gsUbigeo.clear();
    frmUbigeo dialog(s);
    dialog.setWindowTitle(QStringLiteral("Ubigeo Zona ") + s.gsZona);
    dialog.show();
    dialog.UbigeoZEL1()->setCodigoubigeo(QStringLiteral("220901"));
    // "&Aceptar" (cmdAccion(0)) accepts and copies the chosen code into gsUbigeo without any
    // message.
    QTest::mouseClick(dialog.cmdAccion(0), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(s.gsUbigeo, QStringLiteral("220901"));
    QVERIFY(m_ws->messages.shown.isEmpty());
}

void TestListDialogs::ubigeoCancelLeavesTheCode()
{
    Session &s = m_ws->session();
    s.gsZona = QStringLiteral("1");
    s.gsUbigeo = QStringLiteral("220101");
    frmUbigeo dialog(s);
    dialog.show();
    QCOMPARE(dialog.UbigeoZEL1()->codigoubigeo(), QStringLiteral("220101"));
    dialog.UbigeoZEL1()->setCodigoubigeo(QStringLiteral("250101"));
    // "&Cancelar" (cmdAccion(1)) rejects and leaves gsUbigeo at its value from before the dialog.
    QTest::mouseClick(dialog.cmdAccion(1), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(s.gsUbigeo, QStringLiteral("220101"));
}

void TestListDialogs::ubigeoAcceptWithoutCodeStaysOpen()
{
    Session &s = m_ws->session();
    s.gsZona = QStringLiteral("2");
    s.gsUbigeo = QStringLiteral("150101"); // not in zone 2: nothing chosen
    frmUbigeo dialog(s);
    dialog.setWindowTitle(QStringLiteral("Ubigeo Zona 2"));
    dialog.show();
    QCOMPARE(dialog.UbigeoZEL1()->codigoubigeo(), QString());

    // With no code chosen, "&Aceptar" shows one critical message titled with the window's title
    // and the dialog stays open. gsUbigeo, which held 150101 before, is now empty.
    QTest::mouseClick(dialog.cmdAccion(0), Qt::LeftButton);

    QVERIFY(dialog.isVisible());
    QCOMPARE(s.gsUbigeo, QString());
    QCOMPARE(m_ws->messages.shown.size(), 1);
    QCOMPARE(m_ws->messages.shown.first().title, QStringLiteral("Ubigeo Zona 2"));
    QCOMPARE(m_ws->messages.shown.first().icon, MessageSink::Icon::Critical);
    // A following "&Cancelar" leaves it empty.
    QTest::mouseClick(dialog.cmdAccion(1), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(s.gsUbigeo, QString());
}

void TestListDialogs::registryOpensTheRealWindows_data()
{
    // Each factory name creates a dialog whose meta-object class has the same name.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addRow("saved list") << "FrmContAbrir" << QByteArray("FrmContAbrir");
    QTest::addRow("sent list") << "FrmContAbrirEnv" << QByteArray("FrmContAbrirEnv");
    QTest::addRow("print list") << "FrmTipPrnR" << QByteArray("FrmTipPrnR");
    QTest::addRow("price index") << "FrmConsFac" << QByteArray("FrmConsFac");
    QTest::addRow("parameter lists") << "FrmConsultas" << QByteArray("FrmConsultas");
    QTest::addRow("location") << "frmUbigeo" << QByteArray("frmUbigeo");
}

void TestListDialogs::registryOpensTheRealWindows()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    DialogFactory factory;
    registerShellDialogs(factory);
    ModObjetos objetos(m_ws->session(), factory);
    const std::unique_ptr<QDialog> dialog =
        factory.create(name, {m_ws->session(), objetos, nullptr});
    QVERIFY(dialog);
    QCOMPARE(QByteArray(dialog->metaObject()->className()), className);
}

void TestListDialogs::registerHandsOverToTheDeclarationForm()
{
    Session &s = m_ws->session();
    DialogFactory factory;
    registerShellDialogs(factory);
    RecorderDialog::Log log;
    // Registers recorders for the names listed, here Frm935, so that opening the form logs the
    // properties handed to it and whether it was shown.
    RecorderDialog::registerAll(factory, s, log, {"Frm935"});
    ModObjetos objetos(s, factory);
    s.giOpcion = 1;
    const std::unique_ptr<QDialog> dialog =
        factory.create(QStringLiteral("FrmContAbrirEnv"), {s, objetos, nullptr});
    dialog->show();
    auto *list = static_cast<DeclarationListDialog *>(dialog.get());
    clickRow(list->grdContrib(), 1, true);

    // Double-clicking row 1 in register mode hands over these properties in this order, and the
    // list is enabled again afterwards.
    QCOMPARE(log.records.size(), 1);
    QVERIFY(log.records.first().shown);
    QCOMPARE(
        log.records.first().properties,
        (QList<QPair<QString, QVariant>>{{"iAccion", 1},
                                         {"sRuc", ListFixture::demoSent},
                                         {"sRazon", "DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A."},
                                         {"bHistorico", true},
                                         {"sCorrel", "01"},
                                         {"sNumControl", "4820017356"}}));
    QVERIFY(list->isEnabled());
}

void TestListDialogs::previewHandsOverToTheReport()
{
    Session &s = m_ws->session();
    DialogFactory factory;
    registerShellDialogs(factory);
    RecorderDialog::Log log;
    RecorderDialog::registerAll(factory, s, log, {"frmVPrevia"});
    ModObjetos objetos(s, factory);
    const std::unique_ptr<QDialog> dialog =
        factory.create(QStringLiteral("FrmTipPrnR"), {s, objetos, nullptr});
    // bHistorico is set as a property before show, so the title is the one for saved declarations.
    dialog->setProperty("bHistorico", false);
    dialog->show();
    auto *list = static_cast<DeclarationListDialog *>(dialog.get());
    QCOMPARE(list->windowTitle(), QStringLiteral("Imprimir Declaraciones"));

    QTest::mouseClick(list->buttons().at(0), Qt::LeftButton);

    // The first button shows the preview once, with these properties in order, and does not print.
    QCOMPARE(log.records.size(), 1);
    QVERIFY(log.records.first().shown);
    QVERIFY(!log.records.first().printed);
    QCOMPARE(log.records.first().properties,
             (QList<QPair<QString, QVariant>>{{"iOpcion", 1},
                                              {"bAnexo", false},
                                              {"sRuc", "20102938471"},
                                              {"sRaSoc", "TEXTILES SAN MARTIN DE PORRES S.A."},
                                              {"sPeriodo", "2001"},
                                              {"sFormulario", "0935"},
                                              {"bHistorico", false},
                                              {"sCodReporte", "TQD001"}}));
}

// Session fields are set before each dialog is built, because the dialogs read them at
// construction. An unknown name returns null and nothing is shown. processEvents lets any sizing
// that follows show take effect before callers measure.
std::unique_ptr<QDialog> TestListDialogs::openWindow(const QString &which)
{
    Session &s = m_ws->session();
    std::unique_ptr<QDialog> d;
    if (which == u"modify") {
        auto list = std::make_unique<FrmContAbrir>(s, recorder());
        list->setIOpcion(1);
        d = std::move(list);
    } else if (which == u"delete saved") {
        auto list = std::make_unique<FrmContAbrir>(s, recorder());
        list->setIOpcion(3);
        d = std::move(list);
    } else if (which == u"register" || which == u"delete sent") {
        s.giOpcion = which == u"register" ? 1 : 3;
        d = std::make_unique<FrmContAbrirEnv>(s, recorder());
    } else if (which == u"print saved" || which == u"print sent") {
        auto list = std::make_unique<FrmTipPrnR>(s, recorder());
        list->setBHistorico(which == u"print sent");
        d = std::move(list);
    } else if (which == u"price index") {
        d = std::make_unique<FrmConsFac>(s);
    } else if (which == u"banks" || which == u"countries" || which == u"UIT") {
        s.giOpcion = which == u"banks" ? 1 : which == u"countries" ? 2 : 3;
        d = std::make_unique<FrmConsultas>(s);
    } else if (which == u"location") {
        s.gsZona = QStringLiteral("1");
        s.gsUbigeo = QStringLiteral("220101");
        d = std::make_unique<frmUbigeo>(s);
    }
    if (d) {
        d->show();
        QApplication::processEvents();
    }
    return d;
}

// The texts of each visible column fit it, its caption (in the font the
// header draws it) and every cell, the long names of the name column too;
// the columns that hold only codes stay hidden, also once the list is
// shown again; no column hides behind a horizontal scroll bar, and the
// window stands whole on the screen.
void TestListDialogs::everyColumnShowsWhole_data()
{
    // stretch is the column expected in Stretch mode. allRows requires every row to fit without
    // vertical scrolling. hidden lists the columns GridCheck must find hidden.
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("stretch");
    QTest::addColumn<bool>("allRows");
    QTest::addColumn<QList<int>>("hidden");
    for (const char *list : {"modify", "print saved", "print sent"})
        QTest::addRow("%s", list) << QString::fromLatin1(list) << int(DeclarationList::Nombre)
                                  << false << QList<int>{};
    for (const char *list : {"register", "delete sent"})
        QTest::addRow("%s: the copy number hidden", list)
            << QString::fromLatin1(list) << int(DeclarationList::Nombre) << false
            << QList<int>{DeclarationList::Correl};
    QTest::addRow("price index: the twelve months") << "price index" << 1 << true << QList<int>{};
    for (const char *lookup : {"banks", "countries", "UIT"})
        QTest::addRow("%s", lookup) << QString::fromLatin1(lookup) << 1 << false << QList<int>{};
}

void TestListDialogs::everyColumnShowsWhole()
{
    QFETCH(QString, which);
    QFETCH(int, stretch);
    QFETCH(bool, allRows);
    QFETCH(QList<int>, hidden);
    const std::unique_ptr<QDialog> dialog = openWindow(which);
    QTableView *grid = dialog->findChild<QTableView *>();
    QVERIFY(grid);
    const QAbstractItemModel *model = grid->model();
    QVERIFY(model->rowCount() > 0);
    int total = 0;
    for (int c = 0; c < model->columnCount(); ++c)
        total += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
    const QStringList faults = GridCheck::faults(grid, hidden);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    // The name or description column takes what the others leave.
    QCOMPARE(total, grid->viewport()->width());
    QCOMPARE(grid->horizontalHeader()->sectionResizeMode(stretch), QHeaderView::Stretch);
    if (allRows) {
        QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
        const int last = model->rowCount() - 1;
        QVERIFY(grid->rowViewportPosition(last) + grid->rowHeight(last) <=
                grid->viewport()->height());
    }
    // The whole frame, title bar included, must lie within the screen's available area.
    const QRect screen = dialog->screen()->availableGeometry();
    QVERIFY2(screen.contains(dialog->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                      .arg(dialog->x())
                                                                      .arg(dialog->y())
                                                                      .arg(dialog->width())
                                                                      .arg(dialog->height())));
    // Shown again (back from a window it opened), the list keeps its
    // hidden columns and its widths.
    if (auto *list = qobject_cast<DeclarationListDialog *>(dialog.get())) {
        dialog->hide();
        dialog->show();
        const QStringList again = GridCheck::faults(grid, hidden);
        QVERIFY2(again.isEmpty(), qPrintable(again.join(u"; ")));
        // The rules still hold rows after the hide and show.
        QVERIFY(list->rules().rowCount() > 0);
    }
}

// Read again after "&Registrar" or "&Eliminar", the list still shows every
// column whole, the longest name too: a wider order number widens its
// column and the window grows by what the names then lack, as it did when
// it opened, and stays whole on the screen.
void TestListDialogs::reReadKeepsEveryColumnWhole_data()
{
    // listed is the NORDEN written to the second copy before the list opens. An empty QVariant
    // writes NULL, and 2150348 is seven digits.
    QTest::addColumn<int>("giOpcion");
    QTest::addColumn<QVariant>("listed");
    QTest::addRow("register a longer number than any listed") << 1 << QVariant(2150348);
    QTest::addRow("register the list's first number") << 1 << QVariant();
    // Another user of the shared database registered a number meanwhile.
    QTest::addRow("delete a copy") << 3 << QVariant(2150348);
}

void TestListDialogs::reReadKeepsEveryColumnWhole()
{
    QFETCH(int, giOpcion);
    QFETCH(QVariant, listed);
    Session &s = m_ws->session();
    const QString setNorden =
        QStringLiteral("UPDATE HCAB SET NORDEN = ? WHERE DOC_ID_D = ? AND CORREL = ?");
    // Eight digits, one more than 2150348, so the Norden column has to widen.
    const QVariant wider(21503489);
    QVERIFY_DB(s.gdbBase.exec(setNorden, {listed, ListFixture::demoSent, QStringLiteral("02")}));
    // The declaration form records the order number of the copy it was
    // opened for.
    DeclarationListRules::Launchers launchers = recorder();
    // Stands in for the declaration form by writing the wider number to the opened copy. Item 0 is
    // the document and item 3 the copy number, trimmed of padding.
    launchers.abreDeclaracion = [&](int iAccion, const QVariantList &aDatos) {
        m_launches.append({iAccion, false, true, aDatos});
        QVERIFY_DB(s.gdbBase.exec(setNorden,
                                  {wider, aDatos.value(0), aDatos.value(3).toString().trimmed()}));
    };
    s.giOpcion = giOpcion;
    FrmContAbrirEnv dialog(s, launchers);
    dialog.show();
    QTableView *grid = dialog.grdContrib();
    const QStringList opened = GridCheck::faults(grid, {DeclarationList::Correl});
    QVERIFY2(opened.isEmpty(), qPrintable(opened.join(u"; ")));
    const int rows = grid->model()->rowCount();
    const int row = rowOf(dialog, ListFixture::demoSent);
    QVERIFY(row >= 0);
    clickRow(grid, row, false);
    // In delete mode, another row's number is widened behind the list's back, and a Yes is queued
    // for the confirmation.
    if (giOpcion == 3) {
        QVERIFY_DB(s.gdbBase.exec(setNorden,
                                  {wider, QStringLiteral("10408159364"), QStringLiteral("01")}));
        m_ws->messages.answers.enqueue(MessageSink::Answer::Yes);
    }

    QTest::mouseClick(dialog.buttons().first(), Qt::LeftButton);

    if (giOpcion == 1) {
        // After the launch, the list is read again and shows the new number for the row.
        QCOMPARE(m_launches.size(), 1);
        QCOMPARE(grid->model()->index(row, DeclarationList::Norden).data().toString(),
                 wider.toString());
    } else {
        QCOMPARE(grid->model()->rowCount(), rows - 1);
    }
    const QStringList faults = GridCheck::faults(grid, {DeclarationList::Correl});
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; ")));
    // The name column still fits its longest name after the re-read.
    QVERIFY(grid->columnWidth(DeclarationList::Nombre) >=
            cellsWidth(grid, DeclarationList::Nombre));
    int total = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        total += grid->isColumnHidden(c) ? 0 : grid->columnWidth(c);
    QCOMPARE(total, grid->viewport()->width());
    QVERIFY(dialog.screen()->availableGeometry().contains(dialog.frameGeometry()));
}

// The saved list's state column holds its pictures whole, also where its
// rows show only digits (every declaration complete): it is no sliver.
void TestListDialogs::stateColumnHoldsItsPictures()
{
    // Setting every state to 0 leaves only digits in the state column.
    QVERIFY_DB(m_ws->session().gdbBase.exec(QStringLiteral("UPDATE CAB SET estado = 0"), {}));
    const std::unique_ptr<QDialog> dialog = openWindow("modify");
    QTableView *grid = dialog->findChild<QTableView *>();
    QVERIFY(grid);
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        QCOMPARE(grid->model()->index(r, DeclarationList::Estado).data().toString(), "0");
    // Twice the style's focus-frame margin plus one, on the assumption that the picture's margin
    // matches this.
    const int margin =
        2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    // The column must hold 23 pixels plus that margin, however narrow the digits are.
    QVERIFY2(grid->columnWidth(DeclarationList::Estado) >= 23 + margin,
             qPrintable(QString::number(grid->columnWidth(DeclarationList::Estado))));
}

void TestListDialogs::numbersStandRight_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("right");
    // Grouped values and index values are right-aligned, while code-like columns are left-aligned.
    QTest::addRow("UIT value grouped") << "UIT" << 0 << 1 << "3,100" << true;
    QTest::addRow("UIT period is a code") << "UIT" << 0 << 0 << "20020101" << false;
    QTest::addRow("price index") << "price index" << 0 << 1 << "100.000" << true;
    QTest::addRow("month") << "price index" << 0 << 0 << "01/2001" << false;
    QTest::addRow("bank code") << "banks" << 0 << 0 << "02" << false;
    QTest::addRow("order number") << "register" << 2 << int(DeclarationList::Norden) << "2150348"
                                  << true;
    // The control number is kept as stored, with its surrounding spaces, and is left-aligned.
    QTest::addRow("control number is a code")
        << "register" << 2 << int(DeclarationList::Control) << " 4820017999 " << false;
}

void TestListDialogs::numbersStandRight()
{
    QFETCH(QString, which);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, right);
    const std::unique_ptr<QDialog> dialog = openWindow(which);
    const QAbstractItemModel *model = dialog->findChild<QTableView *>()->model();
    const QModelIndex index = model->index(row, column);
    QCOMPARE(index.data().toString(), text);
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    // The cell and its column caption must agree on right alignment.
    QCOMPARE(bool(alignment & Qt::AlignRight), right);
    const auto caption =
        Qt::Alignment(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    QCOMPARE(bool(caption & Qt::AlignRight), right);
}

// Enter on a focused button presses it, in every list, lookup and the
// location dialog.
void TestListDialogs::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    // launches is how many launcher calls Enter makes; stillOpen is whether the dialog is still
    // visible afterwards.
    QTest::addColumn<int>("launches");
    QTest::addColumn<bool>("stillOpen");
    QTest::addRow("saved list: &Salir") << "delete saved"
                                        << "&Salir" << int(Qt::Key_Return) << 0 << false;
    QTest::addRow("saved list: &Modificar") << "modify"
                                            << "&Modificar" << int(Qt::Key_Return) << 1 << true;
    QTest::addRow("sent list: &Salir, keypad Enter")
        << "register"
        << "&Salir" << int(Qt::Key_Enter) << 0 << false;
    QTest::addRow("print list: &Imprimir") << "print sent"
                                           << "&Imprimir" << int(Qt::Key_Return) << 1 << true;
    QTest::addRow("price index: &Salir") << "price index"
                                         << "&Salir" << int(Qt::Key_Return) << 0 << false;
    QTest::addRow("parameter list: &Salir") << "countries"
                                            << "&Salir" << int(Qt::Key_Enter) << 0 << false;
    // openWindow presets code 220101, so accepting copies it back to gsUbigeo.
    QTest::addRow("location: &Aceptar") << "location"
                                        << "&Aceptar" << int(Qt::Key_Return) << 0 << false;
    QTest::addRow("location: &Cancelar") << "location"
                                         << "&Cancelar" << int(Qt::Key_Return) << 0 << false;
}

void TestListDialogs::enterPressesTheFocusedButton()
{
    QFETCH(QString, which);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, launches);
    QFETCH(bool, stillOpen);
    const std::unique_ptr<QDialog> dialog = openWindow(which);
    QPushButton *pushed = nullptr;
    // Finds the button by its text; if two share a text, the last one found wins.
    for (QPushButton *b : dialog->findChildren<QPushButton *>()) {
        if (b->text() == button)
            pushed = b;
    }
    QVERIFY(pushed);
    pushed->setFocus();

    // The key comes from an int column and is cast back to Qt::Key.
    QTest::keyClick(pushed, Qt::Key(key));

    QCOMPARE(m_launches.size(), launches);
    QCOMPARE(dialog->isVisible(), stillOpen);
    if (which == u"location" && button == u"&Aceptar") {
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(m_ws->session().gsUbigeo, QStringLiteral("220101"));
    }
}

// Enter in a list's grid keeps its meaning: the saved list's grid has none,
// so no button is pressed. Tab takes the user to the buttons.
void TestListDialogs::enterInTheGridPressesNoButton()
{
    const std::unique_ptr<QDialog> dialog = openWindow(QStringLiteral("modify"));
    QTableView *grid = dialog->findChild<QTableView *>();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Enter);
    QVERIFY(m_launches.isEmpty());
    QVERIFY(dialog->isVisible());

    // Tab leaves the grid for the buttons, where Enter presses one.
    QApplication::setActiveWindow(dialog.get());
    grid->setFocus();
    QVERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Tab);
    auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
    QVERIFY(button);
    // Tab from the grid lands on the first button, "&Modificar", and Enter there launches once.
    QCOMPARE(button->text(), QStringLiteral("&Modificar"));
    QTest::keyClick(button, Qt::Key_Return);
    QCOMPARE(m_launches.size(), 1);
}

// The family's grey is the face of every window and button, lists and
// lookups included.
void TestListDialogs::windowsShareOneGrey()
{
    // The application palette is saved and restored at the end, so later tests keep the default
    // colours.
    const QPalette before = QApplication::palette();
    useFamilyPalette();
    for (const QString &which :
         {QStringLiteral("modify"), QStringLiteral("banks"), QStringLiteral("location")}) {
        const std::unique_ptr<QDialog> dialog = openWindow(which);
        // The window face and the first button share grey C0C0C0, while grids keep a white base.
        QCOMPARE(dialog->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(dialog->findChild<QPushButton *>()->palette().color(QPalette::Button),
                 QColor(0xC0, 0xC0, 0xC0));
        // Grids stay white.
        if (QTableView *grid = dialog->findChild<QTableView *>())
            QCOMPARE(grid->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QApplication::setPalette(before);
}

QTEST_MAIN(TestListDialogs)
#include "tst_listdialogs.moc"
