/*
 * Shows, enters and changes one partner record, with Veta as the row in hand and the editors as
 * its working copy. Akce decides where NactiVetu takes the row from and whether NastavRezim leaves
 * the editors writable. On a save, KontrolaVety tests a record built from the editors and
 * zapisVetu writes another one built the same way, replacing Veta only after the write went
 * through. The result goes back either to the list's key or, when vkladani is set, through the V_
 * fields to the caller of PartnerVlozit.
 */
#include "masterdata/ADR/QZ_U_ADR01D.h"

#include "core/VelorError.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "masterdata/ADR/QZ_U_ADR01.h"
#include "masterdata/ADR/DiscountGroup.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TQZ_F_ADR01D::TQZ_F_ADR01D(QWidget *parent) : DetailOkno(parent)
{
    setWindowTitle(QStringLiteral("Detail partnera"));
    auto *obsah = new QWidget(this);
    auto *mrizka = new QGridLayout(obsah);
    mrizka->setContentsMargins(0, 0, 0, 0);

    auto *firma = new QGroupBox(obsah);
    auto *formFirma = new QFormLayout(firma);
    EditICO = TWqCurrencyEdit::CeleCislo(firma, 8, true);
    EditORGJ = TWqCurrencyEdit::CeleCislo(firma, 3, false);
    EditDRC = TWqEdit::Textove(firma, 15, true);
    EditDRC_S = TWqEdit::Textove(firma, 15, true);
    EditZKRATKA = TWqEdit::Textove(firma, 30);
    EditNAZEV1 = TWqEdit::Textove(firma, 35);
    EditNAZEV2 = TWqEdit::Textove(firma, 35);
    EditULICE = TWqEdit::Textove(firma, 35);
    EditPSC = TWqEdit::Textove(firma, 6);
    EditMESTO = TWqEdit::Textove(firma, 35);
    EditZEME = TWqEdit::Textove(firma, 35);
    EditPlatceDPH = new QCheckBox(QStringLiteral("Plátce DPH"), firma);
    formFirma->addRow(QStringLiteral("IČO"), EditICO);
    formFirma->addRow(QStringLiteral("Org.jednotka"), EditORGJ);
    formFirma->addRow(QStringLiteral("Daňové reg.číslo"), EditDRC);
    formFirma->addRow(QStringLiteral("DIČ - skupina"), EditDRC_S);
    formFirma->addRow(QStringLiteral("Zkratka:"), EditZKRATKA);
    formFirma->addRow(QStringLiteral("Název firmy 1."), EditNAZEV1);
    formFirma->addRow(QStringLiteral("Název firmy 2."), EditNAZEV2);
    formFirma->addRow(QStringLiteral("Ulice "), EditULICE);
    formFirma->addRow(QStringLiteral("PSČ"), EditPSC);
    formFirma->addRow(QStringLiteral("Město"), EditMESTO);
    formFirma->addRow(QStringLiteral("Země - stát"), EditZEME);
    formFirma->addRow(QString(), EditPlatceDPH);

    auto *banka = new QGroupBox(QStringLiteral("Bankovní spojení"), obsah);
    auto *formBanka = new QFormLayout(banka);
    EditB_KOD = TWqEdit::Textove(banka, 6, true);
    EditB_PRED = TWqEdit::Textove(banka, 10, true);
    EditB_UCET = TWqEdit::Textove(banka, 15, true);
    EditB_SYMBOL = TWqEdit::Textove(banka, 15, true);
    EditB_SIDLO = TWqEdit::Textove(banka, 35);
    EditSPLAT = TWqCurrencyEdit::CeleCislo(banka, 2, true);
    formBanka->addRow(QStringLiteral("Kód banky"), EditB_KOD);
    formBanka->addRow(QStringLiteral("Předúčet"), EditB_PRED);
    formBanka->addRow(QStringLiteral("Účet"), EditB_UCET);
    formBanka->addRow(QStringLiteral("Specifický symbol"), EditB_SYMBOL);
    formBanka->addRow(QStringLiteral("Sídlo banky"), EditB_SIDLO);
    formBanka->addRow(QStringLiteral("Splatnost"), EditSPLAT);

    GroupSleva = new DiscountGroup(obsah, 6, true);

    auto *ue = new QGroupBox(QStringLiteral("Spojení do ÚE"), obsah);
    auto *formUe = new QFormLayout(ue);
    EditKategorie = TWqEdit::Textove(ue, 15, true);
    EditVazba = TWqEdit::Textove(ue, 15, true);
    formUe->addRow(QStringLiteral("Kategorie"), EditKategorie);
    formUe->addRow(QStringLiteral("Vazba"), EditVazba);

    auto *kontakt = new QGroupBox(QStringLiteral("Kontakt"), obsah);
    auto *formKontakt = new QFormLayout(kontakt);
    EditJMENO = TWqEdit::Textove(kontakt, 35);
    EditPRIJMENI = TWqEdit::Textove(kontakt, 35);
    EditTITUL = TWqEdit::Textove(kontakt, 10);
    EditFUNKCE = TWqEdit::Textove(kontakt, 35);
    EditEMAIL = TWqEdit::Textove(kontakt, 35);
    EditTEL = TWqEdit::Textove(kontakt, 35);
    EditTEL_MOB = TWqEdit::Textove(kontakt, 35);
    EditJINE_S = TWqEdit::Textove(kontakt, 35);
    EditWWW = TWqEdit::Textove(kontakt, 35);
    formKontakt->addRow(QStringLiteral("Jméno"), EditJMENO);
    formKontakt->addRow(QStringLiteral("Příjmení"), EditPRIJMENI);
    formKontakt->addRow(QStringLiteral("Titul"), EditTITUL);
    formKontakt->addRow(QStringLiteral("Funkce"), EditFUNKCE);
    formKontakt->addRow(QStringLiteral("Mail"), EditEMAIL);
    formKontakt->addRow(QStringLiteral("Telefon"), EditTEL);
    formKontakt->addRow(QStringLiteral("Mobilní telefon"), EditTEL_MOB);
    formKontakt->addRow(QStringLiteral("Jiné spojení"), EditJINE_S);
    formKontakt->addRow(QStringLiteral("WWW"), EditWWW);

    // The company and contact groups span all three rows, so the bank, discount and ÚE groups
    // stack between them in the middle column.
    mrizka->addWidget(firma, 0, 0, 3, 1);
    mrizka->addWidget(banka, 0, 1);
    mrizka->addWidget(GroupSleva, 1, 1);
    mrizka->addWidget(ue, 2, 1);
    mrizka->addWidget(kontakt, 0, 2, 3, 1);
    // The base constructor must have given the window a QVBoxLayout, because the cast yields null
    // for another kind and the result is used at once. Index 0 puts the panel above what the
    // layout already holds.
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(0, obsah);

    pridejKlicovyEditor(EditICO);
    pridejKlicovyEditor(EditORGJ);
    // The casts give the braced list a single element type; with TWqCurrencyEdit pointers mixed
    // in, the loop would not compile. A new editor has to be added here as well as to NactiVetu
    // and vetaZEditoru.
    for (TWqEdit *editor :
         {EditDRC, EditDRC_S, EditZKRATKA, EditNAZEV1, EditNAZEV2, EditULICE, EditPSC, EditMESTO, EditZEME,
          EditB_KOD, EditB_PRED, EditB_UCET, EditB_SYMBOL, EditB_SIDLO, static_cast<TWqEdit *>(EditSPLAT),
          static_cast<TWqEdit *>(GroupSleva->EditSLEVAP), static_cast<TWqEdit *>(GroupSleva->EditSLEVAS),
          EditKategorie, EditVazba, EditJMENO, EditPRIJMENI, EditTITUL, EditFUNKCE, EditEMAIL, EditTEL, EditTEL_MOB, EditJINE_S, EditWWW})
        pridejEditor(editor);
    // The check box and the discount group are not TWqEdit and cannot go through pridejEditor, so
    // their changes are reported to AZmena by hand.
    connect(EditPlatceDPH, &QCheckBox::toggled, this, &DetailOkno::AZmena);
    connect(GroupSleva, &DiscountGroup::kindClicked, this, [this] {
        AZmena();
        NastavSlevu();
    });
}

