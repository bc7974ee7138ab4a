/*
 * Runs the stock overview, a list of stock cards whose query comes from one sort order, the inputs
 * belonging to that order and a state filter. Menu choices, typed texts and the warehouse and date
 * inputs all end in NactiSeznam; filtr and dotazSeznamu turn the current state into the query for
 * the base class's load. Klic holds the current card, from which the movements, the prices and the
 * deletion start. Code that changes the inputs has to block their signals, or a text change starts
 * a load of its own. The order and the filter are restored in the constructor and handed out for
 * saving by polozkyNastaveni.
 */
#include "warehouse/STA/QZ_U_STA01.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "services/Meny.h"
#include "warehouse/POH/QZ_U_POH01.h"
#include "warehouse/logic/StockCardDeletion.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolBar>

namespace
{
// The action has okno as its parent, which frees it, and joins the window's own actions besides
// any menu or toolbar it is put in later. One hint serves both the tooltip and the status line.
QAction *akcePrehledu(QWidget *okno, const QString &text, const QString &napoveda)
{
    auto *a = new QAction(text, okno);
    a->setToolTip(napoveda);
    a->setStatusTip(napoveda);
    okno->addAction(a);
    return a;
}

// An input of digits only (warehouse, stock account).
TWqEdit *ciselnyVstup(QWidget *rodic, int delka)
{
    TWqEdit *edit = TWqEdit::Textove(rodic, delka);
    // The pattern also accepts an empty text, so the input can be emptied again. A validator
    // limits typing, not setText, and znakDoHledani tests for digits itself.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}
} // namespace

TQZ_F_STA01::TQZ_F_STA01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("STA01"))
{
    Klic.Init();
    // PohybySpust takes no arguments, so the kept movement browser has to be given the card's
    // warehouse, code and account before it is started. Pohyby calls this function through okna,
    // where it can be replaced.
    okna.pohybyKarty = [](int stredisko, const QString &cvyr, int ucetZasob) {
        TQZ_F_POH01 &pohyby = VytvorPOH01();
        pohyby.vol_Funkce = QStringLiteral("SKLAD");
        pohyby.vol_Sklad = stredisko;
        pohyby.vol_Cvyr = cvyr;
        pohyby.vol_Ucet_zasob = ucetZasob;
        pohyby.PohybySpust();
    };
    resize(900, 560);
    ADetail->setText(QStringLiteral("Přehled cen"));
    ADetail->setToolTip(QStringLiteral("Přehled cen"));
    ADetail->setStatusTip(ADetail->toolTip());
    // A second name for the same action, not a new one: what NastavTlacitka does to APrehledCen
    // happens to ADetail, and ProvedAkci answers AkceDetail with the prices.
    APrehledCen = ADetail;
    AZruseni->setText(QStringLiteral("Zrušení prázdné skladové položky"));
    AZruseni->setToolTip(QStringLiteral("Zruší položku s nulovým stavem, bez pohybů"));
    AZruseni->setStatusTip(AZruseni->toolTip());
    // An empty key sequence takes the shortcut away, so the deletion has to be chosen
    // deliberately.
    AZruseni->setShortcut(QKeySequence());
    // The overview has no detail of its own: no new card and no change here.
    for (QAction *a : {ANovy, AOprava}) {
        a->setEnabled(false);
        removeAction(a);
    }
    APohyby = akcePrehledu(this, QStringLiteral("Pohyby"), QStringLiteral("Pohyby k položce"));
    ANastaveniPrehledu =
        akcePrehledu(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    connect(APohyby, &QAction::triggered, this, &TQZ_F_STA01::Pohyby);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });

    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    m_polozkyTrideni = naplnVolby(*MTrideni, *this, stockSortTexts(), &StockSortText::order,
                                  [this](auto h) { NastavTrideni(h); });
    MFiltr = new QMenu(QStringLiteral("&Filtr"), this);
    m_polozkyFiltru = naplnVolby(*MFiltr, *this, stockStateTexts(), &StockStateText::filter,
                                 [this](auto h) { NastavFiltr(h); });
    // Has to follow the creation of both menus and of the two actions, because they are inserted
    // there.
    vytvorNabidky();

    ButtonNastav->hide();
    ButtonZobrazitVse = new QPushButton(QStringLiteral("Zobrazit vše"), PanelVYBER);
    ButtonZobrazitVse->setAutoDefault(false);
    connect(ButtonZobrazitVse, &QPushButton::clicked, this, &TQZ_F_STA01::ZobrazitVse);
    LabelFiltr = new QLabel(PanelVYBER);
    EditCVYR = TWqEdit::Textove(PanelVYBER, 13, true);
    EditNVYR = TWqEdit::Textove(PanelVYBER, 50);
    EditSTREDISKO = ciselnyVstup(PanelVYBER, 8);
    EditDAT_POH = new TWqDateEdit(PanelVYBER);
    EditDAT_POH->setDate(StockDateFilterDefault);
    EditUCET = ciselnyVstup(PanelVYBER, 10);
    EditUCCVYR = TWqEdit::Textove(PanelVYBER, 13, true);
    EditUCNVYR = TWqEdit::Textove(PanelVYBER, 50);
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(ButtonZobrazitVse);
    panel->addWidget(LabelFiltr);
    for (QWidget *vstup : std::initializer_list<QWidget *>{EditCVYR, EditNVYR, EditSTREDISKO, EditDAT_POH,
                                                           EditUCET, EditUCCVYR, EditUCNVYR}) {
        panel->addWidget(vstup);
        vstup->hide();
        // The filter brings the keys of these inputs, and the loss of focus of the date, to
        // eventFilter.
        vstup->installEventFilter(this);
    }
    panel->addStretch(1);
    // Every change of a text input loads the list; the warehouse when it is left.
    for (TWqEdit *edit : {EditCVYR, EditNVYR, EditUCET, EditUCCVYR, EditUCNVYR})
        connect(edit, &QLineEdit::textChanged, this, [this] { NactiSeznam(); });
    // Loading while typing would ask for warehouse 1 on the way to warehouse 12, so the load waits
    // for the end of editing. An input hidden by a change of order must not load the list.
    connect(EditSTREDISKO, &QLineEdit::editingFinished, this, [this] {
        if (EditSTREDISKO->isVisible())
            NactiSeznam();
    });

    // The order and the filter saved at the end of the last run.
    try {
        // Set directly, because NastavTrideni and NastavFiltr would load the list already in the
        // constructor. If the first read fails, both members keep their defaults, Code and All; if
        // the second fails, the order just read stays.
        m_trideni = stockSortOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")));
        m_filtrStavu = stockStateOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("filtr")));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    for (const auto &[akce, order] : m_polozkyTrideni)
        akce->setChecked(order == m_trideni);
    for (const auto &[akce, filter] : m_polozkyFiltru)
        akce->setChecked(filter == m_filtrStavu);
}

