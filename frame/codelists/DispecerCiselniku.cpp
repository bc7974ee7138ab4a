#include "frame/codelists/DispecerCiselniku.h"

#include "core/Cisla.h"

#include <cmath>

namespace
{
// Lists with a window of their own: its entry point, as the owner registers it
// (signature bool(): true when a row was saved or deleted).
QString vstupVlastnihoOkna(int cislo)
{
    switch (cislo) {
    case 7:
    case 9:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
    case 24:
        return QStringLiteral("TQZ_F_CIS%1.Ciselnik%1Spust").arg(cislo, 2, 10, QLatin1Char('0'));
    default:
        return {};
    }
}
} // namespace

CilCiselniku UrciCilCiselniku(const QString &tabulka, const QString &kod)
{
    CilCiselniku cil;
    if (tabulka.trimmed().compare(QLatin1String("cis99"), Qt::CaseInsensitive) == 0) {
        cil.druh = DruhOknaCiselniku::Sdilene;
        cil.cislo = kod.trimmed().toInt();
        return cil;
    }
    bool ok = false;
    const double cislo = OcistiCislo(kod).replace(u',', u'.').toDouble(&ok);
    cil.cislo = ok ? static_cast<int>(std::trunc(cislo)) : 0;
    cil.vstup = vstupVlastnihoOkna(cil.cislo);
    cil.druh = cil.vstup.isEmpty() ? DruhOknaCiselniku::Obecne : DruhOknaCiselniku::Vlastni;
    return cil;
}

bool ZmenaVyzadujeRestart(int cislo)
{
    switch (cislo) {
    case 7:
    case 9:
    case 12:
    case 13:
    case 14:
    case 15:
    case 17:
        return true;
    default:
        return false;
    }
}
