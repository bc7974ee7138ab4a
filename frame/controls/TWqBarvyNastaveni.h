#pragma once

#include <QColor>
#include <QString>

// Name of the tool-tip background colour, the default focus highlight.
inline const QString NazevBarvyInfoBk = QStringLiteral("clInfoBk");

// Colour settings of the Wq controls. The main window owns the one instance
// for its lifetime; constructing it makes it the current settings and
// destroying it removes them, after which controls keep their colours.
class TWqBarvyNastaveni
{
public:
    TWqBarvyNastaveni();
    ~TWqBarvyNastaveni();
    TWqBarvyNastaveni(const TWqBarvyNastaveni &) = delete;
    TWqBarvyNastaveni &operator=(const TWqBarvyNastaveni &) = delete;

    // The highlight colour: barvaZvyraznenehoObjektu read as a colour name
    // (clInfoBk or any name QColor knows); empty or unknown gives clInfoBk.
    QColor barvaZvyrazneni() const;

    bool menitBarvy = true;
    QString barvaZvyraznenehoObjektu = NazevBarvyInfoBk;
};

// The current colour settings, or null while no main window exists.
TWqBarvyNastaveni *BarvyNastaveni();
