-- =============================================================================
-- TALIX stand-in database: schema TALIX_ACAD (academic enrolments)
-- Loaded after talix_fin.sql.
--
-- Only what a payable title of origin "C" checks: the title's DOCUMENTO is
-- an enrolment, whose course must belong to the title's company, and whose
-- contracting person is the one who pays.
-- =============================================================================

CREATE TABLE "TALIX_ACAD.CURSO" (
  ID_CURSO              NUMBER          NOT NULL,
  DESCRICAO             VARCHAR2(100)   NOT NULL,
  CODIGO_EMPRESA        NUMBER          NOT NULL,
  CONSTRAINT PK_CURSO PRIMARY KEY (ID_CURSO),
  CONSTRAINT FK_CURSO_EMPRESA FOREIGN KEY (CODIGO_EMPRESA)
    REFERENCES "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA)
);

-- A series (year, semester) of a course.
CREATE TABLE "TALIX_ACAD.SERIE" (
  ID_SERIE              NUMBER          NOT NULL,
  ID_CURSO              NUMBER          NOT NULL,
  DESCRICAO             VARCHAR2(60)    NOT NULL,
  CONSTRAINT PK_SERIE PRIMARY KEY (ID_SERIE),
  CONSTRAINT FK_SERIE_CURSO FOREIGN KEY (ID_CURSO)
    REFERENCES "TALIX_ACAD.CURSO" (ID_CURSO)
);

-- Enrolment of a student in a series; ID_PESSOA_CONTRATANTE is the entity
-- that signed the contract (the student or a guardian).
CREATE TABLE "TALIX_ACAD.MATRICULA" (
  ID_MATRICULA          NUMBER          NOT NULL,
  ID_SERIE              NUMBER          NOT NULL,
  ID_PESSOA_ALUNO       NUMBER,
  ID_PESSOA_CONTRATANTE NUMBER,
  DATA_MATRICULA        DATE,
  -- 'A' active, 'C' cancelled, 'T' transferred
  SITUACAO              CHAR(1)         DEFAULT 'A',
  CONSTRAINT PK_MATRICULA PRIMARY KEY (ID_MATRICULA),
  CONSTRAINT FK_MATRICULA_SERIE FOREIGN KEY (ID_SERIE)
    REFERENCES "TALIX_ACAD.SERIE" (ID_SERIE),
  CONSTRAINT FK_MATRICULA_ALUNO FOREIGN KEY (ID_PESSOA_ALUNO)
    REFERENCES "TALIX_VEN.ENTIDADE" (ID_ENTIDADE),
  CONSTRAINT FK_MATRICULA_CONTRATANTE FOREIGN KEY (ID_PESSOA_CONTRATANTE)
    REFERENCES "TALIX_VEN.ENTIDADE" (ID_ENTIDADE)
);
