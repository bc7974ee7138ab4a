// Saves a new order under a proposed number the way the order header does,
// against the PostgreSQL database named on the command line: it reports
// "ready", waits for "save" on standard input and reports the number saved.
// Usage: hlavicka_helper <database> <proposed number>

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "orders/logic/OrderHeaderSave.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = args.at(1);
    try {
        TQZ_F_DATA &data = TQZ_F_DATA::instance();
        data.Pripoj(settings);
        std::printf("ready\n");
        std::fflush(stdout);
        std::string line;
        while (std::getline(std::cin, line) && line != "save") {
        }
        TZakazky veta;
        veta.zakazka = args.at(2).toInt();
        veta.nazev = QStringLiteral("Druhý uživatel");
        UlozZakazku(veta, AkceNew, true);
        std::printf("%d\n", veta.zakazka);
        std::fflush(stdout);
        data.Odpoj();
    } catch (const VelorError &chyba) {
        std::fprintf(stderr, "%s\n", chyba.what());
        return 1;
    }
    return 0;
}
