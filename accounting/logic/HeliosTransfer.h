#pragma once

#include "accounting/logic/HeliosTransferFile.h"
#include "accounting/logic/InvoiceTransfer.h"

// The invoices in the Helios CSV file: one row per item of the invoice's
// delivery note, with the invoice's header data. Every invoice whose partner
// has a customer number is taken.
class HeliosTransferFormat : public InvoiceTransferFormat
{
public:
    explicit HeliosTransferFormat(const QSqlDatabase &db) : m_db(db) {}

    bool pripravFakturu(const PrevadenaFaktura &) override { return true; }
    void pridejFakturu(const PrevadenaFaktura &faktura, const PartnerPrevodu &partner, qint64 zakaznik) override;
    QStringList radky() override;

private:
    QSqlDatabase m_db;
    TXY_F_HELIOS m_prevod;
};

// The prefix of the Helios file name by the own IČO; empty for none.
QString prefixHelios(const QString &ico);
