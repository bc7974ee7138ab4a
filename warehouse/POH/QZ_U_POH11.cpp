/*
 * Shows the receipts of one period beside the lines of the current receipt and lets the user
 * retype line totals, from which unit prices are worked out before saving. The window is always in
 * one of two areas, held in oblast: the list, or the lines of one receipt, and the VstupDo methods
 * switch panels and actions between them. Lines live in MD_Prijemka and are mirrored row for row
 * in m_radky, with m_plni marking the window's own writes to that model. Every way back to the
 * list first reloads the lines, which discards unsaved edits. The caller must set vol_obdobi
 * before PreceneniSpust.
 */
#include "warehouse/POH/QZ_U_POH11.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "services/Meny.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{
const QString Program = QStringLiteral("POH11");
// The line grid has its own settings key, so its layout does not overwrite that of the receipt
// grid stored under Program.
const QString ProgramMrizky = QStringLiteral("POH11_G");
const QString PolozkaSplitter = QStringLiteral("splitter");
// Zero-based position of "celkem" in m_radky, the one editable column. It must follow any change
// to the column order in the constructor, as must the literal 3 for "cena" in PrepocitejPrijemku.
constexpr int SloupecCelkem = 4;

struct Sloupec {
    const char *pole;
    QString titulek;
};

// Builds an empty model whose headers carry two values: the visible title, and the field name
// under PoleSloupceRole. The field name goes through Latin-1, so it has to stay within that range.
QStandardItemModel *model(QObject *rodic, const std::vector<Sloupec> &sloupce)
{
    auto *m = new QStandardItemModel(0, static_cast<int>(sloupce.size()), rodic);
    for (int i = 0; i < static_cast<int>(sloupce.size()); ++i) {
        m->setHeaderData(i, Qt::Horizontal, sloupce[i].titulek);
        m->setHeaderData(i, Qt::Horizontal, QString::fromLatin1(sloupce[i].pole), PoleSloupceRole);
    }
    return m;
}

// Cells are read-only unless the caller turns editing on afterwards, as zobrazRadky does for the
// totals. With cislo set, the text is aligned right.
QStandardItem *bunka(const QString &text, bool cislo = false)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    if (cislo)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Uses the same number of decimals to which zmenaCelkem rounds, so the text shown matches the
// amount held.
QString castka(Money kc)
{
    return CzechNumberText::format(kc, DesetinyCastky);
}

QString mnozstvi(double mnoz)
{
    return CisloText(mnoz, DesetinyMnozstvi);
}

QLineEdit *souhrn(QWidget *rodic)
{
    auto *edit = new QLineEdit(rodic);
    edit->setReadOnly(true);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}
} // namespace

