/*
 * Finds the PDF for a delivery document and accepts it only if its resolved path lies in the given
 * folder.
 */
#include "warehouse/POH/SupplierDocument.h"

#include "core/VelorError.h"

#include <QDir>
#include <QFileInfo>

namespace
{
PrijmovyDokladRadku chybiSoubor(const QString &soubor)
{
    return {{}, QStringLiteral("Uvedený soubor '") + soubor + QStringLiteral("' neexistuje.")};
}
} // namespace

PrijmovyDokladRadku supplierDocument(const QString &dDoklad, const QString &slozka)
{
    PrijmovyDokladRadku doklad;
    try {
        doklad = NajdiPrijmovyDoklad(dDoklad, slozka);
    } catch (const VelorError &) {
        // A failed search is reported like a missing file, under the path where it was expected.
        return chybiSoubor(QDir::toNativeSeparators(QDir(slozka).path() + u'/' + dDoklad + QStringLiteral(".pdf")));
    }
    if (doklad.soubor.isEmpty())
        return doklad;
    // A link in the folder may lead elsewhere: the file must really lie inside.
    const QString skutecny = QFileInfo(doklad.soubor).canonicalFilePath();
    const QString slozkaSkutecna = QFileInfo(slozka).canonicalFilePath();
    // The added slash matters: for folder /a/inv, the file /a/inv2/x.pdf would otherwise match the
    // prefix.
    if (skutecny.isEmpty() || !skutecny.startsWith(slozkaSkutecna + u'/') ||
        !skutecny.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        return chybiSoubor(doklad.soubor);
    return doklad;
}
