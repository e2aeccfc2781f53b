// The bank registry's, slip layouts' and cheque geometry's statements run on
// the stand-in schema as they stand: the bank list with its account, a new
// bank's defaults, the "in use" check of homologated slip accounts, barcode
// types with their layouts, the column catalogue that checks a layout's
// column name, the copy of a type to another bank as set statements, and the
// statement texts and financial products of a bank.
#include "tests/database/OracleQuery.h"
#include "tests/support/EngineTalixDatabase.h"

#include "platform/Errors.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Banks 1 and 341 are in use by homologated slips: 341 holds the homologated
// account 2, which collects through account 1 of bank 1. Bank 237 has an
// account (3) that is neither. Bank 341 has a default barcode type (10) with
// three layout rows and a second type (11) with none.
const char *const kFixture = R"SQL(
INSERT INTO "TALIX_FIN.INDICE" (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$');
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Empresa Um', 1);
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME, CODIGO_ISPB, SEQUENCIAL_CONTA_CORRENTE, REMESSA_PAGAMENTO_ELETRONICO)
  VALUES (1, 'Banco do Brasil', '00000000', 1, 'talix_fin.pkg_pagfor_bb.gera_remessa'),
         (237, 'Bradesco', '60746948', NULL, NULL), (341, 'Itaú', '60701190', 2, 'talix_fin.pkg_pagfor_itau.gera_remessa'),
         (422, 'Safra', '58160789', NULL, NULL);
INSERT INTO "TALIX_FIN.AGENCIA" (SEQUENCIAL_AGENCIA, CODIGO_BANCO, CODIGO_AGENCIA) VALUES (1, 1, '0001'), (2, 341, '1500'), (3, 237, '0420');
INSERT INTO "TALIX_FIN.CONTA_CORRENTE" (SEQUENCIAL_CONTA_CORRENTE, SEQUENCIAL_AGENCIA, CODIGO_EMPRESA, NUMERO_CONTA, NOME,
  SEQ_CONTA_CORRESPONDENTE) VALUES (1, 1, 1, '12345', 'BB Movimento', NULL), (2, 2, 1, '67890', 'Itaú Cobrança', 1),
                                   (3, 3, 1, '55555', 'Bradesco Aplicação', NULL);
INSERT INTO "TALIX_FIN.HOMOLOGACAO_BOLETO" (ID_HOMOLOGACAO_BOLETO, SEQUENCIAL_CONTA_CORRENTE, CARTEIRA, DATA_HOMOLOGACAO)
  VALUES (1, 2, '109', to_date('05/10/2026'));
INSERT INTO "TALIX_FIN.TIPO_CODBAR" (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
  VALUES (10, 341, 'Boleto Itaú', 1), (11, 341, 'Boleto Itaú sem registro', 0);
INSERT INTO "TALIX_FIN.CONFIG_BOLETO" (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ID_TIPO_CODBAR, TIPO, ORDEM, DESCRICAO,
  NOME_CAMPO, POSICAO, TAMANHO)
  VALUES (100, 341, 10, 0, 1, 'Carteira', 'CARTEIRA', 20, 3), (101, 341, 10, 0, 2, 'Nosso Número', 'NOSSO_NUMERO', 23, 8),
         (102, 341, 10, 1, 1, 'Carteira', 'CARTEIRA', 11, 3);
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 11 WHERE NAME = 'TALIX_FIN.SQ_TIPO_CODBAR';
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 102 WHERE NAME = 'TALIX_FIN.SQ_CONFIG_BOLETO';
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 2 WHERE NAME = 'TALIX_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO';
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 1 WHERE NAME = 'TALIX_FIN.SQ_BANCO_PRODUTO_FINANCEIRO';
INSERT INTO "TALIX_FIN.ESPECIE_MOVIMENTO" (CODIGO_ESPECIE_MOVIMENTO, DESCRICAO, TIPO) VALUES (1, 'CRÉDITOS', 'C'), (2, 'DÉBITOS', 'D');
INSERT INTO "TALIX_FIN.HISTORICO_BANCARIO" (CODIGO_HISTORICO_BANCARIO, DESCRICAO, CODIGO_ESPECIE_MOVIMENTO)
  VALUES (10, 'DEPÓSITO', 1), (20, 'TARIFA BANCÁRIA', 2), (21, 'PAGAMENTO DE TÍTULO', 2);
INSERT INTO "TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO" (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, HISTORICO_CORRESPONDENTE,
  CODIGO_HISTORICO_BANCARIO, CODIGO_HISTORICO_BANCARIO_DEB, ATUALIZA_EXTRATO, FORMA_BUSCA_HIST_BANCARIO)
  VALUES (1, 341, 'TAR PACOTE', NULL, 20, 1, 1), (2, 341, 'DEP DINHEIRO', 10, NULL, 0, 0);
INSERT INTO "TALIX_FIN.PRODUTO_FINANCEIRO" (ID_PRODUTO_FINANCEIRO, DESCRICAO) VALUES (1, 'CDB'), (2, 'CONTA GARANTIDA'), (3, 'FUNDO DI');
INSERT INTO "TALIX_FIN.BANCO_PRODUTO_FINANCEIRO" (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO) VALUES (1, 1, 341);
)SQL";

