/*
 * Reads and changes the stock cards of goods. AktualizaceSkladu handles a single card at once: it
 * locks, reads, applies the rule and writes. KartyDokladu does the same for a whole document: its
 * constructor locks and reads all the cards, zmen and prijmi change them in memory, and zapis must
 * be called at the end or the changes are lost. Both ways share zmenStav, which leaves the
 * arithmetic to the rule it is given. Apart from them, the PoleSkladu functions read single
 * columns through one remembered card.
 */
#include "services/stock/SkladZbozi.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"
#include "records/TSklad.h"
#include "services/stock/ZamekSkladu.h"

#include <QSqlRecord>
#include <optional>

namespace
{
// One card is remembered for the whole program, and each call of NactiSkladovouKartu replaces it.
std::optional<QSqlRecord> &posledniKarta()
{
    static std::optional<QSqlRecord> karta;
    return karta;
}

// Whether the card's schema holds the column as money.
bool jeCastka(const QString &sloupec)
{
    // A column unknown to the schema counts as not money.
    const Schema::Column *popis = RowIO::table(Tab_sklad).column(sloupec.toLower());
    return popis && popis->type == Schema::Type::Money;
}

// The column of the card, read afresh when znovu is true, else of the card
// read last; null when there is no card.
QVariant poleKarty(int stredisko, const QString &cvyr, int ucetZasob, const QString &sloupec, bool znovu)
{
    // Without znovu the key is not compared with the remembered card, so the caller must have read
    // that same card last.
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
    // An empty result stays empty, which is how the later steps tell a new card from an existing
    // one.
    if (radek) {
        karta.emplace();
        karta->NactiPole(*radek);
    }
    return karta;
}

// Posts the change to the card read before (none: a new card) by the rule
// given, in memory; karta is then the card as it is to be written.
StavKarty zmenStav(const KlicKarty &klic, std::optional<TSklad> &karta, double zmenaMnozstvi, Money &zmenaHodnoty,
                   const QDateTime &datum, PravidloZmenyKarty pravidlo)
{
    // Stays empty for a missing card, so that the rule applies its treatment of new cards instead
    // of seeing a card with zeros.
    std::optional<StavKarty> pred;
    if (karta)
        pred = StavKarty{karta->mnoz, karta->kc_sklad, karta->cena};
    const VysledekPohybu po = pravidlo(pred, zmenaMnozstvi, zmenaHodnoty);
    if (!karta)
        karta.emplace();
    karta->stredisko = klic.stredisko;
    karta->cvyr = klic.cvyr;
    karta->ucet_zasob = klic.ucetZasob;
    karta->mnoz = po.karta.mnoz;
    karta->cena = po.karta.cena;
    karta->kc_sklad = po.karta.kcSklad;
    karta->dat_poh = datum.isValid() ? datum : todayAtMidnight();
    // The rule may alter the value change, for instance when an issue takes the residue. The
    // caller gets it back so that its movement can record the same amount as the card.
    zmenaHodnoty = po.zmenaHodnoty;
    return po.karta;
}
} // namespace

StavKarty AktualizaceSkladu(int stredisko, const QString &cvyr, int ucetZasob, double zmenaMnozstvi,
                            Money &zmenaHodnoty, const QDateTime &datum)
{
    const KlicKarty klic{stredisko, cvyr, ucetZasob};
    std::optional<TSklad> karta = nactenaKarta(ZamkniACtiSkladovouKartu(klic));
    // Decided before zmenStav, which fills karta even when no card was found.
    const TTypAkce akce = karta ? AkceUpdate : AkceNew;
    const StavKarty stav = zmenStav(klic, karta, zmenaMnozstvi, zmenaHodnoty, datum, &ZmenaKarty);
    karta->Zapis(akce);
    return stav;
}

KartyDokladu::KartyDokladu(std::vector<KlicKarty> karty, const QStringList &zapisovaneTabulky)
{
    // A key without a card is stored too, with an empty record, so a new card can be created under
    // it.
    for (auto &[klic, karta] : ZamkniACtiKarty(std::move(karty), zapisovaneTabulky))
        m_karty.emplace(klic, Karta{std::move(karta)});
}

