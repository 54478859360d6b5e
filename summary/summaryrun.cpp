#include "summaryrun.h"

#include "filenames.h"
#include "messagesink.h"
#include "modfuncionesgenerales.h"
#include "privatefile.h"
#include "session.h"
#include "singleinstance.h"
#include "summarycommandline.h"
#include "summarycomposer.h"
#include "summaryoutput.h"
#include "summaryreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QString ProgramTitle = QStringLiteral("Presentación Zel");

QString quotedField(const QString &field)
{
    return u'"' + field + u'"';
}

// One file of the last good summary of a name, as it stood before the run:
// its bytes, or that there was none. A file that could not be read (no
// regular file, no permission) is Unknown and never touched again. A
// symbolic link is no summary of ours: the run replaces it and never reads
// through it, so it counts as none.
struct EarlierFile
{
    enum State
    {
        Missing,
        Kept,
        Unknown
    };
    QString path;
    State state = Unknown;
    QByteArray bytes;

    static EarlierFile of(const QString &folder, const QString &name)
    {
        EarlierFile earlier;
        earlier.path = FileNames::resolve(folder, name);
        const QFileInfo info(earlier.path);
        if (info.isSymLink() || !info.exists()) {
            earlier.state = Missing;
            return earlier;
        }
        // One whose read fails midway is unknown too: putting back its first
        // bytes would lose the rest.
        if (PrivateFile::read(earlier.path, &earlier.bytes))
            earlier.state = Kept;
        return earlier;
    }

    // The file as it was; an error text when it could not be put back.
    QString putBack() const
    {
        QString error;
        if (state == Kept)
            PrivateFile::replace(path, bytes, &error);
        else if (state == Missing && QFileInfo(path).isFile() && !QFile::remove(path))
            error = QStringLiteral("no se pudo eliminar");
        return error;
    }
};

} // namespace

SummaryRun::SummaryRun(Session &s, SingleInstance &instance, LinePrinter *printer)
    : m_s(s), m_instance(instance), m_printer(printer),
      m_now([] { return QDateTime::currentDateTime(); }), m_diagnose([](const QString &text) {
          QTextStream(stderr) << QStringLiteral("0935REP: ") << text << Qt::endl;
      })
{}

void SummaryRun::diagnose(const QString &text)
{
    // Trace.txt is the record of the header queries, two lines a run; what
    // went wrong in the run is told to whoever started the program.
    if (m_diagnose)
        m_diagnose(text);
}

bool SummaryRun::copyToTemporaryFolder(const QString &baseName)
{
    const QString name = baseName + QStringLiteral(".TXT");
    const QString source = FileNames::resolve(m_s.gsRutaRpt, name);
    const QString target = m_s.gsRutaTmp + name;
    QString failure;
    // A read that fails midway copies nothing.
    QByteArray bytes;
    if (PrivateFile::read(source, &bytes, &failure)) {
        // Written aside and renamed over the old copy, so a failure leaves
        // the old file or none, never half of one; the copy is owner-only
        // unless the old copy itself (never a link's target) had another
        // mode, which it keeps.
        if (PrivateFile::replace(target, bytes, &failure)) {
            // Another letter case of the same name is the same file to the
            // callers: it goes only once the new copy is in place, so that
            // a run stopped or failing before leaves the older copy.
            for (const QString &other : FileNames::otherCases(m_s.gsRutaTmp, name))
                QFile::remove(m_s.gsRutaTmp + other);
        } else if (failure.isEmpty()) {
            failure = QStringLiteral("no se pudo escribir");
        }
    }
    if (failure.isEmpty())
        return true;
    diagnose(QStringLiteral("No se copió %1 a %2: %3").arg(source, target, failure));
    if (m_s.messages) {
        m_s.messages->show(
            QStringLiteral("No se pudo copiar el resumen \"%1\" a \"%2\":\n%3")
                .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), failure),
            ProgramTitle, MessageSink::Icon::Critical);
    }
    return false;
}

