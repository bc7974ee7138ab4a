/*
 * Decides which window opens a catalogue row and whether a change made there calls for a restart.
 * The row's table is tested first, then its number is looked up in one table of list numbers, form
 * names and opener functions. The opener is only handed over in the result; the caller runs it.
 */
#include "masterdata/CIS/CilCiselniku.h"

#include "core/Cisla.h"
#include "frame/entry/HlavniOkno.h"
#include "masterdata/CIS/QZ_U_CIS07.h"
#include "masterdata/CIS/QZ_U_CIS09.h"
#include "masterdata/CIS/QZ_U_CIS15.h"
#include "masterdata/CIS/QZ_U_CIS17.h"
#include "masterdata/CIS/QZ_U_CIS18.h"
#include "masterdata/VstupyMasterdata.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
struct VlastniOkno {
    int cislo;
    const char16_t *okno;
    std::optional<bool> (*otevri)();
};

// A list whose window a later subsystem registers.
template <const Vstup<bool()> &vstup> std::optional<bool> otevriRegistrovane()
{
    // An unregistered window gives no value, which the caller can tell from false, a window closed
    // without a change.
    if (const auto &funkce = vstup.funkce())
        return funkce();
    return std::nullopt;
}

namespace C = VstupyMasterdata::Ciselniky;
// The size must equal the number of rows: a spare row would have number 0 and no opener, and would
// match a code that could not be read.
const std::array<VlastniOkno, 11> VlastniOkna{{
    {7, u"TQZ_F_CIS07", []() -> std::optional<bool> { return TQZ_F_CIS07(HlavniOkno()).Ciselnik07Spust(); }},
    {9, u"TQZ_F_CIS09", []() -> std::optional<bool> { return TQZ_F_CIS09(HlavniOkno()).Ciselnik09Spust(); }},
    {12, u"TQZ_F_CIS12", &otevriRegistrovane<C::CIS12>},
    {13, u"TQZ_F_CIS13", &otevriRegistrovane<C::CIS13>},
    {14, u"TQZ_F_CIS14", &otevriRegistrovane<C::CIS14>},
    {15, u"TQZ_F_CIS15", []() -> std::optional<bool> { return TQZ_F_CIS15(HlavniOkno()).Ciselnik15Spust(); }},
    {16, u"TQZ_F_CIS16", &otevriRegistrovane<C::CIS16>},
    {17, u"TQZ_F_CIS17", []() -> std::optional<bool> { return TQZ_F_CIS17(HlavniOkno()).Ciselnik17Spust(); }},
    // The general texts never ask for a restart.
    {18, u"TQZ_F_CIS18",
     []() -> std::optional<bool> {
         TQZ_F_CIS18(HlavniOkno()).Ciselnik18Spust();
         return false;
     }},
    {20, u"TQZ_F_CIS20", &otevriRegistrovane<C::CIS20>},
    {24, u"TQZ_F_CIS24", &otevriRegistrovane<C::CIS24>},
}};
// Lists whose change takes effect only after the program starts again.
constexpr std::array CtenePriStartu{7, 9, 12, 13, 14, 15, 17};
} // namespace

CilCiselniku UrciCilCiselniku(const QString &tabulka, const QString &kod)
{
    CilCiselniku cil;
    // The table decides before the number: code 7 in "CIS99 " gets the shared window, not
    // TQZ_F_CIS07.
    if (tabulka.trimmed().compare(QLatin1String("cis99"), Qt::CaseInsensitive) == 0) {
        cil.druh = DruhOknaCiselniku::Sdilene;
        cil.cislo = kod.trimmed().toInt();
        return cil;
    }
    const std::optional<double> cislo = CzechNumberText::readDecimal(OcistiCislo(kod), 9);
    // An unreadable code becomes 0, which matches no row; a fraction is cut off, so 7.9 gives 7.
    cil.cislo = cislo ? static_cast<int>(std::trunc(*cislo)) : 0;
    const auto vlastni = std::find_if(VlastniOkna.begin(), VlastniOkna.end(),
                                      [&cil](const VlastniOkno &okno) { return okno.cislo == cil.cislo; });
    // Here cil still holds Obecne and an empty opener, so the number alone goes to the generic
    // window.
    if (vlastni == VlastniOkna.end())
        return cil;
    cil.druh = DruhOknaCiselniku::Vlastni;
    cil.okno = QString::fromUtf16(vlastni->okno);
    cil.otevri = vlastni->otevri;
    return cil;
}

bool ZmenaVyzadujeRestart(int cislo)
{
    return std::find(CtenePriStartu.begin(), CtenePriStartu.end(), cislo) != CtenePriStartu.end();
}
