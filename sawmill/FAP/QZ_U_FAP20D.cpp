/*
 * Edits one line record, veta, in one of three modes: correction of an existing line, discount or
 * surcharge, and otherwise a new service line. The caller sets vol_funkce, veta and the other vol_
 * inputs, then calls PolozkaSpust; showEvent loads the edits and NastavPolozky shows or locks them
 * for the mode. The texts travel as a SawnLineEntry::Pole to the SawnLineEntry functions, which
 * compute and check, and come back through nastavPole. Uloz alone replaces veta, after the checks,
 * and sets vol_Navrat, so a cancelled dialog leaves the caller's record as it was.
 */
#include "sawmill/FAP/QZ_U_FAP20D.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "records/TFakturaHlavicka.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaRadkyProdeje = QStringLiteral("ERR4609");

// Labels of one width, so that the edits of both panels line up.
QLabel *popisekPoleProdeje(const QString &text, QWidget *edit, QWidget *rodic)
{
    auto *label = new QLabel(text, rodic);
    label->setBuddy(edit);
    // The width is measured from one fixed caption plus 8 pixels, because P_kod, P_kc and the
    // middle grid are separate layouts that do not align with each other. A wider caption would
    // still push its own edit to the right.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("Měrná jednotka")) + 8);
    return label;
}
} // namespace

TQZ_F_FAP20D::TQZ_F_FAP20D(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Oprava vybrané řádky"));
    // The code row, like P_kc below, has its own container, so NastavPolozky can hide the edits
    // together with their captions, which no member keeps.
    P_kod = new QWidget(this);
    E_Kod = new TWqEdit(P_kod);
    auto *kod = new QHBoxLayout(P_kod);
    kod->setContentsMargins(0, 0, 0, 0);
    kod->addWidget(popisekPoleProdeje(QStringLiteral("Kód"), E_Kod, P_kod));
    kod->addWidget(E_Kod, 1);

    E_nvyr = new TWqEdit(this);
    // QLineEdit applies this limit to setText as well, so a name loaded from veta is also cut to
    // 100 characters.
    E_nvyr->setMaxLength(100);
    E_RozmAB = new TWqEdit(this);
    E_Cena = new TWqEdit(this);
    E_DPH = new TWqEdit(this);
    L_Cena = popisekPoleProdeje(QStringLiteral("Cena"), E_Cena, this);
    L_DPH = popisekPoleProdeje(QStringLiteral("DPH"), E_DPH, this);

    P_kc = new QWidget(this);
    E_MJ = new TWqEdit(P_kc);
    E_Mnozstvi = new TWqEdit(P_kc);
    E_Kc = new TWqEdit(P_kc);
    auto *kc = new QGridLayout(P_kc);
    kc->setContentsMargins(0, 0, 0, 0);
    kc->addWidget(popisekPoleProdeje(QStringLiteral("Měrná jednotka"), E_MJ, P_kc), 0, 0);
    kc->addWidget(E_MJ, 0, 1);
    kc->addWidget(popisekPoleProdeje(QStringLiteral("Množství"), E_Mnozstvi, P_kc), 1, 0);
    kc->addWidget(E_Mnozstvi, 1, 1);
    kc->addWidget(popisekPoleProdeje(QStringLiteral("Částka celkem"), E_Kc, P_kc), 2, 0);
    kc->addWidget(E_Kc, 2, 1);

    auto *mrizka = new QGridLayout;
    mrizka->addWidget(popisekPoleProdeje(QStringLiteral("Název"), E_nvyr, this), 0, 0);
    mrizka->addWidget(E_nvyr, 0, 1);
    mrizka->addWidget(E_RozmAB, 1, 1);
    mrizka->setColumnMinimumWidth(0, L_Cena->minimumWidth());
    mrizka->addWidget(L_Cena, 2, 0);
    mrizka->addWidget(E_Cena, 2, 1);
    mrizka->addWidget(L_DPH, 3, 0);
    mrizka->addWidget(E_DPH, 3, 1);

    QAction *AUloz = AkceOkna(this, QStringLiteral("Ulož"), QStringLiteral("Uložení"), QKeySequence(Qt::Key_F2));
    QAction *AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    connect(AUloz, &QAction::triggered, this, &TQZ_F_FAP20D::Uloz);
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ActionButton(QStringLiteral("F2 - Ulož"), AUloz, this));
    tlacitka->addWidget(ActionButton(QStringLiteral("Esc - Zpět"), AZpet, this));

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(P_kod);
    layout->addLayout(mrizka);
    layout->addWidget(P_kc);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);

    for (TWqEdit *e : {E_Kod, E_nvyr, E_RozmAB, E_Cena, E_DPH, E_MJ, E_Mnozstvi, E_Kc}) {
        e->installEventFilter(this);
        // textEdited comes only from the user's typing, not from setText, so loading or computing
        // the edits does not count as a change. The pickers therefore set zmena themselves.
        connect(e, &QLineEdit::textEdited, this, [this] { zmena = true; });
    }
    // editingFinished also comes when the edit merely loses focus, so the item is taken over only
    // if the code was really typed. The flag is cleared before the call, since an error message
    // takes the focus away and would otherwise start the takeover again.
    connect(E_Kod, &QLineEdit::editingFinished, this, [this] {
        if (!E_Kod->isReadOnly() && E_Kod->isModified()) {
            E_Kod->setModified(false);
            PrevezmiPolozku();
        }
    });
    for (TWqEdit *e : {E_Cena, E_Mnozstvi})
        connect(e, &QLineEdit::editingFinished, this, &TQZ_F_FAP20D::Prepocet);
    resize(520, 300);
}

