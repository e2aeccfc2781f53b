-- =============================================================================
-- TALIX stand-in database: schema TALIX (session, configuration, users, errors)
--
-- SQLite has no schemas. A table SCHEMA.NAME of the suite is the quoted table
-- "SCHEMA.NAME" here; the dialect adapter rewrites talix.config_talix to
-- "TALIX.CONFIG_TALIX". Columns are upper case and unquoted.
--
-- Declared types are what the data layer turns into field types:
--   DATE         date/date-time, stored as REAL days since 1899-12-30, so
--                trunc(a) - trunc(b) and sysdate - d give days as in Oracle
--   NUMBER       amounts, rates and numeric keys (the suite reads NUMBER as
--                floating point, keys included)
--   INTEGER      small flags and codes only
--   VARCHAR2(n), CHAR(n)  text;  CLOB long text;  BLOB images and files
--
-- Load order (each file after the ones it names in its REFERENCES, as far as
-- the schemas allow):
--   1. talix.sql        DUAL and the column catalogue, session, configuration,
--                       users, permissions, error wording, key lists
--   2. talix_rh.sql     employees (rights columns)
--   3. talix_ger.sql    cost objects and budget items
--   4. talix_fis.sql    companies, accounting parameters and inconsistencies
--   5. talix_ven.sql    entities, products, orders, return bulletins
--   6. talix_mat.sql    suppliers, incoming and outgoing invoices
--   7. talix_fin.sql    customers, currencies, banks, receivable and payable
--                       titles, instructions, occurrences
--   8. talix_acad.sql   academic enrolments (payable titles of origin "C")
--   9. talix_pec.sql    cattle purchases paid by payable titles
--  10. sequences.sql    TALIX_SEQUENCE and one row per sequence
--
-- The schemas reference each other both ways (a company has a currency of
-- TALIX_FIN, a bulletin has a customer of TALIX_FIN, a payable title has a
-- bulletin of TALIX_VEN), so no file order puts every parent first. SQLite
-- accepts a REFERENCES to a table created later; only rows must arrive in
-- order. Forward references, parent created in a later file:
--   "TALIX.EMPRESA_USUARIO"          -> "TALIX_FIS.EMPRESA"
--   "TALIX_FIS.EMPRESA"              -> "TALIX_FIN.INDICE"
--   "TALIX_VEN.PEDIDO"               -> "TALIX_FIN.CLIENTE"
--   "TALIX_VEN.BOLETIM_OCORRENCIA_DEV" -> "TALIX_FIN.CLIENTE", "TALIX_FIN.INDICE"
--   "TALIX_VEN.PARAMETROS"           -> "TALIX_FIN.INSTRUCAO_COBRANCA",
--                                       "TALIX_FIN.OCORRENCIA_PAGAR"
--   "TALIX_MAT.NOTA_SAIDA"           -> "TALIX_FIN.CLIENTE"
--   "TALIX_MAT.VENCIMENTOS_NOTA"     -> "TALIX_FIN.TITULO_PAGAR"
--   "TALIX_GER.PAGAMENTO_FATURA_WF"  -> "TALIX_FIN.TITULO_PAGAR", "TALIX_FIN.TIPO_BAIXA"
--   "TALIX_FIN.BANCO"                -> "TALIX_FIN.CONTA_CORRENTE" (its accounts)
-- Everything else references earlier files or earlier tables of its file.
-- Bulk loaders (demo data, fixtures) should insert inside one transaction
-- with PRAGMA defer_foreign_keys = ON, which checks every key at COMMIT.
-- The module's own statements see immediate checks, as on Oracle.
--
-- Foreign keys are enforced only with PRAGMA foreign_keys = ON, which the
-- database layer turns on for every connection.
-- =============================================================================

-- Oracle's one-row table. The module selects SYSDATE, USER, sequences and
-- stored functions from it, and runs UPDATE DUAL SET DUMMY = DUMMY as a
-- harmless statement; a second row would double every such result.
CREATE TABLE DUAL (DUMMY VARCHAR2(1));
INSERT INTO DUAL (DUMMY) VALUES ('X');

