/*
 * Reads the current currency code from a parameter and turns a code into its sign, trimming blanks
 * on the way.
 */
#include "db/Meny.h"

#include "db/Parametry.h"
#include "db/Vyhledavani.h"

namespace
{
constexpr int CiselnikMen = 70;
}

QString AktualniMena()
{
    const QString mena = HodnotaParametru(QStringLiteral("MENA_AKT")).trimmed();
    return mena.isEmpty() ? QStringLiteral("CZK") : mena;
}

QString ZnackaMeny(const QString &mena)
{
    const QString kod = mena.trimmed();
    QString znacka;
    if (!kod.isEmpty())
        znacka = HodnotaCiselniku(CiselnikMen, kod, QString(), true).trimmed();
    // The code list's text wins; without it "eur" in any letter case gives "€".
    if (znacka.isEmpty() && kod.compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0)
        znacka = QStringLiteral("€");
    return znacka.isEmpty() ? QStringLiteral("Kč") : znacka;
}

QString ZnackaAktualniMeny()
{
    return ZnackaMeny(AktualniMena());
}
