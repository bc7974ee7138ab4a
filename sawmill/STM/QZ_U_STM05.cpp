/*
 * Runs the window in which a handling sheet of logs is entered or viewed: a header block, a grid
 * of lines and a row of fields for one line. Oblast says which of the three is active, and the
 * guards of the methods and the locks on fields and actions follow from it. An entry goes from
 * Zahlavi through PotvrzeniZahlavi to Detail, where lines are confirmed one after another, then
 * back to Seznam, from where Uloz writes the sheet. m_list holds the data; the fields are only a
 * copy, filled by the zobraz methods and read back on confirmation after the checks. Funkce must
 * be set before the first display, since changes are allowed only in Porizeni and while the sheet
 * is still StavNova.
 */
#include "sawmill/STM/QZ_U_STM05.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "records/RecordStore.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ColumnTableModel.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/SeznamKVyberu.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "sawmill/LogSheetColumns.h"
#include "sawmill/logic/HandlingSheetHeader.h"
#include "sawmill/logic/VypocetKubikuKulatiny.h"
#include "services/Meny.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>

namespace stm05
{
namespace
{
using Model = ColumnTableModel<TRec_PorezPol>;

// A number typed into a line field; what is no number counts as 0, which
// the line's checks refuse.
double cislo(const TWqEdit *pole, int desetin)
{
    return CzechNumberText::readDecimal(pole->text(), desetin).value_or(0);
}

// Used for the header codes. Their fields take at most nine digits, by length limit or validator,
// so the narrowing to int keeps the value.
int celeCislo(const QString &text)
{
    return static_cast<int>(CzechNumberText::wholeNumber(text));
}

// A missing or unreadable setting ends as 0, because toInt gives 0 for text that is no number. 0
// is also what novyRadek and navrhKodu take as "no remembered code". The keys must match those
// written by ZapisNastaveni.
int ulozenaPolozka(const char *klic)
{
    return OcistiCislo(NactiUlozenouPolozku(QStringLiteral("STM05"), QLatin1String(klic))).toInt();
}

QString kodText(int kod)
{
    return QString::number(kod);
}

// A remembered code proposed in a line field: empty when there is none, so
// that the clerk types the code afresh.
QString navrhKodu(int kod)
{
    return kod == 0 ? QString() : QString::number(kod);
}

TWqComboEdit *kodovePole(QWidget *okno, int delka)
{
    auto *pole = new TWqComboEdit(okno);
    pole->setMaxLength(delka);
    return pole;
}

QLabel *nazevPole(QWidget *okno)
{
    auto *nazev = new QLabel(okno);
    nazev->setMinimumWidth(200);
    return nazev;
}
} // namespace
} // namespace stm05

using namespace stm05;

// The actions are made before sestavZahlavi and sestavRadek, which put them on buttons, and the
// model before nastavMrizku, which takes it over for the grid.
TQZ_F_STM05::TQZ_F_STM05(QWidget *parent)
    : DokladOkno(parent, {QStringLiteral("STM05"), QStringLiteral("Manipulační list"), QStringLiteral("Uložení dokladu"),
                          QStringLiteral("Tisk dokladu"), QStringLiteral("SKLAD_PRIJEM"), QKeySequence()})
{
    // The preview is held as a replaceable function; Tisk goes through it and does not call
    // ZobrazSestavu itself.
    okna.nahled = [](const VystupSestavy &opis, QWidget *okno) { ZobrazSestavu(opis, okno); };
    AZahPotvr = AkceOkna(this, QStringLiteral("Potvrzení"), QStringLiteral("Potvrzení záhlaví"));
    connect(AZahPotvr, &QAction::triggered, this, &TQZ_F_STM05::PotvrzeniZahlavi);
    ANovyDoklad = AkceOkna(this, QStringLiteral("Nový doklad"), QStringLiteral("Nový doklad"));
    connect(ANovyDoklad, &QAction::triggered, this, &TQZ_F_STM05::NovyDoklad);
    MenuAplikace->insertAction(AUloz, ANovyDoklad);
    Lista->insertAction(ANovy, ANovyDoklad);
    ADetUloz = AkceOkna(this, QStringLiteral("Potvrdit"), QStringLiteral("Potvrzení položky"), Qt::Key_F2);
    connect(ADetUloz, &QAction::triggered, this, &TQZ_F_STM05::PotvrzeniRadku);
    ADetZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Položka beze změny"), Qt::Key_Escape);
    connect(ADetZpet, &QAction::triggered, this, &TQZ_F_STM05::ZpetZRadku);

    // The model keeps no lines of its own: both functions read m_list at the time of the call.
    // After a change of the lines obnovSeznam has to run, or the grid shows a row count that no
    // longer fits.
    m_model = new Model(
        SloupceListuKulatiny(), [this] { return static_cast<int>(m_list.radky().size()); },
        [this](int i) -> const TRec_PorezPol & { return m_list.radky()[static_cast<std::size_t>(i)]; }, this);
    nastavMrizku(m_model, {ANovy, AOprava, AZruseni, AUloz, ATisk});
    sestavZahlavi();
    sestavRadek();

    // Proposals from the last run; novyList puts the first three into a new header and novyRadek
    // puts druhkul_akt into a new line.
    stred_akt = ulozenaPolozka("stred_akt");
    uzas_akt = ulozenaPolozka("uzas_akt");
    pohyb_akt = ulozenaPolozka("pohyb_akt");
    druhkul_akt = ulozenaPolozka("druhkul_akt");
    resize(900, 640);
}

