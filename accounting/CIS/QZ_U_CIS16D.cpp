/*
 * Shows and edits one row of the account map. NactiVetu copies the record Veta into the editors
 * and NastavRezim opens or locks them for the current action. On saving, KontrolaVety checks the
 * editor texts and zapisVetu copies them back into Veta, writes it and passes the id to the list's
 * key. The debit and credit sides have the same controls, built by pridejStranu and kept in MD and
 * DAL. The calculation field gets its picker and name from the event filter here, whereas the
 * numbered code lists are attached through pripojVyberCiselniku.
 */
#include "accounting/CIS/QZ_U_CIS16D.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/ComboRoutines.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <array>

namespace
{
// The record stores just the first character of a combo entry, so the texts in AccountMapTexts
// have to begin with their code. With nothing chosen the result is an empty string.
QString prvniZnak(const TWqComboBox *combo)
{
    return combo->currentText().left(1);
}
} // namespace

TQZ_F_CIS16D::TQZ_F_CIS16D(QWidget *parent) : DetailCiselniku(parent)
{
    // Zero stands for no code in the optional fields, which then show empty.
    EditPOHYB = TWqCurrencyEdit::CeleCislo(this, 2, true);
    LabelPOHYB_N = new QLabel(this);
    EditUCET_ZASOB = TWqCurrencyEdit::CeleCislo(this, 2, true);
    LabelUCET_ZASOB_N = new QLabel(this);
    EditKALKULACE = new TWqEdit(this);
    EditKALKULACE->setMaxLength(13);
    // Capitals are forced while typing, and zapisVetu converts once more before the record is
    // written.
    EditKALKULACE->setVelkaPismena(true);
    LabelKALKULACE_N = new QLabel(this);
    EditDPH = new TWqCurrencyEdit(this);
    EditDPH->setDecimals(2);
    EditDPH->setMaxCharacters(6);
    ComboPOMKOD = novyComboBox(AccountMapTexts::amountKinds());
    ComboUCTOVANI = novyComboBox(AccountMapTexts::bookingSides());

    pridejRadek(QStringLiteral("Pohyb:"), sKodem(EditPOHYB, LabelPOHYB_N));
    pridejRadek(QStringLiteral("Účet zásob:"), sKodem(EditUCET_ZASOB, LabelUCET_ZASOB_N));
    pridejRadek(QStringLiteral("Kalkulace:"), sKodem(EditKALKULACE, LabelKALKULACE_N));
    pridejRadek(QStringLiteral("% DPH:"), EditDPH);
    pridejRadek(QStringLiteral("Kód:"), ComboPOMKOD);
    pridejRadek(QStringLiteral("Strana účtování"), ComboUCTOVANI);
    // Both sides must exist before the loop below, which takes their editors; the order of these
    // calls is also the order of the form rows.
    MD = pridejStranu(QStringLiteral("Účet MD"));
    DAL = pridejStranu(QStringLiteral("Účet DAL"));

    // The casts give the list one element type, as it mixes TWqEdit with the derived
    // TWqCurrencyEdit. The combo boxes are not registered here, so NastavRezim locks them itself.
    for (TWqEdit *edit : {static_cast<TWqEdit *>(EditPOHYB), static_cast<TWqEdit *>(EditUCET_ZASOB), EditKALKULACE,
                          static_cast<TWqEdit *>(EditDPH), static_cast<TWqEdit *>(MD.EditSTREDISKO),
                          static_cast<TWqEdit *>(MD.EditSU), static_cast<TWqEdit *>(MD.EditAU),
                          static_cast<TWqEdit *>(DAL.EditSTREDISKO), static_cast<TWqEdit *>(DAL.EditSU),
                          static_cast<TWqEdit *>(DAL.EditAU)})
        pridejEditor(edit);
    // The second argument is the code list number; 9 and 4 are the lists whose names the browse
    // window shows too. The VAT rate is attached without a label, so no name stands beside it.
    pripojVyberCiselniku(EditPOHYB, 9, LabelPOHYB_N);
    pripojVyberCiselniku(EditUCET_ZASOB, 4, LabelUCET_ZASOB_N);
    pripojVyberCiselniku(EditDPH, 2);
    pripojVyberCiselniku(MD.EditSTREDISKO, 1, MD.LabelSTREDISKO_N);
    pripojVyberCiselniku(DAL.EditSTREDISKO, 1, DAL.LabelSTREDISKO_N);
    // The calculation is not picked from a numbered code list, so its F1 key and the refresh of
    // its name are handled in eventFilter.
    EditKALKULACE->installEventFilter(this);
    // Links the field reported by a failed check to the widget it belongs to. The synthetic and
    // analytic accounts are absent because AccountMapInput does not carry them; a check on a
    // further field needs its entry here.
    m_editory = {{AccountMapField::Movement, EditPOHYB},
                 {AccountMapField::StockAccount, EditUCET_ZASOB},
                 {AccountMapField::AmountKind, ComboPOMKOD},
                 {AccountMapField::BookingSide, ComboUCTOVANI},
                 {AccountMapField::Calculation, EditKALKULACE},
                 {AccountMapField::VatRate, EditDPH},
                 {AccountMapField::DebitCentreKind, MD.ComboTYP},
                 {AccountMapField::DebitCentre, MD.EditSTREDISKO},
                 {AccountMapField::DebitSign, MD.ComboZNAMENKO},
                 {AccountMapField::CreditCentreKind, DAL.ComboTYP},
                 {AccountMapField::CreditCentre, DAL.EditSTREDISKO},
                 {AccountMapField::CreditSign, DAL.ComboZNAMENKO}};
    resize(560, 520);
}

