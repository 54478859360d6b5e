// A declaration whose rows cannot be read whole as it opens (the database
// held by another program, the disk full) is not opened: the rows an
// earlier session left in the working supplier table are never saved over
// the stored suppliers, and box 112 is never computed from them.
#include "declarationform.h"
#include "dialogfactory.h"
#include "formfixture.h"
#include "frm935.h"
#include "inifile.h"
#include "modobjetos.h"
#include "recorddialogs.h"
#include "smalldisk.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const QString Ruc = QString::fromLatin1(FormFixture::SavedRuc);
const QString Name = QString::fromLatin1(FormFixture::SavedName);
const QString NewRuc = QStringLiteral("20102938471"); // contributor list item 1, no declaration

constexpr int StoredSuppliers = 500;
// Each stored supplier takes 100 for the benefit: box 112 holds 50,000.
const QString StoredBox112 = QStringLiteral("50000");


void exec(Database &db, const QString &sql, const QVariantList &params = {})
{
    QVERIFY_DB(db.exec(sql, params));
}

// The stored declaration's suppliers (500, box 112 as their total) and three
// working rows an earlier session left for it (their total would be 15).
void storedSuppliers(Database &db)
{
    exec(db, QStringLiteral("BEGIN"));
    for (int i = 0; i < StoredSuppliers; ++i)
        exec(db,
             QStringLiteral("INSERT INTO F935REPROV VALUES (6, ?, '2001', '0935', ?, 6, ?, "
                            "'REG. UNICO DE CONTRIBUYENTES  ', ?, 1, NULL, '150', '100', ?)"),
             {Ruc, QStringLiteral("0%1").arg(1 + i % 3),
              QStringLiteral("20%1").arg(100000000 + i, 9, 10, QLatin1Char('0')),
              QStringLiteral("PROVEEDOR %1").arg(i), QStringLiteral("c%1").arg(i)});
    exec(db,
         QStringLiteral("INSERT INTO DET VALUES (?, 6, '2001', '0935', '112', ?, '01', "
                        "'000112')"),
         {Ruc, StoredBox112});
    for (int i = 0; i < 3; ++i)
        exec(db,
             QStringLiteral("INSERT INTO TMPF935REPROV VALUES (6, ?, '2001', '0935', '01', 6, ?, "
                            "'RUC', 'ANTIGUO', 1, NULL, '5', '5', 'old000')"),
             {Ruc, QStringLiteral("2051112223%1").arg(i)});
    exec(db, QStringLiteral("COMMIT"));
}

// Every stored supplier row of the declaration, in a fixed order.
QStringList suppliers(Database &db, const QString &table, const QString &ruc)
{
    QStringList rows;
    QSqlQuery q = db.select(
        QStringLiteral("SELECT * FROM %1 WHERE doc_id_d = ? ORDER BY cod_bien, doc_id_prov")
            .arg(table),
        {ruc});
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i).toString();
        rows << values.join(u'|');
    }
    return rows;
}

// Every row of the tables an opening, a save or leaving writes or deletes.
QStringList everyRow(Database &db)
{
    QStringList rows;
    for (const char *table :
         {"CAB", "DET", "ACTA", "F935PTCEA", "F935NODOMIC", "F935REPROV", "TMPF935REPROV"}) {
        QSqlQuery q = db.select(
            QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << q.value(i).toString();
            rows << QLatin1String(table) + u'|' + values.join(u'|');
        }
    }
    return rows;
}

QString storedBox(Database &db, const QString &box)
{
    const QVariant v = db.scalar(
        QStringLiteral("SELECT i_valor FROM DET WHERE doc_id_d = ? AND Casilla = ?"), {Ruc, box});
    return v.isValid() ? v.toString() : QStringLiteral("<none>");
}

// Opens the stored declaration through the launcher, as its list does; when
// the form shows, `onScreen` runs on it and must close it.
bool openStored(ModObjetos &objetos, const std::function<void(Frm935 &)> &onScreen)
{
    bool shown = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *form = qobject_cast<Frm935 *>(QApplication::activeModalWidget());
        if (!form || !form->isVisible())
            return;
        poll.stop();
        shown = true;
        onScreen(*form);
    });
    poll.start();
    objetos.AbreDeclaracion(1, {Ruc, Name, false});
    return shown;
}

void click(Frm935 &form, const char *button)
{
    QTest::mouseClick(form.button(QLatin1String(button)), Qt::LeftButton);
}

} // namespace

class TestRefusedOpen : public QObject
{
    Q_OBJECT

  private slots:
    void storedSuppliersSurvive_data();
    void storedSuppliersSurvive();
    void newDeclarationPickIsUndone();
    void refusedPickOnScreenShowsNoContributor();
};

