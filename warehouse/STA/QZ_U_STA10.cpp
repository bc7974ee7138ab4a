/*
 * Enters an issue of goods from one warehouse: a header panel above the document's lines, which
 * are edited in a separate window made once in the constructor. KontrolaZahlavi tests the header
 * and stores the transfer movement in MZSpresun, and zapisDokladu later puts that value into the
 * posting header beside the contents of the fields. Akt_Stredisko, the issuing warehouse, is
 * handed to the line window anew each time a line is opened. The action that changes it is enabled
 * only while the document is new and has no lines.
 */
#include "warehouse/STA/QZ_U_STA10.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "services/Opravneni.h"
#include "warehouse/logic/IssuePosting.h"
#include "warehouse/STA/QZ_U_STA10D.h"
#include "warehouse/STA/StockLineFields.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// The button takes no focus, so a click on it leaves the cursor in the field it belongs to and
// does not count as leaving that field.
QToolButton *tlacitkoVyberu(QWidget *rodic)
{
    auto *tlacitko = new QToolButton(rodic);
    tlacitko->setText(QStringLiteral("..."));
    tlacitko->setFocusPolicy(Qt::NoFocus);
    return tlacitko;
}

QHBoxLayout *sTlacitkem(QWidget *pole, QToolButton *tlacitko)
{
    auto *radek = new QHBoxLayout;
    radek->addWidget(pole);
    radek->addWidget(tlacitko);
    return radek;
}
} // namespace

TQZ_F_STA10::TQZ_F_STA10(QWidget *parent)
    : StockDocumentWindow(parent, QStringLiteral("STA10"), QStringLiteral("Výdej ze skladu"), true)
{
    PanelZahlavi = new QGroupBox(this);
    auto *h = new QGridLayout(PanelZahlavi);
    E_VydSklad = PoleNazvu(PanelZahlavi);
    E_Datum = new TWqDateEdit(PanelZahlavi);
    E_Stredisko = TWqCurrencyEdit::CeleCislo(PanelZahlavi, 8, true);
    ButtonStredisko = tlacitkoVyberu(PanelZahlavi);
    E_Pohyb = TWqCurrencyEdit::CeleCislo(PanelZahlavi, 3, true);
    ButtonPohyb = tlacitkoVyberu(PanelZahlavi);
    E_PohybN = PoleNazvu(PanelZahlavi);
    E_Zakazka = TWqCurrencyEdit::CeleCislo(PanelZahlavi, 8, true);
    E_OBDOBI = PoleNazvu(PanelZahlavi);
    h->addWidget(new QLabel(QStringLiteral("Vydávající sklad"), PanelZahlavi), 0, 0);
    h->addWidget(E_VydSklad, 0, 1);
    h->addWidget(new QLabel(QStringLiteral("Datum"), PanelZahlavi), 0, 2);
    h->addWidget(E_Datum, 0, 3);
    h->addWidget(new QLabel(QStringLiteral("Přijímající : Sklad/středisko"), PanelZahlavi), 1, 0);
    h->addLayout(sTlacitkem(E_Stredisko, ButtonStredisko), 1, 1);
    h->addWidget(new QLabel(QStringLiteral("Pohyb"), PanelZahlavi), 2, 0);
    h->addLayout(sTlacitkem(E_Pohyb, ButtonPohyb), 2, 1);
    h->addWidget(E_PohybN, 2, 2, 1, 2);
    h->addWidget(new QLabel(QStringLiteral("Zakázka/výrobek"), PanelZahlavi), 3, 0);
    h->addWidget(E_Zakazka, 3, 1);
    h->addWidget(new QLabel(QStringLiteral("Období"), PanelZahlavi), 3, 2);
    h->addWidget(E_OBDOBI, 3, 3);
    pridejNadMrizku(PanelZahlavi);

    AZmenaSkladu = AkceOkna(this, QStringLiteral("Změna vydávajícího skladu"),
                            QStringLiteral("Změna vydávajícího skladu"));
    AZmenaSkladu->setIconText(QStringLiteral("Změna skladu"));
    connect(AZmenaSkladu, &QAction::triggered, this, [this] { ZmenaSkladu(VyberZeSeznamu); });
    MenuAplikace->insertAction(ANastaveniPrehledu, AZmenaSkladu);
    Lista->insertAction(AHelp, AZmenaSkladu);

    connect(ButtonStredisko, &QToolButton::clicked, this, [this] { f1(E_Stredisko); });
    connect(ButtonPohyb, &QToolButton::clicked, this, [this] { f1(E_Pohyb); });
    // The filter brings F1 and the leaving of a field to eventFilter. Typing in a field hides the
    // last error, which may no longer hold for the new text.
    for (QWidget *pole : poleZahlavi()) {
        pole->installEventFilter(this);
        if (auto *edit = qobject_cast<TWqEdit *>(pole))
            connect(edit, &QLineEdit::textChanged, this, [this] { StatusBar->SkryjChybu(); });
    }

    // The line window exists before the movement types are read, so a failed read still leaves a
    // complete window, with the error shown and the pick list not filled.
    m_radek = new TQZ_F_STA10D(*this, this);
    try {
        NactiPohyby();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

// The header fields the user may fill in. The event filter and the read-only switching both go by
// this list, so a new input field has to be added here to get F1, leaving and locking.
QList<QWidget *> TQZ_F_STA10::poleZahlavi() const
{
    return {E_Datum, E_Stredisko, E_Pohyb, E_Zakazka};
}

// The test for null is needed: in SQL a null vydej makes "not in (1, 2)" unknown, and the movement
// type would drop out of the list. Of the codes, 49 is left out and 50 is the first that can
// appear.
void TQZ_F_STA10::NactiPohyby()
{
    MD_Pohyb.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód pohybu"), 80, 10},
                         {QStringLiteral("obsah"), QStringLiteral("Označení"), 300, 100}});
    // The sale kinds (VYDEJ 1 and 2) are issued through invoices, not here.
    QSqlQuery pohyby = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                 QStringLiteral("select kod, obsah from cis09 where kod > 49 and "
                                                "(vydej is null or vydej not in (1, 2)) order by kod"));
    while (pohyby.next())
        MD_Pohyb.pridejRadek({pohyby.value(0).toString(), pohyby.value(1).toString()});
}

