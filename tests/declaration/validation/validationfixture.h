#pragma once

#include "boxmodel.h"
#include "formview.h"
#include "messagesink.h"
#include "recordingformview.h"
#include "session.h"
#include "testworkspace.h"
#include "validationform.h"

#include <QFile>
#include <QHash>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <QTest>

// The declaration form as the validations see it, recording in one ordered
// log everything done to it: tab moves and box focus (as FormView), message
// boxes and the pointer (as MessageSink and BusyPointer), and the calls of
// ValidationForm.
//
// Log lines: "tab SSTab1 5", "focus 231", "focus CmbRuc", "frame 5",
// "scroll 4", "loss grid", "findings", "busy 1", "message Critical <text>".
class FakeForm : public ValidationForm, public FormView, public MessageSink, public BusyPointer
{
  public:
    FakeForm()
    {
        m_texts.insert(QStringLiteral("MkePeriodo"), QStringLiteral("__/__/____"));
        for (int i = 1; i <= 10; ++i)
            m_texts.insert(QStringLiteral("MaskEdBox%1").arg(i), QStringLiteral("__/__/____"));
    }

    // ValidationForm
    QString text(ControlRef control) const override { return m_texts.value(control.name()); }
    bool isEnabled(ControlRef control) const override { return !disabled.contains(control.name()); }
    void setFocus(ControlRef control) override
    {
        log.append(QStringLiteral("focus ") + control.name());
    }
    QString sNuevaDecl() const override { return nuevaDecl; }
    int HScrollSocios() const override { return scroll; }
    void setHScrollSocios(int value) override
    {
        scroll = value;
        log.append(QStringLiteral("scroll %1").arg(value));
    }
    void showFrame(int frame) override { log.append(QStringLiteral("frame %1").arg(frame)); }
    void refreshLossGrid() override { log.append(QStringLiteral("loss grid")); }
    void showFindings() override
    {
        log.append(QStringLiteral("findings"));
        if (onFindings)
            onFindings();
    }

    // FormView
    void tabChanged(TabControl control, int index) override
    {
        log.append(QStringLiteral("tab %1 %2").arg(RecordingFormView::name(control)).arg(index));
    }
    void focusBox(int box) override { log.append(QStringLiteral("focus %1").arg(box)); }

    // MessageSink
    Answer show(const QString &text, const QString &title, Icon icon, Buttons buttons,
                Answer defaultButton) override
    {
        Q_UNUSED(buttons);
        titles.append(title);
        log.append(QStringLiteral("message ") + iconName(icon) + u' ' + text);
        return answers.isEmpty() ? defaultButton : answers.dequeue();
    }

    // BusyPointer
    void setBusy(bool busy) override { log.append(QStringLiteral("busy %1").arg(int(busy))); }

    void setText(const QString &control, const QString &text) { m_texts.insert(control, text); }

    static QString iconName(Icon icon)
    {
        switch (icon) {
        case Icon::None:
            return QStringLiteral("None");
        case Icon::Critical:
            return QStringLiteral("Critical");
        case Icon::Question:
            return QStringLiteral("Question");
        case Icon::Exclamation:
            return QStringLiteral("Exclamation");
        case Icon::Information:
            return QStringLiteral("Information");
        }
        return QString();
    }

    // The log lines that start with `prefix`.
    QStringList logged(const QString &prefix) const
    {
        QStringList lines;
        for (const QString &line : log)
            if (line.startsWith(prefix))
                lines.append(line);
        return lines;
    }

    QSet<QString> disabled;
    QString nuevaDecl = QStringLiteral("S");
    int scroll = 1;
    std::function<void()> onFindings;
    QStringList log;
    QStringList titles;
    QQueue<Answer> answers;

  private:
    QHash<QString, QString> m_texts;
};

// A declaration on the form, on a fresh demo workspace: the box model holds
// the texts as the form shows them (written without the change dispatch,
// as the form stands when the user presses a button), the form state and the
// fake form the rest.
//
// Fixture files are lines of "key=value" (the value taken as written,
// trailing blanks included; "#" starts a comment line):
//   300=1,000                 box text
//   TxtTelefono=4215678       control text (form names, see ControlRef)
//   OptAgraria=0              option pair: the selected button, -1 none
//   CmbTipDoc245=01  - ...    partner document-type item (also FormState)
//   cboTipDocRepLegal=06 ...  legal representative's document-type item
//   disabled=OptAgraria(0) 250  controls or boxes disabled (enabled= again)
//   locked=151                boxes locked
//   hidden=SSTab2.2 SSTab4.2  tabs hidden (shown= shows them again)
//   include=other.decl        the lines of another fixture first
//   SSTab1=5                  selected tab
//   iAccion=1, sRuc=..., sNuevaDecl=N, HScrollSocios=3
//   formapago=C, banco=02, numcheque=123
//   supplier=RUC|name|mto_acogim   working supplier row (TMPF935REPROV)
//   loss=RUC|year|amount           prior-year loss row (F935PTCEA)
struct ValidationFixture
{
    ValidationFixture() : model(ws.session(), Formulas{})
    {
        Session &s = ws.session();
        s.messages = &form;
        s.busy = &form;
        model.setView(&form);
        model.boxes().setChangeHandler({});
    }

    Session &session() { return ws.session(); }

    static QString dataPath(const QString &relative)
    {
        return QStringLiteral(QV_VALIDATION_TEST_DIR "/") + relative;
    }

