/*
 * Saves the settings of the main window and of the windows listed in OknaUkonceni while a progress
 * display advances. The windows are reached by name through the entry "<window>.ZapisNastaveni",
 * and one without such an entry is passed over. It does not end the program itself; the caller
 * does that.
 */
#include "frame/UkonceniAplikace.h"

#include "core/VelorError.h"
#include "frame/EntryPoints.h"
#include "frame/QZ_U.h"
#include "frame/QZ_U_SYS00.h"
#include "frame/Zpravy.h"

const std::vector<QStringList> &OknaUkonceni()
{
    // Each inner list is one progress step, and its windows are saved together in the order given.
    static const std::vector<QStringList> okna = {
        {QStringLiteral("TQZ_F_CIS16")},  {QStringLiteral("TQZ_F_ADR01")},  {QStringLiteral("TQZ_F_CEN01")},
        {QStringLiteral("TQZ_F_CEN20")},  {QStringLiteral("TQZ_F_FAK01")},  {QStringLiteral("TQZ_F_FAK20")},
        {QStringLiteral("TQZ_F_FAP20")},  {QStringLiteral("TQZ_F_FAK21")},  {QStringLiteral("TQZ_F_POH01")},
        {QStringLiteral("TQZ_F_POP01")},  {QStringLiteral("TQZ_F_POM01")},  {QStringLiteral("TQZ_F_STA01")},
        {QStringLiteral("TQZ_F_STP01")},  {QStringLiteral("TQZ_F_STK01")},  {QStringLiteral("TQZ_F_STM01")},
        {QStringLiteral("TQZ_F_STA05"), QStringLiteral("TQZ_F_STA06"), QStringLiteral("TQZ_F_STM05")},
        {QStringLiteral("TQZ_F_STP05")},  {QStringLiteral("TQZ_F_STK05")},  {QStringLiteral("TQZ_F_STA10")},
        {QStringLiteral("TQZ_F_SYS10")},  {QStringLiteral("TQZ_F_SYS21")},  {QStringLiteral("TQZ_F_SYS051")},
        {QStringLiteral("TQZ_F_ZAK01")},  {QStringLiteral("TQZ_F_ZAK02")},
        // Saved without a step of their own.
        {QStringLiteral("TQZ_F_ZAK04"), QStringLiteral("TQZ_F_PROT01")},
    };
    return okna;
}

void UkonceniAplikace()
{
    // The 25 steps match the 25 groups: one move here and one after each group but the last, 1 +
    // 24. A new group needs this number raised too.
    PrubehInit(QString(), QStringLiteral("Probíhá ukončování aplikace ..."), 25, 1);
    PrubehPosun();
    // A window whose settings cannot be saved must not stop the others.
    auto uloz = [](const std::function<void()> &zapis) {
        try {
            zapis();
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
    };
    // There may be no main window, in which case only the listed windows are saved.
    if (TQZ_F *hlavni = QZ_F())
        uloz([hlavni] { hlavni->ZapisNastaveni(); });
    const auto &okna = OknaUkonceni();
    for (size_t i = 0; i < okna.size(); ++i) {
        for (const QString &okno : okna[i])
            if (auto zapis = EntryPoints::get<void()>(okno + QStringLiteral(".ZapisNastaveni")))
                uloz(zapis);
        if (i + 1 < okna.size())
            PrubehPosun();
    }
    PrubehKonec();
}
