#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

// Files that hold a taxpayer's data (spool files, the summary's files and
// its copy, the trace, the findings file, printed PDFs) are readable and
// writable by their owner only, like the database and the settings file.
// They are created so: there is no moment in which another user could open
// a file of ours with wider permissions and read what is written after. A
// file that already exists keeps its mode; its owner chose it.
//
// Only regular files are opened. A FIFO would keep the program waiting for
// ever (for a reader, or for a writer), a device takes or gives anything,
// and a folder is no file: something of the kind at a file's name is
// refused at once, without waiting, and left as it is.
//
// A file opened here for writing, or replaced, never follows a symbolic
// link at its own name: the link is replaced by a file of ours, owner-only,
// and the file it points at is never opened, emptied or appended to; a
// link to nothing makes nothing where it points. Folders on the way are
// followed as always.
//
// A failure says why in the system's words put into Spanish (SystemError);
// *errnum, where asked for, gets the system's number of the failing call
// (0 for a refusal of ours), so that a caller can tell a full disk from any
// other cause.
class PrivateFile
{
  public:
    static constexpr QFileDevice::Permissions Permissions =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner;

    // QFile::open of the file named by `file`, for reading or writing; a
    // file the open creates is owner-only from the start. Never waits:
    // anything but a regular file is refused and left untouched. Reading
    // follows a symbolic link at the name; writing replaces it by a new
    // file (appending then starts that new file), unless the mode forbids
    // creating (ExistingOnly), which refuses it. False with *error (the
    // reason, or notARegularFileText()) when the file could not be opened.
    // The file is handed to `file` as an open handle, so `file` no longer
    // answers its name (fileName() is empty): callers keep the path
    // themselves.
    static bool open(QFile &file, QIODevice::OpenMode mode, QString *error = nullptr,
                     int *errnum = nullptr);

    // Whether a new file may take the name `path` (by rename), by what
    // stands there, looked at once without following a symbolic link:
    // nothing, a regular file (whose mode the new file keeps: *mode) or a
    // link (replaced; the file it points at is left alone). A FIFO, device
    // or folder is refused and left as it is, and so is a name whose look
    // fails for any reason but "no such file": what stands there is then
    // unknown. *mode is owner-only unless a regular file stands there;
    // *found, where asked for, gets what the look saw (st_mode 0: nothing).
    static bool mayReplace(const QString &path, mode_t *mode, QString *error = nullptr,
                           int *errnum = nullptr, struct stat *found = nullptr);

    // Writes `bytes` as a new owner-only file at `path` through an
    // AsideFile: a failure leaves the old file byte for byte, or none,
    // never half of one. The new file takes the mode of the old one when
    // that was a regular file; in place of a symbolic link (the link is
    // replaced, its target left alone) or of nothing it is owner-only. A
    // FIFO, device or folder at `path` is refused.
    static bool replace(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                        int *errnum = nullptr);

    // Writes `bytes` as a new owner-only file at `path` through an
    // AsideFile, only where nothing stands at the name, not even a symbolic
    // link: the first of several writers at once makes the file, the others
    // fail with EEXIST ("El archivo ya existe") and make nothing, as does a
    // name taken before.
    static bool create(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                       int *errnum = nullptr);

    // replace() for a file whose protection its owner chose and the
    // programs honour (the settings file, the workgroup file): a regular
    // file at `path` that the user may not write is refused with the
    // system's reason ("Permiso denegado") and keeps its bytes, inode,
    // owner and mode. The new file keeps the owner of the file it replaces
    // (only root can give a file to another user, as only root could write
    // such a file) and its group where the mode lets the group in, and the
    // old file's access rules: its ACL and its user attributes (user.*);
    // security labels are the system's to give. Where the system refuses
    // any of that, nothing is replaced, and the reason says what could not
    // be kept ("no se pudieron conservar las reglas de acceso del archivo:
    // Operación no soportada"); a file system that keeps no ACL or
    // attributes has none to carry.
    static bool replaceWritable(const QString &path, const QByteArray &bytes,
                                QString *error = nullptr, int *errnum = nullptr);

