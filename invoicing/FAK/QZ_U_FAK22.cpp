/*
 * Lets the user correct the stored header of one delivery note in a modal window. The caller sets
 * the note's number, Zobrazeni loads the record into VetaHlavicka and fills the controls, and
 * NastavRezim then opens the correctable ones and clears the change mark. Saving runs the checks,
 * builds a new record from the stored one plus the edits and hands it to saveHeaderCorrection.
 * Leaving the bank code or the memo, F1 in either and Enter in the memo are caught by the event
 * filter, which fills in bank details and standard texts.
 */
#include "invoicing/FAK/QZ_U_FAK22.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "invoicing/logic/HeaderCorrection.h"
#include "invoicing/logic/InvoiceHeaderDates.h"
#include "invoicing/logic/TransportNumberText.h"
#include "invoicing/FAK/NoteStandardText.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace
{
// A whole number of the stored texts (weight, packages); 0 for none.
qint64 celeCisloTextu(const QString &text)
{
    // The whole trimmed text must be a number: " 250 " gives 250, while "250 kg" fails the
    // conversion and gives 0, like an empty text.
    bool cislo = false;
    const qint64 hodnota = text.trimmed().toLongLong(&cislo);
    return cislo ? hodnota : 0;
}
} // namespace

TQZ_F_FAK22::TQZ_F_FAK22(QWidget *parent) : DetailOkno(parent)
{
    setWindowTitle(titulekDetailu());
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(0, vytvorPole());
    // textEdited reports typing but not setText, so filling these edits from the record does not
    // count as a change. Code that sets an edit on the user's behalf has to call AZmena itself, as
    // the F1 bank choice does.
    for (QWidget *pole : upravitelnaPole())
        if (auto *edit = qobject_cast<TWqEdit *>(pole))
            connect(edit, &QLineEdit::textEdited, this, &DetailOkno::AZmena);
    // Unlike textEdited, textChanged also fires when the memo is filled by code; NastavRezim
    // clears the mark that loading leaves behind.
    connect(ME_pozn, &QPlainTextEdit::textChanged, this, &DetailOkno::AZmena);
    EditD_B_KOD->installEventFilter(this);
    ME_pozn->installEventFilter(this);
}

QWidget *TQZ_F_FAK22::vytvorPole()
{
    using Radek = InvoiceHeaderPanel::DocumentRow;
    InvoiceHeaderPanel::Description popis;
    popis.documentRows = {Radek::DodaciList, Radek::Pohyb,      Radek::Faktura, Radek::KonstantniSymbol,
                          Radek::Zakazka,    Radek::Objednavka, Radek::Prikaz};
    popis.numberEditsOf(*this);
    popis.zeroWeightEmpty = true;
    auto *panel = new InvoiceHeaderPanel(this, popis, *this);
    panel->layout()->setContentsMargins(0, 0, 0, 0);
    return panel;
}

QList<QWidget *> TQZ_F_FAK22::upravitelnaPole() const
{
    // The constructor wires change tracking from this list and NastavRezim unlocks from it, so a
    // new correctable control has to be added here to get both.
    return {EditOBJEDNAVKA,  EditPRIKAZ,       EditD_ICO,    EditD_DRC,   EditD_NAZEV1, EditD_NAZEV2,
            EditD_ULICE,     EditD_PSC,        EditD_MESTO,  EditD_B_KOD, EditP_ICO,    EditP_ORGJ,
            EditP_DRC,       EditP_NAZEV1,     EditP_NAZEV2, EditP_ULICE, EditP_PSC,    EditP_MESTO,
            EditO_NAZEV1,    EditO_NAZEV2,     EditO_ULICE,  EditO_PSC,   EditO_MESTO,  DateEditDAT_VYS,
            DateEditDAT_DPH, DateEditDAT_SPLA, EditFUHRADY,  EditDOPRAVA, EditURCENI,   EditVYSKL,
            EditVAGON,       EditPRIVES,       EditHMOTNOST, EditPAKET,   ME_pozn};
}

TTypAkce TQZ_F_FAK22::OpravaZahlaviSpust(int dodlist, TTypAkce akce)
{
    // The number has to be set before SpustDetail, because NactiVetu reads it when the window
    // loads its record.
    vol_dodlist = dodlist;
    return SpustDetail(akce) == 1 ? AkceUpdate : akce;
}

TTypAkce runHeaderCorrection(int dodlist, TTypAkce akce)
{
    // The window lives on the stack for this one call, so no typed state carries over to the next
    // correction.
    TQZ_F_FAK22 okno(QApplication::activeWindow());
    return okno.OpravaZahlaviSpust(dodlist, akce);
}

