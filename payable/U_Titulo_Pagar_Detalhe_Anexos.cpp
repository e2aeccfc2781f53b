/*
 * Edits one attachment row of a payable title and stores the chosen file's bytes in that row.
 * Choosing a file only checks its size, keeps its path in arquivoAnexado and puts its bare name in
 * NOME_ARQUIVO; the contents are not read yet. When the row is saved, OnCommit leads to
 * GravaArquivo, which reads the file and updates the row by its key. The path therefore has to
 * survive from the choice to the commit, and the row has to be written before its bytes.
 */
#include "payable/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "ui_U_Titulo_Pagar_Detalhe_Anexos.h"

#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/FormProperties.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"

#include <QFile>
#include <QFileInfo>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::ui::MsgDlgType;

namespace {

// The description takes what its column holds.
constexpr int kTamanhoDescricao = 250;

} // namespace

// The data source must already stand on a talix::db::Query: the cast is dereferenced at once and
// kept as a reference, so that query must also outlive the window.
TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(talix::db::DataSource &anexos, QWidget *owner)
    : TF_DetailGrid5(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Anexos>()),
      m_anexos(*qobject_cast<talix::db::Query *>(anexos.dataSet()))
{
    setObjectName(u"F_Titulo_Pagar_Detalhe_Anexos"_s);
    resize(520, 230);
    MainTable = &m_anexos;
    SetupForm(*ui);
    talix::ui::bindDataControls(*ClientArea(), &anexos);
    // The name comes from the chosen file only.
    ui->edtArquivo->SetReadOnly(true);
    ui->edtDescricao->SetMaxLength(kTamanhoDescricao);
    FirstTabField = ui->edtArquivo;
    // A delete also arrives here, with excluindo true, and has no bytes to store.
    OnCommit = [this](bool excluindo) {
        if (!excluindo)
            GravaArquivo();
    };
    talix::ui::connectGuarded(ui->B_Anexo, &QToolButton::clicked, this, [this] { B_AnexoClick(); });
    talix::ui::clickOnKey(*ui->edtArquivo, *ui->B_Anexo);
    Retranslate();
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() = default;

void TF_Titulo_Pagar_Detalhe_Anexos::Retranslate()
{
    TF_DetailGrid5::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Título Pagar Detalhe Anexos"));
}

talix::db::Field &TF_Titulo_Pagar_Detalhe_Anexos::campo(const char *nome) const
{
    return *m_anexos.FieldByName(QLatin1StringView(nome));
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow()
{
    // A path left from an earlier showing would otherwise put that file's bytes into the row
    // edited now.
    arquivoAnexado.clear();
    ui->edtArquivo->setFocus();
    TF_DetailGrid5::FormShow();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick()
{
    ui->edtArquivo->setFocus();
    TF_DetailGrid5::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick()
{
    // Every file, with or without a type in its name.
    const QString arquivo = talix::ui::OpenFileName(tr("Abrir"), u"*"_s);
    if (arquivo.isEmpty())
        return;
    // Checked before the path and the name change, so a refused file leaves the earlier choice as
    // it was.
    confereTamanho(arquivo, QFileInfo(arquivo).size());
    arquivoAnexado = arquivo;
    ui->edtDescricao->setFocus();
    campo("NOME_ARQUIVO").SetAsString(QFileInfo(arquivo).fileName());
}

void TF_Titulo_Pagar_Detalhe_Anexos::confereTamanho(const QString &arquivo, qint64 tamanho)
{
    // The limit itself passes: 104857600 bytes are accepted, one byte more is refused, and the
    // message shows 100.
    if (tamanho > kTamanhoMaximoArquivo)
        talix::ui::Refuse(tr("OPERAÇÃO NÃO PERMITIDA! O arquivo \"%1\" tem mais de %2 MB, o tamanho máximo de um "
                             "anexo. Por favor verifique.")
                              .arg(QFileInfo(arquivo).fileName())
                              .arg(kTamanhoMaximoArquivo / (1024 * 1024)),
                          MsgDlgType::Error);
}

QByteArray TF_Titulo_Pagar_Detalhe_Anexos::leArquivo(const QString &arquivo)
{
    QFile file(arquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw talix::Error(tr("Não foi possível ler o arquivo \"%1\": %2").arg(arquivo, file.errorString()));
    // Checked again on the open file, which may have grown since it was chosen.
    confereTamanho(arquivo, file.size());
    QByteArray bytes = file.readAll();
    // readAll reports no failure by itself, so a short read shows only in the error state or in a
    // length that differs from the file's.
    if (file.error() != QFileDevice::NoError || bytes.size() != file.size())
        throw talix::Error(tr("Não foi possível ler o arquivo \"%1\": %2").arg(arquivo, file.errorString()));
    return bytes;
}

void TF_Titulo_Pagar_Detalhe_Anexos::Q_TituloPagarAnexosBeforePost()
{
    // The test is on the row's name, not on arquivoAnexado, so a stored attachment can have its
    // description changed without choosing the file again.
    if (campo("NOME_ARQUIVO").AsString().trimmed().isEmpty())
        talix::ui::Refuse(tr("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."),
                          MsgDlgType::Error, ui->edtArquivo);
    if (campo("DESCRICAO").AsString().trimmed().isEmpty())
        talix::ui::Refuse(tr("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor "
                             "verifique."),
                          MsgDlgType::Error, ui->edtDescricao);
}

void TF_Titulo_Pagar_Detalhe_Anexos::GravaArquivo()
{
    if (arquivoAnexado.isEmpty())
        return;
    // The bytes go in by a statement of their own: the update object writes the row's text columns only.
    talix::db::Query arquivo(nullptr);
    arquivo.SQL().SetLines({u"UPDATE TALIX_FIN.TITULO_PAGAR_ANEXOS"_s, u"   SET ARQUIVO = :ARQUIVO"_s,
                            u"WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS"_s});
    arquivo.ParamByName(u"ARQUIVO"_s)->SetValue(leArquivo(arquivoAnexado));
    // The key comes from the current row, which must already be in the table: an UPDATE that
    // matches no row stores nothing and raises no SQL error.
    arquivo.ParamByName(u"ID_TITULO_PAGAR_ANEXOS"_s)->SetValue(campo("ID_TITULO_PAGAR_ANEXOS").Value());
    arquivo.ExecSQL();
}
