/*
 * Builds a read-only table view as a child of okno, which deletes it along with itself; setModel
 * takes no ownership, so the model has to outlive the grid.
 */
#include "invoicing/FAK/DocumentChoiceGrid.h"

#include <QHeaderView>
#include <QTableView>

QTableView *DocumentChoiceGrid(QWidget *okno, QAbstractItemModel *model)
{
    auto *mrizka = new QTableView(okno);
    mrizka->setModel(model);
    mrizka->verticalHeader()->hide();
    mrizka->horizontalHeader()->setStretchLastSection(true);
    mrizka->setSelectionBehavior(QAbstractItemView::SelectRows);
    mrizka->setSelectionMode(QAbstractItemView::SingleSelection);
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return mrizka;
}
