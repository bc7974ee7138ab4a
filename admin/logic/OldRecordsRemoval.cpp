/*
 * Deletes records up to a given period, one kind at a time, and separately the settings of users
 * that no longer exist. ZrusStareZaznamy opens a transaction, has stepsOf lock or check the
 * records and list the statements, then runs them in order and commits. kontrolaObdobiRuseni is
 * the matching check of the entered period; the deletion itself does not repeat it, so it belongs
 * before the call.
 */
#include "admin/logic/OldRecordsRemoval.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "orders/logic/HeldOrders.h"

#include <QSqlQuery>

namespace
{
// One statement of a kind with its period bound once per "?".
struct Step {
    QString sql;
    // Has to match the number of "?" in sql, as ZrusStareZaznamy binds the same period that many
    // times.
    int obdobiCount = 1;
};

// Reads Tab_faktury at the moment the statement runs, so it finds the delivery notes only while
// their rows there still exist.
QString deliveryNotesOfPeriod()
{
    return QStringLiteral("(select dodlist from ") + Tab_faktury + QStringLiteral(" where obdobi <= ?)");
}

// The kind's rows locked for its transaction, and refused when a window
// elsewhere holds one of them.
void lockRows(const QSqlDatabase &db, const QString &tabulka, const QString &podminka, int obdobi, int pocet = 1)
{
    RowLock::lockTableForWriter(db, tabulka);
    QVariantList hodnoty;
    for (int i = 0; i < pocet; ++i)
        hodnoty << obdobi;
    // The lock clause of the dialect has to close the select. The ids are collected because the
    // check for windows elsewhere goes by row.
    QSqlQuery q = Sql::exec(db,
                            QStringLiteral("select id from ") + tabulka + QStringLiteral(" where ") + podminka +
                                Dialect::of(db).forUpdate(),
                            hodnoty);
    QList<qint64> ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    if (RowLock::isAnyHeldElsewhere(db, tabulka, ids))
        throw VelorError(ChybaZamceneVety,
                         QStringLiteral("Záznamy tabulky %1 právě zpracovává jiný uživatel.").arg(tabulka));
}

const QString ObdobiDo = QStringLiteral("obdobi <= ?");

// Items of an order billed by power (the item rows, komponenta 0) and their
// components (komponenta not 0), of the periods up to the one bound.
const QString PolozkaVykonu = QStringLiteral("puvod = 'P' and zpusob_uh = 'U' and druh = 'V'");

void lockOrders(const QSqlDatabase &db, const QString &podminkaPolozek, int obdobi)
{
    // Orders are guarded as a whole instead of item by item: each order with an item that meets
    // the condition is listed once and handed over for the check. podminkaPolozek must hold
    // exactly one "?".
    QSqlQuery q = Sql::exec(db,
                            QStringLiteral("select distinct zakazka from ") + Tab_polozky + QStringLiteral(" where ") +
                                podminkaPolozek,
                            {obdobi});
    QList<int> zakazky;
    while (q.next())
        zakazky << q.value(0).toInt();
    odmitniDrzeneZakazky(db, zakazky);
}

// Does more than list statements: it also locks or checks the records, so it must run inside the
// transaction that deletes them. Where a kind has several steps, their order matters.
QList<Step> stepsOf(const QSqlDatabase &db, DruhRuseni druh, int obdobi)
{
    // Limits the deletion to items whose order still is in Tab_zakazky; items of other orders
    // stay.
    const QString zeZakazek = QStringLiteral(" and zakazka in (select zakazka from ") + Tab_zakazky + u')';
    switch (druh) {
    case DruhRuseni::Dokumenty:
        lockRows(db, Tab_faktury, ObdobiDo, obdobi);
        return {{QStringLiteral("delete from ") + Tab_dokumenty + QStringLiteral(" where dodlist in ") +
                 deliveryNotesOfPeriod()}};
    case DruhRuseni::DodaciListy: {
        lockRows(db, Tab_faktury, ObdobiDo, obdobi);
        QList<Step> kroky;
        // The dependent rows go first, as their subquery needs Tab_faktury; Tab_faktpolozky
        // likewise goes before Tab_faktzahlavi. Four tables here and three statements below make
        // seven steps.
        for (const QString &tabulka : {Tab_dokumenty, Tab_pohyby, Tab_rpohyby, Tab_porezpol})
            kroky.append({QStringLiteral("delete from ") + tabulka + QStringLiteral(" where dodlist in ") +
                          deliveryNotesOfPeriod()});
        kroky.append({QStringLiteral("delete from ") + Tab_faktury + QStringLiteral(" where obdobi <= ?")});
        kroky.append({QStringLiteral("delete from ") + Tab_faktpolozky +
                      QStringLiteral(" where dodlist in (select dodlist from ") + Tab_faktzahlavi +
                      QStringLiteral(" where obdobi <= ?)")});
        kroky.append({QStringLiteral("delete from ") + Tab_faktzahlavi + QStringLiteral(" where obdobi <= ?")});
        return kroky;
    }
    case DruhRuseni::Polozky: {
        const QString podminka = QStringLiteral("puvod = 'S' and obdobi <= ?") + zeZakazek;
        lockOrders(db, podminka, obdobi);
        return {{QStringLiteral("delete from ") + Tab_polozky + QStringLiteral(" where ") + podminka}};
    }
    case DruhRuseni::Komponenty: {
        // The orders are found through the items, komponenta 0, but only their components are
        // deleted and the items stay. The delete tests the period twice, for the component and for
        // its item, hence the 2 below.
        const QString polozky = PolozkaVykonu + QStringLiteral(" and komponenta = 0 and obdobi <= ?") + zeZakazek;
        lockOrders(db, polozky, obdobi);
        // The components of such an item: same order and item number.
        return {{QStringLiteral("delete from ") + Tab_polozky + QStringLiteral(" where ") + PolozkaVykonu +
                     QStringLiteral(" and komponenta <> 0 and obdobi <= ? and exists (select 1 from ") + Tab_polozky +
                     QStringLiteral(" as pol where pol.zakazka = ") + Tab_polozky +
                     QStringLiteral(".zakazka and pol.polozka = ") + Tab_polozky +
                     QStringLiteral(".polozka and pol.puvod = 'P' and pol.zpusob_uh = 'U' and pol.druh = 'V' and "
                                    "pol.komponenta = 0 and pol.obdobi <= ? and pol.zakazka in (select zakazka from ") +
                     Tab_zakazky + QStringLiteral("))"),
                 2}};
    }
    case DruhRuseni::PohybySkladu:
    case DruhRuseni::PohybyReziva:
    case DruhRuseni::PorezListy:
    case DruhRuseni::PorezPol: {
        const QString tabulka = druh == DruhRuseni::PohybySkladu   ? Tab_pohyby
                                : druh == DruhRuseni::PohybyReziva ? Tab_rpohyby
                                : druh == DruhRuseni::PorezListy   ? Tab_porezlist
                                                                   : Tab_porezpol;
        lockRows(db, tabulka, ObdobiDo, obdobi);
        return {{QStringLiteral("delete from ") + tabulka + QStringLiteral(" where obdobi <= ?")}};
    }
    case DruhRuseni::DodFaktury:
        lockRows(db, Tab_DodFak, ObdobiDo, obdobi);
        // Items before heads, because the subquery finds them through the heads.
        return {{QStringLiteral("delete from ") + Tab_DodFakPol + QStringLiteral(" where idfakt in (select id from ") +
                 Tab_DodFak + QStringLiteral(" where obdobi <= ?)")},
                {QStringLiteral("delete from ") + Tab_DodFak + QStringLiteral(" where obdobi <= ?")}};
    }
    // A kind without a case above has no steps, and nothing is deleted.
    return {};
}
} // namespace