bool TQZ_F_FAK22::Zobrazeni()
{
    StatusBar->SkryjChybu();
    try {
        // Loading comes first because NastavRezim ends by clearing the change mark. If loading
        // throws, the mode is not set and false is returned after the message.
        NactiVetu();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return false;
    }
    NastavRezim();
    return true;
}

void TQZ_F_FAK22::NactiVetu()
{
    VetaHlavicka = loadHeaderForCorrection(vol_dodlist);
    naplnPole();
}

void TQZ_F_FAK22::naplnPole()
{
    const TFakturaHlavicka &h = VetaHlavicka;
    EditDodlist->setText(QString::number(h.dodlist));
    EditPohyb->setText(QString::number(h.pohyb));
    // The record holds the movement's number; its name is looked up in code list 9 for display and
    // is not read back on saving.
    EditPohyb_N->setText(HodnotaCiselniku(9, QString::number(h.pohyb), QString(), true));
    EditCisfa->setText(QString::number(h.cisfa));
    EditKsymbol->setText(h.ksymbol);
    EditZAKAZKA->setText(QString::number(h.zakazka));
    EditZAKAZKA_N->setText(h.zakazka_n);
    EditOBJEDNAVKA->setText(h.objednavka);
    EditPRIKAZ->setText(h.prikaz);
    EditD_ICO->setAsInteger(h.d_ico);
    EditP_ICO->setAsInteger(h.p_ico);
    EditP_ORGJ->setAsInteger(h.p_orgj);
    showParties(h);
    EditHMOTNOST->setAsInteger(celeCisloTextu(h.hmotnost));
    EditPAKET->setAsInteger(celeCisloTextu(h.paket));
    // The note is kept as a list of lines and joined for the memo; hlavickaZEditoru splits it at
    // the same character.
    ME_pozn->setPlainText(h.pozn.join(u'\n'));
}

void TQZ_F_FAK22::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    // The numbers, the order and the movement belong to the booking; the
    // bank's prefix and account follow the bank code.
    for (TWqEdit *pole : {EditDodlist, EditPohyb, EditPohyb_N, EditCisfa, EditKsymbol, EditZAKAZKA,
                          EditZAKAZKA_N, EditD_PRED, EditD_UCET})
        PovolUpravy(*pole, false);
    for (QWidget *pole : upravitelnaPole()) {
        if (auto *edit = qobject_cast<TWqEdit *>(pole))
            PovolUpravy(*edit, true);
    }
    ME_pozn->setCteni(false);
    AUloz->setEnabled(true);
    EditOBJEDNAVKA->setFocus();
    // This must come after the controls are filled: setting the memo's text has already signalled
    // a change, and without the reset an untouched header would be checked and written by
    // UlozVetu.
    zmena = 0;
}

bool TQZ_F_FAK22::KontrolaVety()
{
    // Both the lookup in code list 7 and the comparison use the trimmed bank code, the same form
    // that hlavickaZEditoru stores. A failing lookup is reported and refuses the save.
    try {
        const QString banka = EditD_B_KOD->text().trimmed();
        if (banka.isEmpty())
            return chyba(QStringLiteral("Zadejte banku!"), EditD_B_KOD);
        if (!ExistujeKodCiselniku(7, banka))
            return chyba(QStringLiteral("Zadejte existující banku!"), EditD_B_KOD);
    } catch (const VelorError &e) {
        ukazChybu(QString(), e);
        return false;
    }
    for (TWqDateEdit *datum : {DateEditDAT_VYS, DateEditDAT_DPH, DateEditDAT_SPLA})
        if (const QString zprava = KontrolaDatumu(*datum); !zprava.isEmpty())
            return chyba(zprava, datum);
    // The two dates are compared after each has passed its own check above, and a failure is shown
    // at the issue date.
    if (!VystaveniVPlatnemRozmezi(DateEditDAT_DPH->date(), DateEditDAT_VYS->date()))
        return chyba(QStringLiteral("Zadejte datum v platném rozmezí!"), DateEditDAT_VYS);
    if (EditFUHRADY->text().trimmed().isEmpty())
        return chyba(QStringLiteral("Zadejte formu úhrady!"), EditFUHRADY);
    StatusBar->SkryjChybu();
    return true;
}

