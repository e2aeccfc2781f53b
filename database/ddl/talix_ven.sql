-- =============================================================================
-- TALIX stand-in database: schema TALIX_VEN (sales: entities, products,
-- orders, return-occurrence bulletins)
-- Loaded after talix_fis.sql. Forward references to TALIX_FIN.CLIENTE,
-- TALIX_FIN.INDICE, TALIX_FIN.INSTRUCAO_COBRANCA and TALIX_FIN.OCORRENCIA_PAGAR.
--
-- Value and balance of a bulletin
-- -------------------------------
-- The routines of PKG_BOLETIM_OCORRENCIA_DEV answer from the rows below and
-- from TALIX_MAT and TALIX_FIN, for a bulletin B (B.ID_BOLETIM_OCORRENCIA_DEV
-- = :id):
--
--   VALOR_TAXA_CAMBIO_BO  R = B.TAXA_CAMBIO, or 1 when it is NULL or 0
--                         (local values are divided by R into the
--                         bulletin's currency).
--   CODIGO_INDICE_BO      B.CODIGO_INDICE; NULL falls back to the
--                         CODIGO_INDICE of B's company (TALIX_FIS.EMPRESA),
--                         then to CONFIG_TALIX.MOEDA_NACIONAL.
--   VALOR_ADICIONAL       B.VALOR_ADICIONAL (may be NULL).
--
--   Value      V = G + (S + A) / R + NVL(VALOR_ADICIONAL, 0), where
--              G = sum over the bulletin's BOLETIM_OCORRENCIA_DEV_ITEM rows of
--                  ROUND(q * (VALOR_UNITARIO / R), 2), with q = PESO when
--                  NVL(CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG', else QUANTIDADE
--                  (each item rounded before summing);
--              S = sum of NVL(VALOR_ICMS_ST, 0) and
--              A = sum of NVL(DESPESAS_ACESSORIAS, 0) over the rows of
--                  TALIX_MAT.ITEM_ENTRADA whose SEQUENCIAL_NOTA_ENTRADA is
--                  B.SEQUENCIAL_NOTA_ENTRADA (0 when there are none).
--              This is the VALOR_TOTAL of the bulletin list.
--
--   VALOR_DESCONTO  D = sum of TO_NUMBER(TRIM(IT.COMPLEMENTO)) (decimal
--              comma: '150,5', '10,00') over TALIX_FIN.INSTRUCAO_TITULO IT
--              joined to TALIX_FIN.INSTRUCAO_COBRANCA IC on
--              CODIGO_INSTRUCAO_COBRANCA, where
--                IT.ID_BOLETIM_OCORRENCIA_DEV = :id
--                IC.CAMPO_MODIFICACAO = 'A' and IC.TIPO_MODIFICACAO = 'A'
--                  (instructions that abate the title's amount; both
--                  GERA_ESTORNO_COMISSAO 1, the return side, and 0, the GNRE
--                  side, count)
--                and not IT.CODIGO_INSTRUCAO_COBRANCA =
--                  INSTRUCAO_COB_CANCELAMENTO of B's company in
--                  TALIX_VEN.PARAMETROS (nothing is left out when that is
--                  NULL or the company has no row). The commercial-agreement
--                  share is written beside a discount with the same bulletin
--                  id, but it cancels the agreement; it is not money given
--                  back.
--              Sent (SEQUENCIAL_REMESSA set) and unsent instructions alike:
--              removing an unsent one gives its amount back to the balance.
--
--   VALOR_RESSARCIMENTO  Rm = sum of VALOR of TALIX_FIN.TITULO_PAGAR whose
--              ID_BOLETIM_OCORRENCIA_GNRE = :id or ID_BOLETIM_OCORRENCIA_DEV
--              = :id (each title once), settled or not.
--
--   VALOR_SALDO(:id, 'D')  balance = ROUND(V - D - Rm, 2). A balance of 0
--              or less means the bulletin is settled ("Fechada"). The GNRE
--              side has no value in this database (VALOR_GNRE is 0), so any
--              other letter answers 0.
--
-- DEVOLUCAO_COMISSAO_BO changes no balance: it records the commission
-- adjustment in BOLETIM_DEVOLUCAO_COMISSAO.
-- =============================================================================

-- Legal entity shared by a customer and a supplier record (a customer is
-- reimbursed as the supplier with the same entity).
CREATE TABLE "TALIX_VEN.ENTIDADE" (
  ID_ENTIDADE           NUMBER          NOT NULL,
  NOME                  VARCHAR2(100)   NOT NULL,
  TIPO_PESSOA           CHAR(1),
  CNPJ_CPF              VARCHAR2(18),
  ATIVA                 INTEGER         NOT NULL DEFAULT 1,
  CONSTRAINT PK_ENTIDADE PRIMARY KEY (ID_ENTIDADE),
  CONSTRAINT CK_ENTIDADE_TIPO_PESSOA CHECK (TIPO_PESSOA IN ('F', 'J')),
  CONSTRAINT CK_ENTIDADE_ATIVA CHECK (ATIVA IN (0, 1))
);

-- The entities in use, as the suite's searches offer them: a supplier whose
-- entity is not here cannot be picked for a payable title.
CREATE VIEW "TALIX_VEN.V_ENTIDADE" AS
SELECT E.ID_ENTIDADE, E.NOME, E.TIPO_PESSOA, E.CNPJ_CPF
  FROM "TALIX_VEN.ENTIDADE" E
 WHERE E.ATIVA = 1;

CREATE TABLE "TALIX_VEN.PRODUTO" (
  SEQUENCIAL_PRODUTO    NUMBER          NOT NULL,
  CODIGO_PRODUTO        VARCHAR2(20),
  DESCRICAO             VARCHAR2(120)   NOT NULL,
  CODIGO_UNIDADE_MEDIDA VARCHAR2(6),
  CONSTRAINT PK_PRODUTO PRIMARY KEY (SEQUENCIAL_PRODUTO)
);

-- Sales orders. DATA_FATURAMENTO is NULL until the order is invoiced.
CREATE TABLE "TALIX_VEN.PEDIDO" (
  SEQUENCIAL_PEDIDO     NUMBER          NOT NULL,
  CODIGO_EMPRESA        NUMBER          NOT NULL,
  CODIGO_CLIENTE        NUMBER          NOT NULL,
  DATA_PEDIDO           DATE,
  DATA_FATURAMENTO      DATE,
  CONSTRAINT PK_PEDIDO PRIMARY KEY (SEQUENCIAL_PEDIDO),
  CONSTRAINT FK_PEDIDO_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA),
  CONSTRAINT FK_PEDIDO_CLIENTE FOREIGN KEY (CODIGO_CLIENTE)
    REFERENCES "TALIX_FIN.CLIENTE" (CODIGO_CLIENTE)
);
CREATE INDEX "TALIX_VEN.IX_PEDIDO_CLIENTE" ON "TALIX_VEN.PEDIDO" (CODIGO_CLIENTE);

-- Order items. DESCONTO_CONTRATUAL is the commercial-agreement percentage;
-- QUANTIDADE_FATURAR > 0 marks the items still to be invoiced.
CREATE TABLE "TALIX_VEN.ITEM_PEDIDO" (
  SEQUENCIAL_PEDIDO     NUMBER          NOT NULL,
  SEQUENCIAL_ITEM       NUMBER          NOT NULL,
  SEQUENCIAL_PRODUTO    NUMBER          NOT NULL,
  QUANTIDADE            NUMBER          NOT NULL DEFAULT 0,
  QUANTIDADE_FATURAR    NUMBER          NOT NULL DEFAULT 0,
  VALOR_UNITARIO        NUMBER          NOT NULL DEFAULT 0,
  DESCONTO_CONTRATUAL   NUMBER,
  CONSTRAINT PK_ITEM_PEDIDO PRIMARY KEY (SEQUENCIAL_PEDIDO, SEQUENCIAL_ITEM),
  CONSTRAINT FK_ITEM_PEDIDO_PEDIDO FOREIGN KEY (SEQUENCIAL_PEDIDO)
    REFERENCES "TALIX_VEN.PEDIDO" (SEQUENCIAL_PEDIDO) ON DELETE CASCADE,
  CONSTRAINT FK_ITEM_PEDIDO_PRODUTO FOREIGN KEY (SEQUENCIAL_PRODUTO)
    REFERENCES "TALIX_VEN.PRODUTO" (SEQUENCIAL_PRODUTO)
);

-- Sales parameters per company.
CREATE TABLE "TALIX_VEN.PARAMETROS" (
  CODIGO_EMPRESA                 NUMBER     NOT NULL,
  -- 1 = the customer is discounted the returned ICMS-ST (no GNRE side)
  DESC_CLIENTE_ICMSST_DEVOLVIDO  INTEGER    NOT NULL DEFAULT 0,
  -- instruction, payable occurrence and commission kind that cancel the
  -- commercial-agreement share of a returned amount
  INSTRUCAO_COB_CANCELAMENTO     NUMBER,
  OCORRENCIA_PAGAR_CANCELAMENTO  NUMBER,
  ESPECIE_COMISSAO_CANCELAMENTO  NUMBER,
  CONSTRAINT PK_PARAMETROS_VEN PRIMARY KEY (CODIGO_EMPRESA),
  CONSTRAINT FK_PARAMETROS_VEN_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA),
  CONSTRAINT FK_PARAMETROS_VEN_INSTRUCAO FOREIGN KEY (INSTRUCAO_COB_CANCELAMENTO)
    REFERENCES "TALIX_FIN.INSTRUCAO_COBRANCA" (CODIGO_INSTRUCAO_COBRANCA),
  CONSTRAINT FK_PARAMETROS_VEN_OCORRENCIA FOREIGN KEY (OCORRENCIA_PAGAR_CANCELAMENTO)
    REFERENCES "TALIX_FIN.OCORRENCIA_PAGAR" (ID_OCORRENCIA_PAGAR)
);

