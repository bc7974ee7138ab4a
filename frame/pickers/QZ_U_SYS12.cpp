/*
 * Runs a modal calculator that converts a quantity between two units, leaving both the arithmetic
 * and the choice of editable fields to m_vypocet. What is typed into an input reaches m_vypocet
 * when editing ends, and the values are then written back from it to the fields. A change of
 * either unit hands the new pair to m_vypocet and locks or unlocks the inputs to match. Kalkulacka
 * starts the kept window through KalkulackaSpust and reads vysledek after the modal loop has
 * ended, so the result has to outlive the closing of the window.
 */
#include "frame/pickers/QZ_U_SYS12.h"

#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace
{
constexpr int CiselnikJednotek = 3;

// The validator takes an optional minus, digits and at most desetiny decimals after either a comma
// or a point. With desetiny 2, "-12,5" and "12.50" pass and "1,234" is refused. Empty text passes
// too, so a field can be cleared and left.
TWqEdit *ciselnyEdit(QWidget *parent, int desetiny, int delka)
{
    auto *edit = new TWqEdit(parent);
    edit->setAlignment(Qt::AlignRight);
    edit->setMaxLength(delka);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^-?\\d*([,.]\\d{0,%1})?$").arg(desetiny)), edit));
    return edit;
}
} // namespace

TQZ_F_SYS12::TQZ_F_SYS12(QWidget *parent)
    : QDialog(parent), EditNACO(new TWqEdit(this)), EditZCEHO(new TWqEdit(this)),
      EditD(ciselnyEdit(this, 3, 13)), EditS(ciselnyEdit(this, 3, 13)), EditT(ciselnyEdit(this, 2, 13)),
      EditO(ciselnyEdit(this, 3, 13)), EditP(ciselnyEdit(this, 3, 13)), EditK(ciselnyEdit(this, 5, 15)),
      EditODPAD(ciselnyEdit(this, 2, 6)), EditTJ(ciselnyEdit(this, 3, 13)),
      BtnPrevzeti(new QPushButton(QStringLiteral("Převzetí"), this)),
      BtnZpet(new QPushButton(QStringLiteral("Esc - Zpět"), this)), StatusBar(new TWqStatusBar(this))
{
    setWindowTitle(QStringLiteral("Kalkulačka"));
    using enum PoleKalkulacky;
    // Ties each field of the calculation to its edit. ukazHodnoty walks this map and edit() looks
    // fields up in it with at(), which throws for a field that has no entry here.
    m_pole = {{D, EditD}, {S, EditS}, {T, EditT},         {O, EditO},
              {P, EditP}, {K, EditK}, {Odpad, EditODPAD}, {Vysledek, EditTJ}};
    // The area and the result are computed, so they take neither typing nor focus, whatever the
    // units are.
    for (TWqEdit *vystup : {EditO, EditTJ}) {
        vystup->setReadOnly(true);
        vystup->setFocusPolicy(Qt::NoFocus);
    }
    for (PoleKalkulacky pole : {D, S, T, P, K, Odpad})
        connect(edit(pole), &QLineEdit::editingFinished, this, &TQZ_F_SYS12::Vypocti);
    // The event filter catches F1 in the unit fields. textChanged also fires on setText, so a unit
    // picked from the list or preset by the caller takes the same path as a typed one.
    for (TWqEdit *jednotka : {EditZCEHO, EditNACO}) {
        jednotka->installEventFilter(this);
        connect(jednotka, &QLineEdit::textChanged, this, &TQZ_F_SYS12::NastavVstupy);
    }
    BtnPrevzeti->setDefault(true);
    BtnZpet->setShortcut(QKeySequence(Qt::Key_Escape));
    BtnZpet->setAutoDefault(false);
    connect(BtnPrevzeti, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnZpet, &QPushButton::clicked, this, &TQZ_F_SYS12::zpet);

    auto *layout = new QVBoxLayout(this);
    auto *jednotky = new QHBoxLayout;
    jednotky->addWidget(new QLabel(QStringLiteral("Výpočet - "), this));
    jednotky->addWidget(EditNACO);
    jednotky->addWidget(new QLabel(QStringLiteral("z"), this));
    jednotky->addWidget(EditZCEHO);
    layout->addLayout(jednotky);
    auto *mrizka = new QGridLayout;
    const std::pair<const char16_t *, TWqEdit *> radky[] = {
        {u"D = délka/výška bm:", EditD}, {u"Š = šířka bm:", EditS},     {u"T = tloušťka cm:", EditT},
        {u"O = obsah:", EditO},          {u"P = požadavek MJ:", EditP}, {u"K = koeficient:", EditK},
        {u"% - odpadu", EditODPAD},      {u"Výsledek:", EditTJ}};
    int radek = 0;
    for (const auto &[popisek, pole] : radky) {
        mrizka->addWidget(new QLabel(QString::fromUtf16(popisek), this), radek, 0);
        mrizka->addWidget(pole, radek++, 1);
    }
    layout->addLayout(mrizka);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BtnPrevzeti);
    tlacitka->addWidget(BtnZpet);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

TWqEdit *TQZ_F_SYS12::edit(PoleKalkulacky pole) const
{
    return m_pole.at(pole);
}

