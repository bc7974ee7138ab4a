#pragma once

#include "frame/upgrade/SkriptVerzi.h"

#include <QSqlDatabase>
#include <functional>
#include <optional>
#include <vector>

// A version offered by the upgrade and whether it was applied (nothing
// while it has not been tried).
struct RadekVerzeDB {
    VerzeSkriptu verze;
    std::optional<bool> provedeno;
};

// The run of the structure upgrade on one connection: the choice of the
// versions, exclusive use of the database, and each version in one
// transaction together with its row in the table versions, so that a
// failure leaves the structure at the last version completed. Progress goes
// line by line to the log; the boxes go through the messages service.
class UpgradeDB
{
public:
    using Zapis = std::function<void(const QString &radek)>;
    using Cekani = std::function<void(int milisekundy)>;

    UpgradeDB(QSqlDatabase db, SkriptVerzi skript, qint64 pozadovanaVerze, Zapis zapis);

    // How long exclusive use is awaited: checks in all, and the wait
    // between two of them (21 checks 10 seconds apart unless set).
    void nastavCekani(int kontroly, int intervalMs, Cekani cekani);

    // The versions from the database's own to the required one; an error
    // box and false when the script offers none.
    bool VyberVerzi();
    // Runs the chosen versions; false after any failure (already shown).
    bool ProvedUpgrade();

    const std::vector<RadekVerzeDB> &radky() const { return m_radky; }

private:
    bool vyhradniPouziti();
    void provedVerzi(RadekVerzeDB &radek);
    void zapisOK();

    QSqlDatabase m_db;
    SkriptVerzi m_skript;
    qint64 m_pozadovana;
    Zapis m_zapis;
    Cekani m_cekani;
    int m_kontroly = 21;
    int m_intervalMs = 10000;
    std::vector<RadekVerzeDB> m_radky;
};
