/*
 * Shows a caller's table in a modal grid and returns the number of the row taken, counted from 1,
 * or 0. spustit resets the kept window, copies the rows into m_seznam, fills the grid model from
 * that copy and then blocks in exec. Enter, a double click or the button lead to prevzit, while
 * Esc, the button and the title bar lead to prerusit, which may refuse to close. Both leave their
 * answer in vysledek, which spustit reads after exec. The form's settings are loaded on showing
 * and saved after closing, separately for each calling window.
 */
#include "frame/pickers/QZ_U_SYS20.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkaOkna.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/PrijmovyDoklad.h"
#include "frame/settings/NastaveniOken.h"

#include <QAction>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardItemModel>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace
{
const QString VolajiciSDoklady = QStringLiteral("QZ_F_ZAK02D");
const QString JmenoKomponenty = QStringLiteral("QZ_F_SYS20");
// The model has this many columns in every run and rozvrhni hides those the caller does not use.
// NazvyPoliSeznamu has to supply a name for each of them.
constexpr int PocetSloupcu = 10;
} // namespace

TQZ_F_SYS20::TQZ_F_SYS20(QWidget *parent)
    : QDialog(parent), DBGridSeznam(new TWqDBGrid(this)), E_Nastav(new TWqEdit(this)),
      BtnPrevzit(new QPushButton(this)), BtnPrerusit(new QPushButton(this)), Act_Prevzit(new QAction(this)),
      Act_Prerusit(new QAction(this)),
      Act_PrijmovyDoklad(new QAction(QStringLiteral("Příjmový doklad"), this)),
      StatusBar(new TWqStatusBar(this)), m_model(new QStandardItemModel(0, PocetSloupcu, this))
{
    JenSystemoveMenu(*this);
    setWindowTitle(QStringLiteral("Seznam"));
    setObjectName(JmenoKomponenty);
    // The field name is kept under its own role, so the caption that rozvrhni puts on the column
    // does not overwrite it.
    for (int sloupec = 0; sloupec < PocetSloupcu; ++sloupec)
        m_model->setHeaderData(sloupec, Qt::Horizontal, NazvyPoliSeznamu().at(sloupec), PoleSloupceRole);
    DBGridSeznam->NastavSeznam(m_model);
    DBGridSeznam->installEventFilter(this);
    E_Nastav->installEventFilter(this);

    Act_Prevzit->setShortcut(QKeySequence(Qt::Key_F2));
    Act_Prerusit->setShortcut(QKeySequence(Qt::Key_Escape));
    Act_PrijmovyDoklad->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    addAction(Act_Prevzit);
    addAction(Act_Prerusit);
    connect(Act_Prevzit, &QAction::triggered, this, &TQZ_F_SYS20::prevzit);
    connect(Act_Prerusit, &QAction::triggered, this, &TQZ_F_SYS20::prerusit);
    connect(Act_PrijmovyDoklad, &QAction::triggered, this, &TQZ_F_SYS20::prijmovyDoklad);
    // The buttons go through the actions, and a disabled action ignores trigger, so one switch
    // covers both the click and the shortcut.
    connect(BtnPrevzit, &QPushButton::clicked, Act_Prevzit, &QAction::trigger);
    connect(BtnPrerusit, &QPushButton::clicked, Act_Prerusit, &QAction::trigger);
    connect(DBGridSeznam, &QAbstractItemView::doubleClicked, this, &TQZ_F_SYS20::prevzit);
    connect(E_Nastav, &QLineEdit::editingFinished, this, &TQZ_F_SYS20::nastavNaKod);
    // Connected after NastavSeznam, because a Qt view gets a new selection model when a model is
    // set on it.
    connect(DBGridSeznam->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TQZ_F_SYS20::ukazKod);
    // Keeps Enter from pressing a button; eventFilter gives that key its meaning.
    BtnPrevzit->setAutoDefault(false);
    BtnPrerusit->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(DBGridSeznam, 1);
    layout->addWidget(E_Nastav);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BtnPrevzit);
    tlacitka->addSpacing(BtnPrevzit->sizeHint().width());
    tlacitka->addWidget(BtnPrerusit);
    tlacitka->addStretch();
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