    // Makes the folder `folder` and those on the way that are missing, as
    // QDir::mkpath does, but says why one could not be made (a read-only
    // disk, a folder the user may not write in, a file on the way).
    static bool makeFolder(const QString &folder, QString *error = nullptr, int *errnum = nullptr);

    // write(2) of all of `bytes`, again after a short write or a signal;
    // false with *errnum, the failing call's own number (a write that
    // stops midway on a full disk says ENOSPC, never "unknown").
    static bool writeAll(int fd, const QByteArray &bytes, int *errnum);

    // read(2) of all that the open file `fd` holds from where it stands to
    // its end, again after a short read or a signal, into *bytes: the one
    // way a file is read whole. False with *errnum, the failing call's own
    // number, when any read fails, also after the first bytes: part of a
    // file is never taken for all of it (a file library hands back what it
    // read before the error as if it were the whole). Where `limit` is not
    // negative, a file of more bytes fails with EFBIG ("Archivo demasiado
    // grande"), told by its size before anything is read, or once more
    // came in (a file that grows): never more than one byte past the limit
    // is read, so a sparse file of a terabyte takes neither the memory nor
    // minutes.
    static bool readAll(int fd, QByteArray *bytes, int *errnum, qint64 limit = -1);
    // open() of `path` for reading, then readAll(): the file's bytes, or
    // false with *error (the reason) and *errnum, whichever step failed.
    static bool read(const QString &path, QByteArray *bytes, QString *error = nullptr,
                     int *errnum = nullptr, qint64 limit = -1);

    // The words of a refusal of something that is no regular file (FIFO,
    // device); a folder is told with the system's reason ("Es una carpeta").
    static QString notARegularFileText();

    // Removes from `folder` what writers killed midway left there (the
    // hidden files of AsideFile, the hidden folders of AsideFolder) and no
    // living writer holds, as each of them does when it starts: for a run
    // that writes nothing there, so that nothing a killed run left stays.
    static void removeLeftAside(const QString &folder);
};

// A file that takes a name only once it is whole: written into a new,
// owner-only file beside it, given a hidden name
// (".NAME.~qv935aside~XXXXXX") and the mode it is to keep, synced and
// renamed over the name in one step. Until
// then, and for good when the writing fails or is dropped, whatever stood
// at the name stays byte for byte.
//
// Where the file system can, the file has no name until it is whole, so a
// process killed while writing leaves nothing; elsewhere, and where such a
// file cannot be linked in (no /proc, or a system that lets only the
// privileged link by descriptor), it has its hidden name from the start or
// gets a copy under one. It is held with an advisory lock from its making
// until its rename is done. A process killed before its rename leaves the
// hidden file behind; the next AsideFile in the same folder, for whatever
// name, removes every hidden file there that carries the mark and that no
// living writer holds, and touches nothing else.
//
// Writes go straight to the system, unbuffered: a failed write keeps its
// own number (systemError()), which a file library would lose when the
// disk fills midway through a buffer.
class AsideFile : public QIODevice
{
  public:
    // What becomes of a regular file that stands at the name.
    enum class Existing
    {
        Replaced, // replaced whatever its mode; the new file takes the mode
        Honoured, // as PrivateFile::replaceWritable(): its protection holds
        Kept,     // as PrivateFile::create(): nothing at the name is replaced
    };

    explicit AsideFile(QString path, Existing existing = Existing::Replaced);
    ~AsideFile() override; // drops the hidden file unless committed

