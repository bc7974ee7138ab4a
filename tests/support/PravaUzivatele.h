#pragma once

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"

#include <QString>
#include <utility>
#include <vector>

// Gives the user a permission group of its own (the user's name in capitals,
// at most 8 characters) holding, per program or sub-right key, the letters of
// the rights given ("PA" view and update); other programs get no right.
inline void dejUzivateliPrava(const QString &uzivatel, const std::vector<std::pair<QString, QString>> &prava)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const QString skupina = uzivatel.left(8).toUpper();
    for (const auto &[program, pismena] : prava) {
        const QString kod = skupina + program;
        const auto znak = [&pismena](QChar c) {
            return pismena.contains(c) ? QStringLiteral("X") : QString();
        };
        Sql::exec(db,
                  QStringLiteral("insert into cis14 (kod, program, prohlizeni, aktualizace, novy, zruseni) "
                                 "values (?, ?, ?, ?, ?, ?)"),
                  {kod, program, znak(u'P'), znak(u'A'), znak(u'N'), znak(u'Z')});
        Sql::exec(db, QStringLiteral("insert into cis13 (kod, obsah, opravneni) values (?, '', ?)"),
                  {skupina, kod});
    }
    Sql::exec(db, QStringLiteral("insert into cis13 (kod, obsah, opravneni) values (?, '*', '')"), {skupina});
    Sql::exec(db, QStringLiteral("insert into cis12d (kod, skupina) values (?, ?)"), {uzivatel, skupina});
}
