/*
 * Runs the entry form of one price-list item, from loading the record to storing it. An entry call
 * keeps the calling list or a preset code and name, checks the view right and starts the base
 * window with an action. Veta holds the record: NactiVetu fills it and copies it to the editors,
 * KontrolaVety tests what was typed, and zapisVetu copies the editors back and writes it.
 * NastavRezim locks fields by Akce and relies on the radio buttons being filled already. While the
 * user works, eventFilter keeps margin, prices and partner names in step.
 */
#include "masterdata/CEN/QZ_U_CEN01D.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "masterdata/logic/PravidlaCeniku.h"
#include "masterdata/CEN/QZ_U_CEN01.h"
#include "records/RecordStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace
{
// Code-list numbers handed to pripojVyberCiselniku: the first serves both unit fields, the second
// the VAT field.
constexpr int CiselnikJednotekDetailu = 3;
constexpr int CiselnikDaniDetailu = 2;

TWqEdit *textovePole(QWidget *rodic, int delka, bool velka)
{
    auto *edit = new TWqEdit(rodic);
    edit->setMaxLength(delka);
    edit->setVelkaPismena(velka);
    return edit;
}

// When readDecimal gives no value the result is 0, so the caller gets a number in every case.
double cisloZTextu(const QString &text)
{
    return CzechNumberText::readDecimal(text, 4).value_or(0);
}
} // namespace