// The bank list, its outer join written as a LEFT JOIN.
const char *const kBankList = R"SQL(
SELECT * FROM (
SELECT /*PRG# 3466*/ B.CODIGO_BANCO, B.NOME, B.HOME_PAGE, B.QUANTIDADE_LINHAS, B.LARGURA, B.IMPRESSAO_OITAVOS,
       B.LINHA_VALOR, B.LINHA_EXTENSO1, B.LINHA_EXTENSO2, B.LINHA_NOMINAL, B.LINHA_DATA, B.QUANTIDADE_CHEQUES,
       B.COLUNA_VALOR, B.COLUNA_VALOR_CHEQUE2, B.COLUNA_EXTENSO1, B.COLUNA_EXTENSO1_CHEQUE2, B.COLUNA_EXTENSO2,
       B.COLUNA_EXTENSO2_CHEQUE2, B.COLUNA_NOMINAL, B.COLUNA_NOMINAL_CHEQUE2, B.COLUNA_DATA, B.COLUNA_DATA_CHEQUE2,
       B.COLUNA_VALOR_CHEQUE3, B.COLUNA_EXTENSO1_CHEQUE3, B.COLUNA_EXTENSO2_CHEQUE3, B.COLUNA_NOMINAL_CHEQUE3,
       B.COLUNA_DATA_CHEQUE3, B.LINHA_ANO, B.COLUNA_ANO, B.COLUNA_ANO_CHEQUE2, B.COLUNA_ANO_CHEQUE3,
       B.SEQUENCIAL_CONTA_CORRENTE, B.TAXA, B.ENDERECO, B.CIDADE, B.CEP, B.SEQUENCIAL_CONTA_GARANTIDA, B.INCIDE_FLUXO,
       B.SEQUENCIAL_CONTA_COBRANCA, B.PROCEDURE_IMPRIME_BOLETO, B.DIGITO_IMPRESSORA_CHEQUE, B.CODIGO_EMPRESA_BANCO,
       B.DIGITO_EMPRESA_BANCO, B.POS_ID_TITULO_CODIGO_BARRA, B.TAM_ID_TITULO_CODIGO_BARRA, B.OBSERVACAO_BOLETO,
       B.BANCO_CORRESPONDENTE, B.REMESSA_PAGAMENTO_ELETRONICO, B.RETORNO_PAGAMENTO_ELETRONICO, B.NUMERO_BOLETO,
       B.TIPO_NUMERACAO_BOLETO, C.NUMERO_CONTA, C.NOME NOME_CONTA_CORRENTE, B.REMESSA_COBRANCA_ELETRONICA,
       B.RETORNO_COBRANCA_ELETRONICA, B.PREFIXO_REMESSA, B.EXTENSAO_REMESSA, B.PREFIXO_RETORNO, B.EXTENSAO_RETORNO,
       B.LOCAL_PAGAMENTO, B.NUMERO_DOCUMENTO_BOLETO, B.PREFIXO_BOLETO, B.COLUNA_VENCIMENTO, B.LINHA_VENCIMENTO,
       B.DESCRICAO_VENCIMENTO, B.ANO_QUANTIDADE_CASAS, B.LEIAUTE_PAGFOR, B.VERSAO_LEIAUTE_ARQUIVO, B.VERSAO_LEIAUTE_LOTE,
       B.DENSIDADE_GRAVACAO, B.CODIGO_ISPB, B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR, B.DENSIDADE_GRAVACAO_PAGFOR,
       B.NUMERO_INICIAL_REMESSA_PAGFOR
  FROM TALIX_FIN.BANCO B
  LEFT JOIN TALIX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE
ORDER BY B.CODIGO_BANCO
)
)SQL";

// The update object's insert and update of a bank, cheque geometry and all.
const char *const kBankInsert = R"SQL(
insert into /*PRG# 3466*/ TALIX_FIN.BANCO
  (CODIGO_BANCO, NOME, HOME_PAGE, QUANTIDADE_LINHAS, LARGURA, IMPRESSAO_OITAVOS, LINHA_VALOR, LINHA_EXTENSO1,
   LINHA_EXTENSO2, LINHA_NOMINAL, LINHA_DATA, QUANTIDADE_CHEQUES, COLUNA_VALOR, COLUNA_VALOR_CHEQUE2, COLUNA_EXTENSO1,
   COLUNA_EXTENSO1_CHEQUE2, COLUNA_EXTENSO2, COLUNA_EXTENSO2_CHEQUE2, COLUNA_NOMINAL, COLUNA_NOMINAL_CHEQUE2, COLUNA_DATA,
   COLUNA_DATA_CHEQUE2, COLUNA_VALOR_CHEQUE3, COLUNA_EXTENSO1_CHEQUE3, COLUNA_EXTENSO2_CHEQUE3, COLUNA_NOMINAL_CHEQUE3,
   COLUNA_DATA_CHEQUE3, LINHA_ANO, COLUNA_ANO, COLUNA_ANO_CHEQUE2, COLUNA_ANO_CHEQUE3, TAXA, ENDERECO, CIDADE, CEP,
   SEQUENCIAL_CONTA_GARANTIDA, INCIDE_FLUXO, SEQUENCIAL_CONTA_COBRANCA, DIGITO_IMPRESSORA_CHEQUE, BANCO_CORRESPONDENTE,
   REMESSA_PAGAMENTO_ELETRONICO, RETORNO_PAGAMENTO_ELETRONICO, TIPO_NUMERACAO_BOLETO, NUMERO_DOCUMENTO_BOLETO,
   COLUNA_VENCIMENTO, LINHA_VENCIMENTO, DESCRICAO_VENCIMENTO, ANO_QUANTIDADE_CASAS, LEIAUTE_PAGFOR, CODIGO_ISPB,
   VERSAO_LEIAUTE_ARQUIVO_PAGFOR, DENSIDADE_GRAVACAO_PAGFOR, NUMERO_INICIAL_REMESSA_PAGFOR)
