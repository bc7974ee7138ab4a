/*
 * Edits one line of a goods receipt, together with the document's header while the first line is
 * being entered. NactiVetu carries the record Veta into the fields, NastavRezim decides which of
 * them can be written, and f1 and poOpusteni fill in names, accounts and prices during the entry.
 * KontrolaVety then judges the input and zapisVetu moves it back into Veta and the document.
 * Prices travel as one ReceiptLinePrices value, read by ceny, recalculated and shown again by
 * zobrazCeny. The line is only handed to the document here; posting belongs to the document
 * window.
 */
#include "warehouse/STA/QZ_U_STA05D.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "warehouse/STA/QZ_U_STA05.h"
#include "warehouse/STA/ReceiptLookups.h"
#include "warehouse/STA/ReceiptPriceFields.h"
#include "warehouse/STA/ReceiptWarehouseList.h"
#include "warehouse/STA/StockLineFields.h"
#include "warehouse/STA/StockLineQuestion.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TQZ_F_STA05D::TQZ_F_STA05D(TQZ_F_STA05 &doklad, QWidget *parent) : StockLineWindow(parent), m_doklad(doklad)
{
    setWindowTitle(QStringLiteral("Příjem na sklad"));

    auto *zahlavi = new QGroupBox(QStringLiteral("Záhlaví dokladu"), this);
    auto *h = new QGridLayout(zahlavi);
    EDITSTREDISKO = TWqCurrencyEdit::CeleCislo(zahlavi, 8, true);
    ButtonSTREDISKO = new QToolButton(zahlavi);
    ButtonSTREDISKO->setText(QStringLiteral("..."));
    // A click on the button leaves the focus where it was, so it does not count as leaving the
    // warehouse input.
    ButtonSTREDISKO->setFocusPolicy(Qt::NoFocus);
    EditSTREDISKO_N = PoleNazvu(zahlavi);
    EditPOHYB = TWqCurrencyEdit::CeleCislo(zahlavi, 2, true);
    EditPOHYB_N = PoleNazvu(zahlavi);
    EditD_ICO = TWqCurrencyEdit::CeleCislo(zahlavi, 8, true);
    EditD_ORGJ = TWqCurrencyEdit::CeleCislo(zahlavi, 3, true);
    EditDODAVATEL = PoleNazvu(zahlavi);
    EditD_DOKLAD = TWqEdit::Textove(zahlavi, 20);
    EditOBDOBI = PoleNazvu(zahlavi);
    EditDAT_POH = new TWqDateEdit(zahlavi);
    EditZAKAZKA = TWqCurrencyEdit::CeleCislo(zahlavi, 8, true);
    EditZAKAZKA_N = PoleNazvu(zahlavi);
    auto *stredisko = new QHBoxLayout;
    stredisko->addWidget(EDITSTREDISKO);
    stredisko->addWidget(ButtonSTREDISKO);
    h->addWidget(new QLabel(QStringLiteral("Středisko(sklad):"), zahlavi), 0, 0);
    h->addLayout(stredisko, 0, 1);
    h->addWidget(EditSTREDISKO_N, 0, 2, 1, 3);
    h->addWidget(new QLabel(QStringLiteral("Pohyb"), zahlavi), 1, 0);
    h->addWidget(EditPOHYB, 1, 1);
    h->addWidget(EditPOHYB_N, 1, 2, 1, 3);
    h->addWidget(new QLabel(QStringLiteral("IČO dodavatele"), zahlavi), 2, 0);
    h->addWidget(EditD_ICO, 2, 1);
    h->addWidget(new QLabel(QStringLiteral("Org. jednotka"), zahlavi), 2, 2);
    h->addWidget(EditD_ORGJ, 2, 3);
    h->addWidget(EditDODAVATEL, 3, 1, 1, 4);
    h->addWidget(new QLabel(QStringLiteral("Doklad dodavatele"), zahlavi), 4, 0);
    h->addWidget(EditD_DOKLAD, 4, 1);
    h->addWidget(new QLabel(QStringLiteral("Období:"), zahlavi), 4, 2);
    h->addWidget(EditOBDOBI, 4, 3);
    h->addWidget(new QLabel(QStringLiteral("Datum:"), zahlavi), 5, 0);
    h->addWidget(EditDAT_POH, 5, 1);
    h->addWidget(new QLabel(QStringLiteral("Zakázka"), zahlavi), 6, 0);
    h->addWidget(EditZAKAZKA, 6, 1);
    h->addWidget(EditZAKAZKA_N, 6, 2, 1, 3);

    auto *polozka = new QGroupBox(QStringLiteral("Položka"), this);
    auto *p = new QGridLayout(polozka);
    EditCVYR = TWqEdit::Textove(polozka, 13, true);
    EditNVYR = TWqEdit::Textove(polozka, 50);
    EditUCET_ZASOB = TWqCurrencyEdit::CeleCislo(polozka, 2, true);
    EditUCET_ZASOB_N = PoleNazvu(polozka);
    EditMJ = PoleNazvu(polozka);
    ButtonKalkulacka = new QPushButton(QStringLiteral("Kalkulačka"), polozka);
    ButtonKalkulacka->setAutoDefault(false);
    p->addWidget(new QLabel(QStringLiteral("Položka"), polozka), 0, 0);
    p->addWidget(EditCVYR, 0, 1);
    p->addWidget(EditNVYR, 0, 2, 1, 3);
    p->addWidget(new QLabel(QStringLiteral("Účet zásob"), polozka), 1, 0);
    p->addWidget(EditUCET_ZASOB, 1, 1);
    p->addWidget(EditUCET_ZASOB_N, 1, 2, 1, 3);
    p->addWidget(new QLabel(QStringLiteral("MJ"), polozka), 2, 0);
    p->addWidget(EditMJ, 2, 1);
    p->addWidget(ButtonKalkulacka, 2, 2);
    // The price inputs are built by one call, starting at row 3 of this grid. The members below
    // point to the same widgets, so a value set through either is seen by both.
    m_cenovaPole = ReceiptPriceFields::vytvor(polozka, p, 3, QStringLiteral("Množsrtví TJ"));
    EditMNOZ = m_cenovaPole.mnoz;
    EditCENA = m_cenovaPole.cena;
    EditCENA_CELK = m_cenovaPole.celkem;
    EditMNOZ_S = m_cenovaPole.mnozS;
    EditCENA_S = m_cenovaPole.cenaS;
    EditCENA_CELK_S = m_cenovaPole.celkemS;
    EditCENA_C = m_cenovaPole.vyrobni;
    LabelCena_Cu = m_cenovaPole.popisekCu;
    EditCena_Cu = m_cenovaPole.cu;
    EditRABAT = m_cenovaPole.rabat;
    EditCENA_C_NOVA = m_cenovaPole.prodejni;

    // The cast relies on the base window having a QVBoxLayout. The two groups go to positions 0
    // and 1, above what the base has already placed there.
    auto *obsah = static_cast<QVBoxLayout *>(layout());
    obsah->insertWidget(0, zahlavi);
    obsah->insertWidget(1, polozka);

    ANovyVyr = new QAction(QStringLiteral("Nová položka ceníku"), this);
    ANovyVyr->setToolTip(QStringLiteral("Zavedení nového čísla do ceníku"));
    ANovyPart = new QAction(QStringLiteral("Nový partner"), this);
    ANovyPart->setToolTip(QStringLiteral("Zavedení nového partnera"));
    connect(ANovyVyr, &QAction::triggered, this, &TQZ_F_STA05D::NovaPolozkaCeniku);
    connect(ANovyPart, &QAction::triggered, this, &TQZ_F_STA05D::NovyPartner);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addActions({ANovyVyr, ANovyPart});
    for (TWqEdit *pole : {EditCVYR, EditNVYR}) {
        // A line edit normally opens its own editing menu. With this policy it shows the actions
        // added to it, so both commands are reachable in the item inputs too.
        pole->setContextMenuPolicy(Qt::ActionsContextMenu);
        pole->addActions({ANovyVyr, ANovyPart});
    }
    connect(ButtonKalkulacka, &QPushButton::clicked, this, &TQZ_F_STA05D::Kalkulacka);
    connect(ButtonSTREDISKO, &QToolButton::clicked, this, [this] { f1(EDITSTREDISKO, false); });

    // The code and the name are added separately, because they are missing from both lists. An
    // input left out here would be missing from the watched ones.
    sledujPole(poleHlavicky() + cenovaPole() + QList<QWidget *>{EditCVYR, EditNVYR});
}

