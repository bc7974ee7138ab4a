#pragma once

class QAbstractItemModel;
class QTableView;
class QWidget;

// The grid of the print windows' document choice over model: whole rows
// chosen one at a time, nothing edited, the last column over the rest.
QTableView *DocumentChoiceGrid(QWidget *okno, QAbstractItemModel *model);