values
  (:CODIGO_BANCO, :NOME, :HOME_PAGE, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
   NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, :REMESSA_PAGAMENTO_ELETRONICO, NULL, 'B', 'T', 0, 0, 'BOM PARA ', 4,
   :LEIAUTE_PAGFOR, :CODIGO_ISPB, '084', '01600', nvl(:NUMERO_INICIAL_REMESSA_PAGFOR,1))
)SQL";

// A bank's agencies hold a homologated account, or the account a homologated
// account collects through.
const char *const kBankInUse = R"SQL(
select /*PRG# 3467*/ 1
  from talix_fin.homologacao_boleto hb, talix_fin.conta_corrente cc, talix_fin.agencia ag
 where hb.sequencial_conta_corrente = cc.sequencial_conta_corrente
   and cc.sequencial_agencia = ag.sequencial_agencia
   and ag.codigo_banco = :codigo_banco
union
select 1
  from talix_fin.homologacao_boleto hb, talix_fin.conta_corrente cc, talix_fin.conta_corrente co, talix_fin.agencia ag
 where hb.sequencial_conta_corrente = cc.sequencial_conta_corrente
   and cc.seq_conta_correspondente is not null
   and co.sequencial_conta_corrente = cc.seq_conta_correspondente
   and co.sequencial_agencia = ag.sequencial_agencia
   and ag.codigo_banco = :codigo_banco
)SQL";

// The copy of a barcode type with its layout to another bank, as set
// statements: one key per copied row.
const char *const kCopyType = R"SQL(
BEGIN /*PRG #3564*/
  INSERT INTO talix_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
  SELECT talix_fin.sq_tipo_codbar.NEXTVAL, :Codigo_Banco_Destino, t.descricao, 0
    FROM talix_fin.tipo_codbar t
   WHERE t.id_tipo_codbar = :id_tipo_codbar_origem;
  INSERT INTO talix_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao,
                                       nome_campo, posicao, tamanho, tipo)
  SELECT talix_fin.sq_config_boleto.NEXTVAL, talix_fin.sq_tipo_codbar.CURRVAL, :Codigo_Banco_Destino, c.ordem,
         c.descricao, c.nome_campo, c.posicao, c.tamanho, c.tipo
    FROM talix_fin.config_boleto c
   WHERE c.id_tipo_codbar = :id_tipo_codbar_origem;
END;
)SQL";

// Shared ground for the schema tests. Statements go in by two routes: open and exec hand
// Oracle-style text with named binds to the Oracle helpers, while db.execute, db.scalar and
// db.count run plain statements directly on the database and serve to arrange rows and check
// results. The tests lean on exact keys and counts of kFixture, such as two barcode types, three
// layout rows and the sequence positions, so a change to those rows moves the expected numbers in
// several tests.
class BankingSchema : public ::testing::Test {
protected:
    // googletest builds a new fixture object for each test, so the rows are loaded again every
    // time. Tests may therefore delete types, copy layouts or add banks without cleaning up after
    // themselves.
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        // The text is read as UTF-8 because names such as Itaú are later compared with u""
        // literals. Bank 1 names account 1, which sits in agency 1, which belongs to bank 1, so no
        // order of the inserts could put each row after the ones it refers to; the load has to
        // accept a bank whose account comes later.
        db.load(QString::fromUtf8(kFixture));
    }

    // The keys of params are the bind names without the colon. The caller owns the query; a chain
    // such as open(...)->Fields(0)->AsInteger() works because the temporary lives until the end of
    // the full expression, but a Field pointer kept beyond that would dangle.
    static std::unique_ptr<talix::db::Query> open(const QString &sql, const QVariantMap &params = {})
    {
        return talix::test::openOracle(sql, params);
    }
    // For statements that give no rows back; it takes the same bind map as open.
    static void exec(const QString &sql, const QVariantMap &params = {}) { talix::test::execOracle(sql, params); }

    // The copy of a type, in a transaction as the copy dialog runs it.
    void copyType(int type, int toBank)
    {
        // The script writes the type first and its layout rows second. The transaction makes the
        // two inserts stand or fall together, so a failure in either one cannot leave a type
        // without its layout.
        db.database.StartTransaction();
        try {
            // Each bind occurs twice in the script, once per insert, but is given once here and
            // serves both places.
            exec(QString::fromUtf8(kCopyType), {{u"Codigo_Banco_Destino"_s, toBank}, {u"id_tipo_codbar_origem"_s, type}});
            // The commit is inside the try block, so an error raised by the commit itself also
            // ends in the rollback.
            db.database.Commit();
        } catch (...) {
            // Roll back first, then pass the same exception on: the caller has to see the failure,
            // and it must find the tables already restored when it counts the rows.
            db.database.Rollback();
            throw;
        }
    }

    // Writes the chosen layout rows as one string, fields parted by spaces and rows by '|', so a
    // whole layout is compared in a single check. For type 10 it gives "0 1 CARTEIRA 20 3 341|0 2
    // NOSSO_NUMERO 23 8 341|1 1 CARTEIRA 11 3 341". The row's key is left out, which lets a copy
    // be compared by content.
    QString layoutOf(const QString &typeCondition)
    {
        // The condition is pasted into the statement as it is, so it may name whichever column the
        // test needs, and "1 = 1" takes the whole table. Sorting by TIPO and ORDEM makes the text
        // stable for one type; rows of several types sharing both values would have no fixed
        // order.
        auto q = open(u"SELECT TIPO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO, CODIGO_BANCO FROM TALIX_FIN.CONFIG_BOLETO"
                      " WHERE "_s + typeCondition + u" ORDER BY TIPO, ORDEM"_s);
        QStringList rows;
        for (q->First(); !q->Eof(); q->Next()) {
            QStringList values;
            // The values follow the order of the select list, so a column added or moved there
            // changes the expected strings in the tests.
            for (int i = 0; i < q->FieldCount(); ++i)
                values << q->Fields(i)->AsString();
            rows << values.join(u' ');
        }
        // With no rows the list is empty and the join gives an empty string, which is what the
        // test of an empty type compares with.
        return rows.join(u'|');
    }

    // Built before SetUp runs and destroyed after the test body has ended, so queries held in a
    // test's local variables are gone before the database is.
    talix::test::EngineTalixDatabase db;
};