QString kontrolaObdobiRuseni(const QString &obdobi, const QString &aktualniObdobi, DruhRuseni druh)
{
    bool platne = false;
    try {
        platne = PlatneObdobi(obdobi);
    } catch (const VelorError &) {
        // A part that is no whole number makes no period either.
    }
    if (!platne)
        return QStringLiteral("Zadejte platné období!");
    const qint64 cislo = obdobi.trimmed().toLongLong();
    // The previous period itself still passes; only a later one is refused.
    if (cislo > VypoctiObdobi(QStringLiteral("predchazejici"), aktualniObdobi).toLongLong())
        return QStringLiteral("Zadajte období menší než aktuální!");
    // Dividing by 100 cuts the month off: with the current period 202403, 202312 gives 2023 and
    // passes, 202401 gives 2024 and is refused.
    if (druh == DruhRuseni::DodaciListy && cislo / 100 >= aktualniObdobi.left(4).toLongLong())
        return QStringLiteral("Zadejte období menší než aktuální rok!");
    return {};
}

void ZrusStareZaznamy(const QSqlDatabase &db, DruhRuseni druh, int obdobi,
                      const std::function<void(int pocetKroku)> &zacatek, const std::function<void()> &krok)
{
    Transakce transakce(db);
    const QList<Step> kroky = stepsOf(db, druh, obdobi);
    // Called after the locks and before the first delete; an exception from here on, also from a
    // callback, leaves without the commit.
    if (zacatek)
        zacatek(static_cast<int>(kroky.size()));
    for (const Step &s : kroky) {
        QVariantList hodnoty;
        for (int i = 0; i < s.obdobiCount; ++i)
            hodnoty << obdobi;
        Sql::exec(db, s.sql, hodnoty);
        if (krok)
            krok();
    }
    transakce.commit();
}

void ZrusNastaveniZmizelychUzivatelu(const QSqlDatabase &db)
{
    // User names compare as code list 12 compares its codes: without case.
    const Dialect dialect = Dialect::of(db);
    Transakce transakce(db);
    // Rows with a null uziv stay. Folding both sides lets "admin" match the code "ADMIN", so those
    // settings are kept too.
    Sql::exec(db, QStringLiteral("delete from ") + Tab_cis90 + QStringLiteral(" where uziv is not null and not exists "
                                                                              "(select 1 from ") +
                      Tab_cis12 + QStringLiteral(" where ") + dialect.caseFolded(Tab_cis12 + QStringLiteral(".kod")) +
                      QStringLiteral(" = ") + dialect.caseFolded(Tab_cis90 + QStringLiteral(".uziv")) + u')');
    transakce.commit();
}
