#include "masterdata/CIS/CilCiselniku.h"

#include "core/Cisla.h"
#include "masterdata/VstupyMasterdata.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
// Lists with a window of their own, registered by the layer that owns it.
namespace C = VstupyMasterdata::Ciselniky;
const std::array<std::pair<int, const Vstup<bool()> *>, 11> VlastniOkna{{{7, &C::CIS07},
                                                                         {9, &C::CIS09},
                                                                         {12, &C::CIS12},
                                                                         {13, &C::CIS13},
                                                                         {14, &C::CIS14},
                                                                         {15, &C::CIS15},
                                                                         {16, &C::CIS16},
                                                                         {17, &C::CIS17},
                                                                         {18, &C::CIS18},
                                                                         {20, &C::CIS20},
                                                                         {24, &C::CIS24}}};
// Lists whose change takes effect only after the program starts again.
constexpr std::array CtenePriStartu{7, 9, 12, 13, 14, 15, 17};

const Vstup<bool()> *vstupVlastnihoOkna(int cislo)
{
    for (const auto &[kod, vstup] : VlastniOkna)
        if (kod == cislo)
            return vstup;
    return nullptr;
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
    cil.druh = cil.vstup ? DruhOknaCiselniku::Vlastni : DruhOknaCiselniku::Obecne;
    return cil;
}

bool ZmenaVyzadujeRestart(int cislo)
{
    return std::find(CtenePriStartu.begin(), CtenePriStartu.end(), cislo) != CtenePriStartu.end();
}
