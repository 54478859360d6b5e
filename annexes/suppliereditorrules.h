#pragma once

#include "itemlist.h"
#include "messagesink.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

struct Session;

// The rules of frmProveedor, the editor of one reinvestment supplier row,
// without a screen. A row is a named supplier ("PROV": a third party or
// the declarant itself, who built or made the assets) or the aggregate row
// of the other suppliers ("OTRO"). The window binds its two lists to
// cboPaises() and cboTipDocProv(), shows each control's state after
// changed(), passes the user's choices, texts and keys in, and moves the
// focus where focusRequested() asks.
class SupplierEditorRules : public QObject
{
    Q_OBJECT

  public:
    enum Control
    {
        OptTerceros,   // origin: "Proveedor (Terceros)"
        OptDeclarante, // origin: the declarant
        OptDomiciliado,
        OptNoDomiciliado,
        CboPaises,
        TxtDescPais,
        CboTipDocProv,
        TxtDescDocProv,
        TxtNumDocProv,
        TxtNomRazonProv,
        TxtTotAdquisic,
        TxtTotAcogim,
        CmdAceptar,
        CmdSalir
    };
    enum Frame
    {
        FraOrigenAdqui,
        FraCondicDomicilio,
        FraNoDomic,
        FraIdProveedor
    };

    // What a text box shows and allows. `maxLength` limits typing only: a
    // text set by the rules is never cut to it.
    struct Box
    {
        QString text;
        bool enabled = true;
        bool locked = false;
        bool visible = true;
        bool grey = false;
        int maxLength = 0;
    };

    // The entries Valida checks.
    struct Input
    {
        QString sTipoIngreso; // "PROV" or "OTRO"
        int iAccion = 0;
        QString sRuc;
        int origin = -1;      // -1 none, 0 third party, 1 the declarant
        int domicile = -1;    // -1 none, 0 not domiciled, 1 domiciled
        QString country;      // the country list's text
        QString documentType; // the document-type list's text
        QString description;
        QString number;
        QString name;
        QString acquisition;
        QString benefit;
    };
    // The checks that need the reference data or the table, asked only when
    // Valida gets to them.
    struct Checks
    {
        std::function<bool(const QString &typeCode, const QString &number)> validaDocumento;
        std::function<bool(const QString &number)> validaRuc;
        // The asset type's rows besides the declarant's own; nothing when
        // they cannot be read.
        std::function<std::optional<int>()> otherRows;
    };
    // The first check that fails: its number (1 to 17), message and the
    // control that takes the focus (-1 none). Check 0 passes; -1 is a read
    // that failed (no message of its own).
    struct Finding
    {
        int check = 0;
        QString message;
        int focus = -1;
        bool passed() const { return check == 0; }
    };
    static Finding Valida(const Input &input, const Checks &checks);

    // The numeric value of a document-type item's code (characters 1-2).
    static int typeCode(const QString &documentTypeItem);

    // The result of a key for a control: the key to use (0 drops it) and
    // whether the focus moves on first (Enter).
    struct Key
    {
        int keyAscii = 0;
        bool tab = false;
    };

    enum class Outcome
    {
        Stay,
        Close
    };

    explicit SupplierEditorRules(Session &s, QObject *parent = nullptr);

    static QString caption() { return QStringLiteral("Activo Fijo - Detalle de Proveedores"); }
    static int helpContext() { return 1001; }

    // Public properties, set before the dialog loads; nTipDocProv and
    // sDocProv also name the row written last.
    QString sActivoFijo;
    QString sRuc;
    int iAccion = 0;
    bool bHistorico = false;
    QString sCorrel;
    int nTipDocProv = 0;
    QString sDocProv;
    QString sTipoIngreso;
    QString sRetorno;

    void load();

    // State shown by the window.
    int origin() const { return m_origin; }
    int domicile() const { return m_domicile; }
    ItemList &cboPaises() { return m_paises; }
    ItemList &cboTipDocProv() { return m_tipDoc; }
    const Box &box(Control control) const;
    bool controlEnabled(Control control) const;
    bool controlVisible(Control control) const;
    bool frameEnabled(Frame frame) const;
    bool frameVisible(Frame frame) const;
    // The labels "Tip.Doc.", "Descripción del Documento", "Número del
    // Documento".
    bool documentLabelsVisible() const { return !m_otherSuppliers; }
    bool aceptarEnabled() const { return m_aceptarEnabled; }
    QString lblActivo() const { return m_lblActivo; }

    // The user's doings.
    void chooseOrigin(int index);
    void chooseDomicile(int index);
    void setText(Control control, const QString &text);
    Key keyPress(Control control, int keyAscii);
    // The amount boxes take the focus (plain digits) and lose it (thousands
    // separators).
    void enterAmount(Control control);
    void leaveAmount(Control control);
    Outcome aceptar();

  signals:
    void changed();
    void focusRequested(int control);

  private:
    Box &edit(Control control);
    Input input() const;
    QString codBien() const;
    void origenClick(int index);
    void domicilioClick(int index);
    void tipDocClick();
    void paisClick();
    void hideForOtherSuppliers();
    void limpiaProveedor();
    void message(const QString &text, MessageSink::Icon icon);

    Session &m_s;
    ItemList m_paises;
    ItemList m_tipDoc;
    Box m_descPais;
    Box m_descDoc;
    Box m_numDoc;
    Box m_nombre;
    Box m_adquisic;
    Box m_acogim;
    int m_origin = -1;
    int m_domicile = -1;
    bool m_origenEnabled = true;
    bool m_condicEnabled = true;
    bool m_noDomicVisible = true;
    bool m_idEnabled = true;
    bool m_paisesEnabled = true;
    bool m_tipDocEnabled = true;
    bool m_otherSuppliers = false;
    bool m_aceptarEnabled = true;
    QString m_lblActivo;
    // The stored description of the row being changed: a change writes to
    // that row even when the document type's name has changed since.
    std::optional<QString> m_loadedDescription;
};