SummaryRun::Exit SummaryRun::Main(const QString &commandLine)
{
    const SingleInstance::Attempt lock = m_instance.tryLock();
    if (lock.outcome == SingleInstance::Attempt::Running) {
        if (m_s.messages) {
            m_s.messages->show(QStringLiteral("La aplicación ya se encuentra en Ejecución"),
                               ProgramTitle, MessageSink::Icon::Information);
        }
        return AlreadyRunning;
    }
    if (!lock) {
        if (m_s.messages)
            m_s.messages->show(lock.problem, ProgramTitle, MessageSink::Icon::Critical);
        return LockUnusable;
    }

    // The fields become file names: a command line that would write outside
    // the report folder, or over a declaration's spool file, writes nothing.
    const QString refusal = SummaryCommandLine::refusal(commandLine);
    if (!refusal.isEmpty()) {
        if (m_s.messages)
            m_s.messages->show(refusal, ProgramTitle, MessageSink::Icon::Critical);
        return CommandLineRefused;
    }

    if (!LeerConfiguracion(m_s, SettingsReader::Summary)) {
        showSettingsError(m_s);
        return NotStarted;
    }
    if (!AbrirBase(m_s, SettingsReader::Summary))
        return NotStarted;

    const SummaryCommandLine line = SummaryCommandLine::cut(commandLine);
    // A run that fails after its whole summary took the place of the
    // earlier one (its conversion or its copy) puts the earlier one back,
    // so that the plain-text summary, its ".txt" and the copy in TMP/ agree.
    const QString base = line.baseName();
    const QList<EarlierFile> earlier = {
        EarlierFile::of(m_s.gsRutaRpt, base + QStringLiteral(".PRN")),
        EarlierFile::of(m_s.gsRutaRpt, base + QStringLiteral(".txt"))};
    auto failedAfterComposing = [&] {
        for (const EarlierFile &file : earlier) {
            const QString error = file.putBack();
            if (!error.isEmpty())
                diagnose(QStringLiteral("No se pudo reponer %1: %2").arg(file.path, error));
        }
        return StepFailed;
    };
    SummaryOutput output;
    output.printer = m_printer;
    SummaryComposer composer(m_s, output);
    composer.setClock(m_now);
    const QString baseName =
        composer.GeneraResumen(line.ArgTipoDoc, line.ArgNumeroDoc, line.ArgFormulario,
                               line.ArgPeriodo, line.ArgNumeroNC, line.ArgIndicador);
    const SummaryComposition &composed = composer.composition();

    for (const QString &step : composed.traceSkipped + composed.skipped)
        diagnose(QStringLiteral("Paso omitido: ") + step);
    if (!composed.headerQueryFailed && composed.headerRows == 0) {
        diagnose(
            QStringLiteral("No existe la declaración tipo %1 número %2 formulario %3 periodo %4: "
                           "no hay resumen que convertir ni copiar.")
                .arg(quotedField(line.ArgTipoDoc), quotedField(line.ArgNumeroDoc),
                     quotedField(line.ArgFormulario), quotedField(line.ArgPeriodo)));
        return NoDeclaration;
    }
    if (!composed.skipped.isEmpty()) {
        diagnose(QStringLiteral("El resumen %1 quedó incompleto: no se convierte ni se copia.")
                     .arg(baseName));
        return StepFailed;
    }

    SummaryReader reader(output, m_s.messages, m_s.gsRutaRpt);
    if (!reader.ImprimirArchivo(baseName + QStringLiteral(".PRN"), QStringLiteral("ARCHIVO"))) {
        diagnose(QStringLiteral("Paso omitido: la conversión de %1.PRN a texto falló; no se copia.")
                     .arg(baseName));
        return failedAfterComposing();
    }
    if (!copyToTemporaryFolder(baseName))
        return failedAfterComposing();
    return Done;
}
