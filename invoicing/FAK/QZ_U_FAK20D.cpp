/*
 * Edits one invoice line in a detail window: the line is loaded into Veta and the fields, checked,
 * and written back through m_zadani. PolozkaSpust fixes the centre and the action, NactiVetu fills
 * the fields, and NastavRezim then opens those that the action and the line's kind allow. Leaving
 * a field, caught in eventFilter, fills the line from the price list or recomputes its amounts,
 * and F1 opens the pickers. The session's AktualniStredisko is shared state: the stock lookups and
 * the saved line use it, so it must be set before them. A new line is saved without closing the
 * window, which then starts on the next one.
 */
#include "invoicing/FAK/QZ_U_FAK20D.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/CurrentCentreScope.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS12.h"
#include "frame/pickers/VyberStandardnihoTextu.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "invoicing/logic/InvoiceItemAmounts.h"
#include "services/DocumentLine.h"
#include "invoicing/logic/RozpracovanaFaktura.h"
#include "records/TCenik.h"
#include "services/stock/SkladZbozi.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <memory>

namespace
{
const QString ChybaPolozky = QStringLiteral("ERR4619");
const QString DruhTextu = QStringLiteral("T");
const QString NabidkaZeSkladu = QStringLiteral("S");
// The anchors make the mark stand alone: "#12#" matches and gives 12, while "text #12#" does not.
const QRegularExpression StandardniTextVPopisu(QStringLiteral("^#(\\d+)#$"));

TWqCurrencyEdit *cisloSDesetinami(QWidget *parent, int desetiny, Money minimum, Money maximum)
{
    auto *edit = new TWqCurrencyEdit(parent);
    edit->setDecimals(desetiny);
    edit->setRange(minimum, maximum);
    edit->setZeroEmpty(true);
    return edit;
}

// Builds a limit from whole units and raw units of Money. With a Scale of 10000, hranice(99999999,
// 9990) is 99999999.9990.
Money hranice(qint64 cele, qint64 desetinyNaDesetitisiciny)
{
    return Money::fromRaw(cele * Money::Scale + desetinyNaDesetitisiciny);
}

// The fractions follow the decimals of the fields: .999 for quantities with three, .99 for amounts
// with two.
const Money MaxMnozstvi = hranice(99999999, 9990);
const Money MaxCastka = hranice(99999999, 9900);

// These two values open the rate field on a new line, and KontrolaVety then takes only a rate from
// the code list.
bool maSazbuZPohybu(const QString &vydej)
{
    return vydej == QLatin1String("1") || vydej == QLatin1String("8");
}
} // namespace

