/*
 * Runs the log stock window: the stock list on the left, and on the right a selection of rows to
 * hand over to a cutting sheet, an issue or an invoice. A picked row is read from the database
 * into m_vyber, shown by ukazVyber and recalculated by PrepoctiVyber, which runs again before each
 * hand-over; poPredani then empties the selection and reloads the list. The active side (oblast)
 * decides which actions are enabled, and stav must be vybery for a hand-over. Slots that may
 * remove rows while the grid is still handling an event are started by a zero timer.
 */
#include "sawmill/STM/QZ_U_STM01.h"

#include "core/Cisla.h"
#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ListQuery.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "sawmill/STM/LogSelectionModel.h"
#include "sawmill/StockSelectionPanel.h"
#include "services/Meny.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QActionGroup>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace stm01
{
namespace
{
const QString ProgramMrizky = QStringLiteral("STM01_G");
const QString PrilisMnoho = QStringLiteral("Požadováno víc, než kolik je na skladě");

QString castkaTextem(const QVariant &hodnota)
{
    return NumberMask::format(Money::fromSql(hodnota), QStringLiteral("#0.00"));
}

QString kubikyTextem(const QVariant &hodnota)
{
    return NumberMask::format(hodnota.toDouble(), QStringLiteral("#0.000"));
}

// The stock list: the log stock of the store (0: every store) with its price
// list and stock account, in the sort's order.
DotazSeznamu dotazSkladu(int sklad, LogStockSort sort, const QString &znackaMeny)
{
    constexpr auto R = ListColumn::Right;
    DotazSeznamu dotaz;
    dotaz.tabulka = LogStockRows::zdroj();
    dotaz.sloupce = ListQuery::columns({{"drevina", QStringLiteral("Dřevina"), R},
                                        {"jakost", QStringLiteral("Jakost"), R},
                                        {"prumer", QStringLiteral("Čep"), R},
                                        {"delka", QStringLiteral("Délka"), R},
                                        {"kusy", QStringLiteral("Kusy"), R},
                                        {"kubiky", QStringLiteral("Kubíky"), R, kubikyTextem},
                                        {"kc_celk", znackaMeny + QStringLiteral(" sklad"), R, castkaTextem}});
    dotaz.razeni = logStockOrder(sort);
    // Not shown as columns, but nactiKlic reads them by name for the two labels and the current
    // store.
    dotaz.dalsiPole = {QStringLiteral("stredisko"), QStringLiteral("cvyr"), QStringLiteral("nvyr"),
                       QStringLiteral("kc_prodej")};
    // Store 0 adds no condition and lists every store; store 12 adds "stredisko = ?" with 12
    // bound.
    if (sklad != 0)
        dotaz.podminka = {QStringLiteral("stredisko = ?"), {sklad}};
    return dotaz;
}
} // namespace
} // namespace stm01

TQZ_F_STM01::TQZ_F_STM01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("STM01"))
{
    predani = LogStockHandOvers::skutecne();
    vyberSkladu = [](int vychozi) { return VyberSkladu(vychozi, true); };
    resize(1200, 620);
    // No detail of its own: no new row, change or deletion.
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni}) {
        a->setEnabled(false);
        removeAction(a);
    }
    // The order matters: the panels and menus take the actions made first, and the saved settings
    // need the splitter, the selection grid and the sort options to exist.
    vytvorAkce();
    vytvorPanely();
    nactiNastaveni();
}

