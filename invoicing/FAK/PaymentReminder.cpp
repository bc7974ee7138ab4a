#include "invoicing/FAK/PaymentReminder.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/WordPrint.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "invoicing/FAK/ReminderDocument.h"
#include "invoicing/FAK/ReminderReport.h"
#include "orders/ZAK/OfferPrintChoice.h"
#include "services/DocumentPlaceholders.h"

#include <QApplication>
#include <QSqlQuery>

namespace
{
const QString KodStandardniUpominky = QStringLiteral("standard");
const QString ChybaUpominky = QStringLiteral("ERR4663");
} // namespace

ReminderSource reminderSource(int dodlist)
{
    if (!NactiDodlist(dodlist))
        throw VelorError(QStringLiteral("Dodací list %1 neexistuje.").arg(dodlist));
    ReminderSource zdroj;
    zdroj.dodaci.NactiPole(ADOQueryFAK());
    zdroj.banka = bankOfCode(HodnotaParametru(QStringLiteral("BANKA")).trimmed());
    return zdroj;
}

QString reminderRefusal(const TDodlist &dodaci)
{
    if (dodaci.znak.trimmed() == QLatin1String("!"))
        return QStringLiteral("Upomínka nelze vystavit u zrušeného dodacího listu!");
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

std::optional<QString> chooseReminderDocument(const std::vector<ReminderTemplate> &dokumenty,
                                              const UkazSeznam &ukaz)
{
    if (dokumenty.empty())
        return KodStandardniUpominky;
    if (dokumenty.size() == 1)
        return dokumenty.front().kod;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód "), 80, 20, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Název dokumentu"), 400, 60, Qt::AlignLeft}});
    for (const ReminderTemplate &d : dokumenty)
        seznam.pridejRadek({d.kod, d.obsah});
    seznam.pridejRadek({KodStandardniUpominky, QStringLiteral("Tisk bez použití formuláře")});
    const int radek =
        ukaz(QStringLiteral("FAK01"), seznam, 1, QStringLiteral("Vyberte druh dokumentu"), true, false);
    if (radek <= 0)
        return std::nullopt;
    return seznam.hodnota(radek, QStringLiteral("kod"));
}

QString reminderPeriod(int obdobi)
{
    const QString text = QString::number(obdobi);
    return text.left(4) + u'/' + text.right(2);
}

QString reminderAccount(const TCiselnik07 &banka)
{
    return banka.ucet.trimmed() + u'/' + banka.banka.trimmed();
}

void Upominka(int dodlist)
{
    Upominka(dodlist, VyberZeSeznamu);
}

void Upominka(int dodlist, const UkazSeznam &ukaz)
{
    try {
        const ReminderSource zdroj = reminderSource(dodlist);
        if (const QString duvod = reminderRefusal(zdroj.dodaci); !duvod.isEmpty()) {
            Upozorneni(duvod);
            return;
        }
        const std::optional<QString> volba = chooseReminderDocument(reminderDocuments(), ukaz);
        if (!volba)
            return;
        if (isStandardKind(*volba)) {
            ZobrazSestavu(reminderReport(zdroj, QDate::currentDate()), QApplication::activeWindow());
            return;
        }
        if (!ZjistiDostupnostWordu()) {
            ukazZpravu({ChybovyTitulek, TextWordNeniProTisk, QMessageBox::Critical});
            return;
        }
        TiskUpominkyDoDokumentu(reminderPlaceholders(zdroj, QDate::currentDate()), *volba);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaUpominky, chyba);
    }
}
