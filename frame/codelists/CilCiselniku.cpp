#include "frame/codelists/CilCiselniku.h"

#include "core/Cisla.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Lists with a window of their own, registered by the layer that owns it
// under "TQZ_F_CISnn.CiselnikNNSpust" (signature bool(): true when a row was
// saved or deleted).
constexpr std::array VlastniOkna{7, 9, 12, 13, 14, 15, 16, 17, 18, 20, 24};
// Lists whose change takes effect only after the program starts again.
constexpr std::array CtenePriStartu{7, 9, 12, 13, 14, 15, 17};

bool obsahuje(const auto &seznam, int cislo)
{
    return std::find(seznam.begin(), seznam.end(), cislo) != seznam.end();
}

QString vstupVlastnihoOkna(int cislo)
{
    if (!obsahuje(VlastniOkna, cislo))
        return {};
    return QStringLiteral("TQZ_F_CIS%1.Ciselnik%1Spust").arg(cislo, 2, 10, QLatin1Char('0'));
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
    return obsahuje(CtenePriStartu, cislo);
}
