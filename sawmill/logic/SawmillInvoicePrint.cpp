/*
 * Holds the steps that turn a stored or entered invoice into print data. Stored lines are read in
 * order, then split into items, discount captions and the remaining lines. The remaining lines
 * feed the shared tables, which SpolecnaDataFaktury returns in a new ReportData. The discount
 * table and the totals are made afterwards, and DokonciDataFaktury writes its totals into the
 * ReportData it is given.
 */
#include "sawmill/logic/SawmillInvoicePrint.h"

#include "core/NumberMask.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "invoicing/logic/InvoicePrintData.h"
#include "services/stock/VsechnyRadky.h"

#include <QSqlRecord>

namespace
{
// TabulkaSlevFaktury appends its values by position in this order.
const QStringList SloupceSlevTisku = {QStringLiteral("typ"),    QStringLiteral("poradi"), QStringLiteral("nazev"),
                                      QStringLiteral("mnozstvi"), QStringLiteral("celkem"), QStringLiteral("spoj")};
}

std::vector<TDataFaktPolozky> UlozeneRadkyTisku(int dodlist)
{
    std::vector<TDataFaktPolozky> radky;
    // The id settles the order of lines that share a PORADI, so repeated prints come out alike.
    for (const QSqlRecord &zaznam :
         VsechnyRadky(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select * from ") + Tab_faktpolozky +
                          QStringLiteral(" where dodlist = ? order by poradi, id"),
                      {dodlist}))
        radky.emplace_back().NactiPole(zaznam);
    return radky;
}

// One pass keeps the order of the lines within both outputs. A TXT line with a designation other
// than the three captions is dropped. texSlev and ostatni are not cleared here: captions without a
// line keep their value and lines are added to what ostatni already holds, so the caller passes
// them in empty.
std::vector<TDataFaktPolozky> PolozkyTisku(const std::vector<TDataFaktPolozky> &radky, TNazvySlev &texSlev,
                                           std::vector<TDataFaktPolozky> &ostatni)
{
    std::vector<TDataFaktPolozky> polozky;
    for (const TDataFaktPolozky &r : radky) {
        if (r.typ == QLatin1String("POL")) {
            polozky.push_back(r);
        } else if (r.typ != QLatin1String("TXT")) {
            ostatni.push_back(r);
        } else if (r.oznaceni == QLatin1String("NazSlevaP")) {
            texSlev.proc = r.nazev;
        } else if (r.oznaceni == QLatin1String("NazSlevaS")) {
            texSlev.skontro = r.nazev;
        } else if (r.oznaceni == QLatin1String("NazSlevaC")) {
            texSlev.czk = r.nazev;
        }
    }
    return polozky;
}

ReportData SpolecnaDataFaktury(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> ostatni,
                               const NazvyTabulekFaktury &nazvy)
{
    InvoicePrintData faktura;
    faktura.zUlozenehoDokladu(hlavicka, std::move(ostatni));
    // InvoicePrintData files its tables under its own names; they are copied under the names of
    // the layout being printed, and its other tables are left behind.
    ReportData data;
    data.parameters = faktura.data().parameters;
    data.tables.insert(nazvy.rekapitulace, faktura.tabulka(InvoicePrintData::TabulkaRekapitulace));
    data.tables.insert(nazvy.zalohy, faktura.tabulka(InvoicePrintData::TabulkaZaloh));
    data.tables.insert(nazvy.poznamky, faktura.tabulka(InvoicePrintData::TabulkaPoznamek));
    data.tables.insert(nazvy.doprava, faktura.tabulka(InvoicePrintData::TabulkaDopravy));
    return data;
}

QString PopisSlevyTisku(bool prirazka, const QString &vlastni)
{
    if (!vlastni.isEmpty())
        return vlastni;
    return prirazka ? QStringLiteral("Přirážka ") : QStringLiteral("Sleva");
}

ReportTable TabulkaSlevFaktury(const std::vector<RadekSlevyTisku> &slevy, const TFakturaHlavicka &h,
                               const TNazvySlev &texSlev, int &spojRad)
{
    ReportTable tabulka(SloupceSlevTisku);
    // The number is raised after the zero test, so a row left out makes no gap: with spojRad at 4,
    // two remaining rows get 5 and 6, and the caller's counter ends at 6.
    const auto radek = [&](const RadekSlevyTisku &s) {
        if (s.castka.isZero())
            return;
        tabulka.appendRow({QStringLiteral("POL"), 999, s.nazev, s.mnozstvi, QVariant::fromValue(s.castka), ++spojRad});
    };
    for (const RadekSlevyTisku &s : slevy)
        radek(s);
    const QString skontro = texSlev.skontro.isEmpty() ? QStringLiteral("Skontro") : texSlev.skontro;
    // The skonto passes through the same lambda, so with an amount of 0 it is left out whatever
    // its percentage.
    radek({skontro + u' ' + NumberMask::format(static_cast<long double>(h.skontro), QStringLiteral("#0.00")) +
               QStringLiteral(" %"),
           QVariant(), h.skontro_kc});
    if (tabulka.rowCount() == 0)
        tabulka.appendRow({QString(), QVariant(), QString(), QVariant(), QVariant(), QVariant()});
    return tabulka;
}

void DokonciDataFaktury(ReportData &data, const TFakturaHlavicka &h, double celkMnoz)
{
    // The sign of sleva_p decides the direction: a quantity of 10 becomes 9.5 with -5 and 10.5
    // with 5. celkMnoz is a copy, so the caller's total stays as it was.
    if (h.sleva_p != 0)
        celkMnoz += celkMnoz * h.sleva_p / 100;
    data.parameters.insert(QStringLiteral("CelKcBez"), NumberMask::format(h.kc_celk, QStringLiteral("### ### ##0.00")));
    data.parameters.insert(QStringLiteral("CelMnoz"),
                           NumberMask::format(static_cast<long double>(celkMnoz), QStringLiteral("### ##0.000")));
}
