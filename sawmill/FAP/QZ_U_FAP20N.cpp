/*
 * Edits the header of a sawn-timber transfer: movement, receiving store or centre, stock account,
 * order and date. showEvent fills the edits from the document's header and the vol_ fields, and
 * Uloz writes them back only after SawnTransferHeader has checked them, so leaving with Esc
 * changes neither. The movement code steers the rest: druhPrevodu derives MZSPresun and scitat
 * from it, which choose the picker for the receiving side and are handed to the document on
 * saving. The caller reads the outcome from vol_navrat.
 */
#include "sawmill/FAP/QZ_U_FAP20N.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "sawmill/logic/SawnSaleDocument.h"
#include "sawmill/logic/SawnTransferHeader.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaZahlaviPrevodu = QStringLiteral("ERR4609");
} // namespace

TQZ_F_FAP20N::TQZ_F_FAP20N(QWidget *parent, SawnSaleDocument &doklad) : QDialog(parent), m_doklad(doklad)
{
    setWindowTitle(QStringLiteral("Výdej ze skladu řeziva"));
    E_Pohyb = new TWqComboEdit(this);
    E_Stredisko = new TWqComboEdit(this);
    E_Uzas = new TWqComboEdit(this);
    E_Zakazka = new TWqEdit(this);
    E_Datum = new TWqDateEdit(this);
    E_NPohybu = new QLabel(this);
    E_NStredisko = new QLabel(this);
    E_NUzas = new QLabel(this);

    auto *mrizka = new QGridLayout;
    // One entry makes one grid row; nullptr in the third place means that the row has no name
    // beside its edit.
    const std::tuple<QString, QWidget *, QLabel *> radky[] = {
        {QStringLiteral("Druh výdeje"), E_Pohyb, E_NPohybu},
        {QStringLiteral("Přij. sklad/středisko"), E_Stredisko, E_NStredisko},
        {QStringLiteral("Účet zásob"), E_Uzas, E_NUzas},
        {QStringLiteral("Zakázka/výrobek"), E_Zakazka, nullptr},
        {QStringLiteral("Datum"), E_Datum, nullptr}};
    int radek = 0;
    for (const auto &[popis, edit, nazev] : radky) {
        auto *label = new QLabel(popis, this);
        label->setBuddy(edit);
        mrizka->addWidget(label, radek, 0);
        mrizka->addWidget(edit, radek, 1);
        if (nazev)
            mrizka->addWidget(nazev, radek, 2);
        ++radek;
    }
    mrizka->setColumnStretch(2, 1);

    QAction *AUloz = AkceOkna(this, QStringLiteral("Potvrdit"), QStringLiteral("Potvrzení"), QKeySequence(Qt::Key_F2));
    QAction *AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    connect(AUloz, &QAction::triggered, this, &TQZ_F_FAP20N::Uloz);
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ActionButton(QStringLiteral("F2 - Potvrdit"), AUloz, this));
    tlacitka->addWidget(ActionButton(QStringLiteral("Esc - Zpět"), AZpet, this));
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mrizka);
    layout->addStretch(1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);

    connect(E_Pohyb, &TWqComboEdit::buttonClicked, this, &TQZ_F_FAP20N::VyberPohybu);
    connect(E_Stredisko, &TWqComboEdit::buttonClicked, this, &TQZ_F_FAP20N::VyberStrediska);
    connect(E_Uzas, &TWqComboEdit::buttonClicked, this, &TQZ_F_FAP20N::VyberUctu);
    // The first argument says which code list the name comes from: 9 for the movement, 1 for the
    // centre, 4 for the account. showEvent and the pickers use the same numbers, so a change has
    // to be made in all of them.
    connect(E_Pohyb, &QLineEdit::editingFinished, this, [this] { ukazNazev(9, E_Pohyb->text(), E_NPohybu); });
    connect(E_Stredisko, &QLineEdit::editingFinished, this,
            [this] { ukazNazev(1, E_Stredisko->text(), E_NStredisko); });
    connect(E_Uzas, &QLineEdit::editingFinished, this, [this] { ukazNazev(4, E_Uzas->text(), E_NUzas); });
    // The casts are needed because a braced list in a range-for must hold a single type, and these
    // pointers are of different classes.
    for (TWqEdit *e : {static_cast<TWqEdit *>(E_Pohyb), static_cast<TWqEdit *>(E_Stredisko),
                       static_cast<TWqEdit *>(E_Uzas), E_Zakazka, static_cast<TWqEdit *>(E_Datum)}) {
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this] { zmena = true; });
    }
    // Read once for the life of the window and used both by the movement picker and by the check
    // in Uloz. A failure is reported, but the window is still built.
    try {
        MD_Pohyb = SawnTransferHeader::pohybyVydeje();
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaZahlaviPrevodu, chyba);
    }
    resize(620, 260);
}

