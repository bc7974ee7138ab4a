#pragma once

#include <QDialog>

class QRadioButton;
class TlacitkoProchazet;
class TWqComboBox;
class TWqEdit;
class TWqStatusBar;

// The connection settings "Nastavení připojení k databázi": the engine (an
// SQLite file or a PostgreSQL server), the source and database, and the
// log-in type. Saved settings take effect at the next log-in. One window
// serves the whole run; each showing starts from the stored settings.
class TQZ_F_SYS03 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS03(QWidget *parent = nullptr);

    // Shows the window; true when the settings were saved.
    static bool NastaveniPripojeniSpust(QWidget *parent);
    // The window of the run, created on first use.
    static TQZ_F_SYS03 &Okno(QWidget *parent = nullptr);

    // "Nastavení": validates and saves; false leaves the window open with the error shown.
    bool Nastaveni();
    // The fields the engine and the log-in type allow: the file chooser and
    // the database name by the engine, the system's log-in only where it
    // can work, the user name and password by the log-in type.
    void NastavStavPoli();

    TWqComboBox *ComboBoxPROVIDER;
    TWqEdit *EditDATASOURCE;
    // Chooses the file of an embedded database.
    TlacitkoProchazet *ButtonPROCHAZET;
    TWqEdit *EditDATABASE;
    TWqEdit *EditUSER;
    TWqEdit *EditPASSWORD;
    QRadioButton *RBIndividualni;
    QRadioButton *RBPevne;
    QRadioButton *RBSystem;
    TWqStatusBar *StatusBar;
    bool zmena = false;
    bool konec = false;

protected:
    void done(int result) override;

private:
    void naplnZRegistru();
};
