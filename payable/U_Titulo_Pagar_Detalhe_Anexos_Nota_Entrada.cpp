/*
 * Lists the files attached to an entry note together with those of the payable titles tied to it,
 * and opens the one whose button is clicked. Abre runs the query for one note and tells the caller
 * whether there is anything to list; it does not show the window itself. The list carries
 * descriptions, names and keys but no file contents. Those are selected for a single attachment on
 * the click, with TIPO deciding which table the key belongs to.
 */
#include "payable/U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"
#include "ui_U_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada.h"

#include "payable/AnexoArmazenado.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// A file of a title that pays the note, the title's number in its origin.
const QString kAnexoDoTitulo =
    u"SELECT 'T' TIPO, 'Título' || ' - ' || TP.NUMERO_TITULO ORIGEM, TPA.DESCRICAO, TPA.NOME_ARQUIVO,"
    u" TPA.ID_TITULO_PAGAR_ANEXOS ID_ANEXO"_s;

// The note's own files; those of the title naming the note when the note has
// no due-date rows and the title pays no purchase settlement; those of the
// note's due-date rows; those of the titles of a settlement covering the note.
const QStringList kQ_NotaEntradaAnexos = {
    u"SELECT /*PRG #4044*/ 'N' TIPO, 'Nota Entrada' ORIGEM, NEA.DESCRICAO, NEA.NOME_ARQUIVO,"
    u" NEA.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO"_s,
    u"  FROM TALIX_MAT.NOTA_ENTRADA_ANEXOS NEA"_s,
    u" WHERE NEA.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"_s,
    u"UNION"_s,
    kAnexoDoTitulo,
    u"  FROM TALIX_FIN.TITULO_PAGAR TP"_s,
    u"  JOIN TALIX_FIN.TITULO_PAGAR_ANEXOS TPA ON TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"_s,
    u" WHERE TP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"_s,
    u"   AND NOT EXISTS (SELECT 1 FROM TALIX_MAT.VENCIMENTOS_NOTA VN"_s,
    u"                    WHERE VN.SEQUENCIAL_NOTA_ENTRADA = TP.SEQUENCIAL_NOTA_ENTRADA)"_s,
    u"   AND NOT EXISTS (SELECT 1 FROM TALIX_PEC.ACERTO_FORMA_PAGAMENTO AFP"_s,
    u"                    WHERE AFP.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)"_s,
    u"UNION"_s,
    kAnexoDoTitulo,
    u"  FROM TALIX_MAT.VENCIMENTOS_NOTA VN"_s,
    u"  JOIN TALIX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR"_s,
    u"  JOIN TALIX_FIN.TITULO_PAGAR_ANEXOS TPA ON TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"_s,
    u" WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"_s,
    u"UNION"_s,
    kAnexoDoTitulo,
    u"  FROM TALIX_PEC.ACERTO_NOTA_FISCAL ANF"_s,
    u"  JOIN TALIX_PEC.ACERTO_FORMA_PAGAMENTO AFP ON AFP.ID_ACERTO = ANF.ID_ACERTO"_s,
    u"  JOIN TALIX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = AFP.SEQUENCIAL_TITULO_PAGAR"_s,
    u"  JOIN TALIX_FIN.TITULO_PAGAR_ANEXOS TPA ON TPA.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"_s,
    u" WHERE ANF.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"_s,
    u" ORDER BY TIPO, ORIGEM, ID_ANEXO"_s};

// Both statements return the same two columns and take the same parameter, so AbreArquivo can hand
// either one to AbreAnexo with the rest of the call unchanged.
const QStringList kArquivoDaNota = {
    u"SELECT NOME_ARQUIVO, ARQUIVO FROM TALIX_MAT.NOTA_ENTRADA_ANEXOS WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_ANEXO"_s};
const QStringList kArquivoDoTitulo = {
    u"SELECT NOME_ARQUIVO, ARQUIVO FROM TALIX_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_ANEXO"_s};

} // namespace

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget *owner)
    : TF_Single_Form(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>())
{
    setObjectName(u"F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"_s);
    resize(700, 300);
    SetupForm(*ui);
    // UNION drops equal rows, so a title's file reached both through a due-date row and through a
    // settlement is listed once. The order by TIPO puts the note's own files ('N') before those of
    // titles ('T').
    Q_NotaEntradaAnexos = talix::db::namedQuery(this, u"Q_NotaEntradaAnexos"_s, kQ_NotaEntradaAnexos);
    // TIPO and ORIGEM are built in the SELECT list rather than read from a column, and are
    // declared as text here with the other two. ID_ANEXO is left out, as it is only passed on as a
    // value.
    for (const char *texto : {"TIPO", "ORIGEM", "DESCRICAO", "NOME_ARQUIVO"})
        Q_NotaEntradaAnexos->DeclareField(QLatin1StringView(texto), talix::db::FieldType::String);
    DS_NotaEntradaAnexos = new talix::db::DataSource(this, Q_NotaEntradaAnexos);
    auto &g = *ui->cxGrid1;
    g.SetReadOnly(true);
    g.SetDataSource(DS_NotaEntradaAnexos);
    g.addColumns({{"colOrigem", "ORIGEM", 160}, {"colDescricao", "DESCRICAO", 300}, {"colArquivo", "NOME_ARQUIVO", 200}});
    g.ColumnByName(u"colArquivo"_s)->SetButton(true);
    // The column is recognised by its name, which stays the same in every language, unlike its
    // caption.
    talix::ui::connectGuarded(&g, &talix::ui::DBGrid::cellButtonClicked, this, [this](talix::ui::GridColumn *coluna) {
        if (coluna->Name() == u"colArquivo"_s)
            AbreArquivo();
    });
    // Comes after addColumns, because it sets the captions of the columns created there.
    Retranslate();
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() = default;

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Retranslate()
{
    TF_Single_Form::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Titulo Pagar Detalhe Anexos Nota Entrada"));
    B_Sair->setToolTip(tr("Sair da Tela"));
    // The captions go by position and must keep the order of addColumns in the constructor.
    ui->cxGrid1->SetCaptions({tr("Origem"), tr("Descrição"), tr("Arquivo")});
}

// Closes the query first, so that the same window can be used for one note after another. A null
// key equals nothing in SQL, so it gives an empty list and false.
bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(const QVariant &sequencialNotaEntrada)
{
    Q_NotaEntradaAnexos->Close();
    // The parameter stands in all four branches of the union, so this one value limits each of
    // them to the note.
    Q_NotaEntradaAnexos->ParamByName(u"SEQUENCIAL_NOTA_ENTRADA"_s)->SetValue(sequencialNotaEntrada);
    Q_NotaEntradaAnexos->Open();
    return !Q_NotaEntradaAnexos->IsEmpty();
}

void TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::AbreArquivo()
{
    // With no rows there is no current attachment to take a type and a key from.
    if (Q_NotaEntradaAnexos->IsEmpty())
        return;
    // ID_ANEXO alone does not identify a file, since it comes from two tables that may hold equal
    // keys. With TIPO 'T' and ID_ANEXO 7, row 7 of TITULO_PAGAR_ANEXOS is read; with 'N', row 7 of
    // NOTA_ENTRADA_ANEXOS.
    const bool daNota = Q_NotaEntradaAnexos->FieldByName(u"TIPO"_s)->AsString() == u"N"_s;
    AbreAnexo(daNota ? kArquivoDaNota : kArquivoDoTitulo, "ID_ANEXO",
              Q_NotaEntradaAnexos->FieldByName(u"ID_ANEXO"_s)->Value());
}