void TQZ_F_STM01::vytvorAkce()
{
    const auto akce = [this](const char16_t *text, const char16_t *napoveda, const QKeySequence &klavesa,
                             void (TQZ_F_STM01::*metoda)()) {
        QAction *a = AkceOkna(this, QString::fromUtf16(text), QString::fromUtf16(napoveda), klavesa);
        // Without a method the action is left unconnected; the layout action is connected below,
        // as it must first choose its grid.
        if (metoda)
            connect(a, &QAction::triggered, this, metoda);
        return a;
    };
    // The stock list.
    AVybrad = akce(u"Výběr řádky", u"Aktuální řádka se vybere pro výdej", Qt::Key_F5, &TQZ_F_STM01::VyberRadky);
    APrechod = akce(u"Do výběru ->", u"Do výběru", Qt::Key_F3, &TQZ_F_STM01::PrechodDoVyberu);
    ASklad = akce(u"Změna skladu", u"Výběr jiného skladu", {}, &TQZ_F_STM01::ZmenaSkladu);
    ANastaveniPrehledu = akce(u"Nastavení přehledu", u"Nastavení přehledu", {}, nullptr);
    AStandard = akce(u"Standardní nastavení obrazovky", u"Standardní nastavení obrazovky", {},
                     &TQZ_F_STM01::StandardniNastaveni);
    // The selection.
    AVybradZrus = akce(u"Zrušení řádky ", u"Aktuální řádka se odstraní ze seznamu pro výběr", Qt::Key_F5,
                       &TQZ_F_STM01::ZrusRadekVyberu);
    AVybZrus = akce(u"Zrušení výběru", u"Zrušení všech řádek výběru", {}, &TQZ_F_STM01::ZrusVyber);
    AVybSort = akce(u"Třídění výběru", u"Třídění výběru", {}, &TQZ_F_STM01::TrideniVyberu);
    AVybPrehled = akce(u"<- Do přehledu", u"Návrat do přehledu skladu ", QKeySequence(Qt::SHIFT | Qt::Key_F3),
                       &TQZ_F_STM01::OpustVyber);
    AVYBZpet = akce(u"Zpět ", u"Návrat do přehledu skladu ", Qt::Key_Escape, &TQZ_F_STM01::OpustVyber);
    AProved = akce(u"Pořezový list", u"Přejde se na zpracování pořezového listu", Qt::Key_F2, &TQZ_F_STM01::Proved);
    AProvedSklad = akce(u"Výdejka", u"Provede se výdej vybraných položek do spotřeby, nebo na jiný sklad ", {},
                        &TQZ_F_STM01::ProvedSklad);
    AprovedFakt = akce(u"Faktura", u"Vybrané položky se přenesou do faktury ", {}, &TQZ_F_STM01::ProvedFakt);
    // The layout dialog is for the grid that has the focus.
    connect(ANastaveniPrehledu, &QAction::triggered, this,
            [this] { ZmenaPrehledu(oblast == TOblast::vyber ? *DBGridVyber : *DBGridSeznam); });

    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    auto *volby = new QActionGroup(this);
    ATridRozmery = volby->addAction(QStringLiteral("Rozměry"));
    ATridDrevina = volby->addAction(QStringLiteral("Dřevina, jakost"));
    for (const auto &[volba, sort] : {std::pair{ATridRozmery, LogStockSort::Rozmery},
                                      std::pair{ATridDrevina, LogStockSort::Drevina}}) {
        volba->setCheckable(true);
        MTrideni->addAction(volba);
        // The group keeps one option checked. The signal is triggered, not toggled, so setChecked
        // from nactiNastaveni or NastavTrideni does not load the list again.
        connect(volba, &QAction::triggered, this, [this, sort] { NastavTrideni(sort); });
    }

    // NastavTlacitka enables one of these two sets at a time. F5 picks a row in the stock list and
    // removes one in the selection; with both actions enabled Qt would find the key ambiguous and
    // run neither.
    m_akceSeznamu = {AVybrad, APrechod, ASklad, AStandard, AZpet};
    m_akceVyberu = {AVybradZrus, AVybZrus, AVybSort, AVybPrehled, AVYBZpet, AProved, AProvedSklad, AprovedFakt};
}

