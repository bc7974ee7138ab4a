/*
 * Shows one stored delivery note in a kept window and writes back its payment and remark.
 * NactiVetu reads the row named by the register's key into Veta and copies it from there into the
 * editors. NastavRezim then decides which editors can be used. While the payment is being
 * corrected, the event filter keeps the overpayment in step with it, and zapisVetu stores the
 * result under the id of the loaded row. Because the window is reused, each load must set every
 * caption and visibility again.
 */
#include "invoicing/FAK/QZ_U_FAK01D.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "invoicing/logic/DeliveryNotePayment.h"
#include "invoicing/FAK/QZ_U_FAK01.h"
#include "services/Meny.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// Goes with errors while the row is loaded and shown; errors of the save carry the code from
// kodChybyZapisu instead.
const QString ChybaTabulky = QStringLiteral("ERR4612");

// Money editor with two decimals, owned by the parent; the whole-number fields come from CeleCislo
// instead.
TWqCurrencyEdit *castka(QWidget *parent)
{
    auto *editor = new TWqCurrencyEdit(parent);
    editor->setDecimals(2);
    return editor;
}

// An editor with the name of its code beside it.
QWidget *sNazvem(QWidget *parent, QWidget *editor, QLabel *nazev)
{
    // Adding the editor and the label to this layout moves them from the group box to the row
    // widget, so the form gets only the row. The stretch of 1 gives spare width to the name, not
    // to the code.
    auto *radek = new QWidget(parent);
    auto *layout = new QHBoxLayout(radek);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
    layout->addWidget(nazev, 1);
    return radek;
}

// Expects the code already trimmed, as the comparison is exact. A code other than these three, or
// a blank one, gives an empty text and so an empty field.
QString textDruhu(const QString &druh)
{
    if (druh == QLatin1String("Z"))
        return QStringLiteral("ze zakázky");
    if (druh == QLatin1String("R"))
        return QStringLiteral("za řezivo");
    if (druh == QLatin1String("M"))
        return QStringLiteral("za kulatinu");
    return {};
}

// Only "!" reads as cancelled; any other mark, a blank one included, reads as booked.
QString textStavu(const QString &znak)
{
    return znak == QLatin1String("!") ? QStringLiteral("! - zrušená") : QStringLiteral("zaúčtovaná");
}

// A VAT rate as people write it: "21", "12,5".
QString textSazby(double sazba)
{
    return CzechNumberText::writeDecimal(sazba, 2);
}
} // namespace

