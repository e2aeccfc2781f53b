// The tab "Distribuição Financeira" of the payable title detail: how the
// title's value is shared out over budget items (or accounts) and cost
// objects. Shares are added, changed and removed through the cost window,
// which edits the current row of this tab's query, and written at once; a
// share refers to its title, so the title is written first. With the unified
// chart a stored split table can share the value out in one step.
#pragma once

#include "payable/U_Titulo_Pagar_Detalhe_Custo.h"

#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace Ui {
class AbaDistribuicao;
}
namespace talix::db {
class DataSource;
class Field;
class Query;
} // namespace talix::db

class AbaDistribuicao final : public QWidget {
    Q_OBJECT
public:
    // What the tab asks of the detail it belongs to.
    struct Detalhe {
        std::function<TF_Titulo_Pagar_Detalhe_Custo::Titulo()> titulo;
        std::function<double()> valor;              // the title's VALOR as shown
        std::function<bool()> valorAlterado;        // VALOR differs from the value the title was loaded with
        std::function<bool()> tituloIncluido;       // the title row is being inserted
        std::function<bool()> tituloEmEdicao;       // the title row is inserted or edited
        std::function<bool()> tituloBaixado;        // the title has a DATA_BAIXA
        std::function<QString()> situacaoAprovacao; // SITUACAO_APROVACAO
        std::function<void()> gravaTitulo;          // writes the title and puts it back in edit
        std::function<void()> editaTitulo;          // puts the title in edit as the detail does
        std::function<void()> geraCusto;            // the distribution from the entry note, when it applies
        std::function<QString()> mascara;           // the display format of the title's currency
    };
    enum class Acao { Adicionar, Alterar, Excluir };

    AbaDistribuicao(Detalhe detalhe, talix::db::DataSource &DS_TituloPagar, QWidget *parent);
    ~AbaDistribuicao() override;

    talix::db::Query *Q_Custo_Titulo_Pagar = nullptr;
    talix::db::Query *Q_Total_Custo = nullptr;
    talix::db::DataSource *DS_Custo_Titulo_Pagar = nullptr;
    talix::db::DataSource *DS_Total_Custo = nullptr;
    TF_Titulo_Pagar_Detalhe_Custo *F_Custo = nullptr;

    // Reads the title's shares again (not while a share is being written).
    void abre();
    void reabreTotal();
    // The unified chart shows the split-table panel and says "Conta Contábil".
    void SetUnificado(bool unificado);
    void habilitaBotoes(bool adiciona, bool modifica, bool exclui);

    // Aborts with its message when the session user may not do this to the distribution.
    void VerificaPermissaoDistribuicao(Acao acao);
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void SpeedButton4Click();
    void Edit2Exit();
    void SpeedButton5Click();

private:
    void retraduz();
    void Q_Custo_Titulo_PagarAfterInsert();

    const std::unique_ptr<Ui::AbaDistribuicao> ui;
    QMenu *m_menu = nullptr;
    Detalhe m_detalhe;
    talix::db::DataSource &m_fonteTitulo;
    bool m_unificado = false;
};
