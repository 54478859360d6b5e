-- placeholder until the full schema lands
CREATE TABLE SPOOL (CodRep TEXT COLLATE NOCASE, Secuencia TEXT, Archivo TEXT, Fecha TEXT, Usuario TEXT, Tip_Doc_d TEXT, doc_id_d TEXT, UNIQUE(Archivo), UNIQUE(CodRep, Secuencia));