TQZ_F_FAK20D::TQZ_F_FAK20D(QWidget *parent) : DetailOkno(parent)
{
    setWindowTitle(QStringLiteral("Položka faktury"));
    // The window is still built when the parameter cannot be read. Only an exact "S" later opens
    // the centre field and sends the item picker to the stock.
    try {
        typ_menu = HodnotaParametru(QStringLiteral("NABIDKA")).trimmed();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozky, chyba);
    }

    auto *obsah = new QWidget(this);
    auto *sloupce = new QVBoxLayout(obsah);
    sloupce->setContentsMargins(0, 0, 0, 0);

    auto *polozka = new QGroupBox(obsah);
    auto *gp = new QGridLayout(polozka);
    EditCVYR = TWqEdit::Textove(polozka, 13, true);
    EditNVYR = TWqEdit::Textove(polozka, 150);
    EditMJ = TWqEdit::Textove(polozka, 4);
    EditUJ = TWqEdit::Textove(polozka, 4);
    EditDPH = cisloSDesetinami(polozka, 2, Money(), Money::fromWhole(100));
    EditMNOZ = cisloSDesetinami(polozka, 3, -MaxMnozstvi, MaxMnozstvi);
    EditCENA = cisloSDesetinami(polozka, 2, -MaxCastka, MaxCastka);
    EditCENA_CELK = cisloSDesetinami(polozka, 2, -MaxCastka, MaxCastka);
    EditUCET_ZASOB = TWqCurrencyEdit::CeleCislo(polozka, 2, true);
    EditUCETZASOB_N = TWqEdit::Textove(polozka, 100);
    EditPDodak = TWqEdit::Textove(polozka, 20);
    EditPPozn = TWqEdit::Textove(polozka, 50);
    ButtonKalkulacka = new QPushButton(QStringLiteral("Kalkulačka"), polozka);
    // Push buttons in a dialog are auto-default, so without this Enter in a field could press the
    // calculator.
    ButtonKalkulacka->setAutoDefault(false);
    ButtonKalkulacka->setFocusPolicy(Qt::NoFocus);
    // Appends one row below the last: the label in column 0 and the given fields side by side from
    // column 1.
    auto radek = [gp](const QString &popisek, std::initializer_list<QWidget *> pole) {
        const int r = gp->rowCount();
        gp->addWidget(new QLabel(popisek), r, 0);
        int sloupec = 1;
        for (QWidget *p : pole)
            gp->addWidget(p, r, sloupec++);
    };
    radek(QStringLiteral("Výrobek"), {EditCVYR});
    radek(QStringLiteral("Popis"), {EditNVYR});
    radek(QStringLiteral("MJ"), {EditMJ});
    radek(QStringLiteral("UJ"), {EditUJ, ButtonKalkulacka});
    radek(QStringLiteral("DPH %"), {EditDPH});
    radek(QStringLiteral("Množství/TJ"), {EditMNOZ});
    radek(QStringLiteral("Cena / TJ"), {EditCENA});
    radek(QStringLiteral("Částka celkem"), {EditCENA_CELK});
    radek(QStringLiteral("Účet zásob:"), {EditUCET_ZASOB, EditUCETZASOB_N});
    radek(QStringLiteral("Dod.list položky"), {EditPDodak});
    radek(QStringLiteral("Poznámka k položce"), {EditPPozn});

    auto *douctovani = new QGroupBox(QStringLiteral("Doúčtování"), obsah);
    auto *gd = new QHBoxLayout(douctovani);
    EditZCISFA = TWqCurrencyEdit::CeleCislo(douctovani, 10, true);
    gd->addWidget(new QLabel(QStringLiteral("Zálohová faktura:")));
    gd->addWidget(EditZCISFA);
    gd->addStretch(1);

    auto *sklad = new QGroupBox(QStringLiteral("Sklad"), obsah);
    auto *gs = new QHBoxLayout(sklad);
    EDITSTREDISKO = TWqCurrencyEdit::CeleCislo(sklad, 8, true);
    ButtonStredisko = new QPushButton(QStringLiteral("..."), sklad);
    ButtonStredisko->setAutoDefault(false);
    // A click then leaves the focus where it is, so the field being edited is not left and its
    // FocusOut handling does not run.
    ButtonStredisko->setFocusPolicy(Qt::NoFocus);
    EditSTREDISKO_N = TWqEdit::Textove(sklad, 100);
    gs->addWidget(EDITSTREDISKO);
    gs->addWidget(ButtonStredisko);
    gs->addWidget(EditSTREDISKO_N, 1);

    auto *stav = new QGroupBox(QStringLiteral("Stav skladu"), obsah);
    auto *gt = new QGridLayout(stav);
    EditSMNOZ = cisloSDesetinami(stav, 3, -MaxMnozstvi, MaxMnozstvi);
    EditSCENA = cisloSDesetinami(stav, 2, -MaxCastka, MaxCastka);
    EditSCENA_CELK = cisloSDesetinami(stav, 2, -MaxCastka, MaxCastka);
    const std::pair<QString, TWqCurrencyEdit *> stavSkladu[] = {
        {QStringLiteral("Množství TJ"), EditSMNOZ},
        {QStringLiteral("Cena / TJ"), EditSCENA},
        {QStringLiteral("Částka celkem"), EditSCENA_CELK}};
    int sloupec = 0;
    for (const auto &[popisek, pole] : stavSkladu) {
        gt->addWidget(new QLabel(popisek), 0, sloupec);
        gt->addWidget(pole, 1, sloupec++);
    }

    sloupce->addWidget(polozka);
    sloupce->addWidget(douctovani);
    sloupce->addWidget(sklad);
    sloupce->addWidget(stav);
    // The base window must have a QVBoxLayout, as the cast gives null for another layout. Index 0
    // puts the fields above what the base has placed there.
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(0, obsah);

    // Names and the stock state are shown, never typed.
    for (TWqEdit *pole : {EditUCETZASOB_N, EditSTREDISKO_N, static_cast<TWqEdit *>(EditSMNOZ),
                          static_cast<TWqEdit *>(EditSCENA), static_cast<TWqEdit *>(EditSCENA_CELK)})
        PovolUpravy(*pole, false);

    // textChanged fires for text set by code too, so loading a line also reports changes. That is
    // why NastavRezim and UlozVetu set zmena back to 0 as their last step.
    for (TWqEdit *pole :
         {EditCVYR, EditNVYR, EditMJ, EditUJ, static_cast<TWqEdit *>(EditDPH),
          static_cast<TWqEdit *>(EditMNOZ), static_cast<TWqEdit *>(EditCENA),
          static_cast<TWqEdit *>(EditCENA_CELK), static_cast<TWqEdit *>(EditUCET_ZASOB), EditPDodak,
          EditPPozn, static_cast<TWqEdit *>(EditZCISFA), static_cast<TWqEdit *>(EDITSTREDISKO)})
        connect(pole, &QLineEdit::textChanged, this, &DetailOkno::AZmena);
    // Only these fields reach eventFilter through this window; a new field that needs work on
    // leaving or its own F1 must be added here. The unit and rate fields get their pickers from
    // pripojVyberCiselniku below.
    for (TWqEdit *pole : {EditCVYR, EditNVYR, static_cast<TWqEdit *>(EditMNOZ),
                          static_cast<TWqEdit *>(EditCENA), static_cast<TWqEdit *>(EditCENA_CELK),
                          static_cast<TWqEdit *>(EditUCET_ZASOB), static_cast<TWqEdit *>(EDITSTREDISKO)})
        pole->installEventFilter(this);
    pripojVyberCiselniku(EditMJ, 3);
    pripojVyberCiselniku(EditUJ, 3);
    pripojVyberCiselniku(EditDPH, 2);
    // The calculator is in the tab order only while there is a unit to convert from.
    connect(EditUJ, &QLineEdit::textChanged, this, [this](const QString &uj) {
        ButtonKalkulacka->setFocusPolicy(uj.trimmed().isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    });
    // Qt does not support exceptions passing through its event loop, so the slots here catch
    // VelorError and show it.
    connect(ButtonKalkulacka, &QPushButton::clicked, this, [this] {
        try {
            Kalkulacka();
        } catch (const VelorError &chyba) {
            ukazChybu(ChybaPolozky, chyba);
        }
    });
    connect(ButtonStredisko, &QPushButton::clicked, this, [this] {
        try {
            VyberSkladu();
        } catch (const VelorError &chyba) {
            ukazChybu(ChybaPolozky, chyba);
        }
    });

    ANazev = new QAction(QStringLiteral("Obecný text do názvu"), this);
    connect(ANazev, &QAction::triggered, this, [this] {
        try {
            ObecnyText();
        } catch (const VelorError &chyba) {
            ukazChybu(ChybaPolozky, chyba);
        }
    });
    EditNVYR->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(EditNVYR, &QWidget::customContextMenuRequested, this, [this](const QPoint &misto) {
        // createStandardContextMenu hands the menu over to the caller, so it is deleted here after
        // each use. ANazev belongs to the window and survives the menu.
        std::unique_ptr<QMenu> nabidka(EditNVYR->createStandardContextMenu());
        nabidka->addSeparator();
        nabidka->addAction(ANazev);
        nabidka->exec(EditNVYR->mapToGlobal(misto));
    });
}

