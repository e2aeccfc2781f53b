// The shared data module: the one database component every window of the
// module reads and writes through ("Data_Base"), and the session utilities
// that answer what all windows ask (user, company, server time, sequences,
// single-value lookups, configuration, key lists, switchable SQL blocks).
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Params.h"
#include "platform/db/Query.h"
#include "platform/ui/Translator.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *owner = nullptr);
    ~TDataModule_Library() override;

    // Works on the host's connection (DBSync). It opens one of its own only
    // through a ConnectionFactory, and then runs the after-connect statements.
    talix::db::Database Database1;
    // Languages in the dispatcher's order: 1 Portuguese, 2 Spanish, 3 English.
    talix::ui::Translator siLangDispatcher_Main;

    // Makes a company the session's current company.
    void SetEmpresa(double codigo_empresa);

    // The parameter list that the module ships with (BDE Oracle driver settings).
    static QStringList defaultParams();

private:
    void Database1AfterConnect(talix::db::Database &database);
    // Loads the grid toolkit's translations when the installation has them.
    void DataModuleCreate();
};

// ---- session utilities ----------------------------------------------------------------------

QString RetornaUsuario();
qint64 RetornaCodigoUsuario();
QVariant RetornaEmpresa();
QString NomeEmpresa(double empresa);
// A new image of the current company's logo; none when there is no logo or anything fails.
std::optional<QImage> LogotipoEmpresa();
QDateTime DataHoraServidor();
// Refuses with "Sequence <name> não existe!" when there is no such sequence;
// any other error (the database busy with another station's work) goes on as it is.
double ProximoSequencial(const QString &sequencia);
// The callers give table, column and key names fixed in their own code, never user input.
QVariant BuscaCampo(const QString &tabela, const QString &campo, const QString &campoChave, const QString &condicao,
                    const QVariant &chave);
std::unique_ptr<talix::db::Params> BuscaCampos(const QString &tabela, const QString &campos, const QString &campoChave,
                                               const QString &condicao, const QVariant &chave);
// Holds the row until the open transaction ends, so that a figure read after
// it cannot be changed by another station before the commit. A hold another
// station keeps is waited for at most the lock wait, then refused as busy.
// The names are fixed in the callers' code, as BuscaCampo's.
void TravaRegistro(const QString &tabela, const QString &campoChave, const QVariant &chave);
QVariant BuscaConfiguracao(const QString &campo);
int EntidadeAtiva(double id_entidade);
QString NomeEstacao();
QString CarregaParametrosSessao();
void ApagaClausulaIn(int chave);
// Refuses with "Tipo de dado inválido!" a value that is no number, date or text.
void InsereClausulaIn(int chave, const QVariant &valor);

// ---- query helpers --------------------------------------------------------------------------

QString SubstituiTexto(const QString &texto, const QString &antigo, const QString &novo);
void SubstituiSQL(talix::db::Query &query, const QString &antigo, const QString &novo);
void AtivaCriterios(talix::db::Query &query, const QStringList &tags, bool ativar);
talix::db::Query &AbreConsulta(std::unique_ptr<talix::db::Query> &consulta, const QString &sql);
// A one-off read on the shared database: the statement with its named
// parameters, open on its first row; freed with the pointer.
std::unique_ptr<talix::db::Query> ConsultaTemporaria(const QStringList &sql,
                                                     std::initializer_list<std::pair<const char *, QVariant>> params = {});
bool RegistroAlterado(const talix::db::DataSet *query);
QVariant IIf(const QVariant &condicao, const QVariant &seVerdadeiro, const QVariant &seFalso);