TQZ_F_POH11::TQZ_F_POH11(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Přecenění příjmu na sklad"));
    AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"));
    AZmenaCen = AkceOkna(this, QStringLiteral("Změna cen"), QStringLiteral("Přechod na opravy cen v příjemce"));
    AUloz = AkceOkna(this, QStringLiteral("Uložit ceny"), QStringLiteral("Změny cen se promítnou do skladu a pohybů"),
                     QKeySequence(Qt::Key_F2));
    ANastaveniPrehledu = AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    AHelp = AkceOkna(this, QStringLiteral("Nápověda"), QStringLiteral("Nápověda"));
    AOAplikaci = AkceOkna(this, QStringLiteral("O Aplikaci"), QStringLiteral("O Aplikaci"));
    connect(AZpet, &QAction::triggered, this, &TQZ_F_POH11::reject);
    connect(AZmenaCen, &QAction::triggered, this, &TQZ_F_POH11::VstupDoPrijemky);
    connect(AUloz, &QAction::triggered, this, &TQZ_F_POH11::UlozCeny);
    // The action serves both grids and picks the one of the area the user is in at the moment of
    // the click.
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] {
        ZmenaPrehledu(oblast == TOblast::seznam ? *GridSeznam : *GridPrijemka);
    });
    connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(QStringLiteral("SKLAD")); });
    connect(AOAplikaci, &QAction::triggered, this, [] {
        // The menu entry may have no function attached, in which case the action does nothing.
        if (const auto &oAplikaci = VstupyFrame::Nabidka::OAplikaci.funkce())
            oAplikaci();
    });
    auto *menu = new QMenuBar(this);
    QMenu *aplikace = menu->addMenu(QStringLiteral("&Aplikace"));
    aplikace->addActions({AZmenaCen, AUloz, ANastaveniPrehledu});
    aplikace->addSeparator();
    aplikace->addAction(AZpet);
    menu->addMenu(QStringLiteral("&Nápověda"))->addActions({AHelp, AOAplikaci});

    m_seznam = model(this, {{"stredisko", QStringLiteral("Sklad")},
                            {"d_doklad", QStringLiteral("Dod. list")},
                            {"doklad", QStringLiteral("Doklad")},
                            {"pohyb", QStringLiteral("Pohyb")},
                            {"d_ico", QStringLiteral("   IČ")},
                            {"dodavatel", QStringLiteral("Dodavatel")}});
    m_radky = model(this, {{"cvyr", QStringLiteral("Č.výrobku")},
                           {"nvyr", QStringLiteral("Název")},
                           {"mnoz", QStringLiteral("Množství")},
                           {"cena", QStringLiteral("Cena")},
                           {"celkem", QStringLiteral("Cena celkem")}});
    PanelSeznam = new QGroupBox(this);
    GridSeznam = new TWqDBGrid(PanelSeznam);
    GridSeznam->NastavSeznam(m_seznam);
    auto *levy = new QVBoxLayout(PanelSeznam);
    levy->addWidget(GridSeznam);

    PanelPrijemka = new QGroupBox(this);
    GridPrijemka = new TWqDBGrid(PanelPrijemka);
    GridPrijemka->setModel(m_radky);
    // Single cells are selected rather than rows, because the cursor has to stand on the total
    // that is to be edited.
    GridPrijemka->setSelectionBehavior(QAbstractItemView::SelectItems);
    GridPrijemka->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPrijemka->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                                  QAbstractItemView::EditKeyPressed);
    GridPrijemka->verticalHeader()->hide();
    GridPrijemka->horizontalHeader()->setSectionsMovable(false);
    E_CelkemMnoz = souhrn(PanelPrijemka);
    E_CelkemKc = souhrn(PanelPrijemka);
    B_Uloz = ActionButton(QStringLiteral("Uložit ceny"), AUloz, PanelPrijemka);
    B_Preruseni = new QPushButton(QStringLiteral("Přerušení"), PanelPrijemka);
    B_Preruseni->setToolTip(QStringLiteral("Návrat do přehledu příjemek bez úromítnutí změn"));
    B_Preruseni->setAutoDefault(false);
    connect(B_Preruseni, &QPushButton::clicked, this, &TQZ_F_POH11::Preruseni);
    auto *soucty = new QHBoxLayout;
    soucty->addWidget(new QLabel(QStringLiteral("Celkem množství:"), PanelPrijemka));
    soucty->addWidget(E_CelkemMnoz);
    soucty->addWidget(new QLabel(QStringLiteral("Celkem ") + ZnackaAktualniMeny() + QStringLiteral(":"), PanelPrijemka));
    soucty->addWidget(E_CelkemKc);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Uloz);
    tlacitka->addWidget(B_Preruseni);
    auto *pravy = new QVBoxLayout(PanelPrijemka);
    pravy->addWidget(GridPrijemka, 1);
    pravy->addLayout(soucty);
    pravy->addLayout(tlacitka);

    Splitter = new QSplitter(this);
    Splitter->addWidget(PanelSeznam);
    Splitter->addWidget(PanelPrijemka);
    B_Zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    B_Zpet->setAutoDefault(false);
    // Calls the base version on purpose of effect: the button closes the window from either area,
    // while the reject override would only step back from the lines to the list.
    connect(B_Zpet, &QPushButton::clicked, this, [this] { QDialog::reject(); });
    StatusBar = new TWqStatusBar(this);
    auto *dole = new QHBoxLayout;
    dole->addStretch(1);
    dole->addWidget(B_Zpet);
    auto *layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addWidget(Splitter, 1);
    layout->addLayout(dole);
    layout->addWidget(StatusBar);
    resize(1000, 560);

    // Enter in either grid is handled by eventFilter, which needs to see the key before the grid
    // does.
    GridSeznam->installEventFilter(this);
    GridPrijemka->installEventFilter(this);
    connect(GridSeznam, &QAbstractItemView::doubleClicked, this, &TQZ_F_POH11::VstupDoPrijemky);
    // The selection model belongs to the model set above. Giving the grid another model later
    // would replace it and lose this connection, so the lines would stop following the list.
    connect(GridSeznam->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { nactiRadky(); });
    // Passes on only what the user typed into the total column. Without the m_plni test, the
    // window's own writes would come back here as if they were edits.
    connect(m_radky, &QStandardItemModel::itemChanged, this, [this](QStandardItem *item) {
        if (!m_plni && item->column() == SloupecCelkem)
            zmenaCelkem(item->row(), item->text());
    });
    connect(GridPrijemka->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int z, int na) { GridPrijemka->horizontalHeader()->moveSection(na, z); });
}

