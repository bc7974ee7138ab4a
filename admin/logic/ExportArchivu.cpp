/*
 * Exports chosen tables into a zip archive, one XML entry for each, behind an entry describing the
 * archive. ZapisArchivDat opens one transaction for the whole run, and for each name popisTabulky
 * finds the description by which zapisTabulku writes the rows to a temporary file that then goes
 * into the zip. The archive counts as finished only once the zip is closed, so a stop or an
 * exception on the way leaves before that call.
 */
#include "admin/logic/ExportArchivu.h"

#include "admin/logic/AdoXml.h"
#include "admin/logic/InfoArchivu.h"
#include "output/ZipArchivu.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace
{

// Table names are looked up in lower case, while the archive entry keeps the spelling the caller
// gave.
const Schema::Table &popisTabulky(const QString &tabulka)
{
    const Schema::Table *popis = Schema::table(tabulka.toLower());
    if (!popis)
        throw VelorError(QStringLiteral("Popis databáze nezná tabulku %1.").arg(tabulka));
    return *popis;
}

// One table into an XML file, row by row; the password column of the users
// goes out empty.
void zapisTabulku(const QSqlDatabase &db, const Schema::Table &popis, const QString &soubor)
{
    const QStringList existujici = Schema::existingColumns(db, popis.name);
    std::vector<const Schema::Column *> sloupce;
    QStringList nazvy;
    for (const Schema::Column &sloupec : popis.columns)
        if (existujici.contains(sloupec.name)) {
            // Both lists grow together, so position i means the same column in the XML header, the
            // select and the value list. Described columns that this database lacks are left out.
            // The pointers refer into popis, which must outlive the writer.
            sloupce.push_back(&sloupec);
            nazvy.append(sloupec.name);
        }
    const bool uzivatele = popis.name == QLatin1String("cis12");
    // Stays -1 when there is no password column, and no column index equals that.
    const qsizetype heslo = uzivatele ? nazvy.indexOf(QStringLiteral("heslo")) : -1;

    QFile vystup(soubor);
    if (!vystup.open(QIODevice::WriteOnly))
        throw VelorError(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(soubor, vystup.errorString()));
    AdoXml::Zapis xml(&vystup, sloupce);
    QSqlQuery dotaz(db);
    dotaz.setForwardOnly(true);
    // Ordering by id gives repeatable output; tables described without an id come in whatever
    // order the database returns.
    const QString poradi = popis.column(QStringLiteral("id")) ? QStringLiteral(" order by id") : QString();
    if (!dotaz.exec(QStringLiteral("select ") + nazvy.join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                    popis.name + poradi))
        throw VelorError(QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(popis.name, dotaz.lastError().text()));
    QVariantList hodnoty;
    while (dotaz.next()) {
        hodnoty.clear();
        for (int i = 0; i < nazvy.size(); ++i)
            hodnoty.append(i == heslo ? QVariant(QStringLiteral("")) : dotaz.value(i));
        xml.radek(hodnoty);
    }
    xml.konec();
    // Buffered data may fail to reach the disk only at the flush, so this is checked before the
    // file goes into the zip.
    if (!vystup.flush() || vystup.error() != QFileDevice::NoError)
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(soubor, vystup.errorString()));
}

} // namespace

KonecArchivace ZapisArchivDat(const QSqlDatabase &db, const QString &cil, const QStringList &tabulky,
                              const QString &uzivatel, const std::function<bool()> &zastavit)
{
    // Deletes the table files on every way out. It is declared before the zip and so outlives it;
    // the files of all tables stay on disk until the end, which needs room for them uncompressed.
    QTemporaryDir pracovni;
    if (!pracovni.isValid())
        throw VelorError(QStringLiteral("Pracovní složku nelze vytvořit: %1").arg(pracovni.errorString()));

    // Every table from one snapshot, nothing written.
    Transakce transakce(db);
    // PostgreSQL accepts this setting only before the first query of a transaction. Its default
    // level would give each table a newer state of the data.
    if (Dialect::of(db).isPostgres())
        Sql::exec(db, QStringLiteral("set transaction isolation level repeatable read, read only"));

    ZapisZipu zip(cil);
    const InfoArchivu info{QFileInfo(cil).fileName(), CasArchivu(QDateTime::currentDateTime()), ZpusobExport,
                           uzivatel};
    zip.pridejData(PolozkaInfoArchivu, ZapisInfoArchivu(info));
    for (const QString &tabulka : tabulky) {
        const QString soubor = pracovni.filePath(tabulka);
        zapisTabulku(db, popisTabulky(tabulka), soubor);
        zip.pridejSoubor(tabulka, soubor);
        // Asked after the last table as well, so a stop at that point still ends without an
        // archive.
        if (zastavit && zastavit())
            return KonecArchivace::Zastaveno;
    }
    zip.zavri();
    transakce.commit();
    return KonecArchivace::Hotovo;
}
