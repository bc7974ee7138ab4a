/*
 * Checks and carries out one bulk change of the own price list. The mask becomes a LIKE pattern,
 * and the same condition first locks the matching items and then reads them. Each record is
 * changed in memory by zmenPolozku and saved through its own Zapis, all inside one transaction.
 * zkontrolujZmeny is not called by the run, so the caller has to call it first.
 */
#include "masterdata/logic/BulkPriceChange.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "masterdata/logic/PriceListRuns.h"
#include "records/TCenik.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <vector>

namespace
{
constexpr int DelkaMasky = 13;
constexpr int CiselnikDaniZmen = 2;
constexpr int CiselnikJednotekZmen = 3;

// The change fields other than the two surcharges and the recomputation.
bool menisHodnoty(const HromadneZmeny &z)
{
    bool ceny = false;
    for (const std::optional<Money> &cena : z.ceny)
        ceny = ceny || cena.has_value();
    // The original rate is left out because it only narrows the change of dph: typed alone, it
    // still counts as no change.
    return !z.dph.isEmpty() || !z.kalk.isEmpty() || !z.mj.isEmpty() || !z.uj.isEmpty() || z.kcVyrob || z.kcProdej ||
           z.koeficient || z.rabat || ceny;
}

// Must be built from the same pattern as hodnotyPodminky, so that the number of placeholders
// equals the number of bound values.
QString podminka(const QString &vzor)
{
    QString sql = QStringLiteral(" where skupina = ?");
    if (!vzor.isEmpty())
        sql += QStringLiteral(" and cvyr like ? escape '\\'");
    return sql;
}

QVariantList hodnotyPodminky(const QString &vzor)
{
    QVariantList hodnoty{VlastniCenik};
    if (!vzor.isEmpty())
        // The backslash is the escape character on both engines: a typed one
        // stands for itself.
        hodnoty << QString(vzor).replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    return hodnoty;
}

// Rates are compared after rounding, so that a difference in the last bits of a double does not
// keep a row from matching.
bool stejnaSazba(double a, double b) { return RoundTo(a, DesetinyCastky) == RoundTo(b, DesetinyCastky); }

void zmenPolozku(TCenik &veta, const HromadneZmeny &z)
{
    // Only a row that still has the original rate gets the new one. With 19 replaced by 21, a row
    // at 15 keeps its rate, but the other changes below still apply to it.
    if (!z.dph.isEmpty() && stejnaSazba(veta.dph, TextNaDesetinne(z.puvodniDph)))
        veta.dph = TextNaDesetinne(z.dph);
    if (!z.kalk.isEmpty())
        veta.kalk = z.kalk;
    if (!z.mj.isEmpty())
        veta.mj = z.mj;
    if (!z.uj.isEmpty())
        veta.uj = z.uj;
    if (z.kcVyrob)
        veta.kc_vyrob = *z.kcVyrob;
    if (z.kcProdej)
        veta.kc_prodej = *z.kcProdej;
    if (z.koeficient)
        veta.koeficient = *z.koeficient;
    if (z.rabat)
        veta.rabat = *z.rabat;
    // The order of the pointers must follow the index of z.ceny: entry 0 is cena1, entry 4 is
    // cena5.
    Money *ceny[] = {&veta.cena1, &veta.cena2, &veta.cena3, &veta.cena4, &veta.cena5};
    for (std::size_t i = 0; i < z.ceny.size(); ++i)
        if (z.ceny[i])
            *ceny[i] = *z.ceny[i];
    if (z.prirazkaVyrobni)
        veta.kc_vyrob = navysenoOProcenta(veta.kc_vyrob, *z.prirazkaVyrobni);
    if (z.prirazkaProdejni)
        veta.kc_prodej = navysenoOProcenta(veta.kc_prodej, *z.prirazkaProdejni);
    // The margin is used as a percentage on top of the production price: 200 with a rabat of 15
    // gives 230. The old sale price plays no part.
    if (z.prepocet)
        veta.kc_prodej = navysenoOProcenta(veta.kc_vyrob, Money::fromLongDouble(veta.rabat));
}
} // namespace

