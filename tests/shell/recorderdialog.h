#pragma once

#include "dialogfactory.h"
#include "recordingmessagesink.h"
#include "session.h"

#include <QDialog>
#include <QDynamicPropertyChangeEvent>
#include <QList>
#include <QPair>
#include <QVariant>

// What one recorded dialog went through.
struct DialogRecord
{
    QString name;
    QList<QPair<QString, QVariant>> properties; // in the order written
    bool shown = false;
    bool printed = false;
    int giOpcionAtShow = -1;
    bool busyAtShow = false;
};

// Stands in for any dialog of the registry: records the properties the
// launcher writes, in order, and whether it was shown or printed; sets
// the configured result properties when it "closes". Declares no
// properties of its own, so everything written arrives as a dynamic one.
class RecorderDialog : public QDialog
{
    Q_OBJECT

  public:
    struct Log
    {
        QList<DialogRecord> records;
        QList<QPair<QByteArray, QVariant>> results; // written on close
        int alive = 0;
        const RecordingBusyPointer *busy = nullptr;
    };

    RecorderDialog(const QString &name, Session &s, Log &log, QWidget *parent)
        : QDialog(parent), m_session(s), m_log(log)
    {
        ++m_log.alive;
        m_log.records.append(DialogRecord());
        m_log.records.last().name = name;
        m_index = int(m_log.records.size()) - 1;
    }
    ~RecorderDialog() override { --m_log.alive; }

    int exec() override
    {
        DialogRecord &r = m_log.records[m_index];
        r.shown = true;
        r.giOpcionAtShow = m_session.giOpcion;
        r.busyAtShow = m_log.busy && m_log.busy->busy;
        closeWithResults();
        return Accepted;
    }

    Q_INVOKABLE void pImprimir()
    {
        m_log.records[m_index].printed = true;
        closeWithResults();
    }

    // Registers a recorder under each name.
    static void registerAll(DialogFactory &factory, Session &s, Log &log, const QStringList &names)
    {
        for (const QString &name : names) {
            factory.add(name, [name, &s, &log](const DialogContext &c) {
                return std::make_unique<RecorderDialog>(name, s, log, c.parent);
            });
        }
    }

  protected:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::DynamicPropertyChange && !m_closing) {
            const QByteArray name = static_cast<QDynamicPropertyChangeEvent *>(e)->propertyName();
            m_log.records[m_index].properties.append(
                {QString::fromLatin1(name), property(name.constData())});
        }
        return QDialog::event(e);
    }

  private:
    void closeWithResults()
    {
        m_closing = true;
        for (const auto &[name, value] : m_log.results)
            setProperty(name.constData(), value);
    }

    Session &m_session;
    Log &m_log;
    int m_index = 0;
    bool m_closing = false;
};