void TQZ_F_FAK20D::Nastav(RozpracovanaFaktura &zadani, TTypAkce akce)
{
    // Only the address is kept, so the invoice must outlive the use of the window. This has to be
    // set before the line is loaded, because NactiVetu and vydejPohybu read through it.
    m_zadani = &zadani;
    Akce = akce;
}

bool TQZ_F_FAK20D::PolozkaSpust(RozpracovanaFaktura &zadani, TTypAkce akce)
{
    // A new line starts in the document's centre. An existing one is opened in its own, so its
    // stock state is read there; if its row is not found, the document's centre stays.
    int stredisko = zadani.Akt_Stredisko;
    if (akce != AkceNew) {
        const qsizetype radek = zadani.MemoryData.najdi(static_cast<int>(zadani.Klic.poradi));
        if (radek >= 0)
            stredisko = zadani.MemoryData.radky[static_cast<size_t>(radek)].stredisko;
    }
    // The scope must be in place before SpustDetail, since loading the line already reads stock
    // for the session's centre, and it has to last until the window closes.
    const CurrentCentreScope sklad(stredisko);
    Nastav(zadani, akce);
    return SpustDetail(akce) == 1;
}

bool TQZ_F_FAK20D::Zobrazeni()
{
    // An error from the base becomes a message and false, so it does not travel on to the caller
    // of the window.
    try {
        return DetailOkno::Zobrazeni();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozky, chyba);
        return false;
    }
}

QString TQZ_F_FAK20D::titulekDetailu() const
{
    QString rezim;
    if (Akce == AkceNew)
        rezim = QStringLiteral(" - nová");
    else if (Akce == AkceUpdate)
        rezim = QStringLiteral(" - oprava");
    else
        rezim = QStringLiteral(" - detail");
    return QStringLiteral("Položka faktury") + rezim;
}

void TQZ_F_FAK20D::NactiVetu()
{
    if (Akce == AkceNew)
        Veta.Init();
    else
        Veta.Nacti(static_cast<int>(m_zadani->Klic.poradi), m_zadani->MemoryData);
    // The loaded code counts as already filled in. Otherwise just passing through the code field
    // would overwrite the line with price list values.
    m_vyplnenyKod = Veta.cvyr;
    EditCVYR->setText(Veta.cvyr);
    EditNVYR->setText(Veta.nvyr);
    EditMJ->setText(Veta.mj);
    EditUJ->setText(Veta.uj);
    EditDPH->setNumber(Veta.dph);
    // The percentage of a "%" line may exceed the range a previous line left.
    EditMNOZ->setRange(-MaxMnozstvi, MaxMnozstvi);
    EditMNOZ->setNumber(Veta.mnoz);
    EditCENA->setValue(Veta.cena);
    EditCENA_CELK->setValue(Veta.cena_celk);
    EditUCET_ZASOB->setAsInteger(Veta.ucet_zasob);
    EditZCISFA->setAsInteger(Veta.zcisfa);
    EditPDodak->setText(Veta.pDodak);
    EditPPozn->setText(Veta.pPozn);
    EDITSTREDISKO->setAsInteger(Veta.stredisko);
    // The names and the stock state are looked up from what the fields contain, so they come after
    // the fields are set.
    nazevUctu();
    nazevSkladu();
    NactiStavSkladu();
}

