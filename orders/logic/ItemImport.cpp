/*
 * Lists the products of a source order and brings the chosen ones into the item tree in memory.
 * SeznamVyrobku supplies the list in which the user's marks and quantities are kept,
 * KontrolaImportu judges the marks, and ImportujPolozky turns the stored source rows into tree
 * rows with new positions, prices and totals. The running counters and the current product's data
 * pass from row to row, so the source rows must be read product first, then each component ahead
 * of its parts.
 */
#include "orders/logic/ItemImport.h"

#include "core/Rounding.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "masterdata/logic/GroupPrice.h"
#include "orders/logic/OrderItems.h"
#include "orders/logic/OrderProductPrice.h"
#include "records/TCenik.h"
#include "records/TPolozkyDB.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace
{
QSqlDatabase db()
{
    return TQZ_F_DATA::instance().Connection();
}

// The import price: the production price for a component or part, the
// price of the order's group for a product.
Money cenaImportu(const TPolozkyDB &r, int skupina)
{
    // The price-list query may be read only after NactiCenik has found the code. For an unknown
    // code cenik stays as constructed and the price is worked out from that.
    TCenik cenik;
    if (NactiCenik(r.cvyr))
        cenik.NactiPole(ADOQueryCEN());
    return r.komponenta != 0 ? cenik.kc_vyrob : groupPrice(cenik, skupina);
}
} // namespace

std::vector<TSeznamVyrobku> SeznamVyrobku(int zakazka)
{
    QSqlQuery dotaz = Sql::exec(db(),
                                QStringLiteral("select id, polozka, cvyr, nvyr, mnoz from ") + Tab_polozky +
                                    QStringLiteral(" where komponenta = 0 and zakazka = ? and puvod <> 'S' order by "
                                                   "nvyr, polozka"),
                                {zakazka});
    std::vector<TSeznamVyrobku> seznam;
    while (dotaz.next()) {
        TSeznamVyrobku r;
        r.ID = dotaz.value(0).toLongLong();
        r.PORADI_P = dotaz.value(1).toInt();
        r.POLOZKA = dotaz.value(2).toString();
        r.POLOZKA_N = dotaz.value(3).toString();
        // Both start equal; mnoz_puv keeps the source quantity, so that ImportujPolozky can form
        // the ratio once MNOZ has been changed.
        r.MNOZ = r.mnoz_puv = dotaz.value(4).toDouble();
        seznam.push_back(r);
    }
    return seznam;
}

std::vector<TKomponentaVyrobku> KomponentyVyrobku(int zakazka, int poradi_p)
{
    QSqlQuery dotaz = Sql::exec(db(),
                                QStringLiteral("select cvyr, nvyr from ") + Tab_polozky +
                                    QStringLiteral(" where zakazka = ? and polozka = ? and komponenta <> 0 and "
                                                   "puvod <> 'S' order by nvyr, komponenta, soucastka"),
                                {zakazka, poradi_p});
    std::vector<TKomponentaVyrobku> komponenty;
    while (dotaz.next())
        komponenty.push_back({dotaz.value(0).toString(), dotaz.value(1).toString()});
    return komponenty;
}

QString KontrolaImportu(const std::vector<TSeznamVyrobku> &seznam, bool stromPrazdny)
{
    // XX outweighs X: a row with both marks counts as components only, and cele needs an X without
    // XX.
    const bool jenKomponenty = std::any_of(seznam.cbegin(), seznam.cend(), [](const auto &r) { return r.XX; });
    const bool cele = std::any_of(seznam.cbegin(), seznam.cend(), [](const auto &r) { return r.X && !r.XX; });
    if (!jenKomponenty && !cele)
        return QStringLiteral("Není označen žádný výrobek");
    if (jenKomponenty && cele)
        return QStringLiteral("Import samotných komponent nelze kombinovat s importem celého výrobku");
    if (jenKomponenty && stromPrazdny)
        return QStringLiteral("U zakázky ještě není uveden žádný výrobek");
    return {};
}

