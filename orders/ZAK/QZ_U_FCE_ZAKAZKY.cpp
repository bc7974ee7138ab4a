/*
 * Moves the items of an order out to an XML file and back in. The export asks for a folder, builds
 * the XML in memory and writes it once any overwriting is confirmed; the import reads and parses a
 * whole file and then replaces the rows. Both ask through dialogs that NastavVolbySouboruPolozek
 * can swap for functions kept in statics, so a swap lasts until the next one. The helpers report
 * failures by throwing, and the two entry functions turn these into an error box.
 */
#include "orders/ZAK/QZ_U_FCE_ZAKAZKY.h"

#include "core/ForeignError.h"
#include "core/SouborVeSlozce.h"
#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "orders/logic/OrderItems.h"
#include "orders/logic/OrderItemsXml.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSaveFile>

namespace
{
// Returns a reference to the static so that NastavVolbySouboruPolozek can assign to it; while it
// is empty, the real dialog is used.
std::function<QString()> &nahradaSlozky()
{
    static std::function<QString()> volba;
    return volba;
}

std::function<QString()> &nahradaSouboru()
{
    static std::function<QString()> volba;
    return volba;
}

void zapisSoubor(const QString &cesta, const QByteArray &data)
{
    // Written beside and renamed, so a failed write leaves the old file.
    QSaveFile soubor(cesta);
    // The chain stops at the first step that fails, and a short write counts as a failure. Without
    // a successful commit the target file is not replaced.
    if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() || !soubor.commit())
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2")
                             .arg(QDir::toNativeSeparators(cesta), soubor.errorString()));
}

QByteArray nactiSoubor(const QString &cesta)
{
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        throw VelorError(QStringLiteral("Soubor %1 nelze otevřít: %2")
                             .arg(QDir::toNativeSeparators(cesta), soubor.errorString()));
    // Asked before readAll, so a file that is too large is not loaded into memory at all.
    if (soubor.size() > NejvetsiSouborPolozek)
        throw VelorError(QStringLiteral("Soubor %1 je větší než %2 MB.")
                             .arg(QDir::toNativeSeparators(cesta))
                             .arg(NejvetsiSouborPolozek / 1024 / 1024));
    return soubor.readAll();
}
} // namespace

bool VyberSlozkuExportu(QString &slozka, QWidget *vlastnik)
{
    const QString zvolena =
        nahradaSlozky() ? nahradaSlozky()()
                        : QFileDialog::getExistingDirectory(
                              vlastnik, QStringLiteral("Výběr složky pro umístění exportního souboru"), slozka);
    // Empty means cancelled, for the dialog and its replacement alike; slozka then keeps the value
    // it came with, which also served as the starting folder.
    if (zvolena.isEmpty())
        return false;
    slozka = zvolena;
    return true;
}

bool VyberSouborImportu(QString &soubor, QWidget *vlastnik)
{
    const QString zvoleny =
        nahradaSouboru() ? nahradaSouboru()() : QFileDialog::getOpenFileName(vlastnik, QString(), soubor);
    if (zvoleny.isEmpty())
        return false;
    soubor = zvoleny;
    return true;
}

void NastavVolbySouboruPolozek(std::function<QString()> slozka, std::function<QString()> soubor)
{
    nahradaSlozky() = std::move(slozka);
    nahradaSouboru() = std::move(soubor);
}

void ExportPolozekZakazky(PolozkyZakazky &polozky)
{
    QString slozka;
    if (!VyberSlozkuExportu(slozka, QApplication::activeWindow()))
        return;
    try {
        const QString cesta = SouborVeSlozce(slozka, nazevSouboruPolozek(polozky.vol_Zakazka),
                                             QStringLiteral("Exportní soubor"));
        // These are pointers into MD_Polozky.radky, so the table must not change until xmlPolozek
        // has finished.
        std::vector<const TPolozkaMD *> radky;
        for (const qsizetype i : polozky.zobrazene())
            radky.push_back(&polozky.MD_Polozky.radky[static_cast<size_t>(i)]);
        const QByteArray data = xmlPolozek(radky);
        const QString zobrazena = QDir::toNativeSeparators(cesta);
        // The question comes up only when the file exists. Any answer but OK, closing the box
        // included, leaves before something is written.
        if (QFile::exists(cesta) &&
            ukazZpravu({QStringLiteral("Existence exportního souboru"),
                        QStringLiteral("Pozor, zadaný soubor ") + zobrazena +
                            QStringLiteral(" existuje.\n\nPři exportu dojde k přepisu existujícího souboru!"),
                        QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok}) !=
                QMessageBox::Ok)
            return;
        zapisSoubor(cesta, data);
        ukazZpravu({QStringLiteral("Export zakázky do souboru"),
                    QStringLiteral("Zakázka byla vyexportována do souboru...\n\n") + zobrazena,
                    QMessageBox::Information});
    } catch (const VelorError &chyba) {
        ChybovaZpravaVyjimky(QString(), chyba.zprava());
    }
}

bool ImportPolozekZakazky(PolozkyZakazky &polozky)
{
    QString soubor;
    if (!VyberSouborImportu(soubor, QApplication::activeWindow()))
        return false;
    try {
        // The file is read and parsed while the arguments are worked out, so an error there comes
        // before the first change to the table.
        nahradPolozkyImportem(polozky, polozkyZXml(nactiSoubor(soubor), QDir::toNativeSeparators(soubor)));
    } catch (const std::exception &chyba) {
        // Catches every standard exception, not just VelorError, and converts it so that the box
        // has a message to show.
        ChybovaZpravaVyjimky(QString(), velorErrorOf(chyba).zprava());
        return false;
    }
    return true;
}