void TQZ_F_STA01::vytvorNabidky()
{
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        menu.addMenu(QStringLiteral("&Položka"))->addAction(APohyby);
        menu.addMenu(MTrideni);
        menu.addMenu(MFiltr);
    });
    nastavMistniNabidku({APohyby, APrehledCen, nullptr, AZruseni, nullptr, AZpet});

    // Clearing takes the actions off the bar without deleting them, so they go on working in the
    // menus.
    toolBar()->clear();
    toolBar()->addActions({AZpet, APohyby, AHelp});
}

// The currency mark is part of the list's query, so it is read before the base class prepares the
// window. A failed read is reported and the last known mark stays, at first "Kč"; the preparation
// then goes on.
bool TQZ_F_STA01::Priprav()
{
    try {
        m_znackaMeny = ZnackaAktualniMeny();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    ukazFiltr();
    return SeznamOkno::Priprav();
}

// Decides which inputs ukazFiltr shows and which ones NastavTrideni leaves filled. The switches in
// filtr and znakDoHledani make the same pairing, so a new order has to be added to all three.
// EditUCET belongs to both account orders.
QList<QWidget *> TQZ_F_STA01::vstupyTrideni(StockSortOrder order) const
{
    switch (order) {
    case StockSortOrder::Code:
        return {EditCVYR};
    case StockSortOrder::Name:
        return {EditNVYR};
    case StockSortOrder::Warehouse:
        return {EditSTREDISKO};
    case StockSortOrder::LastMovement:
        return {EditDAT_POH};
    case StockSortOrder::AccountCode:
        return {EditUCET, EditUCCVYR};
    case StockSortOrder::AccountName:
        return {EditUCET, EditUCNVYR};
    }
    return {};
}

void TQZ_F_STA01::ukazFiltr()
{
    const QList<QWidget *> vstupy = vstupyTrideni(m_trideni);
    for (QWidget *vstup : std::initializer_list<QWidget *>{EditCVYR, EditNVYR, EditSTREDISKO, EditDAT_POH,
                                                           EditUCET, EditUCCVYR, EditUCNVYR})
        vstup->setVisible(vstupy.contains(vstup));
    LabelFiltr->setText(stockSortText(m_trideni).label);
}

// Inputs shared by the old and the new order keep their text. Going from AccountCode to
// AccountName with account 132 entered, EditUCET stays at 132 while EditUCCVYR is emptied, and the
// list is loaded once at the end.
void TQZ_F_STA01::NastavTrideni(StockSortOrder order)
{
    setWindowTitle(QStringLiteral("Přehled zásob"));
    filtrRetezec = false;
    m_trideni = order;
    for (const auto &[akce, poradi] : m_polozkyTrideni)
        akce->setChecked(poradi == order);
    ukazFiltr();
    const QList<QWidget *> vstupy = vstupyTrideni(order);
    for (TWqEdit *edit : {EditCVYR, EditNVYR, EditSTREDISKO, EditUCET, EditUCCVYR, EditUCNVYR}) {
        if (!vstupy.contains(edit)) {
            // Without the blocker, clear would emit textChanged and load the list for each text
            // input that was not empty.
            const QSignalBlocker ticho(edit);
            edit->clear();
        }
    }
    if (order != StockSortOrder::LastMovement)
        EditDAT_POH->setDate(StockDateFilterDefault);
    NactiSeznam();
}

// Passing the unchanged order on to NastavTrideni keeps the texts of its inputs, so the new state
// filter applies together with what has already been typed.
void TQZ_F_STA01::NastavFiltr(StockStateFilter filter)
{
    m_filtrStavu = filter;
    for (const auto &[akce, filtr] : m_polozkyFiltru)
        akce->setChecked(filtr == filter);
    NastavTrideni(m_trideni);
}

// The order and the state filter are left alone, so with a filter other than All the list still
// shows only the cards of that state.
void TQZ_F_STA01::ZobrazitVse()
{
    for (TWqEdit *edit : {EditCVYR, EditNVYR, EditSTREDISKO, EditUCET, EditUCCVYR, EditUCNVYR}) {
        const QSignalBlocker ticho(edit);
        edit->clear();
    }
    EditDAT_POH->setDate(StockDateFilterDefault);
    NactiSeznam();
    DBGridSeznam->setFocus();
}

void TQZ_F_STA01::HledejKdekoliv()
{
    // Has to be set before the load, because filtr copies it into the filter the query is built
    // from.
    filtrRetezec = true;
    NactiSeznam();
}

// Reads the inputs of the current order only, so a text in another input cannot affect the list.
// For the account orders the account has a field of its own and text carries the code or the name.
StockOverviewFilter TQZ_F_STA01::filtr() const
{
    StockOverviewFilter f;
    f.order = m_trideni;
    f.state = m_filtrStavu;
    f.anywhere = filtrRetezec;
    switch (m_trideni) {
    case StockSortOrder::Code:
        f.text = EditCVYR->text();
        break;
    case StockSortOrder::Name:
        f.text = EditNVYR->text();
        break;
    case StockSortOrder::Warehouse:
        f.text = EditSTREDISKO->text();
        break;
    case StockSortOrder::LastMovement:
        // An invalid date is replaced by the default, so the query does not receive an invalid
        // QDate.
        f.lastMovementTo = EditDAT_POH->date().isValid() ? EditDAT_POH->date() : StockDateFilterDefault;
        break;
    case StockSortOrder::AccountCode:
        f.account = EditUCET->text();
        f.text = EditUCCVYR->text();
        break;
    case StockSortOrder::AccountName:
        f.account = EditUCET->text();
        f.text = EditUCNVYR->text();
        break;
    }
    return f;
}

QString TQZ_F_STA01::titulek() const
{
    return nazevObrazovky + stockStateText(m_filtrStavu).suffix;
}

DotazSeznamu TQZ_F_STA01::dotazSeznamu() const
{
    return stockOverviewQuery(filtr(), Dialect::of(db()), m_znackaMeny);
}

void TQZ_F_STA01::NactiSeznam()
{
    {
        const CekaciKurzor kurzor;
        SeznamOkno::NactiSeznam();
    }
    // Dropped only after the load has used it. The next typed character then searches in the
    // ordinary way again.
    filtrRetezec = false;
}

// Without rows the commands on a card are off. The filter menu and "Zobrazit vše" are not touched
// here, so a filter that found nothing can still be changed.
void TQZ_F_STA01::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    MTrideni->setEnabled(radky);
    APohyby->setEnabled(radky);
    APrehledCen->setEnabled(radky);
    // mid counts from 0, so the fourth character decides. A shorter Security yields an empty
    // string, which differs from "Z", and the deletion stays disabled.
    AZruseni->setEnabled(radky && Security.mid(3, 1) == QLatin1String("Z"));
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
}

