#pragma once

#include <QString>
#include <QStringList>

// The customer numbers and cost units of an external accounting, read from
// its ";"-separated text files (no quoting: a ";" always separates), and
// written row by row into the partners and the customer orders. Each run
// appends its protocol to the lines given, line by line, so that what a
// failed run did is still listed; the rows written before a failure stay
// written.

// The fields of a record, in order: the rest of the line trimmed, a field is
// the text up to the next ";" (trimmed); the last field asked for takes the
// rest of the line; a field beyond the end of the line is empty.
class PoleZaznamu
{
public:
    explicit PoleZaznamu(const QString &radek) : m_zbytek(radek) {}
    QString dalsi();
    QString zbytek();

private:
    QString m_zbytek;
};

// Customers: field 1 the customer number, 3 the name, 8 the IČO. The partner
// of a clean IČO gets the number (cleaned as a number) as VAZBA and the
// category "O". A partner held by a window elsewhere stops the run with
// VelorError (ChybaZamceneVety); a database failure throws VelorError.
void importujOdberatele(const QStringList &radky, QStringList &protokol);

// Cost units: field 1 the code (a clean number), 2 the partner's name (a
// single dot at its end dropped). The orders of the one partner whose name
// begins with it get the code as their cost centre; several partners are
// listed as duplicates and nothing changes. A held order stops the run with
// VelorError (ChybaZamceneVety); a database failure throws VelorError.
void importujNakladoveJednotky(const QStringList &radky, QStringList &protokol);

// The protocol files, written beside the input files.
inline const QString ProtokolOdberatelu = QStringLiteral("ProtokolOdb.txt");
inline const QString ProtokolNakladovychJednotek = QStringLiteral("ProtokolNak.txt");
