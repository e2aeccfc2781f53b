#include "payable/AbaModalidade.h"
#include "ui_AbaModalidade.h"

#include "module/session/U_Datamodule_Library.h"
#include "payable/ModalidadeSql.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Translator.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

AbaModalidade::AbaModalidade(Detalhe detalhe, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::AbaModalidade>()), m_detalhe(std::move(detalhe))
{
    ui->setupUi(this);
    Q_Titulo_Modalidade = new talix::db::Query(this);
    Q_Titulo_Modalidade->setObjectName(u"Q_Titulo_Modalidade"_s);
    Q_Titulo_Modalidade->SQL().SetLines(modalidade_sql::SqlModalidades());
    for (const char *numero : {"CODIGO_BANCO_FORNECEDOR", "VALOR_TOTAL_LIQUIDADO", "VALOR_TOTAL_REJEITADO",
                               "VALOR_TOTAL_LANCADO"})
        Q_Titulo_Modalidade->DeclareField(QLatin1StringView(numero), talix::db::FieldType::Float);
    talix::db::CacheUpdates(*Q_Titulo_Modalidade,
                            {modalidade_sql::SqlInsereModalidade(), modalidade_sql::SqlAlteraModalidade(),
                             modalidade_sql::SqlExcluiModalidade()})
        ->setObjectName(u"Upd_Titulo_Modalidade"_s);
    Q_Titulo_Modalidade->AfterOpen = [](talix::db::DataSet &m) {
        for (const char *valor : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                                  "VALOR_OUTRAS_ENTIDADES"})
            m.FieldByName(QLatin1StringView(valor))->DisplayFormat = u"##,###,##0.00"_s;
    };
    Q_Titulo_Modalidade->AfterInsert = [this](talix::db::DataSet &) { Q_Titulo_ModalidadeAfterInsert(); };
    Q_Titulo_Modalidade->BeforePost = [this](talix::db::DataSet &) { F_Modalidade->SetaValorCampoBoleto(true); };
    DS_Titulo_Modalidade = new talix::db::DataSource(this, Q_Titulo_Modalidade);
    F_Modalidade = new TF_Titulo_Pagar_Detalhe_Modalidade(*DS_Titulo_Modalidade, window());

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

void AbaModalidade::Q_Titulo_ModalidadeAfterInsert()
{
    auto &m = *Q_Titulo_Modalidade;
    const auto campo = [&m](const char *nome) { return m.FieldByName(QLatin1StringView(nome)); };
    campo("ID_TITULO_PAGAR_MODALIDADE")->SetAsFloat(ProximoSequencial(u"TALIX_FIN.SQ_TITULO_PAGAR_MODALIDADE"_s));
    campo("SEQUENCIAL_TITULO_PAGAR")->SetValue(m_detalhe.sequencial());
    campo("MODALIDADE_PAGAMENTO")->SetAsString(u"01"_s);
    campo("DESCRICAO_MODALIDADE")->SetAsString(u"Crédito Conta Corrente"_s);
    for (const char *zero : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        campo(zero)->SetAsFloat(0);
    campo("CODIGO_INDICE")->SetAsInteger(1);
    // What the other modalities (rejected ones aside) leave of the title's updated value.
    auto total = ConsultaTemporaria(
        {u"SELECT /*PRG #4044*/ NVL(SUM(M.VALOR), 0)"_s,
         u"       - NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM TALIX_FIN.ITEM_PAGAMENTO_ELETRONICO I"_s,
         u"                                    WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE"_s,
         u"                                      AND I.RETORNO = 'R') THEN M.VALOR ELSE 0 END), 0) VALOR_TOTAL,"_s,
         u"       NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM TALIX_FIN.PAGAMENTO_TITULO P"_s,
         u"                                  WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE)"_s,
         u"                    THEN M.VALOR ELSE 0 END), 0) VALOR_MODALIDADE_BAIXADA"_s,
         u"  FROM TALIX_FIN.TITULO_PAGAR_MODALIDADE M"_s, u" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"_s},
        {{"SEQUENCIAL_TITULO_PAGAR", m_detalhe.sequencial()}});
    campo("VALOR")->SetAsFloat(m_detalhe.valorAtualizado()
                               - (total->Fields(0)->AsFloat() - total->Fields(1)->AsFloat()));
    const QVariant tipoConta = BuscaCampo(u"talix_mat.fornecedor"_s, u"tipo_conta"_s, u"codigo_fornecedor"_s, QString(),
                                          m_detalhe.titulo().codigoFornecedor);
    campo("TIPO_CONTA")->SetAsString(tipoConta.toString() == u"2"_s ? u"2"_s : u"1"_s);
}
