/*
 * Imports a supplier invoice file in three stages: read the file, turn it into invoice lines,
 * store them under the given header. ImportSouboruDodFak picks the CSV or XML path by extension,
 * and both end in uloz. Each stage catches its own exceptions, shows a message and returns false,
 * so storing starts only once all lines have been read.
 */
#include "warehouse/STA/SupplierInvoiceFileImport.h"

#include "core/ForeignError.h"
#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/Registr.h"
#include "output/TransferFile.h"
#include "warehouse/logic/SupplierInvoiceCsv.h"
#include "warehouse/logic/SupplierInvoiceFile.h"
#include "warehouse/logic/SupplierInvoiceImport.h"
#include "warehouse/logic/SupplierInvoiceXml.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
const QString ChybaDat = QStringLiteral("Chyba dat");
const QString RegistrCesta = QStringLiteral("DodFakCesta");

// Stores the lines; a failure shows "Chyba dat" with the reason.
bool uloz(const QString &cesta, TRec_DodFak &hlavicka, std::vector<TRec_DodFakPol> radky)
{
    try {
        UlozImportDodFak(hlavicka, std::move(radky));
    } catch (const std::exception &chyba) {
        ukazChybuOperace(ChybaDat, velorErrorOf(chyba));
        return false;
    }
    // Reached only after the lines were stored, so a failed import leaves the remembered folder as
    // it was.
    Registr::ZapisDoRegistru(QFileInfo(cesta).absolutePath(), RegistrCesta);
    return true;
}
} // namespace

bool ImportCSV(const QString &cesta, TRec_DodFak &hlavicka, bool prvniRadekNadpis)
{
    QByteArray data;
    // Reading has its own try block, so that an unreadable file gets a different message from a
    // bad line.
    try {
        data = ObsahSouboruDodFak(cesta);
    } catch (const std::exception &) {
        ChybovaZprava(ChybaOtevreniSouboru);
        return false;
    }
    std::vector<TRec_DodFakPol> radky;
    try {
        radky = RadkyDodFakZCsv(data, prvniRadekNadpis, QDir::toNativeSeparators(cesta));
    } catch (const std::exception &chyba) {
        ukazChybuOperace(ChybaDat, velorErrorOf(chyba));
        return false;
    }
    return uloz(cesta, hlavicka, std::move(radky));
}

bool ImportXML(const QString &cesta, TRec_DodFak &hlavicka)
{
    DokumentDodFak dokument;
    // Unlike the CSV path, reading and parsing share one block here and one message.
    try {
        dokument = NactiDokumentDodFak(ObsahSouboruDodFak(cesta), QDir::toNativeSeparators(cesta));
    } catch (const std::exception &chyba) {
        ukazZpravu({QStringLiteral("Import vstupního souboru"),
                    QStringLiteral("Při pokusu o import vstupního souboru došlo k chybě!\n\n") +
                        velorErrorOf(chyba).zprava(),
                    QMessageBox::Critical});
        return false;
    }
    std::vector<TRec_DodFakPol> radky;
    try {
        radky = RadkyDodFakZXml(dokument);
    } catch (const std::exception &chyba) {
        ukazChybuOperace(ChybaDat, velorErrorOf(chyba));
        return false;
    }
    return uloz(cesta, hlavicka, std::move(radky));
}

bool ImportSouboruDodFak(const QString &cesta, TRec_DodFak &hlavicka, bool prvniRadekNadpis)
{
    // The suffix is the part after the last dot: "fa.2.csv" gives "CSV". A name without a dot
    // gives an empty suffix and ends in false with no message.
    const QString pripona = QFileInfo(cesta).suffix().toUpper();
    if (pripona == QLatin1String("CSV"))
        return ImportCSV(cesta, hlavicka, prvniRadekNadpis);
    if (pripona == QLatin1String("XML"))
        return ImportXML(cesta, hlavicka);
    return false;
}

QString SlozkaImportuDodFak()
{
    const QString slozka = Registr::NactiZRegistru(RegistrCesta);
    // An empty registry value counts as no folder kept.
    return slozka.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : slozka;
}