TQZ_F_STM05::~TQZ_F_STM05() = default;

void TQZ_F_STM05::sestavZahlavi()
{
    auto *panel = new QGroupBox(this);
    auto *mrizka = new QGridLayout(panel);
    CB_Stredisko = kodovePole(this, 6);
    // Reached by mouse only: the store comes filled in from the last confirmed header, so the
    // keyboard path starts at E_Porlist.
    CB_Stredisko->setFocusPolicy(Qt::ClickFocus);
    E_Porlist = TWqEdit::Textove(this, 9);
    E_Porlist->setValidator(new QIntValidator(0, 999999999, E_Porlist));
    CB_Pohyb = kodovePole(this, 2);
    L_NPohyb = nazevPole(this);
    CB_Uzas = kodovePole(this, 3);
    L_NUzas = nazevPole(this);
    E_Zakazka = kodovePole(this, 9);
    L_NZakazka = nazevPole(this);
    CB_Kura = kodovePole(this, 1);
    E_Datum = new TWqDateEdit(this);
    E_KcZakl = new TWqCurrencyEdit(this);
    CB_Pracoviste = kodovePole(this, 3);
    L_NPracoviste = nazevPole(this);
    E_Smena = TWqEdit::Textove(this, 2);
    E_Smena->setValidator(new QIntValidator(0, 99, E_Smena));
    E_Zpracoval = TWqEdit::Textove(this, 30);

    // One entry takes three neighbouring columns: label, field and, where there is one, the name
    // of the code. The right half therefore starts at column 3, and the name columns 2 and 5 get
    // the stretch below.
    const auto radek = [&](int r, int c, const QString &popis, QWidget *pole, QWidget *nazev = nullptr) {
        mrizka->addWidget(new QLabel(popis, panel), r, c);
        mrizka->addWidget(pole, r, c + 1);
        if (nazev)
            mrizka->addWidget(nazev, r, c + 2);
    };
    radek(0, 0, QStringLiteral("Středisko"), CB_Stredisko);
    radek(1, 0, QStringLiteral("Manipul. list"), E_Porlist);
    radek(2, 0, QStringLiteral("Pohyb"), CB_Pohyb, L_NPohyb);
    radek(3, 0, QStringLiteral("Účet zásob"), CB_Uzas, L_NUzas);
    radek(4, 0, QStringLiteral("Zakázka"), E_Zakazka, L_NZakazka);
    radek(0, 3, QStringLiteral("Kůra"), CB_Kura);
    radek(1, 3, QStringLiteral("Datum"), E_Datum);
    radek(2, 3, QStringLiteral("Částka ") + ZnackaAktualniMeny(), E_KcZakl);
    radek(3, 3, QStringLiteral("Pracoviště"), CB_Pracoviste, L_NPracoviste);
    radek(4, 3, QStringLiteral("Směna"), E_Smena);
    radek(5, 3, QStringLiteral("Zpracoval"), E_Zpracoval);
    mrizka->addWidget(ActionButton(QStringLiteral("Potvrzení"), AZahPotvr, this), 5, 0, 1, 2);
    mrizka->setColumnStretch(2, 1);
    mrizka->setColumnStretch(5, 1);
    pridejNadMrizku(panel);

    // Enter moves by focusNextChild in eventFilter, so this chain is also the order in which Enter
    // walks through the header.
    QWidget::setTabOrder(E_Porlist, CB_Pohyb);
    QWidget::setTabOrder(CB_Pohyb, CB_Uzas);
    QWidget::setTabOrder(CB_Uzas, E_Zakazka);
    QWidget::setTabOrder(E_Zakazka, CB_Kura);
    QWidget::setTabOrder(CB_Kura, E_Datum);
    QWidget::setTabOrder(E_Datum, E_KcZakl);
    QWidget::setTabOrder(E_KcZakl, CB_Pracoviste);
    QWidget::setTabOrder(CB_Pracoviste, E_Smena);
    QWidget::setTabOrder(E_Smena, E_Zpracoval);
    // The filter gives the fields F1, Enter and the work done on leaving a field; a field added to
    // the header has to be listed here too.
    for (QWidget *pole : std::initializer_list<QWidget *>{CB_Stredisko, E_Porlist, CB_Pohyb, CB_Uzas, E_Zakazka,
                                                          CB_Kura, E_Datum, E_KcZakl, CB_Pracoviste, E_Smena,
                                                          E_Zpracoval})
        pole->installEventFilter(this);
    for (TWqComboEdit *pole : {CB_Stredisko, CB_Pohyb, CB_Uzas, E_Zakazka, CB_Kura, CB_Pracoviste})
        connect(pole, &TWqComboEdit::buttonClicked, this, [this, pole] { vyberKodu(pole); });
}

