/*
 * Browses the account map and opens its detail, with Klic as the state that ties the steps
 * together. Moving in the grid fills Klic from the current row, a search sets it from the typed
 * movement code, and the detail works on it through a pointer. The list and the text export both
 * take the UEPREVOD parameter, read anew at each use.
 */
#include "accounting/CIS/QZ_U_CIS16.h"

#include "accounting/logic/AccountMapExport.h"
#include "accounting/CIS/AccountMapList.h"
#include "accounting/CIS/QZ_U_CIS16D.h"
#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "output/AdresarDokumentu.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "frame/settings/QZ_U_SYS02.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolBar>

namespace
{
const QString UePrevod = QStringLiteral("UEPREVOD");
} // namespace

TQZ_F_CIS16::TQZ_F_CIS16(QWidget *parent) : OknoCiselniku(parent, QStringLiteral("CIS16"))
{
    Klic.Init();
    EditPOHYB = TWqCurrencyEdit::CeleCislo(PanelVYBER, 2);
    pridejHledani(QStringLiteral("Pohyb:"), EditPOHYB);

    ANastaveniPrehledu = new QAction(QStringLiteral("Nastavení přehledu"), this);
    Aexport = new QAction(QStringLiteral("Export do text. souboru"), this);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });
    connect(Aexport, &QAction::triggered, this, &TQZ_F_CIS16::Export);
    menuPolozka()->addSeparator();
    menuPolozka()->addActions({ANastaveniPrehledu, Aexport});
    toolBar()->addActions({ANastaveniPrehledu, Aexport});
    auto *oddel = new QAction(DBGridSeznam);
    oddel->setSeparator(true);
    DBGridSeznam->addActions({oddel, ANastaveniPrehledu, Aexport});
    resize(900, 480);
}

bool TQZ_F_CIS16::Priprav()
{
    if (!OknoCiselniku::Priprav())
        return false;
    // Runs only after the base preparation has succeeded, and works on the grid together with the
    // action that changes its layout.
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
    return true;
}

DotazSeznamu TQZ_F_CIS16::dotazSeznamu() const
{
    return accountMapList(db(), HodnotaParametru(UePrevod));
}

void TQZ_F_CIS16::nactiKlic(int radek)
{
    // A negative row means there is no current row; the key is reset so that no id of an earlier
    // row remains in it.
    if (radek < 0) {
        Klic.Init();
    } else {
        Klic.id = model().idRadku(radek);
        Klic.pohyb = QString::number(model().hodnota(radek, QStringLiteral("pohyb")).toLongLong());
        Klic.pomkod = QString::number(model().hodnota(radek, QStringLiteral("pomkod")).toLongLong());
    }
    // The search field follows the current row, so it shows the movement code the list stands on.
    EditPOHYB->setText(Klic.pohyb);
}

void TQZ_F_CIS16::najdiKlic()
{
    // The condition takes the typed code or the next higher one: with codes 3 and 7 stored, typing
    // 5 makes 7 the first match. The id at the end of the order decides between rows with equal
    // movement and kind.
    Klic.Najdi({QStringLiteral(" where pohyb >= ?"), {CzechNumberText::wholeNumber(EditPOHYB->text())}},
               QStringLiteral(" order by pohyb, pomkod, id"));
}

QString TQZ_F_CIS16::otazkaVymazani() const
{
    return QStringLiteral("Chcete opravdu vymazat položku:\n\n pohyb: ") + Klic.pohyb + QStringLiteral("\n kód: ") +
           Klic.pomkod + QStringLiteral(" ?");
}

int TQZ_F_CIS16::ukazDetail(TTypAkce akce)
{
    TQZ_F_CIS16D &detail = VytvorCIS16D();
    // Must be set before SpustDetail, because the detail loads its row through this pointer. Klic
    // is shared and not copied, so the id of a saved row is in the list's key as soon as the
    // detail returns.
    detail.Klic = &Klic;
    return detail.SpustDetail(akce);
}

void TQZ_F_CIS16::Export()
{
    // The proposed path goes into the dialog and the chosen one is used from the same variable; a
    // cancelled dialog ends the export with nothing written.
    QString soubor = QDir(NactiAdresarDokumentu()).filePath(SouborExportuCiselniku16);
    if (!ZadejNazevSouboru(QStringLiteral("Export číselníku"), QStringLiteral("Určete aresář a jméno"),
                           QStringLiteral("*.txt"), soubor))
        return;
    try {
        exportAccountMap(db(), HodnotaParametru(UePrevod), soubor);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // The list then stands on its first row.
    if (model().rowCount() > 0) {
        // This also happens after a failed export, since the error handler does not return. The
        // key is reloaded after the move so that it matches the first row; an empty list skips
        // both steps.
        prejdiNaRadek(0);
        NactiKlic();
    }
}

TQZ_F_CIS16 &VytvorCIS16()
{
    TQZ_F_CIS16 &okno = UschovaneOkno<TQZ_F_CIS16>::vytvor(VstupyFrame::ZapisNastaveni::CIS16);
    return okno;
}