// Used both for watching the inputs and for locking them in NastavRezim, so an input added here
// gets both.
QList<QWidget *> TQZ_F_STA05D::poleHlavicky() const
{
    return {EDITSTREDISKO, EditPOHYB, EditD_ICO, EditD_ORGJ, EditD_DOKLAD, EditDAT_POH, EditZAKAZKA};
}

// Inputs that stay writable when an existing line is corrected. The code and the name are not
// among them, since they can be entered on a new line only.
QList<QWidget *> TQZ_F_STA05D::cenovaPole() const
{
    return {EditUCET_ZASOB, EditMNOZ, EditCENA, EditCENA_CELK, EditRABAT, EditCENA_C_NOVA, EditCena_Cu};
}

// The header can be entered for the first line only. With no line stored, a new line gives true;
// once one is stored, both another new line and the correction of that single line give false.
bool TQZ_F_STA05D::prvniRadek() const
{
    return Akce == AkceNew && m_doklad.doklad().prazdny();
}

QString TQZ_F_STA05D::titulekDetailu() const
{
    switch (Akce) {
    case AkceNew:
        return QStringLiteral("Příjem na sklad - nová položka");
    case AkceUpdate:
        return QStringLiteral("Příjem na sklad - oprava položky");
    default:
        return QStringLiteral("Příjem na sklad - detail položky");
    }
}

