/*
 * Exports the sawn-timber stock to a workbook for the end of a period or for a date, optionally
 * for one centre. VytvoreniExportuSpust() checks the right, presets the fields and opens the
 * window; kontroly() decides whether the input is usable, and vyvoz() does the export. Empty
 * fields are passed on as missing values, not as zeros.
 */
#include "reports/SES/QZ_U_SES43.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/pattern/ReportCriteria.h"
#include "reports/SES/CriteriaFields.h"
#include "reports/logic/ExcelExport.h"
#include "reports/logic/StavReziva.h"

#include <QFormLayout>

namespace Ses43Pole {

bool prazdne(const TWqEdit *pole) { return pole->text().trimmed().isEmpty(); }

std::optional<qint64> cisloStavuReziva(const TWqEdit *pole)
{
    // An empty field gives nullopt, which keeps a criterion that was not entered apart from a
    // typed 0.
    if (prazdne(pole))
        return std::nullopt;
    return CzechNumberText::wholeNumber(pole->text());
}

} // namespace Ses43Pole

using Ses43Pole::prazdne;
using Ses43Pole::cisloStavuReziva;

TQZ_F_SES43::TQZ_F_SES43(QWidget *parent, Collaborators spolupracovnici)
    : ExcelExportWindow(QStringLiteral("Řezivo na skladě - výstup EXCEL"), parent, std::move(spolupracovnici))
{
    E_Obdobi = wholeNumberEdit(this, 6);
    E_Datum = new TWqDateEdit(this);
    Pole->addRow(QStringLiteral("Stav ke konci období :"), E_Obdobi);
    Pole->addRow(QStringLiteral("Středisko, sklad"), strediskoSTlacitkem());
    Pole->addRow(QStringLiteral("Stav k datumu:"), E_Datum);
    setTabOrder(E_Obdobi, E_Stredisko);
    setTabOrder(E_Stredisko, E_Datum);
}

void TQZ_F_SES43::VytvoreniExportuSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    setWindowTitle(QStringLiteral("Stav skladu řeziva - export do EXCELu"));
    presetExportFields(*E_Obdobi);
    StatusBar->SkryjChybu();
    E_Obdobi->setFocus();
    exec();
}

bool TQZ_F_SES43::kontroly()
{
    // The first three checks let an empty field pass and test only what is typed. The last one
    // then requires at least one of period and date; filling both is also accepted.
    CriteriaCheck kontrola(*StatusBar);
    kontrola.field(E_Stredisko, [this] { return prazdne(E_Stredisko) ? QString() : centreError(E_Stredisko->text()); })
        .field(E_Obdobi, [this] { return prazdne(E_Obdobi) ? QString() : periodError(E_Obdobi->text()); })
        .field(E_Datum, [this] { return prazdne(E_Datum) ? QString() : KontrolaDatumu(*E_Datum); })
        .field(E_Obdobi, [this] {
            return prazdne(E_Obdobi) && prazdne(E_Datum) ? QStringLiteral("Zadejte období nebo datum !") : QString();
        });
    return kontrola.run();
}

void TQZ_F_SES43::vyvoz()
{
    StavRezivaKriteria kriteria;
    kriteria.stredisko = cisloStavuReziva(E_Stredisko);
    kriteria.obdobi = cisloStavuReziva(E_Obdobi);
    // A null QDate marks that no date was entered.
    kriteria.datum = prazdne(E_Datum) ? QDate() : E_Datum->date();
    const QList<PolozkaStavuReziva> polozky =
        stavRezivaPoRadcich(radkyStavuReziva(TQZ_F_DATA::instance().Connection(), kriteria));
    // With no rows the export ends before a file is asked for.
    if (polozky.isEmpty())
        return;
    // An empty file name ends the export with nothing written.
    const QString soubor = souborExportu(excelExportName(QStringLiteral("ExStav_Řez_"), QDate::currentDate()));
    if (!soubor.isEmpty())
        zapisStavRezivaXlsx(polozky, soubor);
}
