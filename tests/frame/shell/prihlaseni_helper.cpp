// Logs in as a second instance of the program would: with the connection
// settings kept in the given settings folder, and the user name and password
// given. Reports on standard output ("PRIHLASEN", or every box shown and then
// "ODMITNUT"), holds the session until a line "konec" arrives on standard
// input, logs out and reports "ODHLASEN".
// Usage: prihlaseni_helper <settings folder> <user> <password>

#include "frame/messages/Zpravy.h"
#include "frame/shell/Prihlaseni.h"
#include "tests/support/ZpravyNaVystup.h"

#include <QCoreApplication>
#include <QSettings>
#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4)
        return 2;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, args.at(1));
    QCoreApplication::setOrganizationName(QStringLiteral("Tavrix"));
    QCoreApplication::setApplicationName(QStringLiteral("Velor"));
    ZpravyNaVystup boxes;
    setMessageHandler(&boxes);

    if (!PrihlaseniKDatabazi(args.at(2), args.at(3))) {
        std::cout << "ODMITNUT" << std::endl;
        return 1;
    }
    std::cout << "PRIHLASEN" << std::endl;
    std::string line;
    while (std::getline(std::cin, line) && line != "konec") {
    }
    OdhlaseniZDatabaze();
    std::cout << "ODHLASEN" << std::endl;
    setMessageHandler(nullptr);
    return 0;
}
