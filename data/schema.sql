-- Schema of the declaration database (form 935, tax year 2001).
--
-- Column order matters: the row control code (cNumero) sums a table's leading
-- columns as numbers and weighs the characters of the columns after them, and
-- supplier rows are copied between F935REPROV, TMPF935REPROV and HF935REPROV
-- column by column. Keep every table's columns in the order written here;
-- cNumero is always the last column of a table that carries one.
--
-- Text keys (RUC, codes, box numbers, user names) compare without regard to
-- case (COLLATE NOCASE). Amounts of the declaration are whole soles held as
-- plain digit texts ("###########0", a leading "-" for a negative amount).
-- Date columns are ISO 8601 texts ("yyyy-mm-dd", "yyyy-mm-dd hh:mm:ss");
-- CAB.fec_pro is the exception and holds its "dd/mm/yyyy" text.
--
-- There are no foreign keys on purpose: prior-year losses, non-domiciled
-- expenses and working supplier rows are written before the declaration has a
-- header, a sent copy may have box rows without its header, and declarations
-- may outlive their contributor row.
--
-- The database is shared by the declaration program, the summary writer and
-- whoever fills the reference and history tables: it is created in WAL mode,
-- so readers never wait for a writer. The mode is kept in the file; the
-- logon never switches it (that would need the file to itself).

PRAGMA journal_mode = WAL;

------------------------------------------------------------------------------
-- Saved declarations
------------------------------------------------------------------------------

-- Declaration header. A row holding only the key and cNumero "0" is a
-- provisional header made by an annex dialog before the first save.
CREATE TABLE CAB (
    doc_id_d    TEXT    NOT NULL COLLATE NOCASE,  -- RUC of the declarant
    Tip_doc_d   INTEGER NOT NULL,                 -- always 6 (RUC)
    periodo     TEXT    NOT NULL COLLATE NOCASE,  -- "2001"
    Formulario  TEXT    NOT NULL COLLATE NOCASE,  -- "0935"
    fec_pro     TEXT,                             -- day of the last save, "dd/mm/yyyy"
    bcolibrad   TEXT,                             -- bank of the cheque (list 004), else " "
    nrocheque   TEXT,                             -- cheque number, else " "
    cheque      TEXT,                             -- amount paid by cheque, else " "
    efectivo    TEXT,                             -- amount paid in cash, else " "
    estado      INTEGER,                          -- 0 complete, 9 incomplete
    rectifica   TEXT,                             -- "1" rectifying, "0" not, "" unanswered
    cNumero     TEXT,                             -- row control code, "0" when provisional
    PRIMARY KEY (doc_id_d, Tip_doc_d, periodo, Formulario)
);

-- One row per non-empty box of a saved declaration.
CREATE TABLE DET (
    doc_id_d    TEXT    NOT NULL COLLATE NOCASE,
    Tip_Doc_d   INTEGER NOT NULL,
    periodo     TEXT    NOT NULL COLLATE NOCASE,
    Formulario  TEXT    NOT NULL COLLATE NOCASE,
    Casilla     TEXT    NOT NULL COLLATE NOCASE,  -- box number, three digits ("002".."871")
    i_valor     TEXT,                             -- stored box value
    idcasilla   TEXT,                             -- "05" for box 180, "01" otherwise
    cNumero     TEXT,
    PRIMARY KEY (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla)
);

-- Monthly advance payments behind box 128: January of the year to March of
-- the next (15 months), assistant type "4".
CREATE TABLE ACTA (
    DOC_ID_D    TEXT    NOT NULL COLLATE NOCASE,
    TIP_DOC_D   INTEGER NOT NULL,
    PERIODO     TEXT    NOT NULL COLLATE NOCASE,
    FORMULARIO  TEXT    NOT NULL COLLATE NOCASE,
    PER_PAG     TEXT    NOT NULL COLLATE NOCASE,  -- month of payment, "yyyymm"
    saluti      TEXT,                             -- use of the balance in favour, digits or " "
    compen      TEXT,                             -- compensation, digits or " "
    otrcre      TEXT,                             -- other credits, digits or " "
    pago_r      TEXT,                             -- amount paid, digits or " "
    TIPO_ASIST  TEXT    NOT NULL COLLATE NOCASE,  -- "4"
    FACTOR      TEXT,                             -- update factor, exact decimal text ("1.024", "1")
    cNumero     TEXT,
    PRIMARY KEY (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, TIPO_ASIST)
);

