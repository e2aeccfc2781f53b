// What choosing a launch type of an older bank's list does to the modality
// row: the bank's common steps and the item's own effects, read from the
// launch-type tables.
#pragma once

#include "banking/FormasLancamento.h"

#include <QVariant>

#include <span>

namespace talix::db {
class DataSet;
}

namespace formas_lancamento {

// The choice of `item` on a list with `regras`, for a row being inserted or
// edited; `fornecedor` is the title's supplier, whose record may give the PIX key.
void aplicaEscolha(talix::db::DataSet &linha, const Regras &regras, const Item &item, const QVariant &fornecedor);
// What a newer bank's sheet showing a launch type leaves the window to do.
struct Limpo {
    bool lembra = false;          // remember the code
    bool limpaBoleto = false;     // empty the slip's edit and close its field grid
    bool limpaTipoCodBar = false; // the slip type went: empty its label
};
// A newer bank's launch type on a row being inserted or edited: the clearing
// code of a transfer and, on a new row, what the code's family does not use.
// `lembrado` is the last code handled, `fornecedor` the title's supplier.
Limpo limpaLinha(talix::db::DataSet &linha, const Limpeza &limpeza, const QString &codigo, const QString &lembrado,
                 const QVariant &fornecedor);
// BANCO_CREDITO: the name of the row's supplier bank.
void nomeiaBancoFornecedor(talix::db::DataSet &linha);
// The effects alone, in order.
void aplicaEfeitos(talix::db::DataSet &linha, std::span<const Efeito> efeitos, const QVariant &fornecedor);

}  // namespace formas_lancamento