// Builds the line fields and the totals below the grid. The order of the table of fields decides
// the columns and the tab order at once.
void TQZ_F_STM05::sestavRadek()
{
    auto *radek = new QHBoxLayout;
    auto *polozka = new QGroupBox(this);
    auto *mrizka = new QGridLayout(polozka);
    CB_DruhKulD = kodovePole(this, 3);
    CB_DrevinaD = kodovePole(this, 2);
    CB_Jakost = kodovePole(this, 2);
    E_PrumerD = TWqEdit::Textove(this, 4);
    E_PrumerD->setValidator(new QIntValidator(0, 9999, E_PrumerD));
    E_DelkaD = TWqEdit::Textove(this, 7);
    E_KusyD = TWqEdit::Textove(this, 6);
    E_KusyD->setValidator(new QIntValidator(0, 999999, E_KusyD));
    E_KubikyD = TWqEdit::Textove(this, 10);
    const std::pair<QString, QWidget *> pole[] = {
        {QStringLiteral("Dr.kulatiny"), CB_DruhKulD}, {QStringLiteral("Dřevina"), CB_DrevinaD},
        {QStringLiteral("Jakost"), CB_Jakost},        {QStringLiteral("Čep cm"), E_PrumerD},
        {QStringLiteral("Délka m"), E_DelkaD},        {QStringLiteral("Kusy"), E_KusyD},
        {QStringLiteral("Kubíky"), E_KubikyD},
    };
    // Counts on past the loop: the seven fields take columns 0 to 6, so the confirm button lands
    // in column 7 and the back button in column 8.
    int sloupec = 0;
    QWidget *predchozi = nullptr;
    for (const auto &[popis, widget] : pole) {
        mrizka->addWidget(new QLabel(popis, polozka), 0, sloupec);
        mrizka->addWidget(widget, 1, sloupec++);
        widget->installEventFilter(this);
        if (predchozi)
            QWidget::setTabOrder(predchozi, widget);
        predchozi = widget;
    }
    mrizka->addWidget(ActionButton(QStringLiteral("Potvrdit"), ADetUloz, this), 1, sloupec++);
    mrizka->addWidget(ActionButton(QStringLiteral("Zpět"), ADetZpet, this), 1, sloupec);
    for (TWqComboEdit *kod : {CB_DruhKulD, CB_DrevinaD, CB_Jakost})
        connect(kod, &TWqComboEdit::buttonClicked, this, [this, kod] { vyberKodu(kod); });
    radek->addWidget(polozka, 1);

    auto *celkem = new QGroupBox(QStringLiteral("Celkem:"), this);
    auto *soucty = new QGridLayout(celkem);
    E_SumKub = TWqEdit::Textove(this, 14);
    E_SumMetry = TWqEdit::Textove(this, 14);
    // Without focus the totals are skipped when Enter or Tab moves on from the line fields.
    for (TWqEdit *soucet : {E_SumKub, E_SumMetry}) {
        soucet->setCteni(true);
        soucet->setFocusPolicy(Qt::NoFocus);
        soucet->setAlignment(Qt::AlignRight);
    }
    soucty->addWidget(new QLabel(QStringLiteral("kubíky"), celkem), 0, 0);
    soucty->addWidget(E_SumKub, 0, 1);
    soucty->addWidget(new QLabel(QStringLiteral("b. metry"), celkem), 1, 0);
    soucty->addWidget(E_SumMetry, 1, 1);
    radek->addWidget(celkem);
    pridejPodMrizku(radek);
}

// Opens the window for entry and returns when it is closed. Funkce is set before novyList because
// the locks set there depend on it. If the new sheet cannot be prepared, the error is shown and
// the window does not open.
void TQZ_F_STM05::PorizeniSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    Funkce = Porizeni;
    setWindowTitle(QStringLiteral("Pořízení manipulačního listu"));
    try {
        novyList();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    exec();
}

// Opens an existing sheet for viewing. Rec_Vstupni must already identify the sheet. The header is
// never active here, so Oblast goes straight to Seznam, and a failed load ends before the window
// is shown.
void TQZ_F_STM05::ProhlizeniSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    Funkce = Prohlizeni;
    setWindowTitle(QStringLiteral("Detail manipulačního listu"));
    try {
        m_list.nacti(Rec_Vstupni);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    // back() needs at least one line, hence the test. The value stays after the view: if the same
    // object later enters a sheet, novyRadek proposes this log kind.
    if (!m_list.prazdny())
        druhkul_akt = m_list.radky().back().druhkul;
    Oblast = Seznam;
    zobrazZahlavi();
    obnovSeznam();
    zobrazRadek(0);
    exec();
}

