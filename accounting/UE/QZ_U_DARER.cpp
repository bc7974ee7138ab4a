/*
 * Supplies the Helios part of the shared invoice transfer: the base window uses these overrides
 * for the proposed file name, the format of the rows and the writing of the finished lines.
 */
#include "accounting/UE/QZ_U_DARER.h"

#include "accounting/logic/HeliosTransfer.h"
#include "output/TransferFile.h"

TQZ_F_DARER::TQZ_F_DARER(QWidget *parent, Hodiny hodiny)
    : PrevodFakturOkno(QStringLiteral("Převod do účetní evidence - Helios"), parent, std::move(hodiny))
{
}

QString TQZ_F_DARER::prefixSouboru() const
{
    return prefixHelios(icoUzivatele());
}

std::unique_ptr<InvoiceTransferFormat> TQZ_F_DARER::novyFormat(const QSqlDatabase &db) const
{
    return std::make_unique<HeliosTransferFormat>(db);
}

void TQZ_F_DARER::zapisSoubor(const QString &cesta, const QStringList &radky) const
{
    writeTransferFile(cesta, radky);
}
