#pragma once

#include <QString>

// The name of a file made for an order: the mask (vychoziMaska when empty)
// with "#ZAKAZKA#" and "#NAZEV#" replaced by the order's number and name,
// made a plain file name by NazevSouboruBezZnaku; no extension.
QString orderFileName(const QString &maska, const QString &vychoziMaska, int zakazka, const QString &nazev);
