/*
 * Reads an invoice file whole into memory under a size limit, and picks the supplier's IČO out of
 * an XML one.
 */
#include "warehouse/logic/SupplierInvoiceFile.h"

#include "core/VelorError.h"
#include "warehouse/logic/SupplierInvoiceXml.h"

#include <QFile>

QByteArray ObsahSouboruDodFak(const QString &cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        throw VelorError(soubor.errorString());
    // Tested before reading, so an oversized file is never loaded; one of exactly the limit
    // passes.
    if (soubor.size() > NejvetsiSouborDodFak)
        throw VelorError(QStringLiteral("Soubor je větší než %1 MB.").arg(NejvetsiSouborDodFak / 1024 / 1024));
    const QByteArray data = soubor.readAll();
    // readAll reports no failure itself; without this test a read broken off midway would pass as
    // a shorter file.
    if (soubor.error() != QFileDevice::NoError)
        throw VelorError(soubor.errorString());
    return data;
}

QString IcoSouboruDodFak(const QString &cesta)
{
    QString ico;
    // A file that cannot be opened or is too large ends in the same catch, so its reason is not
    // shown from here.
    try {
        NactiHodnotuUzlu(NactiDokumentDodFak(ObsahSouboruDodFak(cesta)).koren, QStringLiteral("ICO"), ico);
    } catch (const VelorError &) {
        // A CSV file or a broken XML names no supplier: the IČO stays as typed.
        return {};
    }
    return ico;
}