void TQZ_F_STM01::vytvorPanely()
{
    LabelHledani = new QLabel(PanelVYBER);
    E_Rozmery = TWqEdit::Textove(PanelVYBER, 13, true);
    E_Drevina = TWqEdit::Textove(PanelVYBER, 13);
    QHBoxLayout *hledani = layoutVYBER();
    hledani->addWidget(LabelHledani);
    hledani->addWidget(E_Rozmery);
    hledani->addWidget(E_Drevina);
    hledani->addStretch(1);
    E_Rozmery->installEventFilter(this);
    E_Drevina->installEventFilter(this);
    ButtonNastav->hide();

    // Left: the stock list over its detail strip; right: the selection.
    auto *seznam = new QWidget(this);
    // The base class has already placed the stock grid in the layout. A container takes its place
    // so that the two labels can sit under the grid, and further down the splitter takes the
    // container's place in the same way.
    layout()->replaceWidget(DBGridSeznam, seznam);
    LabelVyrobek = new QLabel(seznam);
    LabelProdej = new QLabel(seznam);
    auto *pod = new QVBoxLayout(seznam);
    pod->setContentsMargins(0, 0, 0, 0);
    pod->addWidget(DBGridSeznam, 1);
    pod->addWidget(LabelVyrobek);
    pod->addWidget(LabelProdej);
    DBGridSeznam->installEventFilter(this);
    // Triggers the action rather than the method, so a double click does nothing while the action
    // is disabled.
    connect(DBGridSeznam, &QAbstractItemView::doubleClicked, AVybrad, &QAction::trigger);

    m_modelVyberu = new LogSelectionModel(m_vyber, this);
    m_panelVyberu = new StockSelectionPanel(
        m_modelVyberu, {AProved, AProvedSklad, AprovedFakt, AVybPrehled, AVybSort, AVYBZpet}, 3, this);
    m_panelVyberu->Mrizka->addActions({AVybradZrus, AVybZrus});
    LabelVyber = m_panelVyberu->Popisek;
    DBGridVyber = m_panelVyberu->Mrizka;
    LabelKubiky = m_panelVyberu->Kubiky;
    LabelCastka = m_panelVyberu->Castka;
    DBGridVyber->installEventFilter(this);
    // The five columns fit the panel as designed.
    for (int sloupec = 0; sloupec < m_modelVyberu->columnCount(); ++sloupec)
        DBGridVyber->setColumnWidth(sloupec, 80);
    // Leaving a row recalculates the selection, which may remove rows, so it waits until the grid
    // has finished moving. Moves that ukazVyber itself causes are ignored through m_prepocet;
    // otherwise each redraw would ask for another recalculation.
    connect(m_panelVyberu, &StockSelectionPanel::radekOpusten, this, [this] {
        if (!m_prepocet)
            QTimer::singleShot(0, this, &TQZ_F_STM01::PrepoctiVyber);
    });
    connect(m_panelVyberu, &StockSelectionPanel::editacePotvrzena, this,
            [this] { QTimer::singleShot(0, this, &TQZ_F_STM01::enterVeVyberu); });

    Splitter = new QSplitter(this);
    layout()->replaceWidget(seznam, Splitter);
    Splitter->addWidget(seznam);
    Splitter->addWidget(m_panelVyberu);
    Splitter->setStretchFactor(0, 3);
    Splitter->setStretchFactor(1, 2);

    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        // Inserted before the second item of the first menu; if there is none, value(1) gives null
        // and Qt appends the action at the end.
        if (QMenu *aplikace = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst()->menu())
            aplikace->insertAction(aplikace->actions().value(1), AStandard);
        menu.addMenu(QStringLiteral("&Položka"))->addActions({AVybrad, APrechod, ASklad});
        menu.addMenu(MTrideni);
    });
    nastavMistniNabidku({AVybrad, APrechod, nullptr, ASklad, ANastaveniPrehledu, nullptr, AZpet});
    toolBar()->clear();
    toolBar()->addActions({AZpet, AVybrad, APrechod, ASklad, AHelp});
}

