/*
 * Restores database tables from a zip archive of ADO XML entries. NactiArchivDat does the work in
 * one transaction: it saves the users' rows, then for each importable entry has nactiTabulku match
 * the columns, empty the table and insert the rows, and at the end resets identities and puts back
 * the importing user. The set kody carries the logins loaded from the archive to that last step.
 * An exit before the commit, by a stop or an exception, leaves the transaction uncommitted.
 * CtiPopisArchivu stands apart and reads only the description entry.
 */
#include "admin/logic/ImportArchivu.h"

#include "admin/logic/AdoXml.h"
#include "admin/logic/HodnotyArchivu.h"
#include "admin/logic/SeznamTabulek.h"
#include "output/ZipArchivu.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{

const QString Uzivatele = QStringLiteral("cis12");
const QString Heslo = QStringLiteral("heslo");
const QString Kod = QStringLiteral("kod");

// An archive column that fills a column of the table.
struct Prirazeni {
    // Index into the archive's columns, and so also into each row that the reader delivers.
    size_t archiv;
    const Schema::Column *sloupec;
    bool pevnaDelka;
};

// What the users' table keeps of the database across an import.
struct PuvodniUzivatele {
    QHash<QString, QVariant> hesla; // by login
    std::optional<QSqlRecord> importujici;
};

// Has to run before cis12 is emptied, as the rows it copies are gone afterwards. The login is
// compared exactly, letter case included; without a match importujici stays empty.
PuvodniUzivatele uschovejUzivatele(const QSqlDatabase &db, const QString &uzivatel)
{
    PuvodniUzivatele puvodni;
    QSqlQuery dotaz = Sql::exec(db, QStringLiteral("select * from cis12"));
    while (dotaz.next()) {
        const QSqlRecord radek = dotaz.record();
        const QString kod = radek.value(Kod).toString();
        puvodni.hesla.insert(kod, radek.value(Heslo));
        if (kod == uzivatel)
            puvodni.importujici = radek;
    }
    return puvodni;
}

// The importing user's own row, back under a new ID, when the archive has
// no user of that login (SQLite: the row holds the log-in).
void vratImportujiciho(const QSqlDatabase &db, const PuvodniUzivatele &puvodni, const QSet<QString> &kody)
{
    if (!puvodni.importujici || kody.contains(puvodni.importujici->value(Kod).toString()))
        return;
    QStringList nazvy;
    QStringList znacky;
    QVariantList hodnoty;
    const QSqlRecord &radek = *puvodni.importujici;
    const Schema::Table &popis = *Schema::table(Uzivatele);
    for (const Schema::Column &sloupec : popis.columns) {
        // The identity is left out so that the database assigns a new one; the old ID may by now
        // belong to a user from the archive.
        if (sloupec.type == Schema::Type::Identity || radek.indexOf(sloupec.name) < 0)
            continue;
        nazvy << sloupec.name;
        znacky << QStringLiteral("?");
        hodnoty << radek.value(sloupec.name);
    }
    Sql::exec(db,
              QStringLiteral("insert into cis12 (") + nazvy.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                  znacky.join(QStringLiteral(", ")) + u')',
              hodnoty);
}

// The result follows the order of the archive's columns. A column unknown to the description or
// absent from the database is skipped, a repeated name counts only the first time, and the
// password of the users' table is passed over.
std::vector<Prirazeni> prirazeni(const AdoXml::Cteni &xml, const Schema::Table &popis, const QStringList &existujici)
{
    std::vector<Prirazeni> vysledek;
    QSet<QString> prirazene;
    const bool uzivatele = popis.name == Uzivatele;
    for (size_t i = 0; i < xml.sloupce().size(); ++i) {
        const AdoXml::SloupecArchivu &sloupec = xml.sloupce().at(i);
        const Schema::Column *cil = popis.column(sloupec.nazev.toLower());
        if (!cil || !existujici.contains(cil->name) || prirazene.contains(cil->name) ||
            (uzivatele && cil->name == Heslo))
            continue;
        prirazene.insert(cil->name);
        vysledek.push_back({i, cil, sloupec.pevnaDelka});
    }
    // The second pass looks for gaps: a column that the database has, with an empty since, must
    // have been matched above.
    for (const Schema::Column &sloupec : popis.columns) {
        const bool volitelny = !sloupec.since.isEmpty() || (uzivatele && sloupec.name == Heslo);
        if (!volitelny && existujici.contains(sloupec.name) && !prirazene.contains(sloupec.name))
            throw VelorError(
                QStringLiteral("Tabulka %1 archívu nemá sloupec %2.").arg(popis.name, sloupec.name));
    }
    return vysledek;
}

