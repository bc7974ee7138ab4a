#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// Refuses (VelorError) a run that would rewrite a row of the table whose
// row lock a window elsewhere holds (a card being deleted, an issue being
// cancelled); asked once for the whole set.
void OdmitniDrzeneRadky(const QSqlDatabase &db, const QString &tabulka, const QList<qint64> &ids);
