/*
 * Prints the invoice of the entry window along one of two paths chosen by its vol_Stav: through
 * the delivery-note print for a booked one, or from the data still held in memory. Each path ends
 * in oznacVytistenou and skips it when no kind of print is chosen or the print returns false, so
 * the state moves on only after a print.
 */
#include "invoicing/FAK/InvoicePrintChoice.h"

#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "invoicing/FAK/InvoiceDocument.h"
#include "invoicing/FAK/QZ_U_FAK05.h"
#include "invoicing/FAK/QZ_U_FAK06.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "invoicing/FAK/QZ_U_FAK25.h"

namespace
{

void tiskZauctovane(TQZ_F_FAK20 &zadani)
{
    TQZ_F_FAK05 &tisk = VytvorFAK05();
    tisk.vol_Dodlist = zadani.faktura().VetaHlavicka.dodlist;
    tisk.zobrFak = false;
    if (tisk.DodaciListyTiskSpust(1))
        zadani.faktura().oznacVytistenou();
}

void tiskZPameti(TQZ_F_FAK20 &zadani)
{
    TQZ_F_FAK25 &volba = VytvorFAK25();
    volba.FakturaProdejTiskSpust();
    if (volba.Navrat.isEmpty())
        return;
    // Only the document branch can turn this false; the standard print counts as done once
    // OpisSpust returns.
    bool vytisteno = true;
    if (volba.Navrat == QLatin1String("standard")) {
        const RozpracovanaFaktura &faktura = zadani.faktura();
        VytvorFAK06().OpisSpust(faktura.MD_Ostat, faktura.MemoryData, faktura.VetaHlavicka, volba.tiskarna());
    } else {
        PrubehInit(QString(), QStringLiteral("Probíhá tisk dokladu..."), 37, 5);
        QByteArray obsah;
        vytisteno = VytvorDokumentFaktury(zadani.faktura().zdrojDokumentu(), volba.Navrat, false, obsah,
                                          volba.kopie(), volba.tiskarna());
        PrubehKonec();
    }
    if (!vytisteno)
        ChybovaZprava(QStringLiteral("ERR4610"));
    else
        zadani.faktura().oznacVytistenou();
}

} // namespace

void TiskFakturyZeZadani(TQZ_F_FAK20 &zadani)
{
    switch (zadani.faktura().vol_Stav) {
    case FakturaZauctovana:
    case FakturaOK:
        tiskZauctovane(zadani);
        break;
    case FakturaZadana:
        // Any answer but Yes leaves the invoice in FakturaZadana, so the question comes again next
        // time.
        if (Otazka(QStringLiteral("Doklad nebude zaúčtován, chcete pokračovat ?")) == QMessageBox::Yes)
            tiskZPameti(zadani);
        break;
    case FakturaVytistena:
        tiskZPameti(zadani);
        break;
    case FakturaPrazdna:
        break;
    }
}