TQZ_F_CEN01D::TQZ_F_CEN01D(QWidget *parent) : DetailOkno(parent)
{
    setWindowTitle(QStringLiteral("Detail ceníku"));
    EditCVYR = textovePole(this, 13, true);
    pridejRadek(QStringLiteral("Označení:"), EditCVYR);
    pridejKlicovyEditor(EditCVYR);
    EditNVYR = textovePole(this, 100, false);
    pridejRadek(QStringLiteral("Název"), EditNVYR);
    pridejEditor(EditNVYR);

    // The editors come in as references to the member pointers, so creating them here also sets
    // the members. The name beside the code is read-only and takes no focus; obnovPartnera fills
    // it. The event filter on the code field brings F1 and focus loss to eventFilter.
    const auto partner = [this](const QString &popis, TWqEdit *&pole, TWqEdit *&nazev) {
        pole = textovePole(this, 6, true);
        nazev = new TWqEdit(this);
        nazev->setCteni(true);
        nazev->setFocusPolicy(Qt::NoFocus);
        auto *radek = new QWidget(this);
        auto *layout = new QHBoxLayout(radek);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(pole);
        layout->addWidget(nazev, 1);
        pridejRadek(popis, radek);
        pridejEditor(pole);
        pole->installEventFilter(this);
    };
    partner(QStringLiteral("Výrobce:"), EditVYROBCE, EditVYROBCE_N);
    partner(QStringLiteral("Dodavatel:"), EditDODAVATEL, EditDODAVATEL_N);

    // Each entry holds the address of a member pointer, because the buttons do not exist yet when
    // the list is built; the loop creates them and stores them through that address.
    const auto radia = [this](const QString &titulek, QButtonGroup *&skupina,
                              std::initializer_list<std::pair<QRadioButton **, QString>> tlacitka) {
        auto *box = new QGroupBox(this);
        auto *layout = new QHBoxLayout(box);
        skupina = new QButtonGroup(this);
        for (const auto &[tlacitko, text] : tlacitka) {
            *tlacitko = new QRadioButton(text, box);
            skupina->addButton(*tlacitko);
            layout->addWidget(*tlacitko);
        }
        pridejRadek(titulek, box);
        return box;
    };
    GBSkupina = radia(QStringLiteral("Skupina:"), m_skupiny,
                      {{&RBVlastniCenik, QStringLiteral("vlastní ceník")},
                       {&RBDodavatelskyCenik, QStringLiteral("dodavatelský ceník")},
                       {&RBSlevaPrirazka, QStringLiteral("sleva / přirážka")}});
    GBDruh = radia(QStringLiteral("Druh položky:"), m_druhy,
                   {{&RBVykonova, QStringLiteral("výkonová")},
                    {&RBSkladova, QStringLiteral("skladová")},
                    {&RBSlevaPrirazkaProcento, QStringLiteral("% slevy / přírážky")},
                    {&RBSlevaPrirazkaKc, QStringLiteral("Částka slevy / přirážky")}});
    // buttonClicked comes from the user's clicks and not from setChecked, so filling the form
    // neither marks a change nor applies the group rule. Code that ticks buttons itself has to
    // call pravidloSkupiny on its own, as VyhledatVzor does.
    connect(m_skupiny, &QButtonGroup::buttonClicked, this, [this] {
        AZmena();
        pravidloSkupiny();
    });
    connect(m_druhy, &QButtonGroup::buttonClicked, this, &DetailOkno::AZmena);

    EditMJ = textovePole(this, 4, false);
    pridejRadek(QStringLiteral("Měrná jednotka:"), EditMJ);
    pridejEditor(EditMJ);
    pripojVyberCiselniku(EditMJ, CiselnikJednotekDetailu);
    EditUJ = textovePole(this, 4, false);
    pridejRadek(QStringLiteral("Účetní jednotka:"), EditUJ);
    pridejEditor(EditUJ);
    pripojVyberCiselniku(EditUJ, CiselnikJednotekDetailu);
    EditDPH = textovePole(this, 5, false);
    pridejRadek(QStringLiteral("DPH %"), EditDPH);
    pridejEditor(EditDPH);
    pripojVyberCiselniku(EditDPH, CiselnikDaniDetailu);
    EditSPDAN = castka(QStringLiteral("Spotřební daň:"), 2, "0", "99999.99");
    EditKALK = textovePole(this, 13, true);
    pridejRadek(QStringLiteral("Kalkulační položka:"), EditKALK);
    pridejEditor(EditKALK);
    EditKALK->installEventFilter(this);
    EditKOEFICIENT = castka(QStringLiteral("Koeficient:"), 5, "0", "9999.99999");
    EditHMOTNOST = castka(QStringLiteral("Hmotnost kg:"), 3, "0", "9999.999");
    EditODPAD = castka(QStringLiteral("Odpad %:"), 2, "0", "999.99");
    EditKC_NAKUP = castka(QStringLiteral("Nákupní cena:"), 2, "-999999.99", "999999.99");
    EditKC_VYROB = castka(QStringLiteral("Výrobní (upravená nákupní) cena:"), 2, "-999999.99", "999999.99");
    EditRABAT = castka(QStringLiteral("Marže %:"), 2, "-100", "100");
    // The margin and the three prices depend on one another, so they are recalculated when a field
    // is left, through eventFilter. Doing it on each keystroke would overwrite the other fields
    // from half-typed numbers.
    EditRABAT->installEventFilter(this);
    EditKC_PRODEJ = castka(QStringLiteral("Prodejní cena:"), 2, "-999999.99", "999999.99");
    EditKC_PRODEJ->installEventFilter(this);
    EditKC_NAKUP->installEventFilter(this);
    EditKC_VYROB->installEventFilter(this);
    // The group prices are display only, so they can follow each text change, including one made
    // by code such as PoMarzi.
    connect(EditKC_PRODEJ, &QLineEdit::textChanged, this, &TQZ_F_CEN01D::PrepoctiSkupiny);
    EditVybeh = new QCheckBox(QStringLiteral("Výběh"), this);
    EditVybeh->setToolTip(QStringLiteral("Nenakupuje se, nebo se užívá pod jiným označením a názvem"));
    pridejRadek(QString(), EditVybeh);

    auto *skupinyCen = new QGroupBox(QStringLiteral("Skupiny cen v %"), this);
    auto *mrizka = new QGridLayout(skupinyCen);
    for (int n = 0; n < 5; ++n) {
        EditCENA[n] = new TWqCurrencyEdit(skupinyCen);
        EditCENA[n]->setDecimals(2);
        EditCENA[n]->setRange(*Money::fromDecimalText(u"-100"), *Money::fromDecimalText(u"100"));
        pridejEditor(EditCENA[n]);
        // Connected after the decimals and range are set: the slot goes through all five rows, and
        // a text change at this point would reach rows whose pointers are still null.
        connect(EditCENA[n], &QLineEdit::textChanged, this, &TQZ_F_CEN01D::PrepoctiSkupiny);
        EditCZK[n] = new TWqEdit(skupinyCen);
        EditCZK[n]->setCteni(true);
        EditCZK[n]->setFocusPolicy(Qt::NoFocus);
        EditCZK[n]->setAlignment(Qt::AlignRight);
        mrizka->addWidget(
            new QLabel(n == 0 ? QStringLiteral("Skupina 1: ") : QStringLiteral("Skupina %1:").arg(n + 1),
                       skupinyCen),
            n, 0);
        mrizka->addWidget(EditCENA[n], n, 1);
        mrizka->addWidget(EditCZK[n], n, 2);
    }
    pridejRadek(QString(), skupinyCen);

    auto *elektro = new QGroupBox(this);
    elektro->setObjectName(QStringLiteral("GB_FnEle"));
    auto *elektroLayout = new QGridLayout(elektro);
    const auto elektrickePole = [&](const QString &popis, int radek) {
        auto *edit = new TWqCurrencyEdit(elektro);
        edit->setDecimals(2);
        edit->setRange(Money(), *Money::fromDecimalText(u"9999.99"));
        pridejEditor(edit);
        elektroLayout->addWidget(new QLabel(popis, elektro), radek, 0);
        elektroLayout->addWidget(edit, radek, 1);
        return edit;
    };
    EditZVYKON = elektrickePole(QStringLiteral("Ztrátový výkon:"), 0);
    EditVVYKON = elektrickePole(QStringLiteral("Vyzářený výkon:"), 1);
    EditFPROUD = elektrickePole(QStringLiteral("3f. proud:"), 2);
    pridejRadek(QString(), elektro);

    ButtonVzor = new QPushButton(QStringLiteral("Vyhledat vzor"), this);
    // In a dialog an auto-default button can react to Enter pressed in a field, which here would
    // open the pattern search.
    ButtonVzor->setAutoDefault(false);
    ButtonVzor->setToolTip(QStringLiteral("Spustí vyhledání  položky v ceníku podle názvu  pro převzetí"));
    connect(ButtonVzor, &QPushButton::clicked, this, &TQZ_F_CEN01D::VyhledatVzor);
    pridejRadek(QString(), ButtonVzor);
}