void TQZ_F_POH11::PreceneniSpust()
{
    if (!KontrolaPravaProhlizeni(Program))
        return;
    exec();
}

// Loading happens on show, so vol_obdobi has to be set before exec. The saved layout is restored
// first, then the window starts in the list area.
void TQZ_F_POH11::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    NactiNastaveniFormulare(*this, Program, GridSeznam);
    NactiNastaveniFormulare(*this, ProgramMrizky, GridPrijemka);
    // The width of the left panel as written by ZapisNastaveni. Text that is missing or not a
    // number becomes 0 and leaves the default split. A saved 400 in a splitter 1000 wide gives 400
    // and 600; a saved 1200 gives 1200 and 1, since a size of 0 would hide the right panel.
    const int sirka = NactiUlozenouPolozku(Program, PolozkaSplitter).toInt();
    if (sirka > 0)
        Splitter->setSizes({sirka, qMax(1, Splitter->width() - sirka)});
    oblast = TOblast::seznam;
    StatusBar->SkryjChybu();
    nactiSeznam();
}

void TQZ_F_POH11::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, Program, PolozkaSplitter + QStringLiteral(":") + QString::number(PanelSeznam->width()),
                            GridSeznam);
    ZapisNastaveniFormulare(*this, ProgramMrizky, QString(), GridPrijemka);
}

// Reads the receipts and ends in the list area with the first one current. Rows are added in the
// order of m_prijemky, and this must stay so, because nactiRadky uses the grid row as the index
// into that vector.
void TQZ_F_POH11::nactiSeznam()
{
    // Cleared before reading, so that a failed read leaves an empty list and not receipts from an
    // earlier load.
    m_prijemky.clear();
    try {
        m_prijemky = PrijemkyObdobi(vol_obdobi.toInt());
    } catch (const VelorError &chyba) {
        ChybovaZpravaVyjimky(QStringLiteral("Ze souboru pohybů se nic nepřečetlo"), chyba.zprava());
    }
    m_plni = true;
    m_seznam->removeRows(0, m_seznam->rowCount());
    for (const PrijemkaObdobi &p : m_prijemky)
        m_seznam->appendRow({bunka(QString::number(p.stredisko), true), bunka(p.dDoklad),
                             bunka(QString::number(p.doklad), true), bunka(QString::number(p.pohyb), true),
                             bunka(QString::number(p.dIco), true), bunka(p.dodavatel)});
    m_plni = false;
    if (!m_prijemky.empty())
        GridSeznam->setCurrentIndex(m_seznam->index(0, 0));
    // Needed for an empty list too: no row becomes current then, and this call is what clears the
    // lines, the title and the sums.
    nactiRadky();
    VstupDoSeznamu();
}

