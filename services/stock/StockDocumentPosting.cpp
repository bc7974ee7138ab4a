#include "services/stock/StockDocumentPosting.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "records/TPohyby.h"
#include "db/Tabulky.h"
#include "services/stock/SkladZbozi.h"
#include "services/stock/ZamekSkladu.h"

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

// The price-list rows of an item outside group D (the item code and "D" bound).
QString radekCeniku()
{
    return QStringLiteral("select id from ") + Tab_cenik +
           QStringLiteral(" where cvyr = ? and not (skupina = ?) order by id");
}

struct NoveCeny {
    Money nakup;
    Money vyroba;
    Money prodej;
};

NoveCeny noveCeny(const TSkladPrijemRadek &radek, int stredisko)
{
    const ParametryNaskladneni &rezim = parametry();
    NoveCeny ceny;
    // The card's new average price, read after the card was posted.
    Money prumerna;
    if (rezim.nc == 3 || rezim.vc == 3)
        prumerna = PoleSkladuCastka(stredisko, radek.CVYR, radek.UCET_ZASOB, QStringLiteral("CENA"), true);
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

// Locks what a document changes before any line is written: every card at
// once in the order of their keys, then the price-list items in the order
// of their codes. Sessions posting documents with shared items thus take
// them in one order and wait for each other. A missing item is not told
// here but at its line, after the lines before it.
void zamkniDoklad(const TSkladPrijemData &radky, int stredisko)
{
    std::vector<KlicKarty> karty;
    QStringList polozky;
    for (const TSkladPrijemRadek &radek : radky) {
        karty.push_back({stredisko, radek.CVYR, radek.UCET_ZASOB});
        polozky << radek.CVYR;
    }
    ZamkniSkladoveKarty(std::move(karty));
    polozky.sort();
    polozky.removeDuplicates();
    const QSqlDatabase conn = TQZ_F_DATA::instance().Connection();
    for (const QString &cvyr : std::as_const(polozky))
        Sql::execCached(conn, radekCeniku() + TQZ_F_DATA::instance().dialect().forUpdate(),
                        {cvyr, QStringLiteral("D")});
}

// Posts one line: its movement, then its card, whose lock the document holds.
void zapisRadek(TPohyby &pohyb, const TSkladPrijemRadek &radek, const TRec_DodFak &hlavicka)
{
    pohyb.cvyr = radek.CVYR;
    pohyb.ucet_zasob = radek.UCET_ZASOB;
    pohyb.mnoz = radek.MNOZ;
    pohyb.kc_jedn = radek.CENA;
    double zmenaMnozstvi = radek.MNOZ;
    Money zmenaHodnoty;
    if (pohyb.druh == QLatin1String("P")) {
        pohyb.kc_nakup = radek.CENA_CELK;
        zmenaHodnoty = pohyb.kc_nakup;
    } else {
        pohyb.kc_prodej = radek.CENA_CELK;
        pohyb.kc_nakup = radek.SKLAD.timesRounded(radek.MNOZ, DesetinyCastky);
        pohyb.kc_rozdil = pohyb.kc_prodej - pohyb.kc_nakup;
        zmenaMnozstvi = -radek.MNOZ;
        zmenaHodnoty = -pohyb.kc_nakup;
    }
    pohyb.id = 0;
    pohyb.Zapis(AkceNew);
    // A residue that the emptying issue takes changes the card, not the movement.
    AktualizaceSkladu(hlavicka.stredisko, radek.CVYR, radek.UCET_ZASOB, zmenaMnozstvi, zmenaHodnoty,
                      hlavicka.datum);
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
    TPohyby pohyb;
    pohyb.Init();
    pohyb.doklad = hlavicka.doklad;
    pohyb.druh = hlavicka.pohyb < 50 ? QStringLiteral("P") : QStringLiteral("V");
    pohyb.polozka = QStringLiteral("S");
    pohyb.stredisko = hlavicka.stredisko;
    pohyb.obdobi = hlavicka.obdobi;
    pohyb.pohyb = hlavicka.pohyb;
    pohyb.dat_poh = hlavicka.datum;
    pohyb.zakazka = hlavicka.zakazka;
    pohyb.d_ico = hlavicka.ico;
    pohyb.d_orgj = hlavicka.ORGJ;
    pohyb.d_doklad = hlavicka.cisfa;
    const bool cislujDoklad = rezimCislovani == QLatin1String("doklad");
    zamkniDoklad(radky, hlavicka.stredisko);
    for (const TSkladPrijemRadek &radek : radky) {
        pohyb.poradi = cislujDoklad ? pohyb.poradi + 1 : radek.PORADI;
        zapisRadek(pohyb, radek, hlavicka);
        const NoveCeny ceny = noveCeny(radek, hlavicka.stredisko);
        updatePriceListItem(radek.CVYR, ceny.nakup, ceny.vyroba, ceny.prodej, radek.RABAT);
    }
}

void updatePriceListItem(const QString &cvyr, Money nakup, Money vyroba, Money prodej, double rabat)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    const QSqlDatabase conn = data.Connection();
    // The row lock first: postings of the same item wait for each other here,
    // so that the probe below meets only a window's lock.
    qint64 id = 0;
    {
        CachedStatement radek =
            Sql::execCached(conn, radekCeniku() + data.dialect().forUpdate(), {cvyr, QStringLiteral("D")});
        if (!radek->next())
            throw VelorError(ChybaZamceneVety,
                             QStringLiteral("Položka ceníku ") + cvyr + QStringLiteral(" nebyla nalezena."));
        id = radek->value(0).toLongLong();
    }
    if (RowLock::isHeldElsewhere(conn, Tab_cenik, id))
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
    hodnoty << id;
    Sql::execCached(conn,
                    QStringLiteral("update ") + Tab_cenik + QStringLiteral(" set ") + sloupce.join(QStringLiteral(", ")) +
                        QStringLiteral(" where id = ?"),
                    hodnoty);
}
