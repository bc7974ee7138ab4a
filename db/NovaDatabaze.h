#pragma once

#include <QDateTime>
#include <QString>

class QSqlDatabase;

// Creation of a new database: every table of the schema description and the
// rows the program needs to start and work, in one transaction.
namespace NovaDatabaze {

// `db` is an open, empty database; `spravce` the login name of the first
// administrator, who gets the administrators' group. No password is written:
// the login service sets it. `ted` stamps the rows and gives the current period.
// A name that is empty or longer than a login may be is refused. A failure
// throws VelorError and leaves the database without tables.
void zaloz(const QSqlDatabase &db, const QString &spravce,
           const QDateTime &ted = QDateTime::currentDateTime());

} // namespace NovaDatabaze
