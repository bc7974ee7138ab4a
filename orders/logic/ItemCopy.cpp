/*
 * Copies marked tree rows into another order by re-reading each stored item, changing its numbers
 * and amounts and inserting the results together. KontrolaCiloveZakazky is the check to run first
 * on the typed target; KopirujPolozky then locks the target, sorts the marked rows, builds the new
 * records and has prepocitejZakazku renew the order's sums. The rows depend on their order,
 * because a running product and component number is carried from one to the next.
 */
#include "orders/logic/ItemCopy.h"

#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "orders/logic/OrderItems.h"
#include "records/TPolozkyDB.h"
#include "records/TZakazky.h"

#include <QSqlQuery>
#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace
{
TPolozkyDB ulozenaPolozka(qint64 id)
{
    TPolozkyDB radek;
    radek.Nacti(id);
    // A tree row without a stored id is refused just like one whose record can no longer be
    // loaded.
    if (id == 0 || radek.id != id)
        throw VelorError(QStringLiteral("Položka zakázky (ID %1) už v databázi není.").arg(id));
    return radek;
}

// KC_SKLAD (the stock card's price times the quantity, each to cents) and
// KC_PRODEJ over the requested products of the order, written to its row.
void prepocitejZakazku(qint64 id, int zakazka)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    // The left join keeps items without a stock card, so their cena_celk still counts in the sale
    // sum.
    QSqlQuery dotaz =
        Sql::exec(db,
                  QStringLiteral("select radek.mnoz, radek.cena_celk, karta.cena from ") + Tab_polozky +
                      QStringLiteral(" radek left join ") + Tab_sklad +
                      QStringLiteral(" karta on karta.stredisko = radek.stredisko and karta.cvyr = radek.cvyr and "
                                     "karta.ucet_zasob = radek.ucet_zasob where radek.zakazka = ? and "
                                     "radek.puvod = 'P' and radek.komponenta = 0"),
                  {zakazka});
    Money sklad, prodej;
    while (dotaz.next()) {
        sklad += Money::fromSql(dotaz.value(2)).timesRounded(dotaz.value(0).toDouble(), DesetinyCastky);
        prodej += Money::fromSql(dotaz.value(1));
    }
    TZakazky veta;
    // Loaded right before the write, so the record holds the stored values in the fields other
    // than the two sums.
    veta.Nacti(id);
    veta.kc_sklad = sklad.rounded(4);
    veta.kc_prodej = prodej.rounded(4);
    veta.Zapis(AkceUpdate);
}
} // namespace

QString KontrolaCiloveZakazky(const QString &cil, int zdroj)
{
    const QString text = cil.trimmed();
    if (text.isEmpty())
        return QStringLiteral("Zadejte zakázku!");
    bool cislo = false;
    const int zakazka = text.toInt(&cislo);
    if (!cislo || !ExistujeZakazka(text))
        return QStringLiteral("Zadaná zakázka neexistuje!");
    if (zakazka == zdroj)
        return QStringLiteral("Nelze kopírovat zakázku samu do sebe!");
    return {};
}

void KopirujPolozky(const PolozkyZakazky &polozky, int cil, const RowProgress &progress)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const QVariant idCile =
        Sql::value(db, QStringLiteral("select id from ") + Tab_zakazky + QStringLiteral(" where zakazka = ?"), {cil});
    // Declared before the transaction and so destroyed after it: the target stays held until the
    // transaction has ended, also on an exception. A target number without a row leaves this null
    // and meets the same refusal as a held one.
    std::unique_ptr<RowLock> zamek;
    if (!idCile.isNull())
        zamek = RowLock::tryLock(db, Tab_zakazky, idCile.toLongLong());
    if (!zamek)
        throw VelorError(ChybaZamceneVety, QStringLiteral("Zakázka %1 je zamčena jiným uživatelem.").arg(cil));

    // The marked rows in tree order, whatever the sort of the window; a row
    // the user may not see is never copied.
    std::vector<const TPolozkaMD *> oznacene;
    for (const TPolozkaMD &r : polozky.MD_Polozky.radky)
        if (r.X == QLatin1String("X") && (!polozky.jenNeuctovane || r.ZPUSOB_UH == QLatin1String("N")))
            oznacene.push_back(&r);
    // A product has 0 for component and part, so it sorts ahead of its own components: (2,0,0),
    // (2,1,0), (2,1,1), (3,0,0).
    std::stable_sort(oznacene.begin(), oznacene.end(), [](const TPolozkaMD *a, const TPolozkaMD *b) {
        return std::tie(a->PORADI_P, a->PORADI_K, a->PORADI_S) < std::tie(b->PORADI_P, b->PORADI_K, b->PORADI_S);
    });

    Transakce transakce;
    const RowProgressScope prubeh(progress, QStringLiteral("Probíhá kopie položek ..."),
                                 std::ssize(polozky.MD_Polozky.radky), 1);
    // The quantity factor of each source product: its quantity in memory
    // over the stored one.
    std::map<int, std::pair<double, double>> mnozstviVyrobku;
    // Returns the stored and the in-memory quantity, in that order, and reads each product from
    // the database only once. A product that is not in the tree yields two zeros.
    const auto mnozstvi = [&](int poradi_p) {
        auto it = mnozstviVyrobku.find(poradi_p);
        if (it != mnozstviVyrobku.end())
            return it->second;
        const qsizetype i = polozky.MD_Polozky.najdi(poradi_p, 0, 0);
        std::pair<double, double> me{0, 0};
        if (i >= 0) {
            const TPolozkaMD &vyrobek = polozky.MD_Polozky.radky[static_cast<size_t>(i)];
            me = {ulozenaPolozka(vyrobek.ID).mnoz, vyrobek.MNOZ};
        }
        return mnozstviVyrobku.emplace(poradi_p, me).first->second;
    };

    // One below the next free number, because each product raises n before using it: with 5 free,
    // n starts at 4 and the first product becomes 5.
    int n = TPolozkyDB::DalsiVolnePoradi(cil) - 1;
    int k = 0;
    std::vector<TPolozkyDB> nove;
    nove.reserve(oznacene.size());
    for (const TPolozkaMD *r : oznacene) {
        TPolozkyDB radek = ulozenaPolozka(r->ID);
        // An empty TYP is a product. It takes quantity and prices from memory, so unsaved edits
        // are copied, while its other fields come from the stored row.
        if (r->TYP.isEmpty()) {
            ++n;
            k = 0;
            radek.mnoz = r->MNOZ;
            radek.cena = r->CENA;
            radek.cena_celk = r->CENA_CELK;
        } else {
            if (r->TYP == QLatin1String("K"))
                ++k;
            else if (k == 0)
                continue; // a part needs a component copied before it under the same product
            const auto [m, e] = mnozstvi(r->PORADI_P);
            // With 4 stored and 6 in memory, a component quantity of 8 becomes 8 / 4 * 6 = 12. The
            // test for 0 prevents a division by zero.
            radek.mnoz = m != 0 ? r->MNOZ / m * e : 0;
            radek.cena_celk = radek.cena.timesRounded(radek.mnoz, 4);
        }
        radek.zakazka = cil;
        radek.polozka = n;
        radek.komponenta = r->TYP.isEmpty() ? 0 : k;
        nove.push_back(std::move(radek));
        prubeh.step();
    }
    if (!nove.empty())
        TPolozkyDB::VlozNove(nove, AkceNew);
    // Has to follow the insert, since it sums the stored items of the target, the new ones
    // included. It runs even when no row was copied.
    prepocitejZakazku(idCile.toLongLong(), cil);
    transakce.commit();
}