void TestRefusedOpen::storedSuppliersSurvive_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("why");
    QTest::addRow("held lock") << false
                               << "la base de datos está siendo usada por otro programa y no se "
                                  "pudieron leer todos sus datos. Cierre los otros programas que "
                                  "usan la base de datos y abra nuevamente la declaración.";
    QTest::addRow("full disk") << true
                               << "el disco de la base de datos está lleno y no se pudieron leer "
                                  "todos sus datos. Libere espacio en el disco y abra nuevamente "
                                  "la declaración.";
}

void TestRefusedOpen::storedSuppliersSurvive()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, why);
    // Declared first: the disk goes after the workspace has let go of it.
    SmallDisk disk(16);
    TestWorkspace workspace;
    QVERIFY2(workspace.isValid(), qPrintable(workspace.error()));
    if (fullDisk) {
        if (!disk.isMounted())
            QSKIP("a full disk needs a tmpfs mount (run as root)");
        // The database moves to the small disk.
        QVERIFY(QFile::copy(workspace.paths().databaseFile,
                            disk.path() + u'/' + workspace.options().databaseName));
        QVERIFY(
            IniFile(workspace.paths().settingsFile)
                .setValue(QStringLiteral("Options"), QStringLiteral("DBPath"), disk.path() + u'/'));
    }
    Session &session = workspace.session();
    QVERIFY(session.gdbBase.isOpen());
    if (fullDisk)
        QVERIFY(session.gdbBase.filePath().startsWith(disk.path()));
    session.giOpcion = 1;
    Database &db = session.gdbBase;
    storedSuppliers(db);
    const QStringList stored = suppliers(db, QStringLiteral("F935REPROV"), Ruc);
    QCOMPARE(stored.size(), StoredSuppliers);
    const QStringList leftOver = suppliers(db, QStringLiteral("TMPF935REPROV"), Ruc);
    const QStringList before = everyRow(db);

    DialogFactory factory;
    registerRecordDialogs(factory);
    ModObjetos objetos(session, factory);

    // The cause: another program holding the write lock, or the disk full
    // (the log of the database emptied first, so that writing needs room).
    Database holder;
    const auto removeCause = [&] {
        if (fullDisk)
            disk.free();
        else
            holder.exec(QStringLiteral("ROLLBACK"));
    };
    if (fullDisk) {
        db.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        QVERIFY(disk.fill());
    } else {
        QVERIFY_DB(holder.openUnchecked(db.filePath(), false));
        QVERIFY_DB(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
    }

    // What was seen to happen: the form open on the rows left, then the
    // cause gone and "&Grabar".
    workspace.messages.shown.clear();
    const bool shownOnFailure = openStored(objetos, [&](Frm935 &form) {
        removeCause();
        click(form, "CmdGrabar");
        click(form, "cmdCancelar");
    });
    removeCause();
    QVERIFY(!shownOnFailure);
    QCOMPARE(workspace.messages.shown.size(), 1);
    const RecordingMessageSink::Shown &message = workspace.messages.shown.first();
    QCOMPARE(message.text, QStringLiteral("No se puede abrir la declaración: ") + why);
    QCOMPARE(message.title, DeclarationForm::caption());
    QCOMPARE(message.icon, MessageSink::Icon::Critical);
    // Nothing was written or deleted: neither the stored rows nor the
    // working ones.
    QCOMPARE(suppliers(db, QStringLiteral("F935REPROV"), Ruc), stored);
    QCOMPARE(storedBox(db, QStringLiteral("112")), StoredBox112);
    QCOMPARE(suppliers(db, QStringLiteral("TMPF935REPROV"), Ruc), leftOver);
    QCOMPARE(everyRow(db), before);
    // The status bar no longer shows it.
    QCOMPARE(session.barraEstado.numdoc(), QString());

    // With the cause gone the declaration opens on its own suppliers, and a
    // save keeps them.
    QString box112;
    const bool shown = openStored(objetos, [&](Frm935 &form) {
        box112 = form.rules().model().text(112);
        click(form, "CmdGrabar");
        click(form, "cmdCancelar");
    });
    QVERIFY(shown);
    QCOMPARE(box112, QStringLiteral("50,000"));
    QCOMPARE(suppliers(db, QStringLiteral("F935REPROV"), Ruc), stored);
    QCOMPARE(storedBox(db, QStringLiteral("112")), StoredBox112);
}

