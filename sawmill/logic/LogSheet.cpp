/*
 * Sums a sheet's lines and derives its item numbers, proposed date, period and total texts. The
 * functions share no state: souhrnyListu gives the rounded numbers that textySouhrnu turns into
 * texts.
 */
#include "sawmill/logic/LogSheet.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Rounding.h"

LogSheetTotals souhrnyListu(const std::vector<TRec_PorezPol> &radky)
{
    LogSheetTotals s;
    for (const TRec_PorezPol &r : radky) {
        s.kubiky += r.kubiky;
        s.metry += r.kusy * r.delka;
        s.kusy += r.kusy;
    }
    // Rounded once, after the summing, so the rounding of single lines cannot add up.
    s.kubiky = static_cast<double>(RoundTo(s.kubiky, 3));
    s.metry = static_cast<double>(RoundTo(s.metry, 2));
    return s;
}

namespace
{
QString dveCislice(int cislo)
{
    // 7 gives "07" and 123 gives "23", so the item number keeps its fixed places.
    return QString::number(cislo).rightJustified(2, u'0').right(2);
}
} // namespace

QString CisloVyrobkuKulatiny(int druhkul, int drevina, int jakost)
{
    return QStringLiteral("052") + dveCislice(druhkul) + dveCislice(drevina) + QString::number(jakost) +
           QStringLiteral("00000");
}

QDate VychoziDatumListu(const QDate &dnes, const QString &aktualniObdobi)
{
    const QDate konec = TextNaDatum(VypoctiObdobi(QStringLiteral("posledniho"), aktualniObdobi));
    return dnes < konec ? dnes : konec;
}

int ObdobiListu(const QDate &datum)
{
    // 5 March 2024 gives 2024 * 100 + 3 = 202403.
    return datum.year() * 100 + datum.month();
}

LogSheetTotalTexts textySouhrnu(const LogSheetTotals &souhrny)
{
    const auto text = [](long double hodnota, int desetin) {
        return hodnota == 0 ? QString() : CisloText(hodnota, desetin);
    };
    return {text(souhrny.kubiky, 3), text(souhrny.metry, 2), text(souhrny.kusy, 0)};
}
