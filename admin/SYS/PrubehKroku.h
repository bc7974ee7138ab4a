#pragma once

#include <QString>
#include <functional>

class QPlainTextEdit;

// The log of the backup and restore windows: each step writes its
// description, runs under the wait cursor and ends with "OK" and an empty
// line; a failure adds an empty line and the step's error line, and shows
// the step's text followed by the failure's own words.
class PrubehKroku
{
public:
    PrubehKroku(QPlainTextEdit &protokol, QString titulek);

    struct Krok {
        QString popis;
        QString prikaz;
        QString chybaLog;
        QString chybaText;
    };
    // True when the step ran through.
    bool proved(const Krok &krok, const std::function<void()> &akce);
    // A line written at once, the window painted meanwhile.
    void loguj(const QString &radek);
    // The box of a failure, with the window's caption.
    void chyba(const QString &text);

private:
    QPlainTextEdit &m_protokol;
    QString m_titulek;
};