// Writes only while Funkce is Porizeni, so a window last used for viewing leaves the stored codes
// alone. With store 12, account 112, movement 1 and no log kind the text is
// "stred_akt:12;uzas_akt:112;pohyb_akt:1;druhkul_akt:0;", and ulozenaPolozka reads it back by
// these names.
void TQZ_F_STM05::ZapisNastaveni()
{
    if (Funkce != Porizeni)
        return;
    ZapisNastaveniFormulare(*this, JmenoFormu,
                            QStringLiteral("stred_akt:%1;uzas_akt:%2;pohyb_akt:%3;druhkul_akt:%4;")
                                .arg(stred_akt)
                                .arg(uzas_akt)
                                .arg(pohyb_akt)
                                .arg(druhkul_akt),
                            DBGridSeznam);
}

// Starts an empty sheet from the remembered codes, dated today at midnight, the same time of day
// that nactiZahlavi stores. m_list.novy comes first, so when it throws, Oblast and the fields stay
// as they were. Oblast is set before obnovSeznam, which refreshes the locks, and the focus comes
// last, when the header can be typed into.
void TQZ_F_STM05::novyList()
{
    m_list.novy(stred_akt, uzas_akt, pohyb_akt, QDateTime(QDate::currentDate(), QTime(0, 0)));
    Oblast = Zahlavi;
    zobrazZahlavi();
    obnovSeznam();
    zobrazRadek(-1);
    E_Porlist->setFocus();
}

