#pragma once

#include "admin/logic/DatabaseRestore.h"

#include <QDialog>
#include <QSqlDatabase>
#include <functional>
#include <memory>

class PrubehKroku;
class QPushButton;
class TlacitkoProchazet;
class TWqEdit;
class TWqMemo;

// "Obnova databáze z archivu": replaces the connected database by a backup
// archive of the backup window, once nobody else works in it, then checks
// the restored database and its users' logins. The steps are logged in the
// window. After a started run the program must end: its connections were
// closed for the restore.
class TQZ_F_SYS23 : public QDialog
{
    Q_OBJECT

public:
    enum TTypOperaceObnova { ZadaniObnova, PrubehObnova };

    // What a test replaces: the waits of the exclusive-use step (without
    // cekej: 20 waits of 10 seconds under the hourglass) and the closing of
    // the program's own connections (without it: the data module's).
    struct Sluzby {
        CekaniNaVyhradniPristup cekani;
        std::function<void()> zavriSpojeniProgramu;
    };

    explicit TQZ_F_SYS23(QWidget *parent = nullptr, Sluzby sluzby = {});
    ~TQZ_F_SYS23() override;

    // Shows the window; true when a restore was started in it.
    bool ObnovaDatabaze();
    // "Obnovení databáze z archivu": the source checked, the question, then the run.
    void Obnoveni();

    TWqEdit *E_ZdrojObnovy = nullptr;
    TlacitkoProchazet *B_ZdrojObnovy = nullptr;
    TWqMemo *E_Prubeh = nullptr;
    QPushButton *Act_Obnova = nullptr;
    QPushButton *Act_Konec = nullptr;

    TTypOperaceObnova TypOperaceObnova = ZadaniObnova;
    bool spusteno = false;

    inline static const QString JmenoFormu = QStringLiteral("SYS23");

protected:
    void reject() override;

private:
    bool probehniObnovu(const QString &zdroj, const ConnectionSettings &spravce);
    void nastavRezim(TTypOperaceObnova rezim);

    Sluzby m_sluzby;
    std::unique_ptr<PrubehKroku> m_prubeh;
    ConnectionSettings m_spojeni;
    QString m_databaze;
};
