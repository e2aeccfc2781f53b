/*
 * Holds the module's database session and the free functions that run SQL on it.
 * TDataModule_Library registers Database1 under the name Data_Base, and the helpers reach it by
 * that name through short-lived queries, so the data module must exist before they are called.
 * After a connection, Database1AfterConnect sets the role, the NLS parameters and the company;
 * SetEmpresa can change the company later, and RetornaEmpresa reads it back. The remaining
 * functions look up records, pass IN lists through a table, edit the SQL text of existing queries
 * and detect unsaved changes.
 */
#include "module/session/U_Datamodule_Library.h"

#include "platform/Errors.h"
#include "platform/db/SqliteConnection.h"
#include "platform/text/Format.h"
#include "platform/ui/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <QSettings>
#include <QSysInfo>

using namespace Qt::StringLiterals;
using talix::db::Query;

namespace {

// A query of its own on the shared database, freed on every path.
std::unique_ptr<Query> temporaryQuery(const QStringList &lines)
{
    // The query has no owner object, so the unique_ptr alone frees it, also when Open or ExecSQL
    // throws in the caller.
    auto q = std::make_unique<Query>(nullptr, u"Data_Base"_s);
    q->SQL().SetLines(lines);
    return q;
}

// The role password is a setting of the installation, never part of the code.
QString rolePassword()
{
    // The environment variable wins over the stored setting. With neither present the result is
    // empty, and Database1AfterConnect then skips SET ROLE.
    const QString fromEnvironment = qEnvironmentVariable("TALIX_ROLE_PASSWORD");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QSettings(u"TALIX"_s, u"DevolucaoFinanceira"_s).value(u"RolePassword"_s).toString();
}

} // namespace

// Name, default parameters and the AfterConnect hook are all in place before anything can connect,
// so the first connection already gets its session setup.
TDataModule_Library::TDataModule_Library(QObject *owner)
    : QObject(owner), Database1(this), siLangDispatcher_Main({u"platform_db"_s, u"platform_ui"_s, u"framework"_s, u"module"_s, u"banking"_s, u"payable"_s, u"bulletin"_s}, this)
{
    Database1.SetDatabaseName(u"Data_Base"_s);
    Database1.Params() = defaultParams();
    Database1.AfterConnect = [this](talix::db::Database &db) { Database1AfterConnect(db); };
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    Database1.Close();
    // The localizer is reached through a global accessor and not owned by this object, so the
    // texts loaded in DataModuleCreate have to be cleared by hand.
    talix::ui::localizer().Clear();
}

void TDataModule_Library::DataModuleCreate()
{
    // The grid toolkit's texts in the suite's language, when the installation
    // ships them beside the host program.
    if (!QCoreApplication::instance())
        return;
    const QString file = QDir(QCoreApplication::applicationDirPath()).filePath(u"traducaodevexpress.ini"_s);
    talix::ui::Localizer &cxLocalizer = talix::ui::localizer();
    // The translation is optional: a file that is absent or fails to load leaves the localizer
    // inactive and raises no error.
    if (!QFileInfo::exists(file) || !cxLocalizer.LoadFromFile(file))
        return;
    cxLocalizer.SetLanguageIndex(1);
    cxLocalizer.SetActive(true);
}

// Name=value pairs that hold only until DBSync runs, which replaces the whole list with the host's
// session parameters and merges nothing.
QStringList TDataModule_Library::defaultParams()
{
    return {u"NET PROTOCOL=TNS"_s,        u"OPEN MODE=READ/WRITE"_s,        u"SCHEMA CACHE SIZE=8"_s,
            u"LANGDRIVER=BLLT1PT0"_s,     u"SQLQRYMODE=SERVER"_s,           u"SQLPASSTHRU MODE=SHARED AUTOCOMMIT"_s,
            u"SCHEMA CACHE TIME=-1"_s,    u"MAX ROWS=-1"_s,                 u"BATCH COUNT=200"_s,
            u"ENABLE SCHEMA CACHE=FALSE"_s, u"SCHEMA CACHE DIR="_s,         u"ENABLE BCD=FALSE"_s,
            u"ENABLE INTEGERS=FALSE"_s,   u"LIST SYNONYMS=NONE"_s,          u"ROWSET SIZE=20"_s,
            u"BLOBS TO CACHE=6144"_s,     u"BLOB SIZE=8192"_s,              u"DEFAULT COMPANY=1"_s};
}