-- Return-occurrence bulletin ("B.O."): goods a customer sent back.
-- NOTA_ENTRADA is the number of the incoming invoice by which they came
-- back, 0 while there is none. SEQUENCIAL_NOTA_ENTRADA is deliberately not a
-- foreign key: the list must still show (in red) a bulletin whose invoice is
-- missing, and refuse to open it.
-- TAXA_CAMBIO, CODIGO_INDICE and VALOR_ADICIONAL are what the package's
-- rate, currency and additional-value functions answer (header above).
CREATE TABLE "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (
  ID_BOLETIM_OCORRENCIA_DEV  NUMBER          NOT NULL,
  DATA                       DATE            NOT NULL,
  -- 'I' integral return; anything else is partial
  OPERACAO                   CHAR(1)         NOT NULL DEFAULT 'P',
  SEQUENCIAL_PEDIDO          NUMBER,
  NOTA_ENTRADA               NUMBER          NOT NULL DEFAULT 0,
  SEQUENCIAL_NOTA_ENTRADA    NUMBER,
  CODIGO_CLIENTE             NUMBER          NOT NULL,
  CODIGO_EMPRESA             NUMBER          NOT NULL,
  CODIGO_INDICE              NUMBER,
  TAXA_CAMBIO                NUMBER,
  VALOR_ADICIONAL            NUMBER,
  OBSERVACAO                 VARCHAR2(4000),
  CONSTRAINT PK_BOLETIM_OCORRENCIA_DEV PRIMARY KEY (ID_BOLETIM_OCORRENCIA_DEV),
  CONSTRAINT FK_BOLETIM_PEDIDO FOREIGN KEY (SEQUENCIAL_PEDIDO)
    REFERENCES "TALIX_VEN.PEDIDO" (SEQUENCIAL_PEDIDO),
  CONSTRAINT FK_BOLETIM_CLIENTE FOREIGN KEY (CODIGO_CLIENTE)
    REFERENCES "TALIX_FIN.CLIENTE" (CODIGO_CLIENTE),
  CONSTRAINT FK_BOLETIM_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA),
  CONSTRAINT FK_BOLETIM_INDICE FOREIGN KEY (CODIGO_INDICE)
    REFERENCES "TALIX_FIN.INDICE" (CODIGO_INDICE)
);
CREATE INDEX "TALIX_VEN.IX_BOLETIM_DATA" ON "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (DATA);
CREATE INDEX "TALIX_VEN.IX_BOLETIM_CLIENTE" ON "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (CODIGO_CLIENTE, DATA);
CREATE INDEX "TALIX_VEN.IX_BOLETIM_NOTA_ENTRADA" ON "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (SEQUENCIAL_NOTA_ENTRADA);
-- An order's bulletins: also what the engine checks when an order comes or goes.
CREATE INDEX "TALIX_VEN.IX_BOLETIM_PEDIDO" ON "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (SEQUENCIAL_PEDIDO);

