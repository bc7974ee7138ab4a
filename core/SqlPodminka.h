#pragma once

#include <QString>
#include <QVariantList>

// A condition of SQL text with "?" in place of every value, and the values
// to bind in that order.
struct SqlPodminka {
    QString text;
    QVariantList hodnoty;
};