// Has no guard of its own and relies on ANovyDoklad being enabled only for a saved sheet in entry
// mode.
void TQZ_F_STM05::NovyDoklad()
{
    try {
        novyList();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

// Unlike the proposals in a line, a code of 0 is shown here as "0". The names come last because
// they are looked up from the texts just set.
void TQZ_F_STM05::zobrazZahlavi()
{
    const TRec_PorezList &h = m_list.zahlavi;
    CB_Stredisko->setText(kodText(h.stredisko));
    E_Porlist->setText(kodText(h.manlist));
    CB_Pohyb->setText(kodText(h.pohyb));
    CB_Uzas->setText(kodText(h.ucet_zasob));
    E_Zakazka->setText(kodText(h.zakazka));
    CB_Kura->setText(h.kura);
    E_Datum->setDate(h.dat_pohybu.date());
    E_KcZakl->setValue(h.kul_kc);
    CB_Pracoviste->setText(kodText(h.pracoviste));
    E_Smena->setText(kodText(h.smena));
    E_Zpracoval->setText(h.zpracoval);
    obnovNazvy();
}

// A failed lookup goes to the status bar and not to a dialog: this runs whenever a header field is
// left, and the names are only a help that must not stop the typing.
void TQZ_F_STM05::obnovNazvy()
{
    try {
        ukazNazvy();
    } catch (const VelorError &chyba) {
        StatusBar->ZobrazChybu(chyba.zprava());
    }
}

// The numbers 9, 4 and 51 choose the same code lists as in vyberKodu, so a change has to be made
// in both places. An order number of 0 means no order: the name is emptied without a lookup.
void TQZ_F_STM05::ukazNazvy()
{
    L_NPohyb->setText(HodnotaCiselniku(9, OcistiCislo(CB_Pohyb->text()), QString(), true));
    L_NUzas->setText(HodnotaCiselniku(4, OcistiCislo(CB_Uzas->text()), QString(), true));
    const int zakazka = OcistiCislo(E_Zakazka->text()).toInt();
    L_NZakazka->setText(zakazka != 0 ? PoleZakazkyText(zakazka, QStringLiteral("NAZEV"), true) : QString());
    L_NPracoviste->setText(HodnotaCiselniku(51, CB_Pracoviste->text().trimmed(), QString(), true));
}

// The reverse of zobrazZahlavi. It checks nothing and turns text that is no number into whatever
// celeCislo gives, so it may run only after the checks in PotvrzeniZahlavi.
void TQZ_F_STM05::nactiZahlavi()
{
    TRec_PorezList &h = m_list.zahlavi;
    h.manlist = celeCislo(E_Porlist->text());
    h.pohyb = celeCislo(CB_Pohyb->text());
    h.stredisko = celeCislo(CB_Stredisko->text());
    h.ucet_zasob = celeCislo(CB_Uzas->text());
    h.zakazka = celeCislo(E_Zakazka->text());
    h.kura = CB_Kura->text();
    h.dat_pohybu = QDateTime(E_Datum->date(), QTime(0, 0));
    h.kul_kc = E_KcZakl->value();
    h.pracoviste = celeCislo(CB_Pracoviste->text());
    h.smena = celeCislo(E_Smena->text());
    h.zpracoval = E_Zpracoval->text().trimmed();
}

// Checks the whole header once more, since a field left by Tab or mouse has not gone through
// kontrolaPole. Until the checks pass, m_list.zahlavi is untouched and Oblast stays Zahlavi.
void TQZ_F_STM05::PotvrzeniZahlavi()
{
    if (Oblast != Zahlavi)
        return;
    try {
        HandlingSheetHeaderEntry e{E_Porlist->text(), CB_Pohyb->text(), CB_Stredisko->text(), CB_Uzas->text(),
                                   CB_Kura->text()};
        const std::optional<HandlingSheetError> chyba = HandlingSheetHeaderCheck(e, Funkce == Porizeni);
        // Store and bark go back from e into the fields even when the check fails, because
        // nactiZahlavi reads the fields and not e.
        CB_Stredisko->setText(e.stredisko);
        CB_Kura->setText(e.kura);
        if (chyba) {
            // Indexed by the number of the reported field, so the order must be that of the enum
            // behind chyba->pole: 0 is the movement, 1 the sheet number. A new value there needs
            // an entry here.
            QWidget *pole[] = {CB_Pohyb, E_Porlist, CB_Stredisko, CB_Uzas, CB_Kura};
            chybaPole(pole[static_cast<int>(chyba->pole)], chyba->zprava);
            return;
        }
        if (!E_Datum->date().isValid()) {
            chybaPole(E_Datum, QStringLiteral("Neplatné datum"));
            return;
        }
        nactiZahlavi();
    } catch (const VelorError &chyba) {
        StatusBar->ZobrazChybu(chyba.zprava());
        return;
    }
    // Remembered at confirmation, not at saving: a sheet that is then abandoned still changes the
    // proposals for the next one.
    stred_akt = m_list.zahlavi.stredisko;
    uzas_akt = m_list.zahlavi.ucet_zasob;
    pohyb_akt = m_list.zahlavi.pohyb;
    StatusBar->SkryjChybu();
    Oblast = Seznam;
    if (m_list.prazdny())
        novyRadek();
    else
        obnovSeznam();
}

void TQZ_F_STM05::chybaPole(QWidget *pole, const QString &zprava)
{
    StatusBar->ZobrazChybu(zprava);
    pole->setFocus();
}

// Checks the one field being left by Enter; false tells eventFilter to keep the focus in it. A
// field missing from the table, such as the date, matches nothing and passes, and any older
// message is hidden.
bool TQZ_F_STM05::kontrolaPole(QWidget *pole)
{
    const std::pair<QWidget *, HandlingSheetField> kontrolovana[] = {
        {E_Porlist, HandlingSheetField::Manlist},   {CB_Pohyb, HandlingSheetField::Pohyb},
        {CB_Uzas, HandlingSheetField::UcetZasob},   {CB_Stredisko, HandlingSheetField::Stredisko},
        {CB_Kura, HandlingSheetField::Kura},
    };
    for (const auto &[widget, druh] : kontrolovana) {
        if (widget != pole)
            continue;
        auto *edit = static_cast<TWqEdit *>(widget);
        QString text = edit->text();
        const std::optional<QString> chyba = HandlingSheetFieldError(druh, text, Funkce == Porizeni);
        // Only these two texts are written back in the form the check left them; the others stay
        // as typed.
        if (druh == HandlingSheetField::Stredisko || druh == HandlingSheetField::Kura)
            edit->setText(text);
        if (chyba) {
            chybaPole(widget, *chyba);
            return false;
        }
    }
    StatusBar->SkryjChybu();
    return true;
}

// Offers the choice that belongs to the field, from the F1 key or the field's button, and puts the
// chosen code into it.
void TQZ_F_STM05::vyberKodu(QWidget *pole)
{
    // While the header is active the three line fields are refused; otherwise choosing is possible
    // only in Detail, so in Seznam every field is refused.
    if (Oblast == Zahlavi ? pole == CB_DruhKulD || pole == CB_DrevinaD || pole == CB_Jakost : Oblast != Detail)
        return;
    auto *edit = static_cast<TWqEdit *>(pole);
    QString kod;
    if (pole == E_Zakazka) {
        kod = VyberZakazky(edit->text());
    } else if (pole == CB_Kura) {
        SeznamKVyberu seznam;
        seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód"), 40, 1},
                           {QStringLiteral("obsah"), QStringLiteral("Kůra"), 160, 20}});
        seznam.pridejRadek({QStringLiteral("A"), QStringLiteral("s kurou")});
        seznam.pridejRadek({QStringLiteral("N"), QStringLiteral("bez kury")});
        // The last chosen value is preselected: "n" is trimmed and raised to "N", which is row 2,
        // while anything else, an empty field included, starts at row 1. A result of 0 or less
        // leaves kod empty.
        if (VyberZeSeznamu(JmenoFormu, seznam, edit->text().trimmed().toUpper() == QLatin1String("N") ? 2 : 1,
                           QStringLiteral("Kůra"), true, false) > 0)
            kod = seznam.aktualni(QStringLiteral("kod"));
    } else {
        const std::pair<QWidget *, int> ciselniky[] = {
            {CB_Stredisko, 1}, {CB_Pohyb, 9},     {CB_Uzas, 4},     {CB_Pracoviste, 51},
            {CB_DruhKulD, 52}, {CB_DrevinaD, 21}, {CB_Jakost, 23},
        };
        for (const auto &[widget, ciselnik] : ciselniky)
            if (widget == pole)
                kod = VyberKodZCiselniku(ciselnik, edit->text());
    }
    // Empty when nothing was chosen; the field then keeps its text.
    if (kod.isEmpty())
        return;
    edit->setText(kod.trimmed());
    // A chosen movement also fills in its usual stock account. It happens before obnovNazvy so
    // that the name shown belongs to the new account; a movement without a usual account leaves
    // the field alone.
    if (pole == CB_Pohyb)
        if (const std::optional<int> ucet = HandlingSheetDefaultAccount(kod))
            CB_Uzas->setText(kodText(*ucet));
    obnovNazvy();
    edit->setFocus();
}

