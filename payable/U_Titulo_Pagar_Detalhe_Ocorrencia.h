// "Detalhes Ocorrências": one occurrence recorded against a payable title, the
// current row of the title detail's occurrence query: the occurrence type the
// session user may use, its complement (typed, taken from the title or fixed,
// by the type) and a remark. The date is the server's and is not typed.
#pragma once

#include "framework/C_DetailGrid2.h"

#include <QVariant>

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
}
namespace talix::db {
class DataSource;
class Field;
class Query;
} // namespace talix::db

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    // What a complement may take from the title.
    struct Titulo {
        QString numeroTitulo;       // NUMERO_TITULO
        QString numeroTituloBanco;  // NUMERO_TITULO_BANCO
    };

    // Bound to the detail's occurrences.
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(talix::db::DataSource &DS_HistoricoOcorrencia, QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    // Before each show.
    void SetTitulo(const Titulo &titulo) { m_titulo = titulo; }

    // The type must be one the user may use, and the occurrence needs its complement.
    void Q_HistoricoOcorrenciaBeforePost();
    void B_NovoClick() override;

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    void b_ocorrenciaClick();
    void DBEdit1Exit();
    // The type of the occurrence with the user's permission on it.
    std::unique_ptr<talix::db::Query> tipo() const;
    // The refusal of a type the user may not use.
    [[noreturn]] void recusaTipo(const QString &descricao);
    // The typed complement into the occurrence (a date without its separators).
    void copiaComplemento();
    void habilitaComplemento(bool habilitado, const QColor &cinza);
    talix::db::Field &campo(const char *nome) const;

    const std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Ocorrencia> ui;
    talix::db::Query &m_ocorrencia;
    Titulo m_titulo;
};