TEST_F(BankingSchema, TheBankListReadsEveryColumnAndTheBanksAccount)
{
    auto list = open(QString::fromUtf8(kBankList));
    // 72 columns come from the bank and two, NUMERO_CONTA and NOME_CONTA_CORRENTE, from the joined
    // account. A column added to kBankList has to be counted here too.
    EXPECT_EQ(list->FieldCount(), 74);
    // All four banks must appear although 237 and 422 name no account; an inner join would leave
    // only 1 and 341.
    EXPECT_EQ(list->RecordCount(), 4);
    // An ASSERT, because the checks below read whichever row is current: if the bank were not
    // found they would compare another bank's values. Bank 341 names account 2, hence number
    // 67890.
    ASSERT_TRUE(list->Locate(u"CODIGO_BANCO"_s, 341));
    EXPECT_EQ(list->FieldByName(u"NUMERO_CONTA"_s)->AsString(), u"67890"_s);
    EXPECT_EQ(list->FieldByName(u"NOME_CONTA_CORRENTE"_s)->AsString(), u"Itaú Cobrança"_s);
    EXPECT_EQ(list->FieldByName(u"CODIGO_ISPB"_s)->AsString(), u"60701190"_s);
    // Bank 237 does have an account, number 3, through its agency. The list joins on the bank's
    // own SEQUENCIAL_CONTA_CORRENTE, which is null here, so the account's name stays null.
    ASSERT_TRUE(list->Locate(u"CODIGO_BANCO"_s, 237));
    EXPECT_TRUE(list->FieldByName(u"NOME_CONTA_CORRENTE"_s)->IsNull());  // a bank without an account is listed
}

// A bank written with just its code and name has what a new bank gets.
TEST_F(BankingSchema, ANewBankHasEveryChequePositionZeroAndTheRegistrysDefaults)
{
    // Only two columns are named, so everything checked below has to come from the table's own
    // defaults and not from the registry's insert statement.
    db.execute(u"INSERT INTO TALIX_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (756, 'Sicoob')"_s);
    auto list = open(QString::fromUtf8(kBankList));
    ASSERT_TRUE(list->Locate(u"CODIGO_BANCO"_s, 756));
    // Nine columns picked from the cheque geometry and the flags, all read from the row located
    // above. They share one check, so the field's name is added to the message to tell which one
    // failed.
    for (const talix::db::Field *field : {list->FieldByName(u"QUANTIDADE_LINHAS"_s), list->FieldByName(u"LARGURA"_s),
                                          list->FieldByName(u"IMPRESSAO_OITAVOS"_s), list->FieldByName(u"QUANTIDADE_CHEQUES"_s),
                                          list->FieldByName(u"LINHA_VALOR"_s), list->FieldByName(u"COLUNA_EXTENSO2_CHEQUE3"_s),
                                          list->FieldByName(u"LINHA_ANO"_s), list->FieldByName(u"COLUNA_VENCIMENTO"_s),
                                          list->FieldByName(u"BANCO_CORRESPONDENTE"_s)})
        EXPECT_EQ(field->AsString(), u"0"_s) << field->FieldName().toStdString();
    EXPECT_EQ(list->FieldByName(u"ANO_QUANTIDADE_CASAS"_s)->AsInteger(), 4);
    // The space at the end belongs to the default; a trimmed value would fail here.
    EXPECT_EQ(list->FieldByName(u"DESCRICAO_VENCIMENTO"_s)->AsString(), u"BOM PARA "_s);
    EXPECT_EQ(list->FieldByName(u"LEIAUTE_PAGFOR"_s)->AsString(), u"CNAB 240"_s);
    EXPECT_EQ(list->FieldByName(u"NUMERO_INICIAL_REMESSA_PAGFOR"_s)->AsInteger(), 1);
    EXPECT_EQ(list->FieldByName(u"TIPO_NUMERACAO_BOLETO"_s)->AsString(), u"B"_s);
    EXPECT_EQ(list->FieldByName(u"NUMERO_DOCUMENTO_BOLETO"_s)->AsString(), u"T"_s);
}

