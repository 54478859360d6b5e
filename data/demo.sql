-- Demo data for the 935 declaration database.
-- Load into a fresh database after schema.sql. Notes on the contents: README.md.

BEGIN;

-- Users: ADMIN sees every contributor, CONTADOR only its own.
INSERT INTO CLAVES (Usuario, Tipo) VALUES ('ADMIN', '0');
INSERT INTO CLAVES (Usuario, Tipo) VALUES ('CONTADOR', '1');

-- Contributors (document type 6, RUC). Tipo_Ingreso 3: business income;
-- 2: the income type listed by the family's other forms.
INSERT INTO CONT (Tip_doc_d, Doc_id_d, Nombre, Usuario, Tipo_Ingreso) VALUES (6, '20102938471', 'TEXTILES SAN MARTIN DE PORRES S.A.', 'ADMIN', 3);
INSERT INTO CONT (Tip_doc_d, Doc_id_d, Nombre, Usuario, Tipo_Ingreso) VALUES (6, '10408159364', 'HUAMAN TORRES JORGE LUIS', 'CONTADOR', 2);
INSERT INTO CONT (Tip_doc_d, Doc_id_d, Nombre, Usuario, Tipo_Ingreso) VALUES (6, '20336518297', 'DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A.', 'ADMIN', 3);
INSERT INTO CONT (Tip_doc_d, Doc_id_d, Nombre, Usuario, Tipo_Ingreso) VALUES (6, '20451872363', 'CONSTRUCTORA LOS ANDES S.A.C.', 'CONTADOR', 3);
INSERT INTO CONT (Tip_doc_d, Doc_id_d, Nombre, Usuario, Tipo_Ingreso) VALUES (6, '20493721659', 'MADERERA AMAZONICA DEL ORIENTE S.R.L.', 'ADMIN', 3);
INSERT INTO CONT (Tip_doc_d, Doc_id_d, Nombre, Usuario, Tipo_Ingreso) VALUES (6, '20600145275', 'AGROINDUSTRIAL VALLE DEL CHIRA S.A.C.', 'CONTADOR', 3);

-- Messages by code.
INSERT INTO ERROR (CodError, DescError) VALUES ('0009', 'Debe seleccionar primero el tipo de documento.');
INSERT INTO ERROR (CodError, DescError) VALUES ('0010', 'El número de documento no es válido para el tipo de documento seleccionado.');
INSERT INTO ERROR (CodError, DescError) VALUES ('0039', 'Debe seleccionar la ubicación geográfica (ubigeo).');
INSERT INTO ERROR (CodError, DescError) VALUES ('0151', 'La declaración ha sido grabada satisfactoriamente.');
INSERT INTO ERROR (CodError, DescError) VALUES ('0152', 'La declaración ha sido grabada, pero está incompleta. Use la opción Validar para revisar las inconsistencias.');