bool TQZ_F_STA05D::Zobrazeni()
{
    // Forgets the search texts of an earlier opening, which NastavRezim would otherwise put into
    // the item inputs. Within one opening they carry on to the next new line.
    cvyrf1.clear();
    nvyrf1.clear();
    try {
        StockLineWindow::Zobrazeni();
        NactiStrediska();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return false;
    }
    return true;
}

ReceiptLinePrices TQZ_F_STA05D::ceny() const
{
    // The reading depends on druhPrijmu, so that has to be current before the prices are read.
    return m_cenovaPole.nacti(druhPrijmu, m_doklad.parametryNaskladneni().vc);
}

void TQZ_F_STA05D::zobrazCeny(const ReceiptLinePrices &c)
{
    m_cenovaPole.zobraz(c);
}

// The inputs are read together, recalculated from the one just left and all written back, so that
// the quantity, prices and margin on the screen agree.
void TQZ_F_STA05D::poOpusteniCeny(ReceiptPriceField pole)
{
    ReceiptLinePrices c = ceny();
    PoOpusteniPole(c, pole);
    zobrazCeny(c);
}

// The order matters: the header, code and account come first, because NactiPolozkuZCeniku reads
// them from the inputs. The line's own prices follow and replace its proposals.
void TQZ_F_STA05D::NactiVetu()
{
    const TSkladPrijemData &radky = m_doklad.doklad().radky();
    if (Akce == AkceNew) {
        Veta.Init(radky);
        // A new line starts without an account; the last step of this method proposes one from the
        // movement.
        Veta.ucet_zasob = 0;
    } else {
        Veta.Nacti(m_doklad.doklad().klic().poradi, radky);
    }
    EDITSTREDISKO->setAsInteger(Veta.stredisko);
    EditPOHYB->setAsInteger(Veta.pohyb);
    EditD_ICO->setAsInteger(Veta.d_ico);
    EditD_ORGJ->setAsInteger(Veta.d_orgj);
    EditD_DOKLAD->setText(Veta.d_doklad);
    EditOBDOBI->setText(Veta.obdobi == 0 ? QString() : QString::number(Veta.obdobi));
    EditDAT_POH->setDate(Veta.dat_poh.date());
    EditZAKAZKA->setAsInteger(Veta.zakazka);
    EditCVYR->setText(Veta.cvyr);
    EditNVYR->setText(Veta.nvyr);
    EditUCET_ZASOB->setAsInteger(Veta.ucet_zasob);
    EditMJ->setText(Veta.mj);
    // Drops the values kept outside the inputs, so that nothing of the previous line enters the
    // calculation of this one.
    m_cenovaPole.skryte = ReceiptLinePrices();
    NactiPolozkuZCeniku();
    nazevUctu();
    // The line's own values over the item's proposals.
    ReceiptLinePrices c = ceny();
    c.mnoz = Veta.mnoz;
    c.cena = Veta.cena;
    c.cenaCelk = Veta.cena_celk;
    c.rabat = Veta.rabat;
    c.cenaCNova = Veta.cena_c_nova;
    // The record keeps one value for both fields, so the production price and cu start out equal.
    c.vyrobniCena = Veta.cena_cu;
    c.cu = Veta.cena_cu;
    zobrazCeny(c);
    nazevStrediska();
    nazevPartnera();
    nazevPohybu();
    nazevZakazky();
    if (Akce == AkceNew)
        ucetPohybu();
}

