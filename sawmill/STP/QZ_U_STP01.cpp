/*
 * Shows the sawn timber stock beside a selection of its rows meant for issue or for dismantling.
 * Picking a row or a bundle copies stock rows into m_vyber; PrepoctiVyber() then recomputes them
 * and ukazVyber() redraws the grid and the totals. Two values steer the window: oblast tells which
 * side is active, stav what the selection is for, and NastavTlacitka() enables the actions by
 * both. The list position lives in sklad_akt, ID_akt and balik_akt. On closing, a selection for
 * issue can be stored for the user, and the next Priprav() offers it again.
 */
#include "sawmill/STP/QZ_U_STP01.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/ProgressScope.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "frame/entry/HlavniOkno.h"
#include "sawmill/SES/QZ_U_SES32.h"
#include "sawmill/STP/QZ_U_STP05.h"
#include "sawmill/STP/SawnSelectionModel.h"
#include "sawmill/VstupySawmill.h"
#include "sawmill/STP/SawnStockListQuery.h"
#include "sawmill/logic/KeptSawnSelection.h"
#include "services/Meny.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace stp01
{
namespace
{
// Loading and saving the selection grid's layout must both pass this same name.
const QString ProgramMrizky = QStringLiteral("STP01_G");
const QString TitulekUpozorneni = QStringLiteral("Upozornění");
const QString PrekrocenySklad = QStringLiteral("Požadováno víc, než kolik je na skladě");

bool otazka(const QString &titulek, const QString &text)
{
    // Whatever is not Yes counts as a refusal.
    return ukazZpravu({titulek, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No}) == QMessageBox::Yes;
}

void informace(const QString &text)
{
    ukazZpravu({TitulekUpozorneni, text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok});
}
} // namespace
} // namespace stp01

