/*
 * Detects changes to locked rows by comparing digests of their content. ZamkniVetu stores a digest
 * as the lock's stamp, StavVet reads the row again and compares, and ObnovOtiskyVet replaces the
 * stamp after a save so that the window's own changes do not count as foreign.
 */
#include "frame/pattern/ZamekVety.h"

#include "db/Sql.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
// A digest of every column of the row; empty when the row is gone.
QByteArray otiskVety(const QSqlDatabase &db, const RowLockKey &veta)
{
    QSqlQuery radek = Sql::exec(db, QStringLiteral("select * from ") + veta.first + QStringLiteral(" where id = ?"),
                                {veta.second});
    if (!radek.next())
        return {};
    QCryptographicHash otisk(QCryptographicHash::Sha256);
    const QSqlRecord zaznam = radek.record();
    for (int i = 0; i < zaznam.count(); ++i) {
        const QVariant hodnota = zaznam.value(i);
        otisk.addData(zaznam.fieldName(i).toUtf8());
        // The marker keeps a null apart from an empty text: both convert to an empty string and
        // would otherwise give the same digest.
        otisk.addData(hodnota.isNull() ? QByteArrayView("\x01null") : QByteArrayView("\x02"));
        otisk.addData(hodnota.toString().toUtf8());
    }
    return otisk.result();
}
} // namespace

std::unique_ptr<RowLock> ZamkniVetu(const QSqlDatabase &db, const QString &tabulka, qint64 id)
{
    std::unique_ptr<RowLock> zamek = RowLock::tryLock(db, tabulka, id);
    if (!zamek)
        return nullptr;
    // Read only once the lock is held, so the stamp describes the row as it was under the lock.
    const QByteArray otisk = otiskVety(db, zamek->key());
    if (otisk.isEmpty())
        return nullptr;
    zamek->setStamp(otisk);
    return zamek;
}

QList<RowLockKey> ZamceneVety()
{
    // A lock without a stamp was not completed by ZamkniVetu and is left out.
    QList<RowLockKey> vety;
    for (const RowLockKey &klic : RowLock::liveKeys())
        if (!RowLock::find(klic)->stamp().isEmpty())
            vety << klic;
    return vety;
}

// The first failing row decides; an empty list gives Plati.
StavZamcenychVet StavVet(const QSqlDatabase &db, const QList<RowLockKey> &vety)
{
    for (const RowLockKey &klic : vety) {
        const RowLock *zamek = RowLock::find(klic);
        if (!zamek || zamek->isLost())
            return StavZamcenychVet::ZamekZtracen;
        const QByteArray otisk = otiskVety(db, klic);
        if (otisk.isEmpty() || otisk != zamek->stamp())
            return StavZamcenychVet::VetaZmenena;
    }
    return StavZamcenychVet::Plati;
}

void ObnovOtiskyVet(const QSqlDatabase &db, const QList<RowLockKey> &vety)
{
    // A row deleted meanwhile gets an empty stamp, so ZamceneVety no longer lists it.
    for (const RowLockKey &klic : vety)
        if (RowLock *zamek = RowLock::find(klic))
            zamek->setStamp(otiskVety(db, klic));
}
