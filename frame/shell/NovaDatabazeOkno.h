#pragma once

#include <QDialog>

class QPushButton;
class TlacitkoProchazet;
class TWqEdit;
class TWqStatusBar;

// Creates an embedded database file with every table, the rows the program
// needs and its first administrator, and makes it the database of the
// connection settings. Throws VelorError and leaves no file on a failure.
void createEmbeddedDatabase(const QString &file, const QString &spravce, const QString &heslo);

// Offered at the first start, when no connection is set up: a new embedded
// database (its file and its first administrator's name and password), or
// the connection settings of an existing database (a file or a server).
class NewDatabaseDialog : public QDialog
{
    Q_OBJECT
public:
    // The window's result besides Rejected (Esc): a database was created, or
    // connection settings were saved.
    enum Vysledek { Zalozena = QDialog::Accepted, Pripojeni = QDialog::Accepted + 1 };

    explicit NewDatabaseDialog(QWidget *parent = nullptr);
    // "Založit": validates and creates; false leaves the window open with the error shown.
    bool zaloz();
    // "Nastavení připojení…": the connection settings; the window closes
    // with Pripojeni once they are saved.
    void nastaveniPripojeni();

    TWqEdit *EditSOUBOR;
    TlacitkoProchazet *ButtonPROCHAZET;
    TWqEdit *EditSPRAVCE;
    TWqEdit *EditHESLO;
    TWqEdit *EditPOTVRZENI;
    QPushButton *ButtonZALOZIT;
    QPushButton *ButtonPRIPOJENI;
    TWqStatusBar *StatusBar;

protected:
    void showEvent(QShowEvent *event) override;
};
