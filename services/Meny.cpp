/*
 * Finds the sign to print for a currency code, falling back step by step so that the result is
 * never empty.
 */
#include "services/Meny.h"

#include "db/Parametry.h"
#include "db/Vyhledavani.h"

QString ZnackaMeny(const QString &kodMeny)
{
    QString znacka;
    if (!kodMeny.isEmpty())
        znacka = HodnotaCiselniku(70, kodMeny, QString(), true).trimmed();
    // Reached only when the list gave nothing, so a sign entered there wins over this one.
    if (znacka.isEmpty() && kodMeny == QLatin1String("EUR"))
        znacka = QStringLiteral("€");
    return znacka.isEmpty() ? QStringLiteral("Kč") : znacka;
}

QString AktualniMena()
{
    const QString mena = HodnotaParametru(QStringLiteral("MENA_AKT")).trimmed();
    return mena.isEmpty() ? QStringLiteral("CZK") : mena;
}

QString ZnackaAktualniMeny()
{
    return ZnackaMeny(AktualniMena());
}
