-- =============================================================================
-- TALIX stand-in database: schema TALIX_PCP (production: workstation devices)
-- Loaded after talix_fis.sql.
--
-- Only the serial devices of a workstation: the scale of the production
-- floor and the barcode reader the finance windows read slips with.
-- =============================================================================

-- The serial devices of one workstation (ESTACAO, its name in upper case) of
-- a company. The reader's port as the port settings dialog words it: port
-- name ('COM2', '/dev/ttyUSB0'), rate in bits per second, 5 to 8 data bits,
-- stop bits 1, 1.5 or 2, parity 'Nenhum', 'Par', 'Ímpar', 'Marca' or
-- 'Espaço', flow control 'Nenhum', 'Hardware' or 'Software'.
CREATE TABLE "TALIX_PCP.PARAMETRO_BALANCA" (
  CODIGO_EMPRESA          NUMBER          NOT NULL,
  ESTACAO                 VARCHAR2(60)    NOT NULL,
  PORTA_BALANCA           VARCHAR2(60),
  PORTA_LEITOR            VARCHAR2(60),
  BITS_SEGUNDOS_LEITOR    NUMBER,
  BITS_DADOS_LEITOR       NUMBER,
  BITS_PARADA_LEITOR      NUMBER,
  PARIDADE_LEITOR         VARCHAR2(10),
  CONTROLE_FLUXO_LEITOR   VARCHAR2(10),
  CONSTRAINT PK_PARAMETRO_BALANCA PRIMARY KEY (CODIGO_EMPRESA, ESTACAO),
  CONSTRAINT FK_PARAMETRO_BALANCA_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA)
);