CREATE TRIGGER DUAL_ONE_ROW_INSERT BEFORE INSERT ON DUAL
WHEN (SELECT COUNT(*) FROM DUAL) > 0
BEGIN
  SELECT RAISE(ABORT, 'DUAL holds exactly one row');
END;

CREATE TRIGGER DUAL_ONE_ROW_DELETE BEFORE DELETE ON DUAL
BEGIN
  SELECT RAISE(ABORT, 'DUAL holds exactly one row');
END;

-- Oracle's catalogue of columns, answered from SQLite's own: every column of
-- the schema-qualified tables and views ("OWNER.NAME"), names in upper case
-- as Oracle keeps unquoted names, so a lower-case name finds nothing.
-- DATA_TYPE is the declared type without its length (VARCHAR2, NUMBER,
-- DATE, ...; NULL for a view's computed column), DATA_LENGTH the length of
-- a text type. Views are read when it is queried, so it needs the stored
-- routines registered, as the views that call them do.
CREATE VIEW ALL_TAB_COLUMNS AS
SELECT substr(M.name, 1, instr(M.name, '.') - 1) OWNER,
       substr(M.name, instr(M.name, '.') + 1) TABLE_NAME,
       upper(P.name) COLUMN_NAME,
       nullif(upper(trim(CASE WHEN instr(P.type, '(') > 0 THEN substr(P.type, 1, instr(P.type, '(') - 1)
                              ELSE P.type END)), '') DATA_TYPE,
       CASE WHEN upper(P.type) GLOB '*CHAR*(*)'
            THEN CAST(substr(P.type, instr(P.type, '(') + 1, instr(P.type, ')') - instr(P.type, '(') - 1) AS INTEGER)
       END DATA_LENGTH,
       CASE WHEN P."notnull" THEN 'N' ELSE 'Y' END NULLABLE,
       P.cid + 1 COLUMN_ID
  FROM sqlite_master M
  JOIN pragma_table_info(M.name) P
 WHERE M.type IN ('table', 'view')
   AND instr(M.name, '.') > 0;

-- -----------------------------------------------------------------------------
-- System configuration: exactly one row, any column read by name
-- (SELECT <column> FROM TALIX.CONFIG_TALIX). ID_CONFIG_TALIX only pins the
-- single row.
-- -----------------------------------------------------------------------------
CREATE TABLE "TALIX.CONFIG_TALIX" (
  ID_CONFIG_TALIX            INTEGER        NOT NULL DEFAULT 1,
  -- billing method; 'METODO_C' and 'METODO_Y' switch rules on (payable
  -- permission checks, freight in the bulletin value); anything else is
  -- the plain method
  CALCULO_FATURAMENTO        VARCHAR2(20)   NOT NULL DEFAULT 'METODO_A',
  -- 1 = cost shares by unified chart of accounts, 0 = by budget item
  PLANO_CONTAS_UNIFICADO     INTEGER        NOT NULL DEFAULT 0,
  -- CODIGO_INDICE of TALIX_FIN.INDICE; not a foreign key so that an empty
  -- database can carry its configuration before the currencies exist
  MOEDA_NACIONAL             NUMBER         NOT NULL DEFAULT 1,
  -- the foreign currencies whose payments the payable title's history sums
  -- apart; 0 = none
  MOEDA_ESTRANGEIRA1         NUMBER                  DEFAULT 2,
  MOEDA_ESTRANGEIRA2         NUMBER                  DEFAULT 0,
  -- 1 = the history sums payments by the currency they were made in, 0 =
  -- by MOEDA_ESTRANGEIRA1 and MOEDA_ESTRANGEIRA2
  CONTA_MOEDA_INTERNACIONAL  NUMBER                  DEFAULT 0,
  -- 1 = payable titles go through approval before payment
  APROVACAO_PAGAMENTO        INTEGER        NOT NULL DEFAULT 0,
  UTILIZA_REPLICACAO_DADOS   INTEGER        NOT NULL DEFAULT 0,
  UTILIZA_ACADEMICO          INTEGER        NOT NULL DEFAULT 0,
  -- from this date on, entry-note titles take their cost shares from the
  -- note; NULL = never
  DATA_SISTEMA_CUSTO_NE      DATE,
  VALIDAR_CNPJ_CPF           INTEGER        NOT NULL DEFAULT 1,
  -- 1 shows the receipt button of the payable list
  RECIBO_TITULO_PAGAR        INTEGER        NOT NULL DEFAULT 1,
  -- receipt layout name ('LAYOUT_B', 'LAYOUT_F', ...)
  IMPRIME_RECIBO_PAGAR       VARCHAR2(20)            DEFAULT 'LAYOUT_B',
  -- anticipated ICMS-ST; 1 enables the GNRE side of a bulletin
  UTILIZA_ICMS_ST_ANTECIPADO INTEGER        NOT NULL DEFAULT 0,
  -- edit masks of the desktop suite ('0' required digit, ';0' literals not
  -- stored, '_' blank)
  MASCARA_CNPJ               VARCHAR2(30)            DEFAULT '00.000.000/0000-00;0;_',
  MASCARA_CPF                VARCHAR2(30)            DEFAULT '000.000.000-00;0;_',
  CONSTRAINT PK_CONFIG_TALIX PRIMARY KEY (ID_CONFIG_TALIX),
  CONSTRAINT CK_CONFIG_TALIX_UNICA CHECK (ID_CONFIG_TALIX = 1)
);

INSERT INTO "TALIX.CONFIG_TALIX" (ID_CONFIG_TALIX) VALUES (1);

-- -----------------------------------------------------------------------------
-- Database users. USER and UID of a session are answered from here
-- (USERNAME upper case, as Oracle reports it).
-- -----------------------------------------------------------------------------
CREATE TABLE "TALIX.USUARIO" (
  CODIGO_USUARIO    NUMBER          NOT NULL,
  USERNAME          VARCHAR2(30)    NOT NULL,
  NOME              VARCHAR2(100),
  CONSTRAINT PK_USUARIO PRIMARY KEY (CODIGO_USUARIO),
  CONSTRAINT UK_USUARIO_USERNAME UNIQUE (USERNAME)
);

-- Per-user window rights behind PKG_TALIX.GET_NO_INSERT / GET_NO_UPDATE /
-- GET_NO_DELETE: 1 = the user may not insert, change or delete. No row means
-- every action is allowed (the functions answer NULL, read as 0).
CREATE TABLE "TALIX.USUARIO_PERMISSAO" (
  USUARIO           VARCHAR2(30)    NOT NULL,
  NO_INSERT         INTEGER         NOT NULL DEFAULT 0,
  NO_UPDATE         INTEGER         NOT NULL DEFAULT 0,
  NO_DELETE         INTEGER         NOT NULL DEFAULT 0,
  CONSTRAINT PK_USUARIO_PERMISSAO PRIMARY KEY (USUARIO),
  CONSTRAINT FK_USUARIO_PERMISSAO_USUARIO FOREIGN KEY (USUARIO)
    REFERENCES "TALIX.USUARIO" (USERNAME) ON DELETE CASCADE,
  CONSTRAINT CK_USUARIO_PERMISSAO_FLAGS
    CHECK (NO_INSERT IN (0, 1) AND NO_UPDATE IN (0, 1) AND NO_DELETE IN (0, 1))
);

-- Companies each user may work with.
CREATE TABLE "TALIX.EMPRESA_USUARIO" (
  USUARIO           VARCHAR2(30)    NOT NULL,
  CODIGO_EMPRESA    NUMBER          NOT NULL,
  CONSTRAINT PK_EMPRESA_USUARIO PRIMARY KEY (USUARIO, CODIGO_EMPRESA),
  CONSTRAINT FK_EMPRESA_USUARIO_USUARIO FOREIGN KEY (USUARIO)
    REFERENCES "TALIX.USUARIO" (USERNAME) ON DELETE CASCADE,
  CONSTRAINT FK_EMPRESA_USUARIO_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA) ON DELETE CASCADE
);

