/*
 * Edits one line of an issue document: the item is picked from the stock, its price proposed, the
 * state of its card shown and the line written back to the document. Warehouse, item code and
 * stock account together choose the card, and they are read from the fields whenever the card is
 * needed. DruhPol, derived from the item's DRUH in the price list, decides both the proposed price
 * and the stock value, so it has to be current before either is computed. Leaving a field starts
 * the lookups and the recomputation of prices.
 */
#include "warehouse/STA/QZ_U_STA10D.h"

#include "core/VelorError.h"
#include "db/CurrentCentreScope.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "warehouse/STA/QZ_U_STA10.h"
#include "warehouse/logic/ReceiptLinePrices.h"
#include "warehouse/STA/StockLineFields.h"
#include "warehouse/STA/StockLineQuestion.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>


// Keeps a reference to the document window, which therefore has to outlive this one; it does so as
// the owner that makes it.
TQZ_F_STA10D::TQZ_F_STA10D(TQZ_F_STA10 &doklad, QWidget *parent) : StockLineWindow(parent), m_doklad(doklad)
{
    setWindowTitle(QStringLiteral("Výdej ze skladu - položka"));
    auto *polozka = new QWidget(this);
    auto *p = new QGridLayout(polozka);
    p->setContentsMargins(0, 0, 0, 0);
    EditCVYR = TWqEdit::Textove(polozka, 13, true);
    EditNVYR = TWqEdit::Textove(polozka, 70);
    EditMJ = PoleNazvu(polozka);
    EditUCET_ZASOB = TWqCurrencyEdit::CeleCislo(polozka, 2, true);
    EditUCET_ZASOB_N = PoleNazvu(polozka);
    EditMNOZ = PoleCastky(polozka, 3);
    EditCENA = PoleCastky(polozka, 2);
    EditCENA_CELK = PoleCastky(polozka, 2);
    ButtonKalkulacka = new QPushButton(QStringLiteral("Kalkulačka"), polozka);
    // In a Qt dialog an auto-default button can be pressed by Enter from an input field; this one
    // is meant to react to its own click.
    ButtonKalkulacka->setAutoDefault(false);
    p->addWidget(new QLabel(QStringLiteral("Položka"), polozka), 0, 0);
    p->addWidget(EditCVYR, 0, 1);
    p->addWidget(EditNVYR, 0, 2, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("MJ"), polozka), 1, 0);
    p->addWidget(EditMJ, 1, 1);
    p->addWidget(ButtonKalkulacka, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Účet zásob"), polozka), 2, 0);
    p->addWidget(EditUCET_ZASOB, 2, 1);
    p->addWidget(EditUCET_ZASOB_N, 2, 2, 1, 2);
    p->addWidget(new QLabel(QStringLiteral("Množství TJ"), polozka), 3, 1);
    p->addWidget(new QLabel(QStringLiteral("Cena / TJ"), polozka), 3, 2);
    p->addWidget(new QLabel(QStringLiteral("Částka celkem"), polozka), 3, 3);
    p->addWidget(EditMNOZ, 4, 1);
    p->addWidget(EditCENA, 4, 2);
    p->addWidget(EditCENA_CELK, 4, 3);

    auto *stav = new QGroupBox(QStringLiteral("Stav na skladě:"), this);
    auto *s = new QGridLayout(stav);
    E_Mnoz_S = PoleCastky(stav, 3);
    E_Cena_S = PoleCastky(stav, 2);
    E_Celkem_S = PoleCastky(stav, 2);
    s->addWidget(new QLabel(QStringLiteral("Množství"), stav), 0, 0);
    s->addWidget(new QLabel(QStringLiteral("Cena/TJ"), stav), 0, 1);
    s->addWidget(new QLabel(QStringLiteral("Částka celkem"), stav), 0, 2);
    s->addWidget(E_Mnoz_S, 1, 0);
    s->addWidget(E_Cena_S, 1, 1);
    s->addWidget(E_Celkem_S, 1, 2);
    for (QWidget *pole : {E_Mnoz_S, E_Cena_S, E_Celkem_S})
        NastavCteni(pole, true);

    // The cast is unchecked, so the base window must keep a QVBoxLayout. Inserting at 0 and 1 puts
    // both panels above whatever the base class has already placed there.
    auto *obsah = static_cast<QVBoxLayout *>(layout());
    obsah->insertWidget(0, polozka);
    obsah->insertWidget(1, stav);

    connect(ButtonKalkulacka, &QPushButton::clicked, this, &TQZ_F_STA10D::Kalkulacka);
    sledujPole(polePolozky());
}