// An empty code clears the name without a lookup. When the lookup fails the name is cleared too,
// so that the name of the previous code does not stay beside the new one, and the reason goes to
// the status bar instead of a message box, as this also runs on leaving an edit.
void TQZ_F_FAP20N::ukazNazev(int ciselnik, const QString &kod, QLabel *nazev)
{
    try {
        nazev->setText(kod.trimmed().isEmpty() ? QString() : HodnotaCiselniku(ciselnik, kod.trimmed(), {}, true));
    } catch (const VelorError &chyba) {
        nazev->clear();
        StatusBar->ZobrazChybu(chyba.zprava());
    }
}

void TQZ_F_FAP20N::showEvent(QShowEvent *event)
{
    // Hidden before the names are looked up, so that an error from one of those lookups stays
    // visible.
    StatusBar->SkryjChybu();
    vol_navrat = false;
    const TFakturaHlavicka &h = m_doklad.VetaHlavicka;
    // Zero stands for "not entered" in the header and in the vol_ texts, and is shown as an empty
    // edit: movement 0 gives an empty text, movement 12 gives "12".
    E_Pohyb->setText(h.pohyb == 0 ? QString() : QString::number(h.pohyb));
    E_Datum->setDate(h.datum.date());
    E_Stredisko->setText(vol_stredisko_prij == QLatin1String("0") ? QString() : vol_stredisko_prij);
    E_Uzas->setText(vol_uzas == QLatin1String("0") ? QString() : vol_uzas);
    E_Zakazka->setText(h.zakazka == 0 ? QString() : QString::number(h.zakazka));
    ukazNazev(9, E_Pohyb->text(), E_NPohybu);
    ukazNazev(4, E_Uzas->text(), E_NUzas);
    ukazNazev(1, E_Stredisko->text(), E_NStredisko);
    setWindowTitle(QStringLiteral("Výdej ze skladu řeziva : ") + vol_stredisko_puv);
    // Cleared after the edits are loaded, so only what the user does from now on leads to the
    // question on closing.
    zmena = false;
    QDialog::showEvent(event);
    E_Pohyb->setFocus();
}

void TQZ_F_FAP20N::VyberPohybu()
{
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód pohybu"), 80, 10, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Označení"), 300, 100, Qt::AlignLeft}});
    // Rows count from 1. The count taken right after adding a row is that row's own number, so a
    // match on the third movement starts the list at 3; a code not found leaves the cursor on the
    // first row.
    int start = 1;
    for (const auto &[kod, obsah] : MD_Pohyb) {
        seznam.pridejRadek({kod, obsah});
        if (kod == E_Pohyb->text().trimmed())
            start = seznam.pocetRadku();
    }
    const int vybrany = VyberZeSeznamu(QStringLiteral("FAP20N"), seznam, start, QStringLiteral("Vyberte pohyb"), true,
                                       false);
    // Zero or less means nothing was chosen. The name is copied from the chosen row, which saves a
    // lookup.
    if (vybrany > 0) {
        E_Pohyb->setText(seznam.hodnota(vybrany, QStringLiteral("kod")));
        E_NPohybu->setText(seznam.hodnota(vybrany, QStringLiteral("obsah")));
        zmena = true;
    }
}

// The movement has to be known first, since it decides whether a centre or a store is offered. If
// druhPrevodu throws for the code entered, the message is shown and no picker opens.
void TQZ_F_FAP20N::VyberStrediska()
{
    try {
        const SawnTransferHeader::Druh druh = SawnTransferHeader::druhPrevodu(E_Pohyb->text());
        MZSPresun = druh.MZSPresun;
        const int vychozi = Relace().AktualniStredisko;
        // The leading :: is required: inside this class the plain name means this method, not the
        // picker function.
        const int kod = druh.scitat ? ::VyberStrediska(vychozi) : VyberSkladu(vychozi, true);
        // Zero means that the picker was left without a choice; a read-only edit keeps its value
        // whatever was picked.
        if (kod == 0 || E_Stredisko->isReadOnly())
            return;
        E_Stredisko->setText(QString::number(kod));
        ukazNazev(1, E_Stredisko->text(), E_NStredisko);
        zmena = true;
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaZahlaviPrevodu, chyba);
    }
}

