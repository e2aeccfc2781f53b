/*
 * Exercises the rules that run when a payable title is inserted, edited, posted or deleted through
 * the query of a window that is not shown. The fixture opens that query with the three statuses
 * on; a test then moves to a row or inserts one, changes its fields and posts. Post() either
 * raises talix::Abort after a message or lets ApplyUpdates() and CommitUpdates() carry the row to
 * the table. Results are read from the table through db, apart from the dataset, so a value that
 * stayed in memory does not pass as saved. Messages are caught by dialogs.
 */
#include "tests/payable/PayableWindows.h"

#include "payable/RegistroTituloPagar.h"
#include "platform/db/DataSet.h"
#include "platform/db/DateConv.h"

using namespace Qt::StringLiterals;
using talix::db::DataSetState;

namespace {

// The record rules hang on the title query, whichever window drives it; here
// the list stands hidden, as the bulletin keeps it, with every title listed.
class PayableRecord : public PayableWindows {
public:
    // EMPRESA 0 and CHAVE 0 restrict nothing, and with the three statuses at S the query holds
    // open, settled and overdue titles alike. The parameters have to be set before Open().
    void SetUp() override
    {
        PayableWindows::SetUp();
        talix::db::Query &q = *list.Q_TituloPagar;
        for (const auto &[name, value] : {std::pair{"EMPRESA", QVariant(0)}, {"CHAVE", QVariant(0)},
                                           {"ABERTO", QVariant(u"S"_s)}, {"LIQUIDADO", QVariant(u"S"_s)},
                                           {"VENCIDO", QVariant(u"S"_s)}, {"RETORNO_PAGFOR", QVariant(0)}})
            q.ParamByName(QLatin1StringView(name))->SetValue(value);
        q.Open();
    }
    // Both accessors work on the current row, so the last Locate() or Insert() decides which title
    // campo() reads and changes.
    talix::db::Query &titulo() { return *list.Q_TituloPagar; }
    talix::db::Field &campo(const char *nome) { return *titulo().FieldByName(QLatin1StringView(nome)); }
    void edita(int key)
    {
        // If the title is not listed, the ASSERT leaves edita() before Edit(), so the row that
        // happens to be current is not put in edit by mistake.
        ASSERT_TRUE(titulo().Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, key));
        titulo().Edit();
    }
    // Posts and saves the row as the record window does.
    void grava()
    {
        // The checks run in Post(). If it throws, the two calls after it are skipped and the table
        // stays as it was.
        titulo().Post();
        titulo().ApplyUpdates();
        titulo().CommitUpdates();
    }
    // column is placed in the statement as it comes, so it may also be an SQL expression, such as
    // the to_char() call that shows a date with its time.
    QVariant stored(int key, const QString &column)
    {
        return db->scalar(u"select "_s + column + u" from talix_fin.titulo_pagar where sequencial_titulo_pagar = "_s
                         + QString::number(key));
    }

    // A plain member, so it is constructed with the fixture object and before SetUp() runs;
    // opening the query is what waits for SetUp().
    TF_Titulo_Pagar list;
};

