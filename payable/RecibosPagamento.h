// The printed payment receipts: what a receipt says, filled in from the
// receipt statements, laid out on A4 pages in the layout the installation
// chose. Every layout but the plain one prints the same receipt block,
// usually twice ("1ª Via", "2ª Via"); what varies is a row of the table of
// layouts.
#pragma once

#include "platform/report/Report.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace recibo {

// IMPRIME_RECIBO_PAGAR: "LAYOUT_B" ... "LAYOUT_F"; any other value is the plain receipt (A).
enum class Layout { A, B, C, D, E, F };

Layout layoutConfigurado(const QString &valor);

struct Particularidades {
    bool doDia;                 // the receipt of one payment date: asks for it, describes its payments
    int vias;
    bool vencimentos;           // "Vencimento(s):"
    bool observacoesTitulos;    // the titles' remarks
    bool formasPagamento;       // "Através das formas de Pagamento:" with every payment
    int maximoDescricoes;       // of the day's payments; 0: all
    bool observacoesDoDia;      // the remarks of the day's payments, with their titles
    bool empresaFormatada;      // CNPJ and registration in their printed forms
    bool paginaPorFornecedor;
    const char *declaracao;
};

const Particularidades &particularidades(Layout layout);

// The company block (from Q_Empresa_Report).
struct Empresa {
    QString razaoSocial, filial, endereco, inscricao, cnpj, fone;
};

struct Credor {
    QString nome, endereco, cidade, uf, cnpj, fone, banco, agencia, conta;
};

struct Recibo {
    QString codigoFornecedor;
    double valor = 0;
    QString extenso;
    QString firma;
    QString referente;
    QString titulos, emissoes, vencimentos, observacoes;
    // The day's payments: descriptions, and beside each remark the title it belongs to.
    QStringList descricoes;
    QStringList titulosObservacoes, observacoesPagamentos;
    // Every payment: type, document, date and amount, as texts.
    std::vector<QStringList> formas;
    QString encerramento;
    QString localData;  // the firm's city and the receipt's date
    Credor credor;
};

// The plain receipt of one title.
struct ReciboSimples {
    double valor = 0, acrescimos = 0, descontos = 0, liquido = 0;
    QString recebemosDe, extenso, numeroTitulo, localData;
    Credor credor;
};

const QString &textoQuitacao();
const QString &textoSimples();
const QString &referentePadrao();

// Receipts in the order they come; those of one supplier stay on one page
// when they fit there.
talix::report::ReportDocument imprime(Layout layout, const Empresa &empresa, const std::vector<Recibo> &recibos,
                               const std::optional<QImage> &logotipo);
talix::report::ReportDocument imprimeSimples(const std::vector<ReciboSimples> &recibos);

} // namespace recibo
