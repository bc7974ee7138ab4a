#pragma once

#include "records/TRec_DodFak.h"

#include <QString>

// The imports of a supplier invoice file as a new invoice with the header
// given. Failures are shown and store nothing: "Chyba při otevření souboru"
// when a CSV file cannot be read, the box "Import vstupního souboru" when an
// XML file cannot be read or parsed, "Chyba dat" with the reason for a bad
// line or a database error. True when stored: the header then has its ID
// and the registry value DodFakCesta holds the file's folder.
bool ImportCSV(const QString &cesta, TRec_DodFak &hlavicka, bool prvniRadekNadpis);
bool ImportXML(const QString &cesta, TRec_DodFak &hlavicka);
// By the extension (".CSV" or ".XML" in any case); any other imports nothing
// and gives false.
bool ImportSouboruDodFak(const QString &cesta, TRec_DodFak &hlavicka, bool prvniRadekNadpis);

// The folder the dialogs choosing a supplier invoice file open in: the one
// of the last import (DodFakCesta), the documents folder while none is kept.
QString SlozkaImportuDodFak();
