#include "inifile.h"

#include "privatefile.h"
#include "systemerror.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int MaxValueLength = 254;
const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// One line of the file: its text, and where its bytes lie (the line's own
// bytes end at `contentEnd`; its line break, if any, runs to `end`).
struct Line
{
    QString text;
    qsizetype start = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};

bool isSection(const QString &line, QString *name)
{
    // "[Options]", also with blanks or a comment after the bracket.
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const qsizetype close = t.indexOf(u']');
    if (close < 0)
        return false;
    *name = t.mid(1, close - 1).trimmed();
    return true;
}

// Splits "key = value"; false for comments and lines without "=".
bool isEntry(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return false;
    *key = line.left(eq).trimmed();
    *value = line.mid(eq + 1);
    return true;
}

// The whole file is valid UTF-8; a character cut off at the end is not (a
// stateful decoder would keep it as pending and report nothing).
bool isUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    Q_UNUSED(ignored);
    return !decoder.hasError();
}

// Where the line that starts at line->start ends: at CR LF, LF or a lone CR,
// or at the end of the file. Both encodings write these two bytes only as
// themselves, so the bytes can be split before they are decoded.
void findLineEnd(const QByteArray &bytes, Line *line)
{
    qsizetype i = line->start;
    while (i < bytes.size() && bytes.at(i) != '\n' && bytes.at(i) != '\r')
        ++i;
    line->contentEnd = i;
    if (i < bytes.size() && bytes.at(i) == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
        line->end = i + 2;
    else
        line->end = i < bytes.size() ? i + 1 : i;
}

} // namespace

struct IniFile::Content
{
    QByteArray bytes;
    bool utf8 = true;
    QByteArray lineBreak = "\n";
    QList<Line> lines;

    explicit Content(QByteArray data) : bytes(std::move(data))
    {
        // The mark says UTF-8 whatever follows, so that a write never turns
        // a marked file into a Windows-1252 one (a byte that is no UTF-8
        // reads as U+FFFD and is kept as it is).
        utf8 = bytes.startsWith(Bom) || isUtf8(bytes);
        qsizetype pos = utf8 && bytes.startsWith(Bom) ? Bom.size() : 0;
        bool firstBreak = true;
        while (pos < bytes.size()) {
            Line line;
            line.start = pos;
            findLineEnd(bytes, &line);
            if (line.end > line.contentEnd && firstBreak) {
                lineBreak = bytes.mid(line.contentEnd, line.end - line.contentEnd);
                firstBreak = false;
            }
            line.text = decode(bytes.mid(line.start, line.contentEnd - line.start));
            lines.append(line);
            pos = line.end;
        }
    }

    QString decode(const QByteArray &b) const
    {
        return utf8 ? QString::fromUtf8(b) : Windows1252::decode(b);
    }

    bool encode(const QString &text, QByteArray *out) const
    {
        if (utf8) {
            *out = text.toUtf8();
            return true;
        }
        // A character the code page lacks would come back as "?".
        *out = Windows1252::encode(text);
        return Windows1252::decode(*out) == text;
    }
};

// What the copies of one IniFile have read.
struct IniFile::State
{
    std::shared_ptr<const Content> content;
    QString readError;
};

IniFile::IniFile(QString path) : m_path(std::move(path)), m_state(std::make_shared<State>()) {}

void IniFile::reload()
{
    m_state->content.reset();
    m_state->readError.clear();
}

QString IniFile::windowsFolder()
{
    const QString windir = qEnvironmentVariable("WINDIR");
    if (!windir.isEmpty())
        return QDir(windir).absolutePath() + u'/';
    return QDir::homePath() + QStringLiteral("/.config/zel/");
}

IniFile IniFile::inWindowsFolder(const QString &fileName)
{
    return IniFile(windowsFolder() + fileName);
}

namespace {

// The file a symbolic link at `path` leads to, through every link of a
// chain; `path` itself when no link stands there (or a chain too long to
// follow). The settings file may be a link into a folder the family shares:
// the file it points at is the one written, as it always was. Empty when a
// look on the way fails for any reason but "no such file": a link taken for
// a file would be replaced by one.
QString linkTarget(const QString &path)
{
    QString at = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(QFile::encodeName(at).constData(), &st) != 0)
            return errno == ENOENT ? at : QString();
        if (!S_ISLNK(st.st_mode))
            return at;
        at = QFileInfo(at).symLinkTarget();
        if (at.isEmpty())
            return {};
    }
    return path;
}