QWidget *TQZ_F_CIS16D::sKodem(QWidget *editor, QLabel *nazev)
{
    auto *radek = new QWidget(this);
    auto *layout = new QHBoxLayout(radek);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(editor);
    // The stretch gives the spare width to the name, while the editor keeps its own. Adding the
    // two to this layout also makes them children of the new row widget.
    layout->addWidget(nazev, 1);
    return radek;
}

// Builds the controls of one side inside a group box. The returned struct holds plain pointers and
// can be copied freely, since the widgets belong to their Qt parents. The centre is made as an
// optional code where zero means none; the two account numbers are not.
TQZ_F_CIS16D::Strana TQZ_F_CIS16D::pridejStranu(const QString &titulek)
{
    Strana strana;
    auto *skupina = new QGroupBox(titulek, this);
    auto *mrizka = new QGridLayout(skupina);
    strana.ComboTYP = novyComboBox(AccountMapTexts::centreKinds());
    strana.EditSTREDISKO = TWqCurrencyEdit::CeleCislo(skupina, 8, true);
    strana.LabelSTREDISKO_N = new QLabel(skupina);
    strana.EditSU = TWqCurrencyEdit::CeleCislo(skupina, 3, false);
    strana.EditAU = TWqCurrencyEdit::CeleCislo(skupina, 5, false);
    strana.ComboZNAMENKO = novyComboBox(AccountMapTexts::signs());
    const std::pair<QString, QWidget *> radky[] = {
        {QStringLiteral("Příjem/výdej"), strana.ComboTYP},
        {QStringLiteral("Středisko"), sKodem(strana.EditSTREDISKO, strana.LabelSTREDISKO_N)},
        {QStringLiteral("Syntetický účet"), strana.EditSU},
        {QStringLiteral("Analytický účet"), strana.EditAU},
        {QStringLiteral("Přičíst/odečíst"), strana.ComboZNAMENKO},
    };
    for (const auto &[popis, editor] : radky) {
        // The row is read once before anything is added, so the caption and its editor share it;
        // adding the caption already raises rowCount. An empty QGridLayout reports one row, so the
        // first pair lands in row 1.
        const int radek = mrizka->rowCount();
        mrizka->addWidget(new QLabel(popis, skupina), radek, 0);
        mrizka->addWidget(editor, radek, 1);
    }
    // The caption is empty because the group box carries its own title.
    pridejRadek(QString(), skupina);
    return strana;
}