void TQZ_F_FAP20N::VyberUctu()
{
    const QString kod = VyberKodZCiselniku(4, E_Uzas->text());
    // Leaving the picker or choosing the same account again does not count as a change.
    if (kod.isEmpty() || kod == E_Uzas->text())
        return;
    E_Uzas->setText(kod);
    ukazNazev(4, kod, E_NUzas);
    zmena = true;
}

// Checks first, then writes, then closes. Each failure returns before accept, so the window stays
// open with the texts as typed.
void TQZ_F_FAP20N::Uloz()
{
    try {
        const auto kontrola =
            SawnTransferHeader::zkontroluj(E_Pohyb->text(), E_Stredisko->text(), vol_stredisko_puv, MD_Pohyb);
        // The two flags are derived from the movement code, so they are worked out only when the
        // check does not point at that code. This happens before the error test, so they also
        // follow the movement when the receiving side is refused.
        if (kontrola.edit != SawnTransferHeader::Edit::Pohyb) {
            const SawnTransferHeader::Druh druh = SawnTransferHeader::druhPrevodu(E_Pohyb->text());
            MZSPresun = druh.MZSPresun;
            scitat = druh.scitat;
        }
        if (!kontrola.chyba.isEmpty()) {
            StatusBar->ZobrazChybu(kontrola.chyba);
            (kontrola.edit == SawnTransferHeader::Edit::Pohyb ? E_Pohyb : E_Stredisko)->setFocus();
            return;
        }
        // Converted ahead of the first assignment, so that an error raised here leaves the header
        // and the vol_ fields untouched.
        const int zakazka = TextNaCele(E_Zakazka->text());
        TFakturaHlavicka &h = m_doklad.VetaHlavicka;
        vol_stredisko_prij = E_Stredisko->text().trimmed();
        // An empty account is kept as "0", which showEvent turns back into an empty edit.
        vol_uzas = E_Uzas->text().trimmed().isEmpty() ? QStringLiteral("0") : E_Uzas->text().trimmed();
        h.pohyb = TextNaCele(E_Pohyb->text());
        // The name is taken from the label, so it is the one last looked up or picked for the
        // movement.
        h.pohyb_n = E_NPohybu->text();
        h.zakazka = zakazka;
        // The typed date is the document's, also of its movements.
        if (E_Datum->date().isValid()) {
            // The time is set to midnight, so both dates carry the day alone. When the edit holds
            // no valid date, the header keeps the two it had.
            h.datum = QDateTime(E_Datum->date(), QTime(0, 0));
            h.dat_vys = h.datum;
        }
        // Until here the flags live only in this window; the document gets them together with the
        // header they belong to.
        m_doklad.MZSpresun = MZSPresun;
        m_doklad.scitatBaliky = scitat;
    } catch (const VelorError &chyba) {
        StatusBar->ZobrazChybu(chyba.zprava());
        return;
    }
    // Set before accept, which closes the window; showEvent clears it again at the next showing.
    vol_navrat = true;
    zmena = false;
    accept();
}

void TQZ_F_FAP20N::done(int vysledek)
{
    // Only a rejected close with unsaved changes is asked about. Any answer but Yes returns
    // without the base call, which keeps the window open.
    if (vysledek == QDialog::Rejected && zmena && StandardniZprava(QStringLiteral("Zmena")) != QMessageBox::Yes)
        return;
    QDialog::done(vysledek);
}

bool TQZ_F_FAP20N::eventFilter(QObject *watched, QEvent *event)
{
    // F1 does the same as the button of the three combo edits. The order and the date have no
    // picker here, so their F1 goes on to the base class.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (watched == E_Pohyb)
            VyberPohybu();
        else if (watched == E_Stredisko)
            VyberStrediska();
        else if (watched == E_Uzas)
            VyberUctu();
        else
            return QDialog::eventFilter(watched, event);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
