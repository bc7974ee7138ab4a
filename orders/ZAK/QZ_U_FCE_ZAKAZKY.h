#pragma once

#include <QString>
#include <functional>

class PolozkyZakazky;
class QWidget;

// The export of an order's items into its exchange file and the import of
// such a file into the item table, with their dialogs; the item tree calls
// them. Errors are shown in the error box.

// Asks for a folder and writes "ZAKAZKA_<order>.xml" there with the rows the
// tree shows; an existing file is overwritten only after OK.
void ExportPolozekZakazky(PolozkyZakazky &polozky);
// Asks for a file and replaces the table's rows by its items: true when the
// table changed. A file that cannot be read changes nothing.
bool ImportPolozekZakazky(PolozkyZakazky &polozky);

// The folder dialog "Výběr složky pro umístění exportního souboru": true and
// the folder when the user confirmed.
bool VyberSlozkuExportu(QString &slozka, QWidget *vlastnik);
// The file-open dialog without a filter: true and the file when the user
// confirmed.
bool VyberSouborImportu(QString &soubor, QWidget *vlastnik);

// Replaces the two dialogs (tests): each returns the folder or file chosen,
// empty when cancelled. Empty functions restore the dialogs.
void NastavVolbySouboruPolozek(std::function<QString()> slozka, std::function<QString()> soubor);
