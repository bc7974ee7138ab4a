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
#include "services/stock/SkladZbozi.h"
#include "services/stock/ZamekSkladu.h"

#include <QHash>
#include <optional>
#include <vector>

namespace
{
ParametryNaskladneni &parametry()
{
    static ParametryNaskladneni hodnoty;
    return hodnoty;
}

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

// Reads the item's first row FOR UPDATE, the probe of a window's lock in the
// same statement; nothing when the item is missing. Postings of the same
// item wait for each other on the row lock; the probe takes no lock, so it
// meets only a window's.
std::optional<RadekCeniku> zamkniRadekCeniku(const QString &cvyr)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const QSqlDatabase conn = data.Connection();
    CachedStatement radek = Sql::execCached(
        conn,
        QStringLiteral("select id, ") + RowLock::heldElsewhereExpression(conn, Tab_cenik, QStringLiteral("id")) +
            QStringLiteral(" from ") + Tab_cenik + QStringLiteral(" where cvyr = ? and not (skupina = ?) order by id") +
            data.dialect().forUpdate(),
        {cvyr, QStringLiteral("D")});
    if (!radek->next())
        return std::nullopt;
    const qint64 id = radek->value(0).toLongLong();
    return RadekCeniku{id, radek->value(1).toBool() || RowLock::isHeldInProcess(Tab_cenik, id)};
}

// Writes the prices and the margin that are not 0 into the item's row.
void zapisCeny(const QString &cvyr, const std::optional<RadekCeniku> &radek, Money nakup, Money vyroba,
               Money prodej, double rabat)
{
    if (!radek)
        throw VelorError(ChybaZamceneVety,
                         QStringLiteral("Položka ceníku ") + cvyr + QStringLiteral(" nebyla nalezena."));
    if (radek->drzenJinde)
        throw VelorError(ChybaZamceneVety, QStringLiteral("Položku ceníku ") + cvyr +
                                               QStringLiteral(" právě zpracovává jiný uživatel."));
    QStringList sloupce;
    QVariantList hodnoty;
    const auto nastav = [&](const char *sloupec, bool zmenit, const QVariant &hodnota) {
        if (!zmenit)
            return;
        sloupce << QLatin1String(sloupec) + QStringLiteral(" = ?");
        hodnoty << hodnota;
    };
    nastav("kc_nakup", !nakup.isZero(), nakup.toSql());
    nastav("kc_vyrob", !vyroba.isZero(), vyroba.toSql());
    nastav("kc_prodej", !prodej.isZero(), prodej.toSql());
    nastav("rabat", rabat != 0, rabat);
    if (sloupce.isEmpty())
        return;
    hodnoty << radek->id;
    Sql::execCached(TQZ_F_DATA::instance().Connection(),
                    QStringLiteral("update ") + Tab_cenik + QStringLiteral(" set ") + sloupce.join(QStringLiteral(", ")) +
                        QStringLiteral(" where id = ?"),
                    hodnoty);
}

struct NoveCeny {
    Money nakup;
    Money vyroba;
    Money prodej;
};

// The prices a line gives the item, prumerna the card's new average price.
NoveCeny noveCeny(const TSkladPrijemRadek &radek, Money prumerna)
{
    const ParametryNaskladneni &rezim = parametry();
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
// after its cards: sessions posting documents with shared items thus take
// them in one order and wait for each other. Returns the items' rows; a
// missing item is not told here but at its line, after the lines before it.
RadkyCeniku zamkniCeniky(const TSkladPrijemData &radky)
{
    QStringList polozky;
    for (const TSkladPrijemRadek &radek : radky)
        polozky << radek.CVYR;
    polozky.sort();
    polozky.removeDuplicates();
    RadkyCeniku ceniku;
    for (const QString &cvyr : std::as_const(polozky))
        ceniku.insert(cvyr, zamkniRadekCeniku(cvyr));
    return ceniku;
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

void NactiParametryNaskladneni()
{
    parametry() = {rezimCeny(QStringLiteral("NASKLAD_NC"), 3), rezimCeny(QStringLiteral("NASKLAD_VC"), 3),
                   rezimCeny(QStringLiteral("NASKLAD_PC"), 2)};
}

const ParametryNaskladneni &ParametryNaskladneniAktualni()
{
    return parametry();
}

void postStockDocument(const TSkladPrijemData &radky, const TRec_DodFak &hlavicka, const QString &rezimCislovani)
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
    KartyDokladu karty(kartyDokladu(radky, hlavicka.stredisko));
    const RadkyCeniku ceniku = zamkniCeniky(radky);
    std::vector<TPohyby> pohyby;
    pohyby.reserve(radky.size());
    for (const TSkladPrijemRadek &radek : radky) {
        TPohyby &pohyb = pohyby.emplace_back(vzor);
        pohyb.poradi = cislujDoklad ? static_cast<int>(pohyby.size()) : radek.PORADI;
        ZmenaRadku zmena = vyplnPohyb(pohyb, radek);
        // A residue that the emptying issue takes changes the card, not the movement.
        const StavKarty karta = karty.zmen({hlavicka.stredisko, radek.CVYR, radek.UCET_ZASOB}, zmena.mnozstvi,
                                           zmena.hodnota, hlavicka.datum);
        const NoveCeny ceny = noveCeny(radek, karta.cena);
        zapisCeny(radek.CVYR, ceniku.value(radek.CVYR), ceny.nakup, ceny.vyroba, ceny.prodej, radek.RABAT);
    }
    // The movements of the document in one statement, while its cards are locked.
    TPohyby::VlozNove(pohyby);
}

void updatePriceListItem(const QString &cvyr, Money nakup, Money vyroba, Money prodej, double rabat)
{
    zapisCeny(cvyr, zamkniRadekCeniku(cvyr), nakup, vyroba, prodej, rabat);
}
