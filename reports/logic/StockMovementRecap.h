#pragma once

#include "orders/logic/RowProgress.h"
#include "output/ReportRows.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The stock movement recapitulation of one period, of goods and sawn timber
// by centres or by warehouses, or of the log stock by centres: per group an
// opening line, a line per movement code and a closing line, the closing
// state worked back from the stock of now.

inline const QString StockRecapReport = QStringLiteral("R_Ses03");
inline const QString LogRecapReport = QStringLiteral("R_Ses39");
inline const QString StockRecapTableName = QStringLiteral("MD_Rekap");

enum class RecapKind { Stock, Logs };

// A centre (or warehouse) holding stock, with its code-list-1 name.
struct RecapCentre {
    int kod = 0;
    QString obsah;
};

struct StockRecapCriteria {
    RecapKind druh = RecapKind::Stock;
    qint64 obdobi = 0;
    QString obdobiText;
    qint64 aktualniObdobi = 0; // its later movements are not undone
    bool zaSklad = false;      // by warehouses; logs always go by centres
    QString stredisko;         // the chosen centre or warehouse; empty for none
    int ucetZasob = 0;         // 0 for every account
    bool dleStred = true;
    bool dleVyr = true;
    bool vyroba = true; // goods
    bool rezivo = false; // sawn timber
};

// The centres (codes ending in 000; a code of three characters or fewer
// stands for itself) or the warehouses that hold goods, sawn timber (with
// rezivo) or logs, in the order of their codes.
QList<RecapCentre> recapCentres(const QSqlDatabase &db, const StockRecapCriteria &kriteria);

// The stock account typed or chosen in the combo ("code  name"): the code
// up to the first blank, cleaned to a number; 0 when empty.
int recapAccount(const QString &text);

// The passes: one whole-firm pass when fewer than two centres hold stock;
// the chosen centre alone; with the breakdown by centres one pass per centre
// and then the whole firm, all in one result. Throws VelorError.
VystupSestavy stockMovementRecap(const QSqlDatabase &db, const StockRecapCriteria &kriteria,
                                 const QList<RecapCentre> &strediska, const RowProgress &prubeh = {});

