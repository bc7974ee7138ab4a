/*
 * Builds the SQL that keeps a partner name beside each order. insertRows, deleteRow and
 * renamePartner produce statement texts, orderPartnerTriggers ties them to changes of orders and
 * partners, and orderPartnerNames joins the triggers with the statement that fills the table from
 * existing orders. Nothing runs until addOrderPartnerNames hands the description to addKeptTable.
 */
#include "db/OrderPartnerNames.h"

#include "db/Tabulky.h"

namespace
{
// The rows of the orders meeting a condition on the order (alias z).
QString insertRows(const QString &orderCondition = QStringLiteral("true"))
{
    // The left join keeps an order whose partner is not found, with a null name. Without a
    // condition the statement covers all orders.
    return QStringLiteral("insert into ") + Tab_zakazky_partneri +
           QStringLiteral(" (zakazka_id, zakazka, ico, orgj, nazev_partner) select z.id, z.zakazka, z.ico, "
                          "z.orgj, p.nazev1 from ") +
           Tab_zakazky + QStringLiteral(" z left join ") + Tab_partneri +
           QStringLiteral(" p on p.ico = z.ico and p.orgj = z.orgj where ") + orderCondition;
}

QString deleteRow(const QString &orderId)
{
    return QStringLiteral("delete from ") + Tab_zakazky_partneri + QStringLiteral(" where zakazka_id = ") +
           orderId;
}

// The name of the partner of that IČO and ORGJ (row is its alias), written
// anew into the rows of its orders.
QString renamePartner(const QString &row)
{
    // The name is looked up again instead of being taken from the row, so a pair no partner has
    // any more gets null. The subselect must find one partner at most.
    return QStringLiteral("update ") + Tab_zakazky_partneri +
           QStringLiteral(" set nazev_partner = (select p.nazev1 from ") + Tab_partneri +
           QStringLiteral(" p where p.ico = ") + Tab_zakazky_partneri + QStringLiteral(".ico and p.orgj = ") +
           Tab_zakazky_partneri + QStringLiteral(".orgj) where ico = ") + row +
           QStringLiteral(".ico and orgj = ") + row + QStringLiteral(".orgj");
}

// "is distinct from" treats null as a value: a change from null to 5 counts, whereas "<>" would
// give null and miss it.
const QString OrderKeyChanged =
    QStringLiteral("old.id is distinct from new.id or old.zakazka is distinct from new.zakazka or "
                   "old.ico is distinct from new.ico or old.orgj is distinct from new.orgj");
const QString PartnerNameChanged =
    QStringLiteral("old.ico is distinct from new.ico or old.orgj is distinct from new.orgj or "
                   "old.nazev1 is distinct from new.nazev1");

// A changed order is deleted before it is inserted again; in the reverse order, an unchanged id
// would lose its new row. A partner moved from one key to another needs both renames, the old key
// to drop the name and the new one to receive it.
std::vector<KeptTrigger> orderPartnerTriggers()
{
    const QString onOrders = QStringLiteral(" on ") + Tab_zakazky;
    const QString onPartners = QStringLiteral(" on ") + Tab_partneri;
    const QString old = QStringLiteral("old");
    const QString neu = QStringLiteral("new");
    return {{QStringLiteral("zakazky_partneri_zakazka_vlozena"),
             QStringLiteral("insert") + onOrders,
             {},
             {insertRows(QStringLiteral("z.id = new.id"))}},
            {QStringLiteral("zakazky_partneri_zakazka_zmenena"),
             QStringLiteral("update of id, zakazka, ico, orgj") + onOrders,
             OrderKeyChanged,
             {deleteRow(QStringLiteral("old.id")), insertRows(QStringLiteral("z.id = new.id"))}},
            {QStringLiteral("zakazky_partneri_zakazka_vymazana"),
             QStringLiteral("delete") + onOrders,
             {},
             {deleteRow(QStringLiteral("old.id"))}},
            {QStringLiteral("zakazky_partneri_partner_vlozen"),
             QStringLiteral("insert") + onPartners,
             {},
             {renamePartner(neu)}},
            {QStringLiteral("zakazky_partneri_partner_zmenen"),
             QStringLiteral("update of ico, orgj, nazev1") + onPartners,
             PartnerNameChanged,
             {renamePartner(old), renamePartner(neu)}},
            {QStringLiteral("zakazky_partneri_partner_vymazan"),
             QStringLiteral("delete") + onPartners,
             {},
             {renamePartner(old)}}};
}
} // namespace

KeptTable orderPartnerNames()
{
    return {Tab_zakazky_partneri, orderPartnerTriggers(), insertRows()};
}

void addOrderPartnerNames(const QSqlDatabase &db)
{
    addKeptTable(db, orderPartnerNames());
}
