/*
 * Exercises the barcode types of a bank and the layout rows inside each type, through the windows
 * a user would go through: bank list, bank record, type, layout row. Every level is modal and
 * opened by a click that returns when the window closes, so callbacks are nested and registered
 * from the outside in. The checks read both the live datasets while the windows are open and the
 * database after they close. Keys come from two sequences that the script sets to fixed values,
 * which makes the next key predictable.
 */
#include "banking/U_Banco.h"
#include "banking/U_Banco_Detalhe.h"
#include "banking/U_Config_Boleto.h"
#include "banking/U_TipoCodBar.h"
#include "framework/NumEdit.h"

#include "platform/db/Query.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "tests/support/CollectedErrors.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/EngineTalixDatabase.h"
#include "tests/support/UiActions.h"

#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::test::child;

namespace {

// Bradesco with a default type holding a barcode and a typeable-line slice,
// and a second type without a layout; Itaú without types.
constexpr const char *kRows = R"SQL(
INSERT INTO "TALIX_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'EMPRESA UM');
INSERT INTO "TALIX.USUARIO" (CODIGO_USUARIO, USERNAME) VALUES (1, 'TALIX');
INSERT INTO "TALIX_FIN.BANCO" (CODIGO_BANCO, NOME) VALUES (237, 'BANCO BRADESCO S.A.'), (341, 'ITAU UNIBANCO S.A.');
INSERT INTO "TALIX_FIN.TIPO_CODBAR" (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)
  VALUES (5, 237, 'BOLETO BRADESCO', 1), (6, 237, 'CONVENIO', 0);
INSERT INTO "TALIX_FIN.CONFIG_BOLETO" (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, TIPO, ORDEM, DESCRICAO, NOME_CAMPO,
  POSICAO, TAMANHO) VALUES (50, 5, 0, 3, 'Nosso Numero', 'NOSSO_NUMERO', 20, 11),
                           (51, 5, 1, 7, 'Valor', 'VALOR_DOCUMENTO', 38, 10);
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 20 WHERE NAME = 'TALIX_FIN.SQ_TIPO_CODBAR';
UPDATE TALIX_SEQUENCE SET LAST_VALUE = 100 WHERE NAME = 'TALIX_FIN.SQ_CONFIG_BOLETO';
)SQL";

// Shares the database, the recorders and the bank list among the helpers below. The list comes
// last in the members, so it is destroyed before the database and the driver.
class SlipConfig : public ::testing::Test {
public:
    void SetUp() override
    {
        TALIX_NEED_ENGINE_UNDER_TEST();
        db.load(QString::fromUtf8(kRows));
        list.show();
    }
    // Opens the bank's record window on its barcode page and lets the user act in it.
    void edit(int bank, const std::function<void(QDialog &)> &user)
    {
        // If the bank is missing, this leaves the helper and not the test, and the user's callback
        // is never run.
        ASSERT_TRUE(list.Q_Banco->Locate(u"CODIGO_BANCO"_s, bank));
        // Holding the callback by reference works because the click below opens and closes the
        // window before this helper returns.
        driver.on(u"F_Banco_Detalhe"_s, [&](QDialog &w) {
            child<QTabWidget>(w, u"PageControl1"_s).setCurrentIndex(2);
            user(w);
        });
        list.B_Altera->click();
    }
    // The detail window belongs to the list, and the type window to the detail window; the tests
    // reach their datasets through these two.
    TF_Banco_Detalhe &detail() { return list.Detalhe(); }
    TF_TipoCodBar &typeWindow() { return *detail().F_TipoCodBar; }
    void click(QWidget &w, const char *button) { child<QToolButton>(w, QLatin1StringView(button)).click(); }
    // Moves the detail window's dataset to a type, so the buttons that change, delete or copy act
    // on it. The result tells whether the type was found.
    bool onType(int type) { return detail().Q_TipoCodBar->Locate(u"ID_TIPO_CODBAR"_s, type); }
    int count(const QString &sql) { return db.count(sql); }
    QString errors() const { return collected.errors.join(u'\n'); }

    talix::test::EngineTalixDatabase db;
    talix::test::CollectedErrors collected;
    talix::test::DialogRecorder dialogs;
    talix::test::ModalDriver driver;
    TF_Banco list;
};

