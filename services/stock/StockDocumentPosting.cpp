#include "services/stock/StockDocumentPosting.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/TPohyby.h"
#include "services/stock/PohybyDokladu.h"
#include "services/stock/SkladZbozi.h"
#include "services/stock/ZamekSkladu.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace
{
int rezimCeny(const QString &kod, int vychozi)
{
    bool ok = false;
    const int rezim = OcistiCislo(HodnotaParametru(kod)).toInt(&ok);
    return ok && rezim != 0 ? rezim : vychozi;
}

// A price-list item outside group D as a posting finds it: the id of its
// first row, and whether a window elsewhere holds it.
struct RadekCeniku {
    qint64 id = 0;
    bool drzenJinde = false;
};
using RadkyCeniku = QHash<QString, std::optional<RadekCeniku>>;

// Codes per statement when the items of a document are read: with the
// probe's values well within SQLite's oldest limit of 999 bound values.
constexpr qsizetype KoduNaDotaz = 400;

// Reads the rows of the items (codes sorted, without repeats) FOR UPDATE in
// the order of their codes, the probe of a window's lock in the same
// statement; an item is its first row, a missing item has none. Postings of
// the same item wait for each other on the row lock; the probe takes no
// lock, so it meets only a window's. The caller holds the price list's
// writers' lock already.
RadkyCeniku zamkniRadkyCeniku(const QStringList &kody)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const QSqlDatabase conn = data.Connection();
    RadkyCeniku ceniku;
    for (const QString &cvyr : kody)
        ceniku.insert(cvyr, std::nullopt);
    for (qsizetype od = 0; od < kody.size(); od += KoduNaDotaz) {
        const QStringList cast = kody.mid(od, KoduNaDotaz);
        QVariantList hodnoty(cast.cbegin(), cast.cend());
        hodnoty << QStringLiteral("D");
        QStringList otazniky(cast.size(), QStringLiteral("?"));
        CachedStatement radky = Sql::execCached(
            conn,
            QStringLiteral("select cvyr, id, ") +
                RowLock::heldElsewhereExpression(conn, Tab_cenik, QStringLiteral("id")) + QStringLiteral(" from ") +
                Tab_cenik + QStringLiteral(" where cvyr in (") + otazniky.join(u',') +
                QStringLiteral(") and not (skupina = ?) order by cvyr, id") + data.dialect().forUpdate(),
            hodnoty);
        while (radky->next()) {
            std::optional<RadekCeniku> &radek = ceniku[radky->value(0).toString()];
            if (radek)
                continue;
            const qint64 id = radky->value(1).toLongLong();
            radek = RadekCeniku{id, radky->value(2).toBool() || RowLock::isHeldInProcess(Tab_cenik, id)};
        }
    }
    return ceniku;
}

// Tells why an item's prices cannot be written: it is missing or a window
// elsewhere holds it.
void overRadekCeniku(const QString &cvyr, const std::optional<RadekCeniku> &radek)
{
    if (!radek)
        throw VelorError(ChybaZamceneVety,
                         QStringLiteral("Položka ceníku ") + cvyr + QStringLiteral(" nebyla nalezena."));
    if (radek->drzenJinde)
        throw VelorError(ChybaZamceneVety, QStringLiteral("Položku ceníku ") + cvyr +
                                               QStringLiteral(" právě zpracovává jiný uživatel."));
}

// The new values of the price-list items a document changes, by item row:
// for each column the value that is not 0 of the last line that has one.
class ZmenyCeniku
{
public:
    void pridej(qint64 id, Money nakup, Money vyroba, Money prodej, double rabat)
    {
        nastav(m_nakup, id, !nakup.isZero(), nakup.toSql());
        nastav(m_vyroba, id, !vyroba.isZero(), vyroba.toSql());
        nastav(m_prodej, id, !prodej.isZero(), prodej.toSql());
        nastav(m_rabat, id, rabat != 0, rabat);
    }

    // Writes the changes with one statement per group of items.
    void zapis() const
    {
        QList<qint64> radky;
        for (const Sloupec *sloupec : {&m_nakup, &m_vyroba, &m_prodej, &m_rabat})
            for (auto it = sloupec->cbegin(); it != sloupec->cend(); ++it)
                if (!radky.contains(it.key()))
                    radky << it.key();
        std::sort(radky.begin(), radky.end());
        for (qsizetype od = 0; od < radky.size(); od += RadkuNaDotaz)
            zapisRadky(radky.mid(od, RadkuNaDotaz));
    }

private:
    using Sloupec = QHash<qint64, QVariant>;
    // Rows per statement: 9 bound values each at most, within 999.
    static constexpr qsizetype RadkuNaDotaz = 100;

