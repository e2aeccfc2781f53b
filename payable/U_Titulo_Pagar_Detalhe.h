// "Título Pagar Detalhe": one payable title, the current row of the list's
// title query (it has no dataset of its own for the title). It shows which
// fields may be changed in which situation, looks codes up, checks each field
// as it is left and derives the values that follow from it.
#pragma once

#include "framework/C_DetailGrid2.h"
#include "payable/AbaAnexos.h"
#include "payable/AbaDistribuicao.h"
#include "payable/AbaModalidade.h"
#include "payable/AbaOcorrencias.h"
#include "payable/RegistroTituloPagar.h"

#include <QDate>
#include <functional>
#include <optional>
#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Detalhe;
}
namespace talix::db {
class DataSource;
class Field;
}
namespace talix::ui {
class DBEdit;
}
class AbaTitulo;
class TF_GerarParcelasContasPagar;
class AbaHistoricoPagamento;
class AbaNotaEntrada;
class AbaCancelamentoPagFor;
class AbaConversao;
class AbaTitulosAdiantamento;
class AbaCancelamentoBaixa;

// What the net value of a title is computed from, as the row holds it.
struct ValoresTitulo {
    bool liquidado = false;
    double valor = 0, abatimento = 0, multa = 0, moraDiaria = 0, valorJuros = 0, desconto = 0, descontoDiario = 0,
           taxaBoleto = 0;
    bool descontoPercentual = true;
    QDate vencimentoOriginal, dataDesconto;
};

class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2, public DetalheTitulo {
    Q_OBJECT
public:
    // What the detail reads of the list it belongs to.
    struct Lista {
        std::function<bool()> mostrada;  // the list window itself is showing
        std::function<void()> reinicia;  // its search as it first shows, after installments were written
        std::function<void(const QVariant &)> mostraTitulo;  // its query on one title, in edit
        std::function<void(const QString &)> registraLog;   // what its log keeps of the title
    };

