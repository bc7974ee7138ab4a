/*
 * Writes one rewritten movement at a time, choosing among four prepared updates by which optional
 * values the row carries. Columns whose value is unset are not named in the chosen update and so
 * keep what they hold.
 */
#include "warehouse/logic/RewrittenMovements.h"

#include "db/Sql.h"

// The column kc_jedn is named only when sJednotkovouCenou is true; otherwise those two queries
// stay unprepared, so a row with kcJedn may only be given to a writer created with the flag set.
ZapisPrepsanychPohybu::ZapisPrepsanychPohybu(const QSqlDatabase &db, const QString &tabulka, bool sJednotkovouCenou)
    : m_vydej(Sql::prepare(db, QStringLiteral("update ") + tabulka +
                                   QStringLiteral(" set kc_nakup = ?, kc_rozdil = ? where id = ?"))),
      m_prijem(Sql::prepare(db, QStringLiteral("update ") + tabulka + QStringLiteral(" set kc_nakup = ? where id = ?"))),
      m_prijemSJednotkovou(sJednotkovouCenou ? Sql::prepare(db, QStringLiteral("update ") + tabulka +
                                                                    QStringLiteral(" set kc_nakup = ?, kc_jedn = ? where id = ?"))
                                             : QSqlQuery()),
      m_prijemSRozdilem(sJednotkovouCenou
                            ? Sql::prepare(db, QStringLiteral("update ") + tabulka +
                                                   QStringLiteral(" set kc_nakup = ?, kc_jedn = ?, kc_rozdil = ? where id = ?"))
                            : QSqlQuery())
{
}

void ZapisPrepsanychPohybu::zapis(const PrepsanyPohyb &pohyb)
{
    // The case with both values has to be tested first, because either single test would match it
    // too and leave one column unwritten.
    if (pohyb.kcRozdil && pohyb.kcJedn)
        Sql::execPrepared(m_prijemSRozdilem,
                          {pohyb.kcNakup.toSql(), pohyb.kcJedn->toSql(), pohyb.kcRozdil->toSql(), pohyb.id});
    else if (pohyb.kcRozdil)
        Sql::execPrepared(m_vydej, {pohyb.kcNakup.toSql(), pohyb.kcRozdil->toSql(), pohyb.id});
    else if (pohyb.kcJedn)
        Sql::execPrepared(m_prijemSJednotkovou, {pohyb.kcNakup.toSql(), pohyb.kcJedn->toSql(), pohyb.id});
    else
        Sql::execPrepared(m_prijem, {pohyb.kcNakup.toSql(), pohyb.id});
}
