// "Detalhes do Banco": one bank of the registry, the current row of the bank
// list's query: its electronic-payment settings, its cheque form, its
// barcode types, the texts of its statements and its financial products.
#pragma once

#include "framework/C_DetailGrid2.h"

#include <memory>

namespace Ui {
class TF_Banco_Detalhe;
}
namespace talix::db {
class DataSource;
class UpdateSQL;
}
class TF_Banco_Detalhe_Extrato_Bancario;
class QMenu;
class TF_TipoCodBar;

class TF_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Banco_Detalhe(talix::db::Query &banco, talix::db::DataSource &fonte, QWidget *owner = nullptr);
    ~TF_Banco_Detalhe() override;

    talix::db::Query *Q_TipoCodBar = nullptr;
    talix::db::Query *Q_HistConcBanco = nullptr;
    talix::db::Query *Q_ProdutoFinanceiro = nullptr;
    talix::db::DataSource *DS_TipoCodBar = nullptr;
    talix::db::DataSource *DS_HistConcBanco = nullptr;
    talix::db::DataSource *DS_ProdutoFinanceiro = nullptr;
    TF_Banco_Detalhe_Extrato_Bancario *F_Extrato = nullptr;
    TF_TipoCodBar *F_TipoCodBar = nullptr;

    // A bank whose agencies hold a homologated slip account (or its correspondent account).
    static bool emUsoPorContaHomologada(const QVariant &codigoBanco);

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    void DBEdit1Exit();
    void b_adicionaProdutoClick();
    void b_excluiProdutoClick();
    // A bank being typed is saved first, and goes on being edited.
    void gravaBancoEmEdicao();
    void abrePosicao(const char *janela);

    // The barcode types: edited in their own window, deleted with their layout
    // rows, copied to another bank.
    void ligaTiposCodBar();
    void retraduzTiposCodBar();
    bool temTipoCodBar() const;
    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void b_copiaClick();
    void Q_TipoCodBarAfterInsert();
    void Q_TipoCodBarBeforePost();
    QMenu *m_menuTipos = nullptr;

    const std::unique_ptr<Ui::TF_Banco_Detalhe> ui;
    talix::db::Query &m_banco;
    talix::db::DataSource &m_fonte;
};