void TQZ_F_STM01::nactiNastaveni()
{
    try {
        // Reads one item that polozkyNastaveni wrote, so the keys here must match the names there.
        // An error is reported and ends the reading; what was not read yet keeps its former value.
        const auto polozka = [this](const QString &klic) { return NactiUlozenouPolozku(JmenoFormu, klic); };
        trideni_akt = logStockSortOfKey(polozka(QStringLiteral("trideni")));
        sklad_akt = polozka(QStringLiteral("sklad"));
        // A saved width is the width of the left panel.
        if (const int levy = polozka(QStringLiteral("splitter")).toInt(); levy > 0)
            Splitter->setSizes({levy, qMax(1, width() - levy)});
        NactiNastaveniFormulare(*this, stm01::ProgramMrizky, DBGridVyber);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Done after the try block, so the check marks agree with trideni_akt even when reading
    // failed.
    ATridRozmery->setChecked(trideni_akt == LogStockSort::Rozmery);
    ATridDrevina->setChecked(trideni_akt == LogStockSort::Drevina);
}

bool TQZ_F_STM01::Priprav()
{
    // No selection is kept from an earlier visit.
    m_vyber.vyprazdni();
    m_vyber.nulujPoradi();
    oblast = TOblast::seznam;
    stav = TStav::prohlizeni;
    // Minus one sets no current row; the call clears the grid, the caption and the totals of the
    // last visit.
    ukazVyber(-1);
    try {
        // The sign goes into the title of the value column in dotazSeznamu, so it is read before
        // the base class prepares the window. A failure is reported and the window still opens.
        m_znackaMeny = ZnackaAktualniMeny();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    ukazHledani();
    return SeznamOkno::Priprav();
}

QString TQZ_F_STM01::titulek() const
{
    QString titulek = QStringLiteral("Přehled skladu kulatiny ") + sklad_akt + QStringLiteral("  ");
    if (sklad_akt.isEmpty())
        return titulek;
    try {
        // Read anew: other windows may have read other code lists meanwhile.
        titulek += HodnotaCiselniku(1, sklad_akt, QString(), true);
    } catch (const VelorError &) {
        // The caption goes without the name; the list reports a failing database.
    }
    return titulek;
}

DotazSeznamu TQZ_F_STM01::dotazSeznamu() const
{
    return stm01::dotazSkladu(sklad_akt.toInt(), trideni_akt, m_znackaMeny);
}

void TQZ_F_STM01::nactiKlic(int radek)
{
    // With no current row just the labels are cleared; the store and ID_akt keep their values.
    if (radek < 0) {
        LabelVyrobek->clear();
        LabelProdej->clear();
        return;
    }
    const auto pole = [this, radek](const char *nazev) { return model().hodnota(radek, QLatin1String(nazev)); };
    // The current row's centre becomes the current store.
    sklad_akt = pole("stredisko").toString();
    ID_akt = model().idRadku(radek);
    LabelVyrobek->setText(QStringLiteral("Výrobek: %1 %2").arg(pole("cvyr").toString(), pole("nvyr").toString()));
    LabelProdej->setText(QStringLiteral("Prodejní cena: ") +
                         CzechNumberText::format(Money::fromSql(pole("kc_prodej")), 2));
    // The search fields follow the current row; blocking their signals keeps this from looking
    // like text typed by the user.
    const QSignalBlocker tiseRozmery(E_Rozmery);
    const QSignalBlocker tiseDrevina(E_Drevina);
    E_Rozmery->setText(pole("prumer").toString());
    E_Drevina->setText(pole("drevina").toString());
}

void TQZ_F_STM01::najdiKlic()
{
    // When nothing matches, the lookup gives 0 and ID_akt stays on the row it had.
    if (const qint64 id = LogStockRows::prvniRadek(sklad_akt.toInt(), trideni_akt, poleHledani()->text()))
        ID_akt = id;
}

TWqEdit *TQZ_F_STM01::poleHledani() const
{
    return trideni_akt == LogStockSort::Drevina ? E_Drevina : E_Rozmery;
}

void TQZ_F_STM01::ukazHledani()
{
    const bool podleDreviny = trideni_akt == LogStockSort::Drevina;
    LabelHledani->setText(podleDreviny ? QStringLiteral("Dřevina:") : QStringLiteral("Čep:"));
    E_Drevina->setVisible(podleDreviny);
    E_Rozmery->setVisible(!podleDreviny);
}

void TQZ_F_STM01::znakDoHledani(QChar znak)
{
    TWqEdit *pole = poleHledani();
    // The typed character replaces the whole text, which until then is the value nactiKlic took
    // from the current row.
    pole->setText(znak);
    pole->setFocus();
}

void TQZ_F_STM01::NastavTrideni(LogStockSort sort)
{
    trideni_akt = sort;
    (sort == LogStockSort::Drevina ? ATridDrevina : ATridRozmery)->setChecked(true);
    // The search field changes together with the sort, because najdiKlic looks up its text under
    // the current sort.
    ukazHledani();
    NactiSeznam();
}

QString TQZ_F_STM01::polozkyNastaveni() const
{
    // With a left panel 700 wide and store 3 the text ends "splitter:700;sklad:3;". All three
    // values go into a single arg call, so a percent sign in one is not taken for a placeholder.
    return QStringLiteral("trideni:%1;splitter:%2;sklad:%3;")
        .arg(logStockSortKey(trideni_akt), QString::number(Splitter->sizes().value(0)), sklad_akt);
}

void TQZ_F_STM01::ZapisNastaveni()
{
    SeznamOkno::ZapisNastaveni();
    // The selection grid is a second grid of the window, so its layout is saved separately, under
    // the same program key that nactiNastaveni reads.
    ZapisNastaveniFormulare(*this, stm01::ProgramMrizky, QString(), DBGridVyber);
}

void TQZ_F_STM01::NastavTlacitka()
{
    SeznamOkno::NastavTlacitka();
    ButtonNastav->hide();
    // Repeated after each base call, since the constructor's disabling would not survive the base
    // class enabling them again.
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni})
        a->setEnabled(false);
    const bool veVyberu = oblast == TOblast::vyber;
    for (QAction *a : std::as_const(m_akceVyberu))
        a->setEnabled(veVyberu);
    for (QAction *a : std::as_const(m_akceSeznamu))
        a->setEnabled(!veVyberu);
    PanelVYBER->setEnabled(!veVyberu);
    // The stock list can be sorted anew only while nothing is picked.
    MTrideni->setEnabled(!veVyberu && !vybrano());
    AVybrad->setEnabled(!veVyberu && model().rowCount() > 0);
    APrechod->setEnabled(!veVyberu && vybrano());
    ANastaveniPrehledu->setEnabled(true);
    // Issuing writes the stock: it needs the right to enter new documents;
    // the invoice needs the log sale.
    AProvedSklad->setEnabled(veVyberu && MaPravo(Security, 2, u'N'));
    AprovedFakt->setEnabled(veVyberu && static_cast<bool>(predani.faktura));
}