void TQZ_F_FAK20D::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    const bool nova = Akce == AkceNew;
    const bool zapis = nova || Akce == AkceUpdate;
    // Everything is locked first and opened again only for a new line, because the window is
    // reused and may still have the fields open from the last action. On an update the code,
    // units, rate and centre stay locked.
    for (TWqEdit *pole : {static_cast<TWqEdit *>(EDITSTREDISKO), EditCVYR, EditNVYR, EditMJ, EditUJ,
                          static_cast<TWqEdit *>(EditDPH)})
        PovolUpravy(*pole, false);
    if (nova) {
        PovolUpravy(*EDITSTREDISKO, typ_menu == NabidkaZeSkladu);
        PovolUpravy(*EditCVYR, true);
        PovolUpravy(*EditMJ, true);
        PovolUpravy(*EditUJ, true);
        PovolUpravy(*EditDPH, maSazbuZPohybu(vydejPohybu()));
    }
    PovolUpravy(*EditNVYR, zapis);
    ButtonKalkulacka->setEnabled(zapis);
    // The button follows the centre field, so this must come after the field was opened or locked
    // above.
    ButtonStredisko->setEnabled(editovatelne(EDITSTREDISKO));
    ANazev->setEnabled(zapis);
    // This has to follow the setting of EditDPH, because it asks whether that field is editable to
    // decide on its place in the tab order.
    NastavPoleCastek();
    AUloz->setEnabled(Akce != AkceDetail);
    if (Akce == AkceDetail)
        ButtonZpet->setFocus();
    else if (nova)
        EditCVYR->setFocus();
    // Filling the fields has raised the change mark; it is cleared last so that an untouched line
    // does not count as changed.
    zmena = 0;
}

void TQZ_F_FAK20D::NastavPoleCastek()
{
    const QList<TWqEdit *> castky = {EditMNOZ,  EditCENA,       EditCENA_CELK, EditPDodak,
                                     EditPPozn, EditUCET_ZASOB, EditZCISFA};
    // Locks all the amount fields and then opens those of the line's kind. VyplnZCeniku calls this
    // again, since a different code can bring a different kind.
    for (TWqEdit *pole : castky)
        PovolUpravy(*pole, false);
    EditMNOZ->setRange(-MaxMnozstvi, MaxMnozstvi);
    const QString &d = druh();
    // Only a free line has its rate in the tab order.
    EditDPH->setFocusPolicy(editovatelne(EditDPH) && d.isEmpty() ? Qt::StrongFocus : Qt::ClickFocus);
    if (Akce == AkceDetail)
        return;
    const bool nova = Akce == AkceNew;
    // Free lines, goods and services are entered with quantity, price and total; the stock account
    // is open for goods alone.
    if (d.isEmpty() || d == DruhZbozi || d == DruhSluzby) {
        for (TWqEdit *pole : {static_cast<TWqEdit *>(EditMNOZ), static_cast<TWqEdit *>(EditCENA),
                              static_cast<TWqEdit *>(EditCENA_CELK), EditPDodak, EditPPozn})
            PovolUpravy(*pole, true);
        PovolUpravy(*EditUCET_ZASOB, d == DruhZbozi);
        // On a new line this also runs from VyplnZCeniku while the focus is on its way out of the
        // code field, so the focus is moved only for an existing line.
        if (!nova)
            EditMNOZ->setFocus();
    } else if (d == DruhSlevaCastkou) {
        // A discount by amount has just its total to enter; KontrolaVety accordingly does not ask
        // for a quantity.
        PovolUpravy(*EditCENA_CELK, true);
        if (!nova)
            EditCENA_CELK->setFocus();
    } else if (d == DruhSlevaProcentem) {
        PovolUpravy(*EditMNOZ, true);
        // For a percentage discount the quantity field carries the percentage, so 10 means ten
        // percent and the range narrows to -100 to 100.
        EditMNOZ->setRange(Money::fromWhole(-100), Money::fromWhole(100));
    }
    // Only a free line settles an advance invoice.
    PovolUpravy(*EditZCISFA, d.isEmpty());
}

bool TQZ_F_FAK20D::editovatelne(const TWqEdit *pole) const
{
    return !pole->Cteni();
}

QString TQZ_F_FAK20D::vydejPohybu() const
{
    // The movement is read from the header at each call, so a changed header applies at once. The
    // result is trimmed because maSazbuZPohybu compares it exactly.
    return HodnotaCiselniku(9, QString::number(m_zadani->VetaHlavicka.pohyb), QStringLiteral("VYDEJ"), true)
        .trimmed();
}

double TQZ_F_FAK20D::mnozstvi() const
{
    return EditMNOZ->number();
}

double TQZ_F_FAK20D::sazba() const
{
    return EditDPH->number();
}

void TQZ_F_FAK20D::nazevUctu()
{
    EditUCETZASOB_N->setText(
        HodnotaCiselniku(4, QString::number(EditUCET_ZASOB->asInteger()), QString(), true));
}

void TQZ_F_FAK20D::nazevSkladu()
{
    EditSTREDISKO_N->setText(
        HodnotaCiselniku(1, QString::number(EDITSTREDISKO->asInteger()), QString(), true));
}