// The arguments travel through the V_ fields: NactiVetu presets the new record from them and
// zapisVetu overwrites them after a save. For example, a caller passing ico 123 gets 124 back if
// the user corrected it and saved, and 123 if the user left. This relies on SpustDetail returning
// only when the window is done.
void TQZ_F_ADR01D::PartnerVlozit(int &ico, int &orgj, QString &nazev)
{
    // Has to be set before SpustDetail, since both the loading and the saving branch on it.
    vkladani = true;
    V_ico = ico;
    V_orgj = orgj;
    V_Nazev = nazev;
    Akce = AkceNew;
    // The third character of the rights text must be "N". A text shorter than three characters
    // gives an empty piece here and is refused too.
    if (PravaProgramu(QStringLiteral("ADR01")).mid(2, 1) != QLatin1String("N"))
        StandardniZprava(QStringLiteral("ZakazVstupu"));
    else
        SpustDetail(AkceNew);
    ico = V_ico;
    orgj = V_orgj;
    nazev = V_Nazev;
}

// The id is only stored here and read later by NactiVetu; the list's key is neither used nor
// changed.
void TQZ_F_ADR01D::ZobrazitPartnera(qint64 id)
{
    vkladani = false;
    nahled_id = id;
    SpustDetail(AkceSpecial);
}

