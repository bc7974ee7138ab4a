#pragma once

#include "output/Word.h"

#include <QDir>
#include <QString>

// The folders of the document routines below a test's own folder: the
// templates in "dokum", the documents being made in "temp". False when they
// cannot be made.
inline bool nastavSlozkyDokumentu(const QString &koren)
{
    QDir root(koren);
    if (!root.mkpath(QStringLiteral("dokum")) || !root.mkpath(QStringLiteral("temp")))
        return false;
    wordProstredi() = {root.filePath(QStringLiteral("dokum")), root.filePath(QStringLiteral("temp")), koren};
    return true;
}