// A negative row means no current card and empties the key, so no command works with the card that
// was current before. The columns are looked up by name, so the query has to deliver them under
// these names.
void TQZ_F_STA01::nactiKlic(int radek)
{
    if (radek < 0) {
        Klic.Init();
        return;
    }
    Klic.id = model().idRadku(radek);
    Klic.cvyr = model().hodnota(radek, QStringLiteral("cvyr")).toString();
    Klic.ucet_zasob = model().hodnota(radek, QStringLiteral("ucet_zasob")).toInt();
    Klic.dat_poh = Dialect::readDateTime(model().hodnota(radek, QStringLiteral("dat_poh")));
}

// nactiKlic puts no warehouse into the key, so it is read from the row itself.
int TQZ_F_STA01::strediskoRadku() const
{
    const int radek = aktualniRadek();
    return radek < 0 ? 0 : model().hodnota(radek, QStringLiteral("stredisko")).toInt();
}

// Passes a search character to the input of the current order. Both account orders send it to the
// account, not to the code or name beside it, and characters other than digits are dropped for the
// warehouse and the account.
void TQZ_F_STA01::znakDoHledani(QChar znak)
{
    switch (m_trideni) {
    case StockSortOrder::Code:
        ZnakDoEditu(*EditCVYR, znak);
        break;
    case StockSortOrder::Name:
        ZnakDoEditu(*EditNVYR, znak);
        break;
    case StockSortOrder::Warehouse:
        if (znak.isDigit())
            ZnakDoEditu(*EditSTREDISKO, znak);
        break;
    case StockSortOrder::LastMovement:
        ZnakDoDatumovehoEditu(*EditDAT_POH, znak);
        break;
    case StockSortOrder::AccountCode:
    case StockSortOrder::AccountName:
        if (znak.isDigit())
            ZnakDoEditu(*EditUCET, znak);
        break;
    }
}