bool TQZ_F_ADR01D::Zobrazeni()
{
    try {
        return DetailOkno::Zobrazeni();
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4602"), chyba);
        return false;
    }
}

// The row comes from nahled_id for AkceSpecial, from an initialised record for AkceNew and from
// the list's key in the other modes. A VelorError from reading is not caught here but in
// Zobrazeni.
void TQZ_F_ADR01D::NactiVetu()
{
    if (Akce == AkceSpecial) {
        Veta.Nacti(nahled_id);
    } else if (Akce == AkceNew) {
        // The window is kept between uses, so Veta may still hold the previous partner. The
        // presets follow Init so that it cannot overwrite them.
        Veta.Init();
        if (vkladani) {
            Veta.ico = V_ico;
            Veta.orgj = V_orgj;
            Veta.nazev1 = V_Nazev;
        }
    } else {
        Veta.Nacti(seznam().Klic.id);
    }
    EditICO->setAsInteger(Veta.ico);
    EditORGJ->setAsInteger(Veta.orgj);
    EditDRC->setText(Veta.drc);
    EditDRC_S->setText(Veta.drc_s);
    EditZKRATKA->setText(Veta.zkratka);
    EditNAZEV1->setText(Veta.nazev1);
    EditNAZEV2->setText(Veta.nazev2);
    EditULICE->setText(Veta.ulice);
    EditPSC->setText(Veta.psc);
    EditMESTO->setText(Veta.mesto);
    EditZEME->setText(Veta.zeme);
    // When the state differs from the one shown before, this emits toggled and so runs AZmena;
    // NastavRezim sets zmena back to 0 afterwards.
    EditPlatceDPH->setChecked(Veta.platceDPH);
    EditB_KOD->setText(Veta.b_kod);
    EditB_PRED->setText(Veta.b_pred);
    EditB_UCET->setText(Veta.b_ucet);
    EditB_SYMBOL->setText(Veta.b_symbol);
    EditB_SIDLO->setText(Veta.b_sidlo);
    EditSPLAT->setAsInteger(Veta.splat);
    EditKategorie->setText(Veta.kategorie);
    EditVazba->setText(Veta.vazba);
    EditJMENO->setText(Veta.jmeno);
    EditPRIJMENI->setText(Veta.prijmeni);
    EditTITUL->setText(Veta.titul);
    EditFUNKCE->setText(Veta.funkce);
    EditEMAIL->setText(Veta.email);
    EditTEL->setText(Veta.tel);
    EditTEL_MOB->setText(Veta.tel_mob);
    EditJINE_S->setText(Veta.jine_s);
    EditWWW->setText(Veta.www);

    // The kind and the value of the discount belong together and are loaded as a pair;
    // vetaZEditoru takes them back the same way through store.
    GroupSleva->load(Veta.typs, Veta.sleva);
}

QString TQZ_F_ADR01D::titulekDetailu() const
{
    return QStringLiteral("Detail partnera - ") + (prohlizeni() ? QStringLiteral("prohlížení") : slovoRezimu());
}

// The base sets the mode first and this adds to it: viewing locks the key editors along with the
// others, and the controls the base does not know as editors are switched here.
void TQZ_F_ADR01D::NastavRezim()
{
    DetailOkno::NastavRezim();
    const bool zapis = !prohlizeni();
    if (!zapis) {
        for (TWqEdit *editor : m_klicove + m_ostatni) {
            editor->setCteni(true);
            // Without focus the locked editors are also skipped by Tab and by clicks, which is why
            // the focus is then given to ButtonZpet.
            editor->setFocusPolicy(Qt::NoFocus);
        }
        AUloz->setEnabled(false);
        ButtonZpet->setFocus();
    }
    // Set in both directions, because the same window may be opened for viewing and later for a
    // change.
    EditPlatceDPH->setEnabled(zapis);
    GroupSleva->setEnabled(zapis);
    NastavSlevu();
    if (Akce == AkceUpdate)
        EditNAZEV1->setFocus();
    // Stays last: filling the editors and switching the controls may have counted as changes, and
    // the user has not touched anything yet.
    zmena = 0;
}