std::optional<ChybaZmen> zkontrolujZmeny(const HromadneZmeny &z, const ExistujeKod &existujeKod)
{
    // Worked out once, because it serves both the test for an empty request and the three tests
    // that a surcharge or the recomputation stands alone.
    const bool hodnoty = menisHodnoty(z);
    if (!hodnoty && !z.prirazkaVyrobni && !z.prirazkaProdejni && !z.prepocet)
        return ChybaZmen{QStringLiteral("Zadejte požadované změny!"), PoleZmen::Dph};
    if (!z.dph.isEmpty() && !existujeKod(CiselnikDaniZmen, z.dph))
        return ChybaZmen{QStringLiteral("Zadejte platnou daň!"), PoleZmen::Dph};
    if (!z.dph.isEmpty() && z.puvodniDph.isEmpty())
        return ChybaZmen{QStringLiteral("Není uvedena původní daň!"), PoleZmen::PuvodniDph};
    if (!z.mj.isEmpty() && !existujeKod(CiselnikJednotekZmen, z.mj))
        return ChybaZmen{QStringLiteral("Zadejte platnou měrnou jednotku!"), PoleZmen::Mj};
    if (!z.uj.isEmpty() && !existujeKod(CiselnikJednotekZmen, z.uj))
        return ChybaZmen{QStringLiteral("Zadejte platnou účetní jednotku!"), PoleZmen::Uj};
    const QString jenPrirazka = QStringLiteral("Přirážku lze přepočítat pouze samostatně!");
    // Two surcharges at once are already reported here, so the focus goes to the production one.
    if (z.prirazkaVyrobni && (hodnoty || z.prirazkaProdejni || z.prepocet))
        return ChybaZmen{jenPrirazka, PoleZmen::PrirazkaVyrobni};
    if (z.prirazkaProdejni && (hodnoty || z.prirazkaVyrobni || z.prepocet))
        return ChybaZmen{jenPrirazka, PoleZmen::PrirazkaProdejni};
    if (z.prepocet && (hodnoty || z.prirazkaVyrobni || z.prirazkaProdejni))
        return ChybaZmen{QStringLiteral("Přepočet lze provést pouze samostatně!"), PoleZmen::PrirazkaVyrobni};
    return std::nullopt;
}

QString maskaNaVzor(const QString &maska)
{
    if (maska.isEmpty())
        return {};
    // A full mask such as "AB12" followed by nine "_" becomes "AB12%", so shorter codes match as
    // well. A shorter mask keeps its "_": "AB_" becomes "AB_%" and asks for at least three
    // characters. Anything after the 13th character is dropped.
    QString vzor = maska.left(DelkaMasky);
    if (vzor.size() == DelkaMasky)
        while (!vzor.isEmpty() && (vzor.back() == QLatin1Char(' ') || vzor.back() == QLatin1Char('_')))
            vzor.chop(1);
    return vzor + QLatin1Char('%');
}

Money navysenoOProcenta(Money cena, Money procenta)
{
    // The product in whole numbers: a price ending in half a cent is exact,
    // so that the tie goes to the even cent.
    const qint64 sto = Money::fromWhole(100).raw();
    const long double soucin = static_cast<long double>(cena.raw() * (sto + procenta.raw()));
    return Money::fromRaw(static_cast<qint64>(RoundTo(soucin / sto, DesetinyCastky - 4)));
}

int provedHromadneZmeny(const HromadneZmeny &zmeny, const PrubehZmen &prubeh)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const QString vzor = maskaNaVzor(zmeny.maska);
    const QString kde = podminka(vzor);
    const QVariantList hodnoty = hodnotyPodminky(vzor);

    // Opened before the locks, which have to last until the commit. The commit is reached only
    // after the last item is saved, so an exception on the way leaves the whole run uncommitted.
    Transakce transakce(db);
    RowLock::lockTableForWriter(db, Tab_cenik);
    QSqlQuery zamek = Sql::exec(db, QStringLiteral("select id from ") + Tab_cenik + kde + Dialect::of(db).forUpdate(),
                                hodnoty);
    QList<qint64> polozky;
    while (zamek.next())
        polozky.append(zamek.value(0).toLongLong());
    if (polozky.isEmpty())
        return 0;
    // Has to come before the progress starts and before the first write, so that a held item stops
    // the run while nothing has been changed.
    odmitniDrzenePolozky(db, polozky);

    if (prubeh.start)
        prubeh.start(static_cast<int>(polozky.size()));
    // Read again only after the locks are taken, so that the changes build on the values the locks
    // protect. All records are in memory before the first one is saved.
    QSqlQuery radky = Sql::exec(db, QStringLiteral("select * from ") + Tab_cenik + kde + QStringLiteral(" order by id"),
                                hodnoty);
    std::vector<TCenik> vety;
    while (radky.next()) {
        vety.emplace_back();
        vety.back().NactiPole(radky.record());
    }
    for (TCenik &veta : vety) {
        zmenPolozku(veta, zmeny);
        // Every item found is saved, even one that zmenPolozku left as it was, so the steps and
        // the returned number agree with the count given to start.
        veta.Zapis(AkceUpdate);
        if (prubeh.step)
            prubeh.step();
    }
    transakce.commit();
    return static_cast<int>(polozky.size());
}