// To be called after every change of the lines or of the sheet's state: grid, totals and allowed
// actions are all worked out afresh from m_list.
void TQZ_F_STM05::obnovSeznam()
{
    bezSledovani([this] { m_model->obnov(); });
    const LogSheetTotals soucty = m_list.soucty();
    E_SumKub->setText(CisloText(soucty.kubiky, 3));
    E_SumMetry->setText(CisloText(soucty.metry, 2));
    NastavAkce();
}

int TQZ_F_STM05::aktualniRadek() const
{
    const QModelIndex index = DBGridSeznam->currentIndex();
    return index.isValid() ? index.row() : -1;
}

// Shows one line in the fields and brings the grid to it. An index out of range, such as -1 or 0
// in an empty sheet, clears the fields and leaves the grid as it is. The grid is moved only when
// it stands elsewhere, so the call from poPosunu does not move it again.
void TQZ_F_STM05::zobrazRadek(int index)
{
    if (index < 0 || index >= static_cast<int>(m_list.radky().size())) {
        for (TWqEdit *pole : std::initializer_list<TWqEdit *>{CB_DruhKulD, CB_DrevinaD, CB_Jakost, E_PrumerD,
                                                             E_DelkaD, E_KusyD, E_KubikyD})
            pole->clear();
        return;
    }
    if (aktualniRadek() != index)
        bezSledovani([this, index] { DBGridSeznam->setCurrentIndex(m_model->index(index, 0)); });
    const TRec_PorezPol &r = m_list.radky()[static_cast<std::size_t>(index)];
    CB_DruhKulD->setText(kodText(r.druhkul));
    CB_DrevinaD->setText(kodText(r.drevina));
    CB_Jakost->setText(kodText(r.jakost));
    E_PrumerD->setText(CzechNumberText::writeDecimal(r.prumer, 0));
    E_DelkaD->setText(CisloText(r.delka, 2));
    E_KusyD->setText(kodText(r.kusy));
    E_KubikyD->setText(CisloText(r.kubiky, 3));
}

// Limited to Seznam, because in Detail the fields hold unconfirmed typing that a move in the grid
// would overwrite.
void TQZ_F_STM05::poPosunu()
{
    if (Oblast == Seznam)
        zobrazRadek(aktualniRadek());
}

// Opens the fields for another line, filled with the codes of the last confirmed one. The focus
// goes to the first code without a proposal: with log kind 3 and wood 0 it is CB_DrevinaD, with
// all three known the diameter. NastavAkce comes before the focus, since it makes the fields
// writable.
void TQZ_F_STM05::novyRadek()
{
    Oblast = Detail;
    akce = AkceNew;
    zobrazRadek(-1);
    CB_DruhKulD->setText(navrhKodu(druhkul_akt));
    CB_DrevinaD->setText(navrhKodu(drevinad_s));
    CB_Jakost->setText(navrhKodu(jakost_s));
    NastavAkce();
    if (druhkul_akt == 0)
        CB_DruhKulD->setFocus();
    else if (drevinad_s == 0)
        CB_DrevinaD->setFocus();
    else if (jakost_s == 0)
        CB_Jakost->setFocus();
    else
        E_PrumerD->setFocus();
}