// Detail locks all inputs, an update opens the price inputs, a new line also the code and the
// name, and the first new line the header as well.
void TQZ_F_STA05D::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    const bool zapis = Akce != AkceDetail;
    const bool novy = Akce == AkceNew;
    const bool hlavicka = prvniRadek();
    for (QWidget *pole : poleHlavicky())
        NastavCteni(pole, !hlavicka);
    ButtonSTREDISKO->setEnabled(hlavicka);
    for (QWidget *pole : cenovaPole())
        NastavCteni(pole, !zapis);
    ButtonKalkulacka->setEnabled(zapis);
    NastavCteni(EditCVYR, !novy);
    NastavCteni(EditNVYR, !novy);
    // The same parameter enters the reading of the prices in ceny, so what is shown and what is
    // calculated follow one setting.
    const bool upravena = m_doklad.parametryNaskladneni().vc == 2;
    LabelCena_Cu->setVisible(upravena);
    EditCena_Cu->setVisible(upravena);
    AUloz->setEnabled(zapis);
    ANovyVyr->setEnabled(novy);
    if (novy) {
        if (hlavicka) {
            EditD_ICO->setFocus();
        } else if (!nvyrf1.isEmpty()) {
            // Offers the text of the last item search again in the input where it was made, so
            // similar items can be entered one after another. Without any earlier search the empty
            // cvyrf1 leaves the code input empty.
            EditNVYR->setText(nvyrf1);
            EditNVYR->setFocus();
        } else {
            EditCVYR->setText(cvyrf1);
            EditCVYR->setFocus();
        }
    } else if (zapis) {
        EditMNOZ->setFocus();
    } else {
        ButtonZpet->setFocus();
    }
    // Comes last, after the texts above have been set by code.
    zmena = 0;
}

void TQZ_F_STA05D::NactiStrediska()
{
    NactiSkladyPrijmu(MD_Cis);
}

// Fills in the item's name, unit and proposed prices from its code, warehouse and account. A code
// missing from the price list leaves the name and the unit untouched, and an empty name there does
// not erase the one in the input.
void TQZ_F_STA05D::NactiPolozkuZCeniku()
{
    const QString cvyr = EditCVYR->text().trimmed();
    if (!cvyr.isEmpty() && NactiCenik(cvyr)) {
        const QString nazev = PoleCenikuText(cvyr, QStringLiteral("NVYR"), false);
        if (!nazev.trimmed().isEmpty())
            EditNVYR->setText(nazev);
        EditMJ->setText(PoleCenikuText(cvyr, QStringLiteral("MJ"), false));
    }
    // Has to be set before ceny is called, which reads the prices according to it.
    druhPrijmu = HodnotaCiselniku(9, EditPOHYB->text(), QStringLiteral("PRIJEM"), true).trimmed();
    ReceiptLinePrices c = ceny();
    DoplnZCeniku(c, NactiZdrojPolozky(cvyr, static_cast<int>(EDITSTREDISKO->asInteger()),
                                      static_cast<int>(EditUCET_ZASOB->asInteger())));
    zobrazCeny(c);
}