// The result of exec is not used: showEvent clears vol_Navrat and Uloz sets it just before
// accepting, so every other way out returns false.
bool TQZ_F_FAP20D::PolozkaSpust()
{
    exec();
    return vol_Navrat;
}

void TQZ_F_FAP20D::showEvent(QShowEvent *event)
{
    StatusBar->SkryjChybu();
    vol_Navrat = false;
    // Cleared before NastavPolozky, which reads it to choose the layout; a discount kind left from
    // an earlier showing would give the wrong one.
    druhSlevy.clear();
    E_nvyr->setText(veta.nvyr);
    E_Cena->setText(CzechNumberText::format(veta.kc, 2, false));
    E_RozmAB->setText(veta.RozmAB);
    E_DPH->setText(CzechNumberText::writeDecimal(veta.DPH, 2));
    NastavPolozky();
    QDialog::showEvent(event);
    // The rows visible differ by mode, so the size is fitted again after NastavPolozky has hidden
    // or shown them.
    adjustSize();
    (vol_funkce == SawnLineEntry::Oprava ? E_Cena : E_Kod)->setFocus();
}

// Runs on showing and again after an item is taken over, because the layout depends on druhSlevy
// as well as on vol_funkce.
void TQZ_F_FAP20D::NastavPolozky()
{
    using namespace SawnLineEntry;
    StatusBar->SkryjChybu();
    const Editovatelne e = editovatelne(vol_funkce, druhSlevy);
    const std::pair<TWqEdit *, bool> edity[] = {{E_Kod, e.kod}, {E_nvyr, e.nazev}, {E_RozmAB, false},
                                                {E_Cena, e.cena}, {E_DPH, e.dph},   {E_MJ, e.mj},
                                                {E_Mnozstvi, e.mnozstvi}, {E_Kc, e.kc}};
    for (const auto &[edit, editovatelny] : edity) {
        edit->setReadOnly(!editovatelny);
        // A locked edit also leaves the Tab order, so the keyboard moves only through what can be
        // filled in.
        edit->setFocusPolicy(editovatelny ? Qt::StrongFocus : Qt::NoFocus);
    }
    L_Cena->setText(popisCeny(vol_funkce, druhSlevy));
    const bool oprava = vol_funkce == Oprava;
    const bool sleva = vol_funkce == Sleva;
    P_kod->setVisible(!oprava);
    E_RozmAB->setVisible(oprava);
    // The quantity and amount panel belongs to a service and to a discount given as an amount. A
    // correction hides it, and so does a percent discount, which uses the price edit instead; for
    // a discount by amount the price edit is hidden below, so just one of the two is offered.
    P_kc->setVisible(!oprava && !(sleva && !slevaCastkou(druhSlevy)));
    E_DPH->setVisible(!sleva);
    L_DPH->setVisible(!sleva);
    E_Cena->setVisible(!(sleva && slevaCastkou(druhSlevy)));
    // isVisibleTo asks whether the edit would show once the dialog does. isVisible would be false
    // here on the first call, before the window is on screen, and the caption would stay hidden.
    L_Cena->setVisible(E_Cena->isVisibleTo(this));
    if (oprava)
        setWindowTitle(QStringLiteral("Oprava vybrané řádky"));
    else if (sleva)
        setWindowTitle(QStringLiteral("Zavedení slevy, nebo přirážky"));
    else
        setWindowTitle(QStringLiteral("Nová položka výkonu"));
    zmena = false;
}

// The values are matched to the fields of Pole by position. All are strings, so a swapped pair
// would compile and go unnoticed.
SawnLineEntry::Pole TQZ_F_FAP20D::pole() const
{
    return {E_Kod->text(), E_nvyr->text(), E_RozmAB->text(), E_Cena->text(),
            E_DPH->text(), E_MJ->text(),   E_Mnozstvi->text(), E_Kc->text()};
}

// The size is not written back, since E_RozmAB is read-only in every mode. setText also clears the
// modified flag of E_Kod, so leaving that edit later does not take the item over again.
void TQZ_F_FAP20D::nastavPole(const SawnLineEntry::Pole &pole)
{
    E_Kod->setText(pole.kod);
    E_nvyr->setText(pole.nazev);
    E_Cena->setText(pole.cena);
    E_DPH->setText(pole.dph);
    E_MJ->setText(pole.mj);
    E_Mnozstvi->setText(pole.mnozstvi);
    E_Kc->setText(pole.kc);
}

