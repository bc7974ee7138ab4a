#pragma once

#include <QDialog>

class TWqEdit;
class TWqStatusBar;

// The password change "Změna hesla" of the logged-in user.
class TQZ_F_SYS11 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS11(QWidget *parent = nullptr);

    // Opens the window when the user has the view right of "SYS11".
    static void ZmenaHeslaSpust(QWidget *parent);
    // "Změna hesla": validates, then changes the password on the server and
    // stamps the user's row; true when the password was changed.
    bool ZmenaHesla();

    TWqEdit *EditUSER;
    TWqEdit *EditOLD;
    TWqEdit *EditNEW;
    TWqEdit *EditREV;
    TWqStatusBar *StatusBar;
    const QString JmenoFormu = QStringLiteral("SYS11");
    bool restart = false;
};