void TestRefusedOpen::newDeclarationPickIsUndone()
{
    // A contributor chosen for a new declaration whose rows cannot be read
    // is not taken: nothing can be saved for it until a pick reads them.
    FormFixture f;
    f.form.setToday([] { return QDate(2002, 3, 20); });
    Database &db = f.session.gdbBase;
    exec(db,
         QStringLiteral("INSERT INTO TMPF935REPROV VALUES (6, ?, '2001', '0935', '01', 6, "
                        "'20511122230', 'RUC', 'ANTIGUO', 1, NULL, '5', '5', 'old000')"),
         {NewRuc});
    f.openNew();
    Database holder;
    QVERIFY_DB(holder.openUnchecked(db.filePath(), false));
    QVERIFY_DB(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
    f.workspace.messages.shown.clear();
    f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(1);
    QVERIFY_DB(holder.exec(QStringLiteral("ROLLBACK")));

    QCOMPARE(f.workspace.messages.shown.size(), 1);
    QVERIFY(f.workspace.messages.lastText().endsWith(
        u"Cierre los otros programas que usan la base de datos y elija nuevamente el "
        u"contribuyente."));
    QCOMPARE(f.form.state().sRuc, QString());
    QCOMPARE(f.form.controls().list(QStringLiteral("CmbRuc"))->currentIndex(), -1);
    QCOMPARE(f.form.controls().text(QStringLiteral("TxtRazon")), QString());
    QVERIFY(!f.form.CmdGrabar_Click());
    QCOMPARE(f.workspace.messages.lastText(), QStringLiteral("Debe seleccionar un Contribuyente."));
    QCOMPARE(
        f.count(QStringLiteral("SELECT COUNT(*) FROM F935REPROV WHERE doc_id_d = ?"), {NewRuc}), 0);

    // Chosen again, it is taken.
    f.form.controls().list(QStringLiteral("CmbRuc"))->setCurrentIndex(1);
    QCOMPARE(f.form.state().sRuc, NewRuc);
}

void TestRefusedOpen::refusedPickOnScreenShowsNoContributor()
{
    // Chosen in the form's list: the company name goes with the undone
    // pick, nothing of the contributor's rows shows, and the list keeps its
    // width (a chosen contributor narrows it to the RUC).
    TestWorkspace workspace;
    Session &session = workspace.session();
    Database &db = session.gdbBase;
    // Rows the pick would show: the telephone, a box, a partner's name and
    // an answer (no header: the contributor has no declaration).
    for (const auto &[box, value] :
         {std::pair{"028", "4441234"}, {"100", "1000"}, {"518", "PEREZ"}, {"805", "1"}})
        exec(db, QStringLiteral("INSERT INTO DET VALUES (?, 6, '2001', '0935', ?, ?, '01', ?)"),
             {NewRuc, QLatin1String(box), QLatin1String(value),
              QStringLiteral("000") + QLatin1String(box)});
    DialogFactory factory;
    registerRecordDialogs(factory);
    ModObjetos objetos(session, factory);
    Frm935 form(session, objetos);
    session.giOpcion = 0;
    form.setIAccion(0);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *rucs = form.findChild<QComboBox *>(QStringLiteral("CmbRuc"));
    QVERIFY(rucs);
    const int width = rucs->width();
    const int minimumWidth = rucs->minimumWidth();
    const int maximumWidth = rucs->maximumWidth();
    const QString answer = form.rules().state().sRectifica;
    const auto shown = [&form](const char *name) {
        return form.findChild<QLineEdit *>(QLatin1String(name))->text();
    };

    Database holder;
    QVERIFY_DB(holder.openUnchecked(db.filePath(), false));
    QVERIFY_DB(holder.exec(QStringLiteral("BEGIN IMMEDIATE")));
    workspace.messages.shown.clear();
    // The user's choice of the second contributor in the open list.
    rucs->setCurrentIndex(1);
    emit rucs->activated(1);
    QVERIFY_DB(holder.exec(QStringLiteral("ROLLBACK")));
    QCoreApplication::processEvents();

    QCOMPARE(workspace.messages.shown.size(), 1);
    QVERIFY(workspace.messages.lastText().endsWith(u"elija nuevamente el contribuyente."));
    QCOMPARE(rucs->currentIndex(), -1);
    QCOMPARE(shown("TxtRazon"), QString());
    QCOMPARE(shown("TxtTelefono"), QString());
    QCOMPARE(shown("TxtAccion(10)"), QString());
    QCOMPARE(form.rules().model().text(100), QString());
    QCOMPARE(form.rules().state().sRectifica, answer);
    QCOMPARE(rucs->minimumWidth(), minimumWidth);
    QCOMPARE(rucs->maximumWidth(), maximumWidth);
    QCOMPARE(rucs->width(), width);
}

QTEST_MAIN(TestRefusedOpen)
#include "tst_refusedopen.moc"