    static void nastav(Sloupec &sloupec, qint64 id, bool zmenit, const QVariant &hodnota)
    {
        if (zmenit)
            sloupec.insert(id, hodnota);
    }

    void zapisRadky(const QList<qint64> &radky) const
    {
        QStringList prirazeni;
        QVariantList hodnoty;
        const auto sloupec = [&](const char *nazev, const Sloupec &zmeny) {
            QString vyraz;
            for (const qint64 id : radky) {
                const auto zmena = zmeny.constFind(id);
                if (zmena == zmeny.cend())
                    continue;
                vyraz += QStringLiteral(" when ? then ?");
                hodnoty << id << *zmena;
            }
            if (!vyraz.isEmpty())
                prirazeni << QLatin1String(nazev) + QStringLiteral(" = case id") + vyraz + QStringLiteral(" else ") +
                                 QLatin1String(nazev) + QStringLiteral(" end");
        };
        sloupec("kc_nakup", m_nakup);
        sloupec("kc_vyrob", m_vyroba);
        sloupec("kc_prodej", m_prodej);
        sloupec("rabat", m_rabat);
        for (const qint64 id : radky)
            hodnoty << id;
        Sql::execWrite(TQZ_F_DATA::instance().Connection(), Tab_cenik,
                       QStringLiteral("update ") + Tab_cenik + QStringLiteral(" set ") +
                           prirazeni.join(QStringLiteral(", ")) + QStringLiteral(" where id in (") +
                           QStringList(radky.size(), QStringLiteral("?")).join(u',') + u')',
                       hodnoty);
    }

    Sloupec m_nakup, m_vyroba, m_prodej, m_rabat;
};

struct NoveCeny {
    Money nakup;
    Money vyroba;
    Money prodej;
};

// The prices a line gives the item under rezim, prumerna the card's new
// average price.
NoveCeny noveCeny(const TSkladPrijemRadek &radek, Money prumerna, const ParametryNaskladneni &rezim)
{
    NoveCeny ceny;
    if (rezim.nc == 2)
        ceny.nakup = radek.CENA;
    else if (rezim.nc == 3)
        ceny.nakup = prumerna;
    if (rezim.vc == 3)
        ceny.vyroba = prumerna;
    else if (rezim.vc == 2)
        ceny.vyroba = radek.cena_cu;
    if (rezim.pc == 2)
        ceny.prodej = radek.CENA_C_NOVA;
    return ceny;
}

// The keys of the cards a document changes.
std::vector<KlicKarty> kartyDokladu(const TSkladPrijemData &radky, int stredisko)
{
    std::vector<KlicKarty> karty;
    for (const TSkladPrijemRadek &radek : radky)
        karty.push_back({stredisko, radek.CVYR, radek.UCET_ZASOB});
    return karty;
}

// Locks the price-list items of a document in the order of their codes,
// after its cards (which took the price list's writers' lock with their
// keys): sessions posting documents with shared items thus take them in one
// order and wait for each other. Returns the items' rows; a missing item is
// not told here but at its line, after the lines before it.
RadkyCeniku zamkniCeniky(const TSkladPrijemData &radky)
{
    QStringList polozky;
    for (const TSkladPrijemRadek &radek : radky)
        polozky << radek.CVYR;
    polozky.sort();
    polozky.removeDuplicates();
    return zamkniRadkyCeniku(polozky);
}

// The movement of one line, and the change of its card.
struct ZmenaRadku {
    double mnozstvi = 0;
    Money hodnota;
};

ZmenaRadku vyplnPohyb(TPohyby &pohyb, const TSkladPrijemRadek &radek)
{
    pohyb.cvyr = radek.CVYR;
    pohyb.ucet_zasob = radek.UCET_ZASOB;
    pohyb.mnoz = radek.MNOZ;
    pohyb.kc_jedn = radek.CENA;
    if (pohyb.druh == QLatin1String("P")) {
        pohyb.kc_nakup = radek.CENA_CELK;
        return {radek.MNOZ, pohyb.kc_nakup};
    }
    pohyb.kc_prodej = radek.CENA_CELK;
    pohyb.kc_nakup = radek.SKLAD.timesRounded(radek.MNOZ, DesetinyCastky);
    pohyb.kc_rozdil = pohyb.kc_prodej - pohyb.kc_nakup;
    return {-radek.MNOZ, -pohyb.kc_nakup};
}
} // namespace