// Reads the lines of the current receipt afresh. Since the edited totals exist only in
// MD_Prijemka, calling this is also how the window drops them; UlozCeny, Preruseni and reject rely
// on that.
void TQZ_F_POH11::nactiRadky()
{
    MD_Prijemka.clear();
    const int radek = GridSeznam->currentIndex().row();
    // With no current row the index is -1, and the panel is left without lines or title.
    if (radek >= 0 && radek < static_cast<int>(m_prijemky.size())) {
        const PrijemkaObdobi &p = m_prijemky[static_cast<std::size_t>(radek)];
        try {
            MD_Prijemka = RadkyPrijemky(vol_obdobi.toInt(), p.stredisko, p.doklad);
        } catch (const VelorError &chyba) {
            ChybovaZpravaVyjimky(QStringLiteral("Ze souboru pohybů se nic nepřečetlo"), chyba.zprava());
        }
        PanelPrijemka->setTitle(QStringLiteral("Příjemka - doklad ") + QString::number(p.doklad));
    } else {
        PanelPrijemka->setTitle(QString());
    }
    zmena = false;
    zobrazRadky();
    if (!MD_Prijemka.empty())
        GridPrijemka->setCurrentIndex(m_radky->index(0, SloupecCelkem));
}

// Rebuilds the grid from MD_Prijemka in the same order, so row i of m_radky is element i of the
// vector. zmenaCelkem and PrepocitejPrijemku depend on this match.
void TQZ_F_POH11::zobrazRadky()
{
    m_plni = true;
    m_radky->removeRows(0, m_radky->rowCount());
    for (const RadekPrijemky &r : MD_Prijemka) {
        QStandardItem *celkem = bunka(castka(r.celkem), true);
        celkem->setEditable(true);
        m_radky->appendRow({bunka(r.cvyr), bunka(r.nvyr), bunka(mnozstvi(r.mnoz), true), bunka(castka(r.cena), true),
                            celkem});
    }
    m_plni = false;
    zobrazSoucty();
}

void TQZ_F_POH11::zobrazSoucty()
{
    const SouctyPrijemky soucty = SoucetRadku(MD_Prijemka);
    E_CelkemMnoz->setText(mnozstvi(soucty.mnoz));
    E_CelkemKc->setText(castka(soucty.celkem));
}

// Takes a typed total into the line and refreshes the sums. The unit price is not touched here; it
// waits for PrepocitejPrijemku, which runs on Enter, on saving and on interrupting.
void TQZ_F_POH11::zmenaCelkem(int radek, const QString &text)
{
    if (radek < 0 || radek >= static_cast<int>(MD_Prijemka.size()))
        return;
    RadekPrijemky &r = MD_Prijemka[static_cast<std::size_t>(radek)];
    // Text that does not parse changes nothing: typing "abc" over a total keeps the old amount,
    // and the write below puts it back into the cell.
    if (const std::optional<Money> kc = CzechNumberText::parse(text))
        r.celkem = kc->rounded(DesetinyCastky);
    // setText raises itemChanged again, so without the flag this method would call itself from its
    // own write.
    m_plni = true;
    m_radky->item(radek, SloupecCelkem)->setText(castka(r.celkem));
    m_plni = false;
    zobrazSoucty();
}

// Brings the unit prices into line with the typed totals and stores in zmena whether any line
// changed. UlozCeny and Preruseni call it first and use the answer to decide whether there is
// anything to save or to ask about.
bool TQZ_F_POH11::PrepocitejPrijemku()
{
    zmena = PrepocitejRadky(MD_Prijemka);
    m_plni = true;
    // Only the price cells are rewritten, since zmenaCelkem already keeps the totals up to date.
    // Each line must have its row in m_radky, otherwise item would give null.
    for (int i = 0; i < static_cast<int>(MD_Prijemka.size()); ++i)
        m_radky->item(i, 3)->setText(castka(MD_Prijemka[static_cast<std::size_t>(i)].cena));
    m_plni = false;
    zobrazSoucty();
    return zmena;
}

// Makes the list the active area and locks the lines. Disabling AUloz also switches off its F2
// shortcut, so nothing can be saved from here.
void TQZ_F_POH11::VstupDoSeznamu()
{
    oblast = TOblast::seznam;
    PanelPrijemka->setEnabled(false);
    B_Uloz->setEnabled(false);
    AUloz->setEnabled(false);
    B_Preruseni->setEnabled(false);
    // The panel has to be enabled before the setFocus below, as a disabled widget cannot take the
    // focus.
    PanelSeznam->setEnabled(true);
    for (QAction *akce : {AZpet, AHelp, AOAplikaci, AZmenaCen, ANastaveniPrehledu})
        akce->setEnabled(true);
    // Overrides the loop above: with no receipts there is nothing to enter.
    AZmenaCen->setEnabled(!m_prijemky.empty());
    GridSeznam->setFocus();
}

