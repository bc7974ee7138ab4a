#pragma once

#include "frame/pickers/SeznamKVyberu.h"

#include <QString>
#include <QTest>

// A pick list that must not be shown: the test fails when it is.
inline int neukazovat(const QString &, SeznamKVyberu &, int, const QString &, bool, bool)
{
    QTest::qFail("The pick list was shown.", __FILE__, __LINE__);
    return 0;
}
