#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>

// The volume of a line of logs from the cubing tables (code list 25), as
// the handling and cutting sheets compute it. The rows of the kind are
// looked up by diameter only (species, table and bark take no part): the
// smallest tabulated diameter not below the log's, else the kind's largest.
// Among that diameter's rows the volume is interpolated linearly between the
// two lengths around the log's, scaled from zero below the shortest length
// and held at the longest above it; times the pieces, rounded to three
// decimals. A kind that is not a whole number, or has no rows, gives 0.
// Nothing (the volume stays as it was) when diameter, length or pieces are 0.
// Throws VelorError when the table cannot be read.
std::optional<double> VypocetKubikuKulatiny(const QSqlDatabase &db, const QString &druh, double prumer,
                                            double delka, double kusy);