void TQZ_F_FAK22::UlozVetu()
{
    // With no change the window closes before the checks, so an old header that would fail them
    // can still be left, and Navrat is not touched.
    if (zmena == 0) {
        QDialog::accept();
        return;
    }
    if (!KontrolaVety())
        return;
    bool ulozeno = false;
    try {
        // The wait cursor object belongs to the try block, so it is destroyed before either error
        // message is shown.
        const CekaciKurzor kurzor;
        ulozeno = zapisVetu();
    } catch (const VelorError &chyba) {
        // Nothing was written; the typed correction stays for another try.
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    if (!ulozeno) // the note lost its stored header meanwhile: nothing to correct
        ukazChybu(kodChybyZapisu(), VelorError(QStringLiteral("Záhlaví dodacího listu již neexistuje.")));
    zmena = 0;
    // A header that has disappeared also closes the window, but with 0, so it is not passed on as
    // a saved correction.
    Navrat = ulozeno ? 1 : 0;
    QDialog::accept();
}

bool TQZ_F_FAK22::zapisVetu()
{
    return saveHeaderCorrection(hlavickaZEditoru());
}

TFakturaHlavicka TQZ_F_FAK22::hlavickaZEditoru() const
{
    // Starting from the loaded record keeps what the window does not correct, such as the delivery
    // note number, movement, invoice number and order.
    TFakturaHlavicka h = VetaHlavicka;
    h.objednavka = EditOBJEDNAVKA->text();
    h.prikaz = EditPRIKAZ->text();
    h.d_ico = static_cast<int>(EditD_ICO->asInteger());
    h.d_drc = EditD_DRC->text();
    h.d_nazev1 = EditD_NAZEV1->text();
    h.d_nazev2 = EditD_NAZEV2->text();
    h.d_ulice = EditD_ULICE->text();
    h.d_psc = EditD_PSC->text();
    h.d_mesto = EditD_MESTO->text();
    h.d_b_kod = EditD_B_KOD->text().trimmed();
    // The prefix and account are locked for typing but still read back, since OdchodBanka rewrites
    // them when the bank code changes.
    h.d_pred = EditD_PRED->text();
    h.d_ucet = EditD_UCET->text();
    h.p_ico = static_cast<int>(EditP_ICO->asInteger());
    h.p_orgj = static_cast<int>(EditP_ORGJ->asInteger());
    takeParties(h);
    h.hmotnost = TextCislaPrepravy(EditHMOTNOST->asInteger());
    h.paket = TextCislaPrepravy(EditPAKET->asInteger());
    const QString poznamka = ME_pozn->toPlainText();
    // Splitting an empty text would give a list with one empty line, so an empty memo is turned
    // into an empty list explicitly.
    h.pozn = poznamka.isEmpty() ? QStringList() : poznamka.split(u'\n');
    return h;
}

void TQZ_F_FAK22::OdchodBanka()
{
    const QString kod = EditD_B_KOD->text().trimmed();
    EditD_PRED->setText(HodnotaCiselniku(7, kod, QStringLiteral("PRED"), true));
    EditD_UCET->setText(HodnotaCiselniku(7, kod, QStringLiteral("UCET"), true));
}

void TQZ_F_FAK22::DoplnStandardniText()
{
    // No mark in the memo means nothing to do. A mark with a number is replaced by that standard
    // text; with other content the mark is quoted in the message.
    const auto znacka = standardTextMark(*ME_pozn);
    if (!znacka)
        return;
    if (const auto cislo = standardTextNumber(*znacka))
        replaceMarkByStandardText(*ME_pozn, *cislo);
    else
        StatusBar->ZobrazChybu(QStringLiteral("„%1“ není číslo standardního textu!").arg(*znacka));
}

bool TQZ_F_FAK22::eventFilter(QObject *watched, QEvent *event)
{
    // Lookups made here can throw, and an exception must not escape into Qt's event loop, so it is
    // shown and the event goes on to the base filter.
    try {
        if (event->type() == QEvent::FocusOut && OpoustiPole(*event)) {
            if (watched == EditD_B_KOD)
                OdchodBanka();
            else if (watched == ME_pozn)
                DoplnStandardniText();
        } else if (event->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent *>(event)->key();
            if (klavesa == Qt::Key_F1 && watched == EditD_B_KOD) {
                if (const QString kod = VyberKodZCiselniku(7, EditD_B_KOD->text()); !kod.isEmpty()) {
                    EditD_B_KOD->setText(kod);
                    OdchodBanka();
                    AZmena();
                }
                // F1 is consumed even when the choice was cancelled; the empty code then leaves
                // the bank, prefix and account as they were.
                return true;
            }
            if (klavesa == Qt::Key_F1 && watched == ME_pozn) {
                appendChosenStandardText(*ME_pozn);
                return true;
            }
            // Enter is not consumed: the mark is replaced first, then the key goes on to the base
            // filter.
            if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) && watched == ME_pozn)
                DoplnStandardniText();
        }
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    return DetailOkno::eventFilter(watched, event);
}
