#pragma once

#include <QString>
#include <functional>

class QWidget;

// The question of the file dialog of a data archive.
struct DotazNaArchiv {
    QString titulek;
    QString slozka;
    QString nazev;
    bool ulozit = false;
};

inline const QString VychoziNazevArchivu = QStringLiteral("prenos.arh");

// The save or open dialog of a data archive, with the filter "*.arh": the
// file chosen, empty when the user gave up.
QString ZvolArchiv(QWidget *okno, const DotazNaArchiv &dotaz);

// Replaces the dialog (tests); an empty function restores it.
void NastavVolbuArchivu(std::function<QString(const DotazNaArchiv &)> volba);
