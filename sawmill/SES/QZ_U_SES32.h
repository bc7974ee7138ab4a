#pragma once

#include "output/ReportData.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// "Seznam balíků na dodacím listu": the bundles delivered with a sawn-timber
// delivery note printed through the template
// "SES32_DodaciListPilarskaVyroba". Made for one call.
class TQZ_F_SES32 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SES32(QWidget *parent = nullptr);

    // With the view right of "SES32": above 0 prints that note without the
    // window; 0 shows the window preset with the last sawn-timber note;
    // below 0 prints SES32_MD_polozky as the caller filled it.
    void Sestava32Spust(int dodlist);

    const QString JmenoFormu = QStringLiteral("SES32");
    ReportTable SES32_MD_polozky;
    int vol_dodlist = 0;
    int akt_dodlist = 0;
    int akt_faktura = 0;

    QLineEdit *E_Dodlist = nullptr;
    QLineEdit *E_DatVys = nullptr;
    QPushButton *ButtonSpustit = nullptr;
    QPushButton *ButtonZpet = nullptr;

    // "Spustit": the lines of the note in the edit, printed.
    void Spustit();

private:
    // Leaving the note's edit: its invoice, 0 when the note does not exist.
    void prevezmiDodaciList();
    // The print of SES32_MD_polozky; ERR4633 with the buttons enabled again on failure.
    void tiskni();
};
