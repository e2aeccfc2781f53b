-- =============================================================================
-- TALIX stand-in database: schema TALIX_GER (management: cost objects and
-- budget items)
-- Loaded after talix_rh.sql. Forward references to TALIX_FIN.TITULO_PAGAR
-- and TALIX_FIN.TIPO_BAIXA.
--
-- Only the owners of the two codes a payable title carries live here for
-- now; the cost-share tables that refine them (object grants per employee,
-- budget item accounts, rate tables) belong with the cost allocation.
-- =============================================================================

-- Cost object (cost centre) that a payable title is charged to.
CREATE TABLE "TALIX_GER.OBJETO_CUSTO" (
  CODIGO_OBJETO_CUSTO   NUMBER          NOT NULL,
  DESCRICAO             VARCHAR2(60)    NOT NULL,
  ATIVO                 INTEGER         NOT NULL DEFAULT 1,
  CONSTRAINT PK_OBJETO_CUSTO PRIMARY KEY (CODIGO_OBJETO_CUSTO)
);

-- Budget item ("empenho") that a payable title is charged to.
CREATE TABLE "TALIX_GER.EMPENHO" (
  CODIGO_EMPENHO        NUMBER          NOT NULL,
  DESCRICAO             VARCHAR2(60)    NOT NULL,
  ATIVO                 INTEGER         NOT NULL DEFAULT 1,
  CONSTRAINT PK_EMPENHO PRIMARY KEY (CODIGO_EMPENHO)
);

-- Invoice payments of payable titles waiting in the approval workflow. An
-- approved request becomes a row of TALIX_FIN.PAGAMENTO_FATURA; until then
-- it settles nothing (the title's history shows it as "Aguardando
-- Aprovação"). The columns are those of TALIX_FIN.PAGAMENTO_FATURA.
CREATE TABLE "TALIX_GER.PAGAMENTO_FATURA_WF" (
  ID_PAGAMENTO_FATURA_WF   NUMBER          NOT NULL,
  NUMERO_FATURA            NUMBER          NOT NULL,
  SEQUENCIAL_TITULO_PAGAR  NUMBER          NOT NULL,
  -- 'P' pending, 'A' approved, 'R' rejected
  SITUACAO                 CHAR(1)         NOT NULL DEFAULT 'P',
  CODIGO_TIPO_BAIXA        NUMBER,
  DATA_PAGAMENTO           DATE            NOT NULL,
  CODIGO_ESPECIE           VARCHAR2(5),
  NUMERO_TITULO            VARCHAR2(30),
  NOTA_DEVOLUCAO           NUMBER,
  VALOR_BRUTO              NUMBER          NOT NULL DEFAULT 0,
  ACRESCIMO1               NUMBER          NOT NULL DEFAULT 0,
  ACRESCIMO2               NUMBER          NOT NULL DEFAULT 0,
  DESCONTO1                NUMBER          NOT NULL DEFAULT 0,
  DESCONTO2                NUMBER          NOT NULL DEFAULT 0,
  DESCONTO_DIARIO          NUMBER          NOT NULL DEFAULT 0,
  VALOR_LIQUIDO            NUMBER          NOT NULL DEFAULT 0,
  VALOR_COTACAO            NUMBER,
  OBSERVACAO               VARCHAR2(1000),
  USUARIO                  VARCHAR2(30),
  DATA_CRIACAO             DATE,
  USUARIO_APROVACAO        VARCHAR2(30),
  DATA_APROVACAO           DATE,
  CONSTRAINT PK_PAGAMENTO_FATURA_WF PRIMARY KEY (ID_PAGAMENTO_FATURA_WF),
  CONSTRAINT FK_PAGAMENTO_FATURA_WF_TITULO FOREIGN KEY (SEQUENCIAL_TITULO_PAGAR)
    REFERENCES "TALIX_FIN.TITULO_PAGAR" (SEQUENCIAL_TITULO_PAGAR),
  CONSTRAINT FK_PAGAMENTO_FATURA_WF_TIPO FOREIGN KEY (CODIGO_TIPO_BAIXA)
    REFERENCES "TALIX_FIN.TIPO_BAIXA" (CODIGO_TIPO_BAIXA),
  CONSTRAINT CK_PAG_FATURA_WF_SITUACAO CHECK (SITUACAO IN ('P', 'A', 'R'))
);
CREATE INDEX "TALIX_GER.IX_PAGAMENTO_FATURA_WF_TITULO" ON "TALIX_GER.PAGAMENTO_FATURA_WF" (SEQUENCIAL_TITULO_PAGAR);