// Works on a copy of the texts: when the lookup fails, the message is shown and the edits keep
// what the user entered.
void TQZ_F_FAP20D::PrevezmiPolozku()
{
    SawnLineEntry::Pole p = pole();
    try {
        SawnLineEntry::prevezmiPolozku(p, druhSlevy, vol_funkce, vol_CelkemBD);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaRadkyProdeje, chyba);
        return;
    }
    nastavPole(p);
    NastavPolozky();
}

void TQZ_F_FAP20D::Prepocet()
{
    SawnLineEntry::Pole p = pole();
    SawnLineEntry::prepocitej(p, vol_funkce, druhSlevy);
    nastavPole(p);
}

// Gives nullptr when the check names no edit, so the caller has to test the result before setting
// the focus.
TWqEdit *TQZ_F_FAP20D::edit(SawnLineEntry::Edit edit) const
{
    using E = SawnLineEntry::Edit;
    switch (edit) {
    case E::Kod:
        return E_Kod;
    case E::Nazev:
        return E_nvyr;
    case E::Cena:
        return E_Cena;
    case E::Dph:
        return E_DPH;
    case E::Mj:
        return E_MJ;
    case E::Mnozstvi:
        return E_Mnozstvi;
    case E::Kc:
        return E_Kc;
    case E::Zadne:
        break;
    }
    return nullptr;
}

void TQZ_F_FAP20D::Uloz()
{
    // F2 does not move the focus, so the editingFinished of a price or quantity just typed may not
    // have come yet; without this the check and the record could use an old amount.
    Prepocet();
    static const TFakturaHlavicka bezHlavicky;
    // Without a header from the caller an empty one is checked against; it is static, so the
    // reference stays valid.
    const TFakturaHlavicka &hlavicka = vol_Hlav ? *vol_Hlav : bezHlavicky;
    SawnLineEntry::Kontrola kontrola;
    try {
        kontrola = SawnLineEntry::zkontroluj(pole(), vol_funkce, druhSlevy, hlavicka);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaRadkyProdeje, chyba);
        return;
    }
    // An error ends the saving and moves the focus to the edit concerned, while a question lets
    // the user go on. No is its default button, so a hasty Enter does not save.
    if (!kontrola.chyba.isEmpty()) {
        StatusBar->ZobrazChybu(kontrola.chyba);
        if (TWqEdit *e = edit(kontrola.edit))
            e->setFocus();
        return;
    }
    if (!kontrola.otazka.isEmpty() &&
        ukazZpravu({QStringLiteral("Upozornění"), kontrola.otazka, QMessageBox::Question,
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        return;
    // Read from the edits again after all checks, and set before accept, because PolozkaSpust
    // returns to the caller as soon as the dialog closes.
    veta = SawnLineEntry::veta(pole(), vol_funkce, druhSlevy);
    vol_Navrat = true;
    zmena = false;
    accept();
}

// Esc, the Zpět button and the window's close button all end here through reject. Returning
// without the base call keeps the dialog open; an accepted dialog is not asked about.
void TQZ_F_FAP20D::done(int vysledek)
{
    if (vysledek == QDialog::Rejected && zmena && StandardniZprava(QStringLiteral("Zmena")) != QMessageBox::Yes)
        return;
    QDialog::done(vysledek);
}

void TQZ_F_FAP20D::vyberKodu()
{
    const bool sleva = vol_funkce == SawnLineEntry::Sleva;
    const QString kod = VyberZCeniku(QStringLiteral("CVYR"), E_Kod->text(), false, !sleva, sleva,
                                     Relace().AktualniStredisko);
    // The picker opens even over a locked code, but its choice is then dropped.
    if (!kod.isEmpty() && !E_Kod->isReadOnly()) {
        E_Kod->setText(kod);
        zmena = true;
        // setText emits no editingFinished and clears the modified flag, so the takeover must be
        // called from here; it runs while the name is still empty.
        if (E_nvyr->text().isEmpty())
            PrevezmiPolozku();
    }
    E_Kod->setFocus();
}

void TQZ_F_FAP20D::vyberSazby()
{
    const QString sazba = VyberKodZCiselniku(2, E_DPH->text());
    // Choosing the rate already shown is no change, so it does not lead to the question on
    // closing.
    if (!sazba.isEmpty() && !E_DPH->isReadOnly() && sazba != E_DPH->text()) {
        E_DPH->setText(sazba);
        zmena = true;
    }
}

bool TQZ_F_FAP20D::eventFilter(QObject *watched, QEvent *event)
{
    // F1 opens the picker of the code or the rate, and returning true stops the key there. On the
    // other edits it goes on to the base class.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (watched == E_Kod) {
            vyberKodu();
            return true;
        }
        if (watched == E_DPH) {
            vyberSazby();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