void TQZ_F_ADR01D::NastavSlevu()
{
    // While viewing, the whole group stays disabled and the choice between its two editors is left
    // alone.
    if (!prohlizeni())
        GroupSleva->enableChosenEditor();
}

TPartner TQZ_F_ADR01D::vetaZEditoru() const
{
    // Starting from the loaded row keeps the values that have no editor, such as the id, which
    // zapisVetu needs after the write.
    TPartner veta = Veta;
    veta.ico = static_cast<int>(EditICO->asInteger());
    veta.orgj = static_cast<int>(EditORGJ->asInteger());
    veta.drc = EditDRC->text();
    veta.drc_s = EditDRC_S->text();
    veta.zkratka = EditZKRATKA->text();
    veta.nazev1 = EditNAZEV1->text();
    veta.nazev2 = EditNAZEV2->text();
    veta.ulice = EditULICE->text();
    veta.psc = EditPSC->text();
    veta.mesto = EditMESTO->text();
    veta.zeme = EditZEME->text();
    veta.platceDPH = EditPlatceDPH->isChecked();
    veta.b_kod = EditB_KOD->text();
    veta.b_pred = EditB_PRED->text();
    veta.b_ucet = EditB_UCET->text();
    veta.b_symbol = EditB_SYMBOL->text();
    veta.b_sidlo = EditB_SIDLO->text();
    veta.splat = static_cast<int>(EditSPLAT->asInteger());
    veta.kategorie = EditKategorie->text();
    veta.vazba = EditVazba->text();
    veta.jmeno = EditJMENO->text();
    veta.prijmeni = EditPRIJMENI->text();
    veta.titul = EditTITUL->text();
    veta.funkce = EditFUNKCE->text();
    veta.email = EditEMAIL->text();
    veta.tel = EditTEL->text();
    veta.tel_mob = EditTEL_MOB->text();
    veta.jine_s = EditJINE_S->text();
    veta.www = EditWWW->text();
    GroupSleva->store(veta.typs, veta.sleva);
    return veta;
}

// Tells KontrolaVety which editor belongs to the field a check complained about. Ico leaves the
// switch and shares the final return, so EditICO is also the answer for a value without a case of
// its own.
QWidget *TQZ_F_ADR01D::polePartnera(PolePartnera pole) const
{
    switch (pole) {
    case PolePartnera::Nazev1:
        return EditNAZEV1;
    case PolePartnera::Psc:
        return EditPSC;
    case PolePartnera::Mesto:
        return EditMESTO;
    case PolePartnera::SlevaP:
        return GroupSleva->EditSLEVAP;
    case PolePartnera::SlevaS:
        return GroupSleva->EditSLEVAS;
    case PolePartnera::Ico:
        break;
    }
    return EditICO;
}

// An empty result from KontrolaPartnera means the record passed; otherwise its message and field
// go to chyba. A VelorError during the check counts as not passed, so a record that could not be
// checked is not reported as good. Veta itself is not touched.
bool TQZ_F_ADR01D::KontrolaVety()
{
    StatusBar->SkryjChybu();
    try {
        if (const std::optional<ChybaPartnera> vysledek = KontrolaPartnera(Akce, vetaZEditoru()))
            return chyba(vysledek->zprava, polePartnera(vysledek->pole));
    } catch (const VelorError &e) {
        ukazChybu(QStringLiteral("ERR4602"), e);
        return false;
    }
    return true;
}

void TQZ_F_ADR01D::UlozVetu()
{
    // Stops a save while viewing even when the call does not come through AUloz, which NastavRezim
    // disables.
    if (prohlizeni())
        return;
    DetailOkno::UlozVetu();
}

bool TQZ_F_ADR01D::zapisVetu()
{
    TPartner veta = vetaZEditoru();
    veta.Zapis(Akce);
    // Reached only when Zapis did not throw, so after a failed write Veta still holds the row as
    // loaded and the editors keep what the user typed.
    Veta = veta;
    // The two ways of returning the result exclude each other: with vkladani set, seznam() is not
    // called and the list's key stays as it was.
    if (vkladani) {
        V_ico = Veta.ico;
        V_orgj = Veta.orgj;
        V_Nazev = Veta.nazev1;
    } else {
        seznam().Klic.id = Veta.id;
    }
    return true;
}

TQZ_F_ADR01 &TQZ_F_ADR01D::seznam()
{
    // VytvorADR01 is called only when no list was set, so a list given by the opener takes
    // precedence over the kept one.
    return Seznam ? *Seznam : VytvorADR01();
}

TQZ_F_ADR01D &VytvorADR01D()
{
    return UschovaneOkno<TQZ_F_ADR01D>::vytvor();
}