-- The companies of the session's user, one column, so that
-- "codigo_empresa in (select * from talix.empresas_permitidas)" works.
-- TALIX.PERMISSAO_EMPRESA(company) answers 1 for a company listed here, else 0.
-- TALIX_USER() is the registered function that answers the session's
-- database user (what Oracle's USER gives).
CREATE VIEW "TALIX.EMPRESAS_PERMITIDAS" AS
SELECT EU.CODIGO_EMPRESA
  FROM "TALIX.EMPRESA_USUARIO" EU
 WHERE EU.USUARIO = TALIX_USER();

-- -----------------------------------------------------------------------------
-- User-facing wording of database errors, for PKG_ERRO.MENSAGEM_ERRO.
-- The raw error text is matched against PATTERN with LIKE (case-insensitive
-- for ASCII); the row with the lowest ORDEM that matches wins. A NULL
-- MENSAGEM means "show the raw text without its 'ORA-nnnnn: ' prefix":
-- application errors raised by the routines are already worded for the user.
-- No match: the raw text is shown as it is.
-- Application errors (ORA-20000 to ORA-20999) come first so that the stack
-- lines after them never decide the wording.
-- -----------------------------------------------------------------------------
CREATE TABLE "TALIX.ERRO_MENSAGEM" (
  ORDEM             NUMBER          NOT NULL,
  PATTERN           VARCHAR2(200)   NOT NULL,
  MENSAGEM          VARCHAR2(1000),
  CONSTRAINT PK_ERRO_MENSAGEM PRIMARY KEY (ORDEM)
);

INSERT INTO "TALIX.ERRO_MENSAGEM" (ORDEM, PATTERN, MENSAGEM) VALUES
  ( 10, '%ORA-20___:%', NULL),
  -- Oracle codes
  (100, '%ORA-00001%', 'Registro já cadastrado! Já existe um registro com as mesmas informações.'),
  (110, '%ORA-02291%', 'Registro relacionado não encontrado! Verifique os códigos informados.'),
  (120, '%ORA-02292%', 'Não é possível excluir ou alterar este registro, pois existem outros registros ligados a ele.'),
  (130, '%ORA-01400%', 'Campo obrigatório não informado! Por favor, verifique.'),
  (140, '%ORA-01407%', 'Campo obrigatório não informado! Por favor, verifique.'),
  (150, '%ORA-12899%', 'O valor informado excede o tamanho máximo do campo! Por favor, verifique.'),
  (160, '%ORA-01438%', 'O valor informado é maior que o permitido para o campo! Por favor, verifique.'),
  (170, '%ORA-02290%', 'O valor informado não é permitido para este campo! Por favor, verifique.'),
  (180, '%ORA-01722%', 'Número inválido! Por favor, verifique.'),
  (190, '%ORA-01843%', 'Data inválida! Por favor, verifique.'),
  (191, '%ORA-01847%', 'Data inválida! Por favor, verifique.'),
  (192, '%ORA-01858%', 'Data inválida! Por favor, verifique.'),
  (193, '%ORA-01861%', 'Data inválida! Por favor, verifique.'),
  (194, '%ORA-01830%', 'Data inválida! Por favor, verifique.'),
  (200, '%ORA-01476%', 'Divisão por zero! Verifique os valores informados.'),
  (210, '%ORA-01403%', 'Nenhum registro encontrado.'),
  (220, '%ORA-01422%', 'A consulta retornou mais de um registro onde se esperava apenas um.'),
  (230, '%ORA-00054%', 'O registro está bloqueado por outro usuário. Tente novamente em instantes.'),
  (240, '%ORA-00060%', 'O registro está bloqueado por outro usuário. Tente novamente em instantes.'),
  (250, '%ORA-01017%', 'Usuário ou senha inválidos!'),
  (260, '%ORA-28000%', 'A conta do usuário está bloqueada! Procure o administrador do sistema.'),
  (270, '%ORA-28001%', 'A senha do usuário expirou! Procure o administrador do sistema.'),
  (280, '%ORA-01031%', 'Usuário sem permissão para executar esta operação!'),
  (290, '%ORA-00942%', 'Tabela ou visão inexistente no banco de dados! Contate o suporte.'),
  (300, '%ORA-00904%', 'Campo inexistente no banco de dados! Contate o suporte.'),
  (310, '%ORA-04063%', 'Rotina do banco de dados inválida! Contate o suporte.'),
  (320, '%ORA-06550%', 'Rotina do banco de dados inválida! Contate o suporte.'),
  (330, '%ORA-01013%', 'Operação cancelada pelo usuário.'),
  (340, '%ORA-03113%', 'A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente.'),
  (341, '%ORA-03114%', 'A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente.'),
  (342, '%ORA-03135%', 'A conexão com o banco de dados foi perdida! Feche o sistema e entre novamente.'),
  (343, '%ORA-00028%', 'A sessão foi encerrada pelo administrador! Feche o sistema e entre novamente.'),
  (344, '%ORA-02396%', 'A sessão foi encerrada por inatividade! Feche o sistema e entre novamente.'),
  (350, '%ORA-12541%', 'Servidor de banco de dados indisponível! Contate o suporte.'),
  (351, '%ORA-12514%', 'Servidor de banco de dados indisponível! Contate o suporte.'),
  (352, '%ORA-12170%', 'Servidor de banco de dados indisponível! Contate o suporte.'),
  (360, '%ORA-00933%', 'Erro de sintaxe no comando SQL! Contate o suporte.'),
  (361, '%ORA-00936%', 'Erro de sintaxe no comando SQL! Contate o suporte.'),
  -- engine texts
  (500, '%UNIQUE constraint failed%', 'Registro já cadastrado! Já existe um registro com as mesmas informações.'),
  (510, '%FOREIGN KEY constraint failed%', 'Operação não permitida! O registro faz referência a um código inexistente ou possui outros registros ligados a ele.'),
  (520, '%NOT NULL constraint failed%', 'Campo obrigatório não informado! Por favor, verifique.'),
  (530, '%CHECK constraint failed%', 'O valor informado não é permitido para este campo! Por favor, verifique.'),
  (540, '%datatype mismatch%', 'Tipo de dado inválido para o campo! Por favor, verifique.'),
  (550, '%string or blob too big%', 'O valor informado excede o tamanho máximo do campo! Por favor, verifique.'),
  (560, '%no such table%', 'Tabela ou visão inexistente no banco de dados! Contate o suporte.'),
  (570, '%no such column%', 'Campo inexistente no banco de dados! Contate o suporte.'),
  (580, '%no such function%', 'Rotina do banco de dados inexistente! Contate o suporte.'),
  (590, '%syntax error%', 'Erro de sintaxe no comando SQL! Contate o suporte.'),
  (600, '%database is locked%', 'O banco de dados está bloqueado por outro usuário. Tente novamente em instantes.'),
  (610, '%database table is locked%', 'O registro está bloqueado por outro usuário. Tente novamente em instantes.'),
  (620, '%attempt to write a readonly database%', 'O banco de dados está aberto somente para leitura! Alterações não são permitidas.'),
  (630, '%unable to open database%', 'Não foi possível abrir o banco de dados! Verifique o arquivo e as permissões de acesso.'),
  (640, '%disk I/O error%', 'Erro de leitura ou gravação no banco de dados! Contate o suporte.'),
  (650, '%database or disk is full%', 'Não há espaço disponível para gravar no banco de dados!'),
  (660, '%database disk image is malformed%', 'O arquivo do banco de dados está danificado! Contate o suporte.'),
  (670, '%file is not a database%', 'O arquivo informado não é um banco de dados válido!'),
  (680, '%interrupted%', 'Operação cancelada pelo usuário.'),
  (690, '%cannot commit - no transaction is active%', 'Não há transação ativa para confirmar! Contate o suporte.'),
  (700, '%cannot start a transaction within a transaction%', 'Já existe uma transação em andamento! Contate o suporte.'),
  (710, '%out of memory%', 'Memória insuficiente para concluir a operação!');
