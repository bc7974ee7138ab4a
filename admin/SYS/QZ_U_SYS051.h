#pragma once

#include "admin/logic/RadekParametru.h"

#include <QDialog>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class TWqCurrencyEdit;
class TWqDBGrid;
class TWqEdit;
class TWqStatusBar;

// "Uživatelské parametry": the current period and the other basic parameters
// of the installation. One value at a time is changed and confirmed in the
// detail box, the period only after a warning; saving rewrites the parameters
// and ends the program, so that everything reads them anew. Made on first use
// (VytvorSYS051) and kept.
class TQZ_F_SYS051 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS051(QWidget *parent = nullptr);
    ~TQZ_F_SYS051() override;

    enum class Rezim { Prohlizeni, Oprava, Obdobi };

    // Shows the window modally when the user may view "SYS05".
    void ZaklparamSpustit();
    // The set-up of a new firm: the window at the row of the key, its value
    // open for typing when the user may change it. A save does not end the
    // program here; the caller ends it when its steps are done. True when
    // the parameters were saved.
    bool NastaveniFirmySpust(const QString &kod);
    // The notice before the program ends after a save.
    static inline const QString ZpravaUkonceni =
        QStringLiteral("       POZOR! Byly změněny uživatelské parametry.       \n"
                       "Pro bezchybný chod aplikace je nutné její nové spuštění.\n"
                       "                Aplikace bude ukončena.                 ");
    // Saves the window's position and size (at shutdown).
    void ZapisNastaveni();
    // What showing the window does: reads the rights and the parameters and
    // fills the grid; false (the error shown) when it cannot be shown.
    bool Zobrazeni();

    // The actions of the buttons and keys.
    void Oprava();
    void Potvrzeni();
    void ZmenaObdobi();
    void Uloz();
    void Zpet();

    Rezim rezim() const { return m_rezim; }
    bool zmeneno() const { return m_zmeneno; }
    // The grid's rows as the window holds them.
    const std::vector<RadekParametru> &radky() const { return m_radky; }

    TWqCurrencyEdit *E_Obdobi = nullptr;
    QPushButton *B_Obdobi = nullptr;
    TWqDBGrid *G_Param = nullptr;
    QStandardItemModel *MD_param = nullptr;
    QGroupBox *GB_Detail = nullptr;
    QLabel *L_nazDetailu = nullptr;
    TWqEdit *E_Hodnota = nullptr;
    TWqEdit *E_Datum = nullptr;
    TWqEdit *E_Uziv = nullptr;
    QPushButton *B_Potvrzeni = nullptr;
    QPushButton *B_Uloz = nullptr;
    QPushButton *B_Zpet = nullptr;
    QAction *Act_Obdobi = nullptr;
    QAction *Act_Oprava = nullptr;
    QAction *Act_Potvrzeni = nullptr;
    QAction *Act_Uloz = nullptr;
    QAction *Act_Zpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

    // Closing: after a change only when the user agrees to lose it.
    void reject() override;
    // A window that saved ends the program once it has closed.
    void done(int vysledek) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void NastavOvladani();
    void zobrazRadek();
    void zrusOpravu();
    void zmenaFokusu(QWidget *predtim, QWidget *ted);
    void vyberZCiselniku();
    void naplnMrizku();
    int aktualniRadek() const;
    void nastavRadek(int radek);
    bool smiOpravovat() const;
    bool smiMenitObdobi() const;

    std::vector<RadekParametru> m_radky;
    RadekParametru m_obdobi;
    QString m_pravaParametru;
    QString m_pravaObdobi;
    QString rejstrik_puv;
    QString rejstrik_nov;
    Rezim m_rezim = Rezim::Prohlizeni;
    bool m_zmeneno = false;
    bool m_ulozeno = false;
    bool m_udalostiRadku = false;
    bool m_ukoncitPoUlozeni = true;
};

void VytvorSYS051();
