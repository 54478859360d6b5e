#include "formfixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>

// A save killed at any moment (the process gone without a chance to clean
// up) leaves the declaration either as it was before the save or as the
// save wrote it, never a mix. The save runs in a child process of this
// test, which kills it with SIGKILL at a random point of its work.

namespace {

const QString Ruc = QString::fromLatin1(FormFixture::SavedRuc);
const char *ChildVariable = "QV_SAVE_CHILD_DATABASE";

// Every row of the declaration in the tables the save writes or removes.
QStringList snapshot(const QString &file)
{
    Database db;
    if (db.openUnchecked(file, false).isError())
        return {QStringLiteral("<cannot open>")};
    QStringList lines;
    for (const char *table : {"CAB", "DET", "F935REPROV", "F935PTCEA"}) {
        QSqlQuery q = db.select(
            QStringLiteral("SELECT * FROM %1 WHERE DOC_ID_D = ? ORDER BY 1, 2, 3, 4, 5, 6, 7")
                .arg(QLatin1String(table)),
            {Ruc});
        while (q.next()) {
            QStringList values;
            for (int i = 0; i < q.record().count(); ++i)
                values << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            lines << QLatin1String(table) + u':' + values.join(u'|');
        }
    }
    db.close();
    return lines;
}

// The child: opens the stored declaration on the database given, changes
// it, says "ready" and saves it.
int childSave(const QString &file)
{
    FormFixture f;
    f.session.gdbBase.close();
    if (f.session.gdbBase.openUnchecked(file, false).isError())
        return 2;
    f.form.setToday([] { return QDate(2002, 3, 20); });
    f.openSaved();
    BoxModel &m = f.form.model();
    m.setText(302, QStringLiteral("7,777"));
    m.setText(108, QString()); // the losses go
    m.setText(112, QString()); // and the suppliers
    f.form.controls().setText(QStringLiteral("TxtTelefono"), QStringLiteral("4455667"));
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    const bool saved = f.form.CmdGrabar_Click();
    std::fputs("saved\n", stdout);
    std::fflush(stdout);
    return saved ? 0 : 1;
}

} // namespace

class TestSaveKilled : public QObject
{
    Q_OBJECT

  private slots:
    void killedSaveLeavesOneWholeDeclaration();

  private:
    QProcess *startChild(const QString &file);
    QTemporaryDir m_tmp;
};

QProcess *TestSaveKilled::startChild(const QString &file)
{
    auto *child = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(ChildVariable), file);
    // The workspaces of killed children land here and go with the test.
    env.insert(QStringLiteral("TMPDIR"), m_tmp.path());
    child->setProcessEnvironment(env);
    child->start(QCoreApplication::applicationFilePath(), {});
    return child;
}

void TestSaveKilled::killedSaveLeavesOneWholeDeclaration()
{
    QVERIFY(m_tmp.isValid());
    const QString pristine = m_tmp.filePath(QStringLiteral("pristine.db"));
    {
        FormFixture f;
        // Rows the save removes, so that a half-done save shows.
        QVERIFY_DB(f.session.gdbBase.exec(
            QStringLiteral("INSERT INTO F935PTCEA VALUES (6, ?, '2001', '0935', '2000', 500, 'x')"),
            {Ruc}));
        const QString file = f.session.gdbBase.filePath();
        f.session.gdbBase.close();
        QVERIFY(QFile::copy(file, pristine));
    }
    const QStringList before = snapshot(pristine);

    // One save left to finish gives the declaration as the save writes it
    // and how long the save takes.
    const QString whole = m_tmp.filePath(QStringLiteral("whole.db"));
    QVERIFY(QFile::copy(pristine, whole));
    QProcess *child = startChild(whole);
    QVERIFY(child->waitForReadyRead(60000));
    QElapsedTimer timer;
    timer.start();
    QByteArray output = child->readAll();
    while (!output.contains("saved") && child->waitForReadyRead(60000))
        output += child->readAll();
    const qint64 saveMicros = timer.nsecsElapsed() / 1000;
    QVERIFY(child->waitForFinished(60000));
    QCOMPARE(child->exitStatus(), QProcess::NormalExit);
    QCOMPARE(child->exitCode(), 0);
    const QStringList after = snapshot(whole);
    QVERIFY(after != before);

    int kept = 0;
    int written = 0;
    for (int run = 0; run < 30; ++run) {
        const QString file = m_tmp.filePath(QStringLiteral("run%1.db").arg(run));
        QVERIFY(QFile::copy(pristine, file));
        QProcess *killed = startChild(file);
        QVERIFY(killed->waitForReadyRead(60000));
        QVERIFY(killed->readAll().startsWith("ready"));
        QThread::usleep(QRandomGenerator::global()->bounded(saveMicros + saveMicros / 5 + 1));
        killed->kill();
        QVERIFY(killed->waitForFinished(60000));
        const QStringList found = snapshot(file);
        if (found == before)
            ++kept;
        else if (found == after)
            ++written;
        else
            QFAIL(qPrintable(QStringLiteral("run %1 left a declaration that is neither the "
                                            "earlier one nor the saved one")
                                 .arg(run)));
        delete killed;
    }
    qInfo("killed saves: %d left the earlier declaration, %d the saved one", kept, written);
}

int main(int argc, char **argv)
{
    const QByteArray childFile = qgetenv(ChildVariable);
    if (!childFile.isEmpty()) {
        QCoreApplication app(argc, argv);
        return childSave(QString::fromLocal8Bit(childFile));
    }
    QCoreApplication app(argc, argv);
    TestSaveKilled test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_savekilled.moc"
