/*
 * Reads warehouses or centres from the database into an offer and turns the offer into one chosen
 * code. NabidkaSkladu and NabidkaStredisek gather the rows and the row to open on; vyber then
 * decides whether the user has to be asked at all. The overloads without a UkazSeznam pass
 * VyberZeSeznamu, and the user's centre is taken from Relace() at each call.
 */
#include "frame/pickers/VyberStrediska.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/pickers/QZ_U_SYS20.h"

#include <cstdlib>

namespace
{
const QString TabCis01 = QStringLiteral("cis01");

QSqlDatabase db()
{
    return TQZ_F_DATA::instance().Connection();
}

// The start row: that of the user's centre, the last one when several match.
void nastavStart(NabidkaVyberu &nabidka, int aktualniStredisko)
{
    // The loop runs to the end without a break, which is what makes the last match win; with no
    // match the start row stays 1.
    for (size_t i = 0; i < nabidka.radky.size(); ++i)
        if (nabidka.radky[i].kod == aktualniStredisko)
            nabidka.startRadek = static_cast<int>(i) + 1;
}

// The rows of code list 1 that the test lets through.
NabidkaVyberu zCiselniku1(const std::function<bool(int)> &nabidnout)
{
    NabidkaVyberu nabidka;
    QSqlQuery query = Sql::exec(db(), QStringLiteral("select kod, obsah from ") + TabCis01 +
                                          QStringLiteral(" order by kod"));
    while (query.next()) {
        // Noted before the test, so a code list whose rows are all refused still counts as a
        // source with rows, and vyber then shows an empty list instead of returning the default.
        nabidka.zdrojMaRadky = true;
        const int kod = query.value(0).toInt();
        if (nabidnout(kod))
            nabidka.radky.push_back({kod, query.value(1).toString()});
    }
    return nabidka;
}

// The list's rows mirror nabidka.radky one to one, so the row number that comes back, less one,
// finds the code; the displayed texts are not parsed.
int vyber(const NabidkaVyberu &nabidka, int vychozi, const QString &popisekKodu, const QString &titulek,
          const UkazSeznam &ukaz)
{
    if (!nabidka.zdrojMaRadky)
        return vychozi;
    if (nabidka.radky.size() == 1)
        return nabidka.radky.front().kod;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), popisekKodu, 80, 10, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Název"), 300, 100, Qt::AlignLeft}});
    for (const NabidkaVyberu::Radek &radek : nabidka.radky)
        seznam.pridejRadek({QString::number(radek.kod), radek.obsah});
    const int pocet = seznam.pocetRadku();
    const int zvoleny = ukaz(VolajiciDataModul, seznam, nabidka.startRadek, titulek, true, pocet > 10);
    if (zvoleny < 1 || zvoleny > pocet)
        return 0;
    return nabidka.radky[static_cast<size_t>(zvoleny - 1)].kod;
}
} // namespace

bool JeKodSkladu(int kod)
{
    // 5001 passes and 5000 does not. Codes 1 to 999 pass here and in JeKodStrediska too, so both
    // choices offer them.
    return kod % 1000 != 0;
}

bool JeKodStrediska(int kod)
{
    // 7 and 5000 pass, 5001 does not, and neither does 1000000, as multiples of a million are left
    // out; 0 still passes by the first condition.
    return std::abs(kod) < 1000 || (kod % 1000 == 0 && kod % 1000000 != 0);
}

NabidkaVyberu NabidkaSkladu(bool zCiselniku, int aktualniStredisko)
{
    NabidkaVyberu nabidka;
    if (zCiselniku) {
        nabidka = zCiselniku1(JeKodSkladu);
    } else {
        QSqlQuery query = Sql::exec(db(), QStringLiteral("select distinct stredisko from ") + Tab_sklad +
                                              QStringLiteral(" order by stredisko"));
        while (query.next())
            nabidka.radky.push_back({query.value(0).toInt(), QString()});
        // No row is filtered out in this branch, so the collected rows alone tell whether the
        // source had any.
        nabidka.zdrojMaRadky = !nabidka.radky.empty();
        // Named once the codes are read: the name lookup runs on the same connection.
        for (NabidkaVyberu::Radek &radek : nabidka.radky)
            radek.obsah = HodnotaCiselniku(1, QString::number(radek.kod), QString(), true);
    }
    // Needs the finished rows, because the start row is a position among them.
    nastavStart(nabidka, aktualniStredisko);
    return nabidka;
}

NabidkaVyberu NabidkaStredisek(int aktualniStredisko)
{
    NabidkaVyberu nabidka = zCiselniku1(JeKodStrediska);
    nastavStart(nabidka, aktualniStredisko);
    return nabidka;
}

int VyberSkladu(int vychozi, bool zCiselniku)
{
    return VyberSkladu(vychozi, zCiselniku, VyberZeSeznamu);
}

int VyberSkladu(int vychozi, bool zCiselniku, const UkazSeznam &ukaz)
{
    return vyber(NabidkaSkladu(zCiselniku, Relace().AktualniStredisko), vychozi, QStringLiteral("Kód skladu"),
                 QStringLiteral("Vyberte sklad"), ukaz);
}

int VyberStrediska(int vychozi)
{
    return VyberStrediska(vychozi, VyberZeSeznamu);
}

int VyberStrediska(int vychozi, const UkazSeznam &ukaz)
{
    return vyber(NabidkaStredisek(Relace().AktualniStredisko), vychozi, QStringLiteral("Kód střediska"),
                 QStringLiteral("Vyberte středisko"), ukaz);
}