// The limits travel as decimal text, so one with five places, such as 9999.99999, does not pass
// through a double on its way to the editor.
TWqCurrencyEdit *TQZ_F_CEN01D::castka(const QString &popis, int desetin, const char *minimum,
                                      const char *maximum)
{
    auto *edit = new TWqCurrencyEdit(this);
    edit->setDecimals(desetin);
    edit->setRange(QString::fromLatin1(minimum), QString::fromLatin1(maximum));
    pridejRadek(popis, edit);
    pridejEditor(edit);
    return edit;
}

// The window object is reused between runs, so the code and name left by an earlier CenikVlozit
// are cleared before the start; otherwise the next new item would open with them. Without the view
// right nothing opens and the result is 0.
int TQZ_F_CEN01D::CenikDetailSpust(TQZ_F_CEN01 *seznam, TTypAkce akce)
{
    m_seznam = seznam;
    V_Cislo.clear();
    V_Nazev.clear();
    vkladani = false;
    Navrat = 0;
    if (!KontrolaPravaProhlizeni(QStringLiteral("CEN01D")))
        return 0;
    return SpustDetail(akce);
}

// With no list set, zapisVetu has no key or search to update after the save. The preset values
// must be stored before SpustDetail, since NactiVetu reads them for a new item.
void TQZ_F_CEN01D::CenikVlozit(const QString &cislo, const QString &nazev)
{
    m_seznam = nullptr;
    V_Cislo = cislo;
    V_Nazev = nazev;
    vkladani = true;
    Navrat = 0;
    if (KontrolaPravaProhlizeni(QStringLiteral("CEN01D")))
        SpustDetail(AkceNew);
}

QString TQZ_F_CEN01D::titulekDetailu() const
{
    return QStringLiteral("Detail ceníku - ") + (Akce == AkcePrevzeti ? QStringLiteral("převzetí")
                                                 : Akce == AkceNew    ? QStringLiteral("nová")
                                                                      : slovoRezimu());
}

// A new item starts from an initialised record plus the preset code and name, which are empty when
// the list started it. The other actions load the record by the list's current key, or by id 0
// when there is no list.
void TQZ_F_CEN01D::NactiVetu()
{
    if (Akce == AkceNew) {
        Veta.Init();
        Veta.cvyr = V_Cislo;
        Veta.nvyr = V_Nazev;
    } else {
        Veta.Nacti(m_seznam ? m_seznam->Klic.id : 0);
    }
    // The group is set in the record because NastavRezim leaves the group box disabled during a
    // takeover, so the user could not choose it. A supplier item sold for 120 opens with purchase
    // price 120 and sale price still 120, until the margin or a price is edited.
    if (Akce == AkcePrevzeti) {
        // The supplier's sale price becomes the own purchase price.
        Veta.skupina = QStringLiteral("V");
        Veta.kc_nakup = Veta.kc_prodej;
    }
    naplnEditory();
}

