#include "payable/AbaModalidade.h"
#include "ui_AbaModalidade.h"

#include "module/session/U_Datamodule_Library.h"
#include "payable/ModalidadeSql.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/ControlStyle.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/Translator.h"
#include "platform/Errors.h"
#include "platform/text/Rounding.h"
#include "platform/text/TaxId.h"
#include "banking/Febraban.h"

#include <algorithm>

#include <QMenu>
#include <QToolButton>

using namespace Qt::StringLiterals;

AbaModalidade::AbaModalidade(Detalhe detalhe, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::AbaModalidade>()), m_detalhe(std::move(detalhe))
{
    ui->setupUi(this);
    Q_Titulo_Modalidade = talix::db::namedQuery(this, u"Q_Titulo_Modalidade"_s, modalidade_sql::SqlModalidades());
    for (const char *numero : {"CODIGO_BANCO_FORNECEDOR", "VALOR_TOTAL_LIQUIDADO", "VALOR_TOTAL_REJEITADO",
                               "VALOR_TOTAL_LANCADO"})
        Q_Titulo_Modalidade->DeclareField(QLatin1StringView(numero), talix::db::FieldType::Float);
    talix::db::CacheUpdates(*Q_Titulo_Modalidade,
                            {modalidade_sql::SqlInsereModalidade(), modalidade_sql::SqlAlteraModalidade(),
                             modalidade_sql::SqlExcluiModalidade()})
        ->setObjectName(u"Upd_Titulo_Modalidade"_s);
    Q_Titulo_Modalidade->AfterOpen = [this](talix::db::DataSet &) { Q_Titulo_ModalidadeAfterOpen(); };
    Q_Titulo_Modalidade->AfterInsert = [this](talix::db::DataSet &) { Q_Titulo_ModalidadeAfterInsert(); };
    Q_Titulo_Modalidade->BeforePost = [this](talix::db::DataSet &) { Q_Titulo_ModalidadeBeforePost(); };
    Q_Total_Modalidade = talix::db::namedQuery(this, u"Q_Total_Modalidade"_s,
        {u"SELECT /*PRG #4044*/ NVL(SUM(M.VALOR), 0)"_s,
         u"       - NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO I"_s,
         u"                                    WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE"_s,
         u"                                      AND I.RETORNO = 'R') THEN M.VALOR ELSE 0 END), 0) VALOR_TOTAL,"_s,
         u"       NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM TALIX_FIN.PAGAMENTO_TITULO P"_s,
         u"                                  WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE)"_s,
         u"                    THEN M.VALOR ELSE 0 END), 0) VALOR_MODALIDADE_BAIXADA"_s,
         u"  FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE M"_s, u" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s});
    for (const char *total : {"VALOR_TOTAL", "VALOR_MODALIDADE_BAIXADA"})
        Q_Total_Modalidade->DeclareField(QLatin1StringView(total), talix::db::FieldType::Float);
    DS_Titulo_Modalidade = new talix::db::DataSource(this, Q_Titulo_Modalidade);
    F_Modalidade = new TF_Titulo_Pagar_Detalhe_Modalidade(*DS_Titulo_Modalidade, window());

    // Computed when the modalities are read, never typed.
    ui->DBEditValorCarteira->SetReadOnly(true);
    talix::ui::SetColor(*ui->DBEditValorCarteira, talix::ui::buttonFaceColor());
    auto &g = *ui->DBGrid3;
    g.SetReadOnly(true);
    g.SetDataSource(DS_Titulo_Modalidade);
    g.addColumns({{"colBanco", "CODIGO_BANCO_MODALIDADE", 50},
                  {"colModalidade", "MODALIDADE_PAGAMENTO", 70},
                  {"colDescricao", "DESCRICAO_MODALIDADE", 220},
                  {"colValor", "VALOR", 90},
                  {"colBancoFornecedor", "CODIGO_BANCO_FORNECEDOR", 90},
                  {"colAgencia", "CODIGO_AGENCIA_FORNECEDOR", 90},
                  {"colDigitoAgencia", "DIGITO_AGENCIA_FORNECEDOR", 45},
                  {"colConta", "CONTA_CORRENTE_FORNECEDOR", 100},
                  {"colDigitoConta", "DIGITO_CONTA_FORNECEDOR", 45}});
    g.ColumnByName(u"colValor"_s)->SetDisplayFormat(u",0.00"_s);
    talix::ui::connectGuarded(ui->SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    talix::ui::connectGuarded(ui->SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    talix::ui::connectGuarded(ui->SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    // The grid's own menu: Insert adds, Enter modifies, Ctrl+Del deletes, while the grid has the focus.
    m_menu = new QMenu(this);
    talix::ui::addMenuItem(*ui->DBGrid3, *m_menu, u"Adiciona1"_s, QKeySequence(Qt::Key_Insert), ui->SpeedButton1);
    talix::ui::addMenuItem(*ui->DBGrid3, *m_menu, u"Modifica1"_s, QKeySequence(Qt::Key_Return), ui->SpeedButton2);
    talix::ui::addMenuItem(*ui->DBGrid3, *m_menu, u"Exclui1"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete),
                           ui->SpeedButton3);
    talix::ui::attachPopupMenu(*ui->DBGrid3, *m_menu, talix::ui::MenuKeys::InControl);
    talix::ui::connectGuarded(ui->DBGrid3, &talix::ui::DBGrid::recordDoubleClicked, this, [this] {
        if (ui->SpeedButton2->isEnabled())
            SpeedButton2Click();
    });
    talix::ui::onLanguageChange(*this, [this] { retraduz(); });
}

AbaModalidade::~AbaModalidade() = default;

void AbaModalidade::retraduz()
{
    ui->retranslateUi(this);
    const QStringList itens = {tr("Ad&iciona"), tr("&Modifica"), tr("Excl&ui")};
    for (qsizetype i = 0; i < itens.size(); ++i)
        m_menu->actions().at(i)->setText(itens.at(i));
    ui->DBGrid3->SetCaptions({tr("Banco"), tr("Modalidade"), tr("Descrição"), tr("Valor"), tr("Banco Fornecedor"),
                              tr("Agencia Fornecedor"), tr("Dígito"), tr("CC Fornecedor"), tr("Dígito")});
}

void AbaModalidade::abre()
{
    Q_Titulo_Modalidade->Close();
    Q_Titulo_Modalidade->ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(m_detalhe.sequencial());
    Q_Titulo_Modalidade->Open();
}

void AbaModalidade::SpeedButton1Click()
{
    if (!ui->SpeedButton1->isEnabled() || !m_detalhe.tituloEmEdicao())
        return;
    // A modality refers to its title: the title is written first.
    m_detalhe.gravaTitulo();
    abre();
    F_Modalidade->SetTitulo(m_detalhe.titulo());
    F_Modalidade->NovoRegistro(*Q_Titulo_Modalidade);
    abre();
}

void AbaModalidade::SpeedButton2Click()
{
    if (m_detalhe.tituloIncluido())
        m_detalhe.gravaTitulo();
    if (Q_Titulo_Modalidade->IsEmpty())
        return;
    F_Modalidade->SetTitulo(m_detalhe.titulo());
    F_Modalidade->AlteraRegistro(*Q_Titulo_Modalidade);
    abre();
}

void AbaModalidade::SpeedButton3Click()
{
    if (!ui->SpeedButton3->isEnabled() || Q_Titulo_Modalidade->IsEmpty())
        return;
    F_Modalidade->ExcluiRegistro(*Q_Titulo_Modalidade);
    abre();
}

void AbaModalidade::Q_Titulo_ModalidadeAfterOpen()
{
    for (const char *valor : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                              "VALOR_OUTRAS_ENTIDADES"})
        campo(valor).DisplayFormat = u"##,###,##0.00"_s;
    Cobertura c;
    c.livre = talix::text::roundHalfEven(m_detalhe.livre(), 2);
    c.temModalidades = !Q_Titulo_Modalidade->IsEmpty();
    // Every row carries the title's totals; rejected modalities pay nothing.
    c.aberto = talix::text::roundHalfEven(
        c.livre - (campo("VALOR_TOTAL_LANCADO").AsFloat() - campo("VALOR_TOTAL_REJEITADO").AsFloat()), 2);
    ui->SpeedButton1->setEnabled(c.aberto > 0);
    m_detalhe.cobertura(c);
}

void AbaModalidade::Q_Titulo_ModalidadeAfterInsert()
{
    campo("ID_TITULO_PAGAR_MODALIDADE").SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_TITULO_PAGAR_MODALIDADE"_s));
    campo("SEQUENCIAL_TITULO_PAGAR").SetValue(m_detalhe.sequencial());
    campo("MODALIDADE_PAGAMENTO").SetAsString(u"01"_s);
    campo("DESCRICAO_MODALIDADE").SetAsString(u"Crédito Conta Corrente"_s);
    for (const char *zero : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        campo(zero).SetAsFloat(0);
    campo("CODIGO_INDICE").SetAsInteger(1);
    // What the other modalities (rejected and paid ones aside) leave of the title's updated value.
    campo("VALOR").SetAsFloat(m_detalhe.valorDoTitulo("VALOR_ATUALIZADO") - totalJaLancado());
    const QVariant tipoConta = BuscaCampo(u"talix_mat.fornecedor"_s, u"tipo_conta"_s, u"codigo_fornecedor"_s, QString(),
                                          m_detalhe.titulo().codigoFornecedor);
    campo("TIPO_CONTA").SetAsString(tipoConta.toString() == u"2"_s ? u"2"_s : u"1"_s);
}

talix::db::Field &AbaModalidade::campo(const char *nome) const
{
    return *Q_Titulo_Modalidade->FieldByName(QLatin1StringView(nome));
}

void AbaModalidade::reabreTotal()
{
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName(u"SEQUENCIAL_TITULO_PAGAR"_s)->SetValue(m_detalhe.sequencial());
    Q_Total_Modalidade->Open();
}

double AbaModalidade::totalJaLancado()
{
    reabreTotal();
    return Q_Total_Modalidade->FieldByName(u"VALOR_TOTAL"_s)->AsFloat()
        - Q_Total_Modalidade->FieldByName(u"VALOR_MODALIDADE_BAIXADA"_s)->AsFloat();
}

namespace {

using talix::ui::MsgDlgBtn;
using talix::ui::MsgDlgType;

// A launch type among codes given as numbers and ranges ({16, 18} is 16 to 18).
bool entre(const QString &modalidade, std::initializer_list<std::pair<int, int>> faixas)
{
    bool numero = false;
    const int m = modalidade.toInt(&numero);
    return numero && std::ranges::any_of(faixas, [m](const auto &f) { return m >= f.first && m <= f.second; });
}

bool vazio(const talix::db::Field &f)
{
    return f.IsNull() || f.AsString().isEmpty();
}

// No date, or the day the platform's dates count from (a date of zero).
bool semData(const talix::db::Field &f)
{
    return f.IsNull() || f.AsDateTime().date() == QDate(1899, 12, 30);
}

} // namespace

void AbaModalidade::ValidaCPFCNPJFavorecido()
{
    if (BuscaConfiguracao(u"validar_cnpj_cpf"_s).toInt() != 1)
        return;
    const QString nome = campo("RAZAO_SOCIAL_FAVORECIDO").AsString().trimmed();
    const QString documento = campo("CNPJ_CPF_FAVORECIDO").AsString().trimmed();
    if (nome.isEmpty() && documento.isEmpty())
        return;
    if (campo("TIPO_PESSOA_FAVORECIDO").AsString() == u"J"_s) {
        if (!talix::text::isValidCnpj(documento))
            talix::ui::Refuse(tr("CNPJ do Favorecido inválido !"), MsgDlgType::Error);
    } else if (!talix::text::isValidCpf(documento)) {
        talix::ui::Refuse(tr("CPF do Favorecido inválido !"), MsgDlgType::Error);
    }
}

void AbaModalidade::NormalizaTipoConta()
{
    talix::db::Field &tipo = campo("TIPO_CONTA");
    if (tipo.AsString() == u"1"_s || tipo.AsString() == u"2"_s)
        tipo.SetAsString(u"0"_s + tipo.AsString());
}

void AbaModalidade::confereChavePix(bool exigeTipoConta)
{
    const QString modalidade = campo("MODALIDADE_PAGAMENTO").AsString();
    if (modalidade == u"45"_s) {
        const QString tipo = campo("TIPO_CHAVE").AsString(), chave = campo("CHAVE_PIX").AsString();
        if (!tipo.isEmpty() && chave.isEmpty())
            talix::ui::Refuse(tr("O tipo de chave está marcado, necessário informar a chave pix."), MsgDlgType::Warning);
        if (tipo == u"02"_s && !chave.contains(u'@'))
            talix::ui::Refuse(tr("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."), MsgDlgType::Error);
        if (tipo == u"03"_s && chave.trimmed().size() != 14 && chave.trimmed().size() != 11)
            talix::ui::Refuse(tr("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."), MsgDlgType::Error);
        NormalizaTipoConta();
        const bool falta = vazio(campo("TIPO_CHAVE")) || vazio(campo("CHAVE_PIX"))
            || (exigeTipoConta && vazio(campo("TIPO_CONTA"))) || vazio(campo("FINALIDADE_DOC"));
        if (falta)
            talix::ui::Refuse(exigeTipoConta ? tr("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são "
                                       "obrigatórios para a modalidade 45.\r\nFavor Verificar!")
                                  : tr("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a "
                                       "modalidade 45.\r\nFavor Verificar!"),
                   MsgDlgType::Warning);
    } else if (modalidade == u"47"_s) {
        NormalizaTipoConta();
        const bool falta = vazio(campo("PIX_QRCODE")) || (exigeTipoConta && vazio(campo("TIPO_CONTA"))) || vazio(campo("FINALIDADE_DOC"));
        if (falta)
            talix::ui::Refuse(exigeTipoConta ? tr("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                                       "modalidade 47.\r\nFavor Verificar!")
                                  : tr("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade "
                                       "47.\r\nFavor Verificar!"),
                   MsgDlgType::Warning);
    }
}

void AbaModalidade::Q_Titulo_ModalidadeBeforePost()
{
    const int banco = static_cast<int>(campo("CODIGO_BANCO_MODALIDADE").AsInteger());
    const QString modalidade = campo("MODALIDADE_PAGAMENTO").AsString();

    // 1. The bank's own rules on the favoured party and the PIX key.
    switch (banco) {
    case 237:
        confereChavePix(true);
        ValidaCPFCNPJFavorecido();
        break;
    case 399:
        if (campo("FINALIDADE_DOC").AsString() != u"22"_s)
            ValidaCPFCNPJFavorecido();
        break;
    case 1:
        if (!entre(modalidade, {{11, 11}, {16, 18}, {21, 24}}))
            ValidaCPFCNPJFavorecido();
        break;
    case 275:
        if (!entre(modalidade, {{16, 18}, {22, 27}}))
            ValidaCPFCNPJFavorecido();
        break;
    case 409:
        if (!entre(modalidade, {{5, 7}}))
            ValidaCPFCNPJFavorecido();
        break;
    case 341:
        if (!entre(modalidade, {{16, 19}, {22, 22}, {25, 25}, {27, 28}}))
            ValidaCPFCNPJFavorecido();
        confereChavePix(false);
        break;
    default:
        break;
    }

    // 2. The modalities may not pay more than the title is worth. The title is
    // held first, so a modality another station is writing is waited for and counted.
    F_Modalidade->SetaValorCampoBoleto(true);
    TravaRegistro(u"TALIX_FIN.TITULO_PAGAR"_s, u"SEQUENCIAL_TITULO_PAGAR"_s, m_detalhe.sequencial());
    const double lancado = totalJaLancado();
    const double novo = campo("VALOR").AsFloat();
    const double aPagar = Q_Titulo_Modalidade->State() == talix::db::DataSetState::Insert ? lancado + novo
                                                                        : lancado - campo("VALOR").OldValue().toDouble() + novo;
    if (talix::text::roundHalfEven(aPagar, 2) > talix::text::roundHalfEven(m_detalhe.valorDoTitulo("VALOR_LIQUIDO"), 2)) {
        talix::ui::MessageDlg(tr("O valor a pagar não pode ser maior que o valor do título!"), MsgDlgType::Warning,
                              MsgDlgBtn::OK);
        F_Modalidade->FocaValor();
        throw talix::Abort();
    }

    // 3. A slip's amount is one of the title's.
    const double documento = talix::text::roundHalfEven(campo("VALOR_DOCUMENTO").AsFloat(), 2);
    const auto doTitulo = [this](const char *nome) { return talix::text::roundHalfEven(m_detalhe.valorDoTitulo(nome), 2); };
    if (campo("CODIGO_BANCO_FORNECEDOR").AsInteger() != 33 && documento > 0 && documento != doTitulo("VALOR")
        && documento != doTitulo("VALOR_ABERTO") && documento != doTitulo("VALOR_ATUALIZADO")) {
        talix::ui::MessageDlg(
            tr("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. Verifique!"),
            MsgDlgType::Warning, MsgDlgBtn::OK);
        F_Modalidade->FocaFormaLancamento();
        throw talix::Abort();
    }

    // 4. Bradesco's slips of other banks carry the branch's and the account's digits.
    if (campo("CODIGO_BANCO_FORNECEDOR").AsInteger() == 237 && modalidade == u"31"_s) {
        const QString conta = campo("CONTA_CORRENTE_FORNECEDOR").AsString();
        if (conta.contains(u'.') || conta.contains(u'-'))
            talix::ui::Refuse(tr("Atenção! A Conta Corrente informada(%1) possui caracteres especiais. Verifique o cadastro de "
                      "Entidades!")
                       .arg(conta),
                   MsgDlgType::Warning);
        campo("DIGITO_AGENCIA_FORNECEDOR").SetAsString(DigitoModulo11Pesos2a7(campo("CODIGO_AGENCIA_FORNECEDOR").AsString()));
        campo("DIGITO_CONTA_FORNECEDOR").SetAsString(DigitoModulo11Pesos2a7(conta));
    }

    // 5. and 6. The bank, and whose accounts it may pay between.
    if (campo("CODIGO_BANCO_MODALIDADE").IsNull())
        talix::ui::Refuse(tr("É necessário informar o Banco! "), MsgDlgType::Error);
    const qint64 doFornecedor = campo("CODIGO_BANCO_FORNECEDOR").AsInteger();
    const auto em = [&modalidade](std::initializer_list<const char *> codigos) {
        return std::ranges::any_of(codigos, [&](const char *c) { return modalidade == QLatin1StringView(c); });
    };
    if (banco == 399 && em({"01", "02", "05", "07", "34", "30"}) && doFornecedor != banco)
        talix::ui::Refuse(tr("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco"), MsgDlgType::Warning);
    if (banco == 399 && em({"03", "31"}) && doFornecedor == banco)
        talix::ui::Refuse(tr("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes"),
               MsgDlgType::Warning);
    if (banco == 409 && em({"02", "03", "04"}) && doFornecedor != 409)
        talix::ui::Refuse(tr("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!."),
               MsgDlgType::Warning);

    // 7. Santander keeps a barcode only for bills and slips.
    if (banco == 33 && !em({"11", "30", "31"}))
        campo("CODIGO_BARRA_BOLETO").Clear();

    // 8. and 9. Bills with barcode need the barcode and both dates.
    const auto exigeBoleto = [&] {
        if (campo("CODIGO_BANCO").IsNull())
            campo("CODIGO_BANCO").SetAsInteger(banco);
        if (modalidade != u"11"_s)
            return;
        if (vazio(campo("CODIGO_BARRA_BOLETO")))
            talix::ui::Refuse(tr("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique."), MsgDlgType::Error);
        if (semData(campo("DATA_VENCIMENTO_BOLETO")))
            talix::ui::Refuse(tr("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique."), MsgDlgType::Error);
        if (semData(campo("DATA_PAGAMENTO_BOLETO")))
            talix::ui::Refuse(tr("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique."), MsgDlgType::Error);
    };
    if (banco == 237 && F_Modalidade->leiaute() == u"CNAB 240"_s)
        exigeBoleto();
    if (banco == 756) {
        ValidaCPFCNPJFavorecido();
        exigeBoleto();
        if (modalidade != u"16"_s)
            for (const char *gps : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                    "ID_PARAMETRO_PAGAMENTO_INSS"})
                campo(gps).Clear();
    }
}
