// The tab "Ocorrências" of the payable title detail: the dated events recorded
// against the title. Occurrences are added and deleted through the occurrence
// window and written at once; some types change the title in the database, so
// the detail reads the title again after each.
#pragma once

#include "payable/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <QWidget>

#include <functional>
#include <memory>

class QMenu;

namespace Ui {
class AbaOcorrencias;
}
namespace talix::db {
class DataSource;
class Field;
class Query;
} // namespace talix::db

class AbaOcorrencias final : public QWidget {
    Q_OBJECT
public:
    // What the tab asks of the detail it belongs to.
    struct Detalhe {
        std::function<QVariant()> sequencial;      // the title's key
        std::function<bool()> tituloBaixado;       // the title has a DATA_BAIXA
        std::function<bool()> tituloIncluido;      // the title row is being inserted
        std::function<bool()> tituloEmEdicao;      // the title row is in edit
        std::function<void()> gravaTitulo;         // writes the title and puts it back in edit
        std::function<void()> editaTitulo;         // puts the title in edit
        std::function<void()> recarregaTitulo;     // shows the title as stored now
        std::function<TF_Titulo_Pagar_Detalhe_Ocorrencia::Titulo()> titulo;
        std::function<void()> registraLog;         // after an occurrence is written
    };

    AbaOcorrencias(Detalhe detalhe, QWidget *parent);
    ~AbaOcorrencias() override;

    talix::db::Query *Q_HistoricoOcorrencia = nullptr;
    talix::db::DataSource *DS_HistoricoOcorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia *F_Ocorrencia = nullptr;

    // Reads the title's occurrences again.
    void abre();
    void habilitaBotoes(bool habilitados);

    void b_add_ocorrenciaClick();
    void b_del_ocorrenciaClick();
    // A click on the description shows the occurrence's remark.
    void DBGrid4CellClick(int coluna);

private:
    void retraduz();
    void Q_HistoricoOcorrenciaAfterInsert();
    void Q_HistoricoOcorrenciaBeforeDelete();
    talix::db::Field &campo(const char *nome) const;

    const std::unique_ptr<Ui::AbaOcorrencias> ui;
    QMenu *m_menu = nullptr;
    Detalhe m_detalhe;
};