void TQZ_F_FAK20D::NactiStavSkladu()
{
    // The stock is read for the session's centre and not for the number in EDITSTREDISKO. Whoever
    // changes the centre must set AktualniStredisko before calling this.
    const int stredisko = Relace().AktualniStredisko;
    const QString kod = EditCVYR->text().trimmed();
    const int ucet = static_cast<int>(EditUCET_ZASOB->asInteger());
    EditSMNOZ->setValue(
        Money::fromDouble(PoleSkladuReal(stredisko, kod, ucet, QStringLiteral("MNOZ"), true)));
    EditSCENA->setValue(PoleSkladuCastka(stredisko, kod, ucet, QStringLiteral("CENA"), false));
    EditSCENA_CELK->setValue(PoleSkladuCastka(stredisko, kod, ucet, QStringLiteral("KC_SKLAD"), false));
}

void TQZ_F_FAK20D::OdchodKod()
{
    if (!editovatelne(EditCVYR))
        return;
    // The price list is read again only after the code has changed. A price typed over the offered
    // one therefore survives going back through the code field and leaving it with the same text.
    if (EditCVYR->text() != m_vyplnenyKod)
        VyplnZCeniku();
    NactiStavSkladu();
}

void TQZ_F_FAK20D::VyplnZCeniku()
{
    const QString kod = EditCVYR->text().trimmed();
    TCenik polozka;
    // NactiCenik leaves the found row in ADOQueryCEN(), from where NactiPole takes it; another
    // price list lookup must not come between the two.
    const bool nalezena = NactiCenik(kod);
    if (nalezena)
        polozka.NactiPole(ADOQueryCEN());
    // The kind goes first, as the account, the open fields and the offered amounts below depend on
    // it. An unknown code gives an empty kind, that is a free line, and clears the description,
    // units and rate of the previous code.
    Veta.druh = nalezena ? polozka.druh.trimmed() : QString();
    EditNVYR->setText(nalezena ? polozka.nvyr : QString());
    EditMJ->setText(nalezena ? polozka.mj : QString());
    EditUJ->setText(nalezena ? polozka.uj : QString());
    EditDPH->setNumber(nalezena ? polozka.dph : 0);
    const TFakturaHlavicka &hlavicka = m_zadani->VetaHlavicka;
    const Money zaklad = nalezena ? invoiceItemBasePrice(polozka, hlavicka.typs, hlavicka.sleva) : Money();
    // Goods without an account get the one from the parameter; an account already chosen, for
    // example by the picker, stays. This precedes the average price, which is looked up by
    // account.
    if (druh() == DruhZbozi && EditUCET_ZASOB->asInteger() == 0)
        EditUCET_ZASOB->setAsInteger(HodnotaParametru(QStringLiteral("UCET_ZASOB")).trimmed().toInt());
    nazevUctu();
    EditZCISFA->setAsInteger(0);
    NastavPoleCastek();
    // The average stock price is looked up only for goods on a document whose prices are without
    // tax; otherwise zero is passed on.
    const Money prumernaCena =
        druh() == DruhZbozi && !hlavicka.cena_s_dph
            ? PoleSkladuCastka(Relace().AktualniStredisko, kod, static_cast<int>(EditUCET_ZASOB->asInteger()),
                               QStringLiteral("CENA"), true)
            : Money();
    const OfferedAmounts nabidka = offeredAmounts(druh(), zaklad, hlavicka.cena_s_dph, prumernaCena);
    EditMNOZ->setNumber(nabidka.mnoz);
    EditCENA->setValue(nabidka.cena);
    EditCENA_CELK->setValue(nabidka.castka);
    // The code is remembered only after everything was filled. If a lookup above throws, the old
    // value stays and leaving the field again repeats the filling.
    m_vyplnenyKod = EditCVYR->text();
}

void TQZ_F_FAK20D::PrepocitejCastku()
{
    // The item table and the rate are passed along with price and quantity, so the amount can
    // depend on other lines and not only on this one. The result replaces the total shown.
    EditCENA_CELK->setValue(lineAmount(druh(), EditCENA->value(), mnozstvi(), EditCENA_CELK->value(),
                                       m_zadani->MemoryData, sazba()));
}

void TQZ_F_FAK20D::PrepocitejCenu()
{
    // The opposite direction of PrepocitejCastku: a typed total changes the price and leaves the
    // quantity. Both run on leaving a field and not on a text change, so setting one value does
    // not set off the other.
    EditCENA->setValue(unitPrice(druh(), EditCENA->value(), EditCENA_CELK->value(), mnozstvi()));
}

