#pragma once

#include "accounting/logic/InvoiceTransfer.h"
#include "accounting/logic/MagmaTransferFile.h"

// The invoices in the MAGMA file: each invoice that can be booked becomes an
// address, a document, its tax and account lines (revenue by calculation);
// an invoice with a service whose order has no cost centre cannot be booked.
class MagmaTransferFormat : public InvoiceTransferFormat
{
public:
    MagmaTransferFormat(const QSqlDatabase &db, const KlientPrevodu &klient);

    bool pripravFakturu(const PrevadenaFaktura &faktura) override;
    void pridejFakturu(const PrevadenaFaktura &faktura, const PartnerPrevodu &partner, qint64 zakaznik) override;
    QStringList radky() override;

    // The sales of one delivery note summed by calculation, in the order the
    // calculations first come.
    struct ProdejKalkulace {
        QString kalkulace;
        Money kc;
        qint64 sUcet = 0, aUcet = 0, specifikace = 0, kalkStredisko = 0;
    };
    // A row of the account map.
    struct RadekMapy {
        qint64 pohyb = 0;
        double dph = 0;
        qint64 mdSu = 0, mdAu = 0, dalSu = 0, dalAu = 0;
    };

private:
    QSqlDatabase m_db;
    KlientPrevodu m_klient;
    QList<RadekMapy> m_mapa;
    QList<ProdejKalkulace> m_prodeje; // of the invoice prepared last
    TXY_F_MAGMA m_prevod;
};
