/*
 * Copies one barcode type, with its layout rows, to the bank the user picks. Typing a bank code
 * and choosing one from the search both end in edtBancoExit, which shows the bank's name. OK
 * checks that the bank exists, runs Q_ExecCopia and then goes on to the base filter's own OK. The
 * source type is read from idTipoCodBarOrigem, so the caller has to set it before OK is pressed.
 */
#include "banking/U_Copia_Config_Boleto.h"
#include "ui_U_Copia_Config_Boleto.h"

#include "banking/PesquisaCodigo.h"
#include "framework/NumEdit.h"
#include "module/session/U_Datamodule_Library.h"
#include "platform/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(QWidget *owner)
    : TFilter(owner), ui(std::make_unique<Ui::TF_Copia_Config_Boleto>())
{
    setObjectName(u"F_Copia_Config_Boleto"_s);
    resize(460, 160);
    SetupForm(*ui);
    // The labels belong to the generated form; these public pointers let a caller fill in the
    // source bank and type.
    L_BancoOrigem = ui->L_BancoOrigem;
    L_TipoCodBarOrigem = ui->L_TipoCodBarOrigem;
    ui->edtBanco->OnExit = [this](TNumEdit &) { edtBancoExit(); };
    talix::ui::connectGuarded(ui->b_banco, &QToolButton::clicked, this, [this] { b_bancoClick(); });
    talix::ui::clickOnKey(*ui->edtBanco, *ui->b_banco);
    Retranslate();
}

TF_Copia_Config_Boleto::~TF_Copia_Config_Boleto() = default;

void TF_Copia_Config_Boleto::Retranslate()
{
    TFilter::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Copiar Configuração do Boleto de um Banco para Outro"));
}

void TF_Copia_Config_Boleto::b_bancoClick()
{
    ui->edtBanco->setFocus();
    const QVariant escolhido = banco::pesquisaGlobal({u"SELECT Nome \"Nome\", codigo_banco \"Código\""_s,
                                                  u"  FROM TALIX_FIN.Banco"_s, u" WHERE nome like :wordsearch"_s},
                                                 2, true);
    if (escolhido.isNull())
        return;
    ui->edtBanco->SetValue(escolhido.toDouble());
    // The number was set by code while the focus is in the edit, so the exit handler is called
    // directly to refresh the name.
    edtBancoExit();
}

void TF_Copia_Config_Boleto::edtBancoExit()
{
    const double banco = ui->edtBanco->Value();
    // Zero stands for no bank: the label is emptied without a lookup.
    ui->L_BancoDestino->setText(
        banco == 0 ? QString()
                   : BuscaCampo(u"TALIX_FIN.BANCO"_s, u"NOME"_s, u"CODIGO_BANCO"_s, QString(), banco).toString());
}

void TF_Copia_Config_Boleto::B_OKClick()
{
    const double destino = ui->edtBanco->Value();
    // The name label is only a display and an unknown number just leaves it blank, so the bank is
    // looked up again before anything is written.
    auto existe = ConsultaTemporaria({u"SELECT 1 FROM TALIX_FIN.Banco WHERE codigo_banco = :codigo_banco"_s},
                                     {{"codigo_banco", destino}});
    if (existe->IsEmpty()) {
        talix::ui::MessageBox(tr("Banco Destino informado (") + QString::number(destino, 'f', 0) + tr(") não encontrado !")
                                  + u'\r' + tr("Informe um Banco válido!"),
                              tr(".:: Advertência ::."), talix::ui::MB_OK | talix::ui::MB_ICONWARNING);
        ui->edtBanco->setFocus();
        // Abort leaves before the copy and before the base OK.
        throw talix::Abort();
    }
    Q_ExecCopia(destino);
    TFilter::B_OKClick();
}

void TF_Copia_Config_Boleto::Q_ExecCopia(double bancoDestino)
{
    // Set statements, one key per copied row: the type takes the next type key
    // and its rows follow it.
    talix::db::Query copia(nullptr);
    // Oracle defines CURRVAL in a session only after a NEXTVAL, so the type has to be inserted
    // before its rows. If NEXTVAL gives 57, the new type and each copied row carry id_tipo_codbar
    // 57, while each row draws its own key from sq_config_boleto.
    copia.SQL().SetLines({u"BEGIN /*PRG #3564*/"_s,
                          u"  INSERT INTO talix_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)"_s,
                          u"  SELECT talix_fin.sq_tipo_codbar.NEXTVAL, :Codigo_Banco_Destino, t.descricao, 0"_s,
                          u"    FROM talix_fin.tipo_codbar t"_s,
                          u"   WHERE t.id_tipo_codbar = :id_tipo_codbar_origem;"_s,
                          u"  INSERT INTO talix_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco,"_s,
                          u"                                       ordem, descricao, nome_campo, posicao, tamanho, tipo)"_s,
                          u"  SELECT talix_fin.sq_config_boleto.NEXTVAL, talix_fin.sq_tipo_codbar.CURRVAL, :Codigo_Banco_Destino,"_s,
                          u"         c.ordem, c.descricao, c.nome_campo, c.posicao, c.tamanho, c.tipo"_s,
                          u"    FROM talix_fin.config_boleto c"_s,
                          u"   WHERE c.id_tipo_codbar = :id_tipo_codbar_origem;"_s,
                          u"END;"_s});
    copia.ParamByName(u"Codigo_Banco_Destino"_s)->SetValue(bancoDestino);
    copia.ParamByName(u"id_tipo_codbar_origem"_s)->SetValue(idTipoCodBarOrigem);
    // One transaction on the query's own database covers both inserts, so a type is not left
    // behind without its layout.
    talix::db::Transaction transacao(copia.database());
    try {
        copia.ExecSQL();
        transacao.commit();
    } catch (const std::exception &erro) {
        transacao.rollback();
        const auto *talixErro = dynamic_cast<const talix::Error *>(&erro);
        talix::ui::MessageBox(tr("Problemas ao Copiar Tipo. Processo Cancelado!\r\r")
                                  + (talixErro ? talixErro->message() : QString::fromUtf8(erro.what())),
                              tr(".:: Advertência ::."), talix::ui::MB_OK | talix::ui::MB_ICONWARNING);
    }
}
