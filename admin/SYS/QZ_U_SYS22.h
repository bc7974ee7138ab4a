#pragma once

#include "admin/logic/BackupSettings.h"

#include <QDateTime>
#include <QDialog>
#include <QSqlDatabase>
#include <functional>
#include <memory>

class PrubehKroku;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class TWqEdit;
class TWqMemo;

// "Vytvoření archivu databáze": a full backup of the connected database,
// zipped under a time-stamped name into a chosen folder, optionally after a
// check and a shrink, and the deletion of the folder's older archives. The
// steps are logged in the window. Made for one call; the settings are
// stored per user when it closes.
class TQZ_F_SYS22 : public QDialog
{
    Q_OBJECT

public:
    enum TTypOperaceArchivace { ZadaniArchivace, PrubehArchivace };

    // The clock that names the archive and ages the old ones (tests set it).
    explicit TQZ_F_SYS22(QWidget *parent = nullptr,
                         std::function<QDateTime()> hodiny = &QDateTime::currentDateTime);
    ~TQZ_F_SYS22() override;

    // The checks of the entry, then the window; 1 when a backup was made in it.
    int ArchivaceDatabaze();
    // "Vytvoření archivu databáze": the settings checked, then the backup run.
    void Archivace();

    QGroupBox *GB_Kroky = nullptr;
    QCheckBox *CB_KontrolaDatabaze = nullptr;
    QCheckBox *CB_KomprimaceDatabaze = nullptr;
    QGroupBox *GB_Nastaveni = nullptr;
    TWqEdit *E_CilArchivu = nullptr;
    QPushButton *B_CilArchivu = nullptr;
    QCheckBox *CB_OdstranitStareSoubory = nullptr;
    QSpinBox *E_DobaPocet = nullptr;
    QComboBox *CB_DobaTyp = nullptr;
    TWqMemo *E_Prubeh = nullptr;
    QPushButton *Act_Archivace = nullptr;
    QPushButton *Act_Konec = nullptr;

    TRec_Archivace Rec_Archivace;
    TTypOperaceArchivace TypOperaceArchivace = ZadaniArchivace;
    int VysledekArchivaceDatabaze = 0;

    inline static const QString JmenoFormu = QStringLiteral("SYS22");
    inline static const QString SkupinaNastaveni = QStringLiteral("ARCHIV_DB");

protected:
    void reject() override;

private:
    void naplnOvladace();
    void prevezmiOvladace();
    void nastavRezim(TTypOperaceArchivace rezim);
    void povolDobu();
    bool probehniArchivaci();

    std::function<QDateTime()> m_hodiny;
    std::unique_ptr<PrubehKroku> m_prubeh;
    QSqlDatabase ADO_Spojeni;
    bool m_spojeno = false;
    bool m_jeSpravce = false;
};
