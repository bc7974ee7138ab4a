// A second user starting invoice entry from an order, in a process of its
// own: connects to the PostgreSQL test database given, tries the entry (a
// header window that saves nothing stands in) and writes every box shown as
// "ZPRAVA text", then "KONEC".
// Usage: fak20_helper <database> <order number>

#include "db/QZ_U_DATA.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "records/TPolozkyMD.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"
#include "tests/support/ZpravyNaVystup.h"

#include <QApplication>
#include <iostream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return 2;
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = args.at(1);
    TQZ_F_DATA::instance().Pripoj(settings);
    prihlas(QStringLiteral("spravce"), true);
    ZpravyNaVystup boxes;
    setMessageHandler(&boxes);
    {
        TQZ_F_FAK20 okno(nullptr);
        okno.collaborators.zahlavi = [](const VolaniZahlavi &volani) { return volani.vol_stav; };
        TPolozkyMDData polozky;
        okno.FakturaProdejZeZakazkySpust(args.at(2).toInt(), polozky);
    }
    std::cout << "KONEC" << std::endl;
    setMessageHandler(nullptr);
    TQZ_F_DATA::instance().Odpoj();
    return 0;
}
