/*
 * Lets the user enter, correct or view an invoice header in a modal window, and writes it back
 * into the caller's header record only after its checks pass. A call stores pointers to the
 * caller's header and items, showing the window fills the fields from them, and the current action
 * decides which fields are open. Leaving a field pulls in dependent values: the movement drives
 * the number, dates and payment form, while the order or partner drives the addresses. Saving
 * copies the fields into the header, raises an empty invoice to an entered one and closes. The
 * field states depend on the action, movement and partner, so they must be set again after a
 * change to one of these.
 */
#include "invoicing/FAK/QZ_U_FAK21.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/SeznamKVyberu.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "invoicing/logic/HeaderCorrection.h"
#include "invoicing/logic/InvoiceHeaderDates.h"
#include "invoicing/logic/TransportNumberText.h"
#include "invoicing/FAK/NoteStandardText.h"
#include "invoicing/FAK/QZ_U_FAK20.h"
#include "masterdata/ADR/QZ_U_ADR01.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"
#include "records/TFakturaKlic.h"
#include "services/Meny.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace
{
const QString ChybaZahlavi = QStringLiteral("ERR4613");
const QString OtazkaSlevyPartnera =
    QStringLiteral("Ve faktuře jsou již zadány slevy, chcete je přepsat slevami od partnera?");
const QString OtazkaSlevyZakazky =
    QStringLiteral("Ve faktuře jsou již zadány slevy, chcete je přepsat slevami od zakázky?");

// A field's whole number; a text that is none counts as 0 (no partner, no order).
int celeCislo(const QString &text)
{
    // Header fields such as the partner number may be blank or hold stray text, and a thrown error
    // here would break off the whole field handler. Callers therefore have to read 0 as "nothing
    // entered".
    try {
        return TextNaCele(text);
    } catch (const VelorError &) {
        return 0;
    }
}

// Editable fields take the tab order; read-only ones leave it.
void povol(QWidget *pole, bool editovatelne)
{
    if (auto *edit = qobject_cast<TWqEdit *>(pole))
        edit->setCteni(!editovatelne);
    else if (auto *memo = qobject_cast<TWqMemo *>(pole))
        memo->setCteni(!editovatelne);
    // A read-only field still takes focus by a click, so its text can be selected and copied,
    // while Tab passes it by.
    pole->setFocusPolicy(editovatelne ? Qt::StrongFocus : Qt::ClickFocus);
}

bool jeEditovatelne(const TWqEdit *edit)
{
    return !edit->Cteni();
}

// Whether the focus left the field within the window: a pick list, box or
// menu coming up over the window leaves the user still in the field.
bool opustiPole(const QFocusEvent &udalost)
{
    return udalost.reason() != Qt::ActiveWindowFocusReason && udalost.reason() != Qt::PopupFocusReason;
}

// These two VYDEJ values open the invoice number for typing in NastavPole. Uloz also accepts them
// for an invoice made from an order, where it lets "2" through separately.
bool maCisloFaktury(const QString &vydej)
{
    return vydej == QLatin1String("1") || vydej == QLatin1String("8");
}
} // namespace

