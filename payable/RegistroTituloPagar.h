// The payable title as a record, whatever window drives it: the defaults of a
// new title, the checks before it is written, the work after it is written or
// put in edit, and the rules for deleting it. It hangs on the dataset events of
// the list's title query; what it needs of the record window (focusing a field,
// the origin choices) it asks through DetalheTitulo.
#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariant>
#include <functional>

namespace talix::db {
class DataSet;
class Query;
}

// What the record window does for the rules; without one, nothing.
class DetalheTitulo {
public:
    virtual ~DetalheTitulo() = default;
    // Whether the title carries cost shares (the due-date limit applies then).
    virtual bool temCusto() const { return false; }
    virtual void focaDataDesconto() {}
    virtual void focaEspecie() {}
    // The issue date was found inside the allowed days: it may not be typed again.
    virtual void bloqueiaDataEmissao() {}
    // After an edit starts or a post: the origin options of the record window.
    virtual void escolhasOrigem(const QString & /*origem*/) {}
    // After a post: cost shares, the company editor, the "Outras Despesas" rule.
    virtual void aposGravar(bool /*empresaFixa*/) {}
};

class RegistroTituloPagar final {
    Q_DECLARE_TR_FUNCTIONS(RegistroTituloPagar)

public:
    // The list's company choice (0: all) and whether the list window was shown.
    struct Lista {
        std::function<double()> empresaEscolhida;
        std::function<bool()> mostrada;
    };

    RegistroTituloPagar(talix::db::Query &titulo, Lista lista);

    DetalheTitulo *detalhe = nullptr;

    // Whether the issue date of the row being inserted may be typed.
    static bool habilitarDataEmissao(const talix::db::DataSet &dataSet);
    // A contract of the kinds a payable title refers to, of the supplier or of none.
    static bool contratoDoFornecedor(const QVariant &contrato, const QVariant &fornecedor);
    // The days back an issue date of a title typed by hand may go; 0: any.
    static int DiasEmissaoTituloAvulso();

    // The paying company's due-date limits and the title's term from issue to due date, in days.
    struct PrazoVencimento {
        double futuro = 0;  // the longest term (0: any)
        double minimo = 0;  // the shortest term (0: any)
        double dias = 0;
    };
    static PrazoVencimento prazoVencimento(const talix::db::DataSet &titulo, const QString &programa);

private:
    void AfterInsert();
    void BeforePost();
    void AfterPost();
    void AfterEdit();
    void BeforeDelete();

    // Each check shows its message and stops the post.
    void verificaMatricula();
    void verificaVencimentoFuturo();
    void verificaFornecedor();
    void verificaContrato();
    void ajustaAbatimento();
    void verificaEmpresas();
    void verificaDesconto();
    void verificaEspecie();
    void validaDataEmissao();
    void ajustaContaFavorecido();

    talix::db::Query &Q_TituloPagar;
    Lista m_lista;
};
