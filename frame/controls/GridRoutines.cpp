/*
 * Finds grid columns by field name, draws a picture in a cell and runs a model's query again.
 * Lookups go through PoleSloupce, so SQL models and others are searched alike. The numbers they
 * return are the model's columns, not positions on the screen.
 */
#include "frame/controls/GridRoutines.h"

#include "core/VelorError.h"
#include "db/Connections.h"

#include <QHeaderView>
#include <QPainter>
#include <QPixmap>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <algorithm>

QString PoleSloupce(const QAbstractItemModel &model, int sloupec)
{
    if (const auto *sqlModel = qobject_cast<const QSqlQueryModel *>(&model))
        return sqlModel->record().fieldName(sloupec);
    return model.headerData(sloupec, Qt::Horizontal, PoleSloupceRole).toString();
}

int IndexSloupce(const QTableView &grid, const QString &pole)
{
    const QAbstractItemModel *model = grid.model();
    if (!model)
        return -1;
    const QHeaderView *header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int sloupec = header->logicalIndex(visual);
        if (PoleSloupce(*model, sloupec).compare(pole, Qt::CaseInsensitive) == 0)
            return sloupec;
    }
    return -1;
}

void NastavTitulekSloupce(QTableView &grid, const QString &pole, const QString &titulek)
{
    const int sloupec = IndexSloupce(grid, pole);
    if (sloupec >= 0)
        grid.model()->setHeaderData(sloupec, Qt::Horizontal, titulek);
}

void VykresliObrazekVBunce(QPainter &painter, const QRect &bunka, const QPixmap &obrazek)
{
    const QSize velikost = obrazek.size();
    const QRect vyrez(QPoint(0, 0), velikost.boundedTo(bunka.size()));
    // An odd remainder is rounded up: a 13-pixel picture in a 20-pixel cell starts at (7 + 1) / 2
    // = 4. A picture wider than the cell would give a negative offset, which becomes 0.
    const int vlevo = std::max((bunka.width() - velikost.width() + 1) / 2, 0);
    const int nahore = std::max((bunka.height() - velikost.height() + 1) / 2, 0);
    painter.drawPixmap(bunka.topLeft() + QPoint(vlevo, nahore), obrazek, vyrez);
}

void ObnovDotaz(QSqlQueryModel &model)
{
    QSqlQuery dotaz = model.query();
    if (dotaz.lastQuery().isEmpty())
        return;
    // Without a text, exec runs the prepared statement again, which is what keeps the bound
    // values.
    if (!dotaz.exec()) {
        requireConnection(dotaz.driver());
        throw VelorError(dotaz.lastError().text());
    }
    model.setQuery(std::move(dotaz));
}
