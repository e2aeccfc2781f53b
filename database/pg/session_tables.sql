-- The tables private to each session (on the file, per-connection TEMP
-- tables): the host's settings rows and the key lists a report joins as an IN
-- list. The module, its views and routines name them TALIX.TALIX_SESSION and
-- TALIX.CLAUSULA_IN, and a schema-qualified name never reaches a session's
-- temporary table; so each is a view of one unlogged table that keeps every
-- session's rows under its backend pid. The view shows, changes and deletes
-- only the rows of the session reading it, and a row written through it takes
-- that session's pid. A connection set up for TALIX first drops what an
-- ended session of its pid left (TalixServer.cpp).

CREATE UNLOGGED TABLE talix.talix_session_rows (
  pid               integer         NOT NULL DEFAULT pg_backend_pid(),
  name              varchar(100)    NOT NULL,
  c_value           varchar(4000),
  n_value           numeric,
  PRIMARY KEY (pid, name)
);

CREATE VIEW talix.talix_session AS
SELECT name, c_value, n_value FROM talix.talix_session_rows WHERE pid = pg_backend_pid();

-- ID_CLAUSULA_IN only gives the rows a key, as SQLite's INTEGER PRIMARY KEY does.
CREATE SEQUENCE talix.sq_clausula_in_rows;

CREATE UNLOGGED TABLE talix.clausula_in_rows (
  pid               integer         NOT NULL DEFAULT pg_backend_pid(),
  id_clausula_in    bigint          NOT NULL DEFAULT nextval('talix.sq_clausula_in_rows'),
  chave             bigint          NOT NULL,
  numero            numeric,
  data              timestamp(0),
  caracter          varchar(4000),
  PRIMARY KEY (pid, id_clausula_in)
);
CREATE INDEX ix_clausula_in_rows_chave ON talix.clausula_in_rows (pid, chave);

CREATE VIEW talix.clausula_in AS
SELECT id_clausula_in, chave, numero, data, caracter FROM talix.clausula_in_rows WHERE pid = pg_backend_pid();