TQZ_F_STP01::TQZ_F_STP01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("STP01"))
{
    // Other windows are opened through okna, so a caller can put replacements there without
    // touching the methods that use them.
    okna.vyberSkladu = [](int vychozi) { return VyberSkladu(vychozi, true); };
    okna.ukazSeznam = VyberZeSeznamu;
    okna.prodej = ProdejReziva;
    okna.seznamBaliku = [](ReportTable radky) {
        TQZ_F_SES32 okno(HlavniOkno());
        okno.SES32_MD_polozky = std::move(radky);
        okno.Sestava32Spust(-99);
    };
    okna.pretrideni = [](const TRec_RPohyby &hlavicka, std::vector<TRec_RPohyby> radky) {
        // The heading and the lines are handed over before the start call, which takes no
        // parameters of its own.
        TQZ_F_STP05 &okno = VytvorSTP05();
        okno.Rec_Vstupni = hlavicka;
        okno.doklad().radky = std::move(radky);
        okno.SkladPretrideniSpust();
    };
    resize(1280, 640);
    // The overview has no detail of its own: no new row, change or deletion.
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni}) {
        // NastavTlacitka() repeats the disabling, after the base class has set its actions.
        a->setEnabled(false);
        removeAction(a);
    }
    // Must come before the selection panel and the menus are built, as both use the action
    // pointers made here.
    vytvorAkce();

    LabelHledani = new QLabel(PanelVYBER);
    E_Balik = TWqEdit::Textove(PanelVYBER, 13, true);
    E_Drevina = TWqEdit::Textove(PanelVYBER, 13);
    E_BOS = TWqEdit::Textove(PanelVYBER, 20, true);
    QHBoxLayout *hledani = layoutVYBER();
    hledani->addWidget(LabelHledani);
    for (TWqEdit *pole : {E_Balik, E_Drevina, E_BOS}) {
        hledani->addWidget(pole);
        // The filter turns Enter in a search field into Vyhledej().
        pole->installEventFilter(this);
    }
    hledani->addStretch(1);
    ButtonNastav->hide();

    // The list with its detail panel on the left, the selection on the right.
    auto *levy = new QWidget(this);
    auto *levyLayout = new QVBoxLayout(levy);
    levyLayout->setContentsMargins(0, 0, 0, 0);
    // The left panel takes over the grid's place in the layout before the grid is moved into it;
    // the other way round the place would no longer be found.
    layout()->replaceWidget(DBGridSeznam, levy);
    levyLayout->addWidget(DBGridSeznam, 1);
    LabelVyrobek = new QLabel(levy);
    LabelUcet = new QLabel(levy);
    LabelProdej = new QLabel(levy);
    levyLayout->addWidget(LabelVyrobek);
    levyLayout->addWidget(LabelUcet);
    levyLayout->addWidget(LabelProdej);
    Splitter = new QSplitter(this);
    // The same exchange once more: the splitter takes the panel's place, then receives the panel.
    layout()->replaceWidget(levy, Splitter);
    Splitter->addWidget(levy);
    Splitter->addWidget(vytvorPanelVyberu());
    // Space gained by widening the window is shared about three to two in favour of the list.
    Splitter->setStretchFactor(0, 3);
    Splitter->setStretchFactor(1, 2);
    connect(DBGridSeznam, &QAbstractItemView::doubleClicked, this, [this] {
        // A double click obeys the state of the action, so it selects nothing while the selection
        // side is active.
        if (AVybrad->isEnabled())
            VyberRadky();
    });
    DBGridSeznam->installEventFilter(this);

    vytvorNabidky();

    try {
        // A failed read is reported and the window still opens, with the settings read up to then.
        trideni_akt = sawnStockSortOfKey(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")));
        sklad_akt = NactiUlozenouPolozku(JmenoFormu, QStringLiteral("sklad"));
        const int sirka = NactiUlozenouPolozku(JmenoFormu, QStringLiteral("splitter")).toInt();
        // Zero means no stored width, and the default split stays. At a window width of 1280 a
        // stored 800 leaves 480 for the selection; qMax keeps at least one pixel there.
        if (sirka > 0)
            Splitter->setSizes({sirka, qMax(1, width() - sirka)});
        NactiNastaveniFormulare(*this, stp01::ProgramMrizky, DBGridVyber);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Checked here, once the stored sort is known; the menu items themselves were made in
    // vytvorAkce().
    for (const auto &[akce, sort] : m_polozkyTrideni)
        akce->setChecked(sort == trideni_akt);
}

void TQZ_F_STP01::vytvorAkce()
{
    AVybBal = AkceOkna(this, QStringLiteral("Výběr balíku"), QStringLiteral("Výběr balíku"), Qt::Key_F4);
    AVybrad = AkceOkna(this, QStringLiteral("Výběr řádky"), QStringLiteral("Výběr řádky"), Qt::Key_F5);
    APrehled = AkceOkna(this, QStringLiteral("Balíky"), QStringLiteral("Přehled balíků skladu"), Qt::Key_F6);
    APretrid = AkceOkna(this, QStringLiteral("Přetřídění"), QStringLiteral("Přetřídění balíku"), Qt::Key_F8);
    ARozeb = AkceOkna(this, QStringLiteral("Rozebrání"), QStringLiteral("Rozebrání balíku"), Qt::Key_F9);
    APrechod = AkceOkna(this, QStringLiteral("Do výběru ->"), QStringLiteral("Do výběru"), Qt::Key_F3);
    ASklad = AkceOkna(this, QStringLiteral("Změna skladu"), QStringLiteral("Změna skladu"));
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    AStandard = AkceOkna(this, QStringLiteral("Standardní tvar obrazovky"),
                         QStringLiteral("Standardní tvar obrazovky"));
    // F4 and F5 each belong to two actions, one for each side. NastavTlacitka() keeps one of the
    // pair disabled; with both enabled Qt would treat the key as ambiguous and trigger neither.
    AVybBalZrus = AkceOkna(this, QStringLiteral("Zruš. výběru balíku"), QStringLiteral("Zruš. výběru balíku"),
                           Qt::Key_F4);
    AVybradZrus =
        AkceOkna(this, QStringLiteral("Zrušení řádky "), QStringLiteral("Zrušení řádky"), Qt::Key_F5);
    AVybSort = AkceOkna(this, QStringLiteral("Třídění výběru"), QStringLiteral("Třídění výběru"));
    AProved = AkceOkna(this, QStringLiteral("Provést-uložit"), QStringLiteral("Provést-uložit"), Qt::Key_F2);
    AProvedSklad = AkceOkna(this, QStringLiteral("Výdej - převod"), QStringLiteral("Výdej - převod"));
    AprovDodl = AkceOkna(this, QStringLiteral(" Opis dod.listu"), QStringLiteral("Opis dodacího listu"));
    AVybPrehled = AkceOkna(this, QStringLiteral("<- Do přehledu"), QStringLiteral("Do přehledu"),
                           QKeySequence(Qt::SHIFT | Qt::Key_F3));
    AVYBZpet = AkceOkna(this, QStringLiteral("Zpět "), QStringLiteral("Zpět do přehledu"), Qt::Key_Escape);

    connect(AVybBal, &QAction::triggered, this, &TQZ_F_STP01::VyberBaliku);
    connect(AVybrad, &QAction::triggered, this, &TQZ_F_STP01::VyberRadky);
    connect(APrehled, &QAction::triggered, this, &TQZ_F_STP01::PrehledBaliku);
    connect(APrechod, &QAction::triggered, this, &TQZ_F_STP01::PrechodDoVyberu);
    connect(ASklad, &QAction::triggered, this, &TQZ_F_STP01::ZmenaSkladu);
    // One action for both grids; the side active at the moment of the call decides which of them
    // is set up.
    connect(ANastaveniPrehledu, &QAction::triggered, this,
            [this] { ZmenaPrehledu(oblast == TOblast::vyber ? *DBGridVyber : *DBGridSeznam); });
    connect(AStandard, &QAction::triggered, this, &TQZ_F_STP01::StandardniTvar);
    connect(AVybBalZrus, &QAction::triggered, this, &TQZ_F_STP01::ZrusBalikVyberu);
    connect(AVybradZrus, &QAction::triggered, this, &TQZ_F_STP01::ZrusRadekVyberu);
    connect(AVybSort, &QAction::triggered, this, &TQZ_F_STP01::TrideniVyberu);
    connect(AVybPrehled, &QAction::triggered, this, &TQZ_F_STP01::OpustVyber);
    // F2 finishes whatever the selection is for: a dismantling, or otherwise an issue.
    connect(AProved, &QAction::triggered, this, [this] {
        if (stav == TStav::rozebrani)
            ProvedRozebrani();
        else
            ProvedVydej(false);
    });
    connect(AProvedSklad, &QAction::triggered, this, [this] { ProvedVydej(true); });
    connect(AprovDodl, &QAction::triggered, this, &TQZ_F_STP01::OpisDodacihoListu);
    connect(ARozeb, &QAction::triggered, this, &TQZ_F_STP01::Rozebrani);
    connect(APretrid, &QAction::triggered, this, &TQZ_F_STP01::PretrideniBaliku);
    connect(AVYBZpet, &QAction::triggered, this, &TQZ_F_STP01::OpustVyber);

    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    m_polozkyTrideni = naplnVolby(*MTrideni, *this, sawnStockSortTexts(), &SawnStockSortText::sort,
                                  [this](SawnStockSort sort) { NastavTrideni(sort); });

    // NastavTlacitka() enables these two groups in turn, so a new action for one side belongs in
    // its group. ANastaveniPrehledu is in neither because it works on both sides.
    m_akceSeznamu = {AVybBal, AVybrad, APrehled, APretrid, ARozeb, APrechod, ASklad, AStandard, AZpet};
    m_akceVyberu = {AVybBalZrus,  AVybradZrus, AVybSort,    AProved,
                    AProvedSklad, AprovDodl,   AVybPrehled, AVYBZpet};
}

QWidget *TQZ_F_STP01::vytvorPanelVyberu()
{
    auto *panel = new QWidget(this);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    LabelVyber = new QLabel(panel);
    layout->addWidget(LabelVyber);

    m_modelVyberu = new SawnSelectionModel(m_vyber, this);
    DBGridVyber = new TWqDBGrid(panel);
    DBGridVyber->NastavSeznam(m_modelVyberu);
    // Cells, not whole rows, are selected, because Enter moves from one editable cell to another.
    DBGridVyber->setSelectionBehavior(QAbstractItemView::SelectItems);
    DBGridVyber->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed);
    DBGridVyber->horizontalHeader()->setSectionsMovable(true);
    DBGridVyber->setContextMenuPolicy(Qt::ActionsContextMenu);
    DBGridVyber->addActions(m_akceVyberu);
    DBGridVyber->addAction(ANastaveniPrehledu);
    DBGridVyber->installEventFilter(this);
    layout->addWidget(DBGridVyber, 1);
    // A column moved by the user goes back to its place.
    connect(DBGridVyber->horizontalHeader(), &QHeaderView::sectionMoved, this, [this](int logicky, int, int) {
        QHeaderView *hlavicka = DBGridVyber->horizontalHeader();
        // Moving the column back would emit sectionMoved again and call this handler once more. A
        // column's home is its logical number: column 2 dragged to place 5 is moved from 5 to 2.
        const QSignalBlocker blok(hlavicka);
        hlavicka->moveSection(hlavicka->visualIndex(logicky), logicky);
    });
    connect(DBGridVyber->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &novy, const QModelIndex &stary) {
                // While ukazVyber() resets the model and sets the current cell, these changes must
                // not start another recomputation.
                if (m_prepocet || !novy.isValid())
                    return;
                // The cursor is kept within the editable columns: a click further right lands on
                // the pieces of the same row.
                if (novy.column() >= m_modelVyberu->editovatelnych()) {
                    DBGridVyber->setCurrentIndex(
                        m_modelVyberu->index(novy.row(), SawnSelectionModel::SloupecKusy));
                    return;
                }
                // Leaving a row recomputes the selection. It waits for the event loop, because the
                // recomputation resets the model and the view is still changing its current cell
                // here.
                if (stary.isValid() && novy.row() != stary.row())
                    QTimer::singleShot(0, this, [this] { PrepoctiVyber(); });
            });
    // Enter that closes an edit counts as Enter in the grid.
    connect(DBGridVyber->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                // Qt's delegate sends this hint for Enter; Esc, Tab and a lost focus send others
                // and do not move the cursor on. The call is deferred until the editor has
                // finished closing.
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    QTimer::singleShot(0, this, [this] { enterVeVyberu(); });
            });

    LabelKubiky = new QLabel(panel);
    LabelCastka = new QLabel(panel);
    auto *soucty = new QHBoxLayout;
    soucty->addWidget(LabelKubiky);
    soucty->addStretch(1);
    soucty->addWidget(LabelCastka);
    layout->addLayout(soucty);

    auto *tlacitka = new QGridLayout;
    // These two buttons are kept as members because NastavStav() renames the first and shows or
    // hides the second.
    ButtonProved = ActionButton(AProved->text(), AProved, panel);
    ButtonProvedSklad = ActionButton(AProvedSklad->text(), AProvedSklad, panel);
    tlacitka->addWidget(ButtonProved, 0, 0);
    tlacitka->addWidget(ButtonProvedSklad, 0, 1);
    tlacitka->addWidget(ActionButton(AprovDodl->text(), AprovDodl, panel), 0, 2);
    tlacitka->addWidget(ActionButton(AVybPrehled->text(), AVybPrehled, panel), 1, 0);
    tlacitka->addWidget(ActionButton(AVybSort->text(), AVybSort, panel), 1, 1);
    tlacitka->addWidget(ActionButton(AVYBZpet->text(), AVYBZpet, panel), 1, 2);
    layout->addLayout(tlacitka);
    return panel;
}

