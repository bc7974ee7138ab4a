/*
 * Loads the parameters for their window, saves them back and carries them over from the older
 * one-row table. Loading joins each catalogue entry with the value stored under its key, and fills
 * the parameter table from the old row first when it is empty. Saving replaces the whole table in
 * one transaction, under a table lock that the carry-over takes too. Two further functions compare
 * and rewrite the register text on the invoice headers.
 */
#include "admin/logic/UlozeniParametru.h"

#include "admin/logic/KatalogParametru.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/TUParametry.h"
#include "records/TUZaklparam.h"

#include <QSqlRecord>
#include <map>
#include <utility>

namespace
{
// A description is stored cut to the width its readers expect.
constexpr int DelkaUlozenehoPopisu = 30;

QSqlDatabase spojeni()
{
    return TQZ_F_DATA::instance().Connection();
}

// Takes the table's lock for the open transaction or reports it held.
void zamkniParametry(const QSqlDatabase &conn)
{
    if (!Dialect::of(conn).tryLockTable(conn, Tab_zaklparam))
        throw VelorError(ChybaZamceneVety, QStringLiteral("Parametry právě ukládá jiný uživatel."));
}

// The stored rows by their upper-cased key; of two spellings of one key the
// upper-case one counts, as with every reader of the parameters.
std::map<QString, TUZaklparam> ulozeneParametry(const QSqlDatabase &conn)
{
    std::map<QString, TUZaklparam> ulozene;
    QSqlQuery dotaz = Sql::exec(conn, QStringLiteral("select * from ") + Tab_zaklparam);
    while (dotaz.next()) {
        const QSqlRecord radek = dotaz.record();
        TUZaklparam parametr;
        parametr.NactiPole(radek);
        // True when the stored spelling is already the one the loaded record uses. With rows "ico"
        // and "ICO" the second wins in either order: it replaces "ico" when it comes later, and
        // "ico" fails both tests when "ICO" is already there.
        const bool presne = radek.value(QStringLiteral("kod")).toString() == parametr.kod;
        if (presne || !ulozene.count(parametr.kod))
            ulozene[parametr.kod] = parametr;
    }
    return ulozene;
}

RadekParametru radekKatalogu(size_t index)
{
    const ParametrKatalogu &parametr = KatalogParametru().at(index);
    RadekParametru radek;
    radek.kod = parametr.kod;
    // The order number is the place in the catalogue counted from 1, so moving a catalogue entry
    // changes the number stored at the next save.
    radek.poradi = static_cast<int>(index) + 1;
    radek.popis = parametr.popis.trimmed();
    return radek;
}

// The row with the value stored for its key now.
RadekParametru sUlozenouHodnotou(RadekParametru radek, const std::map<QString, TUZaklparam> &ulozene)
{
    const auto ulozeny = ulozene.find(radek.kod);
    // A stored row with an empty value counts as no row: its date and user are dropped with it, so
    // no confirmation is shown for a value that is not there.
    if (ulozeny == ulozene.end() || ulozeny->second.hodnota.isEmpty()) {
        radek.hodnota.clear();
        radek.datum.clear();
        radek.uziv.clear();
        return radek;
    }
    radek.hodnota = ulozeny->second.hodnota;
    radek.datum = ulozeny->second.datum;
    radek.uziv = ulozeny->second.uziv;
    return radek;
}

void zapisRadek(const RadekParametru &radek)
{
    // A blank value gets no row. As the table has been emptied before, this is also how clearing a
    // parameter removes it.
    if (radek.hodnota.trimmed().isEmpty())
        return;
    TUZaklparam parametr;
    parametr.kod = radek.kod;
    parametr.poradi = radek.poradi;
    parametr.hodnota = radek.hodnota;
    parametr.popis = radek.popis.left(DelkaUlozenehoPopisu);
    parametr.datum = radek.datum;
    parametr.uziv = radek.uziv;
    parametr.Zapis(AkceNew);
}
} // namespace

ParametryOkna NactiParametry()
{
    const QSqlDatabase conn = spojeni();
    // Only a completely empty table is filled from the old one; a single stored parameter is
    // enough to skip that. When there is no old row either, the window gets all its rows with
    // empty values.
    if (!Sql::exists(conn, QStringLiteral("select 1 from ") + Tab_zaklparam))
        NaplnZUparametru();
    const std::map<QString, TUZaklparam> ulozene = ulozeneParametry(conn);
    ParametryOkna parametry;
    // The first catalogue entry is the period, which the window holds apart from the others; the
    // loop therefore starts at 1, and the catalogue must keep the period in first place.
    parametry.obdobi = sUlozenouHodnotou(radekKatalogu(0), ulozene);
    for (size_t i = 1; i < KatalogParametru().size(); ++i)
        parametry.radky.push_back(sUlozenouHodnotou(radekKatalogu(i), ulozene));
    return parametry;
}

