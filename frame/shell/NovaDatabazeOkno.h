#pragma once

#include <QDialog>

class TWqEdit;
class TWqStatusBar;

// Creates an embedded database file with every table, the rows the program
// needs and its first administrator, and makes it the database of the
// connection settings. Throws VelorError and leaves no file on a failure.
void createEmbeddedDatabase(const QString &file, const QString &spravce, const QString &heslo);

// Offered at the first start, when no connection is set up: the file of the
// new embedded database and its first administrator's name and password.
class NewDatabaseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewDatabaseDialog(QWidget *parent = nullptr);
    // "Založit": validates and creates; false leaves the window open with the error shown.
    bool zaloz();

    TWqEdit *EditSOUBOR;
    TWqEdit *EditSPRAVCE;
    TWqEdit *EditHESLO;
    TWqEdit *EditPOTVRZENI;
    TWqStatusBar *StatusBar;
};
