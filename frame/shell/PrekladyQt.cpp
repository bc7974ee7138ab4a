#include "frame/shell/PrekladyQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool NactiPrekladyQt()
{
    // Owned by the application, which keeps using it to the end of the run.
    auto *preklad = new QTranslator(QCoreApplication::instance());
    const QString slozka = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // "qt_cs" gathers the catalogues of every Qt module; "qtbase_cs" alone where only it is installed.
    if (!preklad->load(QStringLiteral("qt_cs"), slozka) &&
        !preklad->load(QStringLiteral("qtbase_cs"), slozka)) {
        delete preklad;
        return false;
    }
    QCoreApplication::installTranslator(preklad);
    return true;
}
