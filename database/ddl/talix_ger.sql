-- =============================================================================
-- TALIX stand-in database: schema TALIX_GER (management: cost objects and
-- budget items)
-- Loaded after talix_rh.sql.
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
