/*
 * Imports price-list lines either by replacing the whole table or by updating items with the same
 * group and code and adding the rest. All lines are parsed before the transaction begins, so an
 * unreadable line stops the import before the database is touched. Within the transaction the
 * table is locked for writing, the affected rows are read and checked for holders elsewhere, and
 * only then is anything written. The commit comes last, so an error in any row leaves none of the
 * import committed.
 */
#include "masterdata/logic/PriceListImport.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "masterdata/logic/PriceListLine.h"
#include "records/RecordStore.h"
#include "records/TCenik.h"

#include <QHash>
#include <QSet>
#include <vector>

namespace
{
// Codes asked for in one statement: well below the bound-value limits of both engines.
constexpr qsizetype KoduNaDotaz = 500;
// Progress is reported after rows 101, 202 and so on, not after each row; a shorter import never
// calls krok.
constexpr int RadkuNaKrok = 101;

// A parsed item together with its line number, so that an error during writing can still name the
// line.
struct RadekSouboru {
    int cislo;
    TCenik veta;
};

// The error of a line, told with its number.
VelorError chybaRadku(int cislo, const VelorError &chyba)
{
    // The original error code is kept; only the message gains the line number.
    return VelorError(chyba.kod(), QStringLiteral("Řádek %1: %2").arg(cislo).arg(chyba.zprava()));
}

void zapis(RadekSouboru &radek, TTypAkce akce)
{
    try {
        radek.veta.Zapis(akce);
    } catch (const VelorError &chyba) {
        throw chybaRadku(radek.cislo, chyba);
    }
}

std::vector<RadekSouboru> prectiRadky(const QStringList &lines)
{
    std::vector<RadekSouboru> radky;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty())
            continue;
        try {
            // Numbers count from 1 and include the blank lines that are skipped, so they match
            // what a text editor shows.
            radky.push_back({int(i + 1), priceListItemFromLine(lines.at(i))});
        } catch (const VelorError &chyba) {
            throw chybaRadku(int(i + 1), chyba);
        }
    }
    return radky;
}

// An open window would later write its old values over the imported ones.
void odmitniDrzene(const QList<qint64> &ids)
{
    if (RowLock::isAnyHeldElsewhere(RecordStore::spojeni(), Tab_cenik, ids))
        throw VelorError(QStringLiteral("Položku ceníku právě zpracovává jiný uživatel."));
}

QString dotazZamku()
{
    return TQZ_F_DATA::instance().dialect().forUpdate();
}

void nahradCelyCenik(const std::vector<RadekSouboru> &radky, const std::function<void()> &krok)
{
    // The ids are read with the locking clause and checked for holders before the delete, while
    // refusing still costs nothing.
    QSqlQuery vsechny =
        Sql::exec(RecordStore::spojeni(), QStringLiteral("select id from ") + Tab_cenik + dotazZamku());
    QList<qint64> ids;
    while (vsechny.next())
        ids << vsechny.value(0).toLongLong();
    odmitniDrzene(ids);
    Sql::exec(RecordStore::spojeni(), QStringLiteral("delete from ") + Tab_cenik);
    int zapsano = 0;
    // Each row is copied because writing works on a record that can be changed, while the parsed
    // list is const.
    for (RadekSouboru radek : radky) {
        zapis(radek, AkcePrevzeti);
        if (++zapsano % RadkuNaKrok == 0 && krok)
            krok();
    }
}

using KlicPolozky = std::pair<QString, QString>; // SKUPINA, CVYR

// The stored items with the codes of the lines, locked; of several with one
// code in one group, the first saved.
QHash<KlicPolozky, TCenik> zamkniStejnaCisla(const std::vector<RadekSouboru> &radky)
{
    // Each code is collected once, in the order of the lines, so repeated lines do not lengthen
    // the query.
    QStringList kody;
    QSet<QString> videne;
    for (const RadekSouboru &radek : radky)
        if (!videne.contains(radek.veta.cvyr)) {
            videne.insert(radek.veta.cvyr);
            kody << radek.veta.cvyr;
        }
    QHash<KlicPolozky, TCenik> ulozene;
    // 1200 different codes take three statements, with 500, 500 and 200 codes.
    for (qsizetype od = 0; od < kody.size(); od += KoduNaDotaz) {
        const QStringList cast = kody.mid(od, KoduNaDotaz);
        QStringList otazniky(cast.size(), QStringLiteral("?"));
        QSqlQuery dotaz =
            Sql::exec(RecordStore::spojeni(),
                      QStringLiteral("select * from ") + Tab_cenik + QStringLiteral(" where cvyr in (") +
                          otazniky.join(u',') + QStringLiteral(") order by id") + dotazZamku(),
                      QVariantList(cast.cbegin(), cast.cend()));
        TCenik veta;
        while (dotaz.next()) {
            veta.NactiPole(dotaz.record());
            const KlicPolozky klic{veta.skupina, veta.cvyr};
            // Rows arrive by ascending id, so keeping the first one seen keeps the lowest id of a
            // group and code.
            if (!ulozene.contains(klic))
                ulozene.insert(klic, veta);
        }
    }
    QList<qint64> ids;
    // The query matched codes alone and may have found the same code in other groups. Only rows
    // whose group matches too will be overwritten, so only those are checked for holders.
    for (const RadekSouboru &radek : radky)
        if (const auto it = ulozene.constFind({radek.veta.skupina, radek.veta.cvyr}); it != ulozene.cend())
            ids << it->id;
    odmitniDrzene(ids);
    return ulozene;
}

void prepisStejnaCisla(const std::vector<RadekSouboru> &radky, const std::function<void()> &krok)
{
    QHash<KlicPolozky, TCenik> ulozene = zamkniStejnaCisla(radky);
    int zapsano = 0;
    for (RadekSouboru radek : radky) {
        TCenik &veta = radek.veta;
        // The key is copied before the record is merged and written, so the entry stored below
        // stays under the group and code of the line.
        const KlicPolozky klic{veta.skupina, veta.cvyr};
        if (const auto it = ulozene.constFind(klic); it != ulozene.cend()) {
            // The merge must precede the write, and the stored id is set so that the update hits
            // the existing row instead of adding another.
            keepStoredValues(veta, *it);
            veta.id = it->id;
            zapis(radek, AkceUpdate);
        } else {
            zapis(radek, AkcePrevzeti);
        }
        // A later line with the same code changes the item this one wrote.
        ulozene.insert(klic, veta);
        if (++zapsano % RadkuNaKrok == 0 && krok)
            krok();
    }
}
} // namespace

void importPriceList(const QStringList &lines, PriceListImportMode mode, const std::function<void()> &krok)
{
    const std::vector<RadekSouboru> radky = prectiRadky(lines);
    // An empty file is refused only for the full replacement; in the other mode it simply changes
    // nothing.
    if (radky.empty() && mode == PriceListImportMode::CelyCenik)
        throw VelorError(QStringLiteral("Soubor neobsahuje žádnou položku ceníku; celý ceník by byl smazán, "
                                        "import se neprovede."));
    Transakce transakce(RecordStore::spojeni());
    // Taken before the stored rows are read, so that the rows compared are still current when they
    // are written.
    RowLock::lockTableForWriter(RecordStore::spojeni(), Tab_cenik);
    if (mode == PriceListImportMode::CelyCenik)
        nahradCelyCenik(radky, krok);
    else
        prepisStejnaCisla(radky, krok);
    transakce.commit();
}
