#pragma once

#include "accounting/UE/PrevodFakturOkno.h"

// "Převod do účetní evidence - Helios": the transfer of invoices into the
// Helios CSV file of invoice items.
class TQZ_F_DARER : public PrevodFakturOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_DARER(QWidget *parent = nullptr, Hodiny hodiny = &QDateTime::currentDateTime);

protected:
    QString varianta() const override { return QStringLiteral("DARER"); }
    QString prefixSouboru() const override;
    QString priponaSouboru() const override { return QStringLiteral(".csv"); }
    std::unique_ptr<InvoiceTransferFormat> novyFormat(const QSqlDatabase &db) const override;
    void zapisSoubor(const QString &cesta, const QStringList &radky) const override;
};