-- Returned items at their prices (in local currency; divided by the
-- bulletin's rate). PESO counts for items sold by weight (unit 'KG' or none).
-- SEQUENCIAL_PEDIDO is the order the item was sold by, which may differ
-- from the bulletin's own order.
CREATE TABLE "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM" (
  ID_BOLETIM_OCORRENCIA_DEV  NUMBER          NOT NULL,
  SEQUENCIAL_ITEM            NUMBER          NOT NULL,
  SEQUENCIAL_PRODUTO         NUMBER          NOT NULL,
  SEQUENCIAL_PEDIDO          NUMBER,
  CODIGO_UNIDADE_MEDIDA      VARCHAR2(6),
  PESO                       NUMBER          NOT NULL DEFAULT 0,
  QUANTIDADE                 NUMBER          NOT NULL DEFAULT 0,
  VALOR_UNITARIO             NUMBER          NOT NULL DEFAULT 0,
  CONSTRAINT PK_BOLETIM_OCORRENCIA_DEV_ITEM
    PRIMARY KEY (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ITEM),
  CONSTRAINT FK_BOLETIM_ITEM_BOLETIM FOREIGN KEY (ID_BOLETIM_OCORRENCIA_DEV)
    REFERENCES "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (ID_BOLETIM_OCORRENCIA_DEV)
    ON DELETE CASCADE,
  CONSTRAINT FK_BOLETIM_ITEM_PRODUTO FOREIGN KEY (SEQUENCIAL_PRODUTO)
    REFERENCES "TALIX_VEN.PRODUTO" (SEQUENCIAL_PRODUTO),
  CONSTRAINT FK_BOLETIM_ITEM_PEDIDO FOREIGN KEY (SEQUENCIAL_PEDIDO)
    REFERENCES "TALIX_VEN.PEDIDO" (SEQUENCIAL_PEDIDO)
);
CREATE INDEX "TALIX_VEN.IX_BOLETIM_ITEM_PEDIDO" ON "TALIX_VEN.BOLETIM_OCORRENCIA_DEV_ITEM" (SEQUENCIAL_PEDIDO);

-- Commission adjustments recorded by DEVOLUCAO_COMISSAO_BO: each time a
-- reimbursement title of a bulletin is changed or removed, the bulletin,
-- the new value (already capped by the bulletin's balance), the old value,
-- when and by which database user. Commission calculation reads these rows
-- to give back the sales commission of the amount returned.
-- Key from TALIX_VEN.SQ_BOLETIM_DEVOLUCAO_COMISSAO.
CREATE TABLE "TALIX_VEN.BOLETIM_DEVOLUCAO_COMISSAO" (
  ID_BOLETIM_DEVOLUCAO_COMISSAO  NUMBER        NOT NULL,
  ID_BOLETIM_OCORRENCIA_DEV      NUMBER        NOT NULL,
  VALOR_NEW                      NUMBER        NOT NULL,
  VALOR_OLD                      NUMBER        NOT NULL,
  DATA                           DATE          NOT NULL,
  USUARIO                        VARCHAR2(30)  NOT NULL,
  CONSTRAINT PK_BOLETIM_DEVOLUCAO_COMISSAO PRIMARY KEY (ID_BOLETIM_DEVOLUCAO_COMISSAO),
  CONSTRAINT FK_BOLETIM_COMISSAO_BOLETIM FOREIGN KEY (ID_BOLETIM_OCORRENCIA_DEV)
    REFERENCES "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" (ID_BOLETIM_OCORRENCIA_DEV)
);
CREATE INDEX "TALIX_VEN.IX_BOLETIM_COMISSAO_BOLETIM"
  ON "TALIX_VEN.BOLETIM_DEVOLUCAO_COMISSAO" (ID_BOLETIM_OCORRENCIA_DEV);
