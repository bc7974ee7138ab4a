#pragma once

#include "core/SqlPodminka.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

// What the sawn-timber stock reports share: their ranges of whole numbers,
// their list conditions and the dimensions of their lines.

inline const QString ChybaRozmezi = QStringLiteral("Chybně zadáno rozmezí od - do!");

// A range "od - do" of the criteria; 0 stands for an empty bound.
struct CeleRozmezi {
    int od = 0;
    int doHodnoty = 0;
};
// The range as the reports take it: an upper bound of 0 takes the lower one.
CeleRozmezi upraveneRozmezi(CeleRozmezi rozmezi);
// Whether the upper bound, once taken as above, lies below the lower one.
bool jeChybneRozmezi(CeleRozmezi rozmezi);

// Appends a condition and its values to a query.
void appendCondition(QString &sql, QVariantList &hodnoty, const SqlPodminka &podminka);
// Appends the bound condition of the range on the column: none for an empty
// range, equality for equal bounds, else both bounds.
void appendRange(QString &sql, QVariantList &hodnoty, const QString &column, CeleRozmezi rozmezi);

// The dimensions of a line: the thickness in millimetres, the width in
// millimetres or, for a side piece ("B"), in centimetres with one decimal,
// the length in metres with two decimals; in the Czech number format.
QString textTloustky(double mm);
QString textSirky(double mm, const QString &bos);
QString textDelky(double m);

// A store as the titles name it: its code, two blanks and its name in code
// list 1.
QString skladSNazvem(int sklad);

// The stores that hold sawn timber, in code order, each as "code  name".
QStringList skladyReziva(const QSqlDatabase &db);