void TQZ_F_STP01::vytvorNabidky()
{
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        // AStandard goes in front of the second entry of the first menu. When there is no second
        // entry, value(1) gives null and insertAction() appends it.
        QMenu *aplikace = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst()->menu();
        if (aplikace)
            aplikace->insertAction(aplikace->actions().value(1), AStandard);
        QMenu *polozka = menu.addMenu(QStringLiteral("&Položka"));
        polozka->addActions({AVybrad, AVybBal, APrehled});
        polozka->addSeparator();
        polozka->addActions({APretrid, ARozeb, APrechod, ASklad});
        menu.addMenu(MTrideni);
    });
    nastavMistniNabidku({AVybrad, AVybBal, APrehled, nullptr, APretrid, ARozeb, APrechod, nullptr, ASklad,
                         ANastaveniPrehledu, nullptr, AZpet});
    // The base class's buttons are dropped and the toolbar is filled anew with the actions of the
    // list side.
    toolBar()->clear();
    toolBar()->addActions({AZpet, AVybrad, AVybBal, APrehled, APrechod, ASklad, AHelp});
}

bool TQZ_F_STP01::Priprav()
{
    // The window is kept between visits, so the side, the selection, its numbering and the state
    // are put back to their beginnings here and not in the constructor.
    oblast = TOblast::seznam;
    m_vyber.vyprazdni();
    m_vyber.nulujPoradi();
    NastavStav(TStav::prohlizeni);
    ukazVyber(-1);
    try {
        // Fetched before the base class prepares the list, since dotazSeznamu() passes the
        // currency mark to the query.
        m_znackaMeny = ZnackaAktualniMeny();
        m_modelVyberu->nastavMenu(m_znackaMeny);
        pohyb_pretrideni = SawnStockRows::pohybPretrideni();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    ukazHledani();
    if (!SeznamOkno::Priprav())
        return false;
    // Offered after the base preparation has succeeded, because taking the rows back also sets the
    // buttons and the focus of the list.
    nabidniUschovanyVyber();
    return true;
}

void TQZ_F_STP01::nabidniUschovanyVyber()
{
    const QString uzivatel = Relace().AktualniUzivatel;
    try {
        if (!KeptSawnSelection::existuje(uzivatel))
            return;
        if (stp01::otazka(QStringLiteral("Uschovaný výběr"),
                          QStringLiteral("Minule byly ponechány ve výběru položky.\n\nChcete je načíst ?"))) {
            // The kept rows take the present stock: a row sold meanwhile is
            // lowered or dropped.
            const KeptSawnSelection::Obnoveni obnoveni =
                KeptSawnSelection::obnov(KeptSawnSelection::nacti(uzivatel));
            for (const SawnSelectionRow &radek : obnoveni.radky) {
                SawnSelectionRow novy = radek;
                // The stored order numbers are replaced by new ones from this visit's counter, so
                // rows picked later continue the same sequence.
                novy.poradi = m_vyber.dalsiPoradi();
                m_vyber.pridejNeboNahrad(novy);
            }
            // One message, however many rows were lowered.
            if (obnoveni.snizenych > 0)
                stp01::informace(stp01::PrekrocenySklad);
            NastavStav(TStav::vybery);
            PrepoctiVyber();
            // The user stays in the list and can add more rows; the restored ones are reached by
            // "Do výběru".
            prejdiDo(TOblast::seznam);
        }
        // Deleted after either answer, so a No discards the kept rows for good. When loading them
        // fails, the exception skips this deletion.
        KeptSawnSelection::vymaz(uzivatel);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

QString TQZ_F_STP01::titulek() const
{
    QString nazev;
    if (!sklad_akt.isEmpty()) {
        try {
            nazev = HodnotaCiselniku(1, sklad_akt, QString(), false);
        } catch (const VelorError &) {
            // The caption goes without the name; the list reports a failing database.
        }
    }
    return QStringLiteral("Přehled skladu řeziva ") + sklad_akt + QStringLiteral("  ") + nazev;
}

DotazSeznamu TQZ_F_STP01::dotazSeznamu() const
{
    // The searches for a row or a bundle pass the same stock and sort, so that "first" means the
    // same there as in the list shown.
    return sawnStockListQuery(skladAkt(), trideni_akt, m_znackaMeny);
}

void TQZ_F_STP01::NastavPozici()
{
    // The row to stand on: the current one, else the first of its bundle.
    if (model().rowCount() > 0 && balik_akt != 0) {
        try {
            // A negative result means that ID_akt is not in the list, for example when that row
            // has been used up while others of its bundle remain.
            if (model().radekId(ID_akt) < 0) {
                const qint64 id = SawnStockRows::prvniRadekBaliku(skladAkt(), trideni_akt, balik_akt);
                // Zero means the bundle has no row either; ID_akt then stays as it was.
                if (id != 0)
                    ID_akt = id;
            }
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    SeznamOkno::NastavPozici();
}

void TQZ_F_STP01::nactiKlic(int radek)
{
    // Hidden first, so that a row without a selling price does not show the price of the row
    // before.
    LabelProdej->hide();
    // Without a current row the texts are emptied, but the remembered stock, row and bundle stay
    // for NastavPozici().
    if (radek < 0) {
        LabelVyrobek->clear();
        LabelUcet->clear();
        return;
    }
    const LazyTableModel &m = model();
    sklad_akt = m.hodnota(radek, QStringLiteral("stredisko")).toString();
    ID_akt = m.idRadku(radek);
    balik_akt = m.hodnota(radek, QStringLiteral("balik")).toInt();
    LabelVyrobek->setText(QStringLiteral("Výrobek: ") + m.hodnota(radek, QStringLiteral("cvyr")).toString() +
                          QLatin1Char(' ') + m.hodnota(radek, QStringLiteral("cen_nvyr")).toString());
    LabelUcet->setText(QStringLiteral("Účet zásob : ") +
                       m.hodnota(radek, QStringLiteral("ucet_zasob")).toString() + QLatin1Char(' ') +
                       m.hodnota(radek, QStringLiteral("ucet_nazev")).toString());
    const Money prodej = Money::fromSql(m.hodnota(radek, QStringLiteral("kc_prodej")));
    // A zero price counts as none and the label stays hidden.
    if (prodej != Money()) {
        LabelProdej->setText(QStringLiteral("Prodejní cena: ") + CzechNumberText::format(prodej, 2));
        LabelProdej->show();
    }
    // The fields follow the current row; their signals are blocked so that this is not taken for
    // typing.
    const QSignalBlocker b1(E_Balik), b2(E_Drevina), b3(E_BOS);
    E_Balik->setText(QString::number(balik_akt));
    E_Drevina->setText(m.hodnota(radek, QStringLiteral("drevina")).toString());
    E_BOS->setText(m.hodnota(radek, QStringLiteral("bos")).toString());
}

void TQZ_F_STP01::najdiKlic()
{
    const qint64 id = SawnStockRows::prvniRadek(skladAkt(), trideni_akt, poleHledani()->text());
    // When nothing is found the remembered row stays, and with it the position in the list.
    if (id != 0)
        ID_akt = id;
}

TWqEdit *TQZ_F_STP01::poleHledani() const
{
    switch (trideni_akt) {
    case SawnStockSort::Balik:
        // Sorting by bundle leaves the switch for the common return below, which also covers a
        // value outside the enum.
        break;
    case SawnStockSort::Drevina:
        return E_Drevina;
    case SawnStockSort::Bos:
        return E_BOS;
    }
    return E_Balik;
}

void TQZ_F_STP01::ukazHledani()
{
    LabelHledani->setText(sawnStockSortText(trideni_akt).label);
    // The three fields share one place; the one matching the sort is visible.
    for (TWqEdit *pole : {E_Balik, E_Drevina, E_BOS})
        pole->setVisible(pole == poleHledani());
}

void TQZ_F_STP01::znakDoHledani(QChar znak)
{
    TWqEdit *pole = poleHledani();
    pole->setFocus();
    // The character replaces the former text and starts a new search; the cursor stands behind it,
    // so further typing continues the word.
    pole->setText(QString(znak));
}

void TQZ_F_STP01::NastavTrideni(SawnStockSort sort)
{
    trideni_akt = sort;
    for (const auto &[akce, poradi] : m_polozkyTrideni)
        akce->setChecked(poradi == sort);
    ukazHledani();
    // ID_akt is not cleared, so the same row can be found again in the new order.
    NactiSeznam();
}

QString TQZ_F_STP01::polozkyNastaveni() const
{
    // The names before the colons must match those the constructor reads. A left width of 800 and
    // stock 12 give ";splitter:800;sklad:12;" after the sort.
    return QStringLiteral("trideni:") + sawnStockSortText(trideni_akt).key + QStringLiteral(";splitter:") +
           QString::number(Splitter->sizes().value(0)) + QStringLiteral(";sklad:") + sklad_akt +
           QLatin1Char(';');
}

void TQZ_F_STP01::ZapisNastaveni()
{
    SeznamOkno::ZapisNastaveni();
    ZapisNastaveniFormulare(*this, stp01::ProgramMrizky, QString(), DBGridVyber);
}

void TQZ_F_STP01::poNacteni()
{
    // Columns of the list may be dragged to another place, while those of the selection grid jump
    // back.
    DBGridSeznam->horizontalHeader()->setSectionsMovable(true);
}

void TQZ_F_STP01::NastavTlacitka()
{
    // The base class goes first, since the lines below override part of what it sets.
    SeznamOkno::NastavTlacitka();
    ButtonNastav->hide();
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni})
        a->setEnabled(false);
    const bool seznam = oblast == TOblast::seznam;
    const bool radky = model().rowCount() > 0;
    // An emptied selection no longer has a purpose, so the state falls back to browsing whenever
    // the list side is active. NastavStav() does not call this method, so there is no recursion.
    if (seznam && !vybrano() && stav != TStav::prohlizeni)
        NastavStav(TStav::prohlizeni);
    // First the two groups are switched as a whole, then single actions are narrowed down; in the
    // opposite order the groups would undo the exceptions.
    for (QAction *a : std::as_const(m_akceSeznamu))
        a->setEnabled(seznam);
    for (QAction *a : std::as_const(m_akceVyberu))
        a->setEnabled(!seznam);
    if (seznam) {
        AVybBal->setEnabled(radky);
        AVybrad->setEnabled(radky);
        APrechod->setEnabled(vybrano());
        // A dismantling starts with an empty selection, because it shares m_vyber with the issue.
        ARozeb->setEnabled(radky && !vybrano());
        // The sort of the list is locked while anything is selected.
        MTrideni->setEnabled(!vybrano());
    } else {
        MTrideni->setEnabled(false);
    }
    APretrid->setEnabled(seznam && radky);
    // The loop over m_akceVyberu has just enabled it; a dismantling offers no issue to another
    // stock.
    if (stav == TStav::rozebrani)
        AProvedSklad->setEnabled(false);
    ANastaveniPrehledu->setEnabled(true);
}

void TQZ_F_STP01::NastavStav(TStav novy)
{
    stav = novy;
    switch (stav) {
    case TStav::prohlizeni:
        LabelVyber->clear();
        AProved->setText(QStringLiteral("Provést-uložit"));
        break;
    case TStav::vybery:
        LabelVyber->setText(QStringLiteral("Výběr pro výdej"));
        AProved->setText(QStringLiteral("Výdej na fakturu"));
        break;
    case TStav::rozebrani:
        LabelVyber->setText(QStringLiteral("Výběr pro rozebrání"));
        AProved->setText(QStringLiteral("Provést rozebrání"));
        break;
    }
    ButtonProved->setText(AProved->text());
    // A dismantling edits two columns, the pieces and the bundle; otherwise just the pieces. The
    // handler of the current cell takes its limit from this number.
    m_modelVyberu->nastavEditovatelne(stav == TStav::rozebrani ? 2 : 1);
    AProvedSklad->setVisible(stav != TStav::rozebrani);
    ButtonProvedSklad->setVisible(stav != TStav::rozebrani);
    if (stav == TStav::rozebrani)
        AProvedSklad->setEnabled(false);
}

void TQZ_F_STP01::prejdiDo(TOblast kam)
{
    // Set before NastavTlacitka(), which reads it. The focus comes last, and since it is not given
    // by the mouse, eventFilter() does not take it for another change of side.
    oblast = kam;
    NastavTlacitka();
    if (kam == TOblast::vyber) {
        DBGridVyber->setFocus();
    } else {
        DBGridSeznam->setFocus();
    }
}

int TQZ_F_STP01::radekVyberu() const
{
    const QModelIndex index = DBGridVyber->currentIndex();
    // -1 stands for no current row, which ukazVyber() understands as well.
    return index.isValid() ? index.row() : -1;
}

void TQZ_F_STP01::ukazVyber(int aktualni)
{
    // The reset drops the current cell, so it is set again below; the flag keeps both steps from
    // starting PrepoctiVyber(). An index outside the rows, such as -1, leaves no cell current.
    m_prepocet = true;
    m_modelVyberu->obnov();
    if (aktualni >= 0 && aktualni < m_modelVyberu->rowCount())
        DBGridVyber->setCurrentIndex(m_modelVyberu->index(aktualni, SawnSelectionModel::SloupecKusy));
    m_prepocet = false;
    LabelKubiky->setText(QStringLiteral("Vybráno kubíků : ") + CisloText(m_vyber.sumaKubiku(), 3));
    LabelCastka->setText(QStringLiteral("částka: ") + CzechNumberText::format(m_vyber.sumaCastky(), 2));
}

void TQZ_F_STP01::PrepoctiVyber()
{
    if (m_prepocet)
        return;
    // Row and column are read before the recomputation, because the redraw loses them.
    const int radek = radekVyberu();
    const int sloupec = DBGridVyber->currentIndex().column();
    const SawnRecomputation vysledek = m_vyber.prepocti(radek);
    ukazVyber(vysledek.aktualni);
    // ukazVyber() always stands on the pieces, so another column is restored here. The row stays
    // the same, which is why this move starts no further recomputation.
    if (sloupec > 0 && vysledek.aktualni >= 0)
        DBGridVyber->setCurrentIndex(m_modelVyberu->index(vysledek.aktualni, sloupec));
    // Repeated by the count of exceeded rows, so two of them bring two messages, after the grid
    // already shows the result.
    for (int i = 0; i < vysledek.prekrocenych; ++i)
        stp01::informace(stp01::PrekrocenySklad);
}

void TQZ_F_STP01::pridejDoVyberu(const SawnStockRow &radek)
{
    m_vyber.pridejNeboNahrad(
        SawnSelectionRow::zeSkladu(radek.sklad, radek.nvyr, radek.dph, m_vyber.dalsiPoradi()));
}

void TQZ_F_STP01::VyberRadky()
{
    if (model().rowCount() == 0)
        return;
    // Brings ID_akt and balik_akt in line with the row under the cursor before they are used.
    NactiKlic();
    try {
        // The row is read from the database again, as the list on the screen may be older than the
        // stock.
        const std::optional<SawnStockRow> radek = SawnStockRows::radek(static_cast<int>(ID_akt));
        if (!radek) {
            // The row no longer exists, so the list is reloaded and nothing is selected.
            NactiSeznam();
            return;
        }
        // A stock row is in the selection at most once: picking it again replaces it, after a
        // question.
        if (m_vyber.radekId(radek->sklad.id) >= 0 &&
            !stp01::otazka(stp01::TitulekUpozorneni,
                           QStringLiteral("Řádka už byla jednou vybrána. Chcete ji nahradit?")))
            return;
        pridejDoVyberu(*radek);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    // The picked row becomes current first, because PrepoctiVyber() works from the current row.
    ukazVyber(m_vyber.radekId(static_cast<int>(ID_akt)));
    PrepoctiVyber();
    // Asked after the recomputation, which may have changed the selection.
    if (vybrano()) {
        NastavStav(TStav::vybery);
        prejdiDo(TOblast::vyber);
    }
}

void TQZ_F_STP01::VyberBaliku()
{
    if (model().rowCount() == 0)
        return;
    NactiKlic();
    NastavStav(TStav::vybery);
    if (m_vyber.obsahujeBalik(balik_akt)) {
        if (!stp01::otazka(stp01::TitulekUpozorneni,
                           QStringLiteral("Balík už byl jednou vybrán. Chcete jej nahradit?"))) {
            NastavTlacitka();
            return;
        }
        // Repeated until a negative result says that no row of the bundle is left, so old rows do
        // not mix with those added below.
        while (m_vyber.odeberBalik(balik_akt) >= 0) {
        }
    }
    try {
        CekaciKurzor kurzor;
        // Read with the stock and sort of the list, so the bundle's rows come in the order the
        // user sees.
        for (const SawnStockRow &radek :
             souvisleRadkyBaliku(SawnStockRows::seznam(skladAkt(), trideni_akt), balik_akt))
            pridejDoVyberu(radek);
    } catch (const VelorError &chyba) {
        // The method goes on after an error: the bundle's former rows may already be gone, and the
        // grid and totals must follow.
        ukazChybu(kodChyby(), chyba);
    }
    // Looks for the bundle's first row, to stand on it; -1 when the selection has none.
    int prvni = -1;
    for (int i = 0; i < static_cast<int>(m_vyber.radky().size()) && prvni < 0; ++i)
        if (m_vyber.radky()[static_cast<size_t>(i)].balik == balik_akt)
            prvni = i;
    ukazVyber(prvni);
    PrepoctiVyber();
    // With nothing selected the list side stays active, and NastavTlacitka() returns the state to
    // browsing.
    prejdiDo(vybrano() ? TOblast::vyber : TOblast::seznam);
}

void TQZ_F_STP01::PrehledBaliku()
{
    std::vector<SawnBundleRow> baliky;
    try {
        CekaciKurzor kurzor;
        baliky = sawnBundleOverview(skladAkt());
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    const QStringList nazvy = NazvyPoliSeznamu();
    SeznamKVyberu seznam;
    std::vector<PoleSeznamu> pole{{nazvy.at(0), QStringLiteral("Balík"), 70, 10, Qt::AlignRight},
                                  {nazvy.at(1), QStringLiteral("Kubíky"), 80, 10, Qt::AlignRight},
                                  {nazvy.at(2), QStringLiteral("Sortiment"), 260, 70, Qt::AlignLeft}};
    const bool vsechny = skladAkt() == 0;
    if (vsechny)
        pole.insert(pole.begin(), {nazvy.at(0), QStringLiteral("Sklad"), 60, 10, Qt::AlignRight});
    // The names go by position, so they are given again once the stock column may have been put in
    // front. For one stock the bundle has name 0; for all stocks the stock takes 0 and the bundle
    // moves to 1.
    for (size_t i = 0; i < pole.size(); ++i)
        pole[i].nazev = nazvy.at(static_cast<qsizetype>(i));
    seznam.nastavPole(pole);
    {
        // The inner block ends the progress display before the list is opened.
        ProgressScope prubeh(QStringLiteral("Připravuje se přehled balíků skladu ") + sklad_akt,
                             static_cast<qsizetype>(baliky.size()), 5);
        for (const SawnBundleRow &balik : baliky) {
            // The volume is padded to eight characters, so 1.5 becomes "   1.500".
            QStringList hodnoty{QString::number(balik.balik), QString::asprintf("%8.3f", balik.kubiky),
                                balik.nazev};
            // Put in front just like the column above, so that values and columns keep the same
            // order.
            if (vsechny)
                hodnoty.prepend(QString::number(balik.stredisko));
            seznam.pridejRadek(hodnoty);
            PrubehPosun();
        }
    }
    const QString titulek = vsechny ? QStringLiteral("#1 Přehled balíků")
                                    : QStringLiteral("#1 Přehled balíků ve skladu ") + sklad_akt;
    okna.ukazSeznam(JmenoFormu, seznam, 1, titulek, true, false);
    DBGridSeznam->setFocus();
}

void TQZ_F_STP01::ZmenaSkladu()
{
    const int vybrany = okna.vyberSkladu(skladAkt());
    // Zero means that no stock was chosen; the present one stays.
    if (vybrany == 0)
        return;
    sklad_akt = QString::number(vybrany);
    // The old row and bundle belong to the former stock. With the bundle at zero NastavPozici()
    // does not search for it.
    ID_akt = 0;
    balik_akt = 0;
    NactiSeznam();
}

void TQZ_F_STP01::PrechodDoVyberu()
{
    if (vybrano())
        prejdiDo(TOblast::vyber);
}

void TQZ_F_STP01::ZrusRadekVyberu()
{
    const int radek = m_vyber.odeberRadek(radekVyberu());
    // Stands on the row that moved into the gap, or on the last one: removing row 2 of rows 0 to 2
    // leads to row 1. With no row left this gives 0, which ukazVyber() ignores as out of range.
    ukazVyber(radek < 0 ? -1 : qMax(0, qMin(radek, static_cast<int>(m_vyber.radky().size()) - 1)));
    PrepoctiVyber();
    if (!vybrano())
        prejdiDo(TOblast::seznam);
}

void TQZ_F_STP01::ZrusBalikVyberu()
{
    const int radek = radekVyberu();
    if (radek < 0)
        return;
    const int od = m_vyber.odeberBalik(m_vyber.radky()[static_cast<size_t>(radek)].balik);
    // The place where the bundle was, at most the last row; an emptied selection gives -1.
    ukazVyber(qMin(od, static_cast<int>(m_vyber.radky().size()) - 1));
    PrepoctiVyber();
    if (!vybrano())
        prejdiDo(TOblast::seznam);
}

void TQZ_F_STP01::TrideniVyberu()
{
    // The sort takes the current row and returns the row to stand on afterwards.
    ukazVyber(m_vyber.setrid(radekVyberu()));
}

void TQZ_F_STP01::OpustVyber()
{
    // An unfinished dismantling can't be set aside: its bundle leaves the selection, or the user
    // stays. A selection for issue survives the return to the list.
    if (stav == TStav::rozebrani) {
        if (!stp01::otazka(stp01::TitulekUpozorneni,
                           QStringLiteral("Není dokončeno rozebrání. Chcete odejít a zrušit výběr ?"))) {
            DBGridVyber->setFocus();
            return;
        }
        while (m_vyber.odeberBalik(balik_akt) >= 0) {
        }
        ukazVyber(0);
    }
    PrepoctiVyber();
    prejdiDo(TOblast::seznam);
}

void TQZ_F_STP01::enterVeVyberu()
{
    // The call may come from a timer, after the user has already left the selection.
    if (oblast != TOblast::vyber)
        return;
    // Recomputed before the position is read, as the recomputation may move the current row or
    // empty the selection.
    PrepoctiVyber();
    if (!vybrano()) {
        prejdiDo(TOblast::seznam);
        return;
    }
    const int radek = radekVyberu();
    const int sloupec = DBGridVyber->currentIndex().column();
    const bool rozebrani = stav == TStav::rozebrani;
    const bool posledni = radek == m_modelVyberu->rowCount() - 1;
    // With two rows a dismantling goes pieces, bundle, pieces of the next row, bundle, then the
    // confirming button. An issue goes through the pieces of both rows and back to the list.
    if (rozebrani && sloupec == SawnSelectionModel::SloupecKusy) {
        DBGridVyber->setCurrentIndex(m_modelVyberu->index(radek, SawnSelectionModel::SloupecBalik));
    } else if (!posledni) {
        DBGridVyber->setCurrentIndex(m_modelVyberu->index(radek + 1, SawnSelectionModel::SloupecKusy));
    } else if (rozebrani) {
        ButtonProved->setFocus();
    } else {
        prejdiDo(TOblast::seznam);
    }
}

void TQZ_F_STP01::StandardniTvar()
{
    try {
        KeptSawnSelection::vymazNastaveniOkna(Relace().AktualniUzivatel);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    Upozorneni(QStringLiteral("Hotovo, spusťte znovu přehled skladu"));
    vol_release = true;
    // Nothing of this visit is kept: the layout starts anew next time.
    m_vyber.vyprazdni();
    // Calls QDialog directly, past this class's done(), which would write the present layout back
    // over the deleted settings.
    QDialog::done(QDialog::Rejected);
}

bool TQZ_F_STP01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
        if (enter && (watched == E_Balik || watched == E_Drevina || watched == E_BOS)) {
            Vyhledej();
            return true;
        }
        // Enter in an open edit reaches the grid too; the edit commits it
        // first and its close counts as the Enter.
        if (enter && watched == DBGridVyber) {
            // indexWidget() gives the editor when the current cell is being edited.
            if (DBGridVyber->indexWidget(DBGridVyber->currentIndex()))
                return false;
            enterVeVyberu();
            return true;
        }
        // Swallowed, so that Enter in the list does not reach the dialog, where it would press a
        // default button.
        if (enter && watched == DBGridSeznam)
            return true;
    }
    if (event->type() == QEvent::FocusIn) {
        const auto duvod = static_cast<QFocusEvent *>(event)->reason();
        // A change of side follows a mouse click alone; focus moved by the code or by Tab leaves
        // oblast as it is.
        const bool mysi = duvod == Qt::MouseFocusReason;
        if (watched == DBGridVyber && oblast == TOblast::seznam && mysi) {
            if (vybrano())
                prejdiDo(TOblast::vyber);
            else
                QTimer::singleShot(0, DBGridSeznam, qOverload<>(&QWidget::setFocus));
        } else if (watched == DBGridSeznam && oblast == TOblast::vyber && mysi) {
            // Deferred until the click has been handled, because OpustVyber() may open a question
            // and moves the focus itself.
            QTimer::singleShot(0, this, &TQZ_F_STP01::OpustVyber);
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

void TQZ_F_STP01::done(int vysledek)
{
    const QString uzivatel = Relace().AktualniUzivatel;
    try {
        // The former kept selection goes first, so after a No nothing old is offered next time.
        KeptSawnSelection::vymaz(uzivatel);
        // A selection for a dismantling is never kept.
        if (vybrano() && stav == TStav::vybery &&
            stp01::otazka(QStringLiteral("Ukončení programu"),
                          QStringLiteral("Jsou vybrány položky. Chcete je uložit pro příště ?")))
            KeptSawnSelection::uloz(uzivatel, m_vyber.radky());
        ZapisNastaveniFormulare(*this, stp01::ProgramMrizky, QString(), DBGridVyber);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Outside the try block, so the window closes even when saving has failed.
    SeznamOkno::done(vysledek);
}

TQZ_F_STP01 &VytvorSTP01()
{
    // The window is kept and handed out again on later calls, so the state of a visit belongs in
    // Priprav().
    return UschovaneOkno<TQZ_F_STP01>::vytvor(VstupyFrame::ZapisNastaveni::STP01);
}