// SQLite keeps a text of any length: a text longer than its column is
// refused on both engines alike.
void kontrolaDelky(const QVariant &hodnota, const Schema::Column &sloupec, int cisloRadku)
{
    if (sloupec.type != Schema::Type::Text || sloupec.width <= 0 || hodnota.isNull())
        return;
    const qsizetype delka = hodnota.toString().size();
    if (delka > sloupec.width)
        throw VelorError(QStringLiteral("sloupec %1, řádek %2: hodnota má %3 znaků, sloupec pojme nejvýše %4.")
                             .arg(sloupec.name)
                             .arg(cisloRadku)
                             .arg(delka)
                             .arg(sloupec.width));
}

// The most an entry may decompress to: in proportion to its compressed
// size, within the setting.
qint64 umernyLimit(const CteniZipu &zip, int index, qint64 nastaveni)
{
    // With the default setting, 5,000 compressed bytes allow 1 MiB, as 500,000 is below the
    // minimum; 1 MiB allows 100 MiB; 10 MiB would allow 1,000 MiB and is held to 256 MiB.
    const qint64 umerny = std::max(NejmensiLimitPolozky, zip.komprimovanaVelikost(index) * NasobekKomprimovane);
    return std::min(nastaveni, umerny);
}

// Empties one table and fills it with the entry's rows; false when stopped.
bool nactiTabulku(const QSqlDatabase &db, const Dialect &dialect, AdoXml::Cteni &xml, const Schema::Table &popis,
                  const PuvodniUzivatele &puvodni, QSet<QString> &kody, const PrubehImportu &prubeh)
{
    // Matched before the delete, so an archive that lacks a required column fails before the table
    // is touched.
    const std::vector<Prirazeni> sloupce = prirazeni(xml, popis, Schema::existingColumns(db, popis.name));
    const bool uzivatele = popis.name == Uzivatele;
    QStringList nazvy;
    QStringList znacky;
    qsizetype poziceKodu = -1;
    for (const Prirazeni &p : sloupce) {
        if (p.sloupec->name == Kod)
            poziceKodu = nazvy.size();
        nazvy << p.sloupec->name;
        znacky << QStringLiteral("?");
    }
    // The password goes last here because its value is appended last to each row below; prirazeni
    // never returns it for this table, so it cannot appear twice.
    if (uzivatele) {
        nazvy << Heslo;
        znacky << QStringLiteral("?");
    }
    Sql::exec(db, QStringLiteral("delete from ") + popis.name);
    if (nazvy.isEmpty())
        return true;
    QSqlQuery vlozeni = Sql::prepare(db, QStringLiteral("insert into ") + popis.name + QStringLiteral(" (") +
                                             nazvy.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                                             znacky.join(QStringLiteral(", ")) + u')');
    std::vector<std::optional<QString>> radek;
    QVariantList hodnoty;
    int cisloRadku = 0;
    while (xml.dalsiRadek(radek)) {
        ++cisloRadku;
        hodnoty.clear();
        for (const Prirazeni &p : sloupce) {
            const std::optional<QString> &text = radek.at(p.archiv);
            // A value missing from the row binds as null, while an empty text stays an empty text.
            hodnoty << (text ? HodnotyArchivu::hodnota(*text, *p.sloupec, dialect, p.pevnaDelka) : QVariant());
            kontrolaDelky(hodnoty.constLast(), *p.sloupec, cisloRadku);
        }
        if (uzivatele) {
            // The position in nazvy is also the position in hodnoty, since both are filled in the
            // order of sloupce.
            const QString kod = poziceKodu >= 0 ? hodnoty.at(poziceKodu).toString() : QString();
            kody.insert(kod);
            hodnoty << puvodni.hesla.value(kod, QStringLiteral(""));
        }
        Sql::execPrepared(vlozeni, hodnoty);
        if (prubeh.poRadku && prubeh.poRadku())
            return false;
    }
    return true;
}

} // namespace