// Copies the record to the editors without recalculating the margin, as that hangs on focus loss;
// the stored margin and prices therefore appear as they were saved, even if they do not match each
// other.
void TQZ_F_CEN01D::naplnEditory()
{
    EditCVYR->setText(Veta.cvyr);
    EditNVYR->setText(Veta.nvyr);
    EditVYROBCE->setText(Veta.vyrobce);
    EditDODAVATEL->setText(Veta.dodavatel);
    // An exclusive group refuses to untick its ticked button, so exclusivity is lifted while each
    // button is set from its comparison with the code. With code "S" in the first group only the
    // discount button ends up ticked; with an unknown code the tick of the previous item goes away
    // too.
    const auto zaskrtni = [](QButtonGroup *skupina, const QString &kod,
                             std::initializer_list<std::pair<QRadioButton *, const char *>> tlacitka) {
        // A stored code of no button leaves none ticked.
        skupina->setExclusive(false);
        for (const auto &[tlacitko, hodnota] : tlacitka)
            tlacitko->setChecked(kod == QLatin1String(hodnota));
        skupina->setExclusive(true);
    };
    zaskrtni(m_skupiny, Veta.skupina,
             {{RBVlastniCenik, "V"}, {RBDodavatelskyCenik, "D"}, {RBSlevaPrirazka, "S"}});
    zaskrtni(
        m_druhy, Veta.druh,
        {{RBVykonova, "V"}, {RBSkladova, "S"}, {RBSlevaPrirazkaProcento, "%"}, {RBSlevaPrirazkaKc, "K"}});
    EditMJ->setText(Veta.mj);
    EditUJ->setText(Veta.uj);
    EditDPH->setText(CzechNumberText::writeDecimal(Veta.dph, 2));
    EditSPDAN->setValue(Money::fromDouble(Veta.spdan));
    EditKALK->setText(Veta.kalk);
    EditKOEFICIENT->setNumber(Veta.koeficient);
    EditHMOTNOST->setNumber(Veta.hmotnost);
    EditODPAD->setNumber(Veta.odpad);
    EditKC_NAKUP->setValue(Veta.kc_nakup);
    EditKC_VYROB->setValue(Veta.kc_vyrob);
    EditRABAT->setNumber(Veta.rabat);
    EditKC_PRODEJ->setValue(Veta.kc_prodej);
    EditVybeh->setChecked(Veta.vybeh);
    // The record has five separate fields, gathered here in the order of the rows. zapisVetu uses
    // the same order; changing one side alone would swap the groups' percentages.
    const Money procenta[] = {Veta.cena1, Veta.cena2, Veta.cena3, Veta.cena4, Veta.cena5};
    for (int n = 0; n < 5; ++n)
        EditCENA[n]->setValue(procenta[n]);
    EditZVYKON->setNumber(Veta.zvykon);
    EditVVYKON->setNumber(Veta.vvykon);
    EditFPROUD->setNumber(Veta.fproud);
    obnovPartnera(EditVYROBCE, EditVYROBCE_N);
    obnovPartnera(EditDODAVATEL, EditDODAVATEL_N);
    // The setters above may have fired the slot with a mix of old and new values, or not at all
    // where a text stayed the same, so the group prices are calculated once more from the complete
    // set.
    PrepoctiSkupiny();
}