// Looks at the insert state of a new type before anything is typed, then leaves without saving.
// Bank 341 starts with no types, so a count of 0 afterwards proves the discarded insert was not
// written.
TEST_F(SlipConfig, ANewTypeTakesTheNextKeyTheBankAndIsNoDefault)
{
    edit(341, [&](QDialog &w) {
        driver.on(u"F_TipoCodBar"_s, [&](QDialog &t) {
            talix::db::Query &q = *detail().Q_TipoCodBar;
            EXPECT_EQ(q.State(), DataSetState::Insert);
            // The script leaves the type sequence at 20, so the next key is 21.
            EXPECT_EQ(q.FieldByName(u"ID_TIPO_CODBAR"_s)->AsInteger(), 21);
            EXPECT_EQ(q.FieldByName(u"CODIGO_BANCO"_s)->AsInteger(), 341);
            EXPECT_EQ(q.FieldByName(u"CODIGO_BARRA_PADRAO"_s)->AsInteger(), 0);
            EXPECT_FALSE(child<talix::ui::DBCheckBox>(t, u"Chk_Padrao"_s).isChecked());
            // Answers the question that leaving the unsaved type raises.
            dialogs.answer(talix::ui::ModalResult::No);
            click(t, "B_Sair");
        });
        click(w, "b_adiciona");
        click(w, "B_Sair");
    });
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
    EXPECT_EQ(count(u"select 1 from talix_fin.tipo_codbar where codigo_banco = 341"_s), 0);
}

// A new layout row follows the highest barcode-row order, whichever kind the
// user then picks: a type with no barcode rows starts at 1.
TEST_F(SlipConfig, ANewLayoutRowFollowsTheBarcodeRowsOrder)
{
    const struct {
        int type;
        int order;
    } cases[] = {{5, 4}, {6, 1}};
    // Type 5 has a barcode row of order 3 and a typeable-line row of order 7. The new row gets 3 +
    // 1 = 4, not 8, because the typeable-line row does not count. Type 6 has no rows and starts at
    // 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        edit(237, [&](QDialog &w) {
            ASSERT_TRUE(onType(c.type));
            driver.on(u"F_TipoCodBar"_s, [&](QDialog &t) {
                driver.on(u"F_Config_Boleto"_s, [&](QDialog &r) {
                    talix::db::Query &q = *typeWindow().Q_Config_Boleto;
                    EXPECT_EQ(q.State(), DataSetState::Insert);
                    // The sequence stands at 100 when each case starts, so the key is 101 in both.
                    EXPECT_EQ(q.FieldByName(u"SEQUENCIAL_CONFIG_BOLETO"_s)->AsInteger(), 101);
                    EXPECT_EQ(q.FieldByName(u"ID_TIPO_CODBAR"_s)->AsInteger(), c.type);
                    EXPECT_EQ(q.FieldByName(u"TIPO"_s)->AsInteger(), 0);
                    EXPECT_EQ(q.FieldByName(u"ORDEM"_s)->AsInteger(), c.order);
                    // "Linha Digitável" keeps the order given.
                    q.FieldByName(u"TIPO"_s)->SetAsInteger(1);
                    // The order was fixed when the row was inserted. Changing the kind to 1 does
                    // not work it out again, which for type 5 would otherwise follow the 7.
                    EXPECT_EQ(q.FieldByName(u"ORDEM"_s)->AsInteger(), c.order);
                    dialogs.answer(talix::ui::ModalResult::No);
                    click(r, "B_Sair");
                });
                click(t, "b_adiciona");
                click(t, "B_Sair");
            });
            click(w, "b_modifica");
            click(w, "B_Sair");
        });
        // Opening a new row uses up a sequence number even though the row is discarded. Without
        // this reset the second case would get 102 and fail on the key.
        db.load(u"UPDATE TALIX_SEQUENCE SET LAST_VALUE = 100 WHERE NAME = 'TALIX_FIN.SQ_CONFIG_BOLETO'"_s);
    }
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
}

// The type window shows the layout grouped by kind, every group open.
TEST_F(SlipConfig, TheLayoutIsGroupedByKindAndOpen)
{
    // Type 5 holds one row of each kind, so the two rows make two groups.
    edit(237, [&](QDialog &w) {
        ASSERT_TRUE(onType(5));
        driver.on(u"F_TipoCodBar"_s, [&](QDialog &t) {
            auto &grid = child<talix::ui::DBGrid>(t, u"grdCfgBoleto"_s);
            ASSERT_EQ(grid.GroupCount(), 2);
            EXPECT_TRUE(grid.GroupExpanded(0));
            EXPECT_TRUE(grid.GroupExpanded(1));
            // The first group is kind 0, shown by its label and not by the stored number.
            EXPECT_EQ(grid.GroupText(0), u"Tipo : Código Barra"_s);
            click(t, "B_Sair");
        });
        click(w, "b_modifica");
        click(w, "B_Sair");
    });
}

