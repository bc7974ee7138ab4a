#include "services/Meny.h"

#include "db/Parametry.h"
#include "db/Vyhledavani.h"

QString ZnackaMeny(const QString &kodMeny)
{
    QString znacka;
    if (!kodMeny.isEmpty())
        znacka = HodnotaCiselniku(70, kodMeny, QString(), true).trimmed();
    if (znacka.isEmpty() && kodMeny == QLatin1String("EUR"))
        znacka = QStringLiteral("€");
    return znacka.isEmpty() ? QStringLiteral("Kč") : znacka;
}

QString ZnackaAktualniMeny()
{
    const QString mena = HodnotaParametru(QStringLiteral("MENA_AKT")).trimmed();
    return ZnackaMeny(mena.isEmpty() ? QStringLiteral("CZK") : mena);
}
