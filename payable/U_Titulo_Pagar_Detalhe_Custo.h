// "Distribuição Financeira": one share of a payable title's value, the current
// row of the title detail's share query: the amount, the budget item (with the
// unified chart, an account) and cost object it is charged to, a note and the
// accounting history. Which items and objects a share may name depends on the
// session user, the title's company and, with the unified chart, the account.
#pragma once

#include "framework/C_DetailGrid2.h"

#include <QDateTime>
#include <QVariant>

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Custo;
}
namespace talix::db {
class DataSource;
class Field;
class Query;
} // namespace talix::db
namespace talix::ui {
class DBText;
}

class TF_Titulo_Pagar_Detalhe_Custo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // What the window needs of the title whose share it edits.
    struct Titulo {
        QVariant sequencial;             // SEQUENCIAL_TITULO_PAGAR
        QVariant codigoEmpresa;          // CODIGO_EMPRESA
        QVariant codigoEmpresaLocal;     // CODIGO_EMPRESA_LOCAL, the paying company
        QVariant sequencialNotaEntrada;  // SEQUENCIAL_NOTA_ENTRADA
        QString origem;                  // ORIGEM
        QDateTime dataEmissao, dataVencimento;
    };

    // Bound to the detail's shares, their totals and the title (what is left while nothing is stored).
    TF_Titulo_Pagar_Detalhe_Custo(talix::db::DataSource &DS_Custo_Titulo_Pagar, talix::db::DataSource &DS_Total_Custo,
                                  talix::db::DataSource &DS_TituloPagar, QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    // Before each show.
    void SetTitulo(const Titulo &titulo) { m_titulo = titulo; }

    // The account of a budget item (unified chart) and its cost objects.
    talix::db::Query *Q_ContaContabil = nullptr;
    int plano_contas_unificado = 0;

    // "A Distribuir" shows what the stored shares leave of the value, or the whole value while there are none.
    static void LigaADistribuir(talix::ui::DBText &rotulo, talix::db::DataSource &total, talix::db::DataSource &titulo);
    // After the totals were read again.
    void ReligaTotais();
    // A title of an entry note whose distribution comes from the note: its shares follow the note.
    static bool DistribuicaoDaNota(const Titulo &titulo);

    // Unified chart: reads the item's account and fixes, frees or clears the share's cost object by it.
    void verifica_conta_contabil(const QVariant &codigoEmpenho);
    // The checks before a share is written; each refusal shows its message and aborts.
    void Q_Custo_Titulo_PagarBeforePost();
    void Q_Custo_Titulo_PagarBeforeDelete();

    void B_GravaClick() override;

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    void DBEdit2Exit();
    void DBEdit3Exit();
    void DBEdit4Exit();
    void b_objetoClick();
    void b_empenhoClick();
    void btn_historicoClick();
    // The account the share books to, in L_Conta_Contabil (budget-item mode).
    void mostraContaContabil(bool porEmpenhoConta);
    bool unificado() const { return plano_contas_unificado == 1; }
    int objetosDaConta() const;
    void editaCusto();
    talix::db::Field &campo(const char *nome) const;

    const std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Custo> ui;
    talix::db::Query &m_custo;
    talix::db::DataSource &m_total;
    talix::db::DataSource &m_fonteTitulo;
    Titulo m_titulo;
};