void TQZ_F_STM01::prejdiDo(TOblast kam)
{
    // Set first, because NastavTlacitka reads it. Going back to the list with rows still picked
    // leaves stav at vybery, so PrechodDoVyberu can return to them; with no rows left it falls
    // back to prohlizeni.
    oblast = kam;
    if (oblast == TOblast::seznam && !vybrano())
        stav = TStav::prohlizeni;
    NastavTlacitka();
    if (oblast == TOblast::vyber)
        DBGridVyber->setFocus();
    else
        DBGridSeznam->setFocus();
}

int TQZ_F_STM01::radekVyberu() const
{
    return m_panelVyberu->aktualniRadek();
}

void TQZ_F_STM01::ukazVyber(int aktualni)
{
    // Refreshing the model and setting the cursor can report a row as left; the flag keeps that
    // from queuing a recalculation.
    m_prepocet = true;
    m_modelVyberu->nastavVybery(vybrano());
    m_modelVyberu->obnov();
    // An index outside the rows, such as -1 for an empty selection, sets no cursor.
    if (aktualni >= 0 && aktualni < static_cast<int>(m_vyber.radky().size()))
        DBGridVyber->setCurrentIndex(m_modelVyberu->index(aktualni, LogSelectionModel::SloupecKusy));
    m_prepocet = false;
    LabelVyber->setText(vybrano() ? QStringLiteral("Vybráno pro výdej") : QString());
    m_panelVyberu->ukazSoucty(m_vyber.kubikyCelkem(), m_vyber.castkaCelkem());
}

void TQZ_F_STM01::hlasPrekroceni(int kolikrat)
{
    // The count comes from the recalculation; a count of 2 shows the same warning twice.
    for (int i = 0; i < kolikrat; ++i)
        Upozorneni(stm01::PrilisMnoho);
}

// Recalculates the selection around the current row, shows the result and only then the warnings.
// Returns whether anything is still picked; the recalculation can remove rows, so callers must
// test the result before handing over. While ukazVyber is running it only answers.
bool TQZ_F_STM01::PrepoctiVyber()
{
    if (!m_prepocet) {
        const LogRecalculation vysledek = m_vyber.prepocti(radekVyberu());
        ukazVyber(vysledek.aktualni);
        hlasPrekroceni(vysledek.prekrocenych);
    }
    return vybrano();
}

