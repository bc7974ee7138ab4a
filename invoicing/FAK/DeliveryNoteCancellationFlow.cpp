/*
 * Leads the user through the cancellation of one delivery note, from reading its row to the final
 * change. The checks and questions come first, and the row is locked only after the last answer,
 * so no lock is held while a dialog waits. Each way out before the end returns false. Errors
 * thrown while reading or cancelling are caught here and shown under the same error code, so the
 * caller only has to look at the result.
 */
#include "invoicing/FAK/DeliveryNoteCancellationFlow.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ZamekVety.h"
#include "invoicing/logic/DeliveryNoteCancellation.h"
#include "invoicing/FAK/QZ_U_FAK02.h"
#include "records/TDodlist.h"

#include <QApplication>
#include <QWidget>

namespace
{
const QString ChybaZruseni = QStringLiteral("ERR4613");

bool potvrzeno(const QString &titulek, const QString &text)
{
    // Anything but Yes counts as a refusal, so closing the box cancels nothing.
    return ukazZpravu({titulek, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No}) == QMessageBox::Yes;
}

// A refusal goes to the status-bar line of the window that asked for the
// cancellation (the register), else into the information box.
void odmitni(const QString &text)
{
    QWidget *okno = QApplication::activeWindow();
    if (auto *radek = okno ? okno->findChild<TWqStatusBar *>() : nullptr)
        radek->ZobrazChybu(text);
    else
        Upozorneni(text);
}
} // namespace

bool runDeliveryNoteCancellation(int dodlist)
{
    TDodlist veta;
    try {
        // The caller passes the note's number, while the row is loaded and locked by its id, so
        // the id is looked up first. A note that no longer exists gets the same message as a
        // locked one.
        const QVariant id =
            Sql::value(TQZ_F_DATA::instance().Connection(),
                       QStringLiteral("select id from ") + Tab_faktury + QStringLiteral(" where dodlist = ?"),
                       {dodlist});
        if (!id.isValid()) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            return false;
        }
        veta.Nacti(id.toLongLong());
        if (deliveryNoteTransferred(veta.dat_vys) &&
            !potvrzeno(QStringLiteral("Zrušení faktury"),
                       QStringLiteral("Tato faktura už byla v dávce odeslané pro zpracování v účetní "
                                      "evidenci.\n\nChcete ji přesto zrušit?")))
            return false;
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaZruseni, chyba);
        return false;
    }
    if (veta.znak == QLatin1String("!")) {
        odmitni(QStringLiteral("Nelze zrušit zrušený dodací list!"));
        return false;
    }
    if (!potvrzeno(QStringLiteral("Vymazání dodacího listu"),
                   QStringLiteral("Chcete opravdu vymazat dodací list \n\nčíslo: %1 ?").arg(veta.dodlist)))
        return false;
    // An empty reason means the user gave up; a cancellation is never carried out without one.
    const QString duvod = VytvorFAK02().SpustZruseniFaktury();
    if (duvod.isEmpty())
        return false;
    try {
        // The lock object has to live until cancelDeliveryNote returns, so it stays in a variable
        // of this block. A null pointer means the row was not obtained.
        const std::unique_ptr<RowLock> zamek =
            ZamkniVetu(TQZ_F_DATA::instance().Connection(), Tab_faktury, veta.id);
        if (!zamek) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            return false;
        }
        cancelDeliveryNote(veta.id, duvod);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaZruseni, chyba);
        return false;
    }
    return true;
}
