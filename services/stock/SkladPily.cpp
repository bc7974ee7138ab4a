/*
 * Carries sawmill movements into the stock of sawn timber and of logs. Both writers build a key
 * from each movement, lock all the keys at once and then apply the movements one by one. For each
 * movement the candidate rows are read by their exact columns, the row of the same rounded
 * dimensions is picked in memory, and it is changed or created. A row that ends up empty is saved
 * first and then deleted. All statements run on the session connection, inside the transaction the
 * caller has opened.
 */
#include "services/stock/SkladPily.h"

#include "core/Rounding.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "records/RowIO.h"
#include "records/TRec_Msklad.h"
#include "records/TRec_Rsklad.h"
#include "db/Tabulky.h"
#include "services/stock/VsechnyRadky.h"
#include "services/stock/ZamekSkladu.h"

#include <QSqlRecord>
#include <tuple>

namespace
{
long double naSetiny(double rozmer)
{
    // Both sides of every dimension comparison pass through this rounding, which is why they can
    // be compared with ==.
    return RoundTo(rozmer, 2);
}

QString rozmer(long double naSetiny)
{
    return QString::number(static_cast<double>(naSetiny), 'f', 2);
}

QSqlDatabase spojeni()
{
    return TQZ_F_DATA::instance().Connection();
}

// The key of a bundle row: centre, bundle, stock account, item code and the
// thickness, width and length to two decimals, compared in this order.
struct KlicReziva {
    int stredisko = 0;
    int balik = 0;
    int ucetZasob = 0;
    QString cvyr;
    long double tloustka = 0;
    long double sirka = 0;
    long double delka = 0;

    explicit KlicReziva(const TRec_RPohyby &m)
        : stredisko(m.stredisko), balik(m.balik), ucetZasob(m.ucet_zasob), cvyr(m.cvyr),
          tloustka(naSetiny(m.rozmtlo)), sirka(naSetiny(m.rozmsir)), delka(naSetiny(m.rozmdel))
    {
    }
    // Equality and order both come from this one tuple, so they cannot disagree; changing the
    // order of its members changes the order of the keys used for locking.
    auto poradi() const { return std::tie(stredisko, balik, ucetZasob, cvyr, tloustka, sirka, delka); }
    friend bool operator==(const KlicReziva &a, const KlicReziva &b) { return a.poradi() == b.poradi(); }
    friend bool operator<(const KlicReziva &a, const KlicReziva &b) { return a.poradi() < b.poradi(); }
    QString text() const
    {
        // Dimensions are printed with two fixed decimals, so equal keys give equal text: 2.5 and
        // 2.50 both read "2.50".
        return QStringList{QString::number(stredisko),
                           QString::number(balik),
                           QString::number(ucetZasob),
                           cvyr,
                           rozmer(tloustka),
                           rozmer(sirka),
                           rozmer(delka)}
            .join(u'|');
    }
};

// The key of a log row: centre, species, quality, kind, diameter and length
// to two decimals and item code, compared in this order.
struct KlicKulatiny {
    int stredisko = 0;
    int drevina = 0;
    int jakost = 0;
    int druhkul = 0;
    long double prumer = 0;
    long double delka = 0;
    QString cvyr;