TEST_F(BankingSchema, TheRegistrysInsertWritesABankWithRemittanceOneWhenNoneIsGiven)
{
    // The empty QVariant binds a null. Because the insert names the column, a table default would
    // not step in for an explicit null; it is the nvl in the statement that turns it into 1.
    exec(QString::fromUtf8(kBankInsert), {{u"CODIGO_BANCO"_s, 33}, {u"NOME"_s, u"Santander"_s},
                                          {u"HOME_PAGE"_s, u"www.santander.com.br"_s},
                                          {u"REMESSA_PAGAMENTO_ELETRONICO"_s, u"talix_fin.pkg_pagfor.remessa"_s},
                                          {u"LEIAUTE_PAGFOR"_s, u"CNAB 500"_s}, {u"CODIGO_ISPB"_s, u"90400888"_s},
                                          {u"NUMERO_INICIAL_REMESSA_PAGFOR"_s, QVariant()}});
    EXPECT_EQ(db.scalar(u"SELECT NUMERO_INICIAL_REMESSA_PAGFOR FROM TALIX_FIN.BANCO WHERE CODIGO_BANCO = 33"_s).toInt(), 1);
    // Read as text because the leading zero counts: as a number, '01600' would come back as 1600.
    EXPECT_EQ(db.scalar(u"SELECT DENSIDADE_GRAVACAO_PAGFOR FROM TALIX_FIN.BANCO WHERE CODIGO_BANCO = 33"_s).toString(),
              u"01600"_s);
}

// What the database itself refuses, each leaving the rows as they were.
TEST_F(BankingSchema, TheDatabaseRefusesWhatABankOrALayoutCannotHold)
{
    // Each entry breaks one rule on rows the fixture does hold, so a refusal cannot be mistaken
    // for a statement that matched nothing. Account 99, for instance, does not exist, and type 11
    // would become a second default of bank 341 beside type 10. A new entry should likewise differ
    // from an accepted statement in a single point.
    const char *const refused[] = {
        "UPDATE TALIX_FIN.BANCO SET LEIAUTE_PAGFOR = 'CNAB 999' WHERE CODIGO_BANCO = 1",
        "UPDATE TALIX_FIN.BANCO SET CODIGO_ISPB = '0000000A' WHERE CODIGO_BANCO = 1",
        "UPDATE TALIX_FIN.BANCO SET CODIGO_ISPB = '000000001' WHERE CODIGO_BANCO = 1",  // nine digits
        "UPDATE TALIX_FIN.BANCO SET ANO_QUANTIDADE_CASAS = 3 WHERE CODIGO_BANCO = 1",
        "UPDATE TALIX_FIN.BANCO SET NUMERO_INICIAL_REMESSA_PAGFOR = 0 WHERE CODIGO_BANCO = 1",
        "UPDATE TALIX_FIN.BANCO SET SEQUENCIAL_CONTA_COBRANCA = 99 WHERE CODIGO_BANCO = 1",
        "DELETE TALIX_FIN.BANCO WHERE CODIGO_BANCO = 341",  // it has barcode types
        // a second default type of the same bank
        "UPDATE TALIX_FIN.TIPO_CODBAR SET CODIGO_BARRA_PADRAO = 1 WHERE ID_TIPO_CODBAR = 11",
        // a type whose layout rows were not deleted first
        "DELETE FROM TALIX_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 10",
        "UPDATE TALIX_FIN.CONFIG_BOLETO SET TIPO = 2 WHERE SEQUENCIAL_CONFIG_BOLETO = 100",
        "UPDATE TALIX_FIN.CONFIG_BOLETO SET TAMANHO = 0 WHERE SEQUENCIAL_CONFIG_BOLETO = 100",
        "UPDATE TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO SET FORMA_BUSCA_HIST_BANCARIO = 2",
        "INSERT INTO TALIX_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)"
        " VALUES (2, 1, 341)",  // linked already
    };
    // The whole layout table is taken as text before the attempts, so the check after the loop
    // notices a changed value as well as a lost row.
    const QString before = layoutOf(u"1 = 1"_s);
    for (const char *sql : refused) {
        SCOPED_TRACE(sql);
        // EXPECT and not ASSERT, so one statement that gets through does not hide the results of
        // those after it; the trace above names the culprit.
        EXPECT_THROW(db.execute(QString::fromUtf8(sql)), talix::DatabaseError);
    }
    EXPECT_EQ(layoutOf(u"1 = 1"_s), before);
    // One default left shows both that type 11 was not raised to default and that type 10, the
    // default itself, was not deleted.
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM TALIX_FIN.TIPO_CODBAR WHERE CODIGO_BARRA_PADRAO = 1"_s).toInt(), 1);
    // Three columns of bank 1 joined into one text, as they are the targets of the refused
    // updates. The ISPB code is the fixture's, while the layout and the 4 are defaults, since the
    // fixture's insert names neither column.
    EXPECT_EQ(db.scalar(u"SELECT LEIAUTE_PAGFOR || '/' || CODIGO_ISPB || '/' || ANO_QUANTIDADE_CASAS"
                        " FROM TALIX_FIN.BANCO WHERE CODIGO_BANCO = 1"_s).toString(), u"CNAB 240/00000000/4"_s);
}