// A second default is refused with its message and nothing is written;
// unmarking the default is allowed.
TEST_F(SlipConfig, OnlyOneDefaultTypeAndTheDefaultMayBeUnmarked)
{
    // Type 6 is marked while type 5 is still the default, which is refused. Then type 5 is
    // unmarked, which goes through. The order matters: with type 5 unmarked first there would be
    // nothing to refuse.
    edit(237, [&](QDialog &w) {
        ASSERT_TRUE(onType(6));
        driver.on(u"F_TipoCodBar"_s, [&](QDialog &t) {
            child<talix::ui::DBCheckBox>(t, u"Chk_Padrao"_s).click();
            click(t, "B_Grava");
            // The refused save leaves the record in edit state, with the window open.
            EXPECT_EQ(detail().Q_TipoCodBar->State(), DataSetState::Edit);
            // The mark is still pending in the record, so leaving asks; No drops it.
            dialogs.answer(talix::ui::ModalResult::No);
            click(t, "B_Sair");
        });
        click(w, "b_modifica");
        ASSERT_TRUE(onType(5));
        driver.on(u"F_TipoCodBar"_s, [&](QDialog &t) {
            // The box starts checked for type 5, so this click clears it.
            child<talix::ui::DBCheckBox>(t, u"Chk_Padrao"_s).click();
            click(t, "B_Grava");
        });
        click(w, "b_modifica");
        click(w, "B_Sair");
    });
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
    // Stops here when no message came, since first() on an empty list is not valid.
    ASSERT_GE(dialogs.count(), 1);
    const auto &refusal = dialogs.records().first();
    EXPECT_EQ(refusal.caption, u".:: Informação ::."_s);
    EXPECT_EQ(refusal.text, u"Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."_s);
    EXPECT_EQ(refusal.type, talix::ui::MsgDlgType::Information);
    // A count of 0 covers both halves: type 6 never became the default and type 5 no longer is.
    EXPECT_EQ(count(u"select 1 from talix_fin.tipo_codbar where codigo_barra_padrao = 1"_s), 0);
}

// A lower-case column name is only warned about when the edit is left, and
// refused when the row is saved.
TEST_F(SlipConfig, ALowerCaseColumnNameIsWarnedAtExitAndRefusedAtSave)
{
    // The check itself, called directly: an upper-case column name passes, the same name in lower
    // case does not, and neither does a text with quotes and blanks in it.
    EXPECT_TRUE(TF_Config_Boleto::NomeCampoValido(u"VALOR_DOCUMENTO"_s, u"/*PRG# 3496*/"_s));
    EXPECT_FALSE(TF_Config_Boleto::NomeCampoValido(u"valor_documento"_s, u"/*PRG# 3496*/"_s));
    EXPECT_FALSE(TF_Config_Boleto::NomeCampoValido(u"X' OR '1'='1"_s, u"/*PRG# 3496*/"_s));
    edit(237, [&](QDialog &w) {
        ASSERT_TRUE(onType(6));
        driver.on(u"F_TipoCodBar"_s, [&](QDialog &t) {
            driver.on(u"F_Config_Boleto"_s, [&](QDialog &r) {
                talix::test::typeOver(child<talix::ui::DBEdit>(r, u"DBEdit2"_s), u"valor_documento"_s);
                // Typing in the next edit takes the focus off the column name, which brings the
                // first warning. The warning does not hold the user there, so the position is
                // still entered.
                talix::test::typeOver(child<talix::ui::DBEdit>(r, u"DBEdit4"_s), u"38"_s);
                EXPECT_EQ(dialogs.count(), 1);
                // Left on the name: a warning only, the description stays empty.
                EXPECT_TRUE(typeWindow().Q_Config_Boleto->FieldByName(u"DESCRICAO"_s)->IsNull());
                talix::test::typeOver(child<talix::ui::DBEdit>(r, u"DBEdit5"_s), u"10"_s);
                click(r, "B_Grava");
                // The save checks the name again and refuses it, hence the second message.
                EXPECT_EQ(dialogs.count(), 2);
                // Still an insert after the refused save: the row has not been posted.
                EXPECT_EQ(typeWindow().Q_Config_Boleto->State(), DataSetState::Insert);
                dialogs.answer(talix::ui::ModalResult::No);
                click(r, "B_Sair");
            });
            click(t, "b_adiciona");
            click(t, "B_Sair");
        });
        click(w, "b_modifica");
        click(w, "B_Sair");
    });
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
    ASSERT_GE(dialogs.count(), 2);
    // The warning on leaving the edit and the refusal at the save use the same text and type.
    for (int i : {0, 1}) {
        EXPECT_EQ(dialogs.records().at(i).text, u"Nome de Campo Inválido!"_s);
        EXPECT_EQ(dialogs.records().at(i).type, talix::ui::MsgDlgType::Error);
    }
    EXPECT_EQ(count(u"select 1 from talix_fin.config_boleto where id_tipo_codbar = 6"_s), 0);
}

