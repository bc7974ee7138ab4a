/*
 * Runs the registered settings savers one after another, the main window first, and moves the
 * progress bar between the groups. A failed save is reported and the run goes on with the next
 * window.
 */
#include "frame/shell/UkonceniAplikace.h"

#include "core/VelorError.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"

const std::vector<std::vector<const Vstup<void()> *>> &OknaUkonceni()
{
    namespace Z = VstupyFrame::ZapisNastaveni;
    static const std::vector<std::vector<const Vstup<void()> *>> okna = {
        {&Z::CIS16},
        {&Z::ADR01},
        {&Z::CEN01},
        {&Z::CEN20},
        {&Z::FAK01},
        {&Z::FAK20},
        {&Z::FAP20},
        {&Z::FAK21},
        {&Z::POH01},
        {&Z::POP01},
        {&Z::POM01},
        {&Z::STA01},
        {&Z::STP01},
        {&Z::STK01},
        {&Z::STM01},
        {&Z::STA05, &Z::STA06, &Z::STM05},
        {&Z::STP05},
        {&Z::STK05},
        {&Z::STA10},
        {&Z::SYS10},
        {&Z::SYS21},
        {&Z::SYS051},
        {&Z::ZAK01},
        {&Z::ZAK02},
        // Saved without a step of their own.
        {&Z::ZAK04, &Z::PROT01},
    };
    return okna;
}

void UkonceniAplikace()
{
    // The steps must match the list: one move up front and one after each group but the last make
    // 1 + 24 = 25. A new group in OknaUkonceni needs this number raised too.
    PrubehInit(QString(), QStringLiteral("Probíhá ukončování aplikace ..."), 25, 1);
    PrubehPosun();
    // A window whose settings cannot be saved must not stop the others.
    auto uloz = [](const Vstup<void()> &okno) {
        // An entry without a function belongs to a window that was not created, so there is
        // nothing to save.
        if (const auto &zapis = okno.funkce()) {
            try {
                zapis();
            } catch (const VelorError &chyba) {
                ukazChybu(QString(), chyba);
            }
        }
    };
    uloz(VstupyFrame::ZapisNastaveni::QZ);
    const auto &okna = OknaUkonceni();
    for (size_t i = 0; i < okna.size(); ++i) {
        for (const Vstup<void()> *okno : okna[i])
            uloz(*okno);
        // The last group gets no move, since the first one was spent before the main window.
        if (i + 1 < okna.size())
            PrubehPosun();
    }
    PrubehKonec();
}