// Builds two columns, the document on the left and the amounts on the right. Captions that depend
// on the currency or a VAT rate stay empty here, since no row is known yet; NactiVetu writes them.
TQZ_F_FAK01D::TQZ_F_FAK01D(QWidget *parent) : DetailOkno(parent)
{
    setWindowTitle(QStringLiteral("Detail dodacího listu"));
    auto *obsah = new QWidget(this);
    auto *sloupce = new QHBoxLayout(obsah);
    sloupce->setContentsMargins(0, 0, 0, 0);

    auto *doklad = new QGroupBox(obsah);
    auto *formDoklad = new QFormLayout(doklad);
    EditCISFA = TWqCurrencyEdit::CeleCislo(doklad, 10);
    EditDODLIST = TWqCurrencyEdit::CeleCislo(doklad, 10);
    EditOBDOBI = TWqCurrencyEdit::CeleCislo(doklad, 6);
    EditSTREDISKO = TWqCurrencyEdit::CeleCislo(doklad, 5);
    LabelNazevStrediska = new QLabel(doklad);
    EditZAKAZKA = TWqCurrencyEdit::CeleCislo(doklad, 8, true);
    LabelNazevZakazky = new QLabel(doklad);
    EditDruh = TWqEdit::Textove(doklad, 12);
    EditStav = TWqEdit::Textove(doklad, 12);
    EditICO = TWqCurrencyEdit::CeleCislo(doklad, 8, true);
    EditPRIJEMCE = TWqEdit::Textove(doklad, 70);
    EditDOBROPIS = TWqCurrencyEdit::CeleCislo(doklad, 10, true);
    EditZALOHA = TWqCurrencyEdit::CeleCislo(doklad, 10, true);
    EditPOHYB = TWqCurrencyEdit::CeleCislo(doklad, 3);
    LabelNazevPohybu = new QLabel(doklad);
    EditPRIKAZ = TWqEdit::Textove(doklad, 15);
    EditKONST = TWqEdit::Textove(doklad, 4);
    EditDAT_VYS = new TWqDateEdit(doklad);
    EditDAT_SPLA = new TWqDateEdit(doklad);
    EditDAT_DPH = new TWqDateEdit(doklad);
    EditPOZN = TWqEdit::Textove(doklad, 50);
    formDoklad->addRow(QStringLiteral("Daňový doklad:"), EditCISFA);
    formDoklad->addRow(QStringLiteral("Dodací list:"), EditDODLIST);
    formDoklad->addRow(QStringLiteral("Období:"), EditOBDOBI);
    formDoklad->addRow(QStringLiteral("Středisko:"), sNazvem(doklad, EditSTREDISKO, LabelNazevStrediska));
    formDoklad->addRow(QStringLiteral("Zakázka:"), sNazvem(doklad, EditZAKAZKA, LabelNazevZakazky));
    formDoklad->addRow(QStringLiteral("Druh:"), EditDruh);
    formDoklad->addRow(QStringLiteral("Stav:"), EditStav);
    formDoklad->addRow(QStringLiteral("IČO:"), EditICO);
    formDoklad->addRow(QStringLiteral("Příjemce:"), EditPRIJEMCE);
    formDoklad->addRow(QStringLiteral("Dobropis:"), EditDOBROPIS);
    formDoklad->addRow(QStringLiteral("Záloha:"), EditZALOHA);
    formDoklad->addRow(QStringLiteral("Pohyb:"), sNazvem(doklad, EditPOHYB, LabelNazevPohybu));
    formDoklad->addRow(QStringLiteral("Příkaz:"), EditPRIKAZ);
    formDoklad->addRow(QStringLiteral("Konst. symbol:"), EditKONST);
    formDoklad->addRow(QStringLiteral("Datum vystavení:"), EditDAT_VYS);
    formDoklad->addRow(QStringLiteral("Datum splatnosti:"), EditDAT_SPLA);
    formDoklad->addRow(QStringLiteral("Datum zdaň. plnění:"), EditDAT_DPH);
    formDoklad->addRow(QStringLiteral("Poznámka:"), EditPOZN);

    auto *castky = new QGroupBox(obsah);
    auto *formCastky = new QFormLayout(castky);
    // Takes both pointers by reference, so each call fills two members of the class. The label is
    // made without text; lines with a fixed caption, such as the rounding and the total, are added
    // without this helper.
    const auto pridej = [&](QLabel *&popis, TWqCurrencyEdit *&editor) {
        popis = new QLabel(castky);
        editor = castka(castky);
        formCastky->addRow(popis, editor);
    };
    pridej(LabelKC_CVYR, EditKC_CVYR);
    pridej(LabelKC_VYKON, EditKC_VYKON);
    pridej(LabelKC0, EditKC0);
    pridej(LabelKC1, EditKC1);
    pridej(LabelKC_DPH1, EditKC_DPH1);
    pridej(LabelKC2, EditKC2);
    pridej(LabelKC_DPH2, EditKC_DPH2);
    pridej(LabelKC_SLEVA, EditKC_SLEVA);
    pridej(LabelKC_SKONTRO, EditKC_SKONTRO);
    EditKC_ZAOKR = castka(castky);
    formCastky->addRow(QStringLiteral("Zaokrouhlení:"), EditKC_ZAOKR);
    EditKC_CELKEM = castka(castky);
    formCastky->addRow(QStringLiteral("Celkem:"), EditKC_CELKEM);
    pridej(LabelKC_UHRADA, EditKC_UHRADA);
    pridej(LabelKC_PREPLAT, EditKC_PREPLAT);
    // 13 characters are just enough for the longest allowed value, "-999999999.99": the sign, nine
    // digits, the point and two decimals.
    EditKC_UHRADA->setMaxCharacters(13);
    EditKC_UHRADA->setRange(QStringView(u"-999999999.99"), QStringView(u"999999999.99"));

    sloupce->addWidget(doklad);
    sloupce->addWidget(castky);
    // Relies on the base class having already set a QVBoxLayout on the window; index 0 puts the
    // content above whatever that layout holds.
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(0, obsah);

    // The payment first: it takes the focus in the correction.
    pridejEditor(EditKC_UHRADA);
    pridejEditor(EditPOZN);
    // Needed for eventFilter to learn that the focus has left the payment.
    EditKC_UHRADA->installEventFilter(this);
}

