#pragma once

#include <QByteArray>
#include <QString>

// Text files of the outside world are written in Windows-1250.
QByteArray doWindows1250(const QString &text);
QString zWindows1250(const QByteArray &bytes);
