/*
 * Lets the user choose which columns of a grid are shown, in what order and how wide, in a dialog
 * that is kept between uses. ZmenaPrehledu checks the right, makes sure the dialog exists, hands
 * it the grid and applies the result only after a confirmation. Until then the edits live in
 * m_sloupce, whose indexes match the rows of the list widget. Operations that change several
 * entries or their order edit m_sloupce first and then rebuild the list from it with obnovSeznam.
 */
#include "frame/settings/QZ_U_SYS02.h"
#include "frame/entry/UschovaneOkno.h"

#include "frame/controls/GridRoutines.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/settings/NastaveniOken.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

namespace
{
const QString KodFormulare = QStringLiteral("SYS02");
}

std::vector<SloupecPrehledu> SloupcePrehledu(QTableView &mrizka)
{
    std::vector<SloupecPrehledu> sloupce;
    const QHeaderView &zahlavi = *mrizka.horizontalHeader();
    const std::vector<SloupecMrizky> mrizkove = SloupceMrizky(mrizka);
    for (const SloupecMrizky &sloupec : mrizkove) {
        // poradi is the position on screen, while the model knows its titles by logical column.
        // Without a model SloupceMrizky returns nothing, so the model is not touched here.
        const int logicky = zahlavi.logicalIndex(sloupec.poradi);
        sloupce.push_back({sloupec.videt,
                           mrizka.model()->headerData(logicky, Qt::Horizontal, Qt::DisplayRole).toString(),
                           sloupec.pole, sloupec.sirka});
    }
    return sloupce;
}

void PouzijSloupcePrehledu(QTableView &mrizka, const std::vector<SloupecPrehledu> &sloupce)
{
    QHeaderView &zahlavi = *mrizka.horizontalHeader();
    for (int i = 0; i < static_cast<int>(sloupce.size()); ++i) {
        const SloupecPrehledu &sloupec = sloupce[static_cast<size_t>(i)];
        const int logicky = IndexSloupce(mrizka, sloupec.NAME);
        // A name the grid does not have is skipped, but its index still counts for the entries
        // after it.
        if (logicky < 0)
            continue;
        zahlavi.setSectionHidden(logicky, !sloupec.VYBER);
        zahlavi.resizeSection(logicky, sloupec.VELIKOST);
        mrizka.model()->setHeaderData(logicky, Qt::Horizontal, sloupec.TITLE, Qt::DisplayRole);
        // The entry's index is the target position. Working from the front leaves the columns
        // already placed where they are, and the minimum holds the target within the header when
        // the list is longer.
        zahlavi.moveSection(zahlavi.visualIndex(logicky), std::min(i, zahlavi.count() - 1));
    }
}

TQZ_F_SYS02::TQZ_F_SYS02(QWidget *parent)
    : QDialog(parent), m_CLBPrehled(new QListWidget(this)),
      m_EditSIRKA(new QLineEdit(this)), m_nahoru(new QPushButton(QStringLiteral(" - nahoru"), this)),
      m_dolu(new QPushButton(QStringLiteral(" - dolů    "), this))
{
    setWindowTitle(QStringLiteral("Nastavení přehledu"));
    m_EditSIRKA->setValidator(new QIntValidator(0, 9999, m_EditSIRKA));
    m_EditSIRKA->setMaxLength(4);
    auto *oznacit = new QPushButton(QStringLiteral("Označit vše"), this);
    auto *zrusit = new QPushButton(QStringLiteral("Označení zrušit"), this);
    auto *puvodni = new QPushButton(QStringLiteral("Původní hodnoty"), this);
    auto *nastaveni = new QPushButton(QStringLiteral("Nastavení"), this);
    auto *zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    nastaveni->setDefault(true);
    zpet->setShortcut(QKeySequence(Qt::Key_Escape));

    auto *rozvrzeni = new QGridLayout(this);
    rozvrzeni->addWidget(m_CLBPrehled, 0, 0, 8, 1);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Šířka sloupce:"), this), 0, 1);
    rozvrzeni->addWidget(m_EditSIRKA, 1, 1);
    rozvrzeni->addWidget(m_nahoru, 2, 1);
    rozvrzeni->addWidget(m_dolu, 3, 1);
    rozvrzeni->addWidget(oznacit, 4, 1);
    rozvrzeni->addWidget(zrusit, 5, 1);
    rozvrzeni->addWidget(puvodni, 6, 1);
    rozvrzeni->addWidget(nastaveni, 8, 0);
    rozvrzeni->addWidget(zpet, 8, 1);

    connect(m_CLBPrehled, &QListWidget::currentRowChanged, this, [this] { zobrazVybranou(); });
    connect(m_CLBPrehled, &QListWidget::itemChanged, this, [this](QListWidgetItem *polozka) {
        // The check mark goes into m_sloupce at once, which works only while list rows and entries
        // have the same order.
        const int radek = m_CLBPrehled->row(polozka);
        if (radek >= 0)
            m_sloupce[static_cast<size_t>(radek)].VYBER = polozka->checkState() == Qt::Checked;
    });
    connect(m_EditSIRKA, &QLineEdit::editingFinished, this, [this] { nastavSirku(m_EditSIRKA->text()); });
    connect(m_nahoru, &QPushButton::clicked, this, &TQZ_F_SYS02::nahoru);
    connect(m_dolu, &QPushButton::clicked, this, &TQZ_F_SYS02::dolu);
    connect(oznacit, &QPushButton::clicked, this, &TQZ_F_SYS02::oznacitVse);
    connect(zrusit, &QPushButton::clicked, this, &TQZ_F_SYS02::oznaceniZrusit);
    connect(puvodni, &QPushButton::clicked, this, &TQZ_F_SYS02::puvodniHodnoty);
    connect(nastaveni, &QPushButton::clicked, this, &TQZ_F_SYS02::potvrd);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
}

