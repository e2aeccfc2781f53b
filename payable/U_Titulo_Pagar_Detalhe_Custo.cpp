/*
 * Edits one share of a payable title in a window bound to the caller's share query, so what is
 * typed lands in that query's current row. The title's own data arrives through SetTitulo and
 * feeds the lookups, the searches and the final checks. Leaving a code field validates the code
 * and fills in its description; a search button writes the chosen code and then runs the same exit
 * handler. With the unified chart, verifica_conta_contabil loads the item's account into
 * Q_ContaContabil, and it has to run before anything that reads that shared result.
 * Q_Custo_Titulo_PagarBeforePost then judges the row as a whole.
 */
#include "payable/U_Titulo_Pagar_Detalhe_Custo.h"
#include "ui_U_Titulo_Pagar_Detalhe_Custo.h"

#include "framework/C_PesquisaGlobal2.h"
#include "module/session/Globals.h"
#include "module/session/U_Datamodule_Library.h"
#include "payable/CustoSql.h"
#include "platform/Errors.h"
#include "platform/db/DataSource.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Messages.h"

#include <QToolButton>

using namespace Qt::StringLiterals;
using talix::db::DataSetState;
using talix::ui::MsgDlgType;

namespace {

// A code written into a search statement: a number the row holds, or NULL.
QString literal(const QVariant &codigo)
{
    // A null turns into the SQL word NULL, which keeps the statement well formed where a bare gap
    // would break it. The conversion to a 64-bit integer lets only digits and a sign into the
    // text.
    return codigo.isNull() ? u"NULL"_s : QString::number(codigo.toLongLong());
}

// A one-off read whose statement may lack some of the parameters offered.
std::unique_ptr<talix::db::Query> consulta(const QStringList &sql,
                                           std::initializer_list<std::pair<const char *, QVariant>> params)
{
    // The query gets no owner, so the returned pointer alone decides how long it lives. The
    // statement is set before the values because the parameters looked up are the ones it names; a
    // name it lacks is skipped, which lets a caller offer one list for both chart modes.
    auto q = std::make_unique<talix::db::Query>(nullptr);
    q->SQL().SetLines(sql);
    for (const auto &[nome, valor] : params)
        if (talix::db::Param *p = q->Params().FindParam(QLatin1StringView(nome)))
            p->SetValue(valor);
    q->Open();
    return q;
}

QVariant dataOuNulo(const QDateTime &d)
{
    // An invalid QDateTime put straight into a QVariant would still count as a date value; the
    // empty variant is what marks a missing date.
    return d.isValid() ? QVariant(d) : QVariant();
}

} // namespace

