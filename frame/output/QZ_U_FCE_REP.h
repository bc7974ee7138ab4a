#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <optional>

// The print-template catalogue: which template prints each print name
// (formular), and where the template comes from: a layout compiled into
// the program, a file in the debugging mode ("/ladeni"), or a row of the
// table TiskoveSablony when the entry names no file.

struct TiskovaSablona {
    QUuid id;
    QString formular;
    QString jmeno;
    QString soubor;
    QString autor;
    QDate datum;
    int poradi = 0;
    bool pouziti = true;
    int levyOkraj = 0;  // mm added to the template's left margin
    int horniOkraj = 0; // mm added to its top margin
    bool vychoziSablona = false;
};

// The catalogue as loaded, sorted by formular, poradi and jmeno (ignoring case).
const QList<TiskovaSablona> &MD_TiskoveSablony();

// (Re)loads the catalogue from the program's resource; the main window calls
// it each time it is shown.
void NactiTiskoveSablony();
// The same from an XML text (a catalogue of the same form).
void NactiTiskoveSablony(const QByteArray &xml);

// The template of one entry with its corrections. False when the id is not
// in the catalogue or not in the table; a template that cannot be read
// shows the box "Načtení tiskové šablony" and gives false.
bool NactiTiskovouSablonu(const QUuid &id, QByteArray &sablona, int &levyOkraj, int &horniOkraj);
// The same for the default entry of a print name (exact comparison).
bool NactiVychoziSablonu(const QString &formular, QByteArray &sablona, int &levyOkraj, int &horniOkraj);

// The debugging mode reads templates from files in the current folder; set
// at start-up when the command line holds "/ladeni".
void NastavRezimLadeni(bool zapnuto);

// The id in the registry form: braces, upper-case hexadecimal digits.
QString TextGuidu(const QUuid &id);

// The template text of the first row that a read of the table
// TiskoveSablony returned (its column tiskovaSablona); none without a row.
std::optional<QByteArray> SablonaZRadku(QSqlQuery &radky);
