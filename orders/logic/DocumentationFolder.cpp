/*
 * Creates folders for order documentation under a configured root and builds their names from the
 * order number. ZalozDokumentaci passes the padded number to ZalozSlozkuDokumentace, which does
 * the checks and the creation, and then flags the order in the database.
 */
#include "orders/logic/DocumentationFolder.h"

#include "core/Texty.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QDir>
#include <QFileInfo>

namespace
{
QString cisloZakazky(int zakazka)
{
    return QStringLiteral("%1").arg(zakazka, 6, 10, QLatin1Char('0'));
}
} // namespace

QString ZalozSlozkuDokumentace(const QString &umisteni, const QString &nazevSlozky)
{
    const QString koren = umisteni.trimmed();
    if (koren.isEmpty())
        throw VelorError(ChybaDokumentace, QStringLiteral("V uživatelských parametrech chybí adresář pro umístění dokumentace."));
    if (!QFileInfo(koren).isDir())
        throw VelorError(
            ChybaDokumentace,
            QStringLiteral("Adresář pro umístění dokumentace zadaný v uživatelských patametrech neexistuje.\n\n") +
            koren);
    const QString slozka = QDir(koren).filePath(nazevSlozky);
    const auto nezalozena = [&] {
        return VelorError(ChybaDokumentace,
                          QStringLiteral("Nepodařilo se založit adresář.\n\n") + QDir::toNativeSeparators(slozka));
    };
    // Checked before mkpath, so a refused name leaves nothing on the disk.
    if (!JeProstyNazevSouboru(nazevSlozky))
        throw nezalozena();
    if (!QFileInfo(slozka).isDir() && !QDir().mkpath(slozka))
        throw nezalozena();
    // The canonical path resolves links and is empty when the target does not exist; the folder's
    // parent must then equal the resolved root exactly.
    const QString skutecna = QFileInfo(slozka).canonicalFilePath();
    const QString korenSkutecny = QFileInfo(koren).canonicalFilePath();
    if (skutecna.isEmpty() || QFileInfo(skutecna).path() != korenSkutecny)
        throw nezalozena();
    return slozka;
}

QString ZalozDokumentaci(const QString &umisteni, int zakazka, bool oznacit)
{
    const QString slozka = ZalozSlozkuDokumentace(umisteni, cisloZakazky(zakazka));
    // The flag comes after the folder: when the creation throws, the order stays unflagged.
    if (oznacit)
        Sql::exec(TQZ_F_DATA::instance().Connection(),
                  QStringLiteral("update ") + Tab_zakazky +
                      QStringLiteral(" set dokumentace_zalozena = 1 where zakazka = ?"),
                  {zakazka});
    return slozka;
}

QString NazevSlozkyZakazky(int zakazka, const QString &nazev)
{
    // When the cleaned name is empty, the trim drops the trailing blank: 457 gives "000457 -".
    return (cisloZakazky(zakazka) + QStringLiteral(" - ") + NazevSouboruBezZnaku(nazev)).trimmed();
}
