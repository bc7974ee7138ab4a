/*
 * Produces the printed list of an order's marked items in one of three forms. The rows are
 * gathered first, then the user picks a kind, and that kind decides whether the result is a report
 * preview, a filled workbook or a document. Both the report and the workbook draw on print data
 * derived from the gathered rows, while the document takes the rows themselves. The dialogs and
 * the opening of the finished file go through replaceable function members.
 */
#include "orders/ZAK/QZ_U_ZAK07.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "output/Word.h"
#include "output/XlsxTemplate.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "orders/ZAK/OrderDocumentPrint.h"
#include "orders/ZAK/ItemListReport.h"
#include "orders/logic/ItemListWorkbook.h"
#include "orders/ZAK/OfferPrintChoice.h"
#include "orders/logic/OrderItems.h"
#include "orders/ZAK/ProgressWindow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace
{
const QString ChybaNacteniOpisu = QStringLiteral("ERR4638");
const QString ChybaSesitu = QStringLiteral("ERR4650");
const QString FiltrSesitu = QStringLiteral("Sešity (*.xlsx)");
} // namespace

TQZ_F_ZAK07::TQZ_F_ZAK07()
    : ukazSeznam(VyberZeSeznamu), VyberSablonu([](const QString &navrh) {
          // The parent window is looked up when the dialog opens, not when the object is
          // constructed, so it is whichever window is active at that moment.
          return QFileDialog::getOpenFileName(QApplication::activeWindow(),
                                              QStringLiteral("Šablona opisu položek"), navrh, FiltrSesitu);
      }),
      UlozitJako([](const QString &navrh) {
          return QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                              QStringLiteral("Uložit opis položek"), navrh, FiltrSesitu);
      }),
      OtevriSoubor([](const QString &soubor) { QDesktopServices::openUrl(QUrl::fromLocalFile(soubor)); })
{
}

void TQZ_F_ZAK07::OpisSpust(int zakazka, const PolozkyZakazky &zdroj)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    QString nazev;
    try {
        // Gathering the rows comes before the question, so a failure here is reported without the
        // user having chosen a kind. When no kind is chosen, MD_Pol already holds the new rows but
        // VystForm keeps its earlier value.
        MD_Pol = itemList(zdroj.MD_Polozky.radky, progressWindow());
        const std::optional<QString> druh =
            chooseItemListKind(orderDocumentTemplates(OrderDocument::ItemList), ukazSeznam);
        if (!druh)
            return;
        VystForm = *druh;
        nazev = PoleZakazkyText(zakazka, QStringLiteral("nazev"), true).trimmed();
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaNacteniOpisu, chyba);
        return;
    }
    MD_Tisk = itemListPrint(MD_Pol);
    switch (itemListOutput(VystForm)) {
    case ItemListOutput::Report:
        TiskSestavy(zakazka, nazev);
        break;
    case ItemListOutput::Workbook:
        TiskDoSesitu(zakazka, nazev);
        break;
    case ItemListOutput::Document:
        // The earlier try block has ended by now, so errors from building the document need their
        // own handler; they are shown under the same code as a failed gathering.
        try {
            TiskOpisuDoDokumentu(itemListOrder(zakazka), MD_Pol, VystForm);
        } catch (const VelorError &chyba) {
            ukazChybuOperace(ChybaNacteniOpisu, chyba);
        }
        break;
    }
}

// A preview of the item list: the report window's output part alone, as
// the list is never shown as a window with criteria.
void TQZ_F_ZAK07::TiskSestavy(int zakazka, const QString &nazev)
{
    if (MD_Tisk.radky.empty())
        return;
    ZobrazSestavu(itemListReport(VystForm, zakazka, nazev, MD_Tisk), QApplication::activeWindow());
}

void TQZ_F_ZAK07::TiskDoSesitu(int zakazka, const QString &nazev)
{
    if (MD_Tisk.radky.empty())
        return;
    try {
        // A template that is not there (or not named) is chosen in the open dialog.
        const QString soubor =
            SouborSablonyDokumentu(TQZ_F_DATA::instance().Connection(), VystForm).trimmed();
        // With no file name recorded for the kind, the path stays empty and the dialog starts in
        // the documents folder. With a name whose file is missing, the dialog starts from that
        // missing path instead.
        QString sablona = soubor.isEmpty() ? QString() : CestaSablony(soubor);
        if (sablona.isEmpty() || !QFileInfo::exists(sablona)) {
            sablona = VyberSablonu(sablona.isEmpty() ? wordProstredi().dokumenty : sablona);
            if (sablona.isEmpty())
                return;
        }
        XlsxTemplate sesit(sablona);
        // Macros are expanded while the sheet holds only the template's own text, so item text
        // filled in afterwards does not pass through the expansion.
        sesit.expandMacros(QDateTime::currentDateTime());
        fillItemListWorkbook(sesit, MD_Tisk, zakazka, nazev, QDate::currentDate());
        const QString navrh = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(itemListWorkbookFileName(
                                      HodnotaParametru(QStringLiteral("MASKA_SOUB_POL")), zakazka, nazev));
        const QString cil = UlozitJako(navrh);
        if (cil.isEmpty())
            return;
        // Opening follows saving inside the same try, so a failed save skips the opening and shows
        // ERR4650.
        sesit.save(cil);
        OtevriSoubor(cil);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaSesitu, chyba);
    }
}
