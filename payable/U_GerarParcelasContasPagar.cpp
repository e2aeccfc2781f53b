/*
 * Asks how many installments to make of a payable title, how their due dates run and whether they
 * are forecasts, then writes them as new titles. The owner calls Prepara() with the title and its
 * callbacks before showing the window; FormShow() resets the result and the origin choice.
 * B_OKClick() has the title saved, turns the controls into a count and a due-date rule, checks
 * them and hands them to gravaParcelas(), whose last key is left in v_new_sequencial for the
 * caller.
 */
#include "payable/U_GerarParcelasContasPagar.h"
#include "ui_U_GerarParcelasContasPagar.h"

#include "framework/C_PesquisaGlobal2.h"
#include "framework/NumEdit.h"
#include "module/session/Globals.h"
#include "module/session/U_Datamodule_Library.h"
#include "payable/GravacaoParcelas.h"
#include "payable/ParcelasTitulo.h"
#include "platform/Errors.h"
#include "platform/db/Database.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBDateEdit.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"

#include <QToolButton>

#include <optional>

using namespace Qt::StringLiterals;
using talix::ui::MessageDlg;
using talix::ui::MsgDlgBtn;
using talix::ui::MsgDlgType;
using talix::ui::Refuse;

namespace {

// The choices of cxRadioGroup1.
enum Origem { ManterOrigem, Previsao };

const QString kFormatoValor = u"##,###,##0.00"_s;

} // namespace

TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(QWidget *owner)
    : TF_Single_Form(owner), ui(std::make_unique<Ui::TF_GerarParcelasContasPagar>())
{
    setObjectName(u"F_GerarParcelasContasPagar"_s);
    resize(440, 270);
    SetupForm(*ui);
    B_OK = AddToolButton(u"B_OK"_s, QString(), QString(), B_Sair);
    ui->cxRadioGroup1->SetColumns(2);
    ui->Label4->hide();

    ui->Edit1->OnExit = [this](QObject *) { Edit1Exit(); };
    ui->EditEmpresaLocal->OnExit = [this](QObject *) { EditEmpresaLocalExit(); };
    ui->AdrockRadioGroup1->OnClick = [this](QObject *) { AdrockRadioGroup1Click(); };
    ui->cxRadioGroup1->OnClick = [this](QObject *) { cxRadioGroup1Click(); };
    talix::ui::connectGuarded(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    talix::ui::connectGuarded(ui->B_Local, &QToolButton::clicked, this, [this] { B_LocalClick(); });
    talix::ui::clickOnKey(*ui->EditEmpresaLocal, *ui->B_Local);
    // Has to come after B_OK exists, as it sets that button's text, and before the SetItemIndex()
    // calls below, as it gives the two radio groups their items.
    Retranslate();

    ui->AdrockRadioGroup1->SetItemIndex(static_cast<int>(ModoVencimento::ProjecaoDias));
    AdrockRadioGroup1Click();
    ui->cxRadioGroup1->SetItemIndex(ManterOrigem);
    cxRadioGroup1Click();
}

// Defined here because the header just declares the Ui class, and unique_ptr needs the full type
// to delete it.
TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() = default;

void TF_GerarParcelasContasPagar::Retranslate()
{
    TF_Single_Form::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Gerar Parcelas Contas Pagar"));
    // In the order of ModoVencimento.
    ui->AdrockRadioGroup1->SetItems({tr("Data Fixa"), tr("Dia Fixo"), tr("Projeção Dias")});
    // In the order of Origem: previsao() compares the item index with that enum, so swapping the
    // two captions would swap their meaning.
    ui->cxRadioGroup1->SetItems({tr("Manter  Origem"), tr("Previsão")});
    B_OK->setText(tr("&OK"));
    B_OK->setToolTip(tr("Grava e fecha a tela"));
}

void TF_GerarParcelasContasPagar::Prepara(const Titulo &titulo, Detalhe detalhe)
{
    m_titulo = titulo;
    m_detalhe = std::move(detalhe);
    ui->Edit1->setText(u"1"_s);
    ui->Label7->setText(talix::text::formatFloat(kFormatoValor, titulo.valor));
    // The start date is set although DataFixa is not the mode chosen below: regraVencimento()
    // reads this control in every mode.
    ui->cxDateEdit1->SetDate(titulo.vencimentoOriginal);
    ui->AdrockRadioGroup1->SetItemIndex(static_cast<int>(ModoVencimento::ProjecaoDias));
    AdrockRadioGroup1Click();
}

void TF_GerarParcelasContasPagar::FormShow()
{
    TF_Single_Form::FormShow();
    ui->Edit1->setText(talix::text::formatFloat(u"####"_s, talix::text::strToFloat(ui->Edit1->text())));
    // Drops the key of an earlier run, so that closing the window without OK leaves 0.
    v_new_sequencial = 0;
    ui->cxRadioGroup1->SetItemIndex(ManterOrigem);
    cxRadioGroup1Click();
}

void TF_GerarParcelasContasPagar::Edit1Exit()
{
    if (ui->Edit1->text().trimmed().isEmpty())
        Refuse(tr("Digite a quantidade de parcelas !"), MsgDlgType::Error, ui->Edit1);
    ui->Label4->show();
}

// Shows the one editor the chosen mode needs. Choosing DataFixa puts the title's due date back
// over a date typed before.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click()
{
    const auto modo = static_cast<ModoVencimento>(ui->AdrockRadioGroup1->ItemIndex());
    ui->cxDateEdit1->setVisible(modo == ModoVencimento::DataFixa);
    ui->edtDiaFixo->setVisible(modo == ModoVencimento::DiaFixo);
    ui->Edit2->setVisible(modo == ModoVencimento::ProjecaoDias);
    if (modo == ModoVencimento::DataFixa)
        ui->cxDateEdit1->SetDate(m_titulo.vencimentoOriginal);
}

bool TF_GerarParcelasContasPagar::previsao() const
{
    return ui->cxRadioGroup1->ItemIndex() == Previsao;
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click()
{
    // Read before setVisible() changes it. isHidden() looks at the panel's own state and not at
    // whether the window is on screen yet, so the test also holds when the constructor calls this.
    // A second click on the forecast keeps the company and the date already typed.
    const bool aparece = previsao() && ui->Panel2->isHidden();
    ui->Panel2->setVisible(previsao());
    if (!aparece)
        return;
    // A forecast starts from the title's own paying company and issue date.
    ui->EditEmpresaLocal->setText(m_titulo.empresaLocal.toString());
    ui->Label10->setText(m_titulo.nomeEmpresaLocal);
    ui->cxDateEdit2->SetDate(m_titulo.emissao);
}

void TF_GerarParcelasContasPagar::B_LocalClick()
{
    ui->EditEmpresaLocal->setFocus();
    if (!modulo::F_PesquisaGlobal2)
        return;
    const QVariant empresa = modulo::F_PesquisaGlobal2->Open(
        u"select /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" "
        u"from talix_fis.empresa where codigo_empresa in (select * from talix.empresas_permitidas)"_s,
        1, 2, 1, pgWordSearch);
    if (empresa.isNull())
        return;
    ui->EditEmpresaLocal->setText(empresa.toString());
    // Setting the text does not make the user leave the field, so the name is looked up by a
    // direct call.
    EditEmpresaLocalExit();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit()
{
    const QString codigo = ui->EditEmpresaLocal->text().trimmed();
    if (codigo.isEmpty())
        return;
    ui->Label10->setText(
        BuscaCampo(u"TALIX_FIS.EMPRESA"_s, u"Razao_social"_s, u"Codigo_Empresa"_s, QString(), codigo).toString());
}

int TF_GerarParcelasContasPagar::quantidade() const
{
    const QString texto = ui->Edit1->text().trimmed();
    if (texto.isEmpty())
        Refuse(tr("Digite a quantidade de parcelas !"), MsgDlgType::Error, ui->Edit1);
    return static_cast<int>(talix::text::strToInt(texto));
}

RegraVencimento TF_GerarParcelasContasPagar::regraVencimento() const
{
    RegraVencimento regra;
    regra.modo = static_cast<ModoVencimento>(ui->AdrockRadioGroup1->ItemIndex());
    regra.inicio = ui->cxDateEdit1->CheckedDate();
    // Edit2 is read in its own mode alone, so text left in the hidden box cannot disturb the other
    // modes.
    if (regra.modo == ModoVencimento::ProjecaoDias)
        regra.dias = static_cast<int>(talix::text::strToInt(ui->Edit2->text()));
    // Nothing typed in the day keeps the start date's day.
    if (const double dia = ui->edtDiaFixo->Value(); regra.modo == ModoVencimento::DiaFixo && dia != 0) {
        if (dia < 1 || dia > 31)
            Refuse(tr("Informe um dia entre 1 e 31 !"), MsgDlgType::Error, ui->edtDiaFixo);
        regra.dia = static_cast<int>(dia);
    }
    return regra;
}

// Without a forecast, company and issue date come from the title itself in gravaParcelas(), so the
// panel's controls do not matter.
void TF_GerarParcelasContasPagar::verificaPrevisao() const
{
    if (!previsao())
        return;
    if (ui->EditEmpresaLocal->text().trimmed().isEmpty())
        Refuse(tr("É necessário informar a Empresa Local!  "), MsgDlgType::Error, ui->EditEmpresaLocal);
    if (ui->cxDateEdit2->IsEmpty())
        Refuse(tr("É necessário informar data de Emissão!  "), MsgDlgType::Error, ui->cxDateEdit2);
}

void TF_GerarParcelasContasPagar::B_OKClick()
{
    if (MessageDlg(tr("Confirma a criação das parcelas?"), MsgDlgType::Information, MsgDlgBtn::Yes | MsgDlgBtn::No)
        != talix::ui::ModalResult::Yes)
        return;
    // Saved first because gravaParcelas() reads the title again by its key, and would otherwise
    // work from the values before the edit.
    if (m_detalhe.grava)
        m_detalhe.grava();

    // Everything the user gave is checked before anything is written.
    const int n = quantidade();
    const RegraVencimento regra = regraVencimento();
    verificaPrevisao();
    if (m_detalhe.verificaRateio) {
        // A failed check must not leave the key of an earlier series behind; the exception then
        // goes on and ends the click before anything is written.
        try {
            m_detalhe.verificaRateio();
        } catch (...) {
            v_new_sequencial = 0;
            throw;
        }
    }

    v_new_sequencial = gravaParcelas(n, regra);
    MessageDlg(tr("Parcelas geradas com sucesso !"), MsgDlgType::Information, MsgDlgBtn::OK);
    ui->Edit1->setFocus();
}

double TF_GerarParcelasContasPagar::gravaParcelas(int n, const RegraVencimento &regra)
{
    GravacaoParcelas::Parcela parcela;
    // A forecast takes its origin, issue date and company from the window, the same for the whole
    // series. Otherwise the three are read from the title inside the transaction below.
    if (previsao()) {
        parcela.origem = u"P"_s;
        parcela.emissao = ui->cxDateEdit2->CheckedDate();
        parcela.empresaLocal = talix::text::strToFloat(ui->EditEmpresaLocal->text().trimmed());
    }

    double ultima = 0;
    // Set inside the transaction and read after it: the duplicate is reported once the transaction
    // has been left, so that no message box holds it open.
    std::optional<QString> repetido;
    std::optional<double> resto;
    try {
        talix::db::runInTransaction(
            talix::db::Database::byName(u"Data_Base"_s),
            [&] {
                // The title and the numbers taken are read in the transaction that writes.
                const GravacaoParcelas gravacao(m_titulo.sequencial);
                const NumeracaoParcelas numeracao(gravacao.numeroTitulo());
                // The whole run of numbers is tested before the first write. With n = 3, the
                // numbers of installments 1, 2 and 3 must all be free.
                for (int i = 1; i <= n; ++i) {
                    if (gravacao.numeroEmUso(numeracao.numero(i))) {
                        repetido = numeracao.numero(i);
                        throw talix::Abort();
                    }
                }
                if (!previsao()) {
                    parcela.origem = gravacao.origem();
                    parcela.emissao = gravacao.emissao();
                    parcela.empresaLocal = gravacao.empresaLocal();
                }
                for (int i = 1; i <= n; ++i) {
                    parcela.numero = numeracao.numero(i);
                    parcela.vencimento = regra.vencimento(i);
                    // With n = 3, installments 1 and 2 take the title's full value. The third asks
                    // restoDaNota(), after the other two are written, and keeps the full value if
                    // that gives nothing. The order of the && terms keeps the question from being
                    // asked for earlier installments or for origin "P".
                    parcela.valor = m_titulo.valor;
                    // The last one of an entry note's title takes what its titles leave of the note.
                    if (i == n && parcela.origem != u"P"_s && (resto = gravacao.restoDaNota()))
                        parcela.valor = *resto;
                    ultima = gravacao.grava(parcela);
                }
            },
            [this] { v_new_sequencial = 0; });
    } catch (const talix::Abort &) {
        // An Abort without repetido has another cause and is passed on as it came.
        if (repetido)
            Refuse(tr("Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, "
                      "espécie e empresa!"),
                   MsgDlgType::Warning);
        throw;
    }
    if (resto)
        ui->Label7->setText(talix::text::formatFloat(kFormatoValor, *resto));
    return ultima;
}
