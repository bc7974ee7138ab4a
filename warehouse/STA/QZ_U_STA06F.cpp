/*
 * Edits one supplier invoice line against the price list and recalculates its prices while the
 * user types. Polozka stores the header, the line and the posting parameters, runs the modal
 * detail and returns the line after saving. NactiVetu fills the fields, and NactiPolozkuZCeniku
 * then adds what the price list knows about the code. Prices make a round trip: ceny() reads the
 * fields, a calculation changes the values and zobrazCeny() shows them. zapisVetu recalculates
 * once more before it stores the line.
 */
#include "warehouse/STA/QZ_U_STA06F.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "warehouse/STA/ReceiptLookups.h"
#include "warehouse/STA/StockLineFields.h"
#include "warehouse/STA/StockLineQuestion.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TQZ_F_STA06F::TQZ_F_STA06F(QWidget *parent) : StockLineWindow(parent)
{
    auto *p = new QGridLayout;
    EditCVYR = TWqEdit::Textove(this, 13, true);
    EditNVYR = TWqEdit::Textove(this, 50);
    EditUCET_ZASOB = TWqCurrencyEdit::CeleCislo(this, 2, true);
    EditUCET_ZASOB_N = PoleNazvu(this);
    EditMJ = TWqEdit::Textove(this, 4);
    ButtonDoplnitCenik = new QPushButton(QStringLiteral("Doplnit ceník"), this);
    // In a dialog Qt would otherwise let Enter press this button while the user is in a field.
    ButtonDoplnitCenik->setAutoDefault(false);
    ButtonKalkulacka = new QPushButton(QStringLiteral("Kalkulačka"), this);
    ButtonKalkulacka->setAutoDefault(false);
    p->addWidget(new QLabel(QStringLiteral("Položka"), this), 0, 0);
    p->addWidget(EditCVYR, 0, 1);
    p->addWidget(EditNVYR, 0, 2, 1, 2);
    p->addWidget(ButtonDoplnitCenik, 0, 4);
    p->addWidget(new QLabel(QStringLiteral("Účet zásob"), this), 1, 0);
    p->addWidget(EditUCET_ZASOB, 1, 1);
    p->addWidget(EditUCET_ZASOB_N, 1, 2, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("MJ"), this), 2, 0);
    p->addWidget(EditMJ, 2, 1);
    p->addWidget(ButtonKalkulacka, 2, 2);
    // Rows 0 to 2 are taken above, so the price fields start at row 3. The Edit pointers that
    // follow refer to the same widgets as m_cenovaPole, so a change through either is seen by
    // both.
    m_cenovaPole = ReceiptPriceFields::vytvor(this, p, 3, QStringLiteral("Množství TJ"));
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
    // The lower limits are negative, so a line with a negative quantity or total can be entered.
    EditMNOZ->setRange(u"-99999999.999", u"99999999.999");
    EditCENA->setRange(u"-999999999.99", u"999999999.99");
    EditCENA_CELK->setRange(u"-99999999.99", u"999999999.99");
    EditRABAT->setRange(Money::fromWhole(-100), Money::fromWhole(100));
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, p);

    ANovyVyr = new QAction(QStringLiteral("Nová položka ceníku"), this);
    ANovyVyr->setToolTip(QStringLiteral("Zavedení nového čísla do ceníku"));
    connect(ANovyVyr, &QAction::triggered, this, &TQZ_F_STA06F::NovaPolozkaCeniku);
    // The button triggers the action instead of calling the slot, so disabling the action stops
    // the button as well.
    connect(ButtonDoplnitCenik, &QPushButton::clicked, ANovyVyr, &QAction::trigger);
    connect(ButtonKalkulacka, &QPushButton::clicked, this, &TQZ_F_STA06F::Kalkulacka);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(ANovyVyr);

    sledujPole(cenovaPole() + QList<QWidget *>{EditCVYR, EditNVYR, EditMJ});
}

