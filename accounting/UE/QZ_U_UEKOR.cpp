/*
 * Supplies the MAGMA part of the shared invoice transfer. The client's settings go into the row
 * format, while the file's header is put together from the window's fields only when the finished
 * lines are written.
 */
#include "accounting/UE/QZ_U_UEKOR.h"

#include "accounting/logic/MagmaTransfer.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"

TQZ_F_UEKOR::TQZ_F_UEKOR(QWidget *parent, Hodiny hodiny)
    : PrevodFakturOkno(QStringLiteral("Převod do účetní evidence - Korvatex"), parent, std::move(hodiny))
{
}

std::unique_ptr<InvoiceTransferFormat> TQZ_F_UEKOR::novyFormat(const QSqlDatabase &db) const
{
    return std::make_unique<MagmaTransferFormat>(db, klient());
}

void TQZ_F_UEKOR::zapisSoubor(const QString &cesta, const QStringList &radky) const
{
    // The time comes from the window's clock, so a test that sets its own gets a repeatable
    // header.
    const HlavickaSouboruMagma hlavicka{E_Verze->text(),
                                        E_Mandant->text(),
                                        E_Klient->text(),
                                        obdobi(),
                                        QString::number(E_CisPrevodu->asInteger()),
                                        ted()};
    ZapisSouborMagma(cesta, hlavicka, radky);
}
