/*
 * Replaces one item code by another in the requested order items and supplies the figures and
 * checks to show beforehand. podminkaNahrady and hodnotyNahrady belong together as a condition and
 * its bound values; the sum, the count, the locking select and the update all use them and so
 * address the same rows. provedNahraduPolozek does not repeat the checks of zkontrolujNahradu.
 */
#include "orders/logic/OrderItemReplacement.h"

#include "core/Rounding.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "orders/logic/HeldOrders.h"
#include "services/stock/SkladZbozi.h"

#include <QList>

namespace
{
// The requested items of the code, of one order when given.
QString podminkaNahrady(int zakazka)
{
    // One question mark for the code and a second for the order; hodnotyNahrady must supply the
    // values in the same number and order.
    QString sql = QStringLiteral(" where puvod = 'P' and cvyr = ?");
    if (zakazka != 0)
        sql += QStringLiteral(" and zakazka = ?");
    return sql;
}

QVariantList hodnotyNahrady(const QString &cvyr, int zakazka)
{
    QVariantList hodnoty{cvyr};
    if (zakazka != 0)
        hodnoty << zakazka;
    return hodnoty;
}
} // namespace

InfoPuvodniPolozky infoPuvodniPolozky(const QString &cvyr, int zakazka, int stredisko, int ucetZasob)
{
    InfoPuvodniPolozky info;
    info.nazev = PoleCenikuText(cvyr, QStringLiteral("NVYR"), true);
    info.naSklade = PoleSkladuReal(stredisko, cvyr, ucetZasob, QStringLiteral("MNOZ"), true);
    info.cena = PoleSkladuCastka(stredisko, cvyr, ucetZasob, QStringLiteral("CENA"), false);
    // A sum over no rows is null and converts to 0, so a code that nobody requested shows 0 here
    // and in celkem.
    info.pozadovano = Sql::value(TQZ_F_DATA::instance().Connection(),
                                 QStringLiteral("select sum(mnoz) as pozadovano from ") + Tab_polozky +
                                     podminkaNahrady(zakazka),
                                 hodnotyNahrady(cvyr, zakazka))
                          .toDouble();
    // A stock price of 12.50 and 4 requested pieces give 50, rounded to DesetinyCastky places.
    info.celkem = info.cena.timesRounded(info.pozadovano, DesetinyCastky);
    return info;
}

InfoNovePolozky infoNovePolozky(const QString &cvyr, int stredisko, int ucetZasob)
{
    InfoNovePolozky info;
    info.nazev = PoleCenikuText(cvyr, QStringLiteral("NVYR"), true);
    info.nakupni = PoleCenikuReal(cvyr, QStringLiteral("KC_NAKUP"), false);
    info.prodejni = PoleCenikuReal(cvyr, QStringLiteral("KC_PRODEJ"), false);
    info.naSklade = PoleSkladuReal(stredisko, cvyr, ucetZasob, QStringLiteral("MNOZ"), true);
    return info;
}

std::optional<ChybaNahrady> zkontrolujNahradu(const NahradaPolozek &nahrada)
{
    // The order number 0 stands for all orders and is not looked up. The first failed check ends
    // the method and names the field it concerns.
    if (nahrada.zakazka != 0 && !ExistujeZakazka(QString::number(nahrada.zakazka)))
        return ChybaNahrady{QStringLiteral("Zadaná zakázka neexistuje!"), PoleNahrady::Zakazka};
    if (!ExistujeCenik(nahrada.puvodni))
        return ChybaNahrady{QStringLiteral("Zadaná původní položka neexistuje!"), PoleNahrady::Puvodni};
    if (!ExistujeCenik(nahrada.nova))
        return ChybaNahrady{QStringLiteral("Zadaná nová položka neexistuje!"), PoleNahrady::Nova};
    return std::nullopt;
}

int pocetNahrazovanychPolozek(const NahradaPolozek &nahrada)
{
    // Counted without a lock, so the number can differ from what provedNahraduPolozek returns if
    // items change in between.
    return Sql::value(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select count(*) from ") + Tab_polozky + podminkaNahrady(nahrada.zakazka),
                      hodnotyNahrady(nahrada.puvodni, nahrada.zakazka))
        .toInt();
}

int provedNahraduPolozek(const NahradaPolozek &nahrada)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const QString nazev = PoleCenikuText(nahrada.nova, QStringLiteral("NVYR"), true);
    // Serves the select and the update; the update puts the new code and name in front, as its set
    // clause precedes the condition.
    const QVariantList hodnoty = hodnotyNahrady(nahrada.puvodni, nahrada.zakazka);

    Transakce transakce(db);
    // Where the dialect offers row locks, the matching items are locked before they are changed.
    // The fixed order by id keeps two replacements running at once from waiting for each other
    // crosswise.
    QSqlQuery radky = Sql::exec(db,
                                QStringLiteral("select id, zakazka from ") + Tab_polozky +
                                    podminkaNahrady(nahrada.zakazka) + QStringLiteral(" order by id") +
                                    Dialect::of(db).forUpdate(),
                                hodnoty);
    QList<qint64> ids;
    // One entry per item, so an order with several matching items appears repeatedly.
    QList<int> zakazky;
    while (radky.next()) {
        ids.append(radky.value(0).toLongLong());
        zakazky.append(radky.value(1).toInt());
    }
    // Stands between the lock and the update, so an error thrown here ends the work before any
    // item is rewritten.
    odmitniDrzeneZakazky(db, zakazky);
    // The same condition as the locked select: one statement rewrites them all.
    Sql::exec(db,
              QStringLiteral("update ") + Tab_polozky + QStringLiteral(" set cvyr = ?, nvyr = ?") +
                  podminkaNahrady(nahrada.zakazka),
              QVariantList{nahrada.nova, nazev} + hodnoty);
    transakce.commit();
    // The number of items locked, which the update then rewrote under the same condition.
    return static_cast<int>(ids.size());
}