-- Reference lists. Funcion holds fixed-position fields (1-based character positions):
--   001 district    1-30 name, 32 Amazon zone ("1" zone 1, "2" zone 2, blank none)
--   004 bank        1-36 name, 38-49 short name ("00": no bank)
--   030 department  1-25 name;  031 province 1-30 name
--   044 doc. type   1-30 long name, 32-42 short name, 46-47 length, 52 partner, 56-57 order,
--                   82 legal representative, 85 non-domiciled supplier, 86 domiciled supplier,
--                   128 data type (0 general, 5 digits only), 130 length type (0 maximum, 1 exact)
--   404 UIT         1-12 amount (keys in descending order)
--   910 asset type  1-40 name;  976 country 1-40 name;  978 partner type 1-30 name
--   975 price index the whole text is the index number of the month
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '010101', 'CHACHAPOYAS                    1');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '040101', 'AREQUIPA                        ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '070101', 'CALLAO                          ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '080101', 'CUSCO                           ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '130101', 'TRUJILLO                        ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '150101', 'LIMA                            ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '150122', 'MIRAFLORES                      ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '150130', 'SAN BORJA                       ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '150131', 'SAN ISIDRO                      ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '160101', 'IQUITOS                        2');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '170101', 'TAMBOPATA                      2');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '200101', 'PIURA                           ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '220101', 'MOYOBAMBA                      1');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '220901', 'TARAPOTO                       1');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '250101', 'CALLERIA                       1');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('001', '250401', 'PURUS                          2');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('004', '00', 'SIN BANCO                            NINGUNO     ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('004', '02', 'BANCO DE CREDITO DEL PERU            B. CREDITO  ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('004', '03', 'BANCO INTERNACIONAL DEL PERU         INTERBANK   ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('004', '09', 'BANCO WIESE SUDAMERIS                B. WIESE    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('004', '11', 'BANCO CONTINENTAL                    CONTINENTAL ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('004', '18', 'BANCO DE LA NACION                   B. NACION   ');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '01', 'AMAZONAS                 ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '02', 'ANCASH                   ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '03', 'APURIMAC                 ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '04', 'AREQUIPA                 ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '05', 'AYACUCHO                 ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '06', 'CAJAMARCA                ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '07', 'CALLAO                   ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '08', 'CUSCO                    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '09', 'HUANCAVELICA             ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '10', 'HUANUCO                  ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '11', 'ICA                      ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '12', 'JUNIN                    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '13', 'LA LIBERTAD              ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '14', 'LAMBAYEQUE               ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '15', 'LIMA                     ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '16', 'LORETO                   ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '17', 'MADRE DE DIOS            ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '18', 'MOQUEGUA                 ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '19', 'PASCO                    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '20', 'PIURA                    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '21', 'PUNO                     ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '22', 'SAN MARTIN               ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '23', 'TACNA                    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '24', 'TUMBES                   ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('030', '25', 'UCAYALI                  ');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '0101', 'CHACHAPOYAS                   ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '0401', 'AREQUIPA                      ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '0701', 'CALLAO                        ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '0801', 'CUSCO                         ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '1301', 'TRUJILLO                      ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '1501', 'LIMA                          ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '1601', 'MAYNAS                        ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '1701', 'TAMBOPATA                     ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '2001', 'PIURA                         ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '2201', 'MOYOBAMBA                     ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '2209', 'SAN MARTIN                    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '2501', 'CORONEL PORTILLO              ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('031', '2504', 'PURUS                         ');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('044', '0', 'OTROS TIPOS DE DOCUMENTOS      OTROS         15    0   06                        0  11                                         0 0');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('044', '1', 'DOC. NACIONAL DE IDENTIDAD     DNI           08    1   02                        1  01                                         5 1');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('044', '4', 'CARNET DE EXTRANJERIA          CARNET EXT.   12    1   03                        1  11                                         0 0');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('044', '6', 'REG. UNICO DE CONTRIBUYENTES   RUC           11    1   01                        1  01                                         5 1');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('044', '7', 'PASAPORTE                      PASAPORTE     12    1   04                        1  10                                         0 0');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('044', 'A', 'CED. DIPLOMATICA DE IDENTIDAD  CED. DIPLOM   15    0   05                        0  00                                         0 0');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('404', '20020101', '     3100.00');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('404', '20010101', '     3000.00');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('404', '20000101', '     2900.00');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('404', '19990101', '     2800.00');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('404', '19980101', '     2600.00');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('910', '01', 'MAQUINARIA Y EQUIPO                     ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('910', '02', 'EDIFICACIONES Y OTRAS CONSTRUCCIONES    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('910', '03', 'UNIDADES DE TRANSPORTE                  ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('910', '04', 'MUEBLES Y ENSERES                       ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('910', '05', 'EQUIPOS DE PROCESAMIENTO DE DATOS       ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('910', '06', 'OTROS ACTIVOS FIJOS                     ');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200012', '99.8125');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200101', '100.0000');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200102', '100.2154');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200103', '100.4873');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200104', '100.6310');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200105', '100.8922');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200106', '101.0567');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200107', '101.2945');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200108', '101.4018');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200109', '101.6683');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200110', '101.8892');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200111', '102.1157');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200112', '102.3456');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200201', '102.5110');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200202', '102.6874');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('975', '200203', '102.9031');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9023', 'ALEMANIA                                ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9097', 'ARGENTINA                               ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9105', 'BRASIL                                  ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9169', 'COLOMBIA                                ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9211', 'CHILE                                   ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9239', 'ECUADOR                                 ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9245', 'ESPANA                                  ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9249', 'ESTADOS UNIDOS DE AMERICA               ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9275', 'FRANCIA                                 ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9589', 'PERU                                    ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('976', '9628', 'REINO UNIDO DE GRAN BRETANA E IRLANDA   ');

INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('978', '01', 'PERSONA NATURAL DOMICILIADA   ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('978', '02', 'PERSONA JURIDICA DOMICILIADA  ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('978', '03', 'PERS. NATURAL NO DOMICILIADA  ');
INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('978', '04', 'PERS. JURIDICA NO DOMICILIADA ');

-- A saved declaration of CONSTRUCTORA LOS ANDES S.A.C. (20451872363), complete, paid in cash.
-- Control codes (cNumero) of the demo rows are placeholders.
INSERT INTO CAB (doc_id_d, Tip_doc_d, periodo, Formulario, fec_pro, bcolibrad, nrocheque, cheque, efectivo, estado, rectifica, cNumero) VALUES ('20451872363', 6, '2001', '0935', '15/03/2002', ' ', ' ', ' ', '16519', 0, '0', '123456');

INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '002', '20451872363', '01', '331810');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '005', '0', '01', '469812');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '028', '4215678', '01', '250558');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '100', '265000', '01', '871993');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '101', '0', '01', '571787');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '103', '10000', '01', '931264');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '105', '-2000', '01', '987184');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '106', '273000', '01', '194123');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '107', '0', '01', '336014');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '110', '273000', '01', '516128');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '111', '0', '01', '394294');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '113', '81900', '01', '310097');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '128', '-65381', '01', '293794');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '138', '0', '01', '567911');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '139', '16519', '01', '754707');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '146', '16519', '01', '858216');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '151', '273000', '01', '833951');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '152', '81900', '01', '667873');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '180', '16519', '05', '193298');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '208', '10076543211', '01', '802926');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '209', '15', '01', '704892');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '211', '04512', '01', '876183');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '225', '01', '01', '277080');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '226', '08123456', '01', '439163');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '240', '01', '01', '617412');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '241', '02', '01', '841462');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '245', '01', '01', '510845');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '246', '06', '01', '395890');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '250', '08123456', '01', '985261');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '251', '20511122237', '01', '218271');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '255', '19620815', '01', '732460');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '265', '60', '01', '826642');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '266', '40', '01', '800370');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '270', '19940310', '01', '038576');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '271', '19980601', '01', '778199');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '300', '125000', '01', '336053');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '301', '340000', '01', '563707');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '303', '-15000', '01', '203471');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '305', '410000', '01', '850063');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '319', '600000', '01', '191274');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '321', '450000', '01', '831512');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '322', '180000', '01', '582285');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '323', '60000', '01', '208494');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '328', '-320000', '01', '493857');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '330', '1830000', '01', '671426');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '332', '48000', '01', '508615');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '333', '22000', '01', '980093');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '335', '310000', '01', '212321');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '337', '150000', '01', '738014');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '342', '530000', '01', '347266');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '344', '900000', '01', '878449');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '346', '0', '01', '707392');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '349', '80000', '01', '402018');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '352', '136900', '01', '634364');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '354', '183100', '01', '843270');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '356', '1300000', '01', '475878');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '358', '1830000', '01', '146763');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '400', '125000', '01', '838408');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '401', '340000', '01', '727455');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '403', '-15000', '01', '105542');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '405', '412000', '01', '625164');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '419', '612000', '01', '181744');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '421', '459000', '01', '276009');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '422', '183600', '01', '253144');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '423', '61200', '01', '686411');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '428', '-326400', '01', '796814');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '430', '1851400', '01', '921382');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '432', '48000', '01', '779118');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '433', '22000', '01', '484618');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '435', '310000', '01', '554753');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '437', '150000', '01', '148261');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '442', '530000', '01', '002230');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '444', '900000', '01', '884474');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '446', '15000', '01', '700224');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '449', '81600', '01', '028776');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '452', '138700', '01', '331627');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '454', '186100', '01', '360311');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '456', '1321400', '01', '185268');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '458', '1851400', '01', '405987');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '461', '2850000', '01', '547390');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '462', '-50000', '01', '846222');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '463', '2800000', '01', '748459');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '464', '-1900000', '01', '568525');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '466', '900000', '01', '721774');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '467', '0', '01', '292587');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '468', '-280000', '01', '399237');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '469', '-310000', '01', '343632');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '470', '310000', '01', '816667');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '471', '0', '01', '783441');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '472', '-45000', '01', '831388');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '473', '12000', '01', '282891');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '475', '8000', '01', '130877');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '481', '3000', '01', '723940');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '484', '288000', '01', '292301');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '485', '0', '01', '554368');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '486', '-23000', '01', '039176');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '487', '265000', '01', '742003');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '489', '0', '01', '956661');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '490', '-81900', '01', '864964');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '492', '183100', '01', '761896');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '493', '0', '01', '121775');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '500', '81900', '01', '988599');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '504', '81900', '01', '987212');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '505', '16519', '01', '104158');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '516', 'INVERSIONES AND', '01', '712889');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '517', 'INAS S.A.C.', '01', '499140');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '518', 'GARCIA PEREZ JU', '01', '564738');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '519', 'AN CARLOS', '01', '211264');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '528', '2000', '01', '666156');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '540', '4800', '01', '605447');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '551', '1500', '01', '754565');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '568', '3500', '01', '589973');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '580', '6500', '01', '231606');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '591', '2000', '01', '858313');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '599', 'E', '01', '606662');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '721', '1.1', '01', '148789');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '801', 'CONSTRUCTORA LO', '01', '992939');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '802', '0', '01', '684982');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '803', '0', '01', '806827');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '804', '0', '01', '404320');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '805', '0', '01', '357561');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '807', '1', '01', '798241');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '809', '0', '01', '651761');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '810', '0', '01', '016423');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '814', 'ROSA ELENA', '01', '127761');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '815', 'QUISPE MAMANI', '01', '292263');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '817', 'GARCIA PEREZ', '01', '272002');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '818', 'JUAN CARLOS', '01', '840252');
INSERT INTO DET (doc_id_d, Tip_Doc_d, periodo, Formulario, Casilla, i_valor, idcasilla, cNumero) VALUES ('20451872363', 6, '2001', '0935', '871', '0', '01', '401174');

