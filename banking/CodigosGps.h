// The fixed lists behind two lookups of the payment modality window: the GPS
// payment codes (with the document that identifies the payer) and the
// Citibank branches. The lookup dialog only takes a statement, so each list
// is also given as a query of constant rows.
#pragma once

#include <QStringList>
#include <span>

namespace codigos_gps {

// One GPS payment code.
struct Codigo {
    int codigo;              // the payment code printed on the GPS (1007, 2100, ...)
    const char *descricao;   // its text, in Portuguese (UTF-8)
    char tipoDocumento;      // what identifies the payer: '1' DEBCAD, '2' reference,
                             // '3' CNPJ, '6' CEI, '7' NIT/PIS/PASEP, '8' NB,
                             // '9' collection title number
};

// The codes in the order of the table, not by document type.
std::span<const Codigo> codigos();

// The codes as the lookup's statement: columns "Código", "Descrição" and
// "Tipo documento", ordered by document type and then code.
QStringList sqlCodigos();

}  // namespace codigos_gps

namespace filiais_citibank {

// One Citibank branch.
struct Filial {
    const char *codigo;  // the branch code as the bank writes it ("001", ...)
    const char *nome;    // its name, in upper case (UTF-8)
};

std::span<const Filial> filiais();

// The branches as the lookup's statement: columns "Código" and "Filial".
QStringList sqlFiliais();

}  // namespace filiais_citibank