void TQZ_F_FAK20D::Kalkulacka()
{
    StatusBar->SkryjChybu();
    const QString mj = EditMJ->text().trimmed();
    const QString uj = EditUJ->text().trimmed();
    // An empty unit is let through here; only a filled one must exist in the code list.
    if (!mj.isEmpty() && !ExistujeKodCiselniku(3, mj)) {
        chyba(QStringLiteral("Zadejte platnou měrnou jednotku!"), EditMJ);
        return;
    }
    if (!uj.isEmpty() && !ExistujeKodCiselniku(3, uj)) {
        chyba(QStringLiteral("Zadejte platnou účetní jednotku!"), EditUJ);
        return;
    }
    // The coefficient and the waste as the price list keeps them (more decimals than money has).
    TCenik polozka;
    // When the code is not in the price list, the coefficient and the waste stay as a fresh TCenik
    // has them.
    if (NactiCenik(EditCVYR->text().trimmed()))
        polozka.NactiPole(ADOQueryCEN());
    // The leading :: is needed: without it the name would mean this method itself.
    const double vysledek = ::Kalkulacka(uj, mj, polozka.koeficient, polozka.odpad);
    // A zero result changes nothing, and neither does any result while the quantity is locked.
    if (vysledek != 0 && editovatelne(EditMNOZ)) {
        // With the accounting unit "DPH", in any letter case, the result is an amount and not a
        // quantity: 500 gives quantity 1, price 500 and total 500.
        if (uj.toUpper() == QLatin1String("DPH")) {
            const Money castka = Money::fromDouble(vysledek).rounded(DesetinyCastky);
            EditMNOZ->setValue(Money::fromWhole(1));
            EditCENA->setValue(castka);
            EditCENA_CELK->setValue(castka);
        } else {
            // Only the quantity is set here. The total follows when the quantity field, focused
            // below, is left, or at the latest in KontrolaVety.
            EditMNOZ->setValue(Money::fromLongDouble(RoundTo(vysledek, DesetinyMnozstvi)));
        }
    }
    EditMNOZ->setFocus();
}

void TQZ_F_FAK20D::prevezmiKod(const QString &kod, int ucet)
{
    EditCVYR->setText(kod);
    // Zero means the picker brought no account, and the one in the field is kept. m_vyplnenyKod is
    // not touched, so OdchodKod still sees the code as new and fills the line.
    if (ucet != 0) {
        EditUCET_ZASOB->setAsInteger(ucet);
        nazevUctu();
    }
}

void TQZ_F_FAK20D::VyberPolozky(bool podleNazvu, bool kdekoli)
{
    TWqEdit *pole = podleNazvu ? EditNVYR : EditCVYR;
    if (!editovatelne(pole))
        return;
    const QString text = pole->text();
    // The searched text is remembered for the next new line, one of the two always empty; UlozVetu
    // offers it again after saving.
    cvyrf1 = podleNazvu ? QString() : text;
    nvyrf1 = podleNazvu ? text : QString();
    const QString sloupec = podleNazvu ? QStringLiteral("NVYR") : QStringLiteral("CVYR");
    // Ctrl+F1 in the description puts the wildcard in front, so "kabel" is sought as "%kabel".
    const QString hledany = (podleNazvu && kdekoli ? QStringLiteral("%") : QString()) + text;
    int ucet = 0;
    const QString kod =
        typ_menu == NabidkaZeSkladu
            ? VyberZeSkladu(sloupec, hledany, QString(), ucet)
            : VyberZCenikuUcet(sloupec, hledany, true, true, !podleNazvu, Relace().AktualniStredisko, ucet);
    // The code is taken only where it may be typed; the line then follows it.
    if (kod.isEmpty() || !editovatelne(EditCVYR))
        return;
    prevezmiKod(kod, ucet);
    // After a search by name the focus is not in the code field, so leaving it cannot fill the
    // line and it is done here. After a search by code OdchodKod does it.
    if (podleNazvu) {
        VyplnZCeniku();
        NactiStavSkladu();
    }
}

void TQZ_F_FAK20D::VyberSkladu()
{
    if (!editovatelne(EDITSTREDISKO))
        return;
    const int kod = ::VyberSkladu(Relace().AktualniStredisko, false);
    if (kod == 0)
        return;
    EDITSTREDISKO->setAsInteger(kod);
    // The session's centre must change together with the field, because the stock state below and
    // the saved line take it from there.
    Relace().AktualniStredisko = kod;
    nazevSkladu();
    NactiStavSkladu();
}

void TQZ_F_FAK20D::odchodSklad()
{
    nazevSkladu();
    // The name is refreshed even for a locked field. An empty centre is not taken over: the
    // session keeps the last one, and the line is saved with that.
    if (!editovatelne(EDITSTREDISKO) || EDITSTREDISKO->asInteger() == 0)
        return;
    Relace().AktualniStredisko = static_cast<int>(EDITSTREDISKO->asInteger());
    NactiStavSkladu();
}

void TQZ_F_FAK20D::rozvinStandardniText()
{
    const QRegularExpressionMatch shoda = StandardniTextVPopisu.match(EditNVYR->text().trimmed());
    if (!shoda.hasMatch())
        return;
    // "#12#" is replaced by standard text 12. KontrolaVety calls this too, since a line can be
    // saved without leaving the description.
    EditNVYR->setText(NactiStandardniText(shoda.captured(1).toInt(), {}, true));
    EditNVYR->end(false);
}