void TQZ_F_SYS02::Prehled(QTableView &mrizka)
{
    // Only a pointer is kept, so the grid must live as long as the dialog may still read it.
    m_mrizka = &mrizka;
    // The dialog is reused: without this reset a cancelled use would still carry the confirmation
    // of an earlier one.
    m_konec = false;
    puvodniHodnoty();
}

int TQZ_F_SYS02::vybrana() const
{
    return m_CLBPrehled->currentRow();
}

void TQZ_F_SYS02::obnovSeznam()
{
    // Remembers the chosen row across the rebuild; with none chosen (-1) the first is used.
    const int radek = std::max(0, vybrana());
    // Clearing and filling would otherwise emit row and item changes, and the item handler would
    // write half-built state into m_sloupce. This is also why zobrazVybranou is called by hand at
    // the end.
    const QSignalBlocker blokace(m_CLBPrehled);
    m_CLBPrehled->clear();
    for (const SloupecPrehledu &sloupec : m_sloupce) {
        auto *polozka = new QListWidgetItem(sloupec.TITLE, m_CLBPrehled);
        polozka->setFlags(polozka->flags() | Qt::ItemIsUserCheckable);
        polozka->setCheckState(sloupec.VYBER ? Qt::Checked : Qt::Unchecked);
    }
    // An empty list gives -1 here, which means no current row.
    m_CLBPrehled->setCurrentRow(std::min(radek, m_CLBPrehled->count() - 1));
    zobrazVybranou();
}

void TQZ_F_SYS02::zobrazVybranou()
{
    const int radek = vybrana();
    const bool platna = radek >= 0 && radek < static_cast<int>(m_sloupce.size());
    m_EditSIRKA->setText(platna ? QString::number(m_sloupce[static_cast<size_t>(radek)].VELIKOST)
                                : QString());
    // Moving up needs an entry above and moving down one below, so with a single column both
    // buttons are off.
    m_nahoru->setEnabled(platna && radek > 0);
    m_dolu->setEnabled(platna && radek < static_cast<int>(m_sloupce.size()) - 1);
}

void TQZ_F_SYS02::vyberPolozku(int radek)
{
    m_CLBPrehled->setCurrentRow(radek);
}

void TQZ_F_SYS02::nastavSirku(const QString &text)
{
    const int radek = vybrana();
    // Text that is not a number is stored as 0.
    if (radek >= 0 && radek < static_cast<int>(m_sloupce.size()))
        m_sloupce[static_cast<size_t>(radek)].VELIKOST = text.trimmed().toInt();
}

void TQZ_F_SYS02::presun(int odkud, int kam)
{
    // nahoru and dolu do not check the ends themselves: moving row 0 up asks for -1 and is ignored
    // here, as is any move with nothing selected.
    if (odkud < 0 || kam < 0 || odkud >= static_cast<int>(m_sloupce.size()) ||
        kam >= static_cast<int>(m_sloupce.size()))
        return;
    std::swap(m_sloupce[static_cast<size_t>(odkud)], m_sloupce[static_cast<size_t>(kam)]);
    {
        const QSignalBlocker blokace(m_CLBPrehled);
        // The selection moves first because obnovSeznam keeps the current row; this way it follows
        // the moved column, and repeated clicks carry the same column further.
        m_CLBPrehled->setCurrentRow(kam);
    }
    obnovSeznam();
}

void TQZ_F_SYS02::nahoru()
{
    presun(vybrana(), vybrana() - 1);
}
void TQZ_F_SYS02::dolu()
{
    presun(vybrana(), vybrana() + 1);
}

void TQZ_F_SYS02::oznacitVse()
{
    for (SloupecPrehledu &sloupec : m_sloupce)
        sloupec.VYBER = true;
    obnovSeznam();
}

void TQZ_F_SYS02::oznaceniZrusit()
{
    for (SloupecPrehledu &sloupec : m_sloupce)
        sloupec.VYBER = false;
    obnovSeznam();
}

void TQZ_F_SYS02::puvodniHodnoty()
{
    // Reads the grid again and so discards every edit made since the dialog opened; with no grid
    // the list becomes empty.
    m_sloupce = m_mrizka ? SloupcePrehledu(*m_mrizka) : std::vector<SloupecPrehledu>{};
    {
        const QSignalBlocker blokace(m_CLBPrehled);
        m_CLBPrehled->setCurrentRow(0);
    }
    obnovSeznam();
}

void TQZ_F_SYS02::potvrd()
{
    // Set before accept() ends exec(), so that ZmenaPrehledu can tell a confirmation from a
    // cancel.
    m_konec = true;
    accept();
}

void ZabezpeceniPrehledu(QTableView &mrizka, QAction *polozkaMenu)
{
    // Only a right that begins with "P" enables the menu item and lets the user drag column
    // widths.
    const bool smi = PravaProgramu(KodFormulare).startsWith(u'P');
    if (polozkaMenu)
        polozkaMenu->setEnabled(smi);
    mrizka.horizontalHeader()->setSectionResizeMode(smi ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void ZmenaPrehledu(QTableView &mrizka)
{
    if (!KontrolaPravaProhlizeni(KodFormulare))
        return;
    // Must come before instance(), which is dereferenced without a check.
    VytvorSYS02();
    TQZ_F_SYS02 &dialog = *UschovaneOkno<TQZ_F_SYS02>::instance();
    dialog.Prehled(mrizka);
    dialog.exec();
    if (dialog.konec())
        PouzijSloupcePrehledu(mrizka, dialog.sloupce());
}

void VytvorSYS02()
{
    UschovaneOkno<TQZ_F_SYS02>::vytvor();
}