QList<QWidget *> TQZ_F_STA06F::cenovaPole() const
{
    return {EditUCET_ZASOB, EditMNOZ, EditCENA, EditCENA_CELK, EditRABAT, EditCENA_C_NOVA, EditCena_Cu};
}

// The stored copies must be set before the detail starts, because loading and the mode read them.
// The line is edited as a copy, so cancelling leaves the caller's line untouched.
bool TQZ_F_STA06F::Polozka(const TRec_DodFak &hlavicka, TRec_DodFakPol &radek,
                           const ParametryNaskladneni &naskladneni)
{
    parametry = naskladneni;
    Rec_dodfak = hlavicka;
    Rec_dodfakPol_ex = radek;
    if (SpustDetail(AkceNew) != 1)
        return false;
    radek = Rec_dodfakPol_ex;
    return true;
}

// The result depends on druhPrijmu and parametry.vc as well as on the fields, so both must be
// current before a calculation uses it.
ReceiptLinePrices TQZ_F_STA06F::ceny() const
{
    return m_cenovaPole.nacti(druhPrijmu, parametry.vc);
}

void TQZ_F_STA06F::zobrazCeny(const ReceiptLinePrices &c)
{
    m_cenovaPole.zobraz(c);
}

// The field just left tells the calculation which value the user entered, so that the others can
// follow from it.
void TQZ_F_STA06F::poOpusteniCeny(ReceiptPriceField pole)
{
    ReceiptLinePrices c = ceny();
    PoOpusteniPoleDodFak(c, pole);
    zobrazCeny(c);
}

void TQZ_F_STA06F::NactiVetu()
{
    const TRec_DodFakPol &radek = Rec_dodfakPol_ex;
    int ucet = radek.ucet_zasob;
    // The account is sought in three steps, and the first that is not zero wins. If the line has 0
    // and the movement gives 13, the field gets 13 and the firm's parameter is not read.
    if (ucet == 0) {
        // The stock account of the movement, else the firm's default.
        ucet =
            TextNaCele(HodnotaCiselniku(9, QString::number(Rec_dodfak.pohyb), QStringLiteral("DRUH"), true));
        if (ucet == 0)
            ucet = TextNaCele(HodnotaParametru(QStringLiteral("UCET_ZASOB")));
    }
    EditCVYR->setText(radek.oznaceni_n);
    EditNVYR->setText(radek.nazev_n);
    EditUCET_ZASOB->setAsInteger(ucet);
    EditMJ->setText(radek.MJ);
    // The window is kept, so the hidden prices of the previous line have to be dropped before
    // ceny() reads them.
    m_cenovaPole.skryte = ReceiptLinePrices();
    ReceiptLinePrices c = ceny();
    c.mnoz = radek.mnoz;
    c.cena = radek.cena;
    c.cenaCelk = radek.cena_celk;
    c.rabat = radek.rabat;
    c.cenaCNova = radek.cena_c_nova;
    c.vyrobniCena = radek.cena_cu;
    c.cu = radek.cena_cu;
    zobrazCeny(c);
    // Comes after the fields are filled, because it reads the code, the account and the prices
    // from them. A name or unit found in the price list replaces the one from the line.
    NactiPolozkuZCeniku();
    nazevUctu();
}

void TQZ_F_STA06F::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    // Set in both directions on every opening, as the kept window may have been used with another
    // setting. zapisVetu stores cena_cu whether the field is visible or not.
    const bool upravena = parametry.vc == 2;
    LabelCena_Cu->setVisible(upravena);
    EditCena_Cu->setVisible(upravena);
    EditCVYR->setFocus();
    zmena = 0;
}

