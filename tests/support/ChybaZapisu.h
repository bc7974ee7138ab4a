#pragma once

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QString>

// A write to the table that fails on the server, for as long as it lives:
// every statement of the event ("insert", "update", "delete") on the table
// is refused by a trigger, so that an operation fails after it has written
// other rows.
class ChybaZapisu
{
public:
    ChybaZapisu(const QString &tabulka, const QString &udalost) : m_tabulka(tabulka)
    {
        const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
        if (TQZ_F_DATA::instance().dialect().isPostgres()) {
            Sql::exec(db, QStringLiteral("create or replace function test_chyba() returns trigger language plpgsql "
                                         "as $$ begin raise exception 'zápis odmítnut'; end $$"));
            Sql::exec(db, QStringLiteral("create trigger test_chyba before ") + udalost + QStringLiteral(" on ") +
                              tabulka + QStringLiteral(" for each row execute function test_chyba()"));
        } else {
            Sql::exec(db, QStringLiteral("create trigger test_chyba before ") + udalost + QStringLiteral(" on ") +
                              tabulka + QStringLiteral(" begin select raise(abort, 'zápis odmítnut'); end"));
        }
    }
    ~ChybaZapisu()
    {
        const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
        if (TQZ_F_DATA::instance().dialect().isPostgres())
            Sql::exec(db, QStringLiteral("drop trigger test_chyba on ") + m_tabulka);
        else
            Sql::exec(db, QStringLiteral("drop trigger test_chyba"));
    }
    ChybaZapisu(const ChybaZapisu &) = delete;
    ChybaZapisu &operator=(const ChybaZapisu &) = delete;

private:
    QString m_tabulka;
};