    // Refuses a FIFO, device or folder at the name (PrivateFile::mayReplace),
    // removes the hidden files earlier writers left in its folder, and
    // makes this writer's own. False with *error (its reason in Spanish)
    // and *errnum.
    bool open(QString *error = nullptr, int *errnum = nullptr);
    // Gives the file its hidden name and the mode of the regular file it
    // replaces (else owner-only; where that file's protection is honoured,
    // its owner and access rules too), syncs it and renames it over the
    // name. False, with the hidden file removed, when a write failed before
    // or a step fails now: the name keeps what it had.
    bool commit(QString *error = nullptr, int *errnum = nullptr);
    // Removes the hidden file; the name keeps what it had.
    void discard();

    QString path() const { return m_path; }
    // The number of the first write that failed; 0 while none has.
    int systemError() const { return m_writeError; }

  protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

  private:
    using QIODevice::open;
    // Whether the new file may take the name `target`: *mode as
    // PrivateFile::mayReplace gives it, and *old the regular file whose
    // owner it keeps (st_mode 0 when none is to be kept).
    bool mayTakeName(const QString &target, mode_t *mode, struct stat *old, QString *error,
                     int *errnum) const;
    // Links a file made without a name in under a hidden one, or copies it
    // to a hidden file where it cannot be linked; true when it has one.
    bool giveHiddenName();
    bool copyToHiddenFile();

    QString m_path;
    Existing m_existing;
    QByteArray m_hiddenPrefix; // the folder and ".NAME.~qv935aside~"
    QByteArray m_aside;        // the hidden file's name, once it has one
    int m_fd = -1;
    int m_writeError = 0;
};

// A hidden folder in which the database engine makes the database by its
// name (it writes its log and shared memory beside it), and which gives
// that file its name only once it is whole. Made beside the name as
// ".QV935.db.~qv935aside~XXXXXX", owner-only, and held with an advisory
// lock from its making until it is removed; the file is made at
// filePath(). commit() makes the file owner-only, syncs it and gives it
// the name only where nothing stands there, not even a symbolic link, as
// PrivateFile::create() does (EEXIST: the name was taken, by another run
// at once or before). Whatever becomes of the file, the folder goes with
// what the writer left in it: the file and its companions (the same name
// ending in "-journal", "-wal" or "-shm"), regular files of this user. A
// folder that holds anything else keeps all of it. A process killed
// meanwhile leaves the folder behind; the next AsideFile or AsideFolder in
// the same folder, or PrivateFile::removeLeftAside(), removes it once no
// living writer holds it, where it is owner-only as it was made (the
// set-group-ID bit, which it takes in a folder shared by a group, and the
// sticky bit let no one else in) and holds only that, and touches nothing
// else. A marked folder of any other name keeps all it holds: a folder's
// name is anybody's to give, so it never decides which files in it go. A
// folder that such a cleanup removes between its making and its lock is
// left to it: another name is taken.
class AsideFolder
{
  public:
    // The one name a hidden folder is made for: the database's. open()
    // refuses any other (EINVAL), whose killed builds no cleanup clears.
    static constexpr char BuiltName[] = "QV935.db";

    explicit AsideFolder(QString path);
    ~AsideFolder(); // removes the folder and what is in it
    AsideFolder(const AsideFolder &) = delete;
    AsideFolder &operator=(const AsideFolder &) = delete;

    // Removes what earlier writers left beside the name and makes this
    // writer's folder. False with *error (its reason in Spanish) and
    // *errnum; EINVAL, with nothing made, for a name other than BuiltName.
    bool open(QString *error = nullptr, int *errnum = nullptr);
    // Where the file is to be made: the name's file name in the folder;
    // empty until open() succeeds.
    QString filePath() const;
    // Gives the file made at filePath() the name; the folder goes, whether
    // it succeeds or not. False with *error and *errnum, the name left as
    // it was.
    bool commit(QString *error = nullptr, int *errnum = nullptr);
    // Removes the folder and what is in it.
    void discard();

  private:
    QString m_path;
    QByteArray m_folder; // the hidden folder's name, once made
    int m_fd = -1;       // the folder, held locked
};