-- Expenses and costs with beneficiaries not domiciled in the country.
CREATE TABLE F935NODOMIC (
    doc_id_d     TEXT    NOT NULL COLLATE NOCASE,
    Tip_Doc_d    INTEGER NOT NULL,
    periodo      TEXT    NOT NULL COLLATE NOCASE,
    Formulario   TEXT    NOT NULL COLLATE NOCASE,
    Semana       INTEGER NOT NULL,                -- always 0
    Tipo_doc     TEXT    NOT NULL COLLATE NOCASE, -- beneficiary's document type, free text (15)
    nro_doc      TEXT    NOT NULL COLLATE NOCASE, -- beneficiary's document number (15)
    beneficiario TEXT,                            -- name (25)
    cod_pais     TEXT    COLLATE NOCASE,          -- country, list 976
    direccion    TEXT,                            -- address (30)
    No_retencion TEXT,                            -- not subject to withholding, digits
    retencion    TEXT,                            -- subject to withholding, digits
    mto_retenido TEXT,                            -- amount withheld, digits
    cNumero      TEXT,
    PRIMARY KEY (doc_id_d, Tip_Doc_d, periodo, Formulario, Semana, Tipo_doc, nro_doc)
);

-- Prior-year tax losses offset in box 108, one row per year of loss.
CREATE TABLE F935PTCEA (
    TIP_DOC_D   INTEGER NOT NULL,
    DOC_ID_D    TEXT    NOT NULL COLLATE NOCASE,
    PERIODO     TEXT    NOT NULL COLLATE NOCASE,
    FORMULARIO  TEXT    NOT NULL COLLATE NOCASE,
    Anho        TEXT    NOT NULL COLLATE NOCASE,  -- year of the loss, four digits
    Importe     REAL,                             -- amount of the loss, whole soles
    cNumero     TEXT,
    PRIMARY KEY (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, Anho)
);

-- Reinvestment suppliers by asset type (box 112) of saved declarations.
-- Same columns, same order as TMPF935REPROV: rows are copied by position.
CREATE TABLE F935REPROV (
    Tip_Doc_d     INTEGER NOT NULL,
    doc_id_d      TEXT    NOT NULL COLLATE NOCASE,
    periodo       TEXT    NOT NULL COLLATE NOCASE,
    Formulario    TEXT    NOT NULL COLLATE NOCASE,
    cod_bien      TEXT    NOT NULL COLLATE NOCASE, -- asset type, list 910
    tip_doc_prov  INTEGER NOT NULL,                -- supplier's document type (list 044), 0 for other suppliers
    doc_id_prov   TEXT    NOT NULL COLLATE NOCASE, -- "999999999999999" for other suppliers
    des_doc_prov  TEXT    NOT NULL COLLATE NOCASE, -- document description (30)
    des_nom_razon TEXT,                            -- supplier's name
    ind_domic     INTEGER,                         -- 0 not domiciled, 1 domiciled, 9 other suppliers
    cod_pais      TEXT    COLLATE NOCASE,          -- country (list 976) of a non-domiciled supplier
    mto_adquisic  TEXT,                            -- acquisition value, digits
    mto_acogim    TEXT,                            -- amount taken for the benefit, digits
    cNumero       TEXT,
    PRIMARY KEY (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov)
);

-- Working copy of the reinvestment suppliers edited by the reinvestment
-- dialogs; emptied, filled and copied back by the declaration form.
CREATE TABLE TMPF935REPROV (
    Tip_Doc_d     INTEGER NOT NULL,
    doc_id_d      TEXT    NOT NULL COLLATE NOCASE,
    periodo       TEXT    NOT NULL COLLATE NOCASE,
    Formulario    TEXT    NOT NULL COLLATE NOCASE,
    cod_bien      TEXT    NOT NULL COLLATE NOCASE,
    tip_doc_prov  INTEGER NOT NULL,
    doc_id_prov   TEXT    NOT NULL COLLATE NOCASE,
    des_doc_prov  TEXT    NOT NULL COLLATE NOCASE,
    des_nom_razon TEXT,
    ind_domic     INTEGER,
    cod_pais      TEXT    COLLATE NOCASE,
    mto_adquisic  TEXT,
    mto_acogim    TEXT,
    cNumero       TEXT,
    PRIMARY KEY (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov)
);