void TDataModule_Library::Database1AfterConnect(talix::db::Database &db)
{
    Query q(nullptr, db.DatabaseName());
    const QString password = rolePassword();
    // The role is enabled first, ahead of the two package calls, and only when a password is
    // configured.
    if (!password.isEmpty()) {
        q.SQL().SetText(u"SET ROLE TALIX_USER IDENTIFIED BY "_s + password);
        q.ExecSQL();
    }
    q.SQL().SetText(u"BEGIN TALIX.SET_NLS_PARAMETERS; END;"_s);
    q.ExecSQL();
    q.SQL().SetText(u"BEGIN TALIX.PKG_TALIX.SET_EMPRESA(:empresa); END;"_s);
    double company = 1;
    // Anything that does not parse as a number falls back to company 1; the value is assigned
    // again because a failed conversion may have touched it.
    if (!talix::text::tryStrToFloat(db.paramValue(u"DEFAULT COMPANY"_s), company))
        company = 1;
    q.ParamByName(u"empresa"_s)->SetAsFloat(company);
    q.ExecSQL();
}

// Changes the company for the whole database session, so later calls of RetornaEmpresa and
// LogotipoEmpresa follow it.
void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    auto q = temporaryQuery({u"BEGIN TALIX.PKG_TALIX.SET_EMPRESA(:empresa); END;"_s});
    q->ParamByName(u"empresa"_s)->SetAsFloat(codigo_empresa);
    q->ExecSQL();
}

// ---- session utilities ----------------------------------------------------------------------

QString RetornaUsuario()
{
    auto q = temporaryQuery({u"select user \"USER\" from dual"_s});
    q->Open();
    return q->FieldByName(u"USER"_s)->AsString();
}

qint64 RetornaCodigoUsuario()
{
    auto q = temporaryQuery({u"select uid \"CODIGO_USER\" from dual"_s});
    q->Open();
    return q->FieldByName(u"CODIGO_USER"_s)->AsInteger();
}

QVariant RetornaEmpresa()
{
    auto q = temporaryQuery({u"select TALIX.PKG_TALIX.Get_Empresa EMPRESA from dual"_s});
    q->Open();
    return QVariant(q->FieldByName(u"EMPRESA"_s)->AsInteger());
}

// Zero and negative codes stand for all companies and return "<Todas>" without touching the
// database; other codes return the registered name in upper case.
QString NomeEmpresa(double empresa)
{
    if (empresa <= 0)
        return u"<Todas>"_s;
    auto q = temporaryQuery({u"select RAZAO_SOCIAL NOME from TALIX_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"_s});
    q->ParamByName(u"empresa"_s)->SetAsFloat(empresa);
    q->Open();
    return q->FieldByName(u"NOME"_s)->AsString().toUpper();
}

std::optional<QImage> LogotipoEmpresa()
{
    try {
        auto q = temporaryQuery({u"SELECT LOGOTIPO FROM TALIX_FIS.EMPRESA"_s,
                                 u" WHERE CODIGO_EMPRESA = TALIX.PKG_TALIX.GET_EMPRESA"_s});
        q->Open();
        // No row, a NULL logo and bytes that QImage cannot decode all give the same empty result
        // as a database error, so callers need a single check.
        if (q->IsEmpty() || q->FieldByName(u"LOGOTIPO"_s)->IsNull())
            return std::nullopt;
        QImage logo;
        if (!logo.loadFromData(q->FieldByName(u"LOGOTIPO"_s)->AsBytes()))
            return std::nullopt;
        return logo;
    } catch (const std::exception &) {
        return std::nullopt;  // a missing logo never stops a report
    }
}

// The quoted alias keeps its mixed case, and the field is declared as DateTime before Open so that
// AsDateTime reads a typed value.
QDateTime DataHoraServidor()
{
    auto q = temporaryQuery({u"SELECT SYSDATE \"Data\" FROM DUAL"_s});
    q->DeclareField(u"Data"_s, talix::db::FieldType::DateTime);
    q->Open();
    return q->FieldByName(u"Data"_s)->AsDateTime();
}

