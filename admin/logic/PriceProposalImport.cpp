/*
 * Turns the fixed-position lines of a price proposal into updates of price-list items. The lines
 * are parsed first, without the database; then one transaction locks the table, finds and locks
 * the items, gathers one change per item and writes them together. Lines whose code has no item
 * are counted and reported, and do not stop the run. A throw before the commit leaves the price
 * list as it was.
 */
#include "admin/logic/PriceProposalImport.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <vector>

namespace
{
// Codes asked for in one statement: well below the bound-value limits of both engines.
constexpr qsizetype KoduNaDotaz = 500;
const QString UzivatelNavrhu = QStringLiteral("NovyCenik");

// Characters from..to (counted from 1) of the line, trimmed.
QString pole(const QString &radek, int od, int po)
{
    // Both ends are inclusive, so 19 to 61 becomes mid(18, 43). A line that ends early gives a
    // shorter or empty field, not an error.
    return radek.mid(od - 1, po - od + 1).trimmed();
}

// The item of each code, the first stored of several, locked.
QHash<QString, qint64> zamkniPolozky(const std::vector<RadekNavrhuCeniku> &radky)
{
    QStringList kody;
    QSet<QString> videne;
    for (const RadekNavrhuCeniku &radek : radky)
        if (!videne.contains(radek.kod)) {
            // Each code is asked for once, however many lines carry it, in the order of first
            // appearance.
            videne.insert(radek.kod);
            kody << radek.kod;
        }
    const QSqlDatabase db = RecordStore::spojeni();
    QHash<QString, qint64> polozky;
    // With 1200 different codes this runs three statements, for 500, 500 and 200 codes. The last
    // one gets only as many placeholders as it has codes.
    for (qsizetype od = 0; od < kody.size(); od += KoduNaDotaz) {
        const QStringList cast = kody.mid(od, KoduNaDotaz);
        const QStringList otazniky(cast.size(), QStringLiteral("?"));
        QSqlQuery dotaz = Sql::exec(db,
                                    QStringLiteral("select id, cvyr from ") + Tab_cenik +
                                        QStringLiteral(" where cvyr in (") + otazniky.join(u',') +
                                        QStringLiteral(") order by cvyr, id") + Dialect::of(db).forUpdate(),
                                    QVariantList(cast.cbegin(), cast.cend()));
        // Rows of one code arrive by ascending id, so the first one seen has the lowest id and the
        // later ones are passed over.
        while (dotaz.next())
            if (!polozky.contains(dotaz.value(1).toString()))
                polozky.insert(dotaz.value(1).toString(), dotaz.value(0).toLongLong());
    }
    // This must come before any write: the lines are applied together, so one held item refuses
    // the whole import.
    if (RowLock::isAnyHeldElsewhere(db, Tab_cenik, polozky.values()))
        throw VelorError(ChybaZamceneVety, QStringLiteral("Položku ceníku právě zpracovává jiný uživatel."));
    return polozky;
}

// The values the lines write into one item.
struct ZmenaPolozky {
    qint64 id = 0;
    QString nvyr;
    Money cena;
    QString uziv = UzivatelNavrhu;
    QDateTime datum;
};
} // namespace

QString RadekNavrhuCeniku::radekChyby() const
{
    return kod + QStringLiteral("  ") + nazev1 + QStringLiteral("  ") + nazev2;
}

Money cenaNavrhuCeniku(const QString &text)
{
    QString cislo = text.trimmed();
    // Only the two characters ",-" are cut here, before the dots go: "1.250,-" becomes "1.250" and
    // then 1250. Because each dot is dropped as a separator, "12.50" reads as 1250, while "12,50"
    // keeps its decimals.
    if (cislo.endsWith(QStringLiteral(",-")))
        cislo.chop(2);
    cislo.remove(u'.');
    return CzechNumberText::parse(cislo).value_or(Money());
}

RadekNavrhuCeniku radekNavrhuCeniku(const QString &radek, const QString &predchoziNazev1)
{
    RadekNavrhuCeniku navrh;
    navrh.kod = OcistiCislo(pole(radek, 1, 18));
    navrh.nazev1 = pole(radek, 19, 61);
    if (navrh.nazev1.isEmpty())
        navrh.nazev1 = predchoziNazev1;
    navrh.nazev2 = pole(radek, 62, 81);
    navrh.cena = cenaNavrhuCeniku(pole(radek, 82, 201));
    return navrh;
}

VysledekNavrhuCeniku importujNavrhCeniku(const QStringList &radky)
{
    std::vector<RadekNavrhuCeniku> navrhy;
    QString predchoziNazev1;
    for (const QString &radek : radky) {
        if (radek.trimmed().isEmpty())
            continue;
        navrhy.push_back(radekNavrhuCeniku(radek, predchoziNazev1));
        // The name is taken from the parsed line, not the raw one, so an inherited first part is
        // passed on: after a line with "Okno", two lines without a first part both get "Okno".
        // Blank lines are skipped above and do not reset it.
        predchoziNazev1 = navrhy.back().nazev1;
    }

    const QSqlDatabase db = RecordStore::spojeni();
    Transakce transakce(db);
    // The table lock is taken inside the transaction and before the items are looked up, so the
    // ids found below are read under it.
    RowLock::lockTableForWriter(db, Tab_cenik);
    const QHash<QString, qint64> polozky = zamkniPolozky(navrhy);

    VysledekNavrhuCeniku vysledek;
    // Taken once, so every item changed by this import carries the same time.
    const QDateTime ted = QDateTime::currentDateTime();
    // A later line of the same code overwrites what an earlier one wrote.
    std::vector<ZmenaPolozky> zmeny;
    // Maps an item's id to its index in zmeny. An index stays valid when the vector grows, which a
    // pointer to an element would not.
    QHash<qint64, std::size_t> zmenaPolozky;
    for (const RadekNavrhuCeniku &navrh : navrhy) {
        ++vysledek.zpracovano;
        const auto polozka = polozky.constFind(navrh.kod);
        if (polozka == polozky.cend()) {
            ++vysledek.nenalezeno;
            vysledek.chyby << navrh.radekChyby();
            continue;
        }
        const ZmenaPolozky zmena{*polozka, navrh.nazev(), navrh.cena, UzivatelNavrhu, ted};
        // For lines with codes A, B, A the vector holds two changes: the third line replaces the
        // one at index 0, and zpracovano is still 3.
        if (const auto drivejsi = zmenaPolozky.constFind(*polozka); drivejsi != zmenaPolozky.cend()) {
            zmeny[*drivejsi] = zmena;
        } else {
            zmenaPolozky.insert(*polozka, zmeny.size());
            zmeny.push_back(zmena);
        }
    }
    // The fields point into the elements of zmeny, so that vector must not grow, shrink or go away
    // until updateMany has returned.
    std::vector<std::pair<qint64, RowIO::Fields>> zapisy;
    zapisy.reserve(zmeny.size());
    for (ZmenaPolozky &zmena : zmeny)
        zapisy.push_back({zmena.id,
                          {{QStringLiteral("nvyr"), &zmena.nvyr},
                           {QStringLiteral("kc_nakup"), &zmena.cena},
                           {QStringLiteral("kc_vyrob"), &zmena.cena},
                           {QStringLiteral("kc_prodej"), &zmena.cena},
                           {QStringLiteral("uziv"), &zmena.uziv},
                           {QStringLiteral("datum"), &zmena.datum}}});
    RowIO::updateMany(db, RowIO::table(Tab_cenik), zapisy, RowIO::Matching::Strict);
    transakce.commit();
    return vysledek;
}

