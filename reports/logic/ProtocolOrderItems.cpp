/*
 * Reads an order's rows in one pass, then works out the power balance and its printed fields from
 * them. The pass carries one piece of state, the latest product row, from which the component and
 * part rows after it take their parent's data. The finished items go to protocolPowerBalance, and
 * a row of its result can go to protocolPowerFields.
 */
#include "reports/logic/ProtocolOrderItems.h"

#include "core/NumberMask.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "orders/logic/OrderItems.h"
#include "records/TPolozkyDB.h"

#include <QSqlQuery>

std::vector<TPolozkaMD> protocolOrderItems(int zakazka)
{
    // The loop relies on this order: a product must be read before its components and parts, or
    // they would take over the data of the product before.
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                dotazPolozekSKartou(QStringLiteral(
                                    "radek.zakazka = ? order by radek.polozka, radek.komponenta, radek.soucastka")),
                                {zakazka});
    std::vector<TPolozkaMD> polozky;
    TPolozkyDB radekDb;
    TPolozkaMD produkt;
    while (dotaz.next()) {
        TPolozkaMD r = radekPolozky(dotaz.record(), radekDb);
        r.X.clear();
        if (r.PORADI_K == 0) {
            r.POLOZKA = r.CVYR;
            r.POLOZKA_N = r.NVYR;
            r.mnoz_puv = r.MNOZ;
            // Copied before DopocitejPolozku runs, so the rows that follow inherit the values as
            // they were read.
            produkt = r;
        } else if (r.PORADI_S == 0) {
            r.TYP = QStringLiteral("K");
            r.POLOZKA = produkt.CVYR;
            r.POLOZKA_N = produkt.NVYR;
            r.KOMPONENTA = r.CVYR;
            r.KOMPONENTA_N = r.NVYR;
        }
        // A product's own row gets its own period and dates here, because produkt has just been
        // set from it.
        r.vyrobek_obd = produkt.OBDOBI;
        r.vyrobek_poz = produkt.DAT_POZ;
        r.vyrobek_pln = produkt.DAT_PLN;
        DopocitejPolozku(r);
        r.vyrobek_X = QStringLiteral("X");
        if (r.TYP == QLatin1String("K")) {
            r.CVYR_UPR = QStringLiteral("            - ") + r.CVYR;
            r.NVYR_UPR = QStringLiteral("         - ") + r.NVYR;
        }
        polozky.push_back(std::move(r));
    }
    return polozky;
}

std::vector<TBilanceVykonu> protocolPowerBalance(const std::vector<TPolozkaMD> &polozky)
{
    // The pointers refer to the caller's elements, so polozky must stay unchanged while the
    // balance is computed.
    std::vector<const TPolozkaMD *> radky;
    radky.reserve(polozky.size());
    for (const TPolozkaMD &r : polozky)
        radky.push_back(&r);
    std::vector<TBilanceVykonu> bilance;
    VypocetBilanceVykonu(radky, bilance);
    return bilance;
}

QStringList protocolPowerFields(const TBilanceVykonu *produkt)
{
    if (!produkt)
        return QStringList(5, QString());
    const QString dveDesetiny = QStringLiteral("#0.00");
    // The list order is the field order. A simultaneity of 0.75 gives "0,75".
    return {QString::number(produkt->HLAVNIJISTIC),
            NumberMask::format(static_cast<long double>(produkt->SOUDOBOST), dveDesetiny),
            QString::number(produkt->UPRAVENYZVYKON),
            NumberMask::format(static_cast<long double>(produkt->VVYKON), dveDesetiny),
            produkt->POCITAT_BILANCI ? NumberMask::format(static_cast<long double>(produkt->BILANCE), dveDesetiny)
                                     : QString()};
}