QList<TWqComboBox *> TQZ_F_CIS16D::comba() const
{
    // NastavRezim locks exactly these boxes, so a new combo box has to be added here or it stays
    // editable while a row is only viewed.
    return {ComboPOMKOD, ComboUCTOVANI, MD.ComboTYP, MD.ComboZNAMENKO, DAL.ComboTYP, DAL.ComboZNAMENKO};
}

QString TQZ_F_CIS16D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku 16 - Převod do účetnictví - ") + slovoRezimu();
}

void TQZ_F_CIS16D::NactiVetu()
{
    // A new row, or a detail opened without a key, starts from an initialised record; otherwise
    // the row is read by the id in the key.
    if (Akce == AkceNew || !Klic)
        Veta.Init();
    else
        Veta.Nacti(Klic->id);
    EditPOHYB->setAsInteger(Veta.pohyb.toLongLong());
    EditUCET_ZASOB->setAsInteger(Veta.ucet_zasob.toLongLong());
    EditKALKULACE->setText(Veta.kalkulace.trimmed());
    // Text that does not parse as a number, such as an empty rate, is shown as a default Money
    // value instead of stopping the load.
    EditDPH->setValue(CzechNumberText::parse(Veta.dph).value_or(Money()));
    VyberVComboBoxu(*ComboPOMKOD, Veta.pomkod, true);
    VyberVComboBoxu(*ComboUCTOVANI, Veta.uctovani, true);
    // The five pointers go in the order kind, centre, synthetic account, analytic account, sign.
    // The loop reads them by index, so a change of order here must be matched there.
    const std::pair<Strana *, std::array<const QString *, 5>> strany[] = {
        {&MD, {&Veta.md_typ, &Veta.md_stredisko, &Veta.md_su, &Veta.md_au, &Veta.md_znamenko}},
        {&DAL, {&Veta.dal_typ, &Veta.dal_stredisko, &Veta.dal_su, &Veta.dal_au, &Veta.dal_znamenko}},
    };
    for (const auto &[strana, hodnoty] : strany) {
        VyberVComboBoxu(*strana->ComboTYP, *hodnoty[0], true);
        strana->EditSTREDISKO->setAsInteger(hodnoty[1]->toLongLong());
        strana->EditSU->setAsInteger(hodnoty[2]->toLongLong());
        strana->EditAU->setAsInteger(hodnoty[3]->toLongLong());
        VyberVComboBoxu(*strana->ComboZNAMENKO, *hodnoty[4], true);
    }
    // The names depend on the codes just set, so they are refreshed after both sides are filled.
    obnovNazvy();
    try {
        // A failed lookup of the calculation name is reported here and goes no further, so the
        // loaded row stays in the editors.
        obnovNazevKalkulace();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

void TQZ_F_CIS16D::obnovNazevKalkulace()
{
    const QString kalkulace = EditKALKULACE->text().trimmed();
    // An empty code clears the label without a database lookup.
    LabelKALKULACE_N->setText(kalkulace.isEmpty() ? QString()
                                                  : PoleKalkulaceText(calculationKey(kalkulace),
                                                                      QStringLiteral("NAZEV"), true)
                                                        .trimmed());
}

void TQZ_F_CIS16D::NastavRezim()
{
    // The base handles the registered editors first; the combo boxes follow here. In view mode
    // they also refuse focus, so Tab and clicks pass them by. A new row starts in the movement
    // field, a change in the calculation, and viewing sets no focus.
    DetailOkno::NastavRezim();
    const bool cteni = Akce == AkceDetail;
    for (TWqComboBox *combo : comba()) {
        combo->setCteni(cteni);
        combo->setFocusPolicy(cteni ? Qt::NoFocus : Qt::StrongFocus);
    }
    if (Akce == AkceNew)
        EditPOHYB->setFocus();
    else if (Akce == AkceUpdate)
        EditKALKULACE->setFocus();
    // Cleared last, so that nothing done while setting the mode counts as a change by the user.
    zmena = 0;
}

AccountMapInput TQZ_F_CIS16D::zEditoru() const
{
    // The check and the save both take their texts from this method, so what was checked is what
    // gets written. The combo boxes give their whole text here, not the one-character code, and
    // the VAT rate is formatted from its value, whatever way it was typed.
    const auto strana = [](const Strana &s) {
        return AccountMapInput::Side{s.ComboTYP->currentText(), s.EditSTREDISKO->text(),
                                     s.ComboZNAMENKO->currentText()};
    };
    return {EditPOHYB->text(),
            EditUCET_ZASOB->text(),
            EditKALKULACE->text(),
            CzechNumberText::format(EditDPH->value(), 2, false),
            ComboPOMKOD->currentText(),
            ComboUCTOVANI->currentText(),
            strana(MD),
            strana(DAL)};
}

bool TQZ_F_CIS16D::KontrolaVety()
{
    // The check is passed as a function and told whether the row is new; m_editory lets the
    // failing field be found on the form.
    return proverVetu([this] { return checkAccountMapInput(zEditoru(), Akce == AkceNew); }, m_editory);
}

bool TQZ_F_CIS16D::zapisVetu()
{
    const AccountMapInput vstup = zEditoru();
    Veta.pohyb = vstup.movement;
    Veta.ucet_zasob = vstup.stockAccount;
    Veta.kalkulace = vstup.calculation.trimmed().toUpper();
    Veta.dph = vstup.vatRate;
    // The combo codes are taken from the boxes because vstup holds the full entry texts; the
    // account numbers further down come straight from the editors because vstup lacks them.
    Veta.pomkod = prvniZnak(ComboPOMKOD);
    Veta.uctovani = prvniZnak(ComboUCTOVANI);
    Veta.md_typ = prvniZnak(MD.ComboTYP);
    Veta.md_stredisko = vstup.debit.centre;
    Veta.md_su = MD.EditSU->text();
    Veta.md_au = MD.EditAU->text();
    Veta.md_znamenko = prvniZnak(MD.ComboZNAMENKO);
    Veta.dal_typ = prvniZnak(DAL.ComboTYP);
    Veta.dal_stredisko = vstup.credit.centre;
    Veta.dal_su = DAL.EditSU->text();
    Veta.dal_au = DAL.EditAU->text();
    Veta.dal_znamenko = prvniZnak(DAL.ComboZNAMENKO);
    // The id is read only after the write, as a new row has none before it. If the write throws,
    // the key keeps its previous id.
    Veta.Zapis(Akce);
    if (Klic)
        Klic->id = RecordStore::idZTextu(Veta.id);
    return true;
}

bool TQZ_F_CIS16D::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditKALKULACE) {
        // Errors are caught inside the filter because an exception must not pass through Qt's
        // event loop.
        try {
            if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
                const QString kod = VyberZKalkulace(EditKALKULACE->text());
                // F1 opens the picker in view mode too, but the choice is then dropped. An empty
                // result means nothing was picked and leaves the field alone.
                if (!kod.isEmpty() && !EditKALKULACE->Cteni()) {
                    EditKALKULACE->setText(kod);
                    obnovNazevKalkulace();
                }
                return true;
            }
            // Leaving the field refreshes the name for a code typed by hand. The event is not
            // consumed, so the field still handles its loss of focus.
            if (event->type() == QEvent::FocusOut && !EditKALKULACE->Cteni())
                obnovNazevKalkulace();
        } catch (const VelorError &chyba) {
            ukazChybu(kodChybyZapisu(), chyba);
        }
    }
    return DetailOkno::eventFilter(watched, event);
}

TQZ_F_CIS16D &VytvorCIS16D()
{
    return UschovaneOkno<TQZ_F_CIS16D>::vytvor();
}
