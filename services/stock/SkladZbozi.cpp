#include "services/stock/SkladZbozi.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RowIO.h"
#include "records/TSklad.h"
#include "services/stock/ZamekSkladu.h"

#include <QSqlRecord>
#include <optional>

namespace
{
std::optional<QSqlRecord> &posledniKarta()
{
    static std::optional<QSqlRecord> karta;
    return karta;
}

// Whether the card's schema holds the column as money.
bool jeCastka(const QString &sloupec)
{
    const Schema::Column *popis = RowIO::table(Tab_sklad).column(sloupec.toLower());
    return popis && popis->type == Schema::Type::Money;
}

// The column of the card, read afresh when znovu is true, else of the card
// read last; null when there is no card.
QVariant poleKarty(int stredisko, const QString &cvyr, int ucetZasob, const QString &sloupec, bool znovu)
{
    if (znovu)
        NactiSkladovouKartu(stredisko, cvyr, ucetZasob);
    if (!posledniKarta())
        return {};
    const QSqlRecord &karta = *posledniKarta();
    const int pozice = karta.indexOf(sloupec);
    if (pozice < 0)
        throw VelorError(QStringLiteral("Skladová karta nemá sloupec %1.").arg(sloupec));
    return karta.value(pozice);
}
std::optional<TSklad> nactenaKarta(const std::optional<QSqlRecord> &radek)
{
    std::optional<TSklad> karta;
    if (radek) {
        karta.emplace();
        karta->NactiPole(*radek);
    }
    return karta;
}

using PravidloZmeny = VysledekPohybu (*)(const std::optional<StavKarty> &, double, Money);

// Posts the change to the card read before (none: a new card) by the rule
// given and writes it; karta is then the card as written, with its id.
StavKarty zmenKartu(const KlicKarty &klic, std::optional<TSklad> &karta, double zmenaMnozstvi,
                    Money &zmenaHodnoty, const QDateTime &datum, PravidloZmeny pravidlo = &ZmenaKarty)
{
    std::optional<StavKarty> pred;
    if (karta)
        pred = StavKarty{karta->mnoz, karta->kc_sklad, karta->cena};
    const VysledekPohybu po = pravidlo(pred, zmenaMnozstvi, zmenaHodnoty);
    const TTypAkce akce = karta ? AkceUpdate : AkceNew;
    if (!karta)
        karta.emplace();
    karta->stredisko = klic.stredisko;
    karta->cvyr = klic.cvyr;
    karta->ucet_zasob = klic.ucetZasob;
    karta->mnoz = po.karta.mnoz;
    karta->cena = po.karta.cena;
    karta->kc_sklad = po.karta.kcSklad;
    karta->dat_poh = datum.isValid() ? datum : todayAtMidnight();
    karta->Zapis(akce);
    zmenaHodnoty = po.zmenaHodnoty;
    return po.karta;
}
} // namespace

StavKarty AktualizaceSkladu(int stredisko, const QString &cvyr, int ucetZasob, double zmenaMnozstvi,
                            Money &zmenaHodnoty, const QDateTime &datum)
{
    const KlicKarty klic{stredisko, cvyr, ucetZasob};
    std::optional<TSklad> karta = nactenaKarta(ZamkniACtiSkladovouKartu(klic));
    return zmenKartu(klic, karta, zmenaMnozstvi, zmenaHodnoty, datum);
}

KartyDokladu::KartyDokladu(std::vector<KlicKarty> karty)
{
    for (const KlicKarty &klic : KliceVPoradi(std::move(karty)))
        m_karty.emplace(klic, nactenaKarta(ZamkniACtiSkladovouKartu(klic)));
}

std::optional<TSklad> &KartyDokladu::karta(const KlicKarty &klic)
{
    const auto karta = m_karty.find(klic);
    if (karta == m_karty.end())
        throw VelorError(QStringLiteral("Skladová karta %1 není mezi zamčenými kartami dokladu.").arg(klic.text()));
    return karta->second;
}

StavKarty KartyDokladu::zmen(const KlicKarty &klic, double zmenaMnozstvi, Money &zmenaHodnoty,
                             const QDateTime &datum)
{
    return zmenKartu(klic, karta(klic), zmenaMnozstvi, zmenaHodnoty, datum);
}

StavKarty KartyDokladu::prijmi(const KlicKarty &klic, double zmenaMnozstvi, Money &zmenaHodnoty,
                               const QDateTime &datum)
{
    return zmenKartu(klic, karta(klic), zmenaMnozstvi, zmenaHodnoty, datum, &PrijemNaKartu);
}

std::optional<StavKarty> KartyDokladu::stav(const KlicKarty &klic) const
{
    const auto karta = m_karty.find(klic);
    if (karta == m_karty.end())
        throw VelorError(QStringLiteral("Skladová karta %1 není mezi zamčenými kartami dokladu.").arg(klic.text()));
    if (!karta->second)
        return std::nullopt;
    return StavKarty{karta->second->mnoz, karta->second->kc_sklad, karta->second->cena};
}

bool ExistujeSkladovaKarta(int stredisko, const QString &cvyr, int ucetZasob)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    data.ProvedSQLd(QStringLiteral("S"), QStringLiteral(" where stredisko = ? and cvyr = ? and ucet_zasob = ?"),
                    Tab_sklad, {stredisko, cvyr, ucetZasob});
    return data.ADOQueryD().next();
}

bool NactiSkladovouKartu(int stredisko, const QString &cvyr, int ucetZasob)
{
    posledniKarta() = CtiSkladovouKartu({stredisko, cvyr, ucetZasob}, false);
    return posledniKarta().has_value();
}

double PoleSkladuReal(int stredisko, const QString &cvyr, int ucetZasob, const QString &sloupec, bool znovu)
{
    if (jeCastka(sloupec))
        throw VelorError(QStringLiteral("Sloupec %1 skladové karty je částka.").arg(sloupec));
    return poleKarty(stredisko, cvyr, ucetZasob, sloupec, znovu).toDouble();
}

Money PoleSkladuCastka(int stredisko, const QString &cvyr, int ucetZasob, const QString &sloupec, bool znovu)
{
    if (!jeCastka(sloupec))
        throw VelorError(QStringLiteral("Sloupec %1 skladové karty není částka.").arg(sloupec));
    return Money::fromSql(poleKarty(stredisko, cvyr, ucetZasob, sloupec, znovu));
}