// A type with layout rows goes only after the question, with its rows, and
// No to either question keeps everything.
TEST_F(SlipConfig, ATypeWithLayoutRowsIsDeletedOnlyAfterTheQuestion)
{
    // Both counts go to the database at each call, so they show the state after each attempt
    // below.
    const auto rows = [&] { return count(u"select 1 from talix_fin.config_boleto where id_tipo_codbar = 5"_s); };
    const auto type = [&] { return count(u"select 1 from talix_fin.tipo_codbar where id_tipo_codbar = 5"_s); };
    edit(237, [&](QDialog &w) {
        ASSERT_TRUE(onType(5));
        // One answer is enough for the first attempt: No to the first question ends it, and no
        // second one is asked.
        dialogs.answer(talix::ui::ModalResult::No);
        click(w, "b_exclui");
        EXPECT_EQ(rows(), 2);
        // Two questions this time, answered in the order queued. Yes to the first removes nothing
        // yet: the second No still leaves both rows and the type.
        dialogs.answer(talix::ui::ModalResult::Yes).answer(talix::ui::ModalResult::No);
        click(w, "b_exclui");
        EXPECT_EQ(rows(), 2);
        EXPECT_EQ(type(), 1);
        // With Yes to both, the type and its two rows go together.
        dialogs.answer(talix::ui::ModalResult::Yes).answer(talix::ui::ModalResult::Yes);
        click(w, "b_exclui");
        EXPECT_EQ(rows(), 0);
        EXPECT_EQ(type(), 0);
        click(w, "B_Sair");
    });
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
    const auto &question = dialogs.records().first();
    EXPECT_EQ(question.caption, u".:: Confirmação ::."_s);
    EXPECT_EQ(question.text, u"Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para poder continuar?"_s);
    EXPECT_EQ(question.type, talix::ui::MsgDlgType::Confirmation);
}

// Copies of a type with rows, of an empty type, and to a bank that does not exist.
TEST_F(SlipConfig, ATypeIsCopiedToAnotherBankWithItsLayout)
{
    // The last two numbers are what the target bank must hold afterwards: copied types and copied
    // layout rows. Type 5 brings its 2 rows, type 6 has none to bring, and bank 999 does not
    // exist, so nothing is copied.
    const struct {
        int type;
        int bank;
        int types;
        int rows;
    } cases[] = {{5, 341, 1, 2}, {6, 341, 1, 0}, {5, 999, 0, 0}};
    for (const auto &c : cases) {
        // Puts type and bank into one number for the failure message: type 5 to bank 341 reads
        // 5341.
        SCOPED_TRACE(c.type * 1000 + c.bank);
        // Empties the records per case, so the single message checked after the loop belongs to
        // the last case, the unknown bank.
        dialogs.clear();
        edit(237, [&](QDialog &w) {
            ASSERT_TRUE(onType(c.type));
            driver.on(u"F_Copia_Config_Boleto"_s, [&](QDialog &d) {
                EXPECT_EQ(child<QLabel>(d, u"L_BancoOrigem"_s).text(), u"237 - BANCO BRADESCO S.A."_s);
                talix::test::typeOver(child<TNumEdit>(d, u"edtBanco"_s), QString::number(c.bank));
                click(d, "B_OK");
                // A successful copy has already closed the window. After a refusal it is still
                // open and has to be cancelled, or its modal loop would not end.
                if (d.isVisible())
                    click(d, "B_Cancela");
            });
            click(w, "b_copia");
            // After the copy the dataset is still on the source type, not on the new one.
            EXPECT_EQ(detail().Q_TipoCodBar->FieldByName(u"ID_TIPO_CODBAR"_s)->AsInteger(), c.type);
            click(w, "B_Sair");
        });
        // Finds the copy by its description, taken from the source type, and asks for it not to be
        // the default. Type 5 is the default of its own bank, so this shows that the mark is not
        // copied along.
        EXPECT_EQ(count(u"select 1 from talix_fin.tipo_codbar where codigo_banco = :b and codigo_barra_padrao = 0"
                        " and descricao = (select descricao from talix_fin.tipo_codbar where id_tipo_codbar = :t)"_s
                            .replace(u":b"_s, QString::number(c.bank))
                            .replace(u":t"_s, QString::number(c.type))),
                  c.types);
        // The rows carry a bank code of their own. The join counts a row only if it agrees with
        // the bank of its type, so rows copied with the source bank's code would be missed and the
        // count would fall short.
        EXPECT_EQ(count(u"select 1 from talix_fin.config_boleto c join talix_fin.tipo_codbar t"
                        " on t.id_tipo_codbar = c.id_tipo_codbar where t.codigo_banco = c.codigo_banco and c.codigo_banco = "_s
                        + QString::number(c.bank)),
                  c.rows);
        // Clears bank 341 for the next case, rows before the type they refer to. Left in place,
        // the 2 rows copied from type 5 would be counted again for type 6, which expects 0.
        db.execute(u"DELETE FROM talix_fin.config_boleto WHERE codigo_banco = 341"_s);
        db.execute(u"DELETE FROM talix_fin.tipo_codbar WHERE codigo_banco = 341"_s);
    }
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
    ASSERT_EQ(dialogs.count(), 1);
    EXPECT_EQ(dialogs.last().caption, u".:: Advertência ::."_s);
    EXPECT_EQ(dialogs.last().text, u"Banco Destino informado (999) não encontrado !\rInforme um Banco válido!"_s);
}