void TQZ_F_STA05D::nazevStrediska()
{
    EditSTREDISKO_N->setText(HodnotaCiselniku(1, EDITSTREDISKO->text(), QString(), true));
}

void TQZ_F_STA05D::nazevPartnera()
{
    EditDODAVATEL->setText(
        NazevDodavatele(static_cast<int>(EditD_ICO->asInteger()), static_cast<int>(EditD_ORGJ->asInteger())));
}

void TQZ_F_STA05D::nazevPohybu()
{
    EditPOHYB_N->setText(HodnotaCiselniku(9, EditPOHYB->text(), QString(), true));
}

void TQZ_F_STA05D::nazevZakazky()
{
    EditZAKAZKA_N->setText(NazevZakazky(static_cast<int>(EditZAKAZKA->asInteger())));
}

void TQZ_F_STA05D::nazevUctu()
{
    EditUCET_ZASOB_N->setText(HodnotaCiselniku(4, EditUCET_ZASOB->text(), QString(), true));
}

// Takes the account from the DRUH column of the movement's entry and overwrites the one in the
// input. Without a movement the account stays.
void TQZ_F_STA05D::ucetPohybu()
{
    if (EditPOHYB->text().trimmed().isEmpty())
        return;
    EditUCET_ZASOB->setText(HodnotaCiselniku(9, EditPOHYB->text(), QStringLiteral("DRUH"), true).trimmed());
    nazevUctu();
}

void TQZ_F_STA05D::vyberCenik(const QString &sloupec, const QString &text)
{
    // Filled by the picker; 0 means that no account came with the item, and the one in the input
    // then stays.
    int ucet = 0;
    const bool skladove = true;
    const bool vykonove = sloupec == QLatin1String("NVYR");
    const QString kod = VyberZCenikuUcet(sloupec, text, skladove, vykonove, false,
                                         static_cast<int>(EDITSTREDISKO->asInteger()), ucet);
    if (kod.isEmpty())
        return;
    EditCVYR->setText(kod);
    // The account goes in before the item is loaded, because the source of the prices is looked up
    // by it.
    if (ucet != 0) {
        EditUCET_ZASOB->setAsInteger(ucet);
        nazevUctu();
    }
    NactiPolozkuZCeniku();
}

// Serves the button beside the warehouse too. Read-only inputs are passed over, so a picker cannot
// change a locked header or item.
void TQZ_F_STA05D::f1(QObject *pole, bool ctrl)
{
    if (!JeEditovatelne(pole))
        return;
    if (pole == EDITSTREDISKO) {
        const QString kod = VyberSkladuPrijmu(QStringLiteral("STA05D"), MD_Cis, EDITSTREDISKO->text());
        if (!kod.isEmpty()) {
            EDITSTREDISKO->setText(kod);
            nazevStrediska();
        }
    } else if (pole == EditD_ICO || pole == EditD_ORGJ) {
        if (!VyberDodavatele(*EditD_ICO, *EditD_ORGJ, nadrf1))
            return;
        nazevPartnera();
        // The name found is remembered and offered to the next partner search.
        nadrf1 = EditDODAVATEL->text().trimmed();
    } else if (pole == EditPOHYB) {
        // The account does not change here; it follows the movement in poOpusteni, when the input
        // is left.
        EditPOHYB->setText(VyberKodZCiselniku(9, EditPOHYB->text()));
        nazevPohybu();
    } else if (pole == EditZAKAZKA) {
        const QString zakazka = VyberZakazky(EditZAKAZKA->text());
        if (!zakazka.isEmpty())
            EditZAKAZKA->setText(zakazka);
        nazevZakazky();
    } else if (pole == EditCVYR) {
        cvyrf1 = EditCVYR->text();
        // Only one of the two search texts is kept, so NastavRezim returns to the input that was
        // searched last.
        nvyrf1.clear();
        vyberCenik(QStringLiteral("CVYR"), cvyrf1);
    } else if (pole == EditNVYR) {
        nvyrf1 = EditNVYR->text();
        cvyrf1.clear();
        // With Ctrl the wildcard goes in front, so "kolo" is searched as "%kolo"; nvyrf1 keeps the
        // text without it.
        vyberCenik(QStringLiteral("NVYR"), ctrl ? u'%' + nvyrf1 : nvyrf1);
    } else if (pole == EditUCET_ZASOB) {
        EditUCET_ZASOB->setText(VyberKodZCiselniku(4, EditUCET_ZASOB->text()));
        nazevUctu();
        // The item is writable on a new line only. On a correction the account changes alone, and
        // the line's own prices are not replaced by proposals.
        if (!EditCVYR->Cteni())
            NactiPolozkuZCeniku();
    } else if (pole == EditCENA) {
        const QString cena = VyberCeny(EditCVYR->text().trimmed());
        if (!cena.trimmed().isEmpty())
            EditCENA->setText(cena);
    }
}