// Sets what may be edited for the action. The code is open only for a new item or a takeover, the
// group only for a new item, and the kind for a new item or an update. Viewing locks the fields
// and disables saving.
void TQZ_F_CEN01D::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    const bool novy = Akce == AkceNew;
    const bool zapis = Akce != AkceDetail;
    // Edit fields become read-only, so their text stays readable, while other widgets such as the
    // check box are disabled. The focus policy follows, which keeps Tab from stopping at a locked
    // field.
    const auto editovat = [](QWidget *pole, bool ano) {
        if (auto *edit = qobject_cast<TWqEdit *>(pole))
            edit->setCteni(!ano);
        else
            pole->setEnabled(ano);
        pole->setFocusPolicy(ano ? Qt::StrongFocus : Qt::NoFocus);
    };
    editovat(EditCVYR, novy || Akce == AkcePrevzeti);
    for (TWqEdit *pole : {EditVYROBCE, EditDODAVATEL})
        editovat(pole, zapis);
    for (TWqEdit *pole : std::as_const(m_ostatni))
        if (pole != EditVYROBCE && pole != EditDODAVATEL)
            editovat(pole, zapis);
    editovat(EditVybeh, zapis);
    GBSkupina->setEnabled(novy);
    GBDruh->setEnabled(novy || Akce == AkceUpdate);
    ButtonVzor->setVisible(novy);
    pravidloSkupiny();
    AUloz->setEnabled(zapis);
    if (novy || Akce == AkcePrevzeti)
        EditCVYR->setFocus();
    else if (Akce == AkceUpdate)
        EditNVYR->setFocus();
    else
        ButtonZpet->setFocus();
    // Cleared as the last step, so the window starts with no change recorded whatever the filling
    // and locking above did.
    zmena = 0;
}

// A discount or surcharge can only be of the percentage or amount kind, so the two goods kinds are
// switched off for it. If one of them was ticked, the tick moves to the percentage; an amount
// already chosen stays. Going back to another group enables the goods kinds again but does not
// restore the earlier tick.
void TQZ_F_CEN01D::pravidloSkupiny()
{
    if (Akce != AkceNew)
        return;
    const bool sleva = RBSlevaPrirazka->isChecked();
    if (sleva && (RBSkladova->isChecked() || RBVykonova->isChecked()))
        RBSlevaPrirazkaProcento->setChecked(true);
    RBSkladova->setEnabled(!sleva);
    RBVykonova->setEnabled(!sleva);
}

// Works from the texts of the editors, so it also follows a number while it is being typed. The
// results are not stored; zapisVetu saves the percentages alone.
void TQZ_F_CEN01D::PrepoctiSkupiny()
{
    for (int n = 0; n < 5; ++n)
        EditCZK[n]->setText(TextCenySkupiny(EditKC_PRODEJ->text(), EditCENA[n]->text()));
}

// PoZmeneMarze may adjust the purchase and production prices as well, so all three results are
// written back. The new sale price refreshes the group prices through textChanged.
void TQZ_F_CEN01D::PoMarzi()
{
    const CenyMarze ceny = PoZmeneMarze(EditKC_NAKUP->text(), EditKC_VYROB->text(), EditRABAT->text());
    EditKC_NAKUP->setText(ceny.kc_nakup);
    EditKC_VYROB->setText(ceny.kc_vyrob);
    EditKC_PRODEJ->setValue(ceny.kc_prodej);
}

// The opposite direction to PoMarzi: the prices stay and the margin is derived from them. When
// MarzeZCen gives no result, the margin field keeps its value. The two methods cannot set each
// other off, because both start from focus loss and not from a text change.
void TQZ_F_CEN01D::PoCenach()
{
    if (const auto marze =
            MarzeZCen(EditKC_NAKUP->text(), EditKC_VYROB->text(), EditKC_PRODEJ->text(), EditRABAT->text()))
        EditRABAT->setNumber(*marze);
}

