#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class TWqStatusBar;

// The main window: the menu from which every window is reached, and the
// panels of the own firm, the user, the period and the program version.
class TQZ_F : public QMainWindow
{
    Q_OBJECT
public:
    explicit TQZ_F(QWidget *parent = nullptr);
    ~TQZ_F() override;

    void ZapisNastaveni();
    void NactiNastaveni();
    // Fills the panels and gates the menu; run when the window is shown.
    void NaplnPanelyANabidku();

    // The action of a menu command by its caption path ("Aplikace/Konec"), or null.
    QAction *akce(const QString &cesta) const;
    // The menu or submenu of a caption path, or null.
    QMenu *nabidka(const QString &cesta) const;

    QLineEdit *EditUZIVATEL;
    QLineEdit *EditSTREDISKO;
    QLineEdit *EditOBDOBI;
    QLineEdit *EditNAZEV1;
    QLineEdit *EditNAZEV2;
    QLineEdit *EditULICE;
    QLineEdit *EditPSCMESTO;
    QLineEdit *EditREJSTRIK;
    QLineEdit *EditVERZE;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void vytvorNabidku();
    void spust(const std::function<void()> &prikaz);
    void Timer1Timer();
    void ZmenaSkladu();
    void PreceneniPrijemek();
    void SestavyMenu();
    void ObnovaDatabaze();

    QLabel *LabelSTREDISKO;
    TWqStatusBar *StatusBar;
    QHash<QString, QAction *> m_akce;
    QHash<QString, QMenu *> m_nabidky;
    bool m_zobrazeno = false;
};

// The running main window, or null.
TQZ_F *QZ_F();
