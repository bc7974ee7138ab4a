/*
 * Builds the panel around a model and a list of actions that the caller supplies, and turns grid
 * events into two signals. Leaving a row and confirming an edit are only reported; reacting to
 * them, for instance by calling ukazSoucty with new totals, is up to the owner.
 */
#include "sawmill/StockSelectionPanel.h"

#include "core/Cisla.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/pattern/AkceOkna.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

// The number of buttons in a row, sloupcu, must be above zero, since the button positions are
// found by dividing by it.
StockSelectionPanel::StockSelectionPanel(QAbstractItemModel *model, const QList<QAction *> &tlacitka, int sloupcu,
                                         QWidget *parent)
    : QWidget(parent)
{
    Popisek = new QLabel(this);
    Mrizka = new TWqDBGrid(this);
    Mrizka->NastavSeznam(model);
    Mrizka->setSelectionBehavior(QAbstractItemView::SelectItems);
    Mrizka->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    QHeaderView *hlavicka = Mrizka->horizontalHeader();
    hlavicka->setSectionsMovable(true);
    connect(hlavicka, &QHeaderView::sectionMoved, this, [hlavicka](int logicky, int, int) {
        // Putting the column back is itself a move, so signals are blocked to keep this handler
        // from calling itself. If column 2 is dragged to position 5, it is moved from 5 back to 2.
        const QSignalBlocker blok(hlavicka);
        hlavicka->moveSection(hlavicka->visualIndex(logicky), logicky);
    });
    connect(Mrizka->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &novy, const QModelIndex &stary) {
                // Moving within a row reports nothing, and neither does the first cell to become
                // current or the loss of the current cell.
                if (novy.isValid() && stary.isValid() && novy.row() != stary.row())
                    emit radekOpusten();
            });
    connect(Mrizka->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint konec) {
                // Qt's delegate closes with this hint on Enter, after committing the value; Tab,
                // Escape and loss of focus bring other hints.
                if (konec == QAbstractItemDelegate::SubmitModelCache)
                    emit editacePotvrzena();
            });
    Mrizka->setContextMenuPolicy(Qt::ActionsContextMenu);
    Mrizka->addActions(tlacitka);

    Kubiky = new QLabel(this);
    Castka = new QLabel(this);
    auto *soucty = new QHBoxLayout;
    soucty->addWidget(Kubiky);
    soucty->addStretch(1);
    soucty->addWidget(Castka);
    auto *mrizkaTlacitek = new QGridLayout;
    for (qsizetype i = 0; i < tlacitka.size(); ++i) {
        QAction *akce = tlacitka[i];
        // A button is usable when its action is.
        QPushButton *tlacitko = ActionButton(akce->text(), akce, this);
        // The signal connected below reports only later changes, so the present state has to be
        // copied first.
        tlacitko->setEnabled(akce->isEnabled());
        connect(akce, &QAction::enabledChanged, tlacitko, &QPushButton::setEnabled);
        // Fills the grid row by row: with three buttons in a row, the action at index 4 goes to
        // row 1, column 1.
        mrizkaTlacitek->addWidget(tlacitko, static_cast<int>(i) / sloupcu, static_cast<int>(i) % sloupcu);
    }

    auto *svisle = new QVBoxLayout(this);
    svisle->setContentsMargins(0, 0, 0, 0);
    svisle->addWidget(Popisek);
    svisle->addWidget(Mrizka, 1);
    svisle->addLayout(soucty);
    svisle->addLayout(mrizkaTlacitek);
}

void StockSelectionPanel::ukazSoucty(double kubiky, const Money &castka)
{
    Kubiky->setText(QStringLiteral("Vybráno kubíků : ") + CisloText(kubiky, 3));
    Castka->setText(QStringLiteral("částka: ") + CzechNumberText::format(castka, 2));
}

int StockSelectionPanel::aktualniRadek() const
{
    const QModelIndex index = Mrizka->currentIndex();
    return index.isValid() ? index.row() : -1;
}
