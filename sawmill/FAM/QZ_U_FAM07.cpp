/*
 * Issues the picked logs from stock under a movement code and shows the slip of the saved
 * document. The codes loaded into MD_Pohyb serve the pick list, the name beside the field and the
 * check in Uloz. Uloz writes the rows of MD_Vyber and leaves the result in vol_stav and
 * vol_doklad; Tisk reads both, so it has to follow a save or a caller that set them. zmena marks
 * edits, and reject asks about them before closing.
 */
#include "sawmill/FAM/QZ_U_FAM07.h"

#include "core/VelorError.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkaOkna.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace fam07
{
namespace
{
// The issue writes the log stock: the rights letter N of the overview.
const QString PravaVydeje = QStringLiteral("STM01");
const QString KodChyby = QStringLiteral("FAM07");
} // namespace
} // namespace fam07

TQZ_F_FAM07::TQZ_F_FAM07(QWidget *parent) : QDialog(parent)
{
    JenSystemoveMenu(*this);
    setWindowTitle(QStringLiteral("Výdej ze skladu kulatiny"));
    okna.ukazSeznam = VyberZeSeznamu;
    okna.nahled = [this](const VystupSestavy &vystup) { ZobrazSestavu(vystup, this); };

    AUloz = AkceOkna(this, QStringLiteral("F2 - Potvrdit"), QStringLiteral("Uložení výdeje"), Qt::Key_F2);
    ATisk = AkceOkna(this, QStringLiteral("F9 - Tisk výdejky"), QStringLiteral("Tisk výdejky"), Qt::Key_F9);
    AZpet = AkceOkna(this, QStringLiteral("Esc - Zpět"), QStringLiteral("Zpět"));
    connect(AUloz, &QAction::triggered, this, &TQZ_F_FAM07::Uloz);
    connect(ATisk, &QAction::triggered, this, &TQZ_F_FAM07::Tisk);
    connect(AZpet, &QAction::triggered, this, &TQZ_F_FAM07::reject);

    E_Pohyb = TWqEdit::Textove(this, 10);
    // The filter gives the field F1 for the pick list and refreshes the name when the focus leaves
    // it.
    E_Pohyb->installEventFilter(this);
    auto *tlacitkoPohybu = new QToolButton(this);
    tlacitkoPohybu->setText(QStringLiteral("..."));
    tlacitkoPohybu->setFocusPolicy(Qt::NoFocus);
    connect(tlacitkoPohybu, &QToolButton::clicked, this, &TQZ_F_FAM07::vyberPohyb);
    E_NPohybu = new QLabel(this);
    E_NPohybu->setMinimumWidth(260);
    E_Datum = new TWqDateEdit(this);
    // textEdited comes from typing only, not from setText. Text put in by code therefore leaves
    // zmena alone, and vyberPohyb has to set it itself.
    connect(E_Pohyb, &QLineEdit::textEdited, this, [this] { zmena = 1; });
    connect(E_Datum, &QLineEdit::textEdited, this, [this] { zmena = 1; });

    auto *pole = new QGridLayout;
    pole->addWidget(new QLabel(QStringLiteral("Druh výdeje"), this), 0, 0);
    auto *pohyb = new QHBoxLayout;
    pohyb->addWidget(E_Pohyb);
    pohyb->addWidget(tlacitkoPohybu);
    pohyb->addWidget(E_NPohybu, 1);
    pole->addLayout(pohyb, 0, 1);
    pole->addWidget(new QLabel(QStringLiteral("Datum"), this), 1, 0);
    pole->addWidget(E_Datum, 1, 1, Qt::AlignLeft);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ActionButton(QStringLiteral("F2 - Uložit"), AUloz, this));
    tlacitka->addWidget(ActionButton(ATisk->text(), ATisk, this));
    tlacitka->addWidget(ActionButton(AZpet->text(), AZpet, this));
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pole);
    layout->addStretch(1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);

    // A failed load is reported and the window is still built; as long as MD_Pohyb is empty, Uloz
    // refuses every code.
    try {
        MD_Pohyb = logIssueCodes();
    } catch (const VelorError &chyba) {
        ukazChybu(fam07::KodChyby, chyba);
    }
}

void TQZ_F_FAM07::VydejSpust()
{
    exec();
}

void TQZ_F_FAM07::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    StatusBar->SkryjChybu();
    E_Datum->setDate(QDate::currentDate());
    ukazNazevPohybu();
    setWindowTitle(QStringLiteral("Výdej ze skladu kulatiny : "));
    // Cleared after the date is filled in, so a window closed untouched asks nothing.
    zmena = 0;
    E_Pohyb->setFocus();
}