// The fields that are watched for F1 and leaving and that NastavRezim locks. The unit and the
// account name are missing because they are filled by lookups.
QList<QWidget *> TQZ_F_STA10D::polePolozky() const
{
    return {EditCVYR, EditNVYR, EditUCET_ZASOB, EditMNOZ, EditCENA, EditCENA_CELK};
}

// For warehouse 12 a new line gives "Výdej ze skladu 12 - nová položka"; a mode other than new or
// update counts as detail.
QString TQZ_F_STA10D::titulekDetailu() const
{
    QString rezim = QStringLiteral("detail položky");
    if (Akce == AkceNew)
        rezim = QStringLiteral("nová položka");
    else if (Akce == AkceUpdate)
        rezim = QStringLiteral("oprava položky");
    return QStringLiteral("Výdej ze skladu ") + QString::number(Akt_stred) + QStringLiteral(" - ") + rezim;
}

// A new line, or a key without a row, is shown from a default row. The state of the card is set to
// zero and not looked up here: it appears once the quantity or the account has been left.
void TQZ_F_STA10D::NactiVetu()
{
    const TSkladPrijemRadek *radek = Akce == AkceNew ? nullptr : m_doklad.doklad().radekKlice();
    const TSkladPrijemRadek prazdny;
    const TSkladPrijemRadek &r = radek ? *radek : prazdny;
    EditCVYR->setText(r.CVYR);
    EditNVYR->setText(r.NVYR);
    EditMJ->setText(r.MJ);
    EditUCET_ZASOB->setAsInteger(r.UCET_ZASOB);
    EditMNOZ->setNumber(r.MNOZ);
    EditCENA->setValue(r.CENA);
    EditCENA_CELK->setValue(r.CENA_CELK);
    DruhPol = r.DruhPol;
    for (TWqCurrencyEdit *pole : {E_Mnoz_S, E_Cena_S, E_Celkem_S})
        pole->setValue(Money());
    nazevUctu();
}

// Everything is locked first and then opened by mode. Account, quantity, price and total can be
// written in a new line and in an update, the item code and name only in a new line, so an update
// cannot turn the line into another item.
void TQZ_F_STA10D::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    const bool zapis = Akce != AkceDetail;
    const bool novy = Akce == AkceNew;
    for (QWidget *pole : polePolozky())
        NastavCteni(pole, true);
    for (QWidget *pole : {EditUCET_ZASOB, EditMNOZ, EditCENA, EditCENA_CELK})
        NastavCteni(pole, !zapis);
    NastavCteni(EditCVYR, !novy);
    NastavCteni(EditNVYR, !novy);
    ButtonKalkulacka->setEnabled(zapis);
    AUloz->setEnabled(zapis);
    if (zapis)
        EditNVYR->setFocus();
    else
        ButtonZpet->setFocus();
    zmena = 0;
}

// Reads the card for the fields as they stand now, so a change of code or account has to be in the
// fields before this is called.
StavKartyRadku TQZ_F_STA10D::karta() const
{
    return NactiKartuRadku(Akt_stred, EditCVYR->text().trimmed(),
                           static_cast<int>(EditUCET_ZASOB->asInteger()));
}

void TQZ_F_STA10D::nazevUctu()
{
    const int ucet = static_cast<int>(EditUCET_ZASOB->asInteger());
    EditUCET_ZASOB_N->setText(ucet == 0 ? QString()
                                        : HodnotaCiselniku(4, QString::number(ucet), QString(), true));
}