QString TQZ_F_STA01::polozkyNastaveni() const
{
    return stockOverviewSettings(m_trideni, m_filtrStavu);
}

void TQZ_F_STA01::poNacteni()
{
    // The widths are set after the first load only, so a width the user changes later survives the
    // following loads.
    if (m_sirkySloupcu)
        return;
    m_sirkySloupcu = true;
    const std::pair<const char *, int> sirky[] = {{"stredisko", 70},  {"cvyr", 110},     {"nvyr", 260},
                                                  {"ucet_zasob", 75}, {"mnoz", 90},      {"mj", 35},
                                                  {"cena", 95},       {"kc_sklad", 100}, {"dat_poh", 95}};
    for (const auto &[pole, sirka] : sirky)
        DBGridSeznam->setColumnWidth(IndexSloupce(*DBGridSeznam, QString::fromLatin1(pole)), sirka);
}

void TQZ_F_STA01::ProvedAkci(TTypAkce akce)
{
    if (model().rowCount() == 0)
        return;
    if (akce == AkceDetail)
        PrehledCen();
    else if (akce == AkceDelete)
        ZrusPrazdnouKartu();
}

void TQZ_F_STA01::Pohyby()
{
    if (model().rowCount() == 0)
        return;
    // Refreshes Klic first, so the code and account passed on belong to the same row as the
    // warehouse.
    NactiKlic();
    okna.pohybyKarty(strediskoRadku(), Klic.cvyr, Klic.ucet_zasob);
    DBGridSeznam->setFocus();
}

void TQZ_F_STA01::PrehledCen()
{
    if (model().rowCount() == 0)
        return;
    // The returned price is ignored, as the prices are only looked at here; the receipt line
    // window calls the same function and takes the price over.
    VyberCeny(Klic.cvyr);
    DBGridSeznam->setFocus();
}