TEST_F(BankingSchema, ABankIsInUseWhenItHoldsAHomologatedAccountOrTheAccountOneCollectsThrough)
{
    // 341 is found by the first half of the union, through homologated account 2. Bank 1 is found
    // only by the second half: account 2 collects through account 1, whose agency belongs to bank
    // 1. Bank 237 holds account 3, which plays neither part, and 422 has no agency at all.
    const struct {
        int bank;
        bool inUse;
    } cases[] = {{341, true}, {1, true}, {237, false}, {422, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bank);
        // The statement gives a row when the bank is in use and none otherwise, so only emptiness
        // matters. The bank code is bound once for both halves of the union.
        EXPECT_EQ(!open(QString::fromUtf8(kBankInUse), {{u"codigo_banco"_s, c.bank}})->IsEmpty(), c.inUse);
    }
}

TEST_F(BankingSchema, ATypesLayoutIsReadThroughTheViewWithTheNameOfItsKind)
{
    // The "--" comment runs to the end of its line, so the line break after the number must stay;
    // without it the FROM and WHERE would be part of the comment.
    auto types = open(u"SELECT t.* --PRG# 3467\n  FROM talix_fin.tipo_codbar t\n WHERE t.codigo_banco = :codigo_banco\n"
                      " ORDER BY t.id_tipo_codbar"_s, {{u"codigo_banco"_s, 341}});
    EXPECT_EQ(types->RecordCount(), 2);
    // Reads the first row straight after opening. Sorted by key that is type 10, the default;
    // without the ORDER BY it could be type 11, whose flag is 0.
    EXPECT_EQ(types->FieldByName(u"CODIGO_BARRA_PADRAO"_s)->AsInteger(), 1);

    // The view adds DESCRICAO_TIPO, the name for the number in TIPO: 0 reads as "Código Barra" and
    // 1 as "Linha Digitável". Type 10 has two rows of the first kind and one of the second.
    auto layout = open(u"Select /*PRG# 3467*/ *\n  From Talix_Fin.v_Config_Boleto\n Where ID_TIPO_CODBAR = :ID_TIPO_CODBAR\n"
                       "Order by Tipo, Ordem"_s, {{u"ID_TIPO_CODBAR"_s, 10}});
    EXPECT_EQ(layout->FieldCount(), 10);
    QStringList kinds;
    for (layout->First(); !layout->Eof(); layout->Next())
        kinds << layout->FieldByName(u"DESCRICAO_TIPO"_s)->AsString();
    EXPECT_EQ(kinds, (QStringList{u"Código Barra"_s, u"Código Barra"_s, u"Linha Digitável"_s}));

    // Gives the place for the next layout row within one type and kind. For type 10, kind 0, the
    // highest ORDEM is 2, so the answer is 3.
    const QString nextOrder = u"Select /*PRG# 3467*/ nvl(max(ordem),0)+1 ordem\n  from Talix_Fin.Config_Boleto \n"
                              " where id_tipo_codbar = :id_tipo_codbar\n   and tipo           = :tipo"_s;
    EXPECT_EQ(open(nextOrder, {{u"id_tipo_codbar"_s, 10}, {u"tipo"_s, 0}})->Fields(0)->AsInteger(), 3);
    // Type 11 has no rows, so max gives null; nvl makes it 0 and the first row gets place 1.
    EXPECT_EQ(open(nextOrder, {{u"id_tipo_codbar"_s, 11}, {u"tipo"_s, 0}})->Fields(0)->AsInteger(), 1);

    // Deleting the rows first lets the type go.
    exec(u" DELETE TALIX_FIN.CONFIG_BOLETO\n  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"_s, {{u"ID_TIPO_CODBAR"_s, 10}});
    // This very statement is refused in the test of refusals while the layout rows are still
    // there, so the order, rows first and type second, is what lets it pass.
    db.execute(u"DELETE FROM TALIX_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 10"_s);
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM TALIX_FIN.TIPO_CODBAR"_s).toInt(), 1);
}

