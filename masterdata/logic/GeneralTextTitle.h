#pragma once

#include <QString>

// The title of a general text: its first line without the "#" at both ends
// when the line begins and ends with "#", otherwise empty.
QString generalTextTitle(const QString &obsah);
