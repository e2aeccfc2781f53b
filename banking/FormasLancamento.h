// The fixed launch-type lists (formas de lançamento) of the older bank pages of
// the payment modality window: each item's text, code and inner sheet. The
// lists are matched by position, so the order of each table is the order the
// list shows.
#pragma once

#include <QString>
#include <span>

namespace formas_lancamento {

// One item of a bank's launch-type list, in the order the list shows it.
struct Item {
    const char *texto;   // the item's text, in Portuguese (UTF-8), as stored in DESCRICAO_MODALIDADE
    const char *codigo;  // the launch-type code stored in MODALIDADE_PAGAMENTO ("01", "081", ...)
    char folha;          // the inner sheet it shows: 'C' account, 'L' slips (titles),
                         // 'U' bills and taxes with barcode, 'T' taxes without barcode,
                         // 'I' IPVA, 'P' PIX, 'D' DDA (old Bradesco), 'O' cheque/OP
                         // (old Bradesco), 'X' DOC/TED sheet (old Bradesco),
                         // 0 = leaves the sheet as it is
};

// The list of a modality bank (1, 33, 237 CNAB 240, 237 older layout, 341, 356,
// 399, 409, 745); empty for a bank without a fixed list.
std::span<const Item> itensDoBanco(int codigoBanco, bool bradescoCnab240);

}  // namespace formas_lancamento