void TQZ_F_STM01::VyberRadky()
{
    if (model().rowCount() == 0)
        return;
    // Brings ID_akt to the row under the cursor, which is the one read below.
    NactiKlic();
    std::optional<LogStockRow> radek;
    try {
        // Read from the database rather than taken from the list, whose values may be out of date
        // by now.
        radek = LogStockRows::radek(static_cast<int>(ID_akt));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    // A row gone meanwhile: the list as it is now.
    if (!radek) {
        NactiSeznam();
        return;
    }
    const bool uzVybrana = m_vyber.indexId(radek->sklad.id) >= 0;
    // No is the default, so Enter pressed by habit keeps the row as already picked, with its piece
    // count.
    if (uzVybrana && ukazZpravu({TitulekUpozorneni,
                                 QStringLiteral("Řádka už byla jednou vybrána. Chcete ji nahradit?"),
                                 QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No}) != QMessageBox::Yes)
        return;
    const int index = m_vyber.vloz(
        LogSelectionRow::zeSkladu(radek->sklad, radek->nvyr, radek->kc_prodej, radek->dph, m_vyber.dalsiPoradi()));
    // Must come before the recalculation, which takes its current row from the grid; without it
    // the cursor would still be on the row picked earlier.
    ukazVyber(index);
    if (!PrepoctiVyber())
        return;
    // Set only once a row has survived the recalculation; the three hand-overs refuse to run in
    // any other state.
    stav = TStav::vybery;
    ukazVyber(radekVyberu());
    prejdiDo(TOblast::vyber);
}

void TQZ_F_STM01::PrechodDoVyberu()
{
    if (vybrano())
        prejdiDo(TOblast::vyber);
}

void TQZ_F_STM01::ZmenaSkladu()
{
    // A cancelled picker changes nothing.
    if (const int sklad = vyberSkladu(sklad_akt.toInt()); sklad != 0) {
        sklad_akt = QString::number(sklad);
        // The remembered row belongs to the store being left.
        ID_akt = 0;
        NactiSeznam();
    }
}

void TQZ_F_STM01::ZrusRadekVyberu()
{
    const int radek = radekVyberu();
    m_vyber.odeber(radek);
    // The cursor stays at the same position or moves to the new last row: removing row 2 of rows 0
    // to 2 gives min(2, 1) = 1. Removing the only row gives -1, no cursor, and the window returns
    // to the list.
    ukazVyber(qMin(radek, static_cast<int>(m_vyber.radky().size()) - 1));
    if (!PrepoctiVyber())
        prejdiDo(TOblast::seznam);
}

void TQZ_F_STM01::ZrusVyber()
{
    m_vyber.vyprazdni();
    PrepoctiVyber();
    prejdiDo(TOblast::seznam);
}

void TQZ_F_STM01::TrideniVyberu()
{
    // The sort is given the current row and returns the index that is to be current afterwards.
    ukazVyber(m_vyber.setrid(radekVyberu()));
}

void TQZ_F_STM01::OpustVyber()
{
    // Counts typed so far are recalculated before leaving. The picked rows are kept.
    PrepoctiVyber();
    prejdiDo(TOblast::seznam);
}

void TQZ_F_STM01::enterVeVyberu()
{
    // The call may come from a timer, and the user can have left the selection in the meantime.
    if (oblast != TOblast::vyber)
        return;
    // Does the work of PrepoctiVyber itself because it also needs the resulting row and
    // nechatKurzor to place the cursor.
    const LogRecalculation vysledek = m_vyber.prepocti(radekVyberu());
    ukazVyber(vysledek.aktualni);
    hlasPrekroceni(vysledek.prekrocenych);
    // Counted after the recalculation, which may have removed rows. With three rows this is 2:
    // Enter on row 1 moves to row 2, and Enter on row 2 goes back to the list.
    const int posledni = static_cast<int>(m_vyber.radky().size()) - 1;
    // On the last row, or with nothing left, back to the list; the cursor
    // stays where removals put it.
    if (posledni < 0 || (!vysledek.nechatKurzor && vysledek.aktualni == posledni))
        prejdiDo(TOblast::seznam);
    else if (!vysledek.nechatKurzor)
        DBGridVyber->setCurrentIndex(m_modelVyberu->index(vysledek.aktualni + 1, LogSelectionModel::SloupecKusy));
}

// Runs after a hand-over has returned: empties the selection and its totals, then reloads the
// list, as the stock may have changed. The cutting sheet goes back to the list; the issue and the
// invoice stay in the selection, where stav remains vybery but an empty selection stops any
// further hand-over.
void TQZ_F_STM01::poPredani(TOblast kam)
{
    m_vyber.vyprazdni();
    PrepoctiVyber();
    if (kam == TOblast::seznam)
        stav = TStav::prohlizeni;
    NactiSeznam();
    prejdiDo(kam);
}

void TQZ_F_STM01::Proved()
{
    // The recalculation is tested last, because it can show warnings and remove rows; it should
    // not run when the state already forbids the hand-over.
    if (stav != TStav::vybery || !PrepoctiVyber())
        return;
    predani.porezovyList(m_vyber.hlavickaPorezovehoListu(QDate::currentDate()), m_vyber.radkyPorezovehoListu());
    poPredani(TOblast::seznam);
}

void TQZ_F_STM01::ProvedSklad()
{
    // The right is tested here as well as in NastavTlacitka, so a call that does not come through
    // the action is stopped too.
    if (stav != TStav::vybery || !MaPravo(Security, 2, u'N') || !PrepoctiVyber())
        return;
    predani.vydejka(m_vyber.radkyVydejky());
    poPredani(TOblast::vyber);
}

void TQZ_F_STM01::ProvedFakt()
{
    // An empty function means the log sale is not registered; calling it would throw.
    if (stav != TStav::vybery || !predani.faktura || !PrepoctiVyber())
        return;
    predani.faktura(m_vyber.radkyFaktury());
    poPredani(TOblast::vyber);
}

void TQZ_F_STM01::StandardniNastaveni()
{
    // Only the user's own rows of this window go; the window then closes
    // without the question and is made anew on the next call.
    const QString uzivatel = Relace().AktualniUzivatel;
    try {
        vymazNastaveniPrehleduKulatiny(uzivatel);
    } catch (const VelorError &chyba) {
        return ukazChybu(kodChyby(), chyba);
    }
    vol_release = true;
    m_vyber.vyprazdni();
    Upozorneni(QStringLiteral("Hotovo, spusťte znovu přehled skladu"));
    // Calls QDialog directly, passing over this class's done with its question and the closing
    // steps of SeznamOkno.
    QDialog::done(QDialog::Rejected);
}

bool TQZ_F_STM01::eventFilter(QObject *watched, QEvent *event)
{
    const auto *klavesa = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    const bool enter = klavesa && (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter);
    // Enter is consumed in these fields; passed on, it could reach the dialog and press its
    // default button.
    if (enter && (watched == E_Rozmery || watched == E_Drevina)) {
        Vyhledej();
        StatusBar->SkryjChybu();
        return true;
    }
    if (enter && watched == DBGridSeznam) {
        if (AVybrad->isEnabled())
            VyberRadky();
        return true;
    }
    // Enter in an open edit ends the edit, which counts as the Enter.
    if (enter && watched == DBGridVyber && !DBGridVyber->indexWidget(DBGridVyber->currentIndex())) {
        enterVeVyberu();
        return true;
    }
    // Only a mouse click counts. The setFocus calls in prejdiDo carry another reason, so they do
    // not switch the side again.
    const bool mysi = event->type() == QEvent::FocusIn &&
                      static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
    if (mysi && watched == DBGridSeznam && oblast == TOblast::vyber) {
        // Delayed until the focus change is complete, since OpustVyber redraws the selection and
        // sets the focus itself.
        QTimer::singleShot(0, this, &TQZ_F_STM01::OpustVyber);
    } else if (mysi && watched == DBGridVyber && oblast == TOblast::seznam) {
        // Nothing picked: the focus goes back to the stock list.
        QTimer::singleShot(0, this, [this] {
            if (vybrano())
                prejdiDo(TOblast::vyber);
            else
                DBGridSeznam->setFocus();
        });
    }
    return SeznamOkno::eventFilter(watched, event);
}

void TQZ_F_STM01::done(int vysledek)
{
    // Any answer but Yes keeps the window open with its selection. Escape and the window's close
    // button also end up here through QDialog, so the question covers them too.
    if (vybrano() && Otazka(QStringLiteral("Jsou vybrány položky. Opravdu chcete odejít?")) != QMessageBox::Yes)
        return;
    m_vyber.vyprazdni();
    SeznamOkno::done(vysledek);
}

TQZ_F_STM01 &VytvorSTM01()
{
    return UschovaneOkno<TQZ_F_STM01>::vytvor(VstupyFrame::ZapisNastaveni::STM01);
}
