#include "tests/support/EngineTalixDatabase.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class LengthChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.load(u"INSERT INTO \"TALIX_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa Um');"
                u"INSERT INTO \"TALIX_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL) VALUES (1, 'Cliente Um');"
                u"INSERT INTO \"TALIX_FIN.INSTRUCAO_COBRANCA\" (CODIGO_INSTRUCAO_COBRANCA, DESCRICAO) VALUES (4, 'ABATIMENTO');"
                u"INSERT INTO \"TALIX_FIN.TITULO_RECEBER\" (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_EMPRESA,"
                u" CODIGO_CLIENTE, DATA_EMISSAO, DATA_VENCIMENTO, VALOR) VALUES (10, 'T10', 1, 1, to_date('05/10/2026'), to_date('13/01/2027'), 100);"_s);
    }
    // The message the write is refused with, or empty when it is taken.
    QString refusal(const QString &oracleSql)
    {
        try {
            db.execute(oracleSql);
            return {};
        } catch (const talix::DatabaseError &e) {
            return e.message();
        }
    }
    talix::test::EngineTalixDatabase db;
};

// Text longer than the column's declared length is refused as the server
// refuses it, on insert and on update; up to the length, or no text, is taken.
TEST_F(LengthChecks, TextLongerThanItsColumnIsRefusedAsTheServerRefusesIt)
{
    const auto instruction = [](int key, const QString &remark) {
        return u"insert into talix_fin.instrucao_titulo (sequencial_instrucao_receber, codigo_instrucao_cobranca,"
               u" sequencial_titulo_receber, data, observacao) values ("_s
            + QString::number(key) + u", 4, 10, sysdate, "_s + remark + u")"_s;
    };
    // The server names the type, not the column; the code is Oracle's on both.
    const bool file = db.engine() == talix::test::Engine::Sqlite;
    const QString tooLong = file ? u"ORA-12899: value too large for column \"TALIX_FIN\".\"INSTRUCAO_TITULO\".\"OBSERVACAO\""
                                   u" (maximum: 1024)"_s
                                 : u"ORA-12899: value too long for type character varying(1024)"_s;
    EXPECT_EQ(refusal(instruction(1, u"rpad('x', 5000, 'x')"_s)), tooLong);
    EXPECT_EQ(refusal(instruction(1, u"rpad('ç', 1024, 'ç')"_s)), QString());  // characters are counted
    EXPECT_EQ(refusal(instruction(2, u"null"_s)), QString());
    EXPECT_EQ(refusal(u"update talix_fin.instrucao_titulo set observacao = observacao || 'x' where sequencial_instrucao_receber = 1"_s),
              tooLong);
    EXPECT_EQ(refusal(u"update talix_fin.instrucao_titulo set usuario = 7"_s), QString());  // other columns pass
    EXPECT_EQ(refusal(u"update talix_fin.cliente set tipo_pessoa = 'FJ'"_s),
              file ? u"ORA-12899: value too large for column \"TALIX_FIN\".\"CLIENTE\".\"TIPO_PESSOA\" (maximum: 1)"_s
                   : u"ORA-12899: value too long for type character(1)"_s);

    EXPECT_EQ(db.scalar(u"select length(observacao) from talix_fin.instrucao_titulo where sequencial_instrucao_receber = 1"_s)
                  .toInt(),
              1024);
    EXPECT_EQ(db.count(u"select 1 from talix_fin.instrucao_titulo where usuario = 7"_s), 2);
    EXPECT_TRUE(db.scalar(u"select tipo_pessoa from talix_fin.cliente"_s).isNull());
}

} // namespace
