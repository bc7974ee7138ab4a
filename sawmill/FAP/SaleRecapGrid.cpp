/*
 * Builds a bare table view for the recapitulation figures of a sale and hands it to the caller,
 * with the given parent owning the view.
 */
#include "sawmill/FAP/SaleRecapGrid.h"

#include <QHeaderView>
#include <QTableView>

QTableView *MrizkaRekapitulaceProdeje(QAbstractItemModel *model, QWidget *parent)
{
    auto *mrizka = new QTableView(parent);
    mrizka->setModel(model);
    mrizka->horizontalHeader()->hide();
    mrizka->verticalHeader()->hide();
    // The style's minimum section size could otherwise override the row height set next.
    mrizka->verticalHeader()->setMinimumSectionSize(0);
    mrizka->verticalHeader()->setDefaultSectionSize(mrizka->fontMetrics().height() + 6);
    mrizka->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mrizka->setSelectionMode(QAbstractItemView::NoSelection);
    mrizka->setFocusPolicy(Qt::NoFocus);
    return mrizka;
}