    explicit KlicKulatiny(const TRec_PorezPol &m)
        : stredisko(m.stredisko), drevina(m.drevina), jakost(m.jakost), druhkul(m.druhkul),
          prumer(naSetiny(m.prumer)), delka(naSetiny(m.delka)), cvyr(m.cvyr)
    {
    }
    // The stock account is not part of a log's key, unlike a bundle's, so movements that differ
    // only in it share one row.
    auto poradi() const { return std::tie(stredisko, drevina, jakost, druhkul, prumer, delka, cvyr); }
    friend bool operator==(const KlicKulatiny &a, const KlicKulatiny &b) { return a.poradi() == b.poradi(); }
    friend bool operator<(const KlicKulatiny &a, const KlicKulatiny &b) { return a.poradi() < b.poradi(); }
    QString text() const
    {
        return QStringList{QString::number(stredisko),
                           QString::number(drevina),
                           QString::number(jakost),
                           QString::number(druhkul),
                           rozmer(prumer),
                           rozmer(delka),
                           cvyr}
            .join(u'|');
    }
};

bool vedeSeSkladKulatiny()
{
    return HodnotaParametru(QStringLiteral("SKLAD_KUL")).toLower() == QLatin1String("ano");
}

// The rows of a key's exact columns, locked to the end of the transaction,
// of which the caller picks the one of the same dimensions.
std::vector<QSqlRecord> kandidati(const QString &tabulka, const QString &podminka, const QVariantList &hodnoty)
{
    // Dimensions are left out of the condition because they match on rounded values, which the
    // callers compare themselves. Ordering by id makes the result, and so the row picked, the same
    // on each run.
    return VsechnyRadky(spojeni(),
                     QStringLiteral("select * from ") + tabulka + podminka + QStringLiteral(" order by id") +
                         TQZ_F_DATA::instance().dialect().forUpdate(),
                     hodnoty);
}

void smaz(const QString &tabulka, qint64 id)
{
    Sql::execCached(spojeni(), QStringLiteral("delete from ") + tabulka + QStringLiteral(" where id = ?"),
                    {id});
}

template <typename Radek>
void uloz(const QString &tabulka, bool novy, Radek &radek)
{
    const Schema::Table &popis = RowIO::table(tabulka);
    // The new id goes back into the record because the caller may delete the row right after
    // inserting it.
    if (novy)
        radek.id = static_cast<int>(RowIO::insert(spojeni(), popis, PoleVety(radek), RowIO::Matching::Strict));
    else
        RowIO::update(spojeni(), popis, radek.id, PoleVety(radek), RowIO::Matching::Strict);
}

// The bundle row's change, its key locked by the caller.
void zapisRadekReziva(const TRec_RPohyby &m)
{
    const std::vector<QSqlRecord> radky = kandidati(Tab_rsklad,
                                QStringLiteral(" where stredisko = ? and balik = ? and ucet_zasob = ? and cvyr = ?"),
                                {m.stredisko, m.balik, m.ucet_zasob, m.cvyr});
    TRec_Rsklad radek;
    bool nalezen = false;
    // The loop stops with the matching row in radek. Without a match radek still holds the last
    // candidate, so the branch for a new row has to reset it.
    for (auto it = radky.begin(); !nalezen && it != radky.end(); ++it) {
        RowIO::read(*it, RowIO::table(Tab_rsklad), PoleVety(radek), RowIO::Matching::Strict);
        nalezen = naSetiny(radek.rozmtlo) == naSetiny(m.rozmtlo) && naSetiny(radek.rozmsir) == naSetiny(m.rozmsir) &&
                  naSetiny(radek.rozmdel) == naSetiny(m.rozmdel);
    }
    const bool prijem = m.pohyb < 50;
    if (nalezen) {
        // Amounts are added with the sign they come with and the movement code is not consulted,
        // so an issue must bring negative ones.
        radek.kusy += m.kusy;
        // Rounding after each addition keeps binary remainders from piling up; otherwise a volume
        // that should end at 0 could stay slightly off it and the row would never count as empty.
        radek.kubiky = static_cast<double>(RoundTo(static_cast<long double>(radek.kubiky) + m.kubiky, DesetinyMnozstvi));
        radek.kc_nakup = (radek.kc_nakup + m.kc_nakup).rounded(DesetinyCastky);
    } else {
        radek = TRec_Rsklad();
        radek.stredisko = m.stredisko;
        radek.balik = m.balik;
        radek.ucet_zasob = m.ucet_zasob;
        radek.drevina = m.drevina;
        radek.jakost = m.jakost;
        radek.druhr = m.druhr;
        radek.BOS = m.BOS;
        radek.omit = m.omit;
        radek.rozmtlo = m.rozmtlo;
        radek.rozmsir = m.rozmsir;
        radek.rozmdel = m.rozmdel;
        radek.kusy = m.kusy;
        radek.kubiky = m.kubiky;
        radek.cvyr = m.cvyr;
        radek.zakazka = m.zakazka;
        radek.kc_nakup = m.kc_nakup;
    }
    // An issue leaves the sale value of an existing row alone; a row created by an issue keeps the
    // default.
    if (prijem)
        radek.kc_prodej = m.kc_prodej;
    radek.datum = m.datum;
    radek.uziv = m.uziv;
    uloz(Tab_rsklad, !nalezen, radek);
    // Volume and value are rounded for this test because a new row takes them from the movement
    // unrounded: a volume of 0.0004 counts as none. All three must be zero, so a row with no
    // pieces but some value left stays.
    if (radek.kusy == 0 && RoundTo(radek.kubiky, DesetinyMnozstvi) == 0 && radek.kc_nakup.rounded(DesetinyCastky).isZero())
        smaz(Tab_rsklad, radek.id);
}

// The log row's change, its key locked by the caller.
void zapisRadekKulatiny(const TRec_PorezPol &m)
{
    const std::vector<QSqlRecord> radky = kandidati(
        Tab_msklad, QStringLiteral(" where stredisko = ? and drevina = ? and jakost = ? and druhkul = ? and cvyr = ?"),
        {m.stredisko, m.drevina, m.jakost, m.druhkul, m.cvyr});
    TRec_Msklad radek;
    bool nalezen = false;
    for (auto it = radky.begin(); !nalezen && it != radky.end(); ++it) {
        RowIO::read(*it, RowIO::table(Tab_msklad), PoleVety(radek), RowIO::Matching::Strict);
        nalezen = naSetiny(radek.prumer) == naSetiny(m.prumer) && naSetiny(radek.delka) == naSetiny(m.delka);
    }
    // The sums are rounded here, so for an existing row the plain zero tests at the end are
    // enough.
    if (nalezen) {
        radek.kusy += m.kusy;
        radek.kubiky = static_cast<double>(RoundTo(static_cast<long double>(radek.kubiky) + m.kubiky, DesetinyMnozstvi));
        radek.kc_celk = (radek.kc_celk + m.kc_celk).rounded(DesetinyCastky);
    } else {
        radek = TRec_Msklad();
        radek.stredisko = m.stredisko;
        // Set only when the row is created; later movements do not change the account, nor the
        // user below.
        radek.ucet_zasob = m.ucet_zasob;
        radek.drevina = m.drevina;
        radek.jakost = m.jakost;
        radek.druhkul = m.druhkul;
        radek.prumer = m.prumer;
        radek.delka = m.delka;
        radek.kusy = m.kusy;
        radek.kubiky = m.kubiky;
        radek.kc_celk = m.kc_celk;
        radek.cvyr = m.cvyr;
        radek.uziv = Relace().AktualniUzivatel;
    }
    radek.datum = m.dat_poh;
    // The price is recomputed from the new totals each time: 30000 for 12 cubic metres gives 2500.
    // A row without volume gets 0 instead of a division by zero.
    radek.cena = radek.kubiky != 0
                     ? Money::fromLongDouble(RoundTo(radek.kc_celk.toLongDouble() / radek.kubiky, DesetinyCastky))
                     : Money();
    uloz(Tab_msklad, !nalezen, radek);
    if (radek.kusy == 0 && radek.kubiky == 0 && radek.kc_celk.isZero())
        smaz(Tab_msklad, radek.id);
}

} // namespace

void ZamkniRadkyReziva(const std::vector<TRec_RPohyby> &pohyby)
{
    // The vector's range constructor turns each movement into its key through the explicit
    // constructor.
    ZamkniKliceSkladu(spojeni(), Tab_rsklad, std::vector<KlicReziva>(pohyby.begin(), pohyby.end()));
}

void ZapisSkladuRezivaDokladu(const std::vector<TRec_RPohyby> &pohyby)
{
    ZamkniRadkyReziva(pohyby);
    // Each call reads its row again, so a second movement of the same bundle builds on what the
    // first one wrote.
    for (const TRec_RPohyby &m : pohyby)
        zapisRadekReziva(m);
}

void ZapisSkladuKulatinyDokladu(const std::vector<TRec_PorezPol> &pohyby)
{
    // Tested before locking, so an installation without log stock takes no locks here.
    if (!vedeSeSkladKulatiny())
        return;
    ZamkniKliceSkladu(spojeni(), Tab_msklad, std::vector<KlicKulatiny>(pohyby.begin(), pohyby.end()));
    for (const TRec_PorezPol &m : pohyby)
        zapisRadekKulatiny(m);
}