// Builds the window once. The actions come before the buttons that take their texts from them, and
// the accounting variant and the movement list are read last, so a failed read still leaves a
// complete window that can show the error.
TQZ_F_FAK21::TQZ_F_FAK21(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Záhlaví faktury"));
    AUloz = AkceOkna(this, QStringLiteral("F2 - Ulož"), QStringLiteral("Uložení záhlaví"), QKeySequence(Qt::Key_F2));
    AOprava =
        AkceOkna(this, QStringLiteral("F6 - Oprava"), QStringLiteral("Oprava záhlaví"), QKeySequence(Qt::Key_F6));
    ATisk = AkceOkna(this, QStringLiteral("F9 - Tisk"), QStringLiteral("Tisk dokladu"), QKeySequence(Qt::Key_F9));
    AZpet = AkceOkna(this, QStringLiteral("Esc - Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    ANovyPartner = AkceOkna(this, QStringLiteral("Nový partner"), QStringLiteral("Zadání nového partnera"));
    // The action is checked here as well as in NastavPole, so F2 in a window opened for viewing
    // cannot write the header.
    connect(AUloz, &QAction::triggered, this, [this] {
        if (Akce != AkceDetail)
            Uloz();
    });
    connect(AOprava, &QAction::triggered, this, &TQZ_F_FAK21::Oprava);
    connect(ATisk, &QAction::triggered, this, &TQZ_F_FAK21::tisk);
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);
    connect(ANovyPartner, &QAction::triggered, this, &TQZ_F_FAK21::novyPartner);

    ButtonUloz = ActionButton(AUloz->text(), AUloz, this);
    ButtonOprava = ActionButton(AOprava->text(), AOprava, this);
    ButtonTisk = ActionButton(ATisk->text(), ATisk, this);
    ButtonZpet = ActionButton(AZpet->text(), AZpet, this);
    ButtonNovyPartner = ActionButton(ANovyPartner->text(), ANovyPartner, this);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(ButtonNovyPartner);
    tlacitka->addStretch(1);
    for (QPushButton *b : {ButtonUloz, ButtonOprava, ButtonTisk, ButtonZpet})
        tlacitka->addWidget(b);

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(vytvorPole(), 1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);

    try {
        // A value that merely begins with UEKOR or DARER is cut to that word, so "UEKOR1" becomes
        // "UEKOR". The later tests compare for equality and would miss the longer form.
        ucetnictvi = HodnotaParametru(QStringLiteral("UEPREVOD")).trimmed();
        for (const QString &varianta : {QStringLiteral("UEKOR"), QStringLiteral("DARER")})
            if (ucetnictvi.startsWith(varianta))
                ucetnictvi = varianta;
        // Only movements with VYDEJ 1, 2 or 8 may stand on an invoice. The order by KOD matters
        // too, because nactiPole offers the first entry as the default. If this read fails the
        // list stays empty, and Uloz then refuses every movement.
        QSqlQuery dotaz =
            Sql::exec(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select kod, obsah from ") + Tab_cis09 +
                          QStringLiteral(" where KOD > 49  and (VYDEJ = 1 or VYDEJ = 2 or VYDEJ = 8) order by KOD"));
        while (dotaz.next())
            MD_Pohyb.emplace_back(QString::number(dotaz.value(0).toLongLong()), dotaz.value(1).toString());
    } catch (const VelorError &e) {
        ukazChybu(ChybaZahlavi, e);
    }
}

QWidget *TQZ_F_FAK21::vytvorPole()
{
    using Radek = InvoiceHeaderPanel::DocumentRow;
    InvoiceHeaderPanel::Description popis;
    popis.documentRows = {Radek::Zakazka, Radek::Prikaz, Radek::StornoDokladu, Radek::Objednavka, Radek::DodaciList,
                          Radek::Pohyb,   Radek::Faktura, Radek::KonstantniSymbol, Radek::Stredisko};
    popis.numberEditsOf(*this);
    popis.slovakDic = true;
    popis.skonto = true;
    popis.customerStreetLabel = QStringLiteral("Ulice číslo:");
    // The panel has to be made before the loops below, which already use the field pointers for
    // locking and for the event filter.
    auto *panel = new InvoiceHeaderPanel(this, popis, *this);

    // Names shown beside codes, the delivery note and the supplier are never typed.
    for (QWidget *pole : {EditZAKAZKA_N, EditDodlist, EditPohyb_N, EditD_ICO, EditD_NAZEV1, EditD_NAZEV2,
                          EditD_ULICE, EditD_PSC, EditD_MESTO, EditD_DRC, EditD_DRC_S, EditD_PRED, EditD_UCET})
        povol(pole, false);
    // The filter on these fields drives the whole leave-field and F1 logic. textEdited is emitted
    // for the user's typing but not for setText, so filling a field from code does not count as a
    // change; code that fills one on the user's behalf sets zmena itself.
    for (QWidget *pole : editovatelnaPole()) {
        pole->installEventFilter(this);
        if (auto *edit = qobject_cast<TWqEdit *>(pole))
            connect(edit, &QLineEdit::textEdited, this, [this] { zmena = true; });
    }
    // Unlike textEdited, textChanged also fires when code sets the note, which is why showEvent
    // clears zmena after loading.
    connect(ME_pozn, &QPlainTextEdit::textChanged, this, [this] { zmena = true; });
    return panel;
}

// The full set of fields that may ever be opened. NastavPole first locks everything listed here
// and the constructor's event filter covers the same list, so a new input field has to be added
// here to be locked and watched.
QList<QWidget *> TQZ_F_FAK21::editovatelnaPole() const
{
    return {EditZAKAZKA,  EditPRIKAZ,   EditSTORNO_DOKLADU, EditOBJEDNAVKA, EditPohyb,     EditCisfa,
            EditKsymbol,  EditStredisko, EditD_B_KOD,       EditP_ICO,      EditP_ORGJ,    EditP_DRC,
            EditP_DRC_S,  EditP_NAZEV1, EditP_NAZEV2,       EditP_ULICE,    EditP_PSC,     EditP_MESTO,
            EditO_NAZEV1, EditO_NAZEV2, EditO_ULICE,        EditO_PSC,      EditO_MESTO,   DateEditDAT_VYS,
            DateEditDAT_DPH, DateEditDAT_SPLA, EditFUHRADY,  EditDOPRAVA,    EditURCENI,    EditVYSKL,
            EditVAGON,    EditPRIVES,   EditHMOTNOST,       EditPAKET,      EditSKONTRO,   EditPuvKc,
            ME_pozn};
}

// Takes over the call without copying the header or the items: the pointers lead into the caller's
// data, which must outlive the window's use.
void TQZ_F_FAK21::Nastav(const VolaniZahlavi &volani)
{
    Akce = volani.Akce;
    vol_funkce = volani.vol_funkce;
    vol_stav = volani.vol_stav;
    m_hlavicka = &volani.VetaHlavicka;
    m_polozky = &volani.Polozky;
}

// Returns the invoice state after the window closes. Only a successful Uloz changes it, from empty
// to entered; leaving by Esc gives back the state the caller passed in.
TStavFaktury TQZ_F_FAK21::ZahlaviSpust(const VolaniZahlavi &volani)
{
    Nastav(volani);
    exec();
    return vol_stav;
}

void TQZ_F_FAK21::showEvent(QShowEvent *event)
{
    // The stored window settings are applied on the first showing only, while the data below is
    // loaded on each one.
    if (!m_nastaveniNactena) {
        m_nastaveniNactena = true;
        NactiNastaveniFormulare(*this, JmenoFormu);
    }
    StatusBar->SkryjChybu();
    try {
        // The order counts: odvodOdberatele reads the partner and order fields that nactiPole
        // fills, and NastavPole needs the movement and partner already shown to decide what to
        // open.
        nactiPole();
        odvodOdberatele();
        NastavPole();
    } catch (const VelorError &e) {
        ukazChybu(ChybaZahlavi, e);
    }
    // Loading the note has set the flag through textChanged. Without this reset, closing an
    // untouched window would ask about unsaved changes.
    zmena = false;
    QDialog::showEvent(event);
    // Focus goes to the first field worth typing in. A correction of an invoice made from an order
    // starts at the recipient's name, because the order field is locked there.
    if (Akce == AkceNew)
        EditPohyb->setFocus();
    else if (Akce == AkceUpdate)
        (vol_funkce == QLatin1String("ZAKAZKA") ? static_cast<QWidget *>(EditO_NAZEV1) : EditZAKAZKA)->setFocus();
    else
        ButtonZpet->setFocus();
}

// Copies the caller's header into the fields. The movement is filled before its name, since
// polePohybu looks the name up by the code shown in the field.
void TQZ_F_FAK21::nactiPole()
{
    TFakturaHlavicka &h = *m_hlavicka;
    customerFromRecipient(h);
    EditZAKAZKA->setAsInteger(h.zakazka);
    EditZAKAZKA_N->setText(h.zakazka_n);
    EditPRIKAZ->setText(h.prikaz);
    EditSTORNO_DOKLADU->setAsInteger(h.storno_dokladu);
    EditOBJEDNAVKA->setText(h.objednavka);
    EditDodlist->setText(QString::number(h.dodlist));
    EditPohyb->setText(QString::number(h.pohyb));
    // A header without a movement gets the lowest allowed one: if the list starts with 51, a
    // stored 0 is shown as 51. With an empty list the 0 stays and Uloz refuses it.
    if (EditPohyb->text() == QLatin1String("0") && !MD_Pohyb.empty())
        EditPohyb->setText(MD_Pohyb.front().first);
    // The name always shown as the code list has it for the code shown.
    EditPohyb_N->setText(polePohybu(QStringLiteral("OBSAH")));
    EditCisfa->setAsInteger(h.cisfa);
    EditKsymbol->setText(h.ksymbol);
    EditStredisko->setAsInteger(h.stredisko);
    EditD_ICO->setText(QString::number(h.d_ico));
    EditP_ICO->setText(QString::number(h.p_ico));
    EditP_ORGJ->setText(QString::number(h.p_orgj));
    showParties(h);
    // Weight and packet count are kept as text in the header; text that is not a number appears as
    // 0.
    EditHMOTNOST->setAsInteger(celeCislo(h.hmotnost));
    EditPAKET->setAsInteger(celeCislo(h.paket));
    EditSKONTRO->setNumber(h.skontro);
    EditPuvKc->setValue(h.puvkc);
    // The CERTIFIKACE text is added only to a note without any text, so a written note is never
    // changed. It goes on the second line with the first left empty; a note made of empty lines
    // alone counts as empty and is replaced.
    QStringList poznamka = h.pozn;
    const QString certifikace = HodnotaParametru(QStringLiteral("CERTIFIKACE"));
    if (!certifikace.isEmpty() && poznamka.join(QString()).isEmpty())
        poznamka = {QString(), certifikace};
    ME_pozn->setPlainText(poznamka.join(u'\n'));
}

void TQZ_F_FAK21::odvodOdberatele()
{
    // The unit 0 of the partner's ICO takes precedence. Only when it has no NAZEV1 is the unit
    // from the field used: for unit 3, the address comes from unit 0 if that one has a name,
    // otherwise from unit 3.
    const int ico = celeCislo(EditP_ICO->text());
    const int orgj = PolePartneraText(ico, 0, QStringLiteral("NAZEV1"), true).isEmpty()
                         ? celeCislo(EditP_ORGJ->text())
                         : 0;
    QStringList hodnoty;
    if (ExistujePartner(ico, orgj)) {
        for (const QString &pole : {QStringLiteral("NAZEV1"), QStringLiteral("NAZEV2"), QStringLiteral("ULICE"),
                                    QStringLiteral("PSC"), QStringLiteral("MESTO")})
            hodnoty << PolePartneraText(ico, orgj, pole, hodnoty.isEmpty());
    } else if (const int zak = EditZAKAZKA->asInteger(); NactiZakazku(zak)) {
        // Without a registered partner the order's delivery address stands.
        for (const QString &pole : {QStringLiteral("P_NAZEV1"), QStringLiteral("P_NAZEV2"),
                                    QStringLiteral("P_ULICE"), QStringLiteral("P_PSC"), QStringLiteral("P_MESTO")})
            hodnoty << PoleZakazkyText(zak, pole, false);
    } else {
        // With neither a registered partner nor a known order there is nothing to derive, so a
        // hand-typed address is kept.
        return;
    }
    // The targets are matched to the values by position, so both column lists above must keep this
    // order and supply exactly five values.
    TWqEdit *const cile[] = {EditO_NAZEV1, EditO_NAZEV2, EditO_ULICE, EditO_PSC, EditO_MESTO};
    for (int i = 0; i < 5; ++i)
        cile[i]->setText(hodnoty.at(i));
}

// Reads one column of code list 9 for the movement now in the field, so the answer follows what is
// typed and not what the header holds. Text that is no number gives an empty string, which the
// callers treat as no special kind of movement.
QString TQZ_F_FAK21::polePohybu(const QString &pole) const
{
    bool cislo = false;
    const int kod = EditPohyb->text().trimmed().toInt(&cislo);
    if (!cislo)
        return {};
    // Turning the number back into text drops leading zeros, so "051" is looked up as "51".
    return HodnotaCiselniku(9, QString::number(kod), pole, true).trimmed();
}

// Compares texts, so the code must be passed as QString::number writes it, the form in which the
// constructor stored it.
bool TQZ_F_FAK21::jePohybVSeznamu(const QString &kod) const
{
    return std::any_of(MD_Pohyb.begin(), MD_Pohyb.end(), [&kod](const auto &p) { return p.first == kod; });
}

// Calls from REZIVO and KULATINA get neither printing nor the handling of discounts from an order
// or partner.
bool TQZ_F_FAK21::jeFakturace() const
{
    return vol_funkce != QLatin1String("REZIVO") && vol_funkce != QLatin1String("KULATINA");
}

// Discounts already in the items have two effects: filling from an order or partner asks before
// replacing them, and zapisHlavicku leaves the header's discount as it is.
bool TQZ_F_FAK21::slevyVPolozkach() const
{
    return TFakturaKlic::SlevaExistuje({}, *m_polozky, 0);
}

// A yes removes the discounts from the caller's items at once, not only at saving. Any other
// answer keeps them and returns false, at which the callers stop before filling in the partner's
// data.
bool TQZ_F_FAK21::prepsatSlevy(const QString &otazka)
{
    if (Otazka(otazka, QMessageBox::No) != QMessageBox::Yes)
        return false;
    TFakturaKlic::SlevaVymaz(*m_polozky);
    return true;
}

void TQZ_F_FAK21::NastavPole()
{
    // Starts from everything locked, so what follows only has to open fields and none stays open
    // from the previous action.
    for (QWidget *pole : editovatelnaPole())
        povol(pole, false);
    for (QAction *a : {ANovyPartner, AUloz, AOprava, ATisk})
        a->setEnabled(false);
    const bool zadavani = Akce == AkceNew || Akce == AkceUpdate;
    // The movement can be chosen only on a new header; a correction keeps the one it was saved
    // with.
    povol(EditPohyb, Akce == AkceNew);
    if (zadavani) {
        // When the invoice is made from an order, that order is given by the caller and cannot be
        // exchanged here.
        povol(EditZAKAZKA, vol_funkce != QLatin1String("ZAKAZKA"));
        for (QWidget *pole : QList<QWidget *>{EditKsymbol, EditOBJEDNAVKA, EditPRIKAZ, EditSTORNO_DOKLADU,
                                              EditD_B_KOD, EditP_ICO, EditP_ORGJ, EditO_NAZEV1, EditO_NAZEV2,
                                              EditO_ULICE, EditO_PSC, EditO_MESTO, DateEditDAT_VYS,
                                              DateEditDAT_DPH, DateEditDAT_SPLA, EditFUHRADY, EditDOPRAVA,
                                              EditURCENI, EditVYSKL, EditVAGON, EditPRIVES, EditHMOTNOST,
                                              EditPAKET, EditSKONTRO, EditPuvKc, ME_pozn})
            povol(pole, true);
        ANovyPartner->setEnabled(true);
        AUloz->setEnabled(true);
    }
    // The number can be typed only for movements with VYDEJ 1 or 8, so this has to be evaluated
    // again after each change of movement.
    povol(EditCisfa, zadavani && maCisloFaktury(polePohybu(QStringLiteral("VYDEJ"))));
    // The name, address and tax numbers of a registered partner come from its record and stay
    // locked; they can be typed only for an ICO and unit that are not registered.
    const bool partner = ExistujePartner(celeCislo(EditP_ICO->text()), celeCislo(EditP_ORGJ->text()));
    for (QWidget *pole : QList<QWidget *>{EditP_DRC, EditP_DRC_S, EditP_NAZEV1, EditP_NAZEV2, EditP_ULICE,
                                          EditP_PSC, EditP_MESTO})
        povol(pole, zadavani && !partner);
    if (Akce == AkceDetail) {
        // A correction is offered only while the invoice is empty or entered. Printing works from
        // the invoice entry window, so it needs that window to exist.
        AOprava->setEnabled(vol_stav == FakturaPrazdna || vol_stav == FakturaZadana);
        ATisk->setEnabled(jeFakturace() && UschovaneOkno<TQZ_F_FAK20>::instance());
    }
    // Uloz checks the centre under the same accounting variants, so a field that cannot be typed
    // into is never reported as wrong.
    povol(EditStredisko, zadavani && (ucetnictvi == QLatin1String("UEKOR") || ucetnictvi == QLatin1String("DARER")));
}

// Sets the due date, the tax date and the form of payment again from the issue date, the
// movement's TYP and the partner's SPLAT. Values typed into these fields earlier are replaced, so
// it runs only when one of its sources has been left.
void TQZ_F_FAK21::NastavDatumy()
{
    const QDate dnes = QDate::currentDate();
    const QDate vystaveni = PlatneDatumNeboDnes(DateEditDAT_VYS->date(), dnes);
    const QString typ = polePohybu(QStringLiteral("TYP"));
    QString splat;
    try {
        splat = PolePartneraText(celeCislo(EditP_ICO->text()), celeCislo(EditP_ORGJ->text()),
                                 QStringLiteral("SPLAT"), true);
    } catch (const VelorError &) {
        // Without the partner's days the default term applies.
    }
    // The due date is counted from the corrected issue date, not from what the field held, so the
    // two always agree.
    DateEditDAT_VYS->setDate(vystaveni);
    DateEditDAT_SPLA->setDate(DatumSplatnosti(vystaveni, typ, splat, dnes));
    DateEditDAT_DPH->setDate(DatumDphVObdobi(PlatneDatumNeboDnes(DateEditDAT_DPH->date(), dnes),
                                             Relace().AktualniObdobi, dnes));
    EditFUHRADY->setText(FormaUhrady(typ));
}

// Applies a newly entered movement. The number is set first, then the field states that depend on
// its VYDEJ, then the dates and payment that depend on its TYP.
void TQZ_F_FAK21::OdchodPohyb()
{
    EditPohyb_N->setText(polePohybu(QStringLiteral("OBSAH")));
    // Movements of OKRUH 99 start with no number; the others are offered the one in the CISFA
    // parameter.
    if (polePohybu(QStringLiteral("OKRUH")) == QLatin1String("99"))
        EditCisfa->setAsInteger(0);
    else
        EditCisfa->setAsInteger(celeCislo(HodnotaParametru(QStringLiteral("CISFA"))));
    NastavPole();
    NastavDatumy();
}

void TQZ_F_FAK21::OdchodZakazka()
{
    const int zak = EditZAKAZKA->asInteger();
    // The name is refreshed even for an unknown or zero order, so an old name does not stay beside
    // a new code. The remaining fields change only when the order can be read.
    EditZAKAZKA_N->setText(PoleZakazkyText(zak, QStringLiteral("NAZEV"), true));
    if (zak == 0 || !NactiZakazku(zak))
        return;
    const QString typsZakazky = PoleZakazkyText(zak, QStringLiteral("TYPS"), false).trimmed();
    const int ico = PoleZakazkyText(zak, QStringLiteral("ICO"), false).toInt();
    const int orgj = PoleZakazkyText(zak, QStringLiteral("ORGJ"), false).toInt();
    const QString objednavka = PoleZakazkyText(zak, QStringLiteral("OBJEDNAVKA"), false);
    // An order with its own TYPS asks about the order's discounts. One without asks about the
    // partner's, and only if the partner has a TYPS; when neither has one, there is no question
    // and the items keep their discounts. A refusal leaves the partner and addresses as they were.
    if (jeFakturace() && slevyVPolozkach()) {
        if (typsZakazky.isEmpty()) {
            if (!PolePartneraText(ico, orgj, QStringLiteral("TYPS"), true).trimmed().isEmpty() &&
                !prepsatSlevy(OtazkaSlevyPartnera))
                return;
        } else if (!prepsatSlevy(OtazkaSlevyZakazky)) {
            return;
        }
    }
    // The partner goes into the fields before PrijemceZPartnera, which reads it from there. That
    // method does not repeat the discount question while an order is entered.
    EditP_ICO->setText(QString::number(ico));
    EditP_ORGJ->setText(QString::number(orgj));
    EditOBJEDNAVKA->setText(objednavka);
    PrijemceZPartnera();
    NastavPole();
    odvodOdberatele();
    NastavDatumy();
}

// Fills the recipient's name, address and tax numbers from the partner in the fields. False means
// that the partner was not found or the user chose to keep the discounts; the address fields are
// then untouched.
bool TQZ_F_FAK21::PrijemceZPartnera()
{
    const int ico = celeCislo(EditP_ICO->text());
    const int orgj = celeCislo(EditP_ORGJ->text());
    if (!NactiPartnera(ico, orgj))
        return false;
    // Asked only without an order, because OdchodZakazka has already settled the question for an
    // order.
    if (jeFakturace() && EditZAKAZKA->asInteger() == 0 &&
        !PolePartneraText(ico, orgj, QStringLiteral("TYPS"), false).trimmed().isEmpty() && slevyVPolozkach() &&
        !prepsatSlevy(OtazkaSlevyPartnera))
        return false;
    const std::pair<TWqEdit *, const char16_t *> pole[] = {
        {EditP_DRC, u"DRC"},       {EditP_DRC_S, u"DRC_S"}, {EditP_NAZEV1, u"NAZEV1"}, {EditP_NAZEV2, u"NAZEV2"},
        {EditP_ULICE, u"ULICE"},   {EditP_PSC, u"PSC"},     {EditP_MESTO, u"MESTO"}};
    for (const auto &[edit, sloupec] : pole)
        edit->setText(PolePartneraText(ico, orgj, QString::fromUtf16(sloupec), true));
    return true;
}

// An unregistered ICO changes nothing here, so an address typed by hand survives. A refused
// discount question also skips the new delivery address and dates.
void TQZ_F_FAK21::OdchodIco()
{
    if (Akce == AkceDetail || EditP_ICO->text().trimmed().isEmpty() || !jeEditovatelne(EditP_ICO))
        return;
    if (ExistujePartner(celeCislo(EditP_ICO->text()), celeCislo(EditP_ORGJ->text())) && PrijemceZPartnera()) {
        NastavPole();
        odvodOdberatele();
        NastavDatumy();
    }
}

void TQZ_F_FAK21::chyba(const QString &zprava, QWidget *pole)
{
    StatusBar->ZobrazChybu(zprava);
    pole->setFocus();
}

// Checks the fields one after another and stops at the first failure, with a message and the focus
// on the field to correct. The header is written only after all checks have passed, so a refused
// save leaves the record as it was.
bool TQZ_F_FAK21::Uloz()
{
    try {
        bool cislo = false;
        const int pohyb = EditPohyb->text().trimmed().toInt(&cislo);
        if (!cislo) {
            chyba(QStringLiteral("Zadejte pohyb!"), EditPohyb);
            return false;
        }
        if (pohyb < 51) {
            chyba(QStringLiteral("Zadejte pohyb větší než 50!"), EditPohyb);
            return false;
        }
        if (!ExistujeKodCiselniku(9, QString::number(pohyb))) {
            chyba(QStringLiteral("Zadejte existující pohyb!"), EditPohyb);
            return false;
        }
        // Being in the code list is not enough: the movement must also be among those loaded for
        // invoices when the window was made.
        if (!jePohybVSeznamu(QString::number(pohyb))) {
            chyba(QStringLiteral("Tento pohyb není přípustný u faktury!"), EditPohyb);
            return false;
        }
        if ((ucetnictvi == QLatin1String("UEKOR") || ucetnictvi == QLatin1String("DARER")) &&
            !ExistujeKodCiselniku(1, QString::number(EditStredisko->asInteger()))) {
            chyba(QStringLiteral("Zadejte existující středisko!"), EditStredisko);
            return false;
        }
        const QString vydej = polePohybu(QStringLiteral("VYDEJ"));
        if (vol_funkce == QLatin1String("ZAKAZKA") && !maCisloFaktury(vydej) && vydej != QLatin1String("2")) {
            chyba(QStringLiteral("Ze zakázky lze vystavovat pouze daňové doklady!"), EditPohyb);
            return false;
        }
        // Zero means that no document is being cancelled. The coalesce is needed because comparing
        // a null ZNAK with '!' is neither true nor false in SQL, and such documents would not be
        // found.
        if (const qint64 storno = EditSTORNO_DOKLADU->asInteger();
            storno != 0 && !Sql::exists(TQZ_F_DATA::instance().Connection(),
                                        QStringLiteral("select CISFA,ZNAK from ") + Tab_faktury +
                                            QStringLiteral(" where CISFA = ? and coalesce(ZNAK, '') <> '!'"),
                                        {storno})) {
            chyba(QStringLiteral("Zadejte existující číslo dokladu!"), EditSTORNO_DOKLADU);
            return false;
        }
        if (const int zak = EditZAKAZKA->asInteger(); zak != 0 && !ExistujeZakazka(QString::number(zak))) {
            chyba(QStringLiteral("Zadejte existující zakázku!"), EditZAKAZKA);
            return false;
        }
        if (EditD_B_KOD->text().trimmed().isEmpty()) {
            chyba(QStringLiteral("Zadejte banku!"), EditD_B_KOD);
            return false;
        }
        if (!ExistujeKodCiselniku(7, EditD_B_KOD->text().trimmed())) {
            chyba(QStringLiteral("Zadejte existující banku!"), EditD_B_KOD);
            return false;
        }
        if (const QString zprava = KontrolaDatumu(*DateEditDAT_VYS); !zprava.isEmpty()) {
            chyba(zprava, DateEditDAT_VYS);
            return false;
        }
        QString davka;
        QString datumPrevodu;
        // The issue date must be later than the last transfer to accounting: after a transfer
        // dated 31 March, 31 March is refused and 1 April passes. Without an earlier transfer the
        // check is skipped.
        if (NactiPosledniPrevod(davka, datumPrevodu) &&
            DateEditDAT_VYS->date() <= PrectiDatum(datumPrevodu.trimmed())) {
            chyba(QStringLiteral("Faktury s tímto datumem už byly odeslány pro zpracování v účetní evidenci."),
                  DateEditDAT_VYS);
            return false;
        }
        if (const QString zprava = KontrolaDatumu(*DateEditDAT_DPH); !zprava.isEmpty()) {
            chyba(zprava, DateEditDAT_DPH);
            return false;
        }
        if (const QString zprava = KontrolaDatumu(*DateEditDAT_SPLA); !zprava.isEmpty()) {
            chyba(zprava, DateEditDAT_SPLA);
            return false;
        }
        const QDate vystaveni = DateEditDAT_VYS->date();
        const QDate dph = DateEditDAT_DPH->date();
        if (!DatumVObdobi(dph, Relace().AktualniObdobi)) {
            chyba(QStringLiteral("Zadejte datum v rozmezí současného období!"), DateEditDAT_DPH);
            return false;
        }
        // The tax date may equal the issue date or the due date but not follow either. The focus
        // goes to the later-checked date, not to the tax date itself.
        if (dph > vystaveni) {
            chyba(QStringLiteral("Datum je menší než datum zdanitelného plnění!"), DateEditDAT_VYS);
            return false;
        }
        if (dph > DateEditDAT_SPLA->date()) {
            chyba(QStringLiteral("Datum je menší než datum zdanitelného plnění!"), DateEditDAT_SPLA);
            return false;
        }
        if (!VystaveniVPlatnemRozmezi(dph, vystaveni)) {
            chyba(QStringLiteral("Zadejte datum v platném rozmezí!"), DateEditDAT_VYS);
            return false;
        }
        if (EditFUHRADY->text().trimmed().isEmpty()) {
            chyba(QStringLiteral("Zadejte formu úhrady!"), EditFUHRADY);
            return false;
        }
        StatusBar->SkryjChybu();
        // Covers saving straight after typing an ICO: an empty name is filled from the partner
        // before the header takes it over.
        if (!EditP_ICO->text().trimmed().isEmpty() && EditP_NAZEV1->text().isEmpty())
            PrijemceZPartnera();
        zapisHlavicku();
    } catch (const VelorError &e) {
        ukazChybu(ChybaZahlavi, e);
        return false;
    }
    // The action changes before NastavPole so that the fields lock. Only an empty invoice moves to
    // entered; one in another state keeps it.
    Akce = AkceDetail;
    NastavPole();
    if (vol_stav == FakturaPrazdna)
        vol_stav = FakturaZadana;
    // accept ends in done, which would ask about unsaved changes if the flag were still set.
    zmena = false;
    accept();
    return true;
}

void TQZ_F_FAK21::zapisHlavicku()
{
    TFakturaHlavicka &h = *m_hlavicka;
    const QString vydej = polePohybu(QStringLiteral("VYDEJ"));
    // The standard text goes into the note field itself, so it must be placed before the note is
    // copied into the header further down. A note already written is left alone.
    if (vydej == QLatin1String("8") && ME_pozn->toPlainText().trimmed().isEmpty())
        ME_pozn->setPlainText(standardTextForMemo(0, QStringLiteral("prenDPH")));
    h.cena_s_dph = vydej == QLatin1String("1");
    if (h.mena.isEmpty())
        h.mena = AktualniMena();
    h.pohyb = EditPohyb->text().trimmed().toInt();
    h.pohyb_n = EditPohyb_N->text();
    // The items' movement is the POHYB_PREVOD of the chosen one, or the movement itself when that
    // is empty or 0: movement 51 with POHYB_PREVOD 60 gives 60, with 0 it gives 51.
    const QString prevod = polePohybu(QStringLiteral("POHYB_PREVOD"));
    h.pohyb_komponenty = prevod.isEmpty() || prevod == QLatin1String("0") ? h.pohyb : prevod.toInt();
    h.cisfa = static_cast<int>(EditCisfa->asInteger());
    h.ksymbol = EditKsymbol->text();
    h.zakazka = static_cast<int>(EditZAKAZKA->asInteger());
    h.zakazka_n = EditZAKAZKA_N->text();
    h.stredisko = static_cast<int>(EditStredisko->asInteger());
    h.objednavka = EditOBJEDNAVKA->text();
    h.prikaz = EditPRIKAZ->text();
    h.storno_dokladu = static_cast<int>(EditSTORNO_DOKLADU->asInteger());
    h.d_b_kod = EditD_B_KOD->text();
    h.d_pred = EditD_PRED->text();
    h.d_ucet = EditD_UCET->text();
    h.p_ico = celeCislo(EditP_ICO->text());
    h.p_orgj = celeCislo(EditP_ORGJ->text());
    takeParties(h);
    h.hmotnost = TextCislaPrepravy(EditHMOTNOST->asInteger());
    h.paket = TextCislaPrepravy(EditPAKET->asInteger());
    h.skontro = EditSKONTRO->number();
    h.puvkc = EditPuvKc->value();
    const QString poznamka = ME_pozn->toPlainText();
    // Splitting an empty text would give a list with one empty line, so an empty note is stored as
    // an empty list.
    h.pozn = poznamka.isEmpty() ? QStringList() : poznamka.split(u'\n');
    // Discounts already in the items stand, so the header's typs and sleva are then left
    // unchanged.
    if (!jeFakturace() || slevyVPolozkach())
        return;
    // The order's discount comes before the partner's, and the partner is consulted only when the
    // order is unknown or has no TYPS.
    if (NactiZakazku(h.zakazka) && !PoleZakazkyText(h.zakazka, QStringLiteral("TYPS"), false).trimmed().isEmpty()) {
        h.typs = PoleZakazkyText(h.zakazka, QStringLiteral("TYPS"), false).trimmed();
        h.sleva = static_cast<double>(PoleZakazkyReal(h.zakazka, QStringLiteral("SLEVA"), false).toLongDouble());
    } else if (NactiPartnera(h.p_ico, h.p_orgj) &&
               !PolePartneraText(h.p_ico, h.p_orgj, QStringLiteral("TYPS"), false).trimmed().isEmpty()) {
        h.typs = PolePartneraText(h.p_ico, h.p_orgj, QStringLiteral("TYPS"), false).trimmed();
        h.sleva = static_cast<double>(PolePartneraReal(h.p_ico, h.p_orgj, QStringLiteral("SLEVA"), false).toLongDouble());
    }
}

// Turns the open viewing window into a correction without loading the data again. The action must
// change before NastavPole, which opens the fields by it.
void TQZ_F_FAK21::Oprava()
{
    if (!AOprava->isEnabled())
        return;
    Akce = AkceUpdate;
    NastavPole();
    (vol_funkce == QLatin1String("ZAKAZKA") ? static_cast<QWidget *>(EditO_NAZEV1) : EditZAKAZKA)->setFocus();
}

void TQZ_F_FAK21::tisk()
{
    TQZ_F_FAK20 *zadani = UschovaneOkno<TQZ_F_FAK20>::instance();
    if (zadani && jeFakturace())
        TiskFakturyZeZadani(*zadani);
}

// Opens the address window for a new partner and takes it over as the recipient. An id of 0 means
// none was saved and leaves the header untouched.
void TQZ_F_FAK21::novyPartner()
{
    const qint64 id = VytvorADR01().PartneriNovySpust();
    if (id == 0)
        return;
    try {
        // The address window returns only the record's id, while the header identifies a partner
        // by ICO and unit, so both are read back.
        QSqlQuery dotaz =
            Sql::exec(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select ico, orgj from ") + Tab_partneri + QStringLiteral(" where ID = ?"), {id});
        if (!dotaz.next())
            return;
        EditP_ICO->setText(QString::number(dotaz.value(0).toLongLong()));
        EditP_ORGJ->setText(QString::number(dotaz.value(1).toLongLong()));
        // Set by hand because setText does not emit textEdited; otherwise the new partner could be
        // lost on closing without a question.
        zmena = true;
        PrijemceZPartnera();
        NastavPole();
    } catch (const VelorError &e) {
        ukazChybu(ChybaZahlavi, e);
    }
    // Leaving the ICO field from here runs OdchodIco, which then derives the delivery address and
    // the dates for the new partner.
    EditP_ICO->setFocus();
}

void TQZ_F_FAK21::vyberPohybu()
{
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód pohybu"), 80, 10, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Označení"), 400, 100, Qt::AlignLeft}});
    for (const auto &[kod, obsah] : MD_Pohyb)
        seznam.pridejRadek({kod, obsah});
    // The list opens on the row of the movement now entered; a result of 0 means nothing was
    // chosen.
    const int radek = VyberZeSeznamu(JmenoFormu, seznam, RadekSKodem(seznam, EditPohyb->text().trimmed()),
                                     QStringLiteral("Vyberte pohyb"), true, false);
    if (radek == 0)
        return;
    // Only the code and its name change here. The number, field states and dates follow in
    // OdchodPohyb once the user leaves the field.
    EditPohyb->setText(seznam.hodnota(radek, QStringLiteral("kod")));
    EditPohyb_N->setText(polePohybu(QStringLiteral("OBSAH")));
    zmena = true;
}