void TQZ_F_FAK20D::ObecnyText()
{
    if (!editovatelne(EditNVYR))
        return;
    const int cislo = VyberStandardnihoTextu();
    // Zero means no text was chosen, and the description stays as it is.
    if (cislo == 0)
        return;
    EditNVYR->setText(NactiStandardniText(cislo, {}, true));
    EditNVYR->end(false);
}

bool TQZ_F_FAK20D::KontrolaVety()
{
    try {
        // The checks stop at the first fault, with chyba getting the field concerned. The order
        // matters: the standard text is expanded before the description is judged, and the total
        // is recomputed before it is tested.
        StatusBar->SkryjChybu();
        if (editovatelne(EditNVYR))
            rozvinStandardniText();
        const QString kod = EditCVYR->text().trimmed();
        const QString popis = EditNVYR->text().trimmed();
        // A description alone, with no code, price or quantity, makes a text line "T". It returns
        // here because the unit, rate and amount checks below would refuse it.
        if (kod.isEmpty() && EditCENA->value().isZero() && EditMNOZ->number() == 0 && !popis.isEmpty()) {
            Veta.druh = DruhTextu;
            return true;
        }
        const bool nova = Akce == AkceNew;
        // The code, units and rate are locked on an existing line, so they are checked for a new
        // one only. A free line may go without a code.
        if (nova && !druh().isEmpty()) {
            if (kod.isEmpty())
                return chyba(QStringLiteral("Zadejte označení!"), EditCVYR);
            if (!ExistujeCenik(kod))
                return chyba(QStringLiteral("Zadané označení neexistuje!"), EditCVYR);
        }
        if (popis.isEmpty())
            return chyba(QStringLiteral("Zadejte popis!"), EditNVYR);
        if (nova) {
            if (!ExistujeKodCiselniku(3, EditMJ->text().trimmed()))
                return chyba(QStringLiteral("Zadejte platnou měrnou jednotku!"), EditMJ);
            if (const QString uj = EditUJ->text().trimmed(); !uj.isEmpty() && !ExistujeKodCiselniku(3, uj))
                return chyba(QStringLiteral("Zadejte platnou účetní jednotku!"), EditUJ);
            // A free line may carry a rate of its own on a document whose movement sets none.
            const bool vlastniSazba = druh().isEmpty() && sazba() != 0 && !maSazbuZPohybu(vydejPohybu());
            // The rate is looked up in the code list as text, so it is first written with two
            // decimals.
            const QString sazbaText = CzechNumberText::writeDecimal(sazba(), 2);
            if (!vlastniSazba && !ExistujeKodCiselniku(2, sazbaText))
                return chyba(QStringLiteral("Zadejte platnou daň!"), EditDPH);
        }
        if (druh() != DruhSlevaCastkou && EditMNOZ->number() == 0)
            return chyba(QStringLiteral("Zadejte množství!"), EditMNOZ);
        // Saved without leaving the field, the amount still follows the quantity and the price.
        PrepocitejCastku();
        // The total of a percentage discount may be zero; the other kinds need an amount.
        if (druh() != DruhSlevaProcentem && EditCENA_CELK->value().isZero())
            return chyba(QStringLiteral("Zadejte částku celkem!"), EditCENA_CELK);
        if (EditCENA->value() < Money())
            return chyba(QStringLiteral("Zadejte kladnou cenu!"), EditCENA);
        // A new discount is refused when one already exists for the same rate, or when the header
        // has typs filled in. An existing discount line skips this, otherwise it could run into
        // itself.
        if (nova && (druh() == DruhSlevaProcentem || druh() == DruhSlevaCastkou)) {
            if (TFakturaKlic::SlevaExistuje(QStringLiteral("DAN"), m_zadani->MemoryData, sazba()))
                return chyba(QStringLiteral("Sleva pro zadanou daň již existuje!"), EditCVYR);
            if (!m_zadani->VetaHlavicka.typs.trimmed().isEmpty())
                return chyba(QStringLiteral("Již je zadaná sleva ze zkázky nebo partnera!"), EditCVYR);
        }
        if (druh() == DruhZbozi) {
            const int ucet = static_cast<int>(EditUCET_ZASOB->asInteger());
            if (!ExistujeKodCiselniku(4, QString::number(ucet)))
                return chyba(QStringLiteral("Zadejte platný účet zásob!"), EditUCET_ZASOB);
            // Goods with no stock in the session's centre are not forbidden, only asked about. Any
            // answer but Yes returns to the code field, without a further message.
            if (PoleSkladuReal(Relace().AktualniStredisko, kod, ucet, QStringLiteral("MNOZ"), true) == 0 &&
                StandardniZprava(QStringLiteral("NeniSkladem")) != QMessageBox::Yes) {
                EditCVYR->setFocus();
                return false;
            }
        }
    } catch (const VelorError &e) {
        // A check that could not be finished counts as failed, so nothing is saved after a
        // database error.
        ukazChybu(ChybaPolozky, e);
        return false;
    }
    return true;
}