// The first source must already have a talix::db::Query as its data set, because m_custo is bound
// to it here for the life of the window. All three sources are held by reference and have to
// outlive the window.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(talix::db::DataSource &custo, talix::db::DataSource &total,
                                                             talix::db::DataSource &titulo, QWidget *owner)
    : TF_DetailGrid2(owner), ui(std::make_unique<Ui::TF_Titulo_Pagar_Detalhe_Custo>()),
      m_custo(*qobject_cast<talix::db::Query *>(custo.dataSet())), m_total(total), m_fonteTitulo(titulo)
{
    setObjectName(u"F_Titulo_Pagar_Detalhe_Custo"_s);
    resize(640, 420);
    MainTable = &m_custo;
    Q_ContaContabil = talix::db::namedQuery(this, u"Q_ContaContabil"_s, custo_sql::SqlContaContabil());
    for (const char *numero : {"POSSUI_CENTRO_CUSTO", "POSSUI_OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO"})
        Q_ContaContabil->DeclareField(QLatin1StringView(numero), talix::db::FieldType::Float);

    SetupForm(*ui);
    // The general binding to the shares comes first and DBText11 is pointed at the totals
    // afterwards; the other way round, the general binding could take it back to the shares.
    talix::ui::bindDataControls(*ClientArea(), &custo);
    ui->DBText11->SetDataSource(&total);
    ui->DBText11->SetDataField(u"VALOR_DISTRIBUIDO"_s);
    ui->DBMemo1->SetMaxLength(500);
    FirstTabField = ui->DBEdit1;

    // DBEdit2 holds the cost object, DBEdit3 the budget item and DBEdit4 the history; each is
    // paired below with the button that searches for the same code.
    ui->DBEdit2->OnExit = [this](QObject *) { DBEdit2Exit(); };
    ui->DBEdit3->OnExit = [this](QObject *) { DBEdit3Exit(); };
    ui->DBEdit4->OnExit = [this](QObject *) { DBEdit4Exit(); };
    talix::ui::connectGuarded(ui->b_objeto, &QToolButton::clicked, this, [this] { b_objetoClick(); });
    talix::ui::connectGuarded(ui->b_empenho, &QToolButton::clicked, this, [this] { b_empenhoClick(); });
    talix::ui::connectGuarded(ui->btn_historico, &QToolButton::clicked, this, [this] { btn_historicoClick(); });
    talix::ui::clickOnKey(*ui->DBEdit2, *ui->b_objeto);
    talix::ui::clickOnKey(*ui->DBEdit3, *ui->b_empenho);
    talix::ui::clickOnKey(*ui->DBEdit4, *ui->btn_historico);
    Retranslate();
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() = default;

void TF_Titulo_Pagar_Detalhe_Custo::Retranslate()
{
    TF_DetailGrid2::Retranslate();
    ui->retranslateUi(ClientArea());
    setWindowTitle(tr("Distribuição Financeira"));
    // Set after retranslateUi, which puts back the form's own texts. The chart mode is still 0
    // when the constructor calls this, so the label starts as the budget item and FormShow sets it
    // again once the mode is known.
    ui->Label4->setText(unificado() ? tr("Conta Contábil") : tr("Empenho"));
}

talix::db::Field &TF_Titulo_Pagar_Detalhe_Custo::campo(const char *nome) const
{
    // The name has to be a column of the share query: the field comes back as a reference, so a
    // caller has no way to test for a missing one.
    return *m_custo.FieldByName(QLatin1StringView(nome));
}

void TF_Titulo_Pagar_Detalhe_Custo::editaCusto()
{
    // Called before a field is written. A row in Insert state is left alone, so a new share stays
    // an insert.
    if (m_custo.State() != DataSetState::Insert && m_custo.State() != DataSetState::Edit)
        m_custo.Edit();
}

int TF_Titulo_Pagar_Detalhe_Custo::objetosDaConta() const
{
    // The column is used as a count, not as a yes or no: 1 lets the account fix the object, more
    // than 1 leaves a choice. A closed or empty account query also gives 0, so a caller can't tell
    // "no account" from "no objects" by this value.
    return Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty()
        ? static_cast<int>(Q_ContaContabil->FieldByName(u"POSSUI_OBJETO_CUSTO"_s)->AsInteger())
        : 0;
}

void TF_Titulo_Pagar_Detalhe_Custo::LigaADistribuir(talix::ui::DBText &rotulo, talix::db::DataSource &total,
                                                    talix::db::DataSource &titulo)
{
    // The existence of a total row decides, not its amount. A title with VALOR 500 and no total
    // row shows 500; once there is a row, its A_DISTRIBUIR is shown, even when that is 0. Source
    // and field change together because each name belongs to its own data set.
    const talix::db::DataSet *t = total.dataSet();
    const bool temLinha = t && t->Active() && !t->IsEmpty();
    rotulo.SetDataSource(temLinha ? &total : &titulo);
    rotulo.SetDataField(temLinha ? u"A_DISTRIBUIR"_s : u"VALOR"_s);
}

void TF_Titulo_Pagar_Detalhe_Custo::ReligaTotais()
{
    // The source is chosen at the moment of the call, so the label would stay on the old one if
    // total rows appeared or vanished without a new call.
    LigaADistribuir(*ui->DBText12, m_total, m_fonteTitulo);
}

bool TF_Titulo_Pagar_Detalhe_Custo::DistribuicaoDaNota(const Titulo &titulo)
{
    // Both the title and its note must have origin M. The title's own data is tested first, which
    // spares the query for titles that have no note.
    if (titulo.sequencialNotaEntrada.isNull() || titulo.origem != u"M"_s)
        return false;
    auto nota = ConsultaTemporaria(
        {u" select /*PRG #1754*/ n.origem, n.data_entrada from talix_mat.nota_entrada n where n.sequencial_nota_entrada = :sequencial_nota_entrada "_s},
        {{"sequencial_nota_entrada", titulo.sequencialNotaEntrada}});
    if (nota->IsEmpty() || nota->FieldByName(u"ORIGEM"_s)->AsString() != u"M"_s
        || nota->FieldByName(u"DATA_ENTRADA"_s)->IsNull())
        return false;
    // Both sides are cut to the date, so a note entered on the very day of the setting counts
    // whatever the hour, and one entered the day before does not. Without the setting, no title
    // follows its note.
    const QVariant desde = BuscaConfiguracao(u"Data_Sistema_Custo_NE"_s);
    return !desde.isNull()
        && desde.toDateTime().date() <= nota->FieldByName(u"DATA_ENTRADA"_s)->AsDateTime().date();
}

// ---- showing ------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::FormShow()
{
    FirstTabField = ui->DBEdit1;
    TF_DetailGrid2::FormShow();
    // These come after the base FormShow so that they override whatever state it gave the buttons.
    B_Grava->setEnabled(true);
    Grava1->setEnabled(true);
    B_Novo->setEnabled(true);
    // Must be read before the exit handler and the labels below, which depend on unificado(). Only
    // 1 selects the unified chart; a null setting converts to 0 and so means budget items.
    plano_contas_unificado = static_cast<int>(BuscaConfiguracao(u"plano_contas_unificado"_s).toDouble());
    // The note's own shares keep the note's item and object.
    const bool daNota = campo("ORIGEM").AsString() == u"A"_s;
    // Disabling the edits also steers the exit handlers: DBEdit3Exit then returns at once, and
    // DBEdit2Exit only shows the account.
    for (QWidget *w : QList<QWidget *>{ui->DBEdit3, ui->DBEdit2, ui->b_objeto, ui->b_empenho})
        w->setEnabled(!daNota);
    // Lifts the lock an earlier share's account may have left on the edit; verifica_conta_contabil
    // sets it again if this share's account calls for it.
    ui->DBEdit2->SetReadOnly(false);
    try {
        // A new share only gets its label emptied. For a stored one the exit handler is reused to
        // check the object and show its account, and it may refuse, hence the try.
        if (m_custo.State() == DataSetState::Insert)
            ui->L_Conta_Contabil->clear();
        else
            DBEdit2Exit();
        // DBEdit2Exit returns before reading the account when the share has no object or the edit
        // is disabled. Reading it here keeps Q_ContaContabil from still holding another share's
        // account.
        if (m_custo.State() == DataSetState::Edit && unificado())
            verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    } catch (const talix::Abort &) {
        // A stored share no longer allowed was said so; the user corrects it here.
    }
    ui->Label4->setText(unificado() ? tr("Conta Contábil") : tr("Empenho"));
    ui->L_Conta_Contabil->setVisible(!unificado());
    auto historico = ConsultaTemporaria({u"SELECT /*PRG #6101*/ h.valor_n visualiza"_s,
                                         u"  FROM talix_fis.parametro_contabil h"_s,
                                         u" WHERE h.nome ='p$_visualiza_historico_titulo_pagar'"_s});
    // A missing parameter row hides the panel just as a value other than 1 does; emptiness is
    // tested first because there would be no field value to read.
    ui->Panelhistorico->setVisible(!historico->IsEmpty() && historico->Fields(0)->AsInteger() == 1);
    ReligaTotais();
}

// ---- the account of a budget item ---------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(const QVariant &codigoEmpenho)
{
    // The query is closed and reopened with the new parameters, so its result belongs to this item
    // and company. Since the object may be written below, the share is put into editing, which
    // means that a call alone turns a browsed row into an edited one.
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName(u"codigo_empenho"_s)->SetValue(codigoEmpenho);
    Q_ContaContabil->ParamByName(u"codigo_empresa"_s)->SetValue(m_titulo.codigoEmpresa);
    Q_ContaContabil->Open();
    editaCusto();
    const qint64 centroCusto = Q_ContaContabil->IsEmpty() ? 0 : Q_ContaContabil->FieldByName(u"POSSUI_CENTRO_CUSTO"_s)->AsInteger();
    // The edit is made read-only, not disabled, because DBEdit2Exit treats a disabled edit
    // differently and would skip the object check.
    const auto fixaObjeto = [this](bool livre) {
        ui->b_objeto->setEnabled(livre);
        ui->DBEdit2->SetReadOnly(!livre);
    };
    // With a cost centre flag of 1 and one object, that object is filled in and locked. With 1 and
    // three objects the user chooses among them. With 0, or no account at all, the object is
    // cleared and locked.
    if (centroCusto == 1 && objetosDaConta() == 1) {
        // The account's only object.
        campo("CODIGO_OBJETO_CUSTO").SetValue(Q_ContaContabil->FieldByName(u"CODIGO_OBJETO_CUSTO"_s)->Value());
        campo("DESCRICAO_OBJETO_CUSTO").SetValue(Q_ContaContabil->FieldByName(u"DESCRICAO"_s)->Value());
        fixaObjeto(false);
    } else if (centroCusto != 0) {
        // A share with origin A keeps the disabled button FormShow gave it; freeing it here would
        // open the object to change.
        if (campo("ORIGEM").AsString() != u"A"_s)
            fixaObjeto(true);
    } else {
        // The account takes no cost object.
        campo("CODIGO_OBJETO_CUSTO").Clear();
        campo("DESCRICAO_OBJETO_CUSTO").Clear();
        fixaObjeto(false);
    }
}

// ---- exits and searches -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit()
{
    // Nothing to check while the item is fixed by the note or still blank; B_GravaClick deals with
    // a blank one on saving.
    if (!ui->DBEdit3->isEnabled() || campo("CODIGO_EMPENHO").IsNull())
        return;
    const QVariant empenho = campo("CODIGO_EMPENHO").Value();
    // Another item can bring another account, so the cost object is brought into line with it
    // straight away.
    if (unificado())
        verifica_conta_contabil(empenho);
    // One statement builder serves both this check and the search. Here it gets parameter names
    // and the item to look for; b_empenhoClick gives it literal numbers, because the search window
    // is handed a finished text.
    auto q = ConsultaTemporaria({custo_sql::SqlEmpenhos(unificado(), u":codigo_empresa"_s, u":codigo_empenho"_s)},
                                {{"codigo_empresa", m_titulo.codigoEmpresa}, {"codigo_empenho", empenho}});
    if (q->IsEmpty())
        talix::ui::Refuse(unificado() ? tr("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar "
                                           "marcada como visível para o módulo financeiro! Verifique o cadastro de Conta "
                                           "Contábil!")
                                      : tr("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode "
                                           "não estar ativo ou não ser um empenho financeiro! Verifique no cadastro de "
                                           "empenho!"),
                          MsgDlgType::Warning, ui->DBEdit3);
    editaCusto();
    // Joins code and name into one text: item 15 named Frete becomes "(15) Frete".
    campo("DESCRICAO_EMPENHO").SetValue(BuscaCampo(u"TALIX_GER.Empenho"_s, u"  '('||trim(Codigo_Empenho)||') '||trim(Descricao) "_s,
                                                   u"Codigo_Empenho"_s, QString(), empenho));
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit()
{
    // A share taken from the note can't change its object here, so only the account label is
    // refreshed, with the other form of the statement.
    if (!ui->DBEdit2->isEnabled()) {
        mostraContaContabil(true);
        return;
    }
    const QVariant objeto = campo("CODIGO_OBJETO_CUSTO").Value();
    // An empty object is accepted on leaving the field; the checks before posting look at the
    // share as a whole.
    if (objeto.isNull())
        return;
    const QVariant empenho = campo("CODIGO_EMPENHO").Value();
    if (unificado())
        verifica_conta_contabil(empenho);
    // The account takes part only when it has several objects, say 3. With exactly one,
    // verifica_conta_contabil has already put that object into the share.
    const bool porConta = unificado() && objetosDaConta() > 1;
    auto q = consulta({custo_sql::SqlObjetos(unificado(), u":codigo_empenho"_s, u":codigo_empresa"_s,
                                             porConta ? u":codigo_conta"_s : QString(), u":objeto"_s)},
                      {{"objeto", objeto},
                       {"codigo_empenho", empenho},
                       {"codigo_empresa", m_titulo.codigoEmpresa},
                       {"codigo_conta", Q_ContaContabil->Active() && !Q_ContaContabil->IsEmpty()
                                            ? Q_ContaContabil->FieldByName(u"CODIGO_CONTA_CONTABIL"_s)->Value()
                                            : QVariant()}});
    if (q->IsEmpty())
        talix::ui::Refuse(unificado() ? tr("Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                           "usuário, pode não estar ativo ou não pertencer a esta conta contábil! Verifique "
                                           "no cadastro de Conta Contábil!")
                                      : tr("Este objeto de custo pode não estar cadastrado ou então não permitido para o "
                                           "usuário, pode não estar ativo ou não pertencer a este empenho! Verifique no "
                                           "cadastro de empenho!"),
                          MsgDlgType::Warning, ui->DBEdit2);
    editaCusto();
    // The description is taken by position, so it has to stay the first column of SqlObjetos.
    campo("DESCRICAO_OBJETO_CUSTO").SetValue(q->Fields(0)->Value());
    mostraContaContabil(false);
}

void TF_Titulo_Pagar_Detalhe_Custo::mostraContaContabil(bool porEmpenhoConta)
{
    // The flag picks one of two statements, and consulta lets them name different parameters.
    // Finding no row empties the label, so the account of an earlier object does not stay on show.
    auto q = consulta(custo_sql::SqlContaDoObjeto(porEmpenhoConta),
                      {{"codigo_empenho", campo("CODIGO_EMPENHO").Value()},
                       {"codigo_empresa", m_titulo.codigoEmpresa},
                       {"objeto_custo", campo("CODIGO_OBJETO_CUSTO").Value()}});
    ui->L_Conta_Contabil->setText(q->IsEmpty() ? QString() : q->Fields(0)->AsString());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit()
{
    // The description is a field of the share row, so the row must be in an editing state before
    // it is written, even when the code was left as it was.
    editaCusto();
    campo("DESCRICAO_HISTORICO").SetValue(BuscaCampo(u"TALIX_FIS.HISTORICO"_s, u"DESCRICAO"_s, u"CODIGO_HISTORICO"_s,
                                                     QString(), campo("CODIGO_HISTORICO").Value()));
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick()
{
    ui->DBEdit2->setFocus();
    const QVariant empenho = campo("CODIGO_EMPENHO").Value();
    QString conta;
    if (unificado()) {
        verifica_conta_contabil(empenho);
        // Only an account with several objects narrows the list: account 310 with two objects
        // gives the text "310", while a count of 1 or 0 leaves it empty.
        if (objetosDaConta() > 1)
            conta = literal(Q_ContaContabil->FieldByName(u"CODIGO_CONTA_CONTABIL"_s)->Value());
    }
    if (!modulo::F_PesquisaGlobal2)
        return;
    const QVariant objeto = modulo::F_PesquisaGlobal2->Open(
        custo_sql::SqlObjetos(unificado(), literal(empenho), literal(m_titulo.codigoEmpresa), conta), 2, 1, 1,
        pgWordSearch);
    if (objeto.isNull())
        return;
    editaCusto();
    campo("CODIGO_OBJETO_CUSTO").SetValue(objeto);
    DBEdit2Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick()
{
    ui->DBEdit3->setFocus();
    if (!modulo::F_PesquisaGlobal2)
        return;
    const QVariant empenho = modulo::F_PesquisaGlobal2->Open(
        custo_sql::SqlEmpenhos(unificado(), literal(m_titulo.codigoEmpresa)), 2, 1, 1, pgWordSearch);
    if (empenho.isNull())
        return;
    editaCusto();
    campo("CODIGO_EMPENHO").SetValue(empenho);
    DBEdit3Exit();
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick()
{
    ui->DBEdit4->setFocus();
    if (!modulo::F_PesquisaGlobal2)
        return;
    const QVariant historico = modulo::F_PesquisaGlobal2->Open(custo_sql::SqlHistoricos(), 1, 2, 3, pgWordSearch);
    if (historico.isNull())
        return;
    editaCusto();
    campo("CODIGO_HISTORICO").SetValue(historico);
    // The share holds the history's id beside its code. The id is looked up again before posting,
    // so a code typed by hand also ends up with its matching id.
    campo("ID_HISTORICO").SetValue(
        BuscaCampo(u"TALIX_FIS.HISTORICO"_s, u"ID_HISTORICO"_s, u"CODIGO_HISTORICO"_s, QString(), historico));
    DBEdit4Exit();
}

// ---- saving -------------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick()
{
    // Refuses only when field and edit are both empty. Text that is typed but not yet in the field
    // counts as an item here and is left to the later checks.
    if (campo("CODIGO_EMPENHO").IsNull() && ui->DBEdit3->text().trimmed().isEmpty())
        talix::ui::Refuse(tr("Cadastre um empenho válido!"), MsgDlgType::Information, ui->DBEdit3);
    TF_DetailGrid2::B_GravaClick();
}

void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforePost()
{
    // Needs the row still in Insert or Edit state, since it writes fields and step 8 compares them
    // with their old values. A refusal leaves the method at once, so the later steps run only when
    // the earlier ones have passed.
    const QVariant empenho = campo("CODIGO_EMPENHO").Value();
    const QVariant empresa = m_titulo.codigoEmpresa;
    // The account data the checks read is that of the share's item as it is now.
    if (unificado())
        verifica_conta_contabil(empenho);
    // Read after the account, because that call may have filled in the only object or cleared the
    // field; the checks have to judge what it left.
    const QVariant objeto = campo("CODIGO_OBJETO_CUSTO").Value();
    // With the unified chart, steps 1 to 4 refuse only for accounts with several objects. For a
    // count of 0 or 1 their answers refuse nothing, and step 7 decides.
    const bool variosObjetos = unificado() && objetosDaConta() > 1;
    // This one setting switches off steps 1 and 2; the others still run. A missing setting leaves
    // them on.
    const bool checaUsuario = BuscaConfiguracao(u"CALCULO_FATURAMENTO"_s).toString() != u"METODO_C"_s;

    // 1. and 2. The user's budget item and cost object.
    if (checaUsuario) {
        // The item is offered under two spellings with the same value, so it makes no difference
        // which of them the statement names.
        auto q = consulta(custo_sql::SqlEmpenhoDoUsuario(unificado()),
                          {{"Empenho", empenho}, {"empresa", empresa}, {"empenho", empenho}});
        // The answer is a number in the first column and 0 means not granted, so the test is on
        // the value and not, as in step 3, on whether a row came back.
        if (q->Fields(0)->AsInteger() == 0) {
            if (!unificado())
                talix::ui::Refuse(tr("Empenho Inexistente ou não permitido para o usuário!"), MsgDlgType::Warning);
            if (variosObjetos)
                talix::ui::Refuse(tr("Conta Contábil Inexistente ou não permitida para o usuário!"), MsgDlgType::Warning);
        }
    }
    if (checaUsuario && !objeto.isNull()) {
        auto q = consulta(custo_sql::SqlObjetoDoUsuario(unificado()),
                          {{"Objeto", objeto}, {"Codigo_Empenho", empenho}, {"Codigo_Empresa", empresa}});
        if (q->Fields(0)->AsInteger() == 0) {
            if (!unificado())
                talix::ui::Refuse(tr("Objeto Custo Inexistente ou não permitido para o usuário!"), MsgDlgType::Warning);
            if (variosObjetos)
                talix::ui::Refuse(tr("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a "
                                     "conta, verifique no Plano de Contas Unificado, aba Objeto Custo!"),
                                  MsgDlgType::Warning);
        }
    }
    // 3. The budget item and the cost object belong together.
    if (consulta(custo_sql::SqlEmpenhoDoObjeto(unificado()),
                       {{"objeto_custo", objeto.isNull() ? QVariant(0) : objeto},
                        {"Codigo_Empenho", empenho},
                        {"Codigo_Empresa", empresa}})->IsEmpty()) {
        // A missing object was asked for as 0 and not as null, so a share without one is put to
        // this test too.
        if (!unificado())
            talix::ui::Refuse(tr("Empenho não cadastrado ou não permitido para o objeto de custo!"), MsgDlgType::Warning);
        if (variosObjetos)
            talix::ui::Refuse(tr("Conta Contábil não cadastrada ou não permitida para o objeto de custo!"),
                              MsgDlgType::Warning);
    }
    // 4. The cost object is granted to the user.
    if (!objeto.isNull() && (!unificado() || variosObjetos)
        && consulta(custo_sql::SqlObjetoConcedido(unificado()), {{"Objeto_Custo", objeto},
                                                                       {"objeto_custo", objeto},
                                                                       {"Codigo_Empenho", empenho},
                                                                       {"Codigo_Empresa", empresa}})->IsEmpty())
        talix::ui::Refuse(tr("Objeto Custo não cadastrado ou não permitido para o usuário!"), MsgDlgType::Warning);
    // 5. Only expense groups.
    if (ConsultaTemporaria(custo_sql::SqlGrupoEmpenho(), {{"codigo_empenho", empenho}})->IsEmpty())
        talix::ui::Refuse(tr("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"),
                          MsgDlgType::Error);
    // 6. The minimum term, the budget item's own replacing the paying company's.
    auto prazo = ConsultaTemporaria(custo_sql::SqlPrazoEmpresa(), {{"data_vencimento", dataOuNulo(m_titulo.dataVencimento)},
                                                                   {"data_emissao", dataOuNulo(m_titulo.dataEmissao)},
                                                                   {"empresa", m_titulo.codigoEmpresaLocal}});
    double minimo = prazo->IsEmpty() ? 0 : prazo->FieldByName(u"DIAS_MINIMO_VENCIMENTO"_s)->AsFloat();
    const double dias = prazo->IsEmpty() ? 0 : prazo->FieldByName(u"DIAS"_s)->AsFloat();
    auto doEmpenho = ConsultaTemporaria(custo_sql::SqlPrazoEmpenho(),
                                        {{"sequencial", m_titulo.sequencial}, {"codigo_empenho", empenho}});
    // With a company minimum of 10, an item's 5 makes it 5, and an item's 0 switches the check
    // off. A negative value means the item has no minimum of its own, so the 10 stands. A term
    // equal to the minimum passes: against 5, a term of 5 days is accepted and 4 refused.
    if (const double d = doEmpenho->Fields(0)->AsFloat(); d >= 0)
        minimo = d;
    if (minimo > 0 && dias < minimo)
        talix::ui::Refuse(tr("O prazo de vencimento deve ser maior que %1 dias!").arg(minimo), MsgDlgType::Information);
    // 7. The account of the unified chart.
    if (unificado()) {
        verifica_conta_contabil(empenho);
        // A count of 0 leaves no objects to test against. The object is taken from the field again
        // and not from the earlier copy, since the account read just above may have changed it.
        if (objetosDaConta() >= 1
            && ConsultaTemporaria(
                custo_sql::SqlObjetoDaConta(),
                {{"codigo_conta_contabil", Q_ContaContabil->FieldByName(u"CODIGO_CONTA_CONTABIL"_s)->Value()},
                 {"codigo_objeto_custo", campo("CODIGO_OBJETO_CUSTO").Value()}})->IsEmpty())
            talix::ui::Refuse(tr("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                              MsgDlgType::Error);
        // A share whose account is missing or takes no cost centre is stored without an object.
        // The empty result is tested first because there is then no row to read the flag from.
        if (Q_ContaContabil->IsEmpty() || Q_ContaContabil->FieldByName(u"POSSUI_CENTRO_CUSTO"_s)->AsInteger() == 0)
            campo("CODIGO_OBJETO_CUSTO").Clear();
        if (!empenho.isNull()
            && ConsultaTemporaria(custo_sql::SqlContaVisivel(),
                                        {{"CODIGO_EMPRESA", empresa}, {"CODIGO_EMPENHO", empenho}})->IsEmpty())
            talix::ui::Refuse(tr("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la "
                                 "no cadastro de Plano de Contas! "),
                              MsgDlgType::Error);
    }
    // 8. An entry note's title follows the note's distribution: only amounts, notes and histories change here.
    const bool destinoMudou = m_custo.State() == DataSetState::Insert
        || campo("CODIGO_EMPENHO").Value().toString() != campo("CODIGO_EMPENHO").OldValue().toString()
        || campo("CODIGO_OBJETO_CUSTO").Value().toString() != campo("CODIGO_OBJETO_CUSTO").OldValue().toString();
    // A new share counts as a changed destination. In a stored one, changing the amount from 100
    // to 80 goes through, while changing the item from 12 to 15 is refused if the title follows
    // its note. Testing the change first saves the note query for the other edits.
    if (destinoMudou && DistribuicaoDaNota(m_titulo))
        talix::ui::Refuse(tr("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                             "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"),
                          MsgDlgType::Error);
    // 9.
    campo("ID_HISTORICO").SetValue(BuscaCampo(u"TALIX_FIS.HISTORICO"_s, u"ID_HISTORICO"_s, u"Codigo_Historico"_s, QString(),
                                              campo("CODIGO_HISTORICO").Value()));
}

void TF_Titulo_Pagar_Detalhe_Custo::Q_Custo_Titulo_PagarBeforeDelete()
{
    // Removing a share alters the distribution as much as a changed item does, so it is refused
    // whatever the share holds.
    if (DistribuicaoDaNota(m_titulo))
        talix::ui::Refuse(tr("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de "
                             "Notas de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"),
                          MsgDlgType::Error);
}