void TQZ_F_STA05D::poOpusteni(QObject *pole)
{
    if (pole == EDITSTREDISKO) {
        nazevStrediska();
    } else if (pole == EditD_ICO || pole == EditD_ORGJ) {
        nazevPartnera();
    } else if (pole == EditPOHYB) {
        nazevPohybu();
        // With a locked account, as in the detail, the movement must not rewrite it.
        if (!EditUCET_ZASOB->Cteni())
            ucetPohybu();
    } else if (pole == EditZAKAZKA) {
        nazevZakazky();
    } else if (pole == EditCVYR) {
        NactiPolozkuZCeniku();
    } else if (pole == EditNVYR) {
        const QString cvyr = EditCVYR->text().trimmed();
        // A line is identified by its code, so a name alone is not enough: without a code known to
        // the price list the user is sent to the code input.
        if (cvyr.isEmpty() || !ExistujeCenik(cvyr))
            chyba(QStringLiteral("Zadejte existující kód položky!"), EditCVYR);
    } else if (pole == EditUCET_ZASOB) {
        nazevUctu();
        if (!EditCVYR->Cteni())
            NactiPolozkuZCeniku();
    } else if (const auto cenove = m_cenovaPole.poleCeny(pole)) {
        poOpusteniCeny(*cenove);
    }
}