bool TQZ_F_FAK20D::zapisVetu()
{
    // The line's kind is not taken from a field: Veta.druh was set by loading, by VyplnZCeniku or
    // by KontrolaVety, so the check has to run before this.
    Veta.cvyr = EditCVYR->text().trimmed();
    Veta.nvyr = EditNVYR->text();
    Veta.mj = EditMJ->text().trimmed();
    Veta.uj = EditUJ->text().trimmed();
    Veta.dph = sazba();
    Veta.mnoz = mnozstvi();
    Veta.cena = EditCENA->value();
    Veta.cena_celk = EditCENA_CELK->value();
    Veta.ucet_zasob = static_cast<int>(EditUCET_ZASOB->asInteger());
    Veta.zcisfa = static_cast<int>(EditZCISFA->asInteger());
    // The centre comes from the session and not from the field. For an existing line PolozkaSpust
    // has set it to the line's own centre, so an update keeps it.
    Veta.stredisko = Relace().AktualniStredisko;
    Veta.pDodak = EditPDodak->text();
    Veta.pPozn = EditPPozn->text();
    // Akce tells ulozRadek what kind of save this is. A failure comes as an exception, so the
    // return value is true whenever it is reached.
    m_zadani->ulozRadek(Veta, Akce);
    return true;
}

void TQZ_F_FAK20D::UlozVetu()
{
    // An existing line is saved the base window's way; the rest of this method is for entering new
    // lines in a row.
    if (Akce != AkceNew) {
        DetailOkno::UlozVetu();
        return;
    }
    if (!KontrolaVety())
        return;
    // When the write fails, the method ends before the fields are loaded anew, so the typed line
    // stays in the window.
    try {
        zapisVetu();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    // This is set after the first saved line and holds even if the next one is abandoned, so the
    // entry still learns that it has to recompute.
    Navrat = 1;
    // The window stays for the next line, offered the text of the last search.
    try {
        // Akce is still AkceNew, so this empties the fields for the next line.
        NactiVetu();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaPolozky, chyba);
    }
    NastavRezim();
    // The offered text must come after NactiVetu, which would erase it. A code offered here
    // differs from the empty m_vyplnenyKod, so leaving the field fills the line from the price
    // list.
    if (!nvyrf1.isEmpty()) {
        EditNVYR->setText(nvyrf1);
        EditNVYR->setFocus();
    } else {
        EditCVYR->setText(cvyrf1);
        EditCVYR->setFocus();
    }
    // Offering the text counted as a change; without this reset, a window closed straight after
    // saving would look modified.
    zmena = 0;
}

bool TQZ_F_FAK20D::eventFilter(QObject *watched, QEvent *event)
{
    try {
        // Only a FocusOut that OpoustiPole accepts counts as leaving the field. The event is not
        // consumed: it goes on to the base below, so the edit still gets its own FocusOut.
        if (event->type() == QEvent::FocusOut && OpoustiPole(*event)) {
            if (watched == EditCVYR)
                OdchodKod();
            else if ((watched == EditMNOZ && editovatelne(EditMNOZ)) ||
                     (watched == EditCENA && editovatelne(EditCENA)))
                PrepocitejCastku();
            else if (watched == EditCENA_CELK && editovatelne(EditCENA_CELK))
                PrepocitejCenu();
            else if (watched == EditUCET_ZASOB && editovatelne(EditUCET_ZASOB)) {
                nazevUctu();
                NactiStavSkladu();
            } else if (watched == EDITSTREDISKO)
                odchodSklad();
            else if (watched == EditNVYR && editovatelne(EditNVYR))
                rozvinStandardniText();
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            // Ctrl matters only in the description, where it widens the search to any place in the
            // name.
            const bool ctrl = static_cast<QKeyEvent *>(event)->modifiers() & Qt::ControlModifier;
            if (watched == EditCVYR)
                VyberPolozky(false, false);
            else if (watched == EditNVYR)
                VyberPolozky(true, ctrl);
            else if (watched == EditUCET_ZASOB) {
                if (editovatelne(EditUCET_ZASOB)) {
                    EditUCET_ZASOB->setAsInteger(
                        VyberKodZCiselniku(4, EditUCET_ZASOB->text()).trimmed().toInt());
                    nazevUctu();
                }
            } else if (watched == EditCENA) {
                if (editovatelne(EditCENA))
                    if (const auto cena = CzechNumberText::parse(VyberCeny(EditCVYR->text().trimmed())))
                        EditCENA->setValue(*cena);
            } else if (watched == EDITSTREDISKO)
                VyberSkladu();
            else
                return DetailOkno::eventFilter(watched, event);
            // F1 is used up here, so neither the field nor the base window handles it again.
            // Fields without a branch above have already gone to the base.
            return true;
        }
    } catch (const VelorError &chyba) {
        // After the message the event still reaches the base, so a failed lookup does not block
        // the move to another field.
        ukazChybu(ChybaPolozky, chyba);
    }
    return DetailOkno::eventFilter(watched, event);
}

TQZ_F_FAK20D &VytvorFAK20D()
{
    // One window is kept and handed out again, which is why NactiVetu and NastavRezim must set
    // every field anew and not rely on a fresh state.
    return UschovaneOkno<TQZ_F_FAK20D>::vytvor();
}
