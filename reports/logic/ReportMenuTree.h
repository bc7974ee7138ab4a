#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// One node of the report menu's tree: a group header (no code) or an entry
// that is chosen by its code. Each node keeps its own code and call text, so
// that choosing a node never depends on its position in the tree.
struct ReportMenuNode {
    QString nazev;
    QString kod;
    QString volani;
    bool skupina = false; // a group header, chosen by nothing
    bool expand = false;  // a group starts expanded
    QList<ReportMenuNode> polozky;
};

// A row of code list 17 as the menu reads it.
struct ReportMenuRow {
    QString skupina;
    int porSkup = 0;
    QString kod;
    QString nazev;
    int porDet = 0;
    bool expand = false;
    QString volani;
};

// The enabled rows of code list 17 ordered by group and position in the
// group. Throws VelorError.
QList<ReportMenuRow> reportMenuRows(const QSqlDatabase &db);

// The children of the root "Sestavy": a row with POR_DET 0 is a group header,
// every other row an entry under the header before it; an entry with no
// header before it stands directly under the root.
QList<ReportMenuNode> reportMenuTree(const QList<ReportMenuRow> &radky);