// The counterpart of VstupDoSeznamu, reached by the action, a double click or Enter. Locking the
// list keeps the current receipt fixed while its lines are edited; a change of row would reload
// them and lose the edits.
void TQZ_F_POH11::VstupDoPrijemky()
{
    if (m_prijemky.empty())
        return;
    oblast = TOblast::prijemka;
    PanelSeznam->setEnabled(false);
    for (QAction *akce : {AZpet, AHelp, AOAplikaci, AZmenaCen})
        akce->setEnabled(false);
    PanelPrijemka->setEnabled(true);
    B_Uloz->setEnabled(true);
    AUloz->setEnabled(true);
    B_Preruseni->setEnabled(true);
    ANastaveniPrehledu->setEnabled(true);
    GridPrijemka->setFocus();
    // A grid without a current cell gives row -1, which becomes 0, the first line. Otherwise the
    // cursor keeps its row and moves to the total.
    const int radek = qMax(0, GridPrijemka->currentIndex().row());
    if (!MD_Prijemka.empty())
        GridPrijemka->setCurrentIndex(m_radky->index(radek, SloupecCelkem));
}

void TQZ_F_POH11::UlozCeny()
{
    if (oblast != TOblast::prijemka)
        return;
    // With no changed line the method ends without a word and the user stays in the lines.
    if (!PrepocitejPrijemku())
        return;
    // Answering No, which is the default, leaves the edits in place so that work can go on.
    if (ukazZpravu({QStringLiteral("Potvrzení"), QStringLiteral("Opravdu chcete provést změnu záznamů ?"),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        return;
    try {
        UlozCenyPrijemky(ZmenenePrijmy(MD_Prijemka));
    } catch (const VelorError &chyba) {
        ChybovaZpravaVyjimky(QStringLiteral("Chyba dat - změna není provedena"), chyba.zprava());
    }
    // Runs after a failed save as well: the lines are read again, so the typed totals are gone and
    // the grid shows what is stored.
    nactiRadky();
    VstupDoSeznamu();
}

void TQZ_F_POH11::Preruseni()
{
    // The question comes only when a line has changed; with nothing changed the window goes
    // straight back to the list.
    if (PrepocitejPrijemku() &&
        ukazZpravu({QStringLiteral("Potvrzení"), QStringLiteral("Opravdu chcete přerušit práci bez uložení změn ?"),
                    QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
        return;
    nactiRadky();
    VstupDoSeznamu();
}

// Qt sends both Esc and the close box through this method. From the lines they therefore lead back
// to the list, and a second press closes the window.
void TQZ_F_POH11::reject()
{
    if (oblast == TOblast::prijemka) {
        // Esc in the lines drops the changes without asking.
        nactiRadky();
        VstupDoSeznamu();
        return;
    }
    QDialog::reject();
}

// Turns Enter into a move forward: from the list into the lines, and in the lines down the column
// of totals. Returning true consumes the key, so it does not reach the dialog and press a default
// button.
bool TQZ_F_POH11::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int klavesa = static_cast<QKeyEvent *>(event)->key();
    if (klavesa != Qt::Key_Return && klavesa != Qt::Key_Enter)
        return QDialog::eventFilter(watched, event);
    if (watched == GridSeznam) {
        VstupDoPrijemky();
        return true;
    }
    if (watched == GridPrijemka) {
        PrepocitejPrijemku();
        // With three lines, Enter on row 0 moves to row 1, while on row 2 the next index 3 is past
        // the end and the focus goes to the save button.
        const int dalsi = GridPrijemka->currentIndex().row() + 1;
        if (dalsi < static_cast<int>(MD_Prijemka.size()))
            GridPrijemka->setCurrentIndex(m_radky->index(dalsi, SloupecCelkem));
        else
            B_Uloz->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
