#pragma once

#include <QString>

// The documentation folder of an order: the folder the basic parameter
// UMISTENI_DOKUM names, and in it the order number in six digits ("000042").

// The error code of what the user is told about the folder in the
// "Upozornění" box (not the error box).
inline const QString ChybaDokumentace = QStringLiteral("Dokumentace");

// The order's folder, created when missing, and (with oznacit) the order
// flagged DOKUMENTACE_ZALOZENA. An empty parameter, a parameter folder that does not
// exist and a folder that cannot be created throw VelorError with the text
// the user is told.
QString ZalozDokumentaci(const QString &umisteni, int zakazka, bool oznacit = true);

// The folder of that name inside the folder UMISTENI_DOKUM names, created
// when missing, with the same refusals. The name must be a plain folder name
// and the folder must really lie inside (no link leading elsewhere).
QString ZalozSlozkuDokumentace(const QString &umisteni, const QString &nazevSlozky);

// The name of an order's folder that carries the order's name as well:
// "000457 - " and the name made fit for a file name (NazevSouboruBezZnaku).
QString NazevSlozkyZakazky(int zakazka, const QString &nazev);
