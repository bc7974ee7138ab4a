#pragma once

#include "frame/upgrade/UpgradeDB.h"

#include <QDialog>
#include <QSqlDatabase>

class QPlainTextEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The window of the database-structure upgrade: the versions to run, the
// log of the run and "Konec". The run starts as soon as the window shows.
class TQZ_F_DB01 : public QDialog
{
    Q_OBJECT
public:
    enum class TTypOperaceUpgradeDB { ZadaniUpgradeDB, PrubehUpgradeDB };

    explicit TQZ_F_DB01(QWidget *parent = nullptr);

    // Runs the upgrade on the connection in a modal window; returns whether a
    // restore from a backup is to be offered (the upgrade failed).
    bool SpustUpgradeDB(const QSqlDatabase &spojeni, const SkriptVerzi &skript, qint64 pozadovanaVerze);

    // For a test: the run without the modal loop.
    bool ProvedBehUpgradu(const QSqlDatabase &spojeni, const SkriptVerzi &skript, qint64 pozadovanaVerze);
    QStandardItemModel *MD_VerzeDB() const { return m_verze; }
    QPlainTextEdit *E_Prubeh() const { return m_prubeh; }

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override;

private:
    void nastavStav(TTypOperaceUpgradeDB stav);
    void zobrazVerze(const std::vector<RadekVerzeDB> &radky);
    void zapisDoPrubehu(const QString &radek);

    QStandardItemModel *m_verze;
    QTableView *m_mrizka;
    QPlainTextEdit *m_prubeh;
    QPushButton *m_konec;
    TTypOperaceUpgradeDB m_stav = TTypOperaceUpgradeDB::ZadaniUpgradeDB;
    bool m_spusteno = false;
    bool m_NabidnoutObnovuDB = false;
    QSqlDatabase m_spojeni;
    const SkriptVerzi *m_skript = nullptr;
    qint64 m_pozadovana = 0;
};