// Turns a failed load into an error box and false, so the caller has no VelorError to handle,
// including the one NactiVetu throws for a row not found.
bool TQZ_F_FAK01D::Zobrazeni()
{
    try {
        return DetailOkno::Zobrazeni();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTabulky, chyba);
        return false;
    }
}

void TQZ_F_FAK01D::NactiVetu()
{
    // Without a register the id is 0, which the test below turns into an error.
    const qint64 id = Seznam ? Seznam->Klic.id : 0;
    Veta.Nacti(id);
    // The second test catches a row that was not the one asked for. The first is needed for id 0:
    // an empty Veta with id 0 would equal the id asked for and pass as found.
    if (Veta.id == 0 || Veta.id != id)
        throw VelorError(QStringLiteral("Dodací list nebyl nalezen."));
    // Has to come before the captions below, which use both the code and the sign. A currency of
    // spaces only counts as none.
    kodMeny = Veta.mena.trimmed().isEmpty() ? QStringLiteral("CZK") : Veta.mena.trimmed();
    znakMeny = ZnackaMeny(kodMeny);

    EditCISFA->setAsInteger(Veta.cisfa);
    EditDODLIST->setAsInteger(Veta.dodlist);
    EditOBDOBI->setAsInteger(Veta.obdobi);
    EditSTREDISKO->setAsInteger(Veta.stredisko);
    LabelNazevStrediska->setText(HodnotaCiselniku(1, QString::number(Veta.stredisko), QString(), true));
    EditZAKAZKA->setAsInteger(Veta.zakazka);
    // Order 0 means no order, so it is not looked up and the name is cleared, which also removes
    // the name left by the previous row.
    LabelNazevZakazky->setText(Veta.zakazka != 0 ? PoleZakazkyText(Veta.zakazka, QStringLiteral("NAZEV"), true)
                                                 : QString());
    // Trimmed because textDruhu and textStavu compare the whole text.
    EditDruh->setText(textDruhu(Veta.druh.trimmed()));
    EditStav->setText(textStavu(Veta.znak.trimmed()));
    EditICO->setAsInteger(Veta.ico);
    EditPRIJEMCE->setText(Veta.prijemce);
    EditDOBROPIS->setAsInteger(Veta.dobropis);
    EditZALOHA->setAsInteger(Veta.zaloha);
    EditPOHYB->setAsInteger(Veta.pohyb);
    LabelNazevPohybu->setText(HodnotaCiselniku(9, QString::number(Veta.pohyb), QString(), true));
    EditPRIKAZ->setText(Veta.prikaz);
    EditKONST->setText(Veta.konst);
    EditDAT_VYS->setDate(Veta.dat_vys.date());
    EditDAT_SPLA->setDate(Veta.dat_spla.date());
    EditDAT_DPH->setDate(Veta.dat_dph.date());
    EditPOZN->setText(Veta.pozn);

    // Written on every load, because the next row may have another currency.
    LabelKC_CVYR->setText(znakMeny + QStringLiteral(" za zboží:"));
    LabelKC_VYKON->setText(znakMeny + QStringLiteral(" za výkon:"));
    LabelKC_SLEVA->setText(QStringLiteral("Sleva/přirážka ") + kodMeny + u':');
    LabelKC_SKONTRO->setText(QStringLiteral("Sleva skontro ") + kodMeny + u':');
    LabelKC_UHRADA->setText(QStringLiteral("Úhrada ") + kodMeny + u':');
    LabelKC_PREPLAT->setText(QStringLiteral("Přeplatek") + kodMeny + u':');
    // The amounts are shown as stored, the overpayment too; it is computed anew only after a
    // correction.
    EditKC_CVYR->setValue(Veta.kc_cvyr);
    EditKC_VYKON->setValue(Veta.kc_vykon);
    EditKC_UHRADA->setValue(Veta.kc_uhrada);
    EditKC_PREPLAT->setValue(Veta.kc_preplat);
    EditKC_SLEVA->setValue(Veta.kc_sleva);
    EditKC_SKONTRO->setValue(Veta.kc_skontro);
    EditKC_CELKEM->setValue(Veta.kc_celkem);
    EditKC_ZAOKR->setValue(Veta.kc_zaokr);

    // This line does not go through ukazSazbu, so it stays visible even at a rate of 0.
    LabelKC0->setText(QStringLiteral("Základ DPH ") + textSazby(Veta.dph0) + QStringLiteral("%:"));
    EditKC0->setValue(Veta.kc0);
    // Rate 3 is booked apart but shown on the line of rate 1.
    ukazSazbu(LabelKC1, EditKC1, LabelKC_DPH1, EditKC_DPH1, Veta.dph1, Veta.kc1 + Veta.kc3,
              Veta.kc_dph1 + Veta.kc_dph3);
    ukazSazbu(LabelKC2, EditKC2, LabelKC_DPH2, EditKC_DPH2, Veta.dph2, Veta.kc2, Veta.kc_dph2);
}

