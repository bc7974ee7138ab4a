/*
 * Wraps a repricing pass in its dialogue with the user: confirmation, progress display, and a
 * closing message or error. The calculation itself comes in as a callback, so different
 * revaluations share one course.
 */
#include "warehouse/POH/RepricingRun.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/SkryteNabidky.h"

namespace
{
constexpr int KrokuMeziObnovenim = 20;
} // namespace

bool PilaZapnutaVParametrech()
{
    // Only the yes or no answer is used here; the call needs a variable for its second output.
    QString druh;
    return PilaZapnuta(HodnotaParametru(QStringLiteral("MENU_PILA")), druh);
}

QString NazevSkladuPreceneni(SkladPreceneni sklad)
{
    return sklad == SkladPreceneni::Zbozi ? QStringLiteral("Ostatní výroba") : QStringLiteral("Řezivo");
}

bool ProvedPrubehPreceneni(const QString &otazka, const QString &hotovo, const std::function<void()> &poSouhlasu,
                           const std::function<int(const PrubehPreceneni &)> &pruchod)
{
    if (ukazZpravu({QStringLiteral("Přecenění"), otazka, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::No}) != QMessageBox::Yes)
        return true;
    poSouhlasu();
    // The pass reports its own total through the first callback and each step through the second.
    const PrubehPreceneni prubeh{
        [](int maximum) {
            PrubehInit(QString(), QStringLiteral("Probíhá přecenění ..."), maximum, KrokuMeziObnovenim);
        },
        [] { PrubehPosun(); }};
    try {
        const int radku = pruchod(prubeh);
        // Ended on both paths before any message box opens.
        PrubehKonec();
        if (radku > 0)
            Upozorneni(hotovo);
        return true;
    } catch (const VelorError &chyba) {
        PrubehKonec();
        ChybovaZpravaVyjimky(TextChybyPreceneni, chyba.zprava());
        return false;
    }
}