// Proposes a price only where the field holds zero, so a price typed by the user or loaded with
// the line is kept. An item not found in the price list goes in with a zero sale price. DruhPol
// has to be set beforehand, since the choice of price depends on it.
void TQZ_F_STA10D::doplnCenu()
{
    if (!EditCENA->value().isZero())
        return;
    const QString cvyr = EditCVYR->text().trimmed();
    const Money prodejni =
        NactiCenik(cvyr) ? PoleCenikuReal(cvyr, QStringLiteral("KC_PRODEJ"), false) : Money();
    EditCENA->setValue(VychoziCenaVydeje(DruhPol, karta(), prodejni));
}

// An empty or unknown code changes nothing, and what the fields held stays. The kind is set before
// doplnCenu, which chooses the price by it.
void TQZ_F_STA10D::DoplnPolozku()
{
    const QString cvyr = EditCVYR->text().trimmed();
    if (cvyr.isEmpty() || !NactiCenik(cvyr))
        return;
    EditNVYR->setText(PoleCenikuText(cvyr, QStringLiteral("NVYR"), false));
    EditMJ->setText(PoleCenikuText(cvyr, QStringLiteral("MJ"), false));
    DruhPol = DruhPolozkyVydeje(PoleCenikuText(cvyr, QStringLiteral("DRUH"), false));
    nazevUctu();
    doplnCenu();
}

void TQZ_F_STA10D::NactiStavSkladu()
{
    const StavKartyRadku stav = karta();
    E_Mnoz_S->setNumber(stav.mnoz);
    E_Cena_S->setValue(stav.cena);
    E_Celkem_S->setValue(stav.kcSklad);
}

// True is used after the quantity or the unit price was left, false after the total was left, so
// the value just typed is the one the other is settled by. Both prices are written back from the
// result.
void TQZ_F_STA10D::prepocetCeny(bool celkem)
{
    ReceiptLinePrices ceny;
    ceny.mnoz = MnozstviPole(EditMNOZ);
    ceny.cena = EditCENA->value();
    ceny.cenaCelk = EditCENA_CELK->value();
    PrepocetCeny(ceny, celkem ? PrepocetCenyPodle::Celkem : PrepocetCenyPodle::Kus);
    EditCENA->setValue(ceny.cena);
    EditCENA_CELK->setValue(ceny.cenaCelk);
}

// Takes the item and the account of the chosen card. The inner block ends the change of centre as
// soon as the picker closes, so the lookups that follow run under the user's own centre again.
void TQZ_F_STA10D::VyberPolozky(const QString &pole, const QString &text)
{
    int ucet = 0;
    QString kod;
    {
        // The picker lists the cards of the user's current centre: the issuing warehouse meanwhile.
        const CurrentCentreScope sklad(Akt_stred);
        kod = VyberZeSkladu(pole, text, QString(), ucet);
    }
    if (kod.isEmpty())
        return;
    if (!EditCVYR->Cteni())
        EditCVYR->setText(kod);
    // The account goes in before DoplnPolozku, which looks up its name and, through the card, the
    // proposed price.
    EditUCET_ZASOB->setAsInteger(ucet);
    DoplnPolozku();
}

void TQZ_F_STA10D::f1(QObject *pole, bool ctrl)
{
    if (!JeEditovatelne(pole))
        return;
    if (pole == EditCVYR) {
        VyberPolozky(QStringLiteral("CVYR"), EditCVYR->text());
    } else if (pole == EditNVYR) {
        // Ctrl puts the SQL wildcard in front of the text: "matice" is searched as "%matice", so
        // the name need not begin with it.
        VyberPolozky(QStringLiteral("NVYR"), ctrl ? u'%' + EditNVYR->text() : EditNVYR->text());
    } else if (pole == EditUCET_ZASOB) {
        EditUCET_ZASOB->setText(VyberKodZCiselniku(4, EditUCET_ZASOB->text()));
        // The name is refreshed at once, without waiting for the field to be left.
        nazevUctu();
    } else if (pole == EditCENA && DruhPol == QLatin1String("V")) {
        const QString cena = VyberCeny(EditCVYR->text().trimmed());
        if (!cena.trimmed().isEmpty())
            EditCENA->setText(cena);
    }
}