// Takes the next number of a sequence. The name becomes part of the SQL text, since an identifier
// cannot be a bound parameter. Each successful call uses up a number, even if the caller then
// discards it.
double ProximoSequencial(const QString &sequencia)
{
    const QString name = sequencia.trimmed();
    auto q = temporaryQuery({u"SELECT "_s + name + u".NEXTVAL SEQUENCIAL FROM DUAL"_s});
    double value = 0;
    try {
        // NEXTVAL writes from inside a SELECT: the write lock is taken before the
        // SELECT reads, or another station's lock would fail it without waiting.
        talix::db::runHoldingWriteLock(q->database(), [&] {
            q->Open();
            value = q->FieldByName(u"SEQUENCIAL"_s)->AsFloat();
            // Closed inside the block, so the cursor does not outlive the write lock.
            q->Close();
        });
    } catch (const talix::DatabaseError &e) {
        if (e.message().startsWith(u"ORA-02289"_s))  // the sequence does not exist
            throw talix::Error(u"Sequence "_s + name + u" não existe!"_s);
        // Other database errors go on unchanged, so only the absent sequence gets the friendlier
        // message.
        throw;
    }
    return value;
}

namespace {

// Builds the select shared by BuscaCampo and BuscaCampos. Table, columns and condition are SQL
// text; only the key is bound, as :1.
std::unique_ptr<Query> lookup(const QString &tabela, const QString &campos, const QString &campoChave,
                              const QString &condicao)
{
    QStringList lines{u"SELECT "_s + campos + u" FROM "_s + tabela + u" WHERE "_s + campoChave + u" = :1"_s};
    // The parentheses keep an OR inside the condition from escaping the key test: "A = 1 OR B = 2"
    // becomes "K = :1 AND (A = 1 OR B = 2)".
    if (!condicao.isEmpty())
        lines << u"AND ("_s + condicao + u')';
    return temporaryQuery(lines);
}

} // namespace

// Returns the field from the first matching row, or an invalid QVariant when there is none. The
// key is bound as text here, whereas BuscaCampos binds it with its own type.
QVariant BuscaCampo(const QString &tabela, const QString &campo, const QString &campoChave, const QString &condicao,
                    const QVariant &chave)
{
    auto q = lookup(tabela, campo, campoChave, condicao);
    q->ParamByName(u"1"_s)->SetAsString(chave.toString());
    q->Open();
    return q->IsEmpty() ? QVariant() : q->Fields(0)->Value();
}

std::unique_ptr<talix::db::Params> BuscaCampos(const QString &tabela, const QString &campos, const QString &campoChave,
                                               const QString &condicao, const QVariant &chave)
{
    auto q = lookup(tabela, campos, campoChave, condicao);
    q->ParamByName(u"1"_s)->SetValue(chave);
    q->Open();
    // A null pointer means that no row matched, so callers must test the result before reading
    // from it.
    if (q->IsEmpty())
        return nullptr;
    auto result = std::make_unique<talix::db::Params>();
    QStringList names;
    for (int i = 0; i < q->FieldCount(); ++i)
        names << q->Fields(i)->FieldName();
    // The items must be created from the field names first, because the loop below addresses them
    // by index.
    result->rebuild(names);
    for (int i = 0; i < q->FieldCount(); ++i) {
        result->Items(i)->SetDataType(q->Fields(i)->DataType());
        result->Items(i)->SetValue(q->Fields(i)->AsString());  // as text, empty for NULL
    }
    return result;
}

// Locks the matching row by selecting it FOR UPDATE. Such a lock belongs to the transaction, so it
// protects the record only while the caller's transaction stays open.
void TravaRegistro(const QString &tabela, const QString &campoChave, const QVariant &chave)
{
    talix::db::Query q(nullptr);
    q.SQL().SetLines({u"SELECT "_s + campoChave + u" FROM "_s + tabela, u" WHERE "_s + campoChave + u" = :CHAVE"_s,
                      u"   FOR UPDATE"_s});
    q.ParamByName(u"CHAVE"_s)->SetValue(chave);
    q.Open();
}

// The argument is used both as the selected column and as the field name read back, so it must be
// a plain column name, not an expression.
QVariant BuscaConfiguracao(const QString &campo)
{
    auto q = temporaryQuery({u"SELECT "_s + campo + u" FROM TALIX.CONFIG_TALIX"_s});
    q->Open();
    return q->IsEmpty() ? QVariant() : q->FieldByName(campo)->Value();
}

