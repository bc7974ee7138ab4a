#pragma once

#include <QPushButton>

class TWqEdit;

// The "Procházet…" button beside a file field: the system's file dialog,
// opened in the folder of the file named in the field, writes the file
// chosen into the field. A file to be created (ulozit) may not exist yet; an
// existing one is asked for otherwise.
class TlacitkoProchazet : public QPushButton
{
    Q_OBJECT
public:
    TlacitkoProchazet(TWqEdit *pole, bool ulozit, const QString &titulek, const QString &filtr,
                      QWidget *parent = nullptr);

    void Prochazet();

signals:
    // A file was chosen and written into the field.
    void vybrano(const QString &soubor);

private:
    TWqEdit *m_pole;
    bool m_ulozit;
    QString m_titulek;
    QString m_filtr;
};