void ImportujPolozky(PolozkyZakazky &strom, int zdroj, const std::vector<TSeznamVyrobku> &seznam)
{
    // One mode holds for the whole list, so the marks must have passed KontrolaImportu, which
    // refuses a mixture.
    const bool jenKomponenty = std::any_of(seznam.cbegin(), seznam.cend(), [](const auto &r) { return r.XX; });
    int p = 0, k = 0, s = 0;
    QString vyrobek, vyrobekN, komponenta, komponentaN;
    int vyrobekObd = 0;
    QDateTime vyrobekPoz, vyrobekPln;
    // The current row supplies the product that components are hung under when no product row is
    // imported. For an empty tree all counters start from 0.
    if (!strom.MD_Polozky.prazdna()) {
        const TPolozkaMD &aktualni = strom.MD_Polozky.aktualniRadek();
        p = jenKomponenty ? aktualni.PORADI_P : strom.Pocitadlo_p;
        k = strom.Pocitadlo_k;
        s = strom.Pocitadlo_s;
        vyrobek = aktualni.POLOZKA;
        vyrobekN = aktualni.POLOZKA_N;
        vyrobekObd = aktualni.vyrobek_obd;
        vyrobekPoz = aktualni.vyrobek_poz;
        vyrobekPln = aktualni.vyrobek_pln;
    }
    const int skupina = SkupinaCenyZakazky(strom.vol_Zakazka);
    // The source product with its components and parts, whatever their origin.
    const QString sql = dotazPolozekSKartou(
        QStringLiteral("radek.zakazka = ? and radek.polozka = ? order by radek.komponenta, radek.soucastka"));

    std::vector<TPolozkaMD> nove;
    // Refilled by radekPolozky for each record; below, r is the source row as stored and n is the
    // tree row being built.
    TPolozkyDB r;
    for (const TSeznamVyrobku &vybrany : seznam) {
        if (!vybrany.X && !vybrany.XX)
            continue;
        // Wanting 10 of a product that the source has 4 of gives 2.5, so a component quantity of 3
        // becomes 7.5. A zero on either side gives 1, which leaves the quantities alone.
        const double f = vybrany.MNOZ != 0 && vybrany.mnoz_puv != 0 ? vybrany.MNOZ / vybrany.mnoz_puv : 1;
        QSqlQuery dotaz = Sql::exec(db(), sql, {zdroj, vybrany.PORADI_P});
        // The rows are collected first, so this query is read to its end before cenaImportu looks
        // up prices for them.
        std::vector<QSqlRecord> zaznamy;
        while (dotaz.next())
            zaznamy.push_back(dotaz.record());
        for (const QSqlRecord &zaznam : zaznamy) {
            // The source row as it is stored (ID, DODLIST, PUVOD ... kept).
            TPolozkaMD n = radekPolozky(zaznam, r);
            const bool jeVyrobek = r.komponenta == 0;
            // Without the product row, p and the product fields keep the values of the tree's
            // current product.
            if (jeVyrobek && vybrany.XX)
                continue;
            n.PUVODNI_ZAKAZKA = r.zakazka;
            n.CENA = cenaImportu(r, skupina);
            if (jeVyrobek) {
                ++p;
                n.PORADI_P = p;
                n.MNOZ = vybrany.MNOZ;
                vyrobek = r.cvyr;
                vyrobekN = r.nvyr;
                vyrobekObd = r.obdobi;
                vyrobekPoz = r.dat_poz;
                vyrobekPln = r.dat_pln;
                // Cleared so that a part with no component before it does not take the component
                // name of the previous product.
                komponenta.clear();
                komponentaN.clear();
            } else {
                // Neither k nor s restarts under a new product: both run on through the whole
                // tree. A part uses the k of the component read before it.
                if (r.soucastka != 0) {
                    ++s;
                    n.TYP = QStringLiteral("S");
                    n.PORADI_S = s;
                    n.SOUCASTKA = r.cvyr;
                    n.SOUCASTKA_N = r.nvyr;
                } else {
                    ++k;
                    n.TYP = QStringLiteral("K");
                    n.PORADI_S = 0;
                    komponenta = r.cvyr;
                    komponentaN = r.nvyr;
                }
                n.PORADI_P = p;
                n.PORADI_K = k;
                n.KOMPONENTA = komponenta;
                n.KOMPONENTA_N = komponentaN;
                if (f != 1)
                    n.MNOZ = static_cast<double>(RoundTo(f * n.MNOZ, DesetinyMnozstvi));
            }
            n.POLOZKA = vyrobek;
            n.POLOZKA_N = vyrobekN;
            // The quantity must be final by now, because the total, mnoz_puv and the stock value
            // are all derived from it. Resetting mnoz_puv makes the imported quantity the base for
            // later changes, so itemListRows starts from a factor of 1.
            n.CENA_CELK = n.CENA.timesRounded(n.MNOZ, DesetinyCastky);
            n.mnoz_puv = n.MNOZ;
            // The production value follows the imported quantity.
            n.SKLAD = Money::fromSql(zaznam.value(QStringLiteral("karta_cena"))).timesRounded(n.MNOZ, DesetinyCastky);
            n.vyrobek_obd = vyrobekObd;
            n.vyrobek_poz = vyrobekPoz;
            n.vyrobek_pln = vyrobekPln;
            DopocitejPolozku(n);
            nove.push_back(std::move(n));
        }
    }
    // Every row read: only now does the tree change.
    for (TPolozkaMD &n : nove)
        strom.MD_Polozky.radky.push_back(std::move(n));
    // The counters are stored only together with the rows, so an exception while reading changes
    // neither.
    strom.Pocitadlo_k = k;
    strom.Pocitadlo_s = s;
    // With components only, p is the current product's number. Storing it could set the counter
    // back, say from 5 to 2, and the next product would get a number already in use.
    if (!jenKomponenty)
        strom.Pocitadlo_p = p;
}
