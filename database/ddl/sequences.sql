-- =============================================================================
-- TALIX stand-in database: sequences
-- Loaded last.
--
-- SQLite has no sequences. Each Oracle sequence is a row here, named by its
-- upper-case schema-qualified name; <name>.NEXTVAL adds INCREMENT_BY to
-- LAST_VALUE and answers the new value, inside the caller's transaction, so
-- a rolled-back confirmation gives its keys back (Oracle would not; nothing
-- relies on the gaps). An unknown name is an error, which the module words
-- as "Sequence <name> não existe!".
-- Data loaders that insert keys of their own must raise LAST_VALUE to the
-- highest key they used.
-- =============================================================================

CREATE TABLE TALIX_SEQUENCE (
  NAME          VARCHAR2(100)   PRIMARY KEY,
  LAST_VALUE    NUMBER          NOT NULL DEFAULT 0,
  INCREMENT_BY  NUMBER          NOT NULL DEFAULT 1,
  CONSTRAINT CK_TALIX_SEQUENCE_NAME CHECK (NAME = UPPER(NAME)),
  CONSTRAINT CK_TALIX_SEQUENCE_INCREMENT CHECK (INCREMENT_BY <> 0)
);

-- Keys of the bulletin settlement and of payable titles
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_INSTRUCAO_TITULO');          -- TALIX_FIN.INSTRUCAO_TITULO
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_TITULO_PAGAR');              -- TALIX_FIN.TITULO_PAGAR
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_HISTORICO_OCORRENCIA');      -- TALIX_FIN.HISTORICO_OCORRENCIA
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_VEN.SQ_BOLETIM_DEVOLUCAO_COMISSAO'); -- TALIX_VEN.BOLETIM_DEVOLUCAO_COMISSAO

-- Keys of the payable companions and banking tables (their tables come with
-- those windows)
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_CUSTO_TITULO_PAGAR');        -- cost shares of a payable title
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_TITULO_PAGAR_MODALIDADE');   -- payment modalities of a payable title
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_TITULO_PAGAR_ANEXOS');       -- attachments of a payable title
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_MAT.SQ_NOTA_ENTRADA_ANEXOS');       -- attachments of an entry note
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_TIPO_CODBAR');               -- barcode types of a bank
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_BANCO_PRODUTO_FINANCEIRO');  -- financial products of a bank
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO'); -- statement texts of a bank
INSERT INTO TALIX_SEQUENCE (NAME) VALUES ('TALIX_FIN.SQ_CONFIG_BOLETO');             -- bank-slip layouts
