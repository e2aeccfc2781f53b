-- =============================================================================
-- TALIX stand-in database: schema TALIX_FIS (companies, accounting)
-- Loaded after talix_ger.sql.
-- =============================================================================

-- The companies of the group. CODIGO_INDICE is the company's own currency
-- (a forward reference: TALIX_FIN.INDICE comes with talix_fin.sql).
-- LOGOTIPO is the bitmap printed on listings and reports.
CREATE TABLE "TALIX_FIS.EMPRESA" (
  CODIGO_EMPRESA        NUMBER          NOT NULL,
  RAZAO_SOCIAL          VARCHAR2(100)   NOT NULL,
  NOME_FANTASIA         VARCHAR2(60),
  CGC                   VARCHAR2(18),
  CODIGO_INDICE         NUMBER,
  LOGOTIPO              BLOB,
  CONSTRAINT PK_EMPRESA PRIMARY KEY (CODIGO_EMPRESA),
  CONSTRAINT FK_EMPRESA_INDICE FOREIGN KEY (CODIGO_INDICE)
    REFERENCES "TALIX_FIN.INDICE" (CODIGO_INDICE)
);

-- Named accounting parameters ('p$dias_emissao_titulo_avulso', ...), one
-- value column per type.
CREATE TABLE "TALIX_FIS.PARAMETRO_CONTABIL" (
  NOME                  VARCHAR2(60)    NOT NULL,
  DESCRICAO             VARCHAR2(200),
  VALOR_N               NUMBER,
  VALOR_C               VARCHAR2(4000),
  VALOR_D               DATE,
  CONSTRAINT PK_PARAMETRO_CONTABIL PRIMARY KEY (NOME)
);

-- Inconsistencies found by a failed online accounting run ("CTB_ONLINE").
-- PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA fills it, the error window
-- lists it, ZERA_INCONSISTENCIA and a DELETE empty it again. It is a log of
-- one failure, so no foreign keys: a row must be writable whatever failed.
CREATE TABLE "TALIX_FIS.INCONSISTENCIA_CONTABILIZACAO" (
  ID_INCONSISTENCIA     INTEGER         PRIMARY KEY,
  CODIGO_EMPRESA        NUMBER,
  DATA                  DATE,
  CHAVE                 VARCHAR2(100),
  ESPECIE               VARCHAR2(20),
  DOCUMENTO             VARCHAR2(60),
  DESCRICAO_ERRO        CLOB
);