void TQZ_F_STA05D::NovaPolozkaCeniku()
{
    try {
        // A returned text is the reason for refusal and goes to the user. Without one the item
        // exists, and its data are loaded like those of a code typed in.
        if (const auto odmitnuti = ZalozPolozkuCeniku(EditCVYR->text().trimmed(), EditNVYR->text().trimmed())) {
            chyba(*odmitnuti, EditCVYR);
            return;
        }
        NactiPolozkuZCeniku();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

void TQZ_F_STA05D::NovyPartner()
{
    int ico = static_cast<int>(EditD_ICO->asInteger());
    int orgj = static_cast<int>(EditD_ORGJ->asInteger());
    // A partner cannot be founded without its number, so the user is led to that input and nothing
    // is written.
    if (ico == 0) {
        EditD_ICO->setFocus();
        return;
    }
    try {
        QString nazev = EditDODAVATEL->text().trimmed();
        if (const auto odmitnuti = ZalozDodavatele(ico, orgj, nazev)) {
            chyba(*odmitnuti, EditD_ICO);
            return;
        }
        // The inputs are rewritten only after the partner was accepted; a refusal leaves them as
        // typed.
        EditD_ICO->setAsInteger(ico);
        EditD_ORGJ->setAsInteger(orgj);
        EditDODAVATEL->setText(nazev);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

// Gathers the inputs into plain values, so the check does not need the widgets. The date is not
// among them; KontrolaVety passes its check as a function.
ReceiptLineInput TQZ_F_STA05D::vstupKontroly() const
{
    ReceiptLineInput vstup;
    vstup.hlavicka = prvniRadek();
    vstup.novyRadek = Akce == AkceNew;
    vstup.stredisko = EDITSTREDISKO->text();
    vstup.ico = static_cast<int>(EditD_ICO->asInteger());
    vstup.orgj = static_cast<int>(EditD_ORGJ->asInteger());
    vstup.pohyb = EditPOHYB->text();
    vstup.zakazka = EditZAKAZKA->text();
    vstup.cvyr = EditCVYR->text();
    vstup.ucetZasob = EditUCET_ZASOB->text();
    vstup.mnoz = MnozstviPole(EditMNOZ);
    vstup.cenaCelk = EditCENA_CELK->value();
    return vstup;
}

// Translates the field named by a failed check into the input that gets the focus.
QWidget *TQZ_F_STA05D::poleKontroly(ReceiptCheckField pole) const
{
    switch (pole) {
    case ReceiptCheckField::Stredisko:
        return EDITSTREDISKO;
    case ReceiptCheckField::Ico:
        return EditD_ICO;
    case ReceiptCheckField::Pohyb:
        return EditPOHYB;
    case ReceiptCheckField::Datum:
        return EditDAT_POH;
    case ReceiptCheckField::Zakazka:
        return EditZAKAZKA;
    case ReceiptCheckField::Cvyr:
        return EditCVYR;
    case ReceiptCheckField::UcetZasob:
        return EditUCET_ZASOB;
    case ReceiptCheckField::Mnozstvi:
        return EditMNOZ;
    case ReceiptCheckField::Celkem:
        return EditCENA_CELK;
    }
    return nullptr;
}

bool TQZ_F_STA05D::KontrolaVety()
{
    try {
        // No value means the line passed. The date check and the question to the user are passed
        // as functions, so the check itself decides whether and when they run.
        const auto selhani = KontrolaRadkuPrijmu(vstupKontroly(), m_doklad.doklad().radky(),
                                                 [this] { return KontrolaDatumu(*EditDAT_POH); }, &PokracovatPoOtazce);
        if (!selhani)
            return true;
        QWidget *pole = poleKontroly(selhani->pole);
        // An empty text is a refusal with nothing to announce: the input only gets the focus and
        // the line is not stored.
        if (selhani->text.isEmpty()) {
            pole->setFocus();
            return false;
        }
        return chyba(selhani->text, pole);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return false;
    }
}

bool TQZ_F_STA05D::zapisVetu()
{
    // The unit price follows the total and the margin the sale price.
    ReceiptLinePrices c = ceny();
    // The price comes before the margin, because the second step works on the values the first has
    // just settled. The result is shown, so the screen and the stored line agree.
    PrepocetCeny(c, PrepocetCenyPodle::Kus);
    PrepocetMarze(c, PrepocetMarzePodle::Rabat);
    zobrazCeny(c);
    // Later lines and corrections keep the header already in Veta. The test has to come before the
    // line is stored, since the document is not empty after that.
    if (prvniRadek()) {
        Veta.stredisko = static_cast<int>(EDITSTREDISKO->asInteger());
        Veta.pohyb = static_cast<int>(EditPOHYB->asInteger());
        Veta.d_ico = static_cast<int>(EditD_ICO->asInteger());
        Veta.d_orgj = static_cast<int>(EditD_ORGJ->asInteger());
        Veta.d_doklad = EditD_DOKLAD->text().trimmed();
        Veta.dat_poh = QDateTime(EditDAT_POH->date(), QTime(0, 0));
        Veta.zakazka = static_cast<int>(EditZAKAZKA->asInteger());
    }
    Veta.cvyr = EditCVYR->text().trimmed();
    Veta.ucet_zasob = static_cast<int>(EditUCET_ZASOB->asInteger());
    Veta.mnoz = c.mnoz;
    Veta.cena = c.cena;
    Veta.cena_celk = c.cenaCelk;
    Veta.rabat = c.rabat;
    Veta.cena_c_nova = c.cenaCNova;
    Veta.cena_cu = c.cu;
    // The name is taken from the price list by the code, not from the input, where a search text
    // may have been left.
    Veta.nvyr = PoleCenikuText(Veta.cvyr, QStringLiteral("NVYR"), true);
    Veta.mj = EditMJ->text();
    // Despite its name the field receives a price, cenaS; the warehouse is in stredisko.
    Veta.sklad = c.cenaS;
    m_doklad.doklad().zapis(Akce, Veta);
    m_doklad.setWindowTitle(QStringLiteral("Příjem na sklad ") + QString::number(Veta.stredisko) + u' ' +
                            EditSTREDISKO_N->text());
    return true;
}