// Runs on loading, after a pick and on leaving the code or the account. With an empty or unknown
// code the typed name and unit stay, but the receipt kind and the prices are still worked out.
// Blank texts in the price list never erase what is in the fields.
void TQZ_F_STA06F::NactiPolozkuZCeniku()
{
    const QString cvyr = EditCVYR->text().trimmed();
    if (!cvyr.isEmpty() && NactiCenik(cvyr)) {
        const QString nazev = PoleCenikuText(cvyr, QStringLiteral("NVYR"), false);
        if (!nazev.trimmed().isEmpty())
            EditNVYR->setText(nazev);
        const QString mj = PoleCenikuText(cvyr, QStringLiteral("MJ"), false);
        if (!mj.trimmed().isEmpty())
            EditMJ->setText(mj);
    }
    // The receipt kind follows the header's movement on every look-up.
    druhPrijmu =
        HodnotaCiselniku(9, QString::number(Rec_dodfak.pohyb), QStringLiteral("PRIJEM"), true).trimmed();
    // Read after druhPrijmu is set, since ceny() passes it on. The source depends on the code, the
    // header's warehouse and the account in the field, which is why a changed account needs a new
    // look-up.
    ReceiptLinePrices c = ceny();
    DoplnZCenikuDodFak(
        c, NactiZdrojPolozky(cvyr, Rec_dodfak.stredisko, static_cast<int>(EditUCET_ZASOB->asInteger())));
    zobrazCeny(c);
}

void TQZ_F_STA06F::nazevUctu()
{
    EditUCET_ZASOB_N->setText(HodnotaCiselniku(4, EditUCET_ZASOB->text(), QString(), true));
}

void TQZ_F_STA06F::vyberCenik(const QString &sloupec, const QString &text)
{
    int ucet = 0;
    const bool vykonove = sloupec == QLatin1String("NVYR");
    const QString kod = VyberZCenikuUcet(sloupec, text, true, vykonove, false, Rec_dodfak.stredisko, ucet);
    // A cancelled pick changes nothing, and a locked code field lets the user browse without
    // taking the result over.
    if (kod.isEmpty() || EditCVYR->Cteni())
        return;
    EditCVYR->setText(kod);
    // Zero means that the pick brought no account, so the present one stays. The account must be
    // in its field before the look-up below reads it.
    if (ucet != 0) {
        EditUCET_ZASOB->setAsInteger(ucet);
        nazevUctu();
    }
    NactiPolozkuZCeniku();
}

void TQZ_F_STA06F::f1(QObject *pole, bool ctrl)
{
    if (!JeEditovatelne(pole))
        return;
    if (pole == EditCVYR) {
        vyberCenik(QStringLiteral("CVYR"), EditCVYR->text());
    } else if (pole == EditNVYR) {
        const QString text = EditNVYR->text();
        // Ctrl puts a "%" before a typed name: "papír" is passed as "%papír". An empty name is
        // passed unchanged, so it never becomes a lone "%".
        vyberCenik(QStringLiteral("NVYR"), ctrl && !text.isEmpty() ? u'%' + text : text);
    } else if (pole == EditUCET_ZASOB) {
        EditUCET_ZASOB->setText(VyberKodZCiselniku(4, EditUCET_ZASOB->text()));
        nazevUctu();
    } else if (pole == EditCENA) {
        // The picked price is just put into the field; no recalculation is started here.
        const QString cena = VyberCeny(EditCVYR->text().trimmed());
        if (!cena.trimmed().isEmpty())
            EditCENA->setText(cena);
    }
}

void TQZ_F_STA06F::poOpusteni(QObject *pole)
{
    if (pole == EditCVYR) {
        NactiPolozkuZCeniku();
    } else if (pole == EditNVYR) {
        // The name alone does not identify an item, so leaving it without an existing code sends
        // the user back to the code field.
        const QString cvyr = EditCVYR->text().trimmed();
        if (cvyr.isEmpty() || !ExistujeCenik(cvyr))
            chyba(QStringLiteral("Zadejte existující kód položky!"), EditCVYR);
    } else if (pole == EditUCET_ZASOB) {
        // Must be tested before the price fields; the account affects both its own name and the
        // price list source.
        nazevUctu();
        // For a field that is not a price, such as the unit, poleCeny gives no value and nothing
        // is recalculated.
        NactiPolozkuZCeniku();
    } else if (const auto cenove = m_cenovaPole.poleCeny(pole)) {
        poOpusteniCeny(*cenove);
    }
}

