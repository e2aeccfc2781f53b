// The bank pages of the payment modality window as data: which page a
// modality bank shows, which inner sheets it has, what its barcode edits and
// layout groups are called, which launch types are bank slips, and where a
// newer bank's launch types (read from the database) lead. One piece of code
// in the window reads this table for every bank.
#pragma once

#include <QString>

#include <iterator>
#include <span>

namespace paginas_banco {

// How leaving a supplier-bank edit answers an unknown bank.
enum class SaidaBanco {
    Silenciosa,     // the name stays empty
    NaoLocalizado,  // "Banco do Fornecedor não Localizado!", the exit refused
    Cnab240,        // "Banco não encontrado. Verifique!"; an empty code clears the name
};

struct Pagina {
    int banco;
    int cnab240;          // bank 237 only: 1 the CNAB 240 page, 0 the older one; -1 for the others
    const char *nome;     // the page of PageControl1
    const char *legenda;  // its caption (Portuguese source text)
    const char *sufixo;   // ends the names of the page's other controls
    // The sheets of the page, in tab order: 'C' account, 'L' slips, 'U' bills
    // and taxes with barcode, 'T' taxes, 'I' vehicle taxes, 'P' PIX, 'X' DOC/TED,
    // 'O' cheque or payment order, 'D' slip tracking (DDA).
    const char *folhas;
    // The bank-slip barcode edit and its layout group, and the launch types
    // whose exit checks the barcode there.
    const char *edtCodBar;
    const char *rgTipoLayout;
    const char *codigosBoleto;
    // The bills-with-barcode sheet's barcode edit and layout group; null without one.
    const char *edtContasTributos;
    const char *rgTipoLayoutContasTributos;
    // The PIX key memo and its key-type group; null without PIX. pixNaConta:
    // on the account sheet, with the key type "Dados Bancários".
    const char *memoChave;
    const char *rgTipoChave;
    bool pixNaConta;
    // The launch types come from the bank's lists in the database.
    bool listasDoBanco;
    // A reader packet is written into this page's edits.
    bool leitor;
    // For the banks with lists: the sheet of each launch type, as
    // "C:01,03;L:30,31" (families the screen routine shows).
    const char *familias;
    // The launch-type list of the page.
    const char *lista;
    // The account sheet names the bank's branch that issues a cheque.
    bool filial = false;
    // The account sheet takes a GPS payment code (a bank without a tax sheet).
    bool gpsNaConta = false;
};

std::span<const Pagina> paginas();

// The row of a table by bank (rows with `banco` and `cnab240`, -1 for either
// layout) that serves a modality bank; null for a bank without one.
template <class Linha>
bool serveBanco(const Linha &linha, int banco, bool cnab240)
{
    return linha.banco == banco && (linha.cnab240 < 0 || linha.cnab240 == static_cast<int>(cnab240));
}
template <class Tabela>
auto doBanco(const Tabela &tabela, int banco, bool cnab240)
{
    for (const auto &linha : tabela)
        if (serveBanco(linha, banco, cnab240))
            return &linha;
    return static_cast<decltype(&*std::begin(tabela))>(nullptr);
}
// The page of a modality bank; null for a bank without one.
const Pagina *paginaDoBanco(int banco, bool cnab240);
// The launch types of a code list ("30,31") hold the code.
bool contemCodigo(const char *lista, const QString &codigo);
// The sheet a newer bank's launch type shows; 0 when none.
char folhaDaFamilia(const Pagina &pagina, const QString &codigo);
// How the supplier-bank edit of a sheet answers an unknown bank.
SaidaBanco saidaBanco(const Pagina &pagina, char folha);

} // namespace paginas_banco
