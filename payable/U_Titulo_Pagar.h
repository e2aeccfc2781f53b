// "Título a Pagar": the payable titles of the permitted companies, chosen by
// status boxes and a one-field search, coloured by due date, with a printed
// listing. It owns the title query every payable window works on; the
// financial-return bulletin also uses it without showing it (the hidden host),
// setting the query's parameters itself.
#pragma once

#include "framework/C_EntryGrid2.h"

#include <memory>

namespace Ui {
class TF_Titulo_Pagar;
}
namespace talix::db {
class DataSource;
class UpdateSQL;
}
class RegistroTituloPagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_DataPagamento;

class TF_Titulo_Pagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget *owner = nullptr);
    ~TF_Titulo_Pagar() override;

    talix::db::Query *Q_TituloPagar = nullptr;
    talix::db::UpdateSQL *UpdateSQL1 = nullptr;
    talix::db::DataSource *DS_TituloPagar = nullptr;
    QToolButton *B_Recibo = nullptr;
    QToolButton *b_solicitacao = nullptr;

    // The statement as loaded; every search starts from it again.
    QString sql_titulo_pagar;
    // "O" while the window was never shown (the hidden host), "T" once it was.
    QString v_origem = QStringLiteral("O");
    // ALTERA_TITULO_PAGAR of the session company, read when the window was created.
    int AlteraTituloPagar() const { return m_alteraTituloPagar; }

    RegistroTituloPagar &Registro() const { return *m_registro; }
    // The record window of the list's titles, created with the list.
    TF_Titulo_Pagar_Detalhe &Detalhe() const { return *m_detalhe; }

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

    // Runs the search with the window's filter as it stands (F9 too).
    void B_PesquisaClick();
    // The search as the window first shows it: every company, open titles, no text.
    void ReiniciaPesquisa();
    // The list on one title (the last installment written), put in edit for the detail.
    void MostraTitulo(const QVariant &chave);
    // Another company: the query again, the statement as it is.
    void Combo_EmpresaCloseUp();
    // The session user sees only the titles he created.
    static bool RestringeTitulosUsuario();

    void B_PrintClick() override;
    // The payment receipt of the selected titles, on the screen.
    void B_ReciboClick();
    // The cheque request of the selected titles, which are then marked as asked.
    void b_solicitacaoClick();

protected:
    void FormShow() override;
    void Retranslate() override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Q_TituloPagarBeforeOpen();
    void Q_TituloPagarAfterOpen();
    void ComboBox1Change();
    void CheckBox4Click();
    void CheckBox2Click();
    // Puts the search's operator into the criterion's line.
    void AplicaOperadorPesquisa(const QString &marcador, const QString &operador);
    void aplicaPesquisa();
    void imprimeSolicitacao(const QString &chaves);

    const std::unique_ptr<Ui::TF_Titulo_Pagar> ui;
    std::unique_ptr<talix::db::Query> m_empresas;
    std::unique_ptr<talix::db::DataSource> m_dsEmpresas;
    std::unique_ptr<RegistroTituloPagar> m_registro;
    TF_Titulo_Pagar_Detalhe *m_detalhe = nullptr;
    TF_Titulo_Pagar_DataPagamento *m_dataPagamento = nullptr;  // the receipts, kept with the list
    int m_alteraTituloPagar = 0;
};