// From the bank: a new type with two layout rows, saved, is in the database.
TEST_F(SlipConfig, ANewTypeWithTwoLayoutRowsReachesTheDatabase)
{
    // Registers what the user does in the next layout-row window. The three texts are captured by
    // value: the callback runs at a later click, when the temporaries passed in are already gone.
    const auto layoutRow = [&](const QString &campo, const QString &posicao, const QString &tamanho) {
        driver.on(u"F_Config_Boleto"_s, [&, campo, posicao, tamanho](QDialog &r) {
            talix::test::typeOver(child<talix::ui::DBEdit>(r, u"DBEdit2"_s), campo);
            talix::test::typeOver(child<talix::ui::DBEdit>(r, u"DBEdit4"_s), posicao);
            talix::test::typeOver(child<talix::ui::DBEdit>(r, u"DBEdit5"_s), tamanho);
            click(r, "B_Grava");
        });
    };
    edit(341, [&](QDialog &w) {
        driver.on(u"F_TipoCodBar"_s, [&](QDialog &t) {
            talix::test::typeOver(child<talix::ui::DBEdit>(t, u"dbDescricaoTipo"_s), u"BOLETO ITAU"_s);
            // Called again before each click on the add button, as each row needs its own values.
            layoutRow(u"NOSSO_NUMERO"_s, u"20"_s, u"8"_s);
            click(t, "b_adiciona");
            layoutRow(u"VALOR_DOCUMENTO"_s, u"10"_s, u"10"_s);
            click(t, "b_adiciona");
            // Both rows keep the kind a new row starts with, so they fall into one group.
            EXPECT_EQ(child<talix::ui::DBGrid>(t, u"grdCfgBoleto"_s).GroupCount(), 1);
            click(t, "B_Grava");
        });
        click(w, "b_adiciona");
        // The last save, on the bank window; the checks below read the database after it has
        // closed.
        click(w, "B_Grava");
    });
    EXPECT_TRUE(errors().isEmpty()) << errors().toStdString();
    // 21 is the first key after the sequence's 20.
    EXPECT_EQ(db.scalar(u"select descricao from talix_fin.tipo_codbar where id_tipo_codbar = 21"_s).toString(),
              u"BOLETO ITAU"_s);
    // The descriptions were not typed: each equals its column name, filled in by the program when
    // the name is valid. The orders 1 and 2 follow the sequence of entry, not the positions, which
    // are 20 and then 10.
    EXPECT_EQ(db.texts(u"select ordem || ' ' || nome_campo || ' ' || descricao || ' ' || posicao || ' ' || tamanho"
                       " from talix_fin.config_boleto where id_tipo_codbar = 21 order by ordem"_s),
              (QStringList{u"1 NOSSO_NUMERO NOSSO_NUMERO 20 8"_s, u"2 VALOR_DOCUMENTO VALOR_DOCUMENTO 10 10"_s}));
}

} // namespace
