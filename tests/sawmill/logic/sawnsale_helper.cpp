// Books sawn-timber sales one after another into the PostgreSQL test
// database named on the command line, each of one row of its own bundle
// (process * 100 + n), with the numbers proposed before the booking and
// raised whenever the invoice number was taken meanwhile, as the clerk's Yes
// does. Writes "pripojeno" once connected and waits for a line on its input,
// so that both processes begin together; writes "hotovo" at the end.
// Usage: sawnsale_helper <database> <process index> <sales>

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "sawmill/logic/SawnSaleBooking.h"
#include "sawmill/logic/SawnSaleLines.h"
#include "sawmill/logic/VypocetFaktury.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = args.at(1);
    const int proces = args.at(2).toInt();
    const int prodeju = args.at(3).toInt();
    Relace().AktualniUzivatel = QStringLiteral("proces%1").arg(proces);
    Relace().AktualniObdobi = QStringLiteral("202403");
    try {
        TQZ_F_DATA::instance().Pripoj(settings);
        std::puts("pripojeno");
        std::fflush(stdout);
        std::string start;
        std::getline(std::cin, start);
        for (int i = 0; i < prodeju; ++i) {
            SawnSaleItem r;
            r.druh = QStringLiteral("S");
            r.stredisko = 5001;
            r.balik = proces * 100 + i;
            r.ucet_zasob = 1;
            r.BOS = QStringLiteral("S");
            r.rozmtlo = 25;
            r.rozmsir = 100;
            r.rozmdel = 4;
            r.kusy = 1;
            r.kubiky = 0.1;
            r.cvyr = r.cvyrPuv = QStringLiteral("1101010250");
            r.kc_nakup = r.KC_Puv = Money::fromWhole(100);
            r.cena = Money::fromWhole(5000);
            r.DPH = 21;
            SawnSaleDocument d;
            d.MD_Polozky = {r};
            d.VetaHlavicka.pohyb = 51;
            d.VetaHlavicka.cisfa = DalsiCisloFaktury();
            d.VetaHlavicka.dodlist = DalsiCisloDodlistu();
            SestavRadky(d);
            VypocetFaktury(d).proved(QString());
            while (ZauctujProdejReziva(d, 21).cisloObsazeno) {
                ++d.VetaHlavicka.cisfa;
                d.VetaHlavicka.dodlist = DalsiCisloDodlistu();
            }
        }
        TQZ_F_DATA::instance().Odpoj();
    } catch (const VelorError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.zprava()));
        return 1;
    }
    std::puts("hotovo");
    std::fflush(stdout);
    return 0;
}
