#pragma once

#include "records/TRec_DodFakPol.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The lines of a supplier invoice in CSV (Windows-1250, lines ended by CR LF
// or LF, fields separated by ";" without quoting): document number, item
// code, name, unit, quantity and unit price in the Czech number format;
// further fields are ignored. The first line is dropped when it is a
// heading; empty lines and lines without document number, code and name are
// skipped. Each line gets the supplier's code and name in oznaceni_n and
// nazev_n, poradi 1, 2 ... and cena_celk = quantity × price rounded to 2
// decimals; the invoice's number and ID are left to the caller. Bytes that
// are not Windows-1250 text (zWindows1250Presne), a line of fewer than six
// fields and a missing or malformed number throw VelorError naming the line
// of the file (and the file, by soubor).
std::vector<TRec_DodFakPol> RadkyDodFakZCsv(const QByteArray &data, bool prvniRadekNadpis,
                                            const QString &soubor = {});