ParametryNaskladneni NactiParametryNaskladneni()
{
    return {rezimCeny(QStringLiteral("NASKLAD_NC"), 3), rezimCeny(QStringLiteral("NASKLAD_VC"), 3),
            rezimCeny(QStringLiteral("NASKLAD_PC"), 2)};
}

CislovaneRadky postStockDocument(const TSkladPrijemData &radky, const TRec_DodFak &hlavicka,
                                 const QString &rezimCislovani, const ParametryNaskladneni &parametry,
                                 const std::vector<Sql::NumberedColumn> &dalsiSloupce)
{
    TPohyby vzor;
    vzor.Init();
    vzor.doklad = hlavicka.doklad;
    vzor.druh = hlavicka.pohyb < 50 ? QStringLiteral("P") : QStringLiteral("V");
    vzor.polozka = QStringLiteral("S");
    vzor.stredisko = hlavicka.stredisko;
    vzor.obdobi = hlavicka.obdobi;
    vzor.pohyb = hlavicka.pohyb;
    vzor.dat_poh = hlavicka.datum;
    vzor.zakazka = hlavicka.zakazka;
    vzor.d_ico = hlavicka.ico;
    vzor.d_orgj = hlavicka.ORGJ;
    vzor.d_doklad = hlavicka.cisfa;
    const bool cislujDoklad = rezimCislovani == QLatin1String("doklad");
    // Everything the document changes is locked before any line is written.
    KartyDokladu karty(kartyDokladu(radky, hlavicka.stredisko), {Tab_cenik});
    const RadkyCeniku ceniku = zamkniCeniky(radky);
    std::vector<TPohyby> pohyby;
    pohyby.reserve(radky.size());
    ZmenyCeniku zmenyCeniku;
    for (const TSkladPrijemRadek &radek : radky) {
        const std::optional<RadekCeniku> radekCeniku = ceniku.value(radek.CVYR);
        overRadekCeniku(radek.CVYR, radekCeniku);
        TPohyby &pohyb = pohyby.emplace_back(vzor);
        pohyb.poradi = cislujDoklad ? static_cast<int>(pohyby.size()) : radek.PORADI;
        ZmenaRadku zmena = vyplnPohyb(pohyb, radek);
        const KlicKarty klic{hlavicka.stredisko, radek.CVYR, radek.UCET_ZASOB};
        StavKarty karta;
        if (pohyb.druh == QLatin1String("P")) {
            // A receipt onto a card without stock revalues what the card was
            // short of; the movement records the difference.
            karta = karty.prijmi(klic, zmena.mnozstvi, zmena.hodnota, hlavicka.datum);
            pohyb.kc_rozdil = zmena.hodnota - pohyb.kc_nakup;
        } else {
            // A residue that the emptying issue takes changes the card, not the movement.
            karta = karty.zmen(klic, zmena.mnozstvi, zmena.hodnota, hlavicka.datum);
        }
        const NoveCeny ceny = noveCeny(radek, karta.cena, parametry);
        zmenyCeniku.pridej(radekCeniku->id, ceny.nakup, ceny.vyroba, ceny.prodej, radek.RABAT);
    }
    // The cards and the prices of the document's items go to the server with
    // the number's lock, then the movements that carry the number; within
    // the caller's joined writes, with its commit.
    Sql::JoinedWrites zapisy(TQZ_F_DATA::instance().Connection());
    karty.zapis();
    zmenyCeniku.zapis();
    CislovaneRadky doklad = ZapisPohybyDokladu(pohyby, hlavicka.doklad, dalsiSloupce);
    zapisy.send();
    return doklad;
}

void updatePriceListItem(const QString &cvyr, Money nakup, Money vyroba, Money prodej, double rabat)
{
    RowLock::lockTableForWriter(TQZ_F_DATA::instance().Connection(), Tab_cenik);
    const std::optional<RadekCeniku> radek = zamkniRadkyCeniku({cvyr}).value(cvyr);
    overRadekCeniku(cvyr, radek);
    ZmenyCeniku zmeny;
    zmeny.pridej(radek->id, nakup, vyroba, prodej, rabat);
    zmeny.zapis();
}