------------------------------------------------------------------------------
-- Sent copies (filled outside this program; keyed also by the copy number)
------------------------------------------------------------------------------

-- Header of a sent copy: the CAB columns with the copy number after the key,
-- then the order number, the date sent and the control number.
CREATE TABLE HCAB (
    doc_id_d    TEXT    NOT NULL COLLATE NOCASE,
    Tip_doc_d   INTEGER NOT NULL,
    periodo     TEXT    NOT NULL COLLATE NOCASE,
    Formulario  TEXT    NOT NULL COLLATE NOCASE,
    CORREL      TEXT    NOT NULL COLLATE NOCASE,  -- copy number
    fec_pro     TEXT,
    bcolibrad   TEXT,
    nrocheque   TEXT,
    cheque      TEXT,
    efectivo    TEXT,
    estado      INTEGER,
    rectifica   TEXT,
    NORDEN      NUMERIC,                          -- order number, first part; NULL until recorded
    FEC_ENV     TEXT,                             -- date sent, "yyyy-mm-dd"
    CONTROL     TEXT,                             -- control number of the sent declaration
    cNumero     TEXT,
    PRIMARY KEY (doc_id_d, Tip_doc_d, periodo, Formulario, CORREL)
);

-- Box rows of a sent copy. The order-number row (box 806) written by this
-- program takes its control code over the first seven columns.
CREATE TABLE HDET (
    Tip_Doc_d   INTEGER NOT NULL,
    doc_id_d    TEXT    NOT NULL COLLATE NOCASE,
    periodo     TEXT    NOT NULL COLLATE NOCASE,
    Formulario  TEXT    NOT NULL COLLATE NOCASE,
    Correl      TEXT    NOT NULL COLLATE NOCASE,
    Casilla     TEXT    NOT NULL COLLATE NOCASE,
    i_valor     TEXT,
    idcasilla   TEXT,
    estado      INTEGER,
    cNumero     TEXT,
    PRIMARY KEY (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla)
);

CREATE TABLE HACTA (
    DOC_ID_D    TEXT    NOT NULL COLLATE NOCASE,
    TIP_DOC_D   INTEGER NOT NULL,
    PERIODO     TEXT    NOT NULL COLLATE NOCASE,
    FORMULARIO  TEXT    NOT NULL COLLATE NOCASE,
    CORREL      TEXT    NOT NULL COLLATE NOCASE,
    PER_PAG     TEXT    NOT NULL COLLATE NOCASE,
    saluti      TEXT,
    compen      TEXT,
    otrcre      TEXT,
    pago_r      TEXT,
    TIPO_ASIST  TEXT    NOT NULL COLLATE NOCASE,
    FACTOR      TEXT,                             -- as ACTA.FACTOR
    cNumero     TEXT,
    PRIMARY KEY (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, TIPO_ASIST)
);

CREATE TABLE HF935NODOMIC (
    doc_id_d     TEXT    NOT NULL COLLATE NOCASE,
    Tip_Doc_d    INTEGER NOT NULL,
    periodo      TEXT    NOT NULL COLLATE NOCASE,
    Formulario   TEXT    NOT NULL COLLATE NOCASE,
    CORREL       TEXT    NOT NULL COLLATE NOCASE,
    Semana       INTEGER NOT NULL,
    Tipo_doc     TEXT    NOT NULL COLLATE NOCASE,
    nro_doc      TEXT    NOT NULL COLLATE NOCASE,
    beneficiario TEXT,
    cod_pais     TEXT    COLLATE NOCASE,
    direccion    TEXT,
    No_retencion TEXT,
    retencion    TEXT,
    mto_retenido TEXT,
    cNumero      TEXT,
    PRIMARY KEY (doc_id_d, Tip_Doc_d, periodo, Formulario, CORREL, Semana, Tipo_doc, nro_doc)
);