InfoArchivu CtiPopisArchivu(const QString &soubor, qint64 limitPolozky)
{
    const CteniZipu zip(soubor);
    const int index = zip.najdi(PolozkaInfoArchivu);
    if (index < 0 || zip.jeOdkaz(index))
        throw VelorError(QStringLiteral("Archív %1 nemá popis %2.").arg(soubor, PolozkaInfoArchivu));
    // The description never gets more than 64 KiB, even when the setting allows more.
    return CtiInfoArchivu(zip.cti(index, std::min<qint64>(limitPolozky, 64 * 1024)));
}

KonecArchivace NactiArchivDat(const QSqlDatabase &db, const QString &soubor, const QString &uzivatel,
                              const PrubehImportu &prubeh, qint64 nastavenyLimit)
{
    const CteniZipu zip(soubor);
    const Dialect dialect = Dialect::of(db);
    Transakce transakce(db);
    const PuvodniUzivatele puvodni = uschovejUzivatele(db, uzivatel);
    QSet<QString> kody;
    bool uzivateleNacteni = false;
    QStringList nactene;
    const QStringList polozky = zip.polozky();
    for (int i = 0; i < polozky.size(); ++i) {
        const QString &nazev = polozky.at(i);
        if (!ImportovanaTabulka(nazev))
            continue;
        if (zip.jeOdkaz(i))
            throw VelorError(QStringLiteral("Položka %1 archívu je odkaz, ne tabulka.").arg(nazev));
        const Schema::Table *popis = Schema::table(nazev.toLower());
        if (!popis)
            throw VelorError(QStringLiteral("Popis databáze nezná tabulku %1.").arg(nazev));
        if (prubeh.zacatekTabulky)
            prubeh.zacatekTabulky(nazev);
        const qint64 limit = umernyLimit(zip, i, nastavenyLimit);
        // Declared outside the try block because the handler still asks it for its own error.
        const std::unique_ptr<PolozkaZipu> obsah = zip.otevri(i, limit);
        try {
            AdoXml::Cteni xml(obsah.get(), std::min(limit, NejvetsiCastPolozky));
            // Stopping returns past the commit below, so the tables emptied so far are not
            // committed.
            if (!nactiTabulku(db, dialect, xml, *popis, puvodni, kody, prubeh))
                return KonecArchivace::Zastaveno;
        } catch (const VelorError &chyba) {
            // A damaged or oversized entry says so better than the XML reader.
            const QString text = obsah->chyba().isEmpty() ? chyba.zprava() : obsah->chyba();
            throw VelorError(QStringLiteral("Tabulka %1: %2").arg(nazev, text));
        }
        nactene << popis->name;
        uzivateleNacteni = uzivateleNacteni || popis->name == Uzivatele;
    }
    // The rows came in with their archived IDs, so the identities are moved on afterwards. This
    // has to precede vratImportujiciho, whose insert takes a generated ID.
    for (const QString &tabulka : std::as_const(nactene))
        for (const Schema::Column &sloupec : Schema::table(tabulka)->columns)
            if (sloupec.type == Schema::Type::Identity)
                dialect.resetIdentity(db, tabulka, sloupec.name);
    // If the archive had no users' table, cis12 was never emptied and the row is still there;
    // inserting it would double it.
    if (uzivateleNacteni && !dialect.isPostgres())
        vratImportujiciho(db, puvodni, kody);
    transakce.commit();
    return KonecArchivace::Hotovo;
}