// The warehouse is set before the title, which reads it. A title that cannot be looked up is
// reported, and the window still opens.
void TQZ_F_STA10::SkladVydejSpust()
{
    Akt_Stredisko = Relace().AktualniStredisko;
    try {
        NastavTitulek();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
    Spust();
}

void TQZ_F_STA10::NastavTitulek()
{
    const QString kod = QString::number(Akt_Stredisko);
    setWindowTitle(QStringLiteral("Výdej ze skladu ") + kod + QStringLiteral("  ") +
                   HodnotaCiselniku(1, kod, QString(), true));
}

// Clears what belongs to one document. MZSpresun goes back to 0 with the movement type, so that
// the transfer of the previous document is not carried over; KontrolaZahlavi sets it again.
void TQZ_F_STA10::vycistiZahlavi()
{
    E_Datum->setDate(QDate::currentDate());
    E_Pohyb->clear();
    E_PohybN->clear();
    E_Stredisko->clear();
    E_Zakazka->clear();
    E_OBDOBI->setText(Relace().AktualniObdobi);
    MZSpresun = 0;
}

// Outside StavNova the whole header is locked. The change of warehouse also needs a document
// without lines, because each line takes its price and stock value from a card of the issuing
// warehouse and would not fit another one.
void TQZ_F_STA10::nastavAkceDokladu()
{
    const bool nova = doklad().stav() == StavNova;
    E_VydSklad->setText(QString::number(Akt_Stredisko));
    PanelZahlavi->setEnabled(nova);
    for (QWidget *pole : poleZahlavi())
        NastavCteni(pole, !nova);
    ButtonStredisko->setEnabled(nova);
    ButtonPohyb->setEnabled(nova);
    AZmenaSkladu->setEnabled(nova && doklad().prazdny());
}

QWidget *TQZ_F_STA10::poleKontroly(IssueHeaderField pole) const
{
    switch (pole) {
    case IssueHeaderField::Obdobi:
        return E_OBDOBI;
    case IssueHeaderField::Pohyb:
        return E_Pohyb;
    case IssueHeaderField::Prijimajici:
        return E_Stredisko;
    case IssueHeaderField::Datum:
        return E_Datum;
    }
    return nullptr;
}

// The leading :: calls the free function; without it the name would find this method. The transfer
// movement comes back in prevod and is stored before the result is looked at, so MZSpresun follows
// the last check that ran to its end, whether it passed or not. A database error counts as a
// failed check.
bool TQZ_F_STA10::KontrolaZahlavi()
{
    try {
        const IssueHeaderInput vstup{E_OBDOBI->text(), E_Pohyb->text(), E_Stredisko->text(), Akt_Stredisko};
        int prevod = 0;
        const auto selhani = ::KontrolaZahlavi(
            vstup, [this] { return KontrolaDatumu(*E_Datum); }, prevod);
        MZSpresun = prevod;
        if (!selhani)
            return true;
        StatusBar->ZobrazChybu(selhani->text);
        QApplication::beep();
        poleKontroly(selhani->pole)->setFocus();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
    return false;
}

// Asks until a warehouse is accepted or the choice is given up with 0, which keeps the present
// one. A refused warehouse is followed by a message and another offer, but only when there is more
// than one: a single warehouse would come back at once and the loop would never end.
void TQZ_F_STA10::ZmenaSkladu(const UkazSeznam &ukaz)
{
    try {
        // A single warehouse is returned without asking: no second try then.
        const bool vice = NabidkaSkladu(false, Relace().AktualniStredisko).radky.size() > 1;
        for (;;) {
            const int sklad = VyberSkladu(Akt_Stredisko, false, ukaz);
            if (sklad == 0)
                break;
            // The right is the second character of the string: "NA" is accepted, while "AN" or a
            // lone "A" is refused, since mid(1, 1) then gives "N" or nothing.
            if (PravaDat(QStringLiteral("SKL"), QString::number(sklad)).mid(1, 1) == QLatin1String("A")) {
                Akt_Stredisko = sklad;
                break;
            }
            if (!vice)
                break;
            ukazZpravu(
                {TitulekUpozorneni, QStringLiteral("K tomuto skladu nemáte přístup"), QMessageBox::Warning});
        }
        StatusBar->SkryjChybu();
        NastavAkce();
        NastavTitulek();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

void TQZ_F_STA10::nazevPohybu()
{
    E_PohybN->setText(HodnotaCiselniku(9, E_Pohyb->text(), QString(), true));
}

// F1 or the "..." button on a header field; a read-only field offers nothing. A choice given up
// leaves the field as it was.
void TQZ_F_STA10::f1(QObject *pole)
{
    if (!JeEditovatelne(pole))
        return;
    if (pole == E_Pohyb) {
        if (VyberZeSeznamu(JmenoFormu, MD_Pohyb, RadekSKodem(MD_Pohyb, E_Pohyb->text().trimmed()),
                           QStringLiteral("Vyberte pohyb"), true, false) > 0) {
            E_Pohyb->setText(MD_Pohyb.aktualni(QStringLiteral("kod")));
            E_PohybN->setText(MD_Pohyb.aktualni(QStringLiteral("obsah")));
        }
    } else if (pole == E_Stredisko) {
        // The receiver of a transfer is picked from the warehouses, that of another movement from
        // the centres. The movement is read from the field and not from MZSpresun, which is set
        // only when the header is checked and may still belong to an earlier movement type.
        const int kod = PohybPrevodu(E_Pohyb->text()) != 0 ? VyberSkladu(Akt_Stredisko, true)
                                                           : VyberStrediska(Akt_Stredisko);
        if (kod != 0)
            E_Stredisko->setAsInteger(kod);
    } else if (pole == E_Zakazka) {
        const QString zakazka = VyberZakazky(E_Zakazka->text());
        if (!zakazka.isEmpty())
            E_Zakazka->setText(zakazka);
    }
}

// F1 is consumed here, while leaving a field also goes on to the base class, which still has to
// see the event. Errors are caught on the spot because Qt does not support exceptions thrown out
// of an event handler.
bool TQZ_F_STA10::eventFilter(QObject *watched, QEvent *event)
{
    if (poleZahlavi().contains(qobject_cast<QWidget *>(watched))) {
        try {
            switch (UdalostPoleRadku(watched, event, isVisible())) {
            case UdalostPole::F1:
            case UdalostPole::F1Ctrl:
                f1(watched);
                return true;
            case UdalostPole::Opusteni:
                if (watched == E_Pohyb)
                    nazevPohybu();
                break;
            case UdalostPole::Zadna:
                break;
            }
        } catch (const VelorError &chyba) {
            ukazChybu(kodChybyZapisu(), chyba);
        }
    }
    return StockDocumentWindow::eventFilter(watched, event);
}

// The warehouse is passed before each opening, because the line window is kept and ZmenaSkladu may
// have changed it since the last line.
int TQZ_F_STA10::ukazRadek(TTypAkce akce)
{
    m_radek->Akt_stred = Akt_Stredisko;
    return m_radek->SpustDetail(akce);
}

// Builds the posting header from the fields as they stand. MZSpresun is the exception: it comes
// from the last KontrolaZahlavi, so the check has to run after the last change of the movement
// type. The date is posted as midnight of the day, and the movement code is returned along with
// the result of the posting.
StockDocument::Zauctovani TQZ_F_STA10::zapisDokladu(const TSkladPrijemData &radky)
{
    HlavickaVydeje hlavicka;
    hlavicka.stredisko = Akt_Stredisko;
    hlavicka.stredPrij = static_cast<int>(E_Stredisko->asInteger());
    hlavicka.pohyb = static_cast<int>(E_Pohyb->asInteger());
    hlavicka.pohybPrevodu = MZSpresun;
    hlavicka.obdobi = E_OBDOBI->text().trimmed().toInt();
    hlavicka.datum = QDateTime(E_Datum->date(), QTime(0, 0));
    hlavicka.zakazka = static_cast<int>(E_Zakazka->asInteger());
    return {ZapisVydeje(radky, hlavicka, [] { PrubehPosun(); }), hlavicka.pohyb};
}

TQZ_F_STA10 &VytvorSTA10()
{
    return UschovaneOkno<TQZ_F_STA10>::vytvor(VstupyFrame::ZapisNastaveni::STA10);
}
