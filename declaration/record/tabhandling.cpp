/*
 * Reacts to the four tab controls of the declaration form. tabChosen sends each change to its
 * handler, which records the tab in iTabActual, sets the help context and focuses the first usable
 * entry of the page in view. focusBox and focusControl focus only an entry that is enabled and
 * whose main tab and sub-tab are both in view, so a handler may try several. SSTab1_GotFocus keeps
 * the box pages behind the identification hook, and SSTab4 handling calls back into it.
 * m_sstab4Depth stops the two from calling each other without end.
 */
#include "tabhandling.h"

#include "declarationform.h"
#include "session.h"

#include <initializer_list>

namespace {

// A tab control and the index of the tab that must be in view.
struct Page
{
    TabControl control;
    int index;
};

// Where the entries the handlers focus stand: the main tab and, inside
// it, the sub-tab.
QList<Page> placeOfBox(int box)
{
    // Any box not listed is placed on SSTab1 tab 4.
    switch (box) {
    case 300:
    case 316:
        return {{TabControl::SSTab1, 1}, {TabControl::SSTab3, 0}};
    case 331:
    case 344:
        return {{TabControl::SSTab1, 1}, {TabControl::SSTab3, 1}};
    case 461:
        return {{TabControl::SSTab1, 1}, {TabControl::SSTab3, 2}};
    case 103:
        return {{TabControl::SSTab1, 2}};
    case 114:
    case 123:
        return {{TabControl::SSTab1, 3}};
    default:
        // The debt boxes 137, 140, 141, 144 and 145.
        return {{TabControl::SSTab1, 4}};
    }
}

QList<Page> placeOfControl(const QString &name)
{
    // Any name other than the two checked is placed on the partners sub-tab.
    if (name == u"TxtTelefono")
        return {{TabControl::SSTab1, 0}, {TabControl::SSTab2, 0}};
    if (name == u"TxtNombreA")
        return {{TabControl::SSTab1, 5}, {TabControl::SSTab4, 0}};
    // cboTipoSocio240, the first partner's type.
    return {{TabControl::SSTab1, 5}, {TabControl::SSTab4, 1}};
}

} // namespace

TabHandling::TabHandling(DeclarationForm &form) : m_form(form) {}

void TabHandling::setBusy(bool busy)
{
    // Without a busy pointer in the session the pointer is left as it is.
    if (BusyPointer *pointer = m_form.session().busy)
        pointer->setBusy(busy);
}

void TabHandling::showBoxPages(bool visible)
{
    // Pages 1, 2, 4 and 5 of frame1 are shown or hidden together; frame1(3) is left as it stands.
    for (int page : {1, 2, 4, 5})
        m_form.controls().setVisible(QStringLiteral("frame1(%1)").arg(page), visible);
}

void TabHandling::repaint(const QString &frame)
{
    FormControls &c = m_form.controls();
    // Hiding then showing forces a redraw; the frame ends visible whatever it was before.
    c.setVisible(frame, false);
    c.setVisible(frame, true);
}

bool TabHandling::pageShown(TabControl control, int index) const
{
    return m_form.state().currentTab(control) == index;
}

bool TabHandling::focusBox(int box)
{
    // Fails without focusing when the box is disabled or any page of its place is out of view,
    // e.g. box 103 while SSTab1 shows tab 1.
    if (!m_form.model().boxes().isEnabled(box))
        return false;
    for (const Page &p : placeOfBox(box))
        if (!pageShown(p.control, p.index))
            return false;
    m_form.model().setFocus(box);
    return true;
}

bool TabHandling::focusControl(const QString &name)
{
    if (!m_form.controls().isEnabled(name))
        return false;
    for (const Page &p : placeOfControl(name))
        if (!pageShown(p.control, p.index))
            return false;
    m_form.model().setFocus(name);
    return true;
}

void TabHandling::tabChosen(TabControl control)
{
    switch (control) {
    case TabControl::SSTab1:
        SSTab1_GotFocus();
        break;
    case TabControl::SSTab2:
        SSTab2_GotFocus();
        break;
    case TabControl::SSTab3:
        SSTab3_GotFocus();
        break;
    case TabControl::SSTab4:
        SSTab4_Click();
        break;
    }
}

