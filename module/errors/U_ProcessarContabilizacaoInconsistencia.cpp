/*
 * Lists the accounting inconsistencies recorded in the database in a read-only grid and prints the
 * same rows as a banded report. The constructor builds the query, the grid and the print button,
 * fixes the company and period texts, and ends by calling Retranslate for the captions. Relatorio
 * lays out the report over the same query that feeds the grid, and B_ImprimeClick prints the
 * result. Construction does not open Q_Inconsistencia, so it has to be opened before there are
 * rows to show or print.
 */
#include "module/errors/U_ProcessarContabilizacaoInconsistencia.h"

#include "module/session/U_Datamodule_Library.h"
#include "platform/db/DataSource.h"
#include "platform/db/DateConv.h"
#include "platform/db/Query.h"
#include "platform/report/Printing.h"
#include "platform/text/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"

#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using talix::report::ReportElement;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *owner)
    : TF_Single_Form5(owner)
{
    setObjectName(u"F_ProcessarContabilizacaoInconsistencia"_s);
    resize(760, 420);
    B_Imprime = AddToolButton(u"B_Imprime"_s, QString(), QString(), B_Sair);

    Q_Inconsistencia = new talix::db::Query(this);
    // The grid shows DESCRICAO, cut to 250 characters, while i.* still brings the full
    // DESCRICAO_ERRO that the report prints. Both views depend on this select.
    Q_Inconsistencia->SQL().SetLines({u"select i.*,"_s, u"       substr(i.descricao_erro, 1, 250) descricao"_s,
                                      u"  from talix_fis.inconsistencia_contabilizacao i"_s, u"order by i.data,"_s,
                                      u"         i.especie"_s});
    DS_Inconsistencia = new talix::db::DataSource(this, Q_Inconsistencia);
    cxGrid1 = new talix::ui::DBGrid(ClientArea());
    cxGrid1->setObjectName(u"cxGrid1"_s);
    cxGrid1->SetReadOnly(true);
    cxGrid1->SetDataSource(DS_Inconsistencia);
    // Retranslate passes its captions by position, so a column added or moved here needs the same
    // change there.
    cxGrid1->addColumns({{"colEmpresa", "CODIGO_EMPRESA", 60}, {"colData", "DATA", 80}, {"colChave", "CHAVE", 90},
                         {"colEspecie", "ESPECIE", 70}, {"colDocumento", "DOCUMENTO", 90},
                         {"colDescricao", "DESCRICAO", 330}});
    cxGrid1->Column(0).SetFooter(talix::ui::SummaryKind::Count, u"Total:,0"_s);
    cxGrid1->SetFooterVisible(true);
    auto *layout = new QVBoxLayout(ClientArea());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(cxGrid1);

    // Company and period are read once, at construction, so a later print still shows these
    // values. A company code of zero or less comes back as "<Todas>".
    sEmpresaContabil = NomeEmpresa(RetornaEmpresa().toDouble());
    // The day comes from the server, not the workstation, and serves as both ends of the period.
    const QString today = talix::text::dateToStr(DataHoraServidor().date());
    sPeriodoContabil = today + u" a "_s + today;

    talix::ui::connectGuarded(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    // Must follow the creation of B_Imprime and cxGrid1, because Retranslate dereferences both.
    Retranslate();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::Retranslate()
{
    // The base runs first, so the title set below is the one that stays.
    TF_Single_Form5::Retranslate();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    cxGrid1->SetCaptions({tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")});
}

talix::report::ReportDocument TF_ProcessarContabilizacaoInconsistencia::Relatorio()
{
    talix::report::BandedReport r;
    r.title = tr("Relação Inconsistências Contabilização");
    r.dataSet = Q_Inconsistencia;
    r.pageHeader.height = 96;
    // 718 is the full width of the layout: the title and the line span it, and the last column
    // ends on it at 398 + 320.
    r.pageHeader.add({ReportElement::Label, u"titulo"_s, r.title, {}, 0, 4, 718, 26, talix::report::reportFont(14, true), Qt::AlignCenter});
    r.pageHeader.add({ReportElement::Label, u"lbEmpresa"_s, tr("Empresa:"), {}, 0, 36, 70, 18, talix::report::reportFont(9, true)});
    // Added without text. BeforePrint looks up this label and pplbPeriodo by name and uses the
    // result directly, so the names must match in both places.
    r.pageHeader.add({ReportElement::Label, u"pplbEmpresa"_s, {}, {}, 72, 36, 500, 18, talix::report::reportFont(9)});
    r.pageHeader.add({ReportElement::Label, u"lbPeriodo"_s, tr("Período:"), {}, 0, 56, 70, 18, talix::report::reportFont(9, true)});
    r.pageHeader.add({ReportElement::Label, u"pplbPeriodo"_s, {}, {}, 72, 56, 300, 18, talix::report::reportFont(9)});
    r.pageHeader.add({ReportElement::HorizontalLine, u"linha"_s, {}, {}, 0, 84, 718, 4});
    r.columnHeader.height = 20;
    r.detail.height = 36;
    struct Column { QString caption; QString field; double left; double width; };
    // Neighbouring columns keep a gap of 4: Data ends at 60 + 76 = 136 and Chave starts at 140.
    const Column columns[] = {{tr("Empresa"), u"CODIGO_EMPRESA"_s, 0, 56},   {tr("Data"), u"DATA"_s, 60, 76},
                              {tr("Chave"), u"CHAVE"_s, 140, 96},            {tr("Espécie"), u"ESPECIE"_s, 240, 60},
                              {tr("Documento"), u"DOCUMENTO"_s, 304, 90},    {tr("Descrição"), u"DESCRICAO_ERRO"_s, 398, 320}};
    for (const Column &c : columns) {
        // The prefixes "h" and "d" keep the names of a caption and its value apart, since both are
        // built from the same field.
        r.columnHeader.add({ReportElement::Label, u"h"_s + c.field, c.caption, {}, c.left, 2, c.width, 16, talix::report::reportFont(8, true)});
        ReportElement field{ReportElement::DataText, u"d"_s + c.field, {}, c.field, c.left, 2, c.width, 32, talix::report::reportFont(8)};
        field.alignment = Qt::AlignLeft | Qt::AlignTop;
        field.wrap = c.field == u"DESCRICAO_ERRO"_s;  // the whole description, on as many lines as it takes
        r.detail.add(field);
    }
    r.pageFooter.height = 20;
    r.pageFooter.add({ReportElement::Label, u"emissao"_s, tr("Emissão:"), {}, 0, 2, 60, 16, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::PrintDate, u"data"_s, {}, {}, 62, 2, 160, 16, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::Label, u"pag"_s, tr("Pag.:"), {}, 600, 2, 50, 16, talix::report::reportFont(8)});
    r.pageFooter.add({ReportElement::PageNumber, u"numero"_s, {}, {}, 650, 2, 68, 16, talix::report::reportFont(8), Qt::AlignRight | Qt::AlignVCenter});
    // Before the report prints: the company and the period of this session.
    r.BeforePrint = [this](talix::report::BandedReport &report) {
        report.pageHeader.find(u"pplbEmpresa"_s)->text = sEmpresaContabil;
        report.pageHeader.find(u"pplbPeriodo"_s)->text = sPeriodoContabil;
    };
    return r.generate(talix::db::naiveNow());
}

// Builds a new document at each click, so the print follows the query as it stands then.
void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    talix::report::printDocument(Relatorio());
}
