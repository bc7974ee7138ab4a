#pragma once

#include "core/Money.h"

#include <QList>
#include <QWidget>

class QAbstractItemModel;
class QAction;
class QLabel;
class TWqDBGrid;

// The right-hand panel of a stock overview that picks rows: its caption, the
// grid of picked rows (its columns stay where they are; typing edits the
// model's editable cells), the totals and a button for each action, in rows
// of `sloupcu` buttons.
class StockSelectionPanel : public QWidget
{
    Q_OBJECT

public:
    StockSelectionPanel(QAbstractItemModel *model, const QList<QAction *> &tlacitka, int sloupcu,
                        QWidget *parent);

    // "Vybráno kubíků :" with three decimals and "částka:" with two.
    void ukazSoucty(double kubiky, const Money &castka);
    // The grid's current row; -1 when none.
    int aktualniRadek() const;

    QLabel *Popisek = nullptr;
    TWqDBGrid *Mrizka = nullptr;
    QLabel *Kubiky = nullptr;
    QLabel *Castka = nullptr;

signals:
    // The grid's cursor went to another row.
    void radekOpusten();
    // Enter ended an edit in the grid.
    void editacePotvrzena();
};
