// The tab "Anexos" of the payable title detail: the files stored with the
// title. Files are added, changed and removed through the attachment window,
// which edits the current row of this tab's query and writes it at once; an
// attachment refers to its title, so a title being inserted is written first.
// The button of the "Arquivo" cell opens the file.
#pragma once

#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

class QMenu;
class QShowEvent;
class TF_Titulo_Pagar_Detalhe_Anexos;

namespace Ui {
class AbaAnexos;
}
namespace talix::db {
class DataSource;
class Query;
class UpdateSQL;
} // namespace talix::db

class AbaAnexos final : public QWidget {
    Q_OBJECT
public:
    // What the tab asks of the detail it belongs to.
    struct Detalhe {
        std::function<QVariant()> sequencial;  // the title's key
        std::function<bool()> tituloIncluido;  // the title row is being inserted
        std::function<bool()> tituloEmEdicao;  // the title row is inserted or edited
        std::function<void()> gravaTitulo;     // saves the title and puts it back in edit
        std::function<void()> editaTitulo;     // puts the title in edit
    };

    AbaAnexos(Detalhe detalhe, QWidget *parent);
    ~AbaAnexos() override;

    talix::db::Query *Q_TituloPagarAnexos = nullptr;
    talix::db::UpdateSQL *UPD_TituloPagarAnexos = nullptr;
    talix::db::DataSource *DS_TituloPagarAnexos = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos *F_Anexos = nullptr;

    // Reads the title's attachments again.
    void abre();
    // Each acts only while its button is enabled.
    void B_AdicionaAnexosClick();
    void B_ModificaAnexosClick();
    void B_ExcluiAnexosClick();
    // Opens the file of the current attachment.
    void AbreArquivo();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void retraduz();
    void Q_TituloPagarAnexosAfterInsert();
    // "&Modifica" and "E&xclui   " only when the title has attachments.
    void habilitaBotoes();

    const std::unique_ptr<Ui::AbaAnexos> ui;
    QMenu *m_menu = nullptr;
    Detalhe m_detalhe;
};