// An unknown entity returns 0, so callers cannot tell it apart from one whose ativa is 0.
int EntidadeAtiva(double id_entidade)
{
    auto q = temporaryQuery({u" select ativa "_s, u"   from talix_ven.entidade "_s, u"  where id_entidade = :id_entidade "_s});
    q->ParamByName(u"id_entidade"_s)->SetAsFloat(id_entidade);
    q->Open();
    return q->IsEmpty() ? 0 : static_cast<int>(q->FieldByName(u"ativa"_s)->AsInteger());
}

QString NomeEstacao()
{
    const QString raw = qEnvironmentVariable("ClientName");
    const QString client = raw.trimmed();
    // The client name counts only when it has at least 4 characters after trimming and is none of
    // the placeholder texts: " pc7 " trims to 3 and falls back to the computer name, while
    // "caixa01" gives "CAIXA01".
    const bool useComputer = client.isEmpty() || client == u"Console"_s || client == u"MS Sans Serif"_s
        || client.size() < 4 || raw.contains(u'?') || raw.contains(u'ÿ');
    if (!useComputer)
        return client.toUpper();
    // The computer name as the platform reports it: at most 15 characters.
    return QSysInfo::machineHostName().section(u'.', 0, 0).left(15).toUpper();
}

// Reads the session parameters the host left in the table and returns them as name=value lines:
// "*BDE*LANGUAGE" with the value 2 becomes "LANGUAGE=2". The rows are deleted afterwards, so a
// second call finds nothing unless they are written again. DBSync attaches the connection before
// calling this.
QString CarregaParametrosSessao()
{
    auto q = temporaryQuery({u"select * from talix.talix_session where name like '*BDE*%' order by n_value"_s});
    q->Open();
    QStringList lines;
    for (q->First(); !q->Eof(); q->Next())
        lines << q->FieldByName(u"name"_s)->AsString().remove(u"*BDE*"_s) + u'=' + q->FieldByName(u"c_value"_s)->AsString();
    // The same query object is reused for the delete, so the result set is closed before its text
    // changes.
    q->Close();
    q->SQL().SetText(u"delete talix.talix_session where name like '*BDE*%'"_s);
    q->ExecSQL();
    return lines.join(u'\n');
}

void ApagaClausulaIn(int chave)
{
    auto q = temporaryQuery({u"DELETE TALIX.CLAUSULA_IN WHERE CHAVE = :Chave"_s});
    q->ParamByName(u"Chave"_s)->SetAsInteger(chave);
    q->ExecSQL();
}

// Stores one value of a list under the given key, in the column that fits its type. Call it once
// per value; ApagaClausulaIn removes all the rows of the key.
void InsereClausulaIn(int chave, const QVariant &valor)
{
    QString sql = u"INSERT INTO TALIX.CLAUSULA_IN ( CHAVE , "_s;
    switch (valor.typeId()) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::UChar:
        sql += u"NUMERO ) "_s;
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        sql += u"DATA )"_s;
        break;
    case QMetaType::QString:
        sql += u"CARACTER ) "_s;
        break;
    default:
        // Unlisted types, such as bool, unsigned int or an invalid QVariant, end here before any
        // SQL runs, so no row is written.
        throw talix::Error(u"Tipo de dado inválido!"_s);
    }
    sql += u"VALUES ( :CHAVE , :DADOS )"_s;
    auto q = temporaryQuery({sql});
    q->ParamByName(u"CHAVE"_s)->SetAsInteger(chave);
    // The value travels as text, as the platform wrote it; numbers and dates keep
    // their meaning through the column's own type.
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
        q->ParamByName(u"DADOS"_s)->SetAsDateTime(valor.toDateTime());
    else if (valor.typeId() == QMetaType::QString)
        q->ParamByName(u"DADOS"_s)->SetAsString(valor.toString());
    else
        q->ParamByName(u"DADOS"_s)->SetAsFloat(valor.toDouble());
    q->ExecSQL();
}

// ---- query helpers --------------------------------------------------------------------------

QString SubstituiTexto(const QString &texto, const QString &antigo, const QString &novo)
{
    // An empty search text has to be caught, because QString::replace would match it at every
    // position. The copy is needed since replace works in place.
    return antigo.isEmpty() ? texto : QString(texto).replace(antigo, novo);
}