// The layout's column check and the column list read Oracle's catalogue; the
// comparison is exact.
TEST_F(BankingSchema, TheColumnCatalogueAnswersInUpperCaseOnly)
{
    // The text ends at the equals sign; each case appends its own SQL literal, quotes included.
    const QString check = u"SELECT /*PRG# 3467*/ 1 FROM ALL_TAB_COLUMNS  WHERE OWNER       = 'TALIX_FIN'"
                          "    AND TABLE_NAME  = 'TITULO_PAGAR_MODALIDADE'   AND COLUMN_NAME = "_s;
    // The lower-case name must not be found although the same column exists in upper case. In the
    // last case the doubled quote stands for one quote inside the literal, so the statement stays
    // valid and simply finds no such column.
    const struct {
        const char *literal;
        bool found;
    } cases[] = {{"'NOSSO_NUMERO'", true}, {"'CARTEIRA'", true}, {"'nosso_numero'", false},
                 {"'X'", false},           {"''", false},        {"'NOSSO''NUMERO'", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.literal);
        EXPECT_EQ(!open(check + QString::fromUtf8(c.literal))->IsEmpty(), c.found);
    }

    auto columns = open(u"SELECT /*PRG# 3496*/ COLUMN_NAME\n  FROM ALL_TAB_COLUMNS\n"
                        " WHERE OWNER = 'TALIX_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'"_s);
    // The condition 1 = 0 brings no rows but still describes the columns, so the catalogue is
    // measured against the table itself and not against a number that would need changing with
    // each new column.
    EXPECT_EQ(columns->RecordCount(),
              open(u"SELECT * FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE WHERE 1 = 0"_s)->FieldCount());
    EXPECT_TRUE(columns->Locate(u"COLUMN_NAME"_s, u"CODIGO_BARRA_BOLETO"_s));

    // One column for each data type that is checked, plus one of a view, which shows that the
    // catalogue lists views' columns beside those of tables. For NUMBER and DATE the length is
    // expected to read as 0.
    const struct {
        const char *table;
        const char *column;
        const char *type;
        int length;  // 0: none
    } types[] = {{"TITULO_PAGAR_MODALIDADE", "CARTEIRA", "VARCHAR2", 3},
                 {"TITULO_PAGAR_MODALIDADE", "TIPO_PESSOA_FAVORECIDO", "CHAR", 1},
                 {"TITULO_PAGAR_MODALIDADE", "VALOR", "NUMBER", 0},
                 {"TITULO_PAGAR_MODALIDADE", "DATA_VENCIMENTO_BOLETO", "DATE", 0},
                 {"V_CONFIG_BOLETO", "POSICAO", "NUMBER", 0}};
    for (const auto &t : types) {
        SCOPED_TRACE(t.column);
        auto row = open(u"SELECT DATA_TYPE, DATA_LENGTH FROM ALL_TAB_COLUMNS WHERE OWNER = 'TALIX_FIN'"
                        " AND TABLE_NAME = :t AND COLUMN_NAME = :c"_s,
                        {{u"t"_s, QString::fromLatin1(t.table)}, {u"c"_s, QString::fromLatin1(t.column)}});
        // An ASSERT, since the two checks below need a row to read; exactly one also rules out a
        // column listed twice.
        ASSERT_EQ(row->RecordCount(), 1);
        EXPECT_EQ(row->Fields(0)->AsString(), QString::fromLatin1(t.type));
        EXPECT_EQ(row->Fields(1)->AsInteger(), t.length);
    }
}

TEST_F(BankingSchema, CopyingATypeGivesEachCopiedRowAKeyOfItsOwn)
{
    // The fixture leaves the type sequence at 11 and the layout sequence at 102, so the copy must
    // become type 12 and its three rows 103, 104 and 105.
    copyType(10, 1);
    // Source type 10 is its bank's default, yet the script writes a literal 0 for the copy.
    // Carrying the flag over would clash with the target bank's default if it already had one.
    EXPECT_EQ(db.scalar(u"SELECT CODIGO_BANCO || ' ' || DESCRICAO || ' ' || CODIGO_BARRA_PADRAO"
                        " FROM TALIX_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = 12"_s).toString(),
              u"1 Boleto Itaú 0"_s);  // a copy is never the default
    // The same rows as type 10 except for the last field, which is now the target bank 1 and not
    // 341. All three hang on type 12 because the script reads the type's key back with CURRVAL,
    // which stays the same for each row.
    EXPECT_EQ(layoutOf(u"ID_TIPO_CODBAR = 12"_s), u"0 1 CARTEIRA 20 3 1|0 2 NOSSO_NUMERO 23 8 1|1 1 CARTEIRA 11 3 1"_s);
    // NEXTVAL is drawn once per selected row; the lowest and highest key show that the three rows
    // did not share one.
    EXPECT_EQ(db.scalar(u"SELECT min(SEQUENCIAL_CONFIG_BOLETO) || '-' || max(SEQUENCIAL_CONFIG_BOLETO)"
                        " FROM TALIX_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = 12"_s).toString(), u"103-105"_s);
    // The next key is 106, so the copy used up exactly three numbers. This check draws a number
    // itself and thereby moves the sequence on.
    EXPECT_EQ(db.scalar(u"SELECT TALIX_FIN.SQ_CONFIG_BOLETO.NEXTVAL FROM DUAL"_s).toInt(), 106);

    // The second insert of the script selects nothing here, which is not an error, so the type is
    // written and committed alone.
    copyType(11, 237);  // a type without layout rows: an empty type
    EXPECT_EQ(db.scalar(u"SELECT count(*) FROM TALIX_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 237"_s).toInt(), 1);
    EXPECT_EQ(layoutOf(u"CODIGO_BANCO = 237"_s), QString());
}

TEST_F(BankingSchema, ACopyToAnUnknownBankLeavesNothingBehind)
{
    // No bank 999 exists, so the database refuses the copy. copyType rolls back before it throws
    // again, and the counts below therefore look at the state after the rollback.
    EXPECT_THROW(copyType(10, 999), talix::DatabaseError);
    // The fixture's own two types and, below, its three layout rows: neither insert of the script
    // has left a row behind.
    EXPECT_EQ(db.count(u"SELECT * FROM TALIX_FIN.TIPO_CODBAR"_s), 2);
    EXPECT_EQ(db.count(u"SELECT * FROM TALIX_FIN.CONFIG_BOLETO"_s), 3);
}

