#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/mount.h>

// A small file system of its own (tmpfs) that a filler fills up or that is
// made read-only, for the full disks and read-only folders the programs
// must answer. Needs the right to mount (root); isMounted() tells, so that
// a test can skip without it.
class SmallDisk
{
  public:
    explicit SmallDisk(int megabytes)
    {
        m_path = m_dir.filePath(QStringLiteral("disk"));
        if (!m_dir.isValid() || !QDir().mkpath(m_path))
            return;
        const QByteArray options = "size=" + QByteArray::number(megabytes) + "m,mode=0700";
        m_mounted = ::mount("tmpfs", native().constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                            options.constData()) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(native().constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_path; }

    // Writes the filler until the disk takes no more.
    bool fill()
    {
        QFile filler(fillerPath());
        if (!filler.open(QIODevice::WriteOnly))
            return false;
        const QByteArray chunk(4096, 'x');
        while (filler.write(chunk) == chunk.size() && filler.flush()) {
        }
        return true;
    }
    // Fills the disk, then gives `bytes` back: what a print or a save
    // finds when the disk fills while it writes.
    bool leave(qint64 bytes)
    {
        if (!fill())
            return false;
        QFile filler(fillerPath());
        return filler.resize(qMax<qint64>(0, filler.size() - bytes));
    }
    bool free() { return QFile::remove(fillerPath()); }
    bool makeReadOnly()
    {
        return ::mount("tmpfs", native().constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
    }

  private:
    QByteArray native() const { return QFile::encodeName(m_path); }
    QString fillerPath() const { return m_path + QStringLiteral("/filler"); }

    QTemporaryDir m_dir;
    QString m_path;
    bool m_mounted = false;
};