KartyDokladu::Karta &KartyDokladu::karta(const KlicKarty &klic)
{
    const auto karta = m_karty.find(klic);
    // Only cards locked by the constructor may be used; changing another one here would bypass the
    // lock.
    if (karta == m_karty.end())
        throw VelorError(QStringLiteral("Skladová karta %1 není mezi zamčenými kartami dokladu.").arg(klic.text()));
    return karta->second;
}

StavKarty KartyDokladu::zmenKartu(const KlicKarty &klic, double zmenaMnozstvi, Money &zmenaHodnoty,
                                  const QDateTime &datum, PravidloZmenyKarty pravidlo)
{
    Karta &k = karta(klic);
    // Nothing is written yet; the mark tells zapis which cards to save, however many movements
    // they took.
    k.zmenena = true;
    return zmenStav(klic, k.radek, zmenaMnozstvi, zmenaHodnoty, datum, pravidlo);
}

StavKarty KartyDokladu::zmen(const KlicKarty &klic, double zmenaMnozstvi, Money &zmenaHodnoty,
                             const QDateTime &datum)
{
    return zmenKartu(klic, zmenaMnozstvi, zmenaHodnoty, datum, &ZmenaKarty);
}

StavKarty KartyDokladu::prijmi(const KlicKarty &klic, double zmenaMnozstvi, Money &zmenaHodnoty,
                               const QDateTime &datum)
{
    return zmenKartu(klic, zmenaMnozstvi, zmenaHodnoty, datum, &PrijemNaKartu);
}

std::optional<StavKarty> KartyDokladu::stav(const KlicKarty &klic) const
{
    const auto karta = m_karty.find(klic);
    if (karta == m_karty.end())
        throw VelorError(QStringLiteral("Skladová karta %1 není mezi zamčenými kartami dokladu.").arg(klic.text()));
    if (!karta->second.radek)
        return std::nullopt;
    // This is the state in memory, including changes that zapis has not written yet.
    const TSklad &radek = *karta->second.radek;
    return StavKarty{radek.mnoz, radek.kc_sklad, radek.cena};
}

void KartyDokladu::zapis()
{
    std::vector<std::pair<qint64, RowIO::Fields>> zmenene;
    for (auto &[klic, k] : m_karty) {
        if (!k.zmenena)
            continue;
        // Clearing the mark keeps a repeated zapis from writing the same changes again.
        k.zmenena = false;
        TSklad &radek = *k.radek;
        // A record without an id has no row to update, so new cards are inserted one at a time and
        // only existing ones are gathered for the joint update.
        if (radek.id == 0) {
            radek.Zapis(AkceNew);
            continue;
        }
        // The joint update does not go through Zapis, so the date and user stamp is set here.
        RecordStore::orazitkuj(AkceUpdate, radek.datum, radek.uziv);
        // Only the columns a movement changes are listed; the others keep what the database holds.
        // The addresses point into m_karty, which must not change before updateMany has run.
        zmenene.emplace_back(radek.id, RowIO::Fields{{QStringLiteral("mnoz"), &radek.mnoz},
                                                     {QStringLiteral("cena"), &radek.cena},
                                                     {QStringLiteral("kc_sklad"), &radek.kc_sklad},
                                                     {QStringLiteral("dat_poh"), &radek.dat_poh},
                                                     {QStringLiteral("datum"), &radek.datum},
                                                     {QStringLiteral("uziv"), &radek.uziv}});
    }
    RowIO::updateMany(TQZ_F_DATA::instance().Connection(), RowIO::table(Tab_sklad), zmenene, RowIO::Matching::Strict);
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
    // A card that is not found empties the memory, so later reads give no value instead of that of
    // the previous card.
    posledniKarta() = CtiSkladovouKartu({stredisko, cvyr, ucetZasob}, false);
    return posledniKarta().has_value();
}

double PoleSkladuReal(int stredisko, const QString &cvyr, int ucetZasob, const QString &sloupec, bool znovu)
{
    // Refusing money here keeps amounts from passing through a double; PoleSkladuCastka is the way
    // to read them. A missing card gives 0.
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
