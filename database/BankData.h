// The bank registry of the demo data: the banks by their FEBRABAN codes with
// their cheque geometry and payment-file settings, the barcode types of their
// slips with field layouts that cut the FEBRABAN barcode and typeable line,
// the statement texts reconciliation translates, the financial products they
// offer, and one account homologated for slips.
#pragma once

#include "database/DemoLoader.h"

namespace talix::database::demo {

class BankData {
public:
    explicit BankData(Loader &load) : m_load(load) {}

    // Banks, barcode types and layouts, movement kinds, bank histories,
    // statement texts, financial products, the newer banks' payment lists
    // and the social-security slip's payment codes.
    void demo();
    // After the companies' accounts exist: each bank's own account, and the
    // homologated slip account. Then the sequences continue after the keys
    // written here.
    void finish();

private:
    void banks();
    void barcodeTypes();
    void statementTexts();
    void products();
    void paymentLists();

    Loader &m_load;
    qint64 m_nextType = 1;
    qint64 m_nextSlice = 1;
    qint64 m_nextText = 1;
    qint64 m_nextLink = 1;
};

} // namespace talix::database::demo
