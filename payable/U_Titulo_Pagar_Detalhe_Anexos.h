// "Título Pagar Detalhe Anexos": one file attached to a payable title, the
// current row of the detail's attachment query: the file chosen on the
// workstation and its description. The file's bytes go into the row in the
// same save (one transaction); a save without a new file keeps the bytes the
// row holds.
#pragma once

#include "framework/C_DetailGrid5.h"

#include <QByteArray>

#include <memory>

namespace Ui {
class TF_Titulo_Pagar_Detalhe_Anexos;
}
namespace talix::db {
class DataSource;
class Field;
class Query;
} // namespace talix::db

class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // Bound to the attachment query of the detail's tab.
    explicit TF_Titulo_Pagar_Detalhe_Anexos(talix::db::DataSource &DS_TituloPagarAnexos, QWidget *owner = nullptr);
    ~TF_Titulo_Pagar_Detalhe_Anexos() override;

    // A larger file is refused: it is read whole and written in one statement.
    static constexpr qint64 kTamanhoMaximoArquivo = 100LL * 1024 * 1024;

    // The full path of the file chosen in this editing; empty when none was.
    // Cleared when the window shows again, so a save the database refused
    // still writes the file when it is tried again.
    QString arquivoAnexado;

    void B_AnexoClick();
    void B_NovoClick() override;
    // The checks before the row is written; each refusal shows its message and aborts.
    void Q_TituloPagarAnexosBeforePost();
    // The chosen file's bytes into the row, once the save has written the row
    // and before it commits.
    void GravaArquivo();

protected:
    void FormShow() override;
    void Retranslate() override;

private:
    talix::db::Field &campo(const char *nome) const;
    // Refuses a file larger than the limit, saying so.
    void confereTamanho(const QString &arquivo, qint64 tamanho);
    // The whole file; a file that cannot be read is an error with the reason.
    QByteArray leArquivo(const QString &arquivo);

    const std::unique_ptr<Ui::TF_Titulo_Pagar_Detalhe_Anexos> ui;
    talix::db::Query &m_anexos;
};
