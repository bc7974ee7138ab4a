#pragma once

#include "accounting/UE/PrevodFakturOkno.h"

// "Převod do účetní evidence - Korvatex": the transfer of invoices into the
// MAGMA file.
class TQZ_F_UEKOR : public PrevodFakturOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_UEKOR(QWidget *parent = nullptr, Hodiny hodiny = &QDateTime::currentDateTime);

protected:
    QString varianta() const override { return QStringLiteral("UEKOR"); }
    QString prefixSouboru() const override { return klient().prefix; }
    QString priponaSouboru() const override { return QStringLiteral(".txt"); }
    std::unique_ptr<InvoiceTransferFormat> novyFormat(const QSqlDatabase &db) const override;
    void zapisSoubor(const QString &cesta, const QStringList &radky) const override;
};