-- Its monthly advance payments (box 128), with the update factors of a year with REI.
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200101', ' ', ' ', ' ', ' ', '4', '1.024', '513226');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200102', '1000', ' ', ' ', '4800', '4', '1.021', '783578');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200103', ' ', ' ', ' ', '5100', '4', '1.019', '726820');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200104', ' ', ' ', ' ', '4950', '4', '1.017', '611590');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200105', ' ', ' ', ' ', '5200', '4', '1.014', '268636');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200106', ' ', ' ', ' ', '5300', '4', '1.013', '796484');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200107', ' ', ' ', ' ', '5060', '4', '1.01', '688593');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200108', ' ', ' ', ' ', '5400', '4', '1.009', '515141');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200109', ' ', ' ', ' ', '5600', '4', '1.007', '433423');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200110', ' ', ' ', ' ', '5250', '4', '1.005', '395857');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200111', ' ', ' ', ' ', '5500', '4', '1.002', '870279');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200112', ' ', ' ', ' ', '5700', '4', '1', '254977');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200201', ' ', ' ', ' ', '5900', '4', '1', '307928');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200202', ' ', ' ', ' ', ' ', '4', '1', '332811');
INSERT INTO ACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20451872363', 6, '2001', '0935', '200203', ' ', ' ', ' ', ' ', '4', '1', '652263');

-- An expense with a non-domiciled beneficiary.
INSERT INTO F935NODOMIC (doc_id_d, Tip_Doc_d, periodo, Formulario, Semana, Tipo_doc, nro_doc, beneficiario, cod_pais, direccion, No_retencion, retencion, mto_retenido, cNumero) VALUES ('20451872363', 6, '2001', '0935', 0, 'PASAPORTE', 'C03005988', 'MARIA GONZALEZ RUIZ', '9245', 'CALLE ALCALA 120 MADRID', '0', '25000', '7500', '395792');

-- A sent copy of DISTRIBUIDORA COMERCIAL DEL PACIFICO S.A. (20336518297), copy 01,
-- paid by cheque, with prior-year losses and reinvested profits; order number not recorded yet.
INSERT INTO HCAB (doc_id_d, Tip_doc_d, periodo, Formulario, CORREL, fec_pro, bcolibrad, nrocheque, cheque, efectivo, estado, rectifica, NORDEN, FEC_ENV, CONTROL, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '22/03/2002', '02', '00451278', '18000', ' ', 0, '0', NULL, '2002-03-27', '4820017356', '274015');

INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '002', '20336518297', '01', 0, '133372');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '005', '0', '01', 0, '549387');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '012', '451278', '01', 0, '101028');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '015', '02', '01', 0, '190753');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '028', '2643310', '01', 0, '807924');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '100', '207000', '01', 0, '845232');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '101', '0', '01', 0, '278400');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '103', '8000', '01', 0, '273657');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '105', '0', '01', 0, '549363');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '106', '215000', '01', 0, '148144');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '107', '0', '01', 0, '332994');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '108', '-35000', '01', 0, '248540');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '110', '180000', '01', 0, '137739');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '111', '0', '01', 0, '903785');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '112', '60000', '01', 0, '490126');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '113', '48000', '01', 0, '277306');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '128', '-30000', '01', 0, '410072');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '138', '0', '01', 0, '600005');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '139', '18000', '01', 0, '767184');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '146', '18000', '01', 0, '457302');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '151', '120000', '01', 0, '859010');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '152', '36000', '01', 0, '881946');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '153', '12000', '01', 0, '919221');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '180', '18000', '05', 0, '433499');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '208', '10098712343', '01', 0, '972630');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '209', '15', '01', 0, '631639');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '211', '07841', '01', 0, '380146');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '225', '01', '01', 0, '070247');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '226', '09876543', '01', 0, '445833');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '240', '01', '01', 0, '324848');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '245', '01', '01', 0, '315765');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '250', '09876543', '01', 0, '047087');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '255', '19580123', '01', 0, '753844');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '265', '100', '01', 0, '820542');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '270', '19900715', '01', 0, '247711');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '300', '85000', '01', 0, '563250');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '301', '260000', '01', 0, '575346');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '305', '340000', '01', 0, '681576');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '319', '420000', '01', 0, '582962');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '321', '310000', '01', 0, '099345');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '322', '95000', '01', 0, '536196');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '328', '-210000', '01', 0, '553233');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '330', '1300000', '01', 0, '172056');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '332', '30000', '01', 0, '752299');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '335', '240000', '01', 0, '804266');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '337', '80000', '01', 0, '047135');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '342', '350000', '01', 0, '084446');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '344', '600000', '01', 0, '689116');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '348', '60000', '01', 0, '691614');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '349', '45000', '01', 0, '321509');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '352', '86000', '01', 0, '128527');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '354', '159000', '01', 0, '514708');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '356', '950000', '01', 0, '182242');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '358', '1300000', '01', 0, '264271');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '400', '85000', '01', 0, '259125');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '401', '260000', '01', 0, '388883');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '405', '340000', '01', 0, '551597');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '419', '420000', '01', 0, '921071');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '421', '310000', '01', 0, '994921');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '422', '95000', '01', 0, '219604');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '428', '-210000', '01', 0, '678035');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '430', '1300000', '01', 0, '918883');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '432', '30000', '01', 0, '173908');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '435', '240000', '01', 0, '955399');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '437', '80000', '01', 0, '083546');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '442', '350000', '01', 0, '110772');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '444', '600000', '01', 0, '699963');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '448', '60000', '01', 0, '237664');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '449', '45000', '01', 0, '500878');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '452', '86000', '01', 0, '136233');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '454', '159000', '01', 0, '557434');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '456', '950000', '01', 0, '063244');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '458', '1300000', '01', 0, '031822');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '461', '1500000', '01', 0, '161180');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '463', '1500000', '01', 0, '072207');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '464', '-950000', '01', 0, '480826');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '466', '550000', '01', 0, '355921');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '467', '0', '01', 0, '015505');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '468', '-120000', '01', 0, '514097');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '469', '-180000', '01', 0, '527066');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '470', '250000', '01', 0, '645212');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '471', '0', '01', 0, '007965');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '472', '-30000', '01', 0, '682706');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '473', '5000', '01', 0, '867812');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '484', '225000', '01', 0, '297647');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '485', '0', '01', 0, '292222');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '486', '-18000', '01', 0, '669193');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '487', '207000', '01', 0, '087803');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '489', '0', '01', 0, '953612');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '490', '-48000', '01', 0, '541746');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '492', '159000', '01', 0, '043460');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '493', '0', '01', 0, '473002');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '500', '48000', '01', 0, '974281');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '504', '48000', '01', 0, '058070');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '505', '18000', '01', 0, '314623');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '518', 'RAMIREZ SOTO CA', '01', 0, '933251');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '519', 'RLOS ALBERTO', '01', 0, '700240');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '521', '6000', '01', 0, '166062');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '561', '8000', '01', 0, '675629');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '599', 'C', '01', 0, '326684');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '721', '1.1', '01', 0, '795598');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '801', 'DISTRIBUIDORA C', '01', 0, '403681');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '802', '0', '01', 0, '007793');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '803', '0', '01', 0, '694668');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '804', '0', '01', 0, '991362');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '805', '0', '01', 0, '538182');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '807', '1', '01', 0, '010403');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '809', '0', '01', 0, '258488');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '810', '0', '01', 0, '953363');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '814', 'MARIA ISABEL', '01', 0, '894856');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '815', 'FLORES CHAVEZ', '01', 0, '687062');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '817', 'RAMIREZ SOTO', '01', 0, '312434');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '818', 'CARLOS ALBERTO', '01', 0, '860656');
INSERT INTO HDET (Tip_Doc_d, doc_id_d, periodo, Formulario, Correl, Casilla, i_valor, idcasilla, estado, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '871', '0', '01', 0, '431599');

INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200101', ' ', ' ', ' ', ' ', '4', '1', '468196');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200102', ' ', ' ', ' ', '2500', '4', '1', '194006');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200103', ' ', ' ', ' ', '2500', '4', '1', '461064');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200104', ' ', ' ', ' ', '2500', '4', '1', '124331');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200105', ' ', ' ', ' ', '2500', '4', '1', '662130');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200106', ' ', ' ', ' ', '2500', '4', '1', '210548');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200107', ' ', ' ', ' ', '2500', '4', '1', '656978');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200108', ' ', ' ', ' ', '2500', '4', '1', '782951');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200109', ' ', ' ', ' ', '2500', '4', '1', '858990');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200110', ' ', ' ', ' ', '2500', '4', '1', '100601');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200111', ' ', ' ', ' ', '2500', '4', '1', '305994');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200112', ' ', ' ', ' ', '2500', '4', '1', '070921');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200201', ' ', ' ', ' ', '2500', '4', '1', '136247');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200202', ' ', ' ', ' ', ' ', '4', '1', '985748');
INSERT INTO HACTA (DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CORREL, PER_PAG, saluti, compen, otrcre, pago_r, TIPO_ASIST, FACTOR, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', '200203', ' ', ' ', ' ', ' ', '4', '1', '534834');

INSERT INTO HF935PTCEA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, Anho, Importe, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '1999', 50000.0, '966809');
INSERT INTO HF935PTCEA (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, CORREL, Anho, Importe, cNumero) VALUES (6, '20336518297', '2001', '0935', '01', '2000', 20000.0, '978836');

INSERT INTO HF935NODOMIC (doc_id_d, Tip_Doc_d, periodo, Formulario, CORREL, Semana, Tipo_doc, nro_doc, beneficiario, cod_pais, direccion, No_retencion, retencion, mto_retenido, cNumero) VALUES ('20336518297', 6, '2001', '0935', '01', 0, 'PASAPORTE', '488216734', 'JOHN MILLER', '9249', '1200 MAIN STREET HOUSTON TX', '0', '15000', '4500', '951524');

INSERT INTO HF935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon, ind_domic, cod_pais, mto_adquisic, mto_acogim, correl, cnumero) VALUES (6, '20336518297', '2001', '0935', '01', 6, '20384756124', 'REG. UNICO DE CONTRIBUYENTES  ', 'MAQUINARIAS INDUSTRIALES S.A.', 1, NULL, '45000', '40000', '01', '873296');
INSERT INTO HF935REPROV (Tip_Doc_d, doc_id_d, periodo, Formulario, cod_bien, tip_doc_prov, doc_id_prov, des_doc_prov, des_nom_razon, ind_domic, cod_pais, mto_adquisic, mto_acogim, correl, cnumero) VALUES (6, '20336518297', '2001', '0935', '03', 0, 'DE129274202', 'TAXID', 'NORDFAHRZEUG GMBH', 0, '9023', '25000', '20000', '01', '728808');

COMMIT;
