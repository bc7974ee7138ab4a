/*
 * Books the invoice held in the entry window. Everything that needs the user's answer comes first:
 * the configured confirmation, the missing-stock question and the choice of document. A booking
 * object is then built and passed to a loop that settles the invoice number and books behind a
 * progress window, going round again while the booking reports the number as taken. The numbers it
 * ends with go back to the window's invoice even when nothing was booked; the booked mark and the
 * final message follow only on success.
 */
#include "invoicing/FAK/ZauctovaniDokladu.h"

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Parametry.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "invoicing/FAK/InvoiceDocumentArchive.h"
#include "invoicing/FAK/QZ_U_FAK20.h"

#include <utility>

namespace
{
const QString ChybaZauctovani = QStringLiteral("ERR4611");
const QString ChybaCislaFaktury = QStringLiteral("ERR4681");

bool potvrzeno(const QString &text, const QString &titulek)
{
    // Only Yes confirms; any other result counts as a refusal.
    return ukazZpravu({titulek, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No}) == QMessageBox::Yes;
}

// Asks while the invoice number is taken (obsazeno: the booking found it
// taken, maybe by a booking of another session still under way); Yes takes
// the next one with a new delivery-note number. False when refused.
bool cisloVolne(InvoiceBooking &faktura, BookingAnswer &odpoved, bool obsazeno)
{
    TFakturaHlavicka &h = faktura.hlavicka;
    // std::exchange lets a true obsazeno count just once: the first pass then asks without
    // querying, since a number held by an unfinished booking may not be visible yet. Later passes
    // rely on the query. With 1041 taken, Yes moves to 1042, and if that exists too the question
    // returns offering 1043.
    while (std::exchange(obsazeno, false) || ExistujeCisloFaktury(h.cisfa)) {
        const QString text = QStringLiteral("Původní číslo faktury (%1) je mezitím obsazeno. Zvýšit na %2 ?\n\n"
                                            "(Standardní odpověď je Ano)")
                                 .arg(h.cisfa)
                                 .arg(h.cisfa + 1);
        if (!potvrzeno(text, QStringLiteral("Kontrola čísla faktury"))) {
            odpoved.chybaCisfa = true;
            return false;
        }
        ++h.cisfa;
        h.dodlist = DalsiCisloDodlistu();
        odpoved.zmenaCisfa = true;
    }
    return true;
}

QString zpravaOZauctovani(const TFakturaHlavicka &h, bool zmenaCisfa)
{
    QString text = QStringLiteral("Doklad byl zaúčtován!");
    if (h.cena_s_dph)
        text += (zmenaCisfa ? QStringLiteral("\n\nSe změněným číslem dokladu: ")
                            : QStringLiteral("\n\nČíslo dokladu: ")) +
                QString::number(h.cisfa);
    return text;
}
} // namespace

BookingAnswer zauctujSKontrolouCisla(InvoiceBooking &faktura)
{
    // Kept outside the loop so that a number raised in one round is still reported when a later
    // round books.
    BookingAnswer odpoved;
    try {
        // No question with a transaction open: a number taken meanwhile
        // rolls the booking back and the question comes again.
        do {
            if (!cisloVolne(faktura, odpoved, odpoved.vysledek.cisloObsazeno)) {
                ChybovaZprava(ChybaCislaFaktury);
                return odpoved;
            }
            PrubehInit(QString(), QStringLiteral("Probíhá zaúčtování dokladu ..."),
                       static_cast<int>(faktura.polozky.size()), 5);
            // The guard closes the progress window at the end of each round and also when
            // bookInvoice throws, so it is gone before the next question or the error message
            // appears.
            struct KonecPrubehu {
                ~KonecPrubehu() { PrubehKonec(); }
            } konec;
            odpoved.vysledek = bookInvoice(faktura, [] { PrubehPosun(); });
        } while (odpoved.vysledek.cisloObsazeno);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaZauctovani, chyba);
        return odpoved;
    }
    faktura.hlavicka.dodlist = odpoved.vysledek.dodlist;
    odpoved.zauctovano = true;
    return odpoved;
}

void ZauctovaniDokladu(TQZ_F_FAK20 &okno)
{
    RozpracovanaFaktura &rozpracovana = okno.faktura();
    // An empty parameter skips this confirmation; otherwise its value is the text of the question.
    const QString kontrola = HodnotaParametru(QStringLiteral("KO_ULOZENI_FAK"));
    if (!kontrola.isEmpty() && !potvrzeno(kontrola, QStringLiteral("Kontrola před uložením faktury")))
        return;
    if (rozpracovana.MemoryData.prazdna())
        return;
    if (slevaBezPolozky(rozpracovana.MemoryData.radky)) {
        okno.StatusBar->ZobrazChybu(QStringLiteral("Sleva nemá žádnou položku se stejnou sazbou DPH!"));
        return;
    }
    RezimVyroby vyroba;
    try {
        // When production is switched on, the condition below stops there and stock is not
        // checked.
        vyroba = rezimVyrobyNaSklad(rozpracovana.VetaHlavicka, rozpracovana.zeZakazky());
        if (!vyroba.zapnut() && chybiNaSklade(rozpracovana.MemoryData.radky) &&
            Otazka(QStringLiteral("Jedna nebo více položek není na skladě, přesto pokračovat?")) !=
                QMessageBox::Yes) {
            okno.DBGridSeznam->setFocus();
            return;
        }
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaZauctovani, chyba);
        return;
    }
    InvoiceBooking faktura = rozpracovana.kZauctovani(vyroba, VyberDruhDokumentu());
    const BookingAnswer odpoved = zauctujSKontrolouCisla(faktura);
    // A number raised on the question stays raised, booked or not.
    rozpracovana.prevezmiCisla(faktura.hlavicka);
    if (!odpoved.zauctovano)
        return;
    // Reached only after the numbers were taken over, so the message shows the number actually
    // booked.
    rozpracovana.oznacZauctovanou();
    Upozorneni(zpravaOZauctovani(rozpracovana.VetaHlavicka, odpoved.zmenaCisfa));
}