    TF_Titulo_Pagar_Detalhe(talix::db::Query &titulo, talix::db::DataSource &fonte, Lista lista,
                            QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe() override;

    bool AtivaOuDesativa = false;
    // ALTERA_TITULO_PAGAR of the session company, as the list read it.
    int AlteraTituloPagar = 0;
    bool AdiantamentoFornecedorDetalhe = false;
    bool aprovacao = false;
    bool altera_distribuicao = false;
    bool gerou_parcela = false;
    bool v_nota_entrada_fechado = false;
    int oldOrigem = -1;
    int plano_contas_unificado = 0;
    QToolButton *b_parcela = nullptr;

    // The read-only tabs: rows of other tables about the title, read when the window shows.
    AbaHistoricoPagamento *abaHistoricoPagamento = nullptr;
    AbaNotaEntrada *abaNotaEntrada = nullptr;
    AbaCancelamentoPagFor *abaCancelamentoPagFor = nullptr;
    AbaConversao *abaConversao = nullptr;
    AbaTitulosAdiantamento *abaTitulosAdiantamento = nullptr;
    AbaCancelamentoBaixa *abaCancelamentoBaixa = nullptr;
    // The payment modalities, edited in their own window.
    AbaModalidade *abaModalidade = nullptr;
    // The distribution of the value over budget items and cost objects.
    AbaDistribuicao *abaDistribuicao = nullptr;
    TF_GerarParcelasContasPagar *F_GerarParcelasContasPagar = nullptr;
    // The events recorded against the title.
    AbaOcorrencias *abaOcorrencias = nullptr;
    // The files stored with the title.
    AbaAnexos *abaAnexos = nullptr;

    void AtivaDesativaControle();
    // Q_Total again, for the title the list stands on (after the window closed).
    void ReabreTotal();
    void Calcula_Valor_Liquido();
    // The row's values the net value is computed from.
    ValoresTitulo valoresDoTitulo() const;
    void desabilita_origem_avulso();
    void habilita_origem_previsao();
    // The net value of a title on a day; a settled title owes nothing.
    static double CalculaValorLiquidoTitulo(const ValoresTitulo &t, const QDate &hoje);

    // An entry note's title takes its shares from the note's distribution, when there are none
    // or its value changed (the value is written first).
    void GeraCustoTituloPagar();
    // Aborts with its message when a kind of title that must be distributed is not, to the cent.
    void Verifica_Rateio();
    // Shows the title as stored now (an occurrence may have changed it), writing nothing; the
    // header stays closed to typing for the rest of the showing.
    void RecarregaTitulo();

    // ---- what the record rules ask of the window
    bool temCusto() const override;
    void focaDataDesconto() override;
    void focaEspecie() override;
    void bloqueiaDataEmissao() override;
    void escolhasOrigem(const QString &origem) override;
    void aposGravar(bool empresaFixa) override;

    // What a window that drives the detail for one title fixes on it (the
    // bulletin's reimbursement): the origin and supplier of a new title, no new title.
    struct Hospedeiro {
        bool origemEFornecedorFixos = false;
        bool semNovo = false;
    };
    void SetHospedeiro(const Hospedeiro &hospedeiro);

    // The title needs its number and a species the user may use before the save-and-close.
    void B_GravaClick() override;
    // Saves the title and a new one follows, with the header's company and values open to typing.
    void B_NovoClick() override;
    // Writes a dataset's row and its cached updates before rows that refer to it are added; the
    // row is left in edit, also when writing fails. It opens no transaction of its own.
    void Gravar(talix::db::Query &dataSet);

protected:
    void FormCreate() override;
    void FormShow() override;
    void Retranslate() override;
    // A title whose due date comes too soon for its company stays open on its due date.
    bool FormClose() override;

private:
    // Exits of the fields (each acts only while the row is inserted or edited, unless said).
    void DBEdit20Exit();
    void DBEdit13Exit();
    void DBEdit15Exit();
    void DBEdit1Exit();
    void DBEdit2Exit();
    void DBEdit10Exit();
    void DBEdit4Exit();
    void DBEdit18Exit();
    void DBDateEdit2Exit();
    void DBDateEdit3Exit();
    void DescontoExit();
    void DBEdit16Exit();
    void dbMultaPercExit();
    void dbMoraPercExit();
    void DBEdit12Exit();
    void DBEdit7Exit();
    void edtFavorecidoExit();

    // Lookups: the dialog's choice goes into the field, then the field's exit runs.
    void b_EmpresaClick(talix::ui::DBEdit &edit, const std::function<void()> &exit);
    void B_EspecieClick();
    void b_FornecedorClick();
    void b_BancoClick();
    void b_indiceClick();
    void btnFavorecidoClick();
    void B_ContratoClick();
    // A search's choice into the field (the row put in edit); false when the search was cancelled.
    bool recebe(const QString &nome, const QVariant &valor);
    void b_MatriculaClick();

    // Splits the title into installments; the detail then shows the last one written.
    void b_parcelaClick();
    void PageControl1Change();
    void RG_OrigemChange();
    void RG_OrigemClick();
    void RG_OrigemExit();
    void CarregaLocalCobranca();
    void AjustaPainelFechamentoCambio();
    void AtualizaCotacaoDia();
    void mascaraFavorecido();
    void verificaDataDesconto();
    void opcoesOrigem(std::initializer_list<int> desabilitadas, int habilitada);
    QList<AbaTitulo *> abas() const;
    // Reads the read-only tabs for the title; those that show only with rows follow them.
    void abreAbas();
    // The part of the title no modality covers, written each time the modalities are read.
    void atualizaValorCarteira(const AbaModalidade::Cobertura &c);
    // The company's minimum days from issue to due date, when the title falls short of it.
    std::optional<double> prazoAbaixoDoMinimo();
    void aplicaHospedeiro();
    // What the window disabled for one title, open again for the next.
    void reabilitaCampos();

    bool editando() const;
    // For the companions' rows: the title written and put back in edit; the title put in edit.
    void gravaEEdita();
    void edita();
    // VALOR differs from the value the title was loaded with.
    bool valorAlterado() const;
    QString origem() const;
    talix::db::Field &campo(const char *nome) const;

    const std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe> ui;
    talix::db::Query &m_titulo;
    Lista m_lista;
    Hospedeiro m_hospedeiro;
    bool m_gerandoCusto = false;
};