// If the lookup fails, the error is shown and the previous name stays in the field.
void TQZ_F_CEN01D::obnovPartnera(TWqEdit *pole, TWqEdit *nazev)
{
    try {
        nazev->setText(NazevPartneraPodleZkratky(pole->text()));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

// The picker also opens over a read-only field, where the choice is then dropped, so a user who is
// only viewing can still browse partners.
void TQZ_F_CEN01D::vyberPartnera(TWqEdit *pole, TWqEdit *nazev)
{
    const QString klic = VyberPartnera(0, 0, QString());
    if (klic.isEmpty() || pole->Cteni())
        return;
    try {
        // The key has fixed positions: eight characters for the first number, then three for the
        // second. "12345678  5" gives 12345678 and 5; a blank part gives 0.
        const int ico = klic.left(8).trimmed().toInt();
        const int orgj = klic.mid(8, 3).trimmed().toInt();
        pole->setText(PolePartneraText(ico, orgj, QStringLiteral("zkratka"), true));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    // The name is refreshed here because text set by code causes no focus loss, which is what
    // otherwise triggers the lookup.
    obnovPartnera(pole, nazev);
}

// Starts the search from the name typed so far. Cancelling the picker or finding no row for the
// code leaves the form and Veta as they were.
void TQZ_F_CEN01D::VyhledatVzor()
{
    if (Akce != AkceNew)
        return;
    const QString kod = VyberZCeniku(QStringLiteral("NVYR"), EditNVYR->text(), true, true, false, 0);
    if (kod.isEmpty())
        return;
    // The typed code is put aside now because naplnEditory overwrites its editor with the
    // pattern's code; the last step puts it back.
    const QString napsany = EditCVYR->text();
    try {
        const auto vzor = RecordStore::prvni(Tab_cenik, {QStringLiteral(" where cvyr = ?"), {kod}});
        if (!vzor)
            return;
        Veta.NactiPole(*vzor);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    // The new item takes everything from the pattern but its code.
    Veta.id = 0;
    // Veta.id is already zeroed here, so the record no longer carries the pattern's id. The group
    // rule has to follow the filling, since it reads the newly ticked buttons.
    naplnEditory();
    pravidloSkupiny();
    EditCVYR->setText(napsany);
}

// With no button ticked the record's own code is returned. An item stored with a code the form
// does not know, say "X", thus keeps "X" when saved instead of losing its group.
QString TQZ_F_CEN01D::skupina() const
{
    return RBDodavatelskyCenik->isChecked() ? QStringLiteral("D")
           : RBSlevaPrirazka->isChecked()   ? QStringLiteral("S")
           : RBVlastniCenik->isChecked()    ? QStringLiteral("V")
                                            : Veta.skupina;
}

// Turns the ticked kind into its stored code, with the same fallback to the record as skupina; the
// codes must match those in naplnEditory.
QString TQZ_F_CEN01D::druh() const
{
    return RBVykonova->isChecked()                ? QStringLiteral("V")
           : RBSkladova->isChecked()              ? QStringLiteral("S")
           : RBSlevaPrirazkaProcento->isChecked() ? QStringLiteral("%")
           : RBSlevaPrirazkaKc->isChecked()       ? QStringLiteral("K")
                                                  : Veta.druh;
}

// The check itself is in KontrolaCeniku; this method gathers the texts, shows the outcome and
// finds the field to blame. An exception during the check counts as a refusal, so the record is
// not accepted unchecked.
bool TQZ_F_CEN01D::KontrolaVety()
{
    VstupCeniku vstup{EditCVYR->text(), EditNVYR->text(), EditMJ->text(),       EditUJ->text(),
                      EditDPH->text(),  EditKALK->text(), EditKC_PRODEJ->text()};
    ChybaKontroly<PoleCeniku> vysledek;
    try {
        vysledek = KontrolaCeniku(Akce, vstup);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return false;
    }
    // The calculation item is taken back from vstup because the check may have changed it. This
    // happens before the result is tested, so the user sees the changed text even when another
    // field is refused.
    EditKALK->setText(vstup.kalk);
    if (!vysledek)
        return true;
    // Stays null for a field without a case below, and chyba then gets the message with no widget.
    QWidget *pole = nullptr;
    switch (vysledek.pole) {
    case PoleCeniku::Oznaceni:
        pole = EditCVYR;
        break;
    case PoleCeniku::Nazev:
        pole = EditNVYR;
        break;
    case PoleCeniku::MJ:
        pole = EditMJ;
        break;
    case PoleCeniku::UJ:
        pole = EditUJ;
        break;
    case PoleCeniku::DPH:
        pole = EditDPH;
        break;
    case PoleCeniku::Kalkulace:
        pole = EditKALK;
        break;
    case PoleCeniku::Prodej:
        pole = EditKC_PRODEJ;
        break;
    }
    return chyba(vysledek.zprava, pole);
}

bool TQZ_F_CEN01D::zapisVetu()
{
    // A zero purchase price takes over the production price: 0 and 250 are saved as 250 and 250.
    // This has to come before the editors are read into Veta, or the zero would be stored.
    if (EditKC_NAKUP->value().isZero())
        EditKC_NAKUP->setText(EditKC_VYROB->text());
    Veta.cvyr = EditCVYR->text();
    Veta.nvyr = EditNVYR->text();
    Veta.vyrobce = EditVYROBCE->text();
    Veta.dodavatel = EditDODAVATEL->text();
    Veta.skupina = skupina();
    Veta.druh = druh();
    Veta.mj = EditMJ->text();
    Veta.uj = EditUJ->text();
    Veta.dph = cisloZTextu(EditDPH->text());
    Veta.spdan = cisloZTextu(EditSPDAN->text());
    Veta.kalk = EditKALK->text();
    Veta.koeficient = EditKOEFICIENT->number();
    Veta.hmotnost = EditHMOTNOST->number();
    Veta.odpad = EditODPAD->number();
    Veta.kc_nakup = EditKC_NAKUP->value();
    Veta.kc_vyrob = EditKC_VYROB->value();
    Veta.kc_prodej = EditKC_PRODEJ->value();
    Veta.rabat = EditRABAT->number();
    // Pointers are used so that the loop writes into the record's fields and not into copies.
    Money *procenta[] = {&Veta.cena1, &Veta.cena2, &Veta.cena3, &Veta.cena4, &Veta.cena5};
    for (int n = 0; n < 5; ++n)
        *procenta[n] = EditCENA[n]->value();
    Veta.vybeh = EditVybeh->isChecked();
    Veta.zvykon = EditZVYKON->number();
    Veta.vvykon = EditVVYKON->number();
    Veta.fproud = EditFPROUD->number();
    // An exception from the write leaves the method here, so the list's key and search change only
    // after a successful save.
    Veta.Zapis(Akce);
    // After a new item or an update the list's key points to the saved record; after a takeover it
    // stays on the supplier's item the user started from. A new item also passes its code, name
    // and supplier to the list's search.
    if (m_seznam && !vkladani) {
        if (Akce != AkcePrevzeti)
            m_seznam->Klic.id = Veta.id;
        if (Akce == AkceNew)
            m_seznam->NastavHledani(Veta.cvyr, Veta.nvyr, Veta.dodavatel);
    }
    return true;
}

// F1 on a partner or calculation field is used up here. Focus loss is only observed: it goes on to
// the base class, which the editors still need for their normal handling.
bool TQZ_F_CEN01D::eventFilter(QObject *watched, QEvent *event)
{
    // Gives the key only on its release and 0 for other events, so one press opens a picker once
    // and the cast is made on key events alone.
    const auto klavesa = [event] {
        return event->type() == QEvent::KeyRelease ? static_cast<QKeyEvent *>(event)->key() : 0;
    };
    if (watched == EditVYROBCE || watched == EditDODAVATEL) {
        TWqEdit *pole = static_cast<TWqEdit *>(watched);
        TWqEdit *nazev = pole == EditVYROBCE ? EditVYROBCE_N : EditDODAVATEL_N;
        if (klavesa() == Qt::Key_F1) {
            vyberPartnera(pole, nazev);
            return true;
        }
        if (event->type() == QEvent::FocusOut && !pole->Cteni())
            obnovPartnera(pole, nazev);
    } else if (watched == EditKALK && klavesa() == Qt::Key_F1) {
        const QString kod = VyberZKalkulace(KalkulaceNaOsmMist(EditKALK->text()));
        if (!kod.isEmpty() && !EditKALK->Cteni())
            EditKALK->setText(kod);
        return true;
    } else if (event->type() == QEvent::FocusOut && watched == EditRABAT && !EditRABAT->Cteni()) {
        // Leaving the margin makes it the leading value, and the prices are adjusted to it.
        PoMarzi();
    } else if (event->type() == QEvent::FocusOut && watched == EditKC_PRODEJ && !EditKC_PRODEJ->Cteni()) {
        // Leaving the sale price makes the price the leading value, and the margin follows it.
        PrepoctiSkupiny();
        PoCenach();
    } else if (event->type() == QEvent::FocusOut && (watched == EditKC_NAKUP || watched == EditKC_VYROB) &&
               !EditRABAT->Cteni()) {
        // A changed cost price keeps the sale price, so the difference shows up in the margin.
        PoCenach();
    }
    return DetailOkno::eventFilter(watched, event);
}

void VytvorCEN01D()
{
    UschovaneOkno<TQZ_F_CEN01D>::vytvor();
}

void CenikVlozit(const QString &cislo, const QString &nazev)
{
    // Creation comes first because the instance is used right below without a test for null.
    VytvorCEN01D();
    UschovaneOkno<TQZ_F_CEN01D>::instance()->CenikVlozit(cislo, nazev);
}
