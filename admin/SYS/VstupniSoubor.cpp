/*
 * Checks, confirms and reads the input file of a repair window, and writes the run's protocol into
 * the same folder.
 */
#include "admin/SYS/VstupniSoubor.h"

#include "core/ForeignError.h"
#include "core/SouborVeSlozce.h"
#include "core/VelorError.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "output/TransferFile.h"

#include <QDir>
#include <QFileInfo>

std::optional<QStringList> nactiVstupniSoubor(const QString &cesta, TWqStatusBar &status, const VstupniSoubor &vstup)
{
    const QString nazev = vstup.nazevVChybach ? QStringLiteral(" ") + QDir::toNativeSeparators(cesta) : QString();
    status.SkryjChybu();
    const QFileInfo soubor(cesta);
    // Folders are sorted out here, so the isFile test below can treat what fails it as not found.
    if (cesta.trimmed().isEmpty() || soubor.isDir()) {
        status.ZobrazChybu(ChybaPrirazeniSouboru + nazev);
        return std::nullopt;
    }
    if (!soubor.isFile()) {
        Upozorneni(vstup.nenalezen);
        return std::nullopt;
    }
    if (Otazka(vstup.otazka) != QMessageBox::Yes)
        return std::nullopt;
    try {
        return readTransferFile(cesta);
    } catch (const std::exception &chyba) {
        const VelorError duvod = velorErrorOf(chyba);
        // The original code is kept, while the text becomes the opening error, the optional path
        // and, on a new line, the cause.
        ukazChybu(QString(), VelorError(duvod.kod(), ChybaOtevreniSouboru + nazev + QStringLiteral("\n") + duvod.zprava()));
        return std::nullopt;
    }
}

void ulozProtokolVedle(const QString &vstupniSoubor, const QString &jmeno, const QStringList &radky)
{
    // absolutePath drops the file name, so an input C:\Data\a.csv gives the folder C:/Data.
    writeTransferFile(SouborVeSlozce(QFileInfo(vstupniSoubor).absolutePath(), jmeno, QStringLiteral("protokol")), radky);
}