void TQZ_F_FAK21::vyberPartnera(const QString &nazev)
{
    const QString klic = VyberPartnera(celeCislo(EditP_ICO->text()), celeCislo(EditP_ORGJ->text()), nazev);
    if (klic.isEmpty())
        return;
    // The picker's key holds the ICO in its first eight characters and the unit in the next three:
    // "12345678001" gives 12345678 and 1.
    EditP_ICO->setText(QString::number(celeCislo(klic.mid(0, 8))));
    EditP_ORGJ->setText(QString::number(celeCislo(klic.mid(8, 3))));
    zmena = true;
    if (!EditP_ICO->text().trimmed().isEmpty())
        PrijemceZPartnera();
}

// Replaces a standard-text mark in the note by the text it names. Without a mark, or with one that
// yields no number, the note stays as typed.
void TQZ_F_FAK21::doplnStandardniText()
{
    if (const auto znacka = standardTextMark(*ME_pozn))
        if (const auto cislo = standardTextNumber(*znacka))
            replaceMarkByStandardText(*ME_pozn, *cislo);
}

bool TQZ_F_FAK21::eventFilter(QObject *watched, QEvent *event)
{
    // An exception must not leave a Qt event handler, so failed reads are caught here and shown,
    // and the event then goes on to the dialog.
    try {
        if (event->type() == QEvent::FocusOut && opustiPole(*static_cast<QFocusEvent *>(event))) {
            // A movement is editable only on a new header, so leaving it at other times must not
            // reset the number and the dates.
            if (watched == EditPohyb && Akce == AkceNew)
                OdchodPohyb();
            else if (watched == EditZAKAZKA && jeEditovatelne(EditZAKAZKA))
                OdchodZakazka();
            else if (watched == EditD_B_KOD && jeEditovatelne(EditD_B_KOD)) {
                EditD_PRED->setText(HodnotaCiselniku(7, EditD_B_KOD->text().trimmed(), QStringLiteral("PRED"), true));
                EditD_UCET->setText(HodnotaCiselniku(7, EditD_B_KOD->text().trimmed(), QStringLiteral("UCET"), false));
            } else if (watched == EditP_ICO || watched == EditP_ORGJ)
                OdchodIco();
            else if (watched == EditP_NAZEV1 && Akce != AkceDetail &&
                     ExistujePartner(celeCislo(EditP_ICO->text()), celeCislo(EditP_ORGJ->text()))) {
                // The name can be left after a partner was picked by it, so the locks, the
                // delivery address and the dates are brought in line with that partner.
                NastavPole();
                odvodOdberatele();
                NastavDatumy();
            } else if (watched == DateEditDAT_VYS && Akce != AkceDetail && jeEditovatelne(DateEditDAT_VYS))
                NastavDatumy();
            else if (watched == ME_pozn)
                doplnStandardniText();
        } else if (event->type() == QEvent::KeyPress) {
            const auto *klavesa = static_cast<QKeyEvent *>(event);
            const bool enter = klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter;
            const auto *edit = qobject_cast<TWqEdit *>(watched);
            if (klavesa->key() == Qt::Key_F1 && watched == ME_pozn && !ME_pozn->Cteni()) {
                appendChosenStandardText(*ME_pozn);
                return true;
            }
            // A read-only field gets no picker, and F1 in a field without one is passed on. In the
            // partner's name the typed text starts the search, and Ctrl puts "%" before it: "Nov"
            // is passed as "Nov ", with Ctrl as "%Nov ".
            if (klavesa->key() == Qt::Key_F1 && edit && !edit->Cteni()) {
                if (watched == EditPohyb)
                    vyberPohybu();
                else if (watched == EditZAKAZKA) {
                    // Picking fills only the order's code and name. The partner, addresses, dates
                    // and the discount question wait for OdchodZakazka when the field is left.
                    if (const QString zak = VyberZakazky(EditZAKAZKA->text()); !zak.isEmpty()) {
                        EditZAKAZKA->setAsInteger(celeCislo(zak));
                        EditZAKAZKA_N->setText(PoleZakazkyText(celeCislo(zak), QStringLiteral("NAZEV"), true));
                        zmena = true;
                    }
                } else if (watched == EditD_B_KOD)
                    EditD_B_KOD->setText(VyberKodZCiselniku(7, EditD_B_KOD->text()));
                else if (watched == EditStredisko)
                    EditStredisko->setAsInteger(celeCislo(VyberKodZCiselniku(1, EditStredisko->text())));
                else if (watched == EditP_ICO || watched == EditP_ORGJ)
                    vyberPartnera({});
                else if (watched == EditP_NAZEV1)
                    vyberPartnera((klavesa->modifiers() & Qt::ControlModifier ? QStringLiteral("%") : QString()) +
                                  EditP_NAZEV1->text() + u' ');
                else
                    return QDialog::eventFilter(watched, event);
                return true;
            }
            // Enter loads the partner and is swallowed, since a QDialog would otherwise use it to
            // press its default button.
            if (enter && (watched == EditP_ICO || watched == EditP_NAZEV1) && edit && !edit->Cteni()) {
                PrijemceZPartnera();
                return true;
            }
            // The mark is replaced before the key reaches the note, and the event is not
            // swallowed, so Enter still starts a new line.
            if (enter && watched == ME_pozn)
                doplnStandardniText();
        }
    } catch (const VelorError &e) {
        ukazChybu(ChybaZahlavi, e);
    }
    return QDialog::eventFilter(watched, event);
}

// Saving, Esc and closing the window all end here, so the question about unsaved changes is asked
// in one place. Any answer but yes keeps the window open with its data.
void TQZ_F_FAK21::done(int vysledek)
{
    if (zmena && StandardniZprava(QStringLiteral("Zmena")) != QMessageBox::Yes)
        return;
    zmena = false;
    // Going back to viewing keeps the movement, ICO, partner name and issue date handlers idle if
    // those fields lose focus while the window closes.
    Akce = AkceDetail;
    QDialog::done(vysledek);
}

void TQZ_F_FAK21::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, JmenoFormu);
}

// The window is kept between calls, so its movement list and accounting variant are those read
// when it was made, while the header is loaded at each showing.
void VytvorFAK21()
{
    UschovaneOkno<TQZ_F_FAK21>::vytvor(VstupyFrame::ZapisNastaveni::FAK21);
}