void TabHandling::SSTab1_GotFocus()
{
    FormState &st = m_form.state();
    BoxModel &m = m_form.model();
    const DeclarationForm::Hooks &hooks = m_form.hooks();
    setBusy(true);
    // -1 is passed before any tab work; SSTab4 tabs 2 and 3 later pass their own index.
    if (hooks.complementaryGrids)
        hooks.complementaryGrids(-1);

    const int tab = st.currentTab(TabControl::SSTab1);
    if (tab == 0) {
        showBoxPages(true);
        st.iTabActual = 0;
        focusControl(QStringLiteral("TxtTelefono"));
        st.helpContextId = 1034;
        setBusy(false);
        return;
    }
    // Indexes outside 0 to 5 only release the pointer.
    if (tab < 1 || tab > 5) {
        setBusy(false);
        return;
    }

    // Leaving the identification tab: the pages stay hidden until the
    // identification check lets the user through.
    showBoxPages(false);
    // With no gate hook the user goes through; a refusing gate leaves the pages hidden and the
    // pointer released.
    if (hooks.identificationGate && !hooks.identificationGate()) {
        setBusy(false);
        return;
    }
    showBoxPages(true);

    BoxStore &boxes = m.boxes();
    FormControls &c = m_form.controls();
    switch (tab) {
    case 1:
        st.iTabActual = 1;
        for (const char *frame : {"frame1(1)", "frame1(6)", "frame1(7)"})
            repaint(QLatin1String(frame));
        if (c.isVisible(QStringLiteral("Frame26")))
            focusBox(300);
        else if (c.isVisible(QStringLiteral("Frame34")))
            focusBox(316);
        m.processEvents();
        st.helpContextId = 1032;
        m.processEvents();
        break;
    case 2:
        c.setVisible(QStringLiteral("frame1(2)"), true);
        st.iTabActual = 2;
        focusBox(103);
        st.helpContextId = 1031;
        break;
    case 3:
        st.iTabActual = 3;
        if (c.isVisible(QStringLiteral("frame1(3)"))) {
            if (boxes.isEnabled(114))
                focusBox(114);
            else if (boxes.isEnabled(123))
                focusBox(123);
        }
        st.helpContextId = 1029;
        break;
    case 4:
        st.iTabActual = 4;
        // When 137 is disabled, the first enabled box of 140, 141, 144 and 145 is focused, and 137
        // is emptied whether or not one was found.
        if (boxes.isEnabled(137)) {
            focusBox(137);
        } else {
            for (int box : {140, 141, 144, 145}) {
                if (boxes.isEnabled(box)) {
                    focusBox(box);
                    break;
                }
            }
            m.setText(137, QString());
        }
        st.helpContextId = 1030;
        break;
    case 5:
        st.iTabActual = 5;
        m.processEvents();
        st.helpContextId = 1035;
        m.processEvents();
        // SSTab4 takes the focus: its own handling runs, unless it is the
        // one that brought us here.
        if (m_sstab4Depth == 0)
            SSTab4_GotFocus();
        repaint(QStringLiteral("frame1(8)"));
        repaint(QStringLiteral("frame1(5)"));
        // This focus succeeds only while SSTab4 shows tab 0.
        focusControl(QStringLiteral("TxtNombreA"));
        break;
    default:
        break;
    }
    setBusy(false);
}

void TabHandling::SSTab2_GotFocus()
{
    m_form.state().helpContextId = 1034;
}

void TabHandling::SSTab3_GotFocus()
{
    FormState &st = m_form.state();
    const FormControls &c = m_form.controls();
    switch (st.currentTab(TabControl::SSTab3)) {
    case 0:
        st.iTabActual = 0;
        if (c.isVisible(QStringLiteral("Frame26")))
            focusBox(300);
        else if (c.isVisible(QStringLiteral("Frame34")))
            focusBox(316);
        break;
    case 1:
        st.iTabActual = 1;
        if (c.isVisible(QStringLiteral("Frame35")))
            focusBox(331);
        else if (c.isVisible(QStringLiteral("Frame36")))
            focusBox(344);
        break;
    case 2:
        st.iTabActual = 2;
        focusBox(461);
        break;
    default:
        break;
    }
    // The help context is 1032 for every SSTab3 index, even one outside 0 to 2.
    st.helpContextId = 1032;
}

void TabHandling::SSTab4_Click()
{
    BoxModel &m = m_form.model();
    for (int i = 0; i < 5; ++i)
        m.processEvents();
    // A click on SSTab4 runs the whole main-tab handling, identification gate included, after five
    // passes of pending events.
    SSTab1_GotFocus();
}

void TabHandling::SSTab4_GotFocus()
{
    // The guard raises m_sstab4Depth for the whole call and lowers it on every return, so the
    // main-tab handling reached from here does not call back into this method.
    struct Depth
    {
        int &depth;
        explicit Depth(int &d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    } inside(m_sstab4Depth);

    FormState &st = m_form.state();
    BoxModel &m = m_form.model();
    const DeclarationForm::Hooks &hooks = m_form.hooks();
    if (hooks.complementaryGrids)
        hooks.complementaryGrids(-1);

    switch (st.currentTab(TabControl::SSTab4)) {
    case 0:
        st.iTabActual = 0;
        focusControl(QStringLiteral("TxtNombreA"));
        st.helpContextId = 1036;
        break;
    case 1:
        st.iTabActual = 1;
        focusControl(QStringLiteral("cboTipoSocio240"));
        st.helpContextId = 1037;
        break;
    case 2:
        st.iTabActual = 2;
        if (hooks.complementaryGrids)
            hooks.complementaryGrids(2);
        m.processEvents();
        st.helpContextId = 1038;
        break;
    case 3:
        // Coming from another tab, the main tab's handling runs first (the
        // identification check and the complementary tab's set-up).
        if (st.iTabActual != 3)
            SSTab1_GotFocus();
        // Set after the main-tab handling, which may itself have set iTabActual to 5.
        st.iTabActual = 3;
        if (hooks.complementaryGrids)
            hooks.complementaryGrids(3);
        m.processEvents();
        st.helpContextId = 1033;
        break;
    default:
        break;
    }
}