// Fills the base and tax lines of one rate, or hides them when the rate is 0. For a rate of 21 the
// captions become "Základ DPH 21%:" and "DPH 21%:".
void TQZ_F_FAK01D::ukazSazbu(QLabel *popisZakladu, TWqCurrencyEdit *zaklad, QLabel *popisDane,
                             TWqCurrencyEdit *dan, double sazba, const Money &kcZaklad, const Money &kcDane)
{
    // Applied in both directions: lines hidden for one row must come back when the next row has
    // the rate.
    const bool ukazat = sazba != 0;
    for (QWidget *prvek : std::initializer_list<QWidget *>{popisZakladu, zaklad, popisDane, dan})
        prvek->setVisible(ukazat);
    popisZakladu->setText(QStringLiteral("Základ DPH ") + textSazby(sazba) + QStringLiteral("%:"));
    popisDane->setText(QStringLiteral("DPH ") + textSazby(sazba) + QStringLiteral("%:"));
    // Set even when hidden, so no amounts of the previous row stay in the editors.
    zaklad->setValue(kcZaklad);
    dan->setValue(kcDane);
}

void TQZ_F_FAK01D::NastavRezim()
{
    // Everything is shown only; the correction opens the payment and the remark.
    for (TWqEdit *editor : findChildren<TWqEdit *>()) {
        // Editors listed in m_ostatni are passed over, so this loop does not close them; the base
        // call after it sets the mode.
        if (m_ostatni.contains(editor))
            continue;
        editor->setCteni(true);
        // Keeps Tab and the mouse from stopping in fields that cannot be changed.
        editor->setFocusPolicy(Qt::NoFocus);
    }
    DetailOkno::NastavRezim();
}

// Any action other than AkceUpdate is titled as viewing.
QString TQZ_F_FAK01D::titulekDetailu() const
{
    return QStringLiteral("Detail dodacího listu - ") +
           (Akce == AkceUpdate ? QStringLiteral("oprava úhrady") : QStringLiteral("prohlížení"));
}

// Takes the payment from the editor but the total from the loaded row. Only the display changes;
// Veta keeps the stored payment and overpayment.
void TQZ_F_FAK01D::PrepocitejPreplatek()
{
    EditKC_PREPLAT->setValue(deliveryNoteOverpayment(EditKC_UHRADA->value(), Veta.kc_celkem));
}

// Stores just the remark and the payment. Errors are not caught here, so a VelorError leaves the
// method before the register's key is touched.
bool TQZ_F_FAK01D::zapisVetu()
{
    savePaymentCorrection(Veta.id, EditPOZN->text(), EditKC_UHRADA->value());
    // Repeated here because a save can be started while the payment still has the focus, before
    // the event filter has recalculated.
    PrepocitejPreplatek();
    if (Seznam)
        Seznam->Klic.id = Veta.id;
    return true;
}

// Recalculates when the user leaves the payment, provided it is open for typing; in viewing mode
// the stored overpayment stays on screen. The event always goes on to the base class, so the
// editor's own focus handling is not cut off.
bool TQZ_F_FAK01D::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditKC_UHRADA && event->type() == QEvent::FocusOut && OpoustiPole(*event) &&
        !EditKC_UHRADA->Cteni())
        PrepocitejPreplatek();
    return DetailOkno::eventFilter(watched, event);
}

// Set Seznam and Akce before showing the window: without Seznam the load asks for id 0 and ends in
// the error box.
TQZ_F_FAK01D &VytvorFAK01D()
{
    return UschovaneOkno<TQZ_F_FAK01D>::vytvor();
}