// The window is reused, so each run has to overwrite what the last one left. m_zpet must be
// cleared first, because Vypocti returns at once while it is set. The coefficient and the waste
// are only stored here; showEvent puts them into the calculation once exec shows the window.
void TQZ_F_SYS12::KalkulackaSpust(const QString &zceho, const QString &naco, double koef, double odp)
{
    m_zpet = false;
    koeficient = koef;
    odpad = odp;
    EditZCEHO->setReadOnly(false);
    EditZCEHO->setFocusPolicy(Qt::StrongFocus);
    EditZCEHO->setText(zceho);
    EditNACO->setText(naco);
    // A target unit given by the caller is fixed; an empty one is left for the user to fill in.
    // The source unit stays editable in both cases.
    EditNACO->setReadOnly(!naco.isEmpty());
    EditNACO->setFocusPolicy(naco.isEmpty() ? Qt::StrongFocus : Qt::NoFocus);
    // Called explicitly because setText emits no textChanged when the text is the same as in the
    // previous run.
    NastavVstupy();
    Vypocti();
    // The return value of exec is not used: zpet zeroes the result itself, and closing by the
    // title bar keeps the last one computed.
    exec();
}

double TQZ_F_SYS12::vysledek() const
{
    return static_cast<double>(m_vypocet.hodnota(PoleKalkulacky::Vysledek));
}

void TQZ_F_SYS12::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    p_in = EditZCEHO->text();
    p_out = EditNACO->text();
    StatusBar->SkryjChybu();
    switch (VypocetKalkulacky::pocatecniFokus(p_in, p_out)) {
    case FokusKalkulacky::NaCo:
        EditNACO->setFocus();
        break;
    case FokusKalkulacky::ZCeho:
        EditZCEHO->setFocus();
        break;
    case FokusKalkulacky::P:
        EditP->setFocus();
        break;
    case FokusKalkulacky::D:
        EditD->setFocus();
        break;
    }
    // Written to the calculation first and then shown, because Vypocti reads the inputs back from
    // the text of the fields.
    m_vypocet.nastav(PoleKalkulacky::K, koeficient);
    m_vypocet.nastav(PoleKalkulacky::Odpad, odpad);
    ukazHodnoty();
}

bool TQZ_F_SYS12::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts to the release of F1, and for the two unit fields only; other events go on to
    // QDialog.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (watched == EditZCEHO || watched == EditNACO) {
            vyberJednotku(static_cast<TWqEdit *>(watched));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TQZ_F_SYS12::vyberJednotku(TWqEdit *jednotka)
{
    const QString kod = VyberKodZCiselniku(CiselnikJednotek, jednotka->text());
    // A read-only unit can still be looked up in the list, but the choice does not replace it. An
    // empty code leaves the field as it was.
    if (!kod.isEmpty() && kod != jednotka->text() && !jednotka->isReadOnly())
        jednotka->setText(kod);
}

void TQZ_F_SYS12::NastavVstupy()
{
    p_in = EditZCEHO->text();
    p_out = EditNACO->text();
    // The units go in before nastavPristup asks m_vypocet which fields are editable, so that the
    // answer belongs to the new pair.
    m_vypocet.nastavJednotky(p_in, p_out);
    ukazHodnoty();
    nastavPristup();
}

void TQZ_F_SYS12::nastavPristup()
{
    using enum PoleKalkulacky;
    for (PoleKalkulacky pole : {D, S, T, P, K, Odpad}) {
        const bool upravitelne = m_vypocet.upravitelne(pole);
        edit(pole)->setReadOnly(!upravitelne);
        // Without a focus policy, Tab skips the locked fields.
        edit(pole)->setFocusPolicy(upravitelne ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void TQZ_F_SYS12::Vypocti()
{
    // zpet has already zeroed the result; computing again on a late editingFinished would make
    // vysledek return a number for a cancelled run.
    if (m_zpet)
        return;
    using enum PoleKalkulacky;
    for (PoleKalkulacky pole : {D, S, T, P, K, Odpad})
        m_vypocet.nastav(pole, VypocetKalkulacky::cislo(edit(pole)->text()));
    m_vypocet.vypocti();
    ukazHodnoty();
}

void TQZ_F_SYS12::ukazHodnoty()
{
    // Setting the text here starts no new computation: the inputs are wired to editingFinished,
    // which setText does not emit, and the unit fields are not in m_pole.
    for (const auto &[pole, vystup] : m_pole)
        vystup->setText(VypocetKalkulacky::text(m_vypocet.hodnota(pole), VypocetKalkulacky::desetiny(pole)));
}

void TQZ_F_SYS12::zpet()
{
    // The flag has to be set before reject, since hiding the window can take the focus from a
    // field and so call Vypocti.
    m_zpet = true;
    m_vypocet.nastav(PoleKalkulacky::Vysledek, 0);
    ukazHodnoty();
    reject();
}

// Esc, wherever the focus is, is the cancel button; closing by the title
// bar is not.
void TQZ_F_SYS12::keyPressEvent(QKeyEvent *event)
{
    // QDialog would answer Esc with a plain reject, which closes the window but leaves the
    // computed result in place; going through the button runs zpet.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        BtnZpet->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void VytvorSYS12()
{
    UschovaneOkno<TQZ_F_SYS12>::vytvor();
}

double Kalkulacka(const QString &zceho, const QString &naco, double koef, double odp)
{
    VytvorSYS12();
    TQZ_F_SYS12 &okno = *UschovaneOkno<TQZ_F_SYS12>::instance();
    okno.KalkulackaSpust(zceho, naco, koef, odp);
    return okno.vysledek();
}