// Goes from the check through the question and the row lock to the deletion, and each stage that
// fails prevents the deletion.
void TQZ_F_STA01::ZrusPrazdnouKartu()
{
    if (model().rowCount() == 0)
        return;
    // A copy is needed, because moving the list to the next row below overwrites Klic while the
    // deletion still needs the original id.
    const TSkladKlic mazana = Klic;
    QString nazev;
    try {
        nazev = PoleCenikuText(mazana.cvyr, QStringLiteral("NVYR"), true).trimmed();
        TSklad karta;
        // The card is read again because the list can be older than the database. When it cannot
        // be had, the list is reloaded to show the present state.
        if (!readStockCard(mazana.id, karta)) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            NactiSeznam();
            return;
        }
        const QString odmitnuti = stockCardDeletionRefusal(karta, nazev);
        if (!odmitnuti.isEmpty()) {
            Upozorneni(odmitnuti);
            return;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    const ZpravaOkna otazka{QStringLiteral("Vymazání skladové karty"),
                            QStringLiteral("Chcete opravdu vymazat polozku: ") + nazev + QStringLiteral(" ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) == QMessageBox::Yes) {
        // The card's own row lock, as every window that changes a card takes it.
        std::unique_ptr<RowLock> zamek;
        bool drzena = false;
        try {
            zamek = ZamkniVetu(db(), Tab_sklad, mazana.id);
            // No lock and no exception means the card is held elsewhere. An exception sets drzena
            // as well, so nothing is deleted without a lock.
            drzena = !zamek;
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
            drzena = true;
        }
        if (drzena) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
        } else {
            // The list then stands on the card that followed the deleted one.
            const int radek = aktualniRadek();
            // With the deleted card on row 4 of rows 0 to 9, the list moves to row 5 and Klic
            // takes that card's id, which still exists after the reload. On the last row there is
            // nothing to move to.
            if (radek >= 0 && radek + 1 < model().rowCount()) {
                prejdiNaRadek(radek + 1);
                nactiKlic(radek + 1);
            }
            try {
                deleteEmptyStockCard(mazana.id, nazev);
            } catch (const VelorError &chyba) {
                // The card is still there, so the key returns to it and the list does not stay on
                // its neighbour.
                Klic = mazana;
                ukazChybuOperace(QStringLiteral("činnost se nepodařila"), chyba);
            }
        }
    }
    // Also reached after the answer No. The lock has ended with the block above, so it is not held
    // during the load.
    NactiSeznam();
}

void TQZ_F_STA01::potvrdDatum()
{
    const QString chyba = KontrolaDatumu(*EditDAT_POH);
    if (!chyba.isEmpty()) {
        StatusBar->ZobrazChybu(chyba);
        // Called while the focus is just leaving the input, a direct setFocus could be undone by
        // the focus change in progress. The zero timer waits until the events at hand are done.
        QTimer::singleShot(0, EditDAT_POH, [this] { EditDAT_POH->setFocus(); });
        return;
    }
    StatusBar->SkryjChybu();
    NactiSeznam();
    DBGridSeznam->setFocus();
}

bool TQZ_F_STA01::eventFilter(QObject *watched, QEvent *event)
{
    // Opening a popup such as the calendar, or switching to another window, takes the focus too
    // but does not mean the date is finished, so these two reasons are left out. Returning false
    // lets the input handle its own loss of focus.
    if (watched == EditDAT_POH && event->type() == QEvent::FocusOut && EditDAT_POH->isVisible() &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason &&
        static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason) {
        potvrdDatum();
        return false;
    }
    // Keys pressed in the grid are left to the base class; the branches below are for the inputs.
    if (event->type() == QEvent::KeyPress && watched != DBGridSeznam) {
        auto *klavesa = static_cast<QKeyEvent *>(event);
        if ((watched == EditNVYR || watched == EditUCNVYR) && klavesa->key() == Qt::Key_F1 &&
            klavesa->modifiers().testFlag(Qt::ControlModifier)) {
            HledejKdekoliv();
            return true;
        }
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            if (watched == EditDAT_POH) {
                potvrdDatum();
            } else {
                // Typing does not load the list for the warehouse, so Enter has to. The text
                // inputs have already loaded it with their last change.
                if (watched == EditSTREDISKO)
                    NactiSeznam();
                DBGridSeznam->setFocus();
            }
            return true;
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

TQZ_F_STA01 &VytvorSTA01()
{
    TQZ_F_STA01 &okno = UschovaneOkno<TQZ_F_STA01>::vytvor(VstupyFrame::ZapisNastaveni::STA01);
    return okno;
}
