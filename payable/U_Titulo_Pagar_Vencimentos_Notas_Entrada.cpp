/*
 * Lists the payable titles of one entry note in a read-only grid. The constructor builds the
 * query, declares the types of its date and value fields and ties it through the data source to
 * the grid. The caller sets pb_Sequencial_Nota_Entrada before showing the window, and each
 * FormShow runs the query again with that key.
 */
#include "payable/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "ui_U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"

#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/DBGrid.h"

using namespace Qt::StringLiterals;

namespace {

// One due date: the title with its origin in words, its species and its open and paid values.
const QStringList kColunasVencimento = {
    u"SELECT DECODE(TP.ORIGEM, 'M', 'Notas de Entradas', 'T', 'Contatos', 'A', 'Adiantamentos', 'D', 'Outras Despesas', 'P', 'Previsões', 'C', 'Acadêmico', 'O', 'Conversão', 'L', 'Folha de Pagamento') ORIGEM,"_s,
    u"       TP.SEQUENCIAL_TITULO_PAGAR,"_s,
    u"       ET.CODIGO_ESPECIE,"_s,
    u"       ET.DESCRICAO DESCRICAO_ESPECIE,"_s,
    u"       TP.NUMERO_TITULO,"_s,
    u"       TP.DATA_EMISSAO,"_s,
    u"       TP.DATA_VENCIMENTO,"_s,
    u"       TP.VALOR,"_s,
    u"       TALIX_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(TP.SEQUENCIAL_TITULO_PAGAR) VALOR_ABERTO,"_s,
    u"       TALIX_FIN.PKG_TITULO_PAGAR.VALOR_PAGO(TP.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDADO"_s};

// The titles naming the note without a due-date row, and the note's due-date rows.
QStringList sqlVencimentos()
{
    // Both halves select the same columns, as UNION requires. The first takes titles that name the
    // note and have no due-date row at all, not even under another note; the second takes the
    // note's due-date rows. UNION also drops repeated rows, so a title found in two due-date rows
    // of the note comes once. The outer SELECT lets ORDER BY sort the joined result. An origin
    // code not in the DECODE list gives a NULL ORIGEM.
    return QStringList{u"SELECT * /* PRG #7927 */"_s, u"  FROM ("_s} + kColunasVencimento
        + QStringList{u"          FROM TALIX_FIN.TITULO_PAGAR TP"_s,
                      u"          LEFT JOIN TALIX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO"_s,
                      u"         WHERE TP.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"_s,
                      u"           AND NOT EXISTS (SELECT 1 FROM TALIX_MAT.VENCIMENTOS_NOTA VN"_s,
                      u"                            WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)"_s,
                      u"        UNION"_s}
        + kColunasVencimento
        + QStringList{u"          FROM TALIX_MAT.VENCIMENTOS_NOTA VN"_s,
                      u"          JOIN TALIX_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR"_s,
                      u"          LEFT JOIN TALIX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO"_s,
                      u"         WHERE VN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA) V"_s,
                      u" ORDER BY DATA_EMISSAO, DATA_VENCIMENTO"_s};
}

constexpr const char *kValores[] = {"VALOR", "VALOR_ABERTO", "VALOR_LIQUIDADO"};

} // namespace

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget *owner)
    : TF_Single_Form5(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_Vencimentos_Notas_Entrada>())
{
    setObjectName(u"F_Titulo_Pagar_Vencimentos_Notas_Entrada"_s);
    resize(860, 320);
    SetupForm(*ui);
    Q_VencimentosNotaEntrada = talix::db::namedQuery(this, u"Q_VencimentosNotaEntrada"_s, sqlVencimentos());
    // Declared before the first Open, because a field takes its declared type when it is built.
    for (const char *dia : {"DATA_EMISSAO", "DATA_VENCIMENTO"})
        Q_VencimentosNotaEntrada->DeclareField(QLatin1StringView(dia), talix::db::FieldType::DateTime);
    // As Float, a value the engine returns as the whole number 100 is read as the double 100.0.
    for (const char *valor : kValores)
        Q_VencimentosNotaEntrada->DeclareField(QLatin1StringView(valor), talix::db::FieldType::Float);
    DS_VencimentosNotaEntrada = new talix::db::DataSource(this, Q_VencimentosNotaEntrada);
    auto &g = *ui->cxGrid1;
    g.SetReadOnly(true);
    g.SetDataSource(DS_VencimentosNotaEntrada);
    // SetCaptions in Retranslate goes by position: a column added or moved here needs its caption
    // at the same place there.
    g.addColumns({{"colOrigem", "ORIGEM", 120},
                  {"colChave", "SEQUENCIAL_TITULO_PAGAR", 60},
                  {"colEspecie", "CODIGO_ESPECIE", 60},
                  {"colNumero", "NUMERO_TITULO", 110},
                  {"colEmissao", "DATA_EMISSAO", 80},
                  {"colVencimento", "DATA_VENCIMENTO", 80},
                  {"colValor", "VALOR", 90},
                  {"colAberto", "VALOR_ABERTO", 90},
                  {"colLiquidado", "VALOR_LIQUIDADO", 90}});
    // Comes last, since the captions need the columns added above.
    Retranslate();
}

TF_Titulo_Pagar_Vencimentos_Notas_Entrada::~TF_Titulo_Pagar_Vencimentos_Notas_Entrada() = default;

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::Retranslate()
{
    TF_Single_Form5::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Vencimentos da Nota de Entrada"));
    ui->cxGrid1->SetCaptions({tr("Origem"), tr("Chave"), tr("Espécie"), tr("Número Título"), tr("Emissão"),
                              tr("Vencimento"), tr("Valor"), tr("Aberto"), tr("Liquidado")});
}

void TF_Titulo_Pagar_Vencimentos_Notas_Entrada::FormShow()
{
    TF_Single_Form5::FormShow();
    // Open does nothing on an open dataset, so without Close a second showing would keep the rows
    // of the previous note.
    Q_VencimentosNotaEntrada->Close();
    Q_VencimentosNotaEntrada->ParamByName(u"SEQUENCIAL_NOTA_ENTRADA"_s)->SetValue(pb_Sequencial_Nota_Entrada);
    Q_VencimentosNotaEntrada->Open();
    // Done after Open, which builds the fields; on the first showing there is no field to find
    // before it.
    for (const char *valor : kValores)
        Q_VencimentosNotaEntrada->FieldByName(QLatin1StringView(valor))->DisplayFormat = u",0.00"_s;
}
