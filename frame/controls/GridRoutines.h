#pragma once

#include <QAbstractItemModel>
#include <QString>

class QPainter;
class QPixmap;
class QRect;
class QSqlQueryModel;
class QTableView;

// The header role under which a model that is not an SQL query model names
// the field a column shows.
inline constexpr int PoleSloupceRole = Qt::UserRole;

// The field a model column shows: the column's name in the result of an SQL
// query model, else the header data under PoleSloupceRole.
QString PoleSloupce(const QAbstractItemModel &model, int sloupec);

// The first column of the grid, in the order shown, that shows the field;
// -1 when none does. Field names match without regard to case, because
// PostgreSQL reports unquoted names in lower case and SQLite as written.
int IndexSloupce(const QTableView &grid, const QString &pole);
// Sets the title of the first column that shows the field; nothing happens
// when none does.
void NastavTitulekSloupce(QTableView &grid, const QString &pole, const QString &titulek);

// Draws a check-box picture centred in a grid cell, cut to the cell and
// never left of or above its corner.
void VykresliObrazekVBunce(QPainter &painter, const QRect &bunka, const QPixmap &obrazek);

// Runs the model's query again with its bound values; the grid is reset
// once instead of repainting row by row. A failure throws VelorError.
void ObnovDotaz(QSqlQueryModel &model);
