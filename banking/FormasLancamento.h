// The fixed launch-type lists (formas de lançamento) of the older bank pages of
// the payment modality window: each item's text, code and inner sheet. The
// lists are matched by position, so the order of each table is the order the
// list shows.
#pragma once

#include <QString>

#include <array>
#include <span>

namespace formas_lancamento {

// When an effect of a choice applies.
enum class Quando : char {
    Sempre,             // the columns take the value (none: they are cleared)
    NaInclusao,         // only while the row is being inserted
    NaInclusaoComFgts,  // on insert, only for an FGTS payment (PAGAMENTO_FGTS 1)
    NaInclusaoSemFgts,  // on insert, only for any other payment
    SeVazio,            // only where the column holds nothing
    SeIgual,            // the column is cleared where it holds the value
    DoFornecedor,       // from the title's supplier record, where the column holds nothing
};

// What a choice does to the row's columns.
struct Efeito {
    const char *colunas = nullptr;  // one column or several, separated by spaces
    const char *valor = nullptr;    // none: cleared
    Quando quando = Quando::Sempre;
};
using Efeitos = std::array<Efeito, 4>;

// One item of a bank's launch-type list, in the order the list shows it.
struct Item {
    const char *texto;   // the item's text, in Portuguese (UTF-8), as stored in DESCRICAO_MODALIDADE
    const char *codigo;  // the launch-type code stored in MODALIDADE_PAGAMENTO ("01", "081", ...)
    char folha;          // the inner sheet it shows: 'C' account, 'L' slips (titles),
                         // 'U' bills and taxes with barcode, 'T' taxes without barcode,
                         // 'I' IPVA, 'P' PIX, 'D' DDA (old Bradesco), 'O' cheque/OP
                         // (old Bradesco), 'X' DOC/TED sheet (old Bradesco),
                         // 0 = leaves the sheet as it is
    Efeitos efeitos{};   // after the bank's common steps, in order
};

// The GPS payment code the row may carry.
enum class LimpaGps : char {
    Sempre,      // cleared on every choice
    ExcetoDarf,  // kept only for "16"
    PorItem,     // as each item says
};

// The steps a bank's list takes on every choice, around the item's own.
struct Regras {
    Efeitos naInclusao;               // the defaults of a row being inserted
    LimpaGps gps = LimpaGps::Sempre;
    const char *limpaAntes = nullptr; // columns cleared before anything else
    bool santander = false;           // the supplier bank read again, the checking-account notice and the
                                      // warning about the title's observation for the bank file
};

// The list of a modality bank (1, 33, 237 CNAB 240, 237 older layout, 341, 356,
// 399, 409, 745); empty for a bank without a fixed list.
std::span<const Item> itensDoBanco(int codigoBanco, bool bradescoCnab240);
// The common steps of that bank's list.
const Regras &regrasDoBanco(int codigoBanco, bool bradescoCnab240);

// What a newer bank (its launch types read from the database) clears in a new
// row when a launch type of a family is chosen.
struct Familia {
    const char *codigos;                 // the family's launch types ("01,03")
    std::span<const Efeito> efeitos;     // in order
    std::span<const Efeito> mais{};      // then those of these codes alone
    std::span<const Efeito> porChave{};  // then, only for a PIX paid by key (TIPO_CHAVE "01" to "04")
    bool lembra = false;                 // the code is remembered as the last one handled
    bool limpaBoleto = false;            // the slip's edit and its field grid are emptied
    bool contaDeOutraFamilia = false;    // a remembered code of another family takes the slip type along
};
struct Limpeza {
    std::span<const Efeito> sempre;  // every new row, before its family's
    std::span<const Familia> familias;
    std::span<const Familia> aoMostrar{};  // a row being inserted or edited, each time its sheet shows
    std::span<const Familia> naEdicao{};   // a stored row being edited, likewise
};
// The clearing of a newer bank (41, 422, 637, 756); empty for the others.
const Limpeza &limpezaDoBanco(int codigoBanco);

// Columns the items clear together.
inline constexpr const char *kContribuinte = "TIPO_CONTRIBUINTE ID_CONTRIBUINTE";
inline constexpr const char *kGps = "CODIGO_PARAMETRO_PAG_INSS ID_PARAMETRO_PAGAMENTO_INSS";

}  // namespace formas_lancamento
