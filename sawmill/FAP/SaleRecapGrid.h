#pragma once

class QAbstractItemModel;
class QTableView;
class QWidget;

// The recapitulation grid of a sale window: no headers, rows one line high,
// columns stretched, read only, never focused.
QTableView *MrizkaRekapitulaceProdeje(QAbstractItemModel *model, QWidget *parent);
