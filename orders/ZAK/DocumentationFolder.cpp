/*
 * Makes sure that an order has its documentation folder under the given root, optionally marks the
 * order in the database, and returns the folder's path.
 */
#include "orders/ZAK/DocumentationFolder.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QDir>
#include <QFileInfo>

QString ZalozDokumentaci(const QString &umisteni, int zakazka, bool oznacit)
{
    const QString koren = umisteni.trimmed();
    if (koren.isEmpty())
        throw VelorError(ChybaDokumentace, QStringLiteral("V uživatelských parametrech chybí adresář pro umístění dokumentace."));
    if (!QFileInfo(koren).isDir())
        throw VelorError(
            ChybaDokumentace,
            QStringLiteral("Adresář pro umístění dokumentace zadaný v uživatelských patametrech neexistuje.\n\n") +
            koren);
    // The number is padded to six digits: order 123 gets the folder 000123, a longer number stays
    // whole.
    const QString slozka =
        QDir(koren).filePath(QStringLiteral("%1").arg(zakazka, 6, 10, QLatin1Char('0')));
    // An existing folder is accepted, so a repeated call returns the same path.
    if (!QFileInfo(slozka).isDir() && !QDir().mkpath(slozka))
        throw VelorError(ChybaDokumentace, QStringLiteral("Nepodařilo se založit adresář.\n\n") + QDir::toNativeSeparators(slozka));
    // The mark comes last, because a folder that could not be made has already thrown.
    if (oznacit)
        Sql::exec(TQZ_F_DATA::instance().Connection(),
                  QStringLiteral("update ") + Tab_zakazky +
                      QStringLiteral(" set dokumentace_zalozena = 1 where zakazka = ?"),
                  {zakazka});
    return slozka;
}
