#pragma once

#include <QList>
#include <QString>

// A replacement applied to a file-name mask, such as ("#FAKTURA#", number).
struct TSoubNahrady {
    QString Text;
    QString Nahrada;
};
using TPoleSoubNahrady = QList<TSoubNahrady>;

// Each pair in order replaces every occurrence of Text by Nahrada (case
// sensitive); later pairs see the result of earlier ones.
QString ProvedNahrady(QString text, const TPoleSoubNahrady &nahrady);

// folder + name when name is a plain file name (no folder part, no drive,
// not "." or ".."); otherwise VelorError naming what the name is for.
QString SouborVeSlozce(const QString &slozka, const QString &nazev, const QString &coToJe);
