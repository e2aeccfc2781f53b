/*
 * Runs a lookup that can return several rows and filter them by an active flag. The caller fills
 * parametrosPesquisa before each Open, because a guard resets it on every way out. Open first
 * opens the bare SELECT to learn its columns, binds the fixed grid columns to them, then lets
 * Localiza build and open the filtered query; the dialog is shown unless exactly one row is left.
 * Ticks are edited in the fetched rows through the SEL column, and Escolhidos reads them back
 * after OK.
 */
#include "framework/C_PesquisaGlobal5Report.h"
#include "ui_C_PesquisaGlobal5Report.h"
#include "ui_PesquisaColunas.h"

#include "platform/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QPainter>
#include <QScopeGuard>
#include <QTableView>
#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::ui::ModalResult;

namespace {

// The focused row: white on the platform's dark blue ($6A240A, blue-green-red).
const QColor kFundoFocado(0x0A, 0x24, 0x6A);

enum class Marca { Todos, Nenhum, Inverte };

QIcon iconeMarca(Marca marca)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
    if (marca == Marca::Inverte) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 128));
        p.drawPolygon(QPolygonF({QPointF(3, 13), QPointF(13, 3), QPointF(13, 13)}));
    } else if (marca == Marca::Todos) {
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawPolyline(QPolygonF({QPointF(4.5, 8), QPointF(7, 11), QPointF(11.5, 4.5)}));
    }
    return QIcon(pixmap);
}

