// The tab "Modalidade Pagamento" of the payable title detail: how each part
// of the title is to be paid. Rows are added, changed and removed through the
// payment modality window, which edits the current row of this tab's query;
// a modality refers to its title, so the title is written first.
#pragma once

#include "banking/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace Ui {
class AbaModalidade;
}
namespace talix::db {
class DataSource;
class Field;
class Query;
} // namespace talix::db

class AbaModalidade final : public QWidget {
    Q_OBJECT
public:
    // What the title's modalities leave of it.
    struct Cobertura {
        double livre = 0;   // the net value less the payments without modality
        double aberto = 0;  // what the modalities (rejected ones aside) leave of it
        bool temModalidades = false;
    };
    // What the tab asks of the detail it belongs to.
    struct Detalhe {
        std::function<bool()> tituloEmEdicao;  // the title row is inserted or edited
        std::function<bool()> tituloIncluido;  // the title row is being inserted
        std::function<void()> gravaTitulo;     // saves the title and puts it back in edit
        std::function<TF_Titulo_Pagar_Detalhe_Modalidade::Titulo()> titulo;
        std::function<QVariant()> sequencial;  // the title's key
        std::function<double(const char *)> valorDoTitulo;  // VALOR, VALOR_ABERTO, VALOR_ATUALIZADO, VALOR_LIQUIDO
        // The title's net value less what was paid outside the modalities.
        std::function<double()> livre;
        // What the modalities leave of the title, each time they are read.
        std::function<void(const Cobertura &)> cobertura;
    };

    AbaModalidade(Detalhe detalhe, QWidget *parent);
    ~AbaModalidade() override;

    talix::db::Query *Q_Titulo_Modalidade = nullptr;
    // The title's modalities less the rejected ones (VALOR_TOTAL) and those already paid (VALOR_MODALIDADE_BAIXADA).
    talix::db::Query *Q_Total_Modalidade = nullptr;
    talix::db::DataSource *DS_Titulo_Modalidade = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade *F_Modalidade = nullptr;

    // Reads the title's modalities again.
    void abre();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

private:
    void retraduz();
    void Q_Titulo_ModalidadeAfterOpen();
    void Q_Titulo_ModalidadeAfterInsert();
    void Q_Titulo_ModalidadeBeforePost();
    // The favoured party's CPF or CNPJ, when the configuration asks and the row names one.
    void ValidaCPFCNPJFavorecido();
    // The PIX rules of banks 237 and 341 for launch types 45 and 47.
    void confereChavePix(bool exigeTipoConta);
    void NormalizaTipoConta();
    // What the title's modalities cover, the row itself left out when it is stored already.
    double totalJaLancado();
    void reabreTotal();
    // A column of the modality row.
    talix::db::Field &campo(const char *nome) const;

    const std::unique_ptr<Ui::AbaModalidade> ui;
    QMenu *m_menu = nullptr;
    Detalhe m_detalhe;
};