// Whether `path` is missing for the profile functions: nothing there (a
// link to nothing too), or a file where a folder should be on the way.
// Anything else that keeps the file from being looked at (a folder on the
// way that the user cannot enter) leaves it there but unreadable.
bool isMissing(int errnum)
{
    return errnum == ENOENT || errnum == ENOTDIR;
}

// What a reading of the whole file came to.
struct FileRead
{
    enum Outcome
    {
        Read,     // every byte the file holds
        Missing,  // nothing there: reads as empty
        NotAFile, // a FIFO, a device, a folder: never opened, reads as empty
        Failed,   // there, but not read whole: `number` says why
    };
    Outcome outcome = Missing;
    QByteArray bytes;
    int number = 0;
};

// Reads the file at `path` whole. A read that stops midway (an
// input/output error after the first bytes) fails as one that could not
// open the file: part of a file is never taken for all of it. So does a
// file larger than IniFile::MaxFileSize.
FileRead readFile(const QString &path)
{
    FileRead got;
    const auto failed = [&](int number) {
        got.outcome = isMissing(number) ? FileRead::Missing : FileRead::Failed;
        got.number = got.outcome == FileRead::Failed ? number : 0;
        got.bytes.clear();
        return got;
    };
    // stat(2) and not QFileInfo, which takes a file it may not look at for
    // a missing one: its reason is what the user must be told.
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return failed(errno);
    // A FIFO or a device would block the read (or never end it), a
    // folder is no file.
    if (!S_ISREG(st.st_mode)) {
        got.outcome = FileRead::NotAFile;
        return got;
    }
    // O_NONBLOCK: something put at the name since the look (a FIFO) never
    // keeps the read waiting; it is looked at again once open. A file
    // removed since the look reads as missing, as the profile functions
    // read it.
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failed(errno);
    const auto closed = [fd](FileRead read) {
        ::close(fd);
        return read;
    };
    if (::fstat(fd, &st) != 0)
        return closed(failed(errno));
    if (!S_ISREG(st.st_mode)) {
        got.outcome = FileRead::NotAFile;
        return closed(got);
    }
    // A file larger than any settings file could be (a sparse file of a
    // terabyte) would take all the memory, or minutes to read: it is
    // refused with the system's own reason for a file too large.
    int number = 0;
    if (!PrivateFile::readAll(fd, &got.bytes, &number, IniFile::MaxFileSize))
        return closed(failed(number));
    got.outcome = FileRead::Read;
    return closed(std::move(got));
}

} // namespace

const IniFile::Content &IniFile::content() const
{
    if (!m_state->content) {
        const FileRead read = readFile(m_path);
        m_state->readError =
            read.outcome == FileRead::Failed ? SystemError::text(read.number) : QString();
        m_state->content = std::make_shared<const Content>(read.bytes);
    }
    return *m_state->content;
}

QString IniFile::readError() const
{
    content();
    return m_state->readError;
}

