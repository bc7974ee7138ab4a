#include "frame/pattern/ZamekVety.h"

#include "db/Sql.h"

std::unique_ptr<RowLock> ZamkniVetu(const QSqlDatabase &db, const QString &tabulka, qint64 id)
{
    std::unique_ptr<RowLock> zamek = RowLock::tryLock(db, tabulka, id);
    if (!zamek)
        return nullptr;
    if (!Sql::exists(db, QStringLiteral("select id from ") + tabulka + QStringLiteral(" where id = ?"), {id}))
        return nullptr;
    return zamek;
}
