// Opens an embedded database file as a session of the program does, in a
// process of its own: the test runs it as an ordinary user when it runs as
// root, whom no file permission stops. Reports "PRIPOJENO" or "CHYBA" and
// the message; "zapis" then writes a row and reports "ZAPSANO" or "CHYBA";
// "drz" holds the session until a line comes on standard input.
// Usage: soubor_helper <file> [zapis|drz]

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QCoreApplication>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.size() > 3)
        return 2;
    ConnectionSettings settings;
    settings.file = args.at(1);
    const QString prikaz = args.value(2);
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    try {
        data.Pripoj(settings);
        std::cout << "PRIPOJENO" << std::endl;
        if (prikaz == QLatin1String("zapis")) {
            Sql::exec(data.Connection(),
                      QStringLiteral("insert into cis03 (kod, obsah) values ('ZAP', 'zápis')"));
            std::cout << "ZAPSANO" << std::endl;
        } else if (prikaz == QLatin1String("drz")) {
            std::string line;
            std::getline(std::cin, line);
        }
        data.Odpoj();
    } catch (const VelorError &chyba) {
        std::cout << "CHYBA " << chyba.zprava().simplified().toStdString() << std::endl;
        return 1;
    }
    return 0;
}