int marcado(int) { return 1; }
int desmarcado(int) { return 0; }
int invertido(int sel) { return sel == 1 ? 0 : 1; }

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget *owner)
    : TF_PesquisaGlobal5(owner), ui(std::make_unique<Ui::TF_PesquisaGlobal5Report>())
{
    setObjectName(u"F_PesquisaGlobal5Report"_s);

    const QStringList soAqui{u"/* only the fetched rows change */"_s};
    // The three statements given here are nothing but an SQL comment, so posting a tick changes
    // the fetched row and writes to no table.
    UpdateSQL1 = talix::db::CacheUpdates(*Query, {soAqui, soAqui, soAqui});
    UpdateSQL1->setObjectName(u"UpdateSQL1"_s);

    m_paineis = new QWidget(Panel1);
    ui->setupUi(m_paineis);
    painel->LinhaCaixa->addWidget(m_paineis);
    ui->btnSelecionarTodos->setIcon(iconeMarca(Marca::Todos));
    ui->btnDesmarcarTodos->setIcon(iconeMarca(Marca::Nenhum));
    ui->btnInverterSelecao->setIcon(iconeMarca(Marca::Inverte));

    // The tick column, nine data columns and the hidden active column.
    DBGrid1->SetReadOnly(false);  // only the tick column takes a change
    grdColunSelecionado = &DBGrid1->addColumn(u"grdColunSelecionado"_s, QString(), u"SEL"_s, 24);
    grdColunSelecionado->SetTick(true, 1, 0);
    for (int k = 0; k < kColunasDados; ++k) {
        grdColunas[static_cast<size_t>(k)] = &DBGrid1->addColumn(u"grdColuna%1"_s.arg(k + 1), QString(), QString());
        grdColunas[static_cast<size_t>(k)]->SetReadOnly(true);
    }
    grdAtivo = &DBGrid1->addColumn(u"grdAtivo"_s, QString(), QString());
    grdAtivo->SetReadOnly(true);
    grdAtivo->SetVisible(false);

    QPalette cores = DBGrid1->view().palette();
    for (const auto grupo : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupo, QPalette::Highlight, kFundoFocado);
        cores.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    DBGrid1->view().setPalette(cores);
    // Assigned once but reads m_nomeAtivo at each drawing, so it follows the field of the current
    // Open. The focused row's colours win over the red of an inactive one.
    DBGrid1->OnCustomDrawCell = [this](const talix::ui::GridCell &cell, talix::ui::CellStyle &style) {
        if (cell.record() == DBGrid1->FocusedRecord()) {
            style.fontColor = Qt::white;
            style.background = kFundoFocado;
        } else {
            const bool vermelho = !m_nomeAtivo.isEmpty() && Inativo(cell.value(m_nomeAtivo));
            style.fontColor = vermelho ? Qt::red : Qt::black;
        }
    };
    // The focused row's colours move with the focus.
    connect(DBGrid1, &talix::ui::DBGrid::focusedRecordChanged, DBGrid1->view().viewport(),
            qOverload<>(&QWidget::update));

    using talix::ui::connectGuarded;
    // The setChecked calls in Open do not emit clicked, so presetting the boxes starts no search
    // of its own.
    connectGuarded(ui->chkAtivos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(ui->chkInativos, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    connectGuarded(ui->btnSelecionarTodos, &QToolButton::clicked, this, [this] { btnSelecionarTodosClick(); });
    connectGuarded(ui->btnDesmarcarTodos, &QToolButton::clicked, this, [this] { btnDesmarcarTodosClick(); });
    connectGuarded(ui->btnInverterSelecao, &QToolButton::clicked, this, [this] { btnInverterSelecaoClick(); });
    // The base constructor's call reached only the base version, as virtual calls in a constructor
    // do; this one sets the texts of this dialog's own form.
    Retranslate();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

void TF_PesquisaGlobal5Report::Retranslate()
{
    TF_PesquisaGlobal5::Retranslate();
    ui->retranslateUi(m_paineis);
}

void TF_PesquisaGlobal5Report::ReiniciaParametros()
{
    parametrosPesquisa = TParametrosPesquisa{};
}

std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    // Escolhidos still needs parametrosPesquisa and the open query, and both are there because the
    // return value is built before this guard runs.
    const auto fim = qScopeGuard([this] {
        ReiniciaParametros();
        Query->Close();
    });
    try {
        const TParametrosPesquisa p = parametrosPesquisa;
        m_sql = p.Sql;
        m_multipla = p.utilizaMultiplasSelecao;
        m_campoAtivo = p.nomeCampoAtivo.trimmed();
        // With no field named, any ATIVO in the SQL text makes it a candidate, even inside a
        // longer word such as INATIVO; the opened query then confirms or drops it.
        const bool presumido = m_campoAtivo.isEmpty() && p.Sql.toUpper().contains(u"ATIVO"_s);
        if (presumido)
            m_campoAtivo = u"ATIVO"_s;
        m_nomeAtivo.clear();
        ui->pnlMultiplasSelecao->setVisible(m_multipla);

        // This dialog searches as it opens: a text left by another caller would
        // narrow this one's rows unseen, and choose one when it is the only match.
        ReiniciaPainel();
        AbreConsulta(SqlDoRelatorio());
        // "ATIVO" found somewhere in the text is no active column unless the rows have one.
        if (presumido && !Query->FindField(m_campoAtivo))
            m_campoAtivo.clear();
        // m_campoAtivo goes into the SQL and may carry quotes; m_nomeAtivo is the bare name for
        // comparing with field names. It must be set before LigaColunas, which uses it.
        m_nomeAtivo = QString(m_campoAtivo).remove(u'"');
        ui->pnlAtivo->setVisible(!m_campoAtivo.isEmpty());
        LigaColunas();

        QStringList pesquisaveis;
        for (const QString &nome : Query->fieldNames())
            if (nome.compare(m_nomeAtivo, Qt::CaseInsensitive) != 0
                && !(m_multipla && nome.compare(u"SEL"_s, Qt::CaseInsensitive) == 0))
                pesquisaveis << nome;
        // This dialog always searches, whatever style the caller gave.
        LigaPesquisa(true);
        Panel1->setVisible(true);
        // DefaultField counts within this shortened list: for SEL, CODIGO, NOME, ATIVO with
        // multiple selection, 2 is NOME.
        PreencheColunas(pesquisaveis, p.DefaultField);
        const int operador = p.DefaultOperator - 1;
        // Index 2 is Contendo in the generation 5 order.
        painel->ComboBox2->setCurrentIndex(operador >= 0 && operador < painel->ComboBox2->count() ? operador : 2);

        ui->chkAtivos->setChecked(true);
        ui->chkInativos->setChecked(false);
        Localiza();
        if (Query->RecordCount() != 1 && talix::ui::showModal(*this) != ModalResult::OK)
            return std::nullopt;
        return Escolhidos();
    } catch (...) {
        // An error ends like a cancel, with nullopt; an empty list instead means OK with no row to
        // give.
        return std::nullopt;
    }
}

QStringList TF_PesquisaGlobal5Report::SqlDoRelatorio() const
{
    return SelectEnvolvido(m_sql, u"SELECT T.*  FROM ("_s, u") T "_s);
}

void TF_PesquisaGlobal5Report::LigaColunas()
{
    const QStringList nomes = Query->fieldNames();
    const int primeira = m_multipla ? 1 : 0;
    // SEL must come first because the ticks are read and written as field 0.
    if (m_multipla && (nomes.isEmpty() || nomes.first().compare(u"SEL"_s, Qt::CaseInsensitive) != 0))
        throw talix::Error(u"A primeira coluna da pesquisa com seleção múltipla deve ser SEL"_s);
    grdColunSelecionado->SetFieldName(m_multipla ? nomes.first() : QString());
    grdColunSelecionado->SetVisible(m_multipla);
    for (int k = 0; k < kColunasDados; ++k) {
        talix::ui::GridColumn &coluna = *grdColunas[static_cast<size_t>(k)];
        const int indice = primeira + k;
        // Positions past the query's last column give an empty name, which unbinds and hides grid
        // columns a previous Open used. Query columns past kColunasDados get no data column in the
        // grid.
        const QString nome = indice < nomes.size() ? nomes.at(indice) : QString();
        coluna.SetFieldName(nome);
        coluna.SetCaption(nome);
        coluna.SetVisible(!nome.isEmpty() && !ColunaOculta(nome));
    }
    grdAtivo->SetFieldName(m_nomeAtivo);
    // SEL counts here: SEL, CODIGO, NOME, ATIVO gives 4 - 1 = 3, so the widths are divided in
    // FormShow, when the grid's width can be measured. Results with more columns are fitted to
    // their text now.
    const int pesquisaveis = static_cast<int>(nomes.size()) - (m_nomeAtivo.isEmpty() ? 0 : 1);
    m_larguraDividida = pesquisaveis <= 3;
    if (!m_larguraDividida)
        for (talix::ui::GridColumn *coluna : grdColunas)
            if (coluna->Visible())
                coluna->SetWidth(LarguraIdeal(*coluna));
}

void TF_PesquisaGlobal5Report::FormShow()
{
    TF_PesquisaGlobal5::FormShow();
    if (!m_larguraDividida)
        return;
    // With 600 pixels left after the tick column and three visible columns, each gets 200; none
    // goes below 40.
    const int livre = DBGrid1->view().viewport()->width() - (m_multipla ? grdColunSelecionado->Width() : 0);
    int visiveis = 0;
    for (const talix::ui::GridColumn *coluna : grdColunas)
        visiveis += coluna->Visible() ? 1 : 0;
    if (visiveis > 0)
        for (talix::ui::GridColumn *coluna : grdColunas)
            if (coluna->Visible())
                coluna->SetWidth(std::max(40, livre / visiveis));
}

bool TF_PesquisaGlobal5Report::Localiza()
{
    if (!m_campoAtivo.isEmpty() && !ui->chkAtivos->isChecked() && !ui->chkInativos->isChecked()) {
        talix::ui::MessageDlg(tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                              talix::ui::MsgDlgType::Information, talix::ui::MsgDlgBtn::OK);
        return false;
    }
    const talix::ui::WaitCursor ampulheta;
    QStringList condicoes;
    // Condicao also sets m_valor, so it must run before LigaValor.
    if (WordSearch)
        if (const QString condicao = Condicao(); !condicao.isEmpty())
            condicoes << condicao.mid(6);  // without its "WHERE "
    if (!m_campoAtivo.isEmpty() && ui->chkAtivos->isChecked() != ui->chkInativos->isChecked())
        condicoes << m_campoAtivo + (ui->chkAtivos->isChecked() ? u" = 1 "_s : u" = 0 "_s);
    // Built anew from m_sql, so no earlier condition has to be taken out. Typed text with only
    // chkAtivos checked gives a WHERE line and then an AND line, both between the markers.
    QStringList linhas = SqlDoRelatorio();
    const int onde = static_cast<int>(linhas.indexOf(MarcaWhere));
    for (int i = 0; i < condicoes.size(); ++i)
        linhas.insert(onde + 1 + i, (i == 0 ? u"WHERE "_s : u" AND "_s) + condicoes.at(i));
    Query->Close();
    Query->SQL().SetLines(linhas);
    LigaValor();
    Query->Open();
    return true;
}

void TF_PesquisaGlobal5Report::B_LocalizaClick()
{
    if (Localiza())
        DepoisDaPesquisa();
}

void TF_PesquisaGlobal5Report::DBGrid1DblClick()
{
    if (!Query->Active() || Query->IsEmpty())
        return;
    // Ticks the row first, because Escolhidos goes by the ticks; rows ticked earlier are returned
    // with it.
    if (m_multipla) {
        Query->Edit();
        Query->Fields(0)->SetValue(1);
        Query->Post();
    }
    B_OK->click();
}

QStringList TF_PesquisaGlobal5Report::Escolhidos() const
{
    QStringList valores;
    if (!Query->Active() || Query->IsEmpty())
        return valores;
    if (!m_multipla) {
        valores << Query->Fields(parametrosPesquisa.ResultField - 1)->AsString();
        return valores;
    }
    // No minus one: SEL holds index 0, so with SEL, CODIGO, NOME a ResultField of 1 is already
    // CODIGO at index 1. Without SEL the count from 1 is reduced above.
    const talix::db::Field *campo = Query->Fields(parametrosPesquisa.ResultField);
    // A lone row counts as chosen even without a tick, which the direct return in Open relies on.
    for (int r = 0; r < Query->RecordCount(); ++r)
        if (Query->RecordCount() == 1 || Query->valueAt(r, 0).toInt() == 1)
            valores << campo->displayTextOf(Query->valueAt(r, campo->Index()));
    return valores;
}

// novo gets the row's current SEL value and returns the new one. The pass moves the query's cursor
// over the rows, so the position is saved and restored, with the controls off meanwhile; the guard
// turns them on again even if a Post throws.
void TF_PesquisaGlobal5Report::MarcaLinhas(int (*novo)(int sel))
{
    if (!m_multipla || !Query->Active() || Query->IsEmpty())
        return;
    talix::db::Field *sel = Query->Fields(0);
    const talix::db::Bookmark atual = Query->GetBookmark();
    Query->DisableControls();
    const auto reativa = qScopeGuard([this] { Query->EnableControls(); });
    for (Query->First(); !Query->Eof(); Query->Next()) {
        Query->Edit();
        sel->SetValue(novo(static_cast<int>(sel->AsInteger())));
        Query->Post();
    }
    Query->GotoBookmark(atual);
}

void TF_PesquisaGlobal5Report::btnSelecionarTodosClick()
{
    MarcaLinhas(marcado);
}

void TF_PesquisaGlobal5Report::btnDesmarcarTodosClick()
{
    MarcaLinhas(desmarcado);
}

void TF_PesquisaGlobal5Report::btnInverterSelecaoClick()
{
    MarcaLinhas(invertido);
}

bool TF_PesquisaGlobal5Report::Inativo(const QVariant &valor) const
{
    // Anything but the number 1 is inactive: 0, a null and a text such as N all are.
    bool numero = false;
    const double v = valor.toDouble(&numero);
    return numero ? v != 1 : valor.toString().trimmed() != u"1"_s;
}