    // Applies every line of a fixture file; false (with *error) on a line it
    // does not understand.
    bool load(const QString &file, QString *error)
    {
        QFile f(dataPath(file));
        if (!f.open(QIODevice::ReadOnly)) {
            *error = f.errorString() + u' ' + f.fileName();
            return false;
        }
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        for (QString line : lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            if (!apply(line)) {
                *error = QStringLiteral("bad line: ") + line;
                return false;
            }
        }
        return true;
    }

    // One "key=value" line, as in a fixture file.
    bool apply(const QString &line)
    {
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0)
            return false;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        FormState &st = model.state();
        bool isNumber = false;
        const int box = key.toInt(&isNumber);
        if (isNumber) {
            model.boxes().setText(box, value);
            return true;
        }
        if (OptionPair *pair = option(key)) {
            pair->selected = value.toInt();
            return true;
        }
        if (key == u"include") {
            QString error;
            return load(value, &error);
        }
        if (key == u"disabled" || key == u"enabled" || key == u"locked" || key == u"hidden" ||
            key == u"shown") {
            for (const QString &item : value.split(u' ', Qt::SkipEmptyParts)) {
                bool n = false;
                const int b = item.toInt(&n);
                if (key == u"locked")
                    model.boxes().setLocked(b, true);
                else if (key == u"hidden" || key == u"shown")
                    st.tabVisible[size_t(tabControl(item.section(u'.', 0, 0)))]
                                 [size_t(item.section(u'.', 1).toInt())] = key == u"shown";
                else if (n)
                    model.boxes().setEnabled(b, key == u"enabled");
                else if (key == u"enabled")
                    form.disabled.remove(item);
                else
                    form.disabled.insert(item);
            }
            return true;
        }
        if (key.startsWith(u"SSTab")) {
            st.tab[size_t(tabControl(key))] = value.toInt();
            return true;
        }
        if (key == u"iAccion")
            st.iAccion = value.toInt();
        else if (key == u"sRuc")
            st.sRuc = value;
        else if (key == u"sNuevaDecl")
            form.nuevaDecl = value;
        else if (key == u"HScrollSocios")
            form.scroll = value.toInt();
        else if (key == u"formapago")
            st.FormaDePagoZEL1.formapago = value;
        else if (key == u"banco")
            st.FormaDePagoZEL1.banco = value;
        else if (key == u"numcheque")
            st.FormaDePagoZEL1.numcheque = value;
        else if (key == u"cboTipDocRepLegal")
            st.cboTipDocRepLegal = value;
        else if (key == u"supplier")
            return addSupplier(value.split(u'|'));
        else if (key == u"loss")
            return addLoss(value.split(u'|'));
        else {
            ControlRef ref{FormControl::CmbRuc};
            if (!ControlRef::fromName(key, &ref))
                return false;
            if (ref.control == FormControl::CmbTipDoc)
                st.CmbTipDoc[size_t(ref.index - 245)] = value;
            form.setText(key, value);
        }
        return true;
    }

    OptionPair *option(const QString &name)
    {
        FormState &st = model.state();
        const QHash<QString, OptionPair *> pairs = {
            {QStringLiteral("OptTipoCont"), &st.OptTipoCont},
            {QStringLiteral("OptConvEstab"), &st.OptConvEstab},
            {QStringLiteral("OptAgraria"), &st.OptAgraria},
            {QStringLiteral("OptDomiciliado"), &st.OptDomiciliado},
            {QStringLiteral("OptUbicAmazonia"), &st.OptUbicAmazonia},
            {QStringLiteral("OptLeyAmazonia"), &st.OptLeyAmazonia},
            {QStringLiteral("OptDomFiscal"), &st.OptDomFiscal},
            {QStringLiteral("OptZona"), &st.OptZona},
            {QStringLiteral("OptRectifica"), &st.OptRectifica},
        };
        return pairs.value(name, nullptr);
    }

    static TabControl tabControl(const QString &name)
    {
        if (name == u"SSTab2")
            return TabControl::SSTab2;
        if (name == u"SSTab3")
            return TabControl::SSTab3;
        if (name == u"SSTab4")
            return TabControl::SSTab4;
        return TabControl::SSTab1;
    }

    bool addSupplier(const QStringList &parts)
    {
        if (parts.size() != 3)
            return false;
        static int serial = 0;
        ++serial;
        const QVariant benefit = parts[2] == u"NULL" ? QVariant() : QVariant(parts[2]);
        return !session()
                    .gdbBase
                    .exec(QStringLiteral("INSERT INTO TMPF935REPROV (Tip_Doc_d, doc_id_d, "
                                         "periodo, Formulario, cod_bien, tip_doc_prov, "
                                         "doc_id_prov, des_doc_prov, des_nom_razon, ind_domic, "
                                         "mto_adquisic, mto_acogim, cNumero) VALUES (6, ?, "
                                         "'2001', '0935', '01', 6, ?, 'RUC', ?, 1, '1000', ?, "
                                         "'000000')"),
                          {parts[0], QString::number(20000000000LL + serial), parts[1], benefit})
                    .isError();
    }

    bool addLoss(const QStringList &parts)
    {
        if (parts.size() != 3)
            return false;
        return !session()
                    .gdbBase
                    .exec(QStringLiteral("INSERT INTO F935PTCEA (TIP_DOC_D, DOC_ID_D, PERIODO, "
                                         "FORMULARIO, Anho, Importe, cNumero) VALUES (6, ?, "
                                         "'2001', '0935', ?, ?, '000000')"),
                          {parts[0], parts[1], parts[2].toDouble()})
                    .isError();
    }

    // The findings file's bytes.
    QByteArray findingsBytes()
    {
        QFile f(session().gsArchMens);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TestWorkspace ws;
    FakeForm form;
    BoxModel model;
};