// Lines may be changed only in a new sheet being entered and only from Seznam. The guard repeats
// the enabling of the actions, so a call by another way changes nothing.
void TQZ_F_STM05::ProvedAkci(TTypAkce volba)
{
    if (Oblast != Seznam || m_list.stav() != StavNova || Funkce != Porizeni)
        return;
    const int radek = aktualniRadek();
    switch (volba) {
    case AkceNew:
        novyRadek();
        break;
    case AkceUpdate:
        if (radek < 0)
            return;
        // From here to the confirmation the grid is disabled, so its current row stays the line
        // being edited; PotvrzeniRadku relies on that when it replaces the line.
        Oblast = Detail;
        akce = AkceUpdate;
        zobrazRadek(radek);
        NastavAkce();
        CB_DruhKulD->setFocus();
        break;
    case AkceDelete:
        if (radek < 0)
            return;
        if (ukazZpravu({QStringLiteral("Vymazání položky"), QStringLiteral("Chcete opravdu vymazat vybranou položku ?"),
                        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) !=
            QMessageBox::Yes)
            return;
        m_list.vymaz(radek);
        obnovSeznam();
        // Stays at the same position, or at the new last line. Deleting row 2 of three lines gives
        // min(2, 1) = 1; deleting the only line gives min(0, -1) = -1, which clears the fields.
        zobrazRadek(std::min(radek, static_cast<int>(m_list.radky().size()) - 1));
        DBGridSeznam->setFocus();
        break;
    default:
        break;
    }
}

// Runs when the piece count is left and replaces the volume by the computed one. When no volume
// comes out, the field keeps what it had. As the volume follows the pieces in the tab order, a
// measured value typed there stays until the piece count is left again.
void TQZ_F_STM05::VypocetKubiku()
{
    try {
        const std::optional<double> objem =
            VypocetKubikuKulatiny(RecordStore::spojeni(), OcistiCislo(CB_DruhKulD->text()), cislo(E_PrumerD, 0),
                                  cislo(E_DelkaD, 2), cislo(E_KusyD, 0));
        if (objem)
            E_KubikyD->setText(CisloText(*objem, 3));
    } catch (const VelorError &chyba) {
        StatusBar->ZobrazChybu(chyba.zprava());
    }
}

// Takes the line over from the fields. The check and the completing in LogLineOf both come before
// the first change of m_list, so after an error the line stays open with everything typed.
void TQZ_F_STM05::PotvrzeniRadku()
{
    if (Oblast != Detail)
        return;
    const LogLineEntry vstup{CB_DruhKulD->text(), CB_DrevinaD->text(), CB_Jakost->text(), cislo(E_PrumerD, 0),
                             cislo(E_DelkaD, 2),  static_cast<int>(cislo(E_KusyD, 0)), cislo(E_KubikyD, 3)};
    TRec_PorezPol radek;
    try {
        if (const std::optional<LogLineError> chyba = LogLineCheck(vstup)) {
            // The order must follow the enum behind chyba->pole, as in PotvrzeniZahlavi; the
            // volume has no entry.
            QWidget *pole[] = {CB_DruhKulD, CB_DrevinaD, CB_Jakost, E_PrumerD, E_DelkaD, E_KusyD};
            chybaPole(pole[static_cast<int>(chyba->pole)], chyba->zprava);
            return;
        }
        radek = LogLineOf(RecordStore::spojeni(), vstup);
    } catch (const VelorError &chyba) {
        StatusBar->ZobrazChybu(chyba.zprava());
        return;
    }
    StatusBar->SkryjChybu();
    druhkul_akt = radek.druhkul;
    drevinad_s = radek.drevina;
    jakost_s = radek.jakost;
    if (akce == AkceNew) {
        m_list.pridej(radek);
        obnovSeznam();
        // Moves the grid to the line just added before the next one is opened, so that ZpetZRadku
        // then shows that line. Entry goes on in this loop until it is left through ZpetZRadku.
        bezSledovani([this] { DBGridSeznam->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 0)); });
        novyRadek();
    } else {
        // Read before the refresh and used again after it, so zobrazRadek can bring the grid back
        // if the refresh moved it.
        const int index = aktualniRadek();
        m_list.nahrad(index, radek);
        Oblast = Seznam;
        obnovSeznam();
        zobrazRadek(index);
        DBGridSeznam->setFocus();
    }
}

// Drops what was typed without touching m_list: a new line was not yet added and an edited one
// still has its old values, which are shown again from the grid's current row.
void TQZ_F_STM05::ZpetZRadku()
{
    if (Oblast != Detail)
        return;
    Oblast = Seznam;
    StatusBar->SkryjChybu();
    NastavAkce();
    zobrazRadek(aktualniRadek());
    DBGridSeznam->setFocus();
}

// Writes the whole sheet at once, under the same conditions as changes of lines. It refuses an
// empty sheet, and a failure leaves the window open with the lines in place.
void TQZ_F_STM05::Uloz()
{
    if (Oblast != Seznam || m_list.stav() != StavNova || Funkce != Porizeni)
        return;
    if (m_list.prazdny()) {
        Upozorneni(QStringLiteral("Nejsou uvedeny žádné položky"));
        return;
    }
    const int drzeny = aktualniRadek();
    // The error is kept aside so that the progress display is closed and the list refreshed before
    // a message box opens.
    std::optional<VelorError> chyba;
    PrubehInit(QString(), QStringLiteral("Probíhá zápis položek ..."), static_cast<int>(m_list.radky().size()), 10);
    try {
        m_list.uloz([] { PrubehPosun(); });
    } catch (const VelorError &e) {
        chyba = e;
    }
    PrubehKonec();
    // Done after success and failure alike, because the allowed actions depend on m_list.stav(),
    // which saving can change.
    obnovSeznam();
    zobrazRadek(drzeny);
    if (chyba) {
        ukazZpravu({ChybovyTitulek, QStringLiteral("Doklad se nepodařilo zapsat!\n\n") + chyba->zprava(),
                    QMessageBox::Critical});
    } else {
        ukazZpravu({TitulekUpozorneni,
                    QStringLiteral("Manipulační list ") + kodText(m_list.zahlavi.manlist) +
                        QStringLiteral(" byl uložen."),
                    QMessageBox::Information});
    }
    DBGridSeznam->setFocus();
}

