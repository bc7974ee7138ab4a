#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// "Import dat": loads a data archive into the database in place of the
// tables it holds; after a completed import the program ends. Made for each
// call.
class TQZ_F_SYS15 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS15(QWidget *parent = nullptr);

    // When the user may view "SYS15": asks for the archive, shows the window
    // modally and, after a completed import, ends the program.
    void ImportArchivuSpust();
    // Takes the archive and shows its date and user; "Provedení" is enabled
    // only for a readable archive (ERR4654 otherwise).
    void Zobrazeni(const QString &archiv);
    // "Provedení": the import in one transaction; the window closes.
    void Proved();

    const QString JmenoFormu = QStringLiteral("SYS15");
    int funkce = 1;
    QString NameArchiv;
    QString msgStop;
    QString msgKonec;
    bool restart = false;

    QLabel *LabelDOTAZ = nullptr;
    QLabel *LabelZEDNE = nullptr;
    QLabel *EditZEDNE = nullptr;
    QLabel *LabelKDO = nullptr;
    QLabel *EditKDO = nullptr;
    QLabel *EditZPUSOB = nullptr;
    QPushButton *ButtonProved = nullptr;
    QPushButton *ButtonZpet = nullptr;

private:
    void povolTlacitka(bool povolit);
};

// The notice before the program ends after an import.
extern const QString ZpravaRestartuPoImportu;
// The setting that bounds the decompressed size of one archive entry (bytes).
qint64 LimitPolozkyArchivu();
