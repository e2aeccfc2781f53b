// The accounts-payable part of the demo and scale data: suppliers, the
// companies' bank accounts, payable titles with their payments, modalities,
// orders to the bank and companions. Deterministic for a seed.
#pragma once

#include "database/DemoLoader.h"

#include <QDate>
#include <QHash>

namespace talix::database::demo {

// The first keys the rows written before these may not take.
struct PayableKeys {
    int supplier = 1;
    qint64 entity = 1;
    qint64 title = 1;
    qint64 entryNote = 1;
};

class PayableData {
public:
    PayableData(Loader &load, QDate today, quint32 seed, PayableKeys next);

    // Suppliers, accounts and settlement kinds, then one title of each
    // situation the payable windows tell apart and a few dozen more.
    void demo();
    // `count` more titles due from half a year before to a quarter after today.
    void scale(qint64 count);
    // Sequences continue after the keys written here.
    void finish();

private:
    struct NewTitle;
    struct Title {
        qint64 key;
        int currency;
        double value;
        QDate due;
    };
    struct Payment {
        qint64 key;
        qint64 title;
        qint64 movement;
        int account;
        double net;
    };

    void referenceData();
    void suppliers();
    void accounts();
    // Budget items, accounts, cost objects and who may use them, split tables.
    void costAllocation();
    void share(qint64 title, int budgetItem, QVariant costObject, double value);
    void demoTitles();

    Title title(const NewTitle &wanted);
    void approve(qint64 title, char situation, QDate day);
    Payment pay(const Title &title, QDate day, int account, double amount, const char *kind, double interest = 0,
                double discount = 0);
    void payByInvoice(const Title &title, QDate day, double amount, const QString &document, qint64 returnNote = 0);
    void compensate(const Title &advance, const Title &paid, QDate day, double amount);
    void reverse(const Payment &payment, QDate day, const QString &reason);
    void settle(qint64 title);
    qint64 modality(const Title &title, int supplier, int bank, const char *code, const char *description, double value);
    void bankOrder(qint64 remittance, const Title &title, qint64 modality, double value, const char *answer);
    void occurrence(qint64 title, int type, QDate day, const QString &complement, const QString &remark);
    qint64 entryNote(int supplier, QDate entered, const char *kind, const char *category, double total);
    // A file attached to a title, or to an entry note by the materials entry.
    void attach(qint64 title, const QString &description, const QString &fileName, const QByteArray &bytes);
    void attachToNote(qint64 note, const QString &description, const QString &fileName, const QByteArray &bytes);
    double rate(int currency, QDate day);
    int supplierCode(int supplier) const { return m_next.supplier + supplier; }
    qint64 movement(int account, QDate day, char direction, double value, const char *kind, const QString &document);

    Loader &m_load;
    Rng m_rng;
    QDate m_today;
    PayableKeys m_next;
    int m_suppliers = 0;  // written so far; the scale adds some
    qint64 m_nextTitle, m_nextPayment = 1, m_nextMovement = 1, m_nextModality = 1, m_nextOccurrence = 1;
    qint64 m_nextEntryNote, m_nextItem = 1, m_nextInvoice = 1, m_nextAdvanceUse = 1, m_nextReversal = 1;
    qint64 m_nextAttachment = 1, m_nextNoteAttachment = 1;
    QHash<int, double> m_rateCache;  // currency * 100000 + day
};

} // namespace talix::database::demo