// Adds the typed code and name to the price list. A refusal is shown at the code field; after
// success the name is read back, and a blank one leaves the typed name in place.
void TQZ_F_STA06F::NovaPolozkaCeniku()
{
    const QString cvyr = EditCVYR->text().trimmed();
    try {
        if (const auto odmitnuti = ZalozPolozkuCeniku(cvyr, EditNVYR->text().trimmed())) {
            chyba(*odmitnuti, EditCVYR);
            return;
        }
        const QString nazev = PoleCenikuText(cvyr, QStringLiteral("NVYR"), true);
        if (!nazev.trimmed().isEmpty())
            EditNVYR->setText(nazev);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

QWidget *TQZ_F_STA06F::poleKontroly(ReceiptCheckField pole) const
{
    switch (pole) {
    case ReceiptCheckField::UcetZasob:
        return EditUCET_ZASOB;
    case ReceiptCheckField::Mnozstvi:
        return EditMNOZ;
    case ReceiptCheckField::Celkem:
        return EditCENA_CELK;
    default:
        // The line's checks point at its code otherwise.
        return EditCVYR;
    }
}

// Checks the quantity and the total as they stand in the fields. The unit price is not part of the
// input, because zapisVetu derives it afterwards.
bool TQZ_F_STA06F::KontrolaVety()
{
    ReceiptLineInput vstup;
    vstup.pohyb = QString::number(Rec_dodfak.pohyb);
    vstup.cvyr = EditCVYR->text();
    vstup.ucetZasob = EditUCET_ZASOB->text();
    vstup.mnoz = MnozstviPole(EditMNOZ);
    vstup.cenaCelk = EditCENA_CELK->value();
    try {
        const auto selhani = KontrolaRadkuPrijmu(vstup, {}, {}, &PokracovatPoOtazce);
        return !selhani || chyba(selhani->text, poleKontroly(selhani->pole));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return false;
    }
}

bool TQZ_F_STA06F::zapisVetu()
{
    // The unit price follows the total and the margin the sale price.
    ReceiptLinePrices c = ceny();
    PrepocetCeny(c, PrepocetCenyPodle::Kus);
    PrepocetMarze(c, PrepocetMarzePodle::Rabat);
    zobrazCeny(c);
    // A reference to the copy that Polozka returns, so members not assigned below keep the values
    // the line came with.
    TRec_DodFakPol &radek = Rec_dodfakPol_ex;
    // Trimmed before the comparison, so spaces typed around an unchanged code do not count as a
    // change. With oznaceni_n "A1" and "B2" in the field, oznaceni becomes "A1" and oznaceni_n
    // "B2"; an unchanged code leaves oznaceni alone.
    const QString cvyr = EditCVYR->text().trimmed();
    const QString nazev = EditNVYR->text().trimmed();
    // The code and name before this change stay beside the new ones.
    if (cvyr != radek.oznaceni_n)
        radek.oznaceni = radek.oznaceni_n;
    if (nazev != radek.nazev_n)
        radek.nazev = radek.nazev_n;
    // Has to follow both comparisons, which still need the earlier values.
    radek.oznaceni_n = cvyr;
    radek.nazev_n = nazev;
    radek.ucet_zasob = static_cast<int>(EditUCET_ZASOB->asInteger());
    radek.cena = c.cena;
    radek.cena_celk = c.cenaCelk;
    radek.rabat = c.rabat;
    radek.cena_c_nova = c.cenaCNova;
    radek.cena_cu = c.cu;
    radek.mnoz = c.mnoz;
    radek.MJ = EditMJ->text().trimmed();
    return true;
}

TQZ_F_STA06F &VytvorSTA06F()
{
    return UschovaneOkno<TQZ_F_STA06F>::vytvor();
}
