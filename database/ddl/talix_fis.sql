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
  -- what receipts and printed documents show of the company
  TIPO_PESSOA           CHAR(1)         DEFAULT 'J',
  INSCRICAO_ESTADUAL    VARCHAR2(20),
  ENDERECO              VARCHAR2(100),
  NUMERO                VARCHAR2(10),
  CIDADE                VARCHAR2(60),
  UF                    CHAR(2),
  CEP                   VARCHAR2(9),
  FONE                  VARCHAR2(20),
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

-- Branches: CODIGO_EMPRESA_FILIAL is a branch of the head company
-- CODIGO_EMPRESA, whose accounts it books to.
CREATE TABLE "TALIX_FIS.FILIAL" (
  CODIGO_EMPRESA        NUMBER          NOT NULL,
  CODIGO_EMPRESA_FILIAL NUMBER          NOT NULL,
  CONSTRAINT PK_FILIAL PRIMARY KEY (CODIGO_EMPRESA, CODIGO_EMPRESA_FILIAL),
  CONSTRAINT FK_FILIAL_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA),
  CONSTRAINT FK_FILIAL_FILIAL FOREIGN KEY (CODIGO_EMPRESA_FILIAL)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA)
);

-- The chart of accounts of a company. CONTA is the account number (with the
-- unified chart, also the code of its budget item); an account with
-- sub-accounts (CODIGO_CONTA_PAI of others) only sums them and takes no
-- entries. POSSUI_CENTRO_CUSTO 1 = entries name a cost object.
CREATE TABLE "TALIX_FIS.CONTA_CONTABIL" (
  CODIGO_CONTA_CONTABIL NUMBER          NOT NULL,
  CONTA                 NUMBER          NOT NULL,
  DESCRICAO             VARCHAR2(100)   NOT NULL,
  CODIGO_EMPRESA        NUMBER          NOT NULL,
  POSSUI_CENTRO_CUSTO   INTEGER         NOT NULL DEFAULT 0,
  CODIGO_CONTA_PAI      NUMBER,
  CONSTRAINT PK_CONTA_CONTABIL PRIMARY KEY (CODIGO_CONTA_CONTABIL),
  CONSTRAINT FK_CONTA_CONTABIL_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA),
  CONSTRAINT FK_CONTA_CONTABIL_PAI FOREIGN KEY (CODIGO_CONTA_PAI)
    REFERENCES "TALIX_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL)
);
CREATE INDEX "TALIX_FIS.IX_CONTA_CONTABIL_CONTA" ON "TALIX_FIS.CONTA_CONTABIL" (CONTA);

-- The cost objects an account accepts.
CREATE TABLE "TALIX_FIS.CONTA_CONTABIL_OBJETO_CUSTO" (
  CODIGO_CONTA_CONTABIL NUMBER          NOT NULL,
  CODIGO_OBJETO_CUSTO   NUMBER          NOT NULL,
  CONSTRAINT PK_CONTA_CONTABIL_OBJETO_CUSTO PRIMARY KEY (CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO),
  CONSTRAINT FK_CCOC_CONTA FOREIGN KEY (CODIGO_CONTA_CONTABIL)
    REFERENCES "TALIX_FIS.CONTA_CONTABIL" (CODIGO_CONTA_CONTABIL),
  CONSTRAINT FK_CCOC_OBJETO FOREIGN KEY (CODIGO_OBJETO_CUSTO)
    REFERENCES "TALIX_GER.OBJETO_CUSTO" (CODIGO_OBJETO_CUSTO)
);

-- Accounting histories (the standard texts of entries).
CREATE TABLE "TALIX_FIS.HISTORICO" (
  ID_HISTORICO          NUMBER          NOT NULL,
  CODIGO_HISTORICO      NUMBER          NOT NULL,
  DESCRICAO             VARCHAR2(100)   NOT NULL,
  CONSTRAINT PK_HISTORICO PRIMARY KEY (ID_HISTORICO),
  CONSTRAINT UK_HISTORICO_CODIGO UNIQUE (CODIGO_HISTORICO)
);