TEST_F(BankingSchema, StatementTextsShowTheirHistoriesAndGoWithTheirBank)
{
    // The history table is joined twice, once for the credit and once for the debit side. Both are
    // left joins because a text may name just one of them: text 1 has only debit history 20 and
    // text 2 only credit history 10, so inner joins would drop both.
    auto texts = open(u"SELECT /*PRG# 3467*/ H.*,\n       HBC.DESCRICAO DESC_HIST_CRE,\n       HBD.DESCRICAO DESC_HIST_DEB\n"
                      "  FROM TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO H\n"
                      "  LEFT JOIN TALIX_FIN.HISTORICO_BANCARIO HBC ON HBC.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO\n"
                      "  LEFT JOIN TALIX_FIN.HISTORICO_BANCARIO HBD ON HBD.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB\n"
                      " WHERE H.CODIGO_BANCO = :CODIGO_BANCO"_s,
                      {{u"CODIGO_BANCO"_s, 341}});
    EXPECT_EQ(texts->RecordCount(), 2);
    ASSERT_TRUE(texts->Locate(u"ID_HISTOR_CONCILIACAO_EXTRATO"_s, 1));
    EXPECT_TRUE(texts->FieldByName(u"DESC_HIST_CRE"_s)->IsNull());
    EXPECT_EQ(texts->FieldByName(u"DESC_HIST_DEB"_s)->AsString(), u"TARIFA BANCÁRIA"_s);

    // Ends at the equals sign so that the kind, 'C' or 'D', can be appended as a literal. The kind
    // belongs to the movement species and not to the history, hence the second table.
    const QString search = u"select hb.DESCRICAO, hb.CODIGO_HISTORICO_BANCARIO\n"
                           "  from talix_fin.historico_bancario hb, talix_fin.especie_movimento esp\n"
                           " where esp.codigo_especie_movimento = hb.codigo_especie_movimento\n"
                           "   and hb.DESCRICAO like :WordSearch\n   and esp.tipo = "_s;
    // "%" matches every description, so only the kind filters: DEPÓSITO is the one credit, while
    // the bank fee and the paid title are the two debits.
    EXPECT_EQ(open(search + u"'C'"_s, {{u"WordSearch"_s, u"%"_s}})->RecordCount(), 1);
    EXPECT_EQ(open(search + u"'D'"_s, {{u"WordSearch"_s, u"%"_s}})->RecordCount(), 2);

    // A bank without barcode types can go; its texts and product links go with it.
    db.execute(u"INSERT INTO TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO (ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO,"
               " HISTORICO_CORRESPONDENTE) VALUES (TALIX_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO.NEXTVAL, 422, 'TED RECEBIDA')"_s);
    // The key comes from the sequence, which the fixture set to 1, the key of its only link. Left
    // at its start, the sequence could hand out a key already in use.
    db.execute(u"INSERT INTO TALIX_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO,"
               " CODIGO_BANCO) VALUES (TALIX_FIN.SQ_BANCO_PRODUTO_FINANCEIRO.NEXTVAL, 3, 422)"_s);
    // Two flags joined as text: "10" means ATUALIZA_EXTRATO is 1 and FORMA_BUSCA_HIST_BANCARIO is
    // 0. The insert above names neither column, so both are defaults.
    EXPECT_EQ(db.scalar(u"SELECT ATUALIZA_EXTRATO || FORMA_BUSCA_HIST_BANCARIO FROM TALIX_FIN.HISTORICO_CONCILIACAO_EXTRATO"
                        " WHERE CODIGO_BANCO = 422"_s).toString(), u"10"_s);
    // Bank 422 can go because it has no barcode types, unlike 341, whose deletion is refused.
    // Nothing deletes the text or the product link beforehand; the database has to remove them
    // together with the bank.
    db.execute(u"delete from /*PRG# 3466*/ TALIX_FIN.BANCO where CODIGO_BANCO = 422"_s);
    for (const QString &table : {u"HISTORICO_CONCILIACAO_EXTRATO"_s, u"BANCO_PRODUTO_FINANCEIRO"_s})
        EXPECT_EQ(db.count(u"SELECT * FROM TALIX_FIN."_s + table + u" WHERE CODIGO_BANCO = 422"_s), 0) << table.toStdString();
}

TEST_F(BankingSchema, TheProductSearchOffersWhatTheBankDoesNotOfferYet)
{
    // The inner query looks for a link between this product and this bank, so a product linked
    // only to some other bank would still be offered.
    auto products = open(u"select p.id_produto_financeiro, p.descricao\n  from talix_fin.produto_financeiro p\n"
                         " where not exists (select 1 from talix_fin.banco_produto_financeiro bp\n"
                         "                    where bp.id_produto_financeiro = p.id_produto_financeiro\n"
                         "                      and bp.codigo_banco = :codigo_banco)\n"
                         "   and p.descricao like :WordSearch"_s,
                         {{u"codigo_banco"_s, 341}, {u"WordSearch"_s, u"%"_s}});
    // Of the three products, 1 is already linked to bank 341, which leaves 2 and 3. The count
    // alone would not tell which one was left out, so the next line checks that it is product 1.
    EXPECT_EQ(products->RecordCount(), 2);
    EXPECT_FALSE(products->Locate(u"ID_PRODUTO_FINANCEIRO"_s, 1));
}

} // namespace