void SubstituiSQL(Query &query, const QString &antigo, const QString &novo)
{
    QStringList lines = query.SQL().lines();
    // Replacement goes line by line, so a search text that spans a line break is not found.
    for (QString &line : lines)
        line = SubstituiTexto(line, antigo, novo);
    query.SQL().SetLines(lines);
}

void AtivaCriterios(Query &query, const QStringList &tags, bool ativar)
{
    QString sql = query.SQL().Text();
    for (const QString &tag : tags) {
        const QString activeOpen = u"/*"_s + tag + u"(I)*/"_s;
        const QString activeClose = u"/*"_s + tag + u"(F)*/"_s;
        const QString inactiveOpen = u"/*"_s + tag + u"(R)"_s;
        const QString inactiveClose = tag + u"(R)*/"_s;
        const QString &fromOpen = ativar ? inactiveOpen : activeOpen;
        const QString &fromClose = ativar ? inactiveClose : activeClose;
        const QString &toOpen = ativar ? activeOpen : inactiveOpen;
        const QString &toClose = ativar ? activeClose : inactiveClose;
        // Each pass converts the first block still in the old state, until none is left. The first
        // opening is paired with the first closing, so blocks of the same tag must not nest.
        while (true) {
            const qsizetype open = sql.indexOf(fromOpen);
            const qsizetype close = sql.indexOf(fromClose);
            if (open < 0 || close < 0)
                break;
            const qsizetype end = close + fromClose.size();
            QString block = sql.mid(open, end - open);
            // The markers swap, and so do real and literal colons.
            block = toOpen + block.mid(fromOpen.size(), block.size() - fromOpen.size() - fromClose.size()) + toClose;
            // The markers pass through this replacement too, so a tag must not contain a colon.
            block = ativar ? SubstituiTexto(block, u"::"_s, u":"_s) : SubstituiTexto(block, u":"_s, u"::"_s);
            sql = sql.left(open) + block + sql.mid(end);
        }
    }
    query.SQL().SetText(sql);
}

Query &AbreConsulta(std::unique_ptr<Query> &consulta, const QString &sql)
{
    // Any query held before is destroyed here, which invalidates references from earlier calls. If
    // Open throws, the caller is left with the new, unopened query.
    consulta = std::make_unique<Query>(nullptr, u"data_base"_s);
    consulta->SQL().SetText(sql);
    consulta->Open();
    return *consulta;
}

// Returns an opened query owned by the caller. Values are bound by name before Open, and the
// fields stay readable only while the returned pointer lives.
std::unique_ptr<Query> ConsultaTemporaria(const QStringList &sql,
                                          std::initializer_list<std::pair<const char *, QVariant>> params)
{
    auto q = temporaryQuery(sql);
    for (const auto &[name, value] : params)
        q->ParamByName(QLatin1StringView(name))->SetValue(value);
    q->Open();
    return q;
}

// Tells whether the current record holds unsaved changes. A null, closed or empty data set counts
// as unchanged.
bool RegistroAlterado(const talix::db::DataSet *query)
{
    if (!query || !query->Active() || query->IsEmpty())
        return false;
    const auto state = query->State();
    for (int i = 0; i < query->FieldCount(); ++i) {
        const talix::db::Field *f = query->Fields(i);
        if (f->DataType() == talix::db::FieldType::Blob || f->DataType() == talix::db::FieldType::Memo) {
            // Blobs and memos rely on their modified flag, in whatever state the data set is, and
            // their contents are not compared.
            if (f->Modified())
                return true;
        } else if (state == talix::db::DataSetState::Edit) {
            // Comparing with the old value means that an edit taken back does not count: 10
            // changed to 12 and back to 10 is unchanged.
            if (f->Value().toString() != f->OldValue().toString())
                return true;
        } else if (state == talix::db::DataSetState::Insert) {
            // A new record counts as changed as soon as one field has a value, including one
            // filled in by default.
            if (!f->IsNull())
                return true;
        }
    }
    return false;
}

// Both results are evaluated before the call, unlike with the ?: operator, so this cannot shield
// an expression that fails when the condition is false.
QVariant IIf(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso)
{
    return condicao.toBool() ? seVerdadeiro : seFalso;
}