// Quantity and unit price lead to the same recomputation, but the quantity also refreshes the
// state of the card. Leaving the name starts nothing.
void TQZ_F_STA10D::poOpusteni(QObject *pole)
{
    if (pole == EditCVYR) {
        DoplnPolozku();
    } else if (pole == EditMNOZ) {
        NactiStavSkladu();
        prepocetCeny(true);
    } else if (pole == EditUCET_ZASOB) {
        NactiStavSkladu();
        // With a zero account just the state of the card is refreshed. Otherwise the kind is read
        // again before doplnCenu, because the proposed price depends on it and on the card of the
        // new account.
        if (EditUCET_ZASOB->asInteger() != 0) {
            nazevUctu();
            const QString cvyr = EditCVYR->text().trimmed();
            if (NactiCenik(cvyr))
                DruhPol = DruhPolozkyVydeje(PoleCenikuText(cvyr, QStringLiteral("DRUH"), false));
            doplnCenu();
        }
    } else if (pole == EditCENA) {
        prepocetCeny(true);
    } else if (pole == EditCENA_CELK) {
        prepocetCeny(false);
    }
}

// Gives the values of the fields to the issue check along with the document's present lines;
// questions to the user go through PokracovatPoOtazce. A database error is shown and counts as a
// failed check.
bool TQZ_F_STA10D::KontrolaVety()
{
    try {
        IssueLineInput vstup;
        vstup.novyRadek = Akce == AkceNew;
        vstup.stredisko = Akt_stred;
        vstup.cvyr = EditCVYR->text();
        vstup.ucetZasob = EditUCET_ZASOB->text();
        vstup.mnoz = MnozstviPole(EditMNOZ);
        vstup.cena = EditCENA->value();
        vstup.cenaCelk = EditCENA_CELK->value();
        const auto selhani = KontrolaRadkuVydeje(vstup, m_doklad.doklad().radky(), &PokracovatPoOtazce);
        // The check may change the total, so it is written back before the result is looked at,
        // also when the line is refused.
        EditCENA_CELK->setValue(vstup.cenaCelk);
        if (!selhani)
            return true;
        QWidget *pole = EditCVYR;
        switch (selhani->pole) {
        case IssueLineField::Cvyr:
            pole = EditCVYR;
            break;
        case IssueLineField::UcetZasob:
            pole = EditUCET_ZASOB;
            break;
        case IssueLineField::Mnozstvi:
            pole = EditMNOZ;
            break;
        case IssueLineField::Celkem:
            pole = EditCENA_CELK;
            break;
        }
        // A failure without text has nothing to report: the cursor moves to the field without a
        // beep or a message.
        if (selhani->text.isEmpty()) {
            pole->setFocus();
            return false;
        }
        QApplication::beep();
        return chyba(selhani->text, pole);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return false;
    }
}

// Writes the line to the document under the current action. Kind and name are taken afresh from
// the price list and not from the window, so a name typed over in the field is not stored.
bool TQZ_F_STA10D::zapisVetu()
{
    const QString cvyr = EditCVYR->text().trimmed();
    NactiCenik(cvyr);
    DruhPol = DruhPolozkyVydeje(PoleCenikuText(cvyr, QStringLiteral("DRUH"), false));
    const TSkladPrijemRadek *puvodni = Akce == AkceNew ? nullptr : m_doklad.doklad().radekKlice();
    // An update whose row can no longer be found ends here, before anything is written.
    if (Akce != AkceNew && !puvodni)
        return false;
    // Starting from the existing row keeps the values this window does not edit; a new line starts
    // from the defaults.
    TSkladPrijemRadek radek = puvodni ? *puvodni : TSkladPrijemRadek();
    radek.CVYR = cvyr;
    radek.NVYR = PoleCenikuText(cvyr, QStringLiteral("NVYR"), true);
    radek.MJ = EditMJ->text();
    radek.UCET_ZASOB = static_cast<int>(EditUCET_ZASOB->asInteger());
    radek.MNOZ = MnozstviPole(EditMNOZ);
    radek.CENA = EditCENA->value();
    radek.CENA_CELK = EditCENA_CELK->value();
    radek.DruhPol = DruhPol;
    // Comes after CENA is filled in, because the stock value is worked out from the kind, the card
    // and that price.
    radek.SKLAD = CenaSkladuVydeje(DruhPol, karta(), radek.CENA);
    m_doklad.doklad().zapis(Akce, radek);
    return true;
}
