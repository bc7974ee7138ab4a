/*
 * Collects the texts about both contract parties into one hash keyed by report parameter name. The
 * own firm comes from the basic parameters and the customer from a single partner row.
 */
#include "reports/logic/ContractParties.h"

#include "db/Parametry.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

QString labelled(const QString &label, const QString &value)
{
    // A value of blanks only counts as empty, but any other value is printed untrimmed.
    return value.trimmed().isEmpty() ? QString() : label + value;
}

QHash<QString, QString> contractParties(const QSqlDatabase &db, qint64 ico, int orgj)
{
    QHash<QString, QString> p;
    // The DOD_ prefix keeps the firm's entries apart from the customer's, which use the same field
    // names.
    for (const char *pole : {"NAZEV1", "NAZEV2", "ULICE", "PSC", "MESTO"})
        p.insert(QStringLiteral("DOD_") + QLatin1String(pole), HodnotaParametru(QLatin1String(pole), db));
    p.insert(QStringLiteral("REJSTRIK"), HodnotaParametru(QStringLiteral("REJSTRIK"), db));
    QSqlQuery partner = Sql::exec(db,
                                  QStringLiteral("select nazev1, nazev2, ulice, psc, mesto, drc from ") + Tab_partneri +
                                      QStringLiteral(" where ico = ? and orgj = ?"),
                                  {ico, orgj});
    const bool nalezen = partner.next();
    // Without a partner row each customer field becomes an empty text, so the keys exist either
    // way. The column numbers follow the select list above.
    const auto hodnota = [&](int sloupec) { return nalezen ? partner.value(sloupec).toString() : QString(); };
    p.insert(QStringLiteral("NAZEV1"), hodnota(0));
    p.insert(QStringLiteral("NAZEV2"), hodnota(1));
    p.insert(QStringLiteral("ULICE"), hodnota(2));
    p.insert(QStringLiteral("PSC"), hodnota(3));
    p.insert(QStringLiteral("MESTO "), hodnota(4));
    p.insert(QStringLiteral("DRC"), hodnota(5));
    p.insert(QStringLiteral("ICO"), ico == 0 ? QString() : QStringLiteral("IČ: ") + QString::number(ico));
    return p;
}
