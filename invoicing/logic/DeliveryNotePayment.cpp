/*
 * Corrects the remark and payment of a stored delivery note, refusing a missing or cancelled one
 * before anything is changed.
 */
#include "invoicing/logic/DeliveryNotePayment.h"

#include "core/VelorError.h"
#include "records/TDodlist.h"

QString paymentCorrectionRefusal(const QString &znak)
{
    return znak == QLatin1String("!") ? QStringLiteral("Nelze opravovat zrušený dodací list!") : QString();
}

Money deliveryNoteOverpayment(const Money &uhrada, const Money &celkem)
{
    return uhrada - celkem;
}

void savePaymentCorrection(qint64 id, const QString &pozn, const Money &uhrada)
{
    TDodlist veta;
    veta.Nacti(id);
    if (veta.id != id)
        throw VelorError(QStringLiteral("Dodací list nebyl nalezen."));
    const QString odmitnuti = paymentCorrectionRefusal(veta.znak.trimmed());
    if (!odmitnuti.isEmpty())
        throw VelorError(odmitnuti);
    veta.pozn = pozn;
    veta.kc_uhrada = uhrada;
    // The total comes from the loaded row, not the caller: with 1000 stored, a payment of 1200
    // gives 200 and one of 800 gives -200.
    veta.kc_preplat = deliveryNoteOverpayment(uhrada, veta.kc_celkem);
    veta.Zapis(AkceUpdate);
}
