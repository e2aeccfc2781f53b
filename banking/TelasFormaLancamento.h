// What a bank's page shows for each launch type: which of its controls are
// visible or enabled, the captions that follow the code, and the choice groups
// and fields its sheets carry. One table per bank, read by the page.
#pragma once

#include <span>

namespace telas_forma_lancamento {

enum class Regra : char {
    Mostra,      // visible exactly for the codes
    Esconde,     // visible except for the codes
    Habilita,    // enabled exactly for the codes
    Desabilita,  // enabled except for the codes
    Comprimento, // for the codes, an edit takes `item` characters at most
};

struct Controle {
    const char *nomes;    // controls by name, separated by spaces; a name is looked up with the
                          // page's suffix first, then as it stands
    const char *codigos;  // launch types ("16,17"); "" none, "*" every one
    Regra regra = Regra::Mostra;
    int item = -1;  // an item of a choice group instead of the whole control; for Comprimento, the length
};

// A caption for the codes; the first that matches is taken.
struct Legenda {
    const char *nome;  // a label, or '#' and a sheet's letter for that sheet's tab
    const char *codigos;
    const char *texto;  // Portuguese source text
};

struct Tela {
    std::span<const Controle> controles;
    std::span<const Legenda> legendas;
    // The tax sheet's caption is this text followed by the launch type's; null keeps its own.
    const char *legendaFolhaTributo = nullptr;
    // The launch types whose value is not typed (the bank fixes it).
    const char *valorFixo = "";
};

// The rules of a modality bank's page; empty for a bank without any.
const Tela &telaDoBanco(int banco, bool cnab240);

// A choice group of one bank's sheet, bound to a column of the row.
struct Opcao {
    const char *valor;
    const char *texto;  // Portuguese source text
};
struct Grupo {
    int banco;
    int cnab240;  // as the page's (-1: any)
    char folha;
    const char *nome;    // the page's suffix follows
    const char *painel;  // the panel around it, named likewise; null for none
    const char *titulo;  // Portuguese source text
    const char *coluna;
    std::span<const Opcao> opcoes;
};
std::span<const Grupo> grupos();
// The kinds of payment of a tax paid without barcode.
std::span<const Opcao> servicosTributo();

// A field of one bank's sheet: a caption and an edit bound to a column, in a
// panel of the given name (fields of one panel share its row).
struct Campo {
    int banco;
    int cnab240;  // as the page's (-1: any)
    char folha;
    const char *painel;  // the page's suffix follows
    const char *legenda; // Portuguese source text
    const char *coluna;
};
std::span<const Campo> campos();

// Where a bank's bills with barcode ("11") may be an FGTS payment.
struct FolhaFgts {
    int banco;
    int cnab240;
    char folha;
    bool mostraTributos;  // the tax sheet shows beside it for an FGTS payment
};
// The bank's FGTS sheet; null for a bank without one.
const FolhaFgts *folhaFgts(int banco);

} // namespace telas_forma_lancamento