// Works for viewed, saved and unsaved sheets alike, but not while the header or a line is open.
// Afterwards the first line is shown, whichever was current before.
void TQZ_F_STM05::Tisk()
{
    if (Oblast == Zahlavi || Oblast == Detail)
        return;
    try {
        okna.nahled(m_list.opis(), this);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    zobrazRadek(0);
    DBGridSeznam->setFocus();
}

// The warning about unwritten lines depends on the sheet's state alone, so it also appears for a
// new sheet without lines.
QString TQZ_F_STM05::OtazkaZavreni() const
{
    return m_list.stav() == StavNova ? QStringLiteral("Položky nebudou zapsány, chcete odejít ?")
                                     : QStringLiteral("Opravdu chcete odejít ?");
}

// Derives everything from Oblast, the state of m_list and Funkce and keeps nothing itself, so it
// may run at any time. A viewed or saved sheet is not "nova", which locks its header and its
// lines.
void TQZ_F_STM05::nastavAkceStavu()
{
    const bool zahlavi = Oblast == Zahlavi;
    const bool detail = Oblast == Detail;
    const bool nova = m_list.stav() == StavNova && Funkce == Porizeni;
    const bool seznam = Oblast == Seznam;
    AZahPotvr->setEnabled(zahlavi && nova);
    // Detail alone is enough as a condition, since it is entered only from a new sheet in entry.
    ADetUloz->setEnabled(detail);
    ADetZpet->setEnabled(detail);
    // While a line is open the window cannot be left by this action; the line has to be confirmed
    // or dropped first.
    AZpet->setEnabled(!detail);
    ANovy->setEnabled(seznam && nova);
    AOprava->setEnabled(seznam && nova && !m_list.prazdny());
    AZruseni->setEnabled(seznam && nova && !m_list.prazdny());
    AUloz->setEnabled(seznam && nova && !m_list.prazdny());
    ATisk->setEnabled(seznam && !m_list.prazdny());
    ANovyDoklad->setEnabled(Funkce == Porizeni && m_list.stav() == StavUlozena);
    ButtonZpet->setEnabled(AZpet->isEnabled());

    for (TWqEdit *pole : std::initializer_list<TWqEdit *>{CB_Stredisko, E_Porlist, CB_Pohyb, CB_Uzas, E_Zakazka,
                                                         CB_Kura, E_Datum, E_KcZakl, CB_Pracoviste, E_Smena,
                                                         E_Zpracoval})
        pole->setCteni(!(zahlavi && nova));
    for (TWqEdit *pole : std::initializer_list<TWqEdit *>{CB_DruhKulD, CB_DrevinaD, CB_Jakost, E_PrumerD,
                                                         E_DelkaD, E_KusyD, E_KubikyD})
        pole->setCteni(!detail);
    DBGridSeznam->setEnabled(!detail && !zahlavi);
}

// Serves the header and line fields; events of the grid go straight to the base class.
bool TQZ_F_STM05::eventFilter(QObject *watched, QEvent *event)
{
    auto *pole = qobject_cast<QWidget *>(watched);
    if (pole && watched != DBGridSeznam) {
        if (event->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent *>(event)->key();
            if (klavesa == Qt::Key_F1 && qobject_cast<TWqComboEdit *>(pole)) {
                vyberKodu(pole);
                return true;
            }
            if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
                // In the header a wrong value holds the focus in its field; line fields are
                // checked together in PotvrzeniRadku. Enter is consumed either way, so the dialog
                // does not press its default button.
                if (Oblast == Zahlavi && !kontrolaPole(pole))
                    return true;
                focusNextChild();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving a field is only used as a signal here; the event still goes on to the base
            // class, which the field needs to finish losing the focus.
            if (Oblast == Detail && pole == E_KusyD)
                VypocetKubiku();
            // Each time the movement is left, its usual account replaces the one in CB_Uzas, so a
            // different account has to be entered after the movement. The names are refreshed
            // after this, to match the account just set.
            if (Oblast == Zahlavi && pole == CB_Pohyb && !CB_Pohyb->isReadOnly())
                if (const std::optional<int> ucet = HandlingSheetDefaultAccount(CB_Pohyb->text()))
                    CB_Uzas->setText(kodText(*ucet));
            if (Oblast == Zahlavi)
                obnovNazvy();
        }
    }
    return DokladOkno::eventFilter(watched, event);
}

// Hands out the kept window by reference; callers do not own it. The remembered codes live in the
// object and so carry over from one opening to the next.
TQZ_F_STM05 &VytvorSTM05()
{
    return UschovaneOkno<TQZ_F_STM05>::vytvor(VstupyFrame::ZapisNastaveni::STM05);
}
