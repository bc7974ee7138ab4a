/*
 * Supplies the detail of an order item with its default dates, its price and the past purchases of
 * a material. ZmenCenuVCeniku is the one function here that writes: it finds the price-list row,
 * locks it, asks through potvrd and saves the new price in a transaction. NakupyMaterialu only
 * fills a pick list from the stock movements.
 */
#include "orders/ZAK/OrderItemDetail.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Rounding.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "core/NumberMask.h"
#include "masterdata/logic/GroupPrice.h"
#include "orders/logic/OrderProductPrice.h"
#include "records/TCenik.h"

#include <memory>

namespace
{
// Stands for an open end; terminyNovehoVyrobku treats it like a missing date.
const QDate BezUkonceni(9999, 12, 31);
const QString MaskaNakupu = QStringLiteral("### ### ##0.00");
} // namespace

TerminyPolozky terminyNovehoVyrobku(const QDate &zalozeni, const QDate &ukonceni, int obdobi,
                                    const QString &aktualniObdobi, const QDate &dnes)
{
    TerminyPolozky terminy{zalozeni, ukonceni, obdobi};
    // A real end date of the order is used as it is, together with the period passed in.
    if (ukonceni.isValid() && ukonceni != BezUkonceni)
        return terminy;
    const QDate prvni = PrectiDatum(VypoctiObdobi(QStringLiteral("prvniho"), aktualniObdobi));
    const QDate posledni = PrectiDatum(VypoctiObdobi(QStringLiteral("posledniho"), aktualniObdobi));
    // Today is used only when it falls within the current period: with May as the period, 17 May
    // stays, while 3 June and 28 April both give 31 May.
    terminy.plneni = dnes >= prvni && dnes <= posledni ? dnes : posledni;
    terminy.obdobi = aktualniObdobi.toInt();
    return terminy;
}

int obdobiData(const QDate &datum)
{
    // May 2024 gives 202405; an invalid date gives 0, as its year and month are both 0.
    return datum.year() * 100 + datum.month();
}

Money cenaPolozkyZCeniku(const QString &typ, const TCenik &cenik, int zakazka)
{
    // Only a product, which has an empty typ, is priced for the order; other items take kc_vyrob
    // from the price list.
    if (typ.isEmpty())
        return CenaVyrobkuZakazky(cenik, zakazka);
    return cenik.kc_vyrob;
}

bool ZmenCenuVCeniku(const QString &kod, Money cena, const std::function<bool(Money kcVyrob)> &potvrd)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const QString vlastniPolozka =
        QStringLiteral("select id from ") + Tab_cenik + QStringLiteral(" where cvyr = ? and skupina <> ? order by id");
    // Rows of group D are passed over, and of several rows with the same code the one with the
    // lowest id is taken.
    const qint64 id = Sql::value(db, vlastniPolozka, {kod, QStringLiteral("D")}).toLongLong();
    if (id == 0)
        return false;
    // Held for the question and the write; another holder means no change.
    const std::unique_ptr<RowLock> zamek = RowLock::tryLock(db, Tab_cenik, id);
    if (!zamek)
        return false;
    TCenik polozka;
    // The row is read again under the lock, since it could have been deleted or moved to group D
    // after the query above.
    polozka.Nacti(id);
    if (polozka.id == 0 || polozka.skupina.trimmed() == QLatin1String("D"))
        return false;
    if (!potvrd(polozka.kc_vyrob))
        return false;
    // The transaction starts only after the answer, so none is opened here while potvrd waits.
    Transakce transakce;
    // A fresh read lets the write start from the stored row, with only the two prices changed.
    polozka.Nacti(id);
    polozka.kc_vyrob = cena;
    // The selling price is derived from the new price and the item's own rabat, so the two prices
    // change together.
    polozka.kc_prodej = groupPrice(cena, Money::fromDouble(polozka.rabat));
    polozka.Zapis(AkceUpdate);
    transakce.commit();
    return true;
}

SeznamKVyberu NakupyMaterialu(const QString &kod)
{
    SeznamKVyberu seznam;
    // The values added below have to follow the order of these columns, which is also the order of
    // the selected fields.
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Dodavatel"), 250, 100, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("   Datum"), 80, 20, Qt::AlignLeft},
                       {QStringLiteral("2"), QStringLiteral("Množství"), 80, 20, Qt::AlignRight},
                       {QStringLiteral("3"), QStringLiteral("   Cena"), 90, 20, Qt::AlignRight},
                       {QStringLiteral("4"), QStringLiteral("  Celkem"), 100, 20, Qt::AlignRight},
                       {QStringLiteral("5"), QStringLiteral("Pohyb"), 50, 20, Qt::AlignRight},
                       {QStringLiteral("6"), QStringLiteral("Příjmový doklad"), 120, 20, Qt::AlignLeft}});
    // The supplier is one organisational unit of the partner: joined on both
    // keys, each receipt is listed once.
    QSqlQuery dotaz = Sql::exec(
        TQZ_F_DATA::instance().Connection(),
        QStringLiteral("select dod.nazev1, poh.dat_poh, poh.mnoz, poh.kc_jedn, poh.kc_nakup, poh.pohyb, "
                       "poh.d_doklad from ") +
            Tab_pohyby + QStringLiteral(" poh left join ") + Tab_partneri +
            QStringLiteral(" dod on dod.ico = poh.d_ico and dod.orgj = poh.d_orgj "
                           "where poh.cvyr = ? and poh.pohyb < 50 order by poh.dat_poh desc, poh.id desc"),
        {kod});
    // The left join keeps a movement whose partner is not found; its supplier is then an empty
    // text.
    while (dotaz.next())
        seznam.pridejRadek({dotaz.value(0).toString().trimmed(),
                            NumberMask::formatDate(dotaz.value(1).toDateTime().date()),
                            CzechNumberText::writeDecimal(dotaz.value(2).toDouble(), DesetinyMnozstvi),
                            NumberMask::format(Money::fromSql(dotaz.value(3)), MaskaNakupu),
                            NumberMask::format(Money::fromSql(dotaz.value(4)), MaskaNakupu),
                            QString::number(dotaz.value(5).toInt()), dotaz.value(6).toString().trimmed()});
    return seznam;
}