void TQZ_F_FAM07::ukazNazevPohybu()
{
    QString nazev;
    // The trimmed text is compared, so " 5 " finds code 5. Without a match nazev stays empty and
    // the old name is wiped.
    for (const LogIssueCode &kod : MD_Pohyb)
        if (QString::number(kod.kod) == E_Pohyb->text().trimmed())
            nazev = kod.obsah;
    E_NPohybu->setText(nazev);
}

void TQZ_F_FAM07::vyberPohyb()
{
    const QStringList nazvy = NazvyPoliSeznamu();
    SeznamKVyberu seznam;
    seznam.nastavPole({{nazvy.at(0), QStringLiteral("Kód pohybu"), 80, 10, Qt::AlignLeft},
                       {nazvy.at(1), QStringLiteral("Označení"), 300, 100, Qt::AlignLeft}});
    for (const LogIssueCode &kod : MD_Pohyb)
        seznam.pridejRadek({QString::number(kod.kod), kod.obsah});
    const int radek = okna.ukazSeznam(QStringLiteral("FAM07"), seznam, RadekSKodem(seznam, E_Pohyb->text()),
                                      QStringLiteral("Vyberte pohyb"), true, false);
    // Zero or less counts as nothing chosen: the code, its name and zmena stay as they were.
    if (radek <= 0)
        return;
    seznam.nastavAktualniRadek(radek);
    E_Pohyb->setText(seznam.aktualni(nazvy.at(0)));
    E_NPohybu->setText(seznam.aktualni(nazvy.at(1)));
    zmena = 1;
}

void TQZ_F_FAM07::Uloz()
{
    bool cislo = false;
    const int pohyb = E_Pohyb->text().trimmed().toInt(&cislo);
    // cislo has to be tested too: text that is no number converts to 0, which could otherwise
    // match a code 0.
    const bool nabizeny =
        cislo && std::any_of(MD_Pohyb.begin(), MD_Pohyb.end(), [pohyb](const LogIssueCode &k) { return k.kod == pohyb; });
    if (!nabizeny) {
        QApplication::beep();
        E_Pohyb->setFocus();
        StatusBar->ZobrazChybu(SpatnyPohybVydeje);
        return;
    }
    // A repeated F2 ends here, so the same rows are not issued twice.
    if (vol_stav == QLatin1String("ulozen"))
        return;
    if (!MaPravo(PravaProgramu(fam07::PravaVydeje), 2, u'N')) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return;
    }
    zmena = 0;
    int doklad = 0;
    try {
        // The cursor object belongs to the try block, so it is destroyed before a handler opens
        // its message.
        CekaciKurzor kurzor;
        doklad = UlozVydejKulatiny(MD_Vyber, pohyb, E_Datum->date());
    } catch (const VelorError &chyba) {
        // The error keeps its code and only gets a sentence put before its text. vol_stav is not
        // set on this path, so the save can be tried again.
        ukazChybuOperace(fam07::KodChyby,
                         VelorError(chyba.kod(), QStringLiteral("Doklad se nepodařilo zapsat!\n") + chyba.zprava()));
        return;
    }
    Upozorneni(QStringLiteral("Je uloženo s číslem dokladu ") + QString::number(doklad));
    vol_stav = QStringLiteral("ulozen");
    vol_doklad = doklad;
}

void TQZ_F_FAM07::Tisk()
{
    // Any text in vol_stav passes. That is how a reprint works: the caller sets vol_stav and
    // vol_doklad and calls Tisk without Uloz.
    if (vol_stav.isEmpty()) {
        Upozorneni(QStringLiteral("Doklad musí být nejprve uložen"));
        return;
    }
    try {
        const std::optional<VystupSestavy> vydejka = VydejkaKulatiny(vol_doklad);
        if (!vydejka) {
            Upozorneni(QStringLiteral("Nenalezly se žádné položky výdejky ") + QString::number(vol_doklad));
            return;
        }
        if (vol_zobrazSest)
            okna.nahled(*vydejka);
    } catch (const VelorError &chyba) {
        ukazChybu(fam07::KodChyby, chyba);
    }
}

// Esc, the Zpět action and the window's close button all end here through QDialog, so one question
// covers them. With zmena at 1 only Yes closes the window.
void TQZ_F_FAM07::reject()
{
    if (zmena == 1 && StandardniZprava(QStringLiteral("Zmena")) != QMessageBox::Yes)
        return;
    QDialog::reject();
}

bool TQZ_F_FAM07::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == E_Pohyb) {
        // Returning true consumes F1. FocusOut below is only watched and goes on to the field,
        // which needs it for its own handling.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            vyberPohyb();
            return true;
        }
        if (event->type() == QEvent::FocusOut)
            ukazNazevPohybu();
    }
    return QDialog::eventFilter(watched, event);
}
