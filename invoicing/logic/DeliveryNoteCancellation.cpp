/*
 * Cancels a delivery note by undoing its stock effect and keeping its register row as a cancelled
 * record. The row is locked and checked first, then its kind decides the path: timber and log
 * movements are read, posted back to stock and deleted with the print image, while other kinds are
 * left to the key record's own deletion. The row is rewritten last, and one transaction spans all
 * of it, so an error on the way leaves both stock and register as they were.
 */
#include "invoicing/logic/DeliveryNoteCancellation.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/TDodlist.h"
#include "services/stock/SkladPily.h"
#include "services/stock/VsechnyRadky.h"

#include <vector>

namespace
{
const QString Zruseny = QStringLiteral("!");

QSqlDatabase spojeni()
{
    return TQZ_F_DATA::instance().Connection();
}

// The note's movements in a sawmill table, locked to the end of the transaction.
template <typename Pohyb>
std::vector<Pohyb> pohybyDodacihoListu(const QString &tabulka, int dodlist,
                                       bool (*nacti)(const QSqlRecord &, Pohyb &))
{
    // A row that cannot be read stops the cancellation instead of being left out, as stock would
    // otherwise come back incomplete.
    std::vector<Pohyb> pohyby;
    for (const QSqlRecord &radek : VsechnyRadky(spojeni(),
                                                QStringLiteral("select * from ") + tabulka +
                                                    QStringLiteral(" where dodlist = ? order by id") +
                                                    TQZ_F_DATA::instance().dialect().forUpdate(),
                                                {dodlist})) {
        pohyby.emplace_back();
        if (!nacti(radek, pohyby.back()))
            throw VelorError(QStringLiteral("Pohyb dodacího listu %1 v tabulce %2 nelze přečíst.")
                                 .arg(dodlist)
                                 .arg(tabulka));
    }
    return pohyby;
}

void smazRadkyDodacihoListu(const QStringList &tabulky, int dodlist)
{
    for (const QString &tabulka : tabulky)
        Sql::exec(spojeni(), QStringLiteral("delete from ") + tabulka + QStringLiteral(" where dodlist = ?"),
                  {dodlist});
}

// The sale stored the bundles' quantities positive and took them out of
// stock negated: posted as stored, they come back.
void vratRezivo(int dodlist)
{
    std::vector<TRec_RPohyby> pohyby = pohybyDodacihoListu(Tab_rpohyby, dodlist, NactiVetuRPohyby);
    // The return is posted under today's date, not the date of the sale.
    for (TRec_RPohyby &pohyb : pohyby)
        pohyb.datum = todayAtMidnight();
    ZapisSkladuRezivaDokladu(pohyby);
    smazRadkyDodacihoListu({Tab_rpohyby, Tab_faktzahlavi, Tab_faktpolozky}, dodlist);
}

// The same for the logs of a log sale.
void vratKulatinu(int dodlist)
{
    // The movements must be read before the deletion below, which removes the rows they come from.
    ZapisSkladuKulatinyDokladu(pohybyDodacihoListu(Tab_porezpol, dodlist, NactiVetuPorezPol));
    smazRadkyDodacihoListu({Tab_porezpol, Tab_faktzahlavi, Tab_faktpolozky}, dodlist);
}
} // namespace

bool deliveryNoteTransferred(const QDateTime &datVys)
{
    QString davka;
    QString datum;
    if (!NactiPosledniPrevod(davka, datum))
        return false;
    // The day itself counts: a transfer of 31 March covers a note issued on 31 March but not one
    // of 1 April. A date that cannot be parsed gives false.
    const QDate prevod = PrectiDatum(datum.trimmed());
    return prevod.isValid() && prevod >= datVys.date();
}

void cancelDeliveryNote(qint64 id, const QString &duvod)
{
    Transakce transakce;
    // The lock makes a second cancellation of the same note wait; it then finds the mark set and
    // throws, so the goods are not returned twice.
    const std::vector<QSqlRecord> radky =
        VsechnyRadky(spojeni(),
                     QStringLiteral("select * from ") + Tab_faktury + QStringLiteral(" where id = ?") +
                         TQZ_F_DATA::instance().dialect().forUpdate(),
                     {id});
    if (radky.empty())
        throw VelorError(QStringLiteral("Dodací list již neexistuje."));
    TDodlist veta;
    veta.NactiPole(radky.front());
    // Cancelled by someone else since the user was asked.
    if (veta.znak == Zruseny)
        throw VelorError(QStringLiteral("Nelze zrušit zrušený dodací list!"));

    if (veta.druh == QLatin1String("R")) {
        vratRezivo(veta.dodlist);
    } else if (veta.druh == QLatin1String("M")) {
        vratKulatinu(veta.dodlist);
    } else {
        TDodlistKlic klic;
        klic.dodlist = veta.dodlist;
        klic.Vymaz();
    }

    veta.pozn = duvod;
    veta.znak = Zruseny;
    veta.dat_vys = todayAtMidnight();
    // Copies the date just set, so this line has to follow the one above.
    veta.dat_spla = veta.dat_vys;
    veta.Zapis(AkceUpdate);
    transakce.commit();
}
