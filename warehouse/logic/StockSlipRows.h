#pragma once

#include "output/ReportData.h"

#include <QHash>
#include <QString>
#include <optional>

// The slip of one stock document (receipt or issue) read back from its
// stored movements: its heading ("Doklad:  " and the number), its title
// (the side, the warehouse and its name), the parameters of the slip's
// report and the table of its stock lines (cvyr, ucet_zasob, nvyr, mnoz,
// mj, cena, cena_celk). A movement code below 50 asks for the receipt side,
// any other for the issue side; lines that are not stock items are left
// out. Nothing when the document has no such line.
struct StockSlipRows {
    QString zahlavi;
    QString nazev;
    QHash<QString, QString> parametry;
    ReportTable radky;
};
std::optional<StockSlipRows> stockSlipRows(int doklad, int pohyb);

inline const QString StockSlipTable = QStringLiteral("DS_STA07");