// The order of steps matters: the actions are reset and then restricted, the rows are copied
// before rozvrhni reads them, and the buttons take over the final state of the actions just before
// the window opens.
int TQZ_F_SYS20::spustit(const QString &volajici, SeznamKVyberu &seznam, int startRadek,
                         const QString &titulek, bool zrusit, bool nastavKod)
{
    volajiciFormular = volajici;
    StatusBar->SkryjChybu();
    lzeZrusit = zrusit;
    nastav = nastavKod;
    vysledek = 0;
    // Removing the rows keeps the columns and their header data, including the field names set in
    // the constructor, which clear() would drop.
    m_model->removeRows(0, m_model->rowCount());

    Act_Prevzit->setText(QStringLiteral("Převzít"));
    Act_Prerusit->setText(QStringLiteral("Přerušit"));
    Act_Prevzit->setEnabled(true);
    Act_Prerusit->setEnabled(true);
    BtnPrevzit->setVisible(true);
    E_Nastav->setVisible(false);

    const TitulekSeznamu caption = RozeberTitulek(titulek);
    m_jenProhlizeni = caption.jenProhlizeni;
    if (!caption.text.isEmpty())
        setWindowTitle(caption.text);
    // Disabling the action also stops Enter and the double click, since prevzit tests it.
    if (m_jenProhlizeni) {
        BtnPrevzit->setVisible(false);
        Act_Prevzit->setEnabled(false);
        Act_Prerusit->setText(QStringLiteral("Konec"));
    }
    // This blocks the button and the Esc shortcut; closing by the title bar is held back by
    // lzeOdejit.
    if (!lzeZrusit && !m_jenProhlizeni)
        Act_Prerusit->setEnabled(false);
    E_Nastav->setVisible(nastav);

    // The order-item window alone opens received invoices' documents from the list.
    const bool doklady = volajiciFormular == VolajiciSDoklady;
    Act_PrijmovyDoklad->setVisible(doklady);
    Act_PrijmovyDoklad->setEnabled(doklady);
    // The previous caller may have left the action on the grid, where its shortcut would go on
    // being attached.
    DBGridSeznam->removeAction(Act_PrijmovyDoklad);
    DBGridSeznam->setContextMenuPolicy(doklady ? Qt::ActionsContextMenu : Qt::NoContextMenu);
    if (doklady)
        DBGridSeznam->addAction(Act_PrijmovyDoklad);

    // The dialog's own table: the caller's rows copied field by field by name.
    std::vector<PoleSeznamu> pole;
    for (const QString &nazev : NazvyPoliSeznamu())
        pole.push_back({nazev, {}, 0, 0, Qt::AlignLeft});
    m_seznam.nastavPole(pole);
    for (int radek = 1; radek <= seznam.pocetRadku(); ++radek) {
        QStringList hodnoty;
        for (const QString &nazev : NazvyPoliSeznamu())
            hodnoty.append(seznam.hodnota(radek, nazev));
        m_seznam.pridejRadek(hodnoty);
    }
    rozvrhni(seznam, m_seznam.pocetRadku());

    // An empty list offers nothing to take, so the way out is opened even where the caller demands
    // a choice; lzeOdejit makes the same exception.
    if (m_seznam.pocetRadku() == 0) {
        StatusBar->ZobrazChybu(SeznamPrazdny);
        Act_Prevzit->setEnabled(false);
        Act_Prerusit->setEnabled(true);
    }
    BtnPrevzit->setEnabled(Act_Prevzit->isEnabled());
    BtnPrerusit->setText(Act_Prerusit->text());
    BtnPrevzit->setText(Act_Prevzit->text());
    BtnPrerusit->setEnabled(Act_Prerusit->isEnabled());
    nastavRadek(PocatecniRadek(startRadek, m_seznam.pocetRadku()));

    exec();

    // Settings need the database. A failure to save is shown and does not lose the row already
    // chosen.
    if (TQZ_F_DATA::instance().JePripojeno()) {
        try {
            ZapisNastaveniFormulare(*this, programNastaveni(), QString(), DBGridSeznam);
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
    }
    // After leaving without a choice the caller's table keeps its current row.
    if (vysledek > 0)
        seznam.nastavAktualniRadek(vysledek);
    return vysledek;
}

// Lays out the grid by position: column n shows the n-th name of NazvyPoliSeznamu but takes its
// caption, width and alignment from the caller's n-th field, so the caller's fields must follow
// that order. With three fields, columns 0 to 2 are shown and 3 to 9 hidden. Widths of 80, 120 and
// 100 give a grid at least 320 wide and a window of 340.
void TQZ_F_SYS20::rozvrhni(const SeznamKVyberu &seznam, int pocetRadku)
{
    const std::vector<PoleSeznamu> &pole = seznam.pole();
    int sirka = 0;
    for (int sloupec = 0; sloupec < PocetSloupcu; ++sloupec) {
        const bool videt = sloupec < static_cast<int>(pole.size());
        DBGridSeznam->setColumnHidden(sloupec, !videt);
        if (!videt)
            continue;
        const PoleSeznamu &p = pole[static_cast<size_t>(sloupec)];
        DBGridSeznam->setColumnWidth(sloupec, p.sirka);
        m_model->setHeaderData(sloupec, Qt::Horizontal, p.popisek);
        sirka += p.sirka;
    }
    for (int radek = 1; radek <= pocetRadku; ++radek) {
        QList<QStandardItem *> polozky;
        for (int sloupec = 0; sloupec < PocetSloupcu; ++sloupec) {
            auto *polozka = new QStandardItem(m_seznam.hodnota(radek, NazvyPoliSeznamu().at(sloupec)));
            if (sloupec < static_cast<int>(pole.size()))
                polozka->setTextAlignment(pole[static_cast<size_t>(sloupec)].zarovnani | Qt::AlignVCenter);
            polozky.append(polozka);
        }
        // The model takes ownership of the items.
        m_model->appendRow(polozky);
    }
    const int vyskaRadku = DBGridSeznam->verticalHeader()->defaultSectionSize();
    DBGridSeznam->setMinimumWidth(sirka + 20);
    resize(sirka + 40, VyskaSeznamuVRadcich(pocetRadku) * vyskaRadku);
}

int TQZ_F_SYS20::aktualniRadek() const
{
    const QModelIndex current = DBGridSeznam->currentIndex();
    // Model rows count from 0 and list rows from 1, which leaves 0 free to mean no current row.
    return current.isValid() ? current.row() + 1 : 0;
}

void TQZ_F_SYS20::nastavRadek(int radek)
{
    if (radek < 1)
        return;
    // Takes the column that stands first on screen, which differs from column 0 once columns have
    // been moved; logicalIndex gives -1 when there is none, hence the max.
    const int sloupec = std::max(0, DBGridSeznam->horizontalHeader()->logicalIndex(0));
    DBGridSeznam->setCurrentIndex(m_model->index(radek - 1, sloupec));
    DBGridSeznam->scrollTo(DBGridSeznam->currentIndex());
}

QString TQZ_F_SYS20::programNastaveni() const
{
    // For the caller QZ_F_ZAK02D the key is "QZ_F_SYS20-QZ_F_ZAK02D", so each calling window has
    // settings of its own. volajiciFormular must therefore be set before exec.
    return JmenoKomponenty + u'-' + volajiciFormular;
}

void TQZ_F_SYS20::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (TQZ_F_DATA::instance().JePripojeno()) {
        try {
            // Runs inside exec, after rozvrhni has set its widths and size, so loaded settings are
            // applied over them and not the other way round.
            NactiNastaveniFormulare(*this, programNastaveni(), DBGridSeznam);
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
    }
    DBGridSeznam->setFocus();
    if (nastav)
        ukazKod();
}

bool TQZ_F_SYS20::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in the grid takes the row. In the code field it moves to the row with that code
        // and passes the focus to the grid, so a second Enter takes it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == DBGridSeznam) {
                prevzit();
                return true;
            }
            if (watched == E_Nastav) {
                nastavNaKod();
                DBGridSeznam->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TQZ_F_SYS20::lzeOdejit() const
{
    return lzeZrusit || m_jenProhlizeni || m_seznam.pocetRadku() == 0;
}

void TQZ_F_SYS20::prevzit()
{
    // Enter and the double click call this directly, past the action, so its state is tested here
    // as well.
    if (!Act_Prevzit->isEnabled() || aktualniRadek() == 0)
        return;
    vysledek = aktualniRadek();
    accept();
}

void TQZ_F_SYS20::prerusit()
{
    if (!lzeOdejit())
        return;
    vysledek = 0;
    // Calls the base class by name: this class's reject leads back here and would recurse without
    // end.
    QDialog::reject();
}

// Esc and the title bar's close button: the list stays until a row is
// chosen when the user may not cancel it.
void TQZ_F_SYS20::reject()
{
    prerusit();
}

void TQZ_F_SYS20::ukazKod()
{
    if (nastav)
        E_Nastav->setText(m_seznam.hodnota(aktualniRadek(), QStringLiteral("kod")));
}

void TQZ_F_SYS20::nastavNaKod()
{
    // A code not in the list gives no row above 0, and the current row stays.
    const int radek = RadekSKodem(m_seznam, E_Nastav->text());
    if (radek > 0)
        nastavRadek(radek);
}

void TQZ_F_SYS20::prijmovyDoklad()
{
    try {
        // The field named "6" holds the name by which the document is looked up; a row without one
        // is passed over silently.
        const QString nazev = m_seznam.hodnota(aktualniRadek(), QStringLiteral("6"));
        if (nazev.isEmpty())
            return;
        const PrijmovyDokladRadku doklad = NajdiPrijmovyDoklad(nazev, HodnotaParametru(ParametrSlozkyFaktur));
        // A warning text means there is something to tell the user in place of a file to open.
        if (!doklad.upozorneni.isEmpty())
            Upozorneni(doklad.upozorneni);
        else
            QDesktopServices::openUrl(QUrl::fromLocalFile(doklad.soubor));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

int VyberZeSeznamu(const QString &volajiciFormular, SeznamKVyberu &seznam, int startRadek,
                   const QString &titulek, bool lzeZrusit, bool nastav)
{
    return UschovaneOkno<TQZ_F_SYS20>::vytvor().spustit(volajiciFormular, seznam, startRadek, titulek,
                                                        lzeZrusit, nastav);
}