void NaplnZUparametru()
{
    const QSqlDatabase conn = spojeni();
    QSqlQuery dotaz =
        Sql::exec(conn, QStringLiteral("select * from ") + Tab_uparametry + QStringLiteral(" limit 1"));
    if (!dotaz.next())
        return;
    TUParametry stare;
    stare.Nacti(dotaz.record());
    // Pairs each new key with the field of the old row that supplies it. The pointers lead into
    // stare, which must live until the loop below has finished.
    const std::pair<const char *, const QString *> hodnoty[] = {
        {"ICO", &stare.ico},         {"DRC", &stare.drc},
        {"NAZEV1", &stare.nazev1},   {"NAZEV2", &stare.nazev2},
        {"ULICE", &stare.ulice},     {"MESTO", &stare.mesto},
        {"PSC", &stare.psc},         {"TELEFON", &stare.telefon},
        {"MOBIL", &stare.mobil},     {"EMAIL", &stare.email},
        {"WWW", &stare.www},         {"REJSTRIK", &stare.rejstrik},
        {"OBDOBI", &stare.obdobi},   {"CISFA", &stare.cisfa},
        {"MASKA", &stare.maska},     {"ZAOKROUHLENI", &stare.zaokrouhleni},
        {"BANKA", &stare.banka},     {"UCET_ZASOB", &stare.ucet_zasob},
        {"NABIDKA", &stare.nabidka},
    };
    Transakce transakce(conn);
    // The lock comes before the table is tested again; the other way round, two users could both
    // find it empty and both fill it.
    zamkniParametry(conn);
    // Another user may have filled the table since it was found empty.
    if (Sql::exists(conn, QStringLiteral("select 1 from ") + Tab_zaklparam))
        return;
    for (const auto &[kod, hodnota] : hodnoty) {
        if (hodnota->trimmed().isEmpty())
            continue;
        const QString klic = QString::fromLatin1(kod);
        const ParametrKatalogu *parametr = ParametrZKatalogu(klic);
        TUZaklparam radek;
        radek.kod = klic;
        radek.poradi = PoradiParametru(klic);
        radek.hodnota = *hodnota;
        // A key missing from the catalogue is still carried over, with an empty description.
        radek.popis = parametr ? parametr->popis.trimmed() : QString();
        radek.datum = stare.datum;
        radek.uziv = stare.uziv;
        radek.Zapis(AkceNew);
    }
    transakce.commit();
}

void UlozParametry(const RadekParametru &obdobi, bool zmenaObdobi, const std::vector<RadekParametru> &radky)
{
    const QSqlDatabase conn = spojeni();
    Transakce transakce(conn);
    zamkniParametry(conn);
    // The stored values must be read after the lock and before the delete: unconfirmed rows are
    // written back from this copy and would otherwise be lost.
    const std::map<QString, TUZaklparam> ulozene = ulozeneParametry(conn);
    Sql::exec(conn, QStringLiteral("delete from ") + Tab_zaklparam);
    zapisRadek(zmenaObdobi ? obdobi : sUlozenouHodnotou(obdobi, ulozene));
    // A confirmed row is written as the window holds it, any other with the value stored now. If
    // only BANKA was confirmed here and another user has meanwhile saved a new ICO, that new ICO
    // survives. A stored key that is neither the period nor among these rows disappears with the
    // delete.
    for (const RadekParametru &radek : radky)
        zapisRadek(radek.potvrzeno ? radek : sUlozenouHodnotou(radek, ulozene));
    // The old row goes in the same transaction, so a later load that finds the parameter table
    // empty cannot bring its outdated values back.
    Sql::exec(conn, QStringLiteral("delete from ") + Tab_uparametry);
    transakce.commit();
}

bool RejstrikFakturSeLisi(const QString &rejstrik)
{
    // A null register text counts as empty, because a plain <> against null is never true and such
    // invoices would be missed.
    return Sql::exists(spojeni(),
                       QStringLiteral("select 1 from ") + Tab_faktzahlavi +
                           QStringLiteral(" where coalesce(d_rejstrik, '') <> ? limit 1"),
                       {rejstrik});
}

void ZmenRejstrikFaktur(const QString &rejstrik)
{
    const QSqlDatabase conn = spojeni();
    Transakce transakce(conn);
    // The condition is the same as in RejstrikFakturSeLisi, so headers that already carry the text
    // are not rewritten, and after the commit that function finds no difference for the same text.
    Sql::exec(conn,
              QStringLiteral("update ") + Tab_faktzahlavi +
                  QStringLiteral(" set d_rejstrik = ? where coalesce(d_rejstrik, '') <> ?"),
              {rejstrik, rejstrik});
    transakce.commit();
}
