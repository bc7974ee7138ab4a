/*
 * Supplies what payment reminders share: loading the note and bank, deciding whether a reminder
 * may be issued, listing the templates and formatting period and account.
 */
#include "invoicing/logic/ReminderSource.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "services/DocumentPlaceholders.h"

#include <QSqlQuery>

ReminderSource reminderSource(int dodlist)
{
    // The load must come before ADOQueryFAK is read below, as the record is taken from there.
    if (!NactiDodlist(dodlist))
        throw VelorError(QStringLiteral("Dodací list %1 neexistuje.").arg(dodlist));
    ReminderSource zdroj;
    zdroj.dodaci.NactiPole(ADOQueryFAK());
    zdroj.banka = bankOfCode(HodnotaParametru(QStringLiteral("BANKA")).trimmed());
    return zdroj;
}

QString reminderRefusal(const TDodlist &dodaci)
{
    // Checked first, so a cancelled note gets this reason even when it is also paid.
    if (dodaci.znak.trimmed() == QLatin1String("!"))
        return QStringLiteral("Upomínka nelze vystavit u zrušeného dodacího listu!");
    // Only a negative value lets the reminder through: −500 passes, 0 is refused.
    if (dodaci.kc_preplat >= Money())
        return QStringLiteral("Upomínka nelze vystavit u zaplaceného dodacího listu!");
    return {};
}

std::vector<ReminderTemplate> reminderDocuments()
{
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select kod, obsah from ") + Tab_cis15 +
                                    QStringLiteral(" where p1 = ? and p7 = ? order by id"),
                                {QStringLiteral("X"), QStringLiteral("X")});
    std::vector<ReminderTemplate> dokumenty;
    while (dotaz.next())
        dokumenty.push_back({dotaz.value(0).toString().trimmed(), dotaz.value(1).toString().trimmed()});
    return dokumenty;
}

QString reminderPeriod(int obdobi)
{
    // Relies on six digits; a shorter number would repeat digits, as 0 gives "0/0".
    const QString text = QString::number(obdobi);
    return text.left(4) + u'/' + text.right(2);
}

QString reminderAccount(const TCiselnik07 &banka)
{
    return banka.ucet.trimmed() + u'/' + banka.banka.trimmed();
}