CREATE TABLE HF935PTCEA (
    TIP_DOC_D   INTEGER NOT NULL,
    DOC_ID_D    TEXT    NOT NULL COLLATE NOCASE,
    PERIODO     TEXT    NOT NULL COLLATE NOCASE,
    FORMULARIO  TEXT    NOT NULL COLLATE NOCASE,
    CORREL      TEXT    NOT NULL COLLATE NOCASE,
    Anho        TEXT    NOT NULL COLLATE NOCASE,
    Importe     REAL,
    cNumero     TEXT,
    PRIMARY KEY (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, Anho)
);

-- The copy number stands just before the last column: loading a sent copy
-- copies every other column, in order, into the working table TMPF935REPROV.
-- The two names are lower case because that copy looks them up exactly.
CREATE TABLE HF935REPROV (
    Tip_Doc_d     INTEGER NOT NULL,
    doc_id_d      TEXT    NOT NULL COLLATE NOCASE,
    periodo       TEXT    NOT NULL COLLATE NOCASE,
    Formulario    TEXT    NOT NULL COLLATE NOCASE,
    cod_bien      TEXT    NOT NULL COLLATE NOCASE,
    tip_doc_prov  INTEGER NOT NULL,
    doc_id_prov   TEXT    NOT NULL COLLATE NOCASE,
    des_doc_prov  TEXT    NOT NULL COLLATE NOCASE,
    des_nom_razon TEXT,
    ind_domic     INTEGER,
    cod_pais      TEXT    COLLATE NOCASE,
    mto_adquisic  TEXT,
    mto_acogim    TEXT,
    correl        TEXT    NOT NULL COLLATE NOCASE,
    cnumero       TEXT,
    PRIMARY KEY (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, correl)
);

------------------------------------------------------------------------------
-- Reference and shared tables (supplied with the database; SPOOL is appended)
------------------------------------------------------------------------------

-- Contributors. Queries return all columns in this order.
CREATE TABLE CONT (
    Tip_doc_d    INTEGER NOT NULL,                -- 6 (RUC)
    Doc_id_d     TEXT    NOT NULL COLLATE NOCASE, -- RUC
    Nombre       TEXT,                            -- registered name
    Usuario      TEXT    COLLATE NOCASE,          -- user who owns the contributor
    Tipo_Ingreso INTEGER,                         -- income type
    PRIMARY KEY (Tip_doc_d, Doc_id_d)
);

-- Reference lists: Funcion holds fixed-position fields per list.
CREATE TABLE PARAM (
    Numero      TEXT    NOT NULL COLLATE NOCASE,  -- list code ("001", "044", "975", ...)
    Argumento   TEXT    NOT NULL COLLATE NOCASE,  -- entry key within the list
    Funcion     TEXT,
    PRIMARY KEY (Numero, Argumento)
);

-- Users and their class: "0" sees every contributor, any other value only
-- the contributors whose CONT.Usuario is the user.
CREATE TABLE CLAVES (
    Usuario     TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,
    Tipo        TEXT
);

-- Message texts by four-digit code.
CREATE TABLE ERROR (
    CodError    TEXT    NOT NULL COLLATE NOCASE PRIMARY KEY,  -- "0039"
    DescError   TEXT
);

-- One row per page-description file in the report folder. File numbers run
-- over all report codes, sequences per report code; both are zero-filled so
-- that the largest text is the largest number.
CREATE TABLE SPOOL (
    CodRep      TEXT    NOT NULL COLLATE NOCASE,  -- "TQD001", "TQD003", "TQD005"
    Secuencia   TEXT    NOT NULL COLLATE NOCASE,  -- six digits
    Archivo     TEXT    NOT NULL COLLATE NOCASE,  -- eight digits and ".PRN"
    Fecha       TEXT,                             -- registration time, "yyyy-mm-dd hh:mm:ss"
    Usuario     TEXT,                             -- user name of the registering program
    Tip_Doc_d   TEXT,                             -- taxpayer's document type, as the caller passes it
    doc_id_d    TEXT,                             -- taxpayer's document number, as passed
    UNIQUE (Archivo),
    UNIQUE (CodRep, Secuencia)
);

PRAGMA user_version = 2;