TEST_F(PayableRecord, ANewTitleStartsWithItsDefaults)
{
    // The row has to exist before Insert(), which takes the paying company from it: company 1
    // points to 2, hence EMPRESA DOIS below.
    db->load(u"INSERT INTO \"TALIX_FIN.PARAMETROS\" (CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL_TIT_PAGAR) VALUES (1, 2)"_s);
    titulo().Insert();
    // The fixture's titles end at 7, so the new one gets 8, the key that the tests after this one
    // look up.
    EXPECT_EQ(campo("SEQUENCIAL_TITULO_PAGAR").AsInteger(), 8);
    EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), 1);  // the session company, "<Todas>" being chosen
    EXPECT_EQ(campo("RAZAO_SOCIAL_EMPRESA").AsString(), u"EMPRESA UM"_s);
    EXPECT_EQ(campo("CODIGO_EMPRESA_LOCAL").AsInteger(), 2);
    EXPECT_EQ(campo("RAZAO_SOCIAL_LOCAL").AsString(), u"EMPRESA DOIS"_s);
    EXPECT_EQ(campo("CODIGO_USUARIO").AsInteger(), 1);
    EXPECT_EQ(campo("ORIGEM").AsString(), u"D"_s);
    EXPECT_EQ(campo("USUARIO_CRIACAO").AsString(), u"TALIX"_s);
    EXPECT_EQ(campo("MODALIDADE_PAGAMENTO").AsString(), u"00"_s);
    EXPECT_EQ(campo("TIPO_DESCONTO").AsString(), u"P"_s);
    EXPECT_EQ(campo("DESC_TIPO_DESCONTO").AsString(), u"%"_s);
    // Value() is compared as it stands, because an empty value is not equal to 0.0 and must not
    // pass as a zero.
    for (const char *zero : {"VALOR", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA", "MORA_DIARIA", "TAXA_BOLETO"})
        EXPECT_EQ(campo(zero).Value(), QVariant(0.0)) << zero;
    EXPECT_EQ(campo("CODIGO_ESPECIE").AsString(), u"DUP"_s);
    EXPECT_EQ(campo("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 1);
    EXPECT_EQ(campo("DESCRICAO_ESPECIE_TITULO").AsString(), u"DUPLICATA"_s);
    EXPECT_EQ(campo("CODIGO_INDICE").AsInteger(), 1);
    EXPECT_EQ(campo("DESCRICAO_INDICE").AsString(), u"REAL"_s);
    EXPECT_EQ(campo("DATA_EMISSAO").AsDateTime(), talix::db::naiveDateTime(QDate::currentDate()));
    titulo().Cancel();
}

// A complete new title, written in one go.
TEST_F(PayableRecord, ANewTitleIsWrittenWithItsConversions)
{
    titulo().Insert();
    campo("CODIGO_FORNECEDOR").SetAsInteger(10);
    // The name is filled in along with the code, since Post() refuses a title whose supplier name
    // is empty.
    campo("RAZAO_SOCIAL_FORNECEDOR").SetAsString(u"ALFA COMERCIO"_s);
    campo("NUMERO_TITULO").SetAsString(u"NOVO-1"_s);
    // The time is given on purpose: 15:30 must be dropped on saving, so that the due date is
    // stored as 10/01/2027 00:00.
    campo("DATA_VENCIMENTO").SetAsDateTime(QDateTime(QDate(2027, 1, 10), QTime(15, 30)));
    campo("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(QDateTime(QDate(2027, 1, 10), QTime()));
    campo("VALOR").SetAsFloat(321.5);
    campo("MULTA").Clear();
    grava();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(stored(8, u"numero_titulo"_s).toString(), u"NOVO-1"_s);
    EXPECT_EQ(stored(8, u"valor"_s).toDouble(), 321.5);
    EXPECT_EQ(stored(8, u"multa"_s).toDouble(), 0.0);               // an empty fine is 0
    EXPECT_EQ(stored(8, u"numero_titulo_banco"_s).toString(), u"."_s);
    EXPECT_EQ(stored(8, u"to_char(data_vencimento, 'DD/MM/YYYY HH24:MI')"_s).toString(), u"10/01/2027 00:00"_s);
    EXPECT_EQ(stored(8, u"origem"_s).toString(), u"D"_s);
    EXPECT_EQ(stored(8, u"modalidade_pagamento"_s).toString(), u"00"_s);
}

// arrange gets the fixture itself, so a case can spoil a field of the row in edit, the tables
// behind it, or both. name becomes the suffix of the test's name.
struct Refusal {
    const char *name;
    std::function<void(PayableRecord &)> arrange;
    const char *text;
    talix::ui::MsgDlgType type;
};

class PostRefusals : public PayableRecord, public ::testing::WithParamInterface<Refusal> {};

// Each check shows its message and stops the post: the row stays in edit and
// nothing is written.
TEST_P(PostRefusals, ShowTheMessageAndWriteNothing)
{
    // The order matters: Edit() reads the row again, and the arrangement comes after it. A change
    // made straight in the tables is therefore unknown to the row in edit, and the check has to
    // look it up for itself.
    edita(1);
    GetParam().arrange(*this);
    EXPECT_THROW(titulo().Post(), talix::Abort);
    // Exactly one message: the first check that fails ends the post, and the ones behind it stay
    // silent.
    ASSERT_EQ(dialogs.count(), 1) << dialogs.texts().join(u'\n').toStdString();
    EXPECT_EQ(dialogs.last().text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(dialogs.last().type, GetParam().type);
    EXPECT_EQ(titulo().State(), DataSetState::Edit);
    titulo().Cancel();
    EXPECT_EQ(stored(1, u"numero_titulo"_s).toString(), u"NF-100/1"_s);
}

using talix::ui::MsgDlgType;
// Each case spoils title 1, of supplier 10, in one respect and expects the message of that check.
// The texts are compared whole, so the blank at the end of some of them belongs to the
// expectation. InactiveSupplier and InactiveEntity look alike but turn off different tables, and
// each has its own message.
INSTANTIATE_TEST_SUITE_P(
    Checks, PostRefusals,
    ::testing::Values(
        Refusal{"NoSupplier", [](PayableRecord &rec) { rec.campo("RAZAO_SOCIAL_FORNECEDOR").Clear(); },
                "Fornecedor inexistente ou inativo!", MsgDlgType::Error},
        Refusal{"InactiveSupplier",
                [](PayableRecord &rec) { rec.db->load(u"UPDATE \"TALIX_MAT.FORNECEDOR\" SET SITUACAO = 'I' WHERE CODIGO_FORNECEDOR = 10"_s); },
                "ATENÇÃO: Este fornecedor está inativo !", MsgDlgType::Error},
        Refusal{"InactiveEntity",
                [](PayableRecord &rec) { rec.db->load(u"UPDATE \"TALIX_VEN.ENTIDADE\" SET ATIVA = 0 WHERE ID_ENTIDADE = 10"_s); },
                "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                MsgDlgType::Error},
        Refusal{"ContractMissing", [](PayableRecord &rec) { rec.campo("ORIGEM").SetAsString(u"T"_s); },
                "É necessário informar o contrato !", MsgDlgType::Warning},
        Refusal{"ContractOfAnother",
                [](PayableRecord &rec) {
                    // Contract 5 belongs to supplier 11, while the title is of supplier 10. Its
                    // type is inserted first because the contract refers to it.
                    rec.db->load(u"INSERT INTO \"TALIX_FIN.TIPO_CONTRATO\" (ID_TIPO_CONTRATO, DESCRICAO, TIPO) VALUES (1, 'FORN', 'FO');"
                              u"INSERT INTO \"TALIX_FIN.CONTRATO\" (ID_CONTRATO, ID_TIPO_CONTRATO, CODIGO_EMPRESA, CODIGO_FORNECEDOR)"
                              u" VALUES (5, 1, 1, 11)"_s);
                    rec.campo("ORIGEM").SetAsString(u"T"_s);
                    rec.campo("ID_CONTRATO").SetAsInteger(5);
                },
                "Este contrato não pertence a este fornecedor !", MsgDlgType::Warning},
        Refusal{"CompanyNotPermitted", [](PayableRecord &rec) { rec.campo("CODIGO_EMPRESA").SetAsInteger(3); },
                "Empresa não permitida para este usuário! ", MsgDlgType::Error},
        Refusal{"PayingCompanyNotPermitted", [](PayableRecord &rec) { rec.campo("CODIGO_EMPRESA_LOCAL").SetAsInteger(3); },
                "Local de Cobrança não permitido para este usuário! ", MsgDlgType::Error},
        Refusal{"DiscountWithoutDate", [](PayableRecord &rec) { rec.campo("DESCONTO").SetAsFloat(5); },
                "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!",
                MsgDlgType::Error},
        Refusal{"SpeciesNotGranted", [](PayableRecord &rec) { rec.campo("CODIGO_ESPECIE").SetAsString(u"NP"_s); },
                "Espécie de título não permitida para o usuário! Por favor, verifique!", MsgDlgType::Error},
        Refusal{"EnrolmentOfAnotherCompany",
                [](PayableRecord &rec) {
                    // Under origin C the document is checked as an enrolment number, so both
                    // fields are needed to reach this check.
                    rec.campo("ORIGEM").SetAsString(u"C"_s);
                    rec.campo("DOCUMENTO").SetAsString(u"77"_s);
                },
                "A matrícula informada não pertence a mesma empresa do título!", MsgDlgType::Error},
        Refusal{"FavouredOfAnApprovedTitle",
                [](PayableRecord &rec) {
                    // The approval is written to the table alone; the change of the favoured party
                    // is what the post then refuses.
                    rec.db->load(u"UPDATE \"TALIX_FIN.TITULO_PAGAR\" SET SITUACAO_APROVACAO = 'A' WHERE SEQUENCIAL_TITULO_PAGAR = 1"_s);
                    rec.campo("CODIGO_FAVORECIDO").SetAsInteger(11);
                },
                "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!",
                MsgDlgType::Error}),
    [](const ::testing::TestParamInfo<Refusal> &p) { return std::string(p.param.name); });

TEST_F(PayableRecord, TheAbatementIsWhatTheAbatingOccurrencesAddUpTo)
{
    // The sum is 12.5 + 7.5 = 20. The 99 belongs to occurrence 2, whose ATUALIZA_TITULO is 0, and
    // stays out. The 3 typed below is replaced by the sum.
    load("INSERT INTO \"TALIX_FIN.OCORRENCIA_PAGAR\" (ID_OCORRENCIA_PAGAR, DESCRICAO, CAMPO_MODIFICACAO, TIPO_MODIFICACAO,"
         " TIPO_COMPLEMENTO, ATUALIZA_TITULO) VALUES (1, 'ABATIMENTO', 'A', 'A', 'N', 1), (2, 'AVISO', 'A', 'A', 'N', 0);"
         "INSERT INTO \"TALIX_FIN.HISTORICO_OCORRENCIA\" (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, SEQUENCIAL_TITULO_PAGAR,"
         " DATA, COMPLEMENTO) VALUES (1, 1, 1, TODAY, '12.5'), (2, 1, 1, TODAY, '7.5'), (3, 2, 1, TODAY, '99');");
    edita(1);
    campo("ABATIMENTO").SetAsFloat(3);
    grava();
    EXPECT_EQ(stored(1, u"abatimento"_s).toDouble(), 20.0);
    // Title 2 has no occurrences, so its sum is 0 and the typed 3 is lost here too.
    edita(2);
    campo("ABATIMENTO").SetAsFloat(3);
    grava();
    EXPECT_EQ(stored(2, u"abatimento"_s).toDouble(), 0.0);
}

// A title typed by hand may carry an issue date up to n days back.
TEST_F(PayableRecord, TheIssueDateOfAHandTypedTitleStaysWithinTheAllowedDays)
{
    // With 3 days allowed, the range runs from today - 3 to today. It follows the current date of
    // the machine, so the test takes QDate::currentDate().
    db->load(u"INSERT INTO \"TALIX_FIS.PARAMETRO_CONTABIL\" (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', 3)"_s);
    const QDate today = QDate::currentDate();
    titulo().Insert();
    EXPECT_TRUE(RegistroTituloPagar::habilitarDataEmissao(titulo()));
    campo("RAZAO_SOCIAL_FORNECEDOR").SetAsString(u"ALFA COMERCIO"_s);
    campo("CODIGO_FORNECEDOR").SetAsInteger(10);
    campo("DATA_EMISSAO").SetAsDateTime(talix::db::naiveDateTime(today.addDays(-4)));
    EXPECT_THROW(titulo().Post(), talix::Abort);
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().caption, u"Atenção"_s);
    EXPECT_EQ(dialogs.last().text, u"Data de Emissão não permitida!\r Informe uma data entre "_s
                                       + today.addDays(-3).toString(u"dd/MM/yyyy"_s) + u" e "_s
                                       + today.toString(u"dd/MM/yyyy"_s));
    // The refused row is still being inserted, so correcting the date is enough to post it.
    // Exactly 3 days back lies on the limit and is accepted.
    campo("DATA_EMISSAO").SetAsDateTime(talix::db::naiveDateTime(today.addDays(-3)));
    grava();
    EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where sequencial_titulo_pagar = 8"_s), 1);
    // The issue date is open to change while the title is being inserted and closed once it is
    // saved.
    EXPECT_FALSE(RegistroTituloPagar::habilitarDataEmissao(titulo()));
}

struct DeletionCase {
    const char *name;
    int key;
    // Chooses v_origem: T as in a window that was shown, O as in the hidden one.
    bool shown;
    const char *approvals;  // rows of the approval trail, or nullptr
    const char *refusal;    // nullptr: deleted
};

class Deletion : public PayableRecord, public ::testing::WithParamInterface<DeletionCase> {};

TEST_P(Deletion, FollowsOriginAndApprovals)
{
    const DeletionCase &c = GetParam();
    db->load(u"UPDATE \"TALIX.CONFIG_TALIX\" SET APROVACAO_PAGAMENTO = 1"_s);
    if (c.approvals)
        load(c.approvals);
    // Set by hand, so the window need not be shown. It is what tells the deletion rule whether the
    // user works in the list or another window uses its query.
    list.v_origem = c.shown ? u"T"_s : u"O"_s;
    ASSERT_TRUE(titulo().Locate(u"SEQUENCIAL_TITULO_PAGAR"_s, c.key));
    if (c.refusal) {
        // The refusal comes from Delete() itself, before anything is applied, so the row must
        // still be in the table.
        EXPECT_THROW(titulo().Delete(), talix::Abort);
        ASSERT_EQ(dialogs.count(), 1);
        EXPECT_EQ(dialogs.last().text, QString::fromUtf8(c.refusal));
        EXPECT_EQ(dialogs.last().type, talix::ui::MsgDlgType::Information);
        EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where sequencial_titulo_pagar = "_s + QString::number(c.key)), 1);
    } else {
        titulo().Delete();
        titulo().ApplyUpdates();
        titulo().CommitUpdates();
        EXPECT_EQ(db->count(u"select 1 from talix_fin.titulo_pagar where sequencial_titulo_pagar = "_s + QString::number(c.key)), 0);
    }
}

// Title 3 comes from an entry note: it is refused under T and deleted under O, with nothing else
// changed. The other cases use title 1, where the approval trail decides. In Approved the trail
// holds both 'V' and 'A', and the message is the one for approval, so approval outweighs the
// endorsement.
INSTANTIATE_TEST_SUITE_P(
    Rules, Deletion,
    ::testing::Values(
        DeletionCase{"HandTyped", 1, true, nullptr, nullptr},
        DeletionCase{"EntryNoteTitleOnceShown", 3, true, nullptr,
                     "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                     "Conversão por suas respectivas Telas!"},
        DeletionCase{"EntryNoteTitleFromTheHiddenHost", 3, false, nullptr, nullptr},
        DeletionCase{"Approved", 1, true,
                     "INSERT INTO \"TALIX_FIN.TITULO_PAGAR_APROVACAO\" VALUES (1, 'V', 'ANA', TODAY), (1, 'A', 'ANA', TODAY)",
                     "Atenção! Não é permitido excluir um título já aprovado!"},
        DeletionCase{"Endorsed", 1, true, "INSERT INTO \"TALIX_FIN.TITULO_PAGAR_APROVACAO\" VALUES (1, 'V', 'ANA', TODAY)",
                     "Atenção! Não é permitido excluir um título já vistado!"},
        DeletionCase{"Rejected", 1, true, "INSERT INTO \"TALIX_FIN.TITULO_PAGAR_APROVACAO\" VALUES (1, 'R', 'ANA', TODAY)",
                     "Atenção! Não é permitido excluir um título reprovado!"}),
    [](const ::testing::TestParamInfo<DeletionCase> &p) { return std::string(p.param.name); });

// Editing re-reads the approval state and the due date from the database.
TEST_F(PayableRecord, EditingReadsTheApprovalAndDueDateAgain)
{
    // The table changes after SetUp() has opened the query, so the listed row still holds the
    // former values until Edit() fetches them. SITUACAO has to follow as well: 'V' reads Vistado.
    load("UPDATE \"TALIX_FIN.TITULO_PAGAR\" SET SITUACAO_APROVACAO = 'V', DATA_VENCIMENTO = TODAY + 9"
         " WHERE SEQUENCIAL_TITULO_PAGAR = 1");
    edita(1);
    EXPECT_EQ(campo("SITUACAO_APROVACAO").AsString(), u"V"_s);
    EXPECT_EQ(campo("SITUACAO").AsString(), u"Vistado"_s);
    EXPECT_EQ(campo("DATA_VENCIMENTO").AsDateTime().date(), kToday.addDays(9));
    titulo().Cancel();
}

} // namespace
