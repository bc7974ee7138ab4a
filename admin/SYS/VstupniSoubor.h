#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class TWqStatusBar;

// How a repair window names its input file in its messages.
struct VstupniSoubor {
    QString nenalezen; // the box when the file does not exist
    QString otazka;    // asked before anything changes
    bool nazevVChybach = false; // the file's name after the file errors
};

// The lines of the input file of a repair window, after its checks: a name
// that names no file to read shows "Chyba při přiřazení souboru" on the
// status bar; a missing file shows vstup.nenalezen; the question must be
// answered Yes; a file that cannot be read shows the error box. None when
// the run ends there.
std::optional<QStringList> nactiVstupniSoubor(const QString &cesta, TWqStatusBar &status, const VstupniSoubor &vstup);

// Writes a protocol (Windows-1250, CR LF) as the file jmeno in the folder of
// the input file, replacing one that exists; throws VelorError when it cannot.
void ulozProtokolVedle(const QString &vstupniSoubor, const QString &jmeno, const QStringList &radky);