QString IniFile::rawValue(const QString &section, const QString &key) const
{
    QString current;
    bool inSection = false;
    for (const Line &line : content().lines) {
        if (isSection(line.text, &current)) {
            inSection = current.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        QString k, v;
        if (inSection && isEntry(line.text, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return v.left(MaxValueLength);
    }
    return {};
}

QString IniFile::value(const QString &section, const QString &key) const
{
    return rawValue(section, key).trimmed();
}

bool IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // The file as it is now: another program of the family may have written
    // it since it was read. A file that cannot be read whole as it stands
    // now (an input/output error, no descriptor left, a permission taken
    // away) is not written: what the write would put in its place is all
    // that was read of it, and every other key would be lost. Nor is what
    // is no regular file.
    const FileRead now = readFile(m_path);
    if (now.outcome == FileRead::Failed || now.outcome == FileRead::NotAFile)
        return false;
    const Content current(now.bytes);
    const QByteArray &bytes = current.bytes;
    QByteArray result;
    // The lines the file must read as once written: its own, with the one
    // change.
    QStringList expected;
    for (const Line &line : current.lines)
        expected << line.text;

    qsizetype sectionStart = -1; // index of the section's header line
    qsizetype lastEntry = -1;    // index of the section's last non-blank line
    qsizetype replaced = -1;
    QString name;
    for (qsizetype i = 0; i < current.lines.size(); ++i) {
        const Line &line = current.lines.at(i);
        if (isSection(line.text, &name)) {
            if (sectionStart >= 0)
                break;
            if (name.compare(section, Qt::CaseInsensitive) == 0)
                sectionStart = lastEntry = i;
            continue;
        }
        if (sectionStart < 0)
            continue;
        QString k, v;
        if (isEntry(line.text, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) {
            replaced = i;
            break;
        }
        if (!line.text.trimmed().isEmpty())
            lastEntry = i;
    }

    if (replaced >= 0) {
        // Everything up to and including the "=" stays, the value is new.
        // The "=" byte is the same in both encodings and in no other
        // character.
        const Line &line = current.lines.at(replaced);
        QByteArray newValue;
        if (!current.encode(value, &newValue))
            return false;
        const qsizetype afterEq = bytes.indexOf('=', line.start) + 1;
        result = bytes.left(afterEq) + newValue + bytes.mid(line.contentEnd);
        expected[replaced] = line.text.left(line.text.indexOf(u'=') + 1) + value;
    } else {
        QByteArray entry;
        if (!current.encode(key + u'=' + value, &entry))
            return false;
        const QByteArray &eol = current.lineBreak;
        if (sectionStart >= 0) {
            const Line &after = current.lines.at(lastEntry);
            const bool hasBreak = after.end > after.contentEnd;
            result = bytes.left(after.end) + (hasBreak ? QByteArray() : eol) + entry +
                     (hasBreak ? eol : QByteArray()) + bytes.mid(after.end);
            expected.insert(lastEntry + 1, key + u'=' + value);
        } else {
            QByteArray header;
            if (!current.encode(u'[' + section + u']', &header))
                return false;
            result = bytes;
            if (!current.lines.isEmpty()) {
                const Line &last = current.lines.last();
                if (last.end == last.contentEnd)
                    result += eol;
                if (!last.text.trimmed().isEmpty()) {
                    result += eol;
                    expected << QString();
                }
            }
            result += header + eol + entry + eol;
            expected << u'[' + section + u']' << key + u'=' + value;
        }
    }

    // Whatever the file holds, a write never joins two of its lines, splits
    // one, or makes it read in another encoding: a write that would is not
    // made, and the file stays as it was.
    auto written = std::make_shared<const Content>(result);
    QStringList lines;
    for (const Line &line : written->lines)
        lines << line.text;
    if (lines != expected)
        return false;

    // The whole file, written and synced beside the old one, takes its
    // place in one step: a write that cannot be made (a full disk) leaves
    // the old file byte for byte, never an empty or partial one. A file
    // the user may not write is not replaced (its owner protected it), and
    // a replaced file keeps its owner.
    const QString target = linkTarget(m_path);
    if (target.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!PrivateFile::replaceWritable(target, result))
        return false;
    m_state->content = std::move(written);
    return true;
}

bool IniFile::create(const QString &path, const QString &section,
                     const QList<std::pair<QString, QString>> &entries, QString *error, int *errnum)
{
    QByteArray bytes = '[' + section.toUtf8() + "]\n";
    for (const auto &[key, value] : entries)
        bytes += key.toUtf8() + '=' + value.toUtf8() + '\n';
    // Read back as the programs read it: a value they would read otherwise
    // makes no file.
    IniFile written(path);
    written.m_state->content = std::make_shared<const Content>(bytes);
    for (const auto &[key, value] : entries) {
        if (written.rawValue(section, key) != value || written.value(section, key) != value) {
            if (error)
                *error = QStringLiteral("the value of %1 cannot be written as it is").arg(key);
            if (errnum)
                *errnum = 0;
            return false;
        }
    }
    return PrivateFile::create(path, bytes, error, errnum);
}
