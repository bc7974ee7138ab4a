/*
 * Describes the account map query for the list window: table, columns and ordering. A column may
 * carry a function that turns its database value into display text; an empty one leaves the value
 * without such a conversion. The movement and stock account names are read here, one query per
 * code list, and stay captured in the column functions. Showing a cell therefore needs no further
 * query, but a name changed in the meantime appears only after accountMapList is called again.
 */
#include "accounting/CIS/AccountMapList.h"

#include "core/Cisla.h"
#include "core/Texty.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QHash>
#include <QSqlQuery>

namespace
{
const Qt::Alignment Vlevo = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment Vpravo = Qt::AlignRight | Qt::AlignVCenter;

// The table name is joined into the statement because SQL cannot bind an identifier, so pass a
// table constant and no entered text. If a code occurs twice, the row read last wins.
QHash<qint64, QString> nazvyKodu(const QSqlDatabase &db, const QString &tabulka)
{
    QHash<qint64, QString> nazvy;
    QSqlQuery dotaz = Sql::exec(db, QStringLiteral("select kod, obsah from ") + tabulka);
    while (dotaz.next())
        nazvy.insert(dotaz.value(0).toLongLong(), dotaz.value(1).toString().trimmed());
    return nazvy;
}

// The code right-aligned in two places, " - " and its name.
std::function<QString(const QVariant &)> kodANazev(QHash<qint64, QString> nazvy)
{
    // The function owns the names by move, so it stays valid after accountMapList returns.
    return [nazvy = std::move(nazvy)](const QVariant &kod) {
        const auto nazev = nazvy.constFind(kod.toLongLong());
        // A null converts to 0, so it is tested separately; otherwise a null code would show the
        // name of code 0.
        if (kod.isNull() || nazev == nazvy.constEnd())
            return QString();
        // Code 7 gives " 7 - name" and code 12 gives "12 - name", so the separators line up in a
        // fixed-width font.
        return QString::number(kod.toLongLong()).rightJustified(2) + QStringLiteral(" - ") + *nazev;
    };
}

std::function<QString(const QVariant &)> nulyZleva(int delka)
{
    return [delka](const QVariant &cislo) {
        // A null account stays blank instead of being converted to 0 and shown as an account
        // number.
        return cislo.isNull() ? QString() : DoplnNulyZleva(QString::number(cislo.toLongLong()), delka);
    };
}

QString sazba(const QVariant &dph)
{
    // Only a null rate is blank; a stored zero rate is still formatted as a number.
    return dph.isNull() ? QString() : CzechNumberText::format(Money::fromSql(dph), 2, false);
}

QString druhCastky(const QVariant &pomkod)
{
    return AccountMapTexts::textOf(AccountMapTexts::amountKinds(), pomkod.toString());
}
} // namespace

DotazSeznamu accountMapList(const QSqlDatabase &db, const QString &uePrevod)
{
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis16;
    dotaz.sloupce = {
        {QStringLiteral("pohyb"), QStringLiteral("Pohyb"), Vlevo, kodANazev(nazvyKodu(db, Tab_cis09))},
        {QStringLiteral("ucet_zasob"), QStringLiteral("Účet zásob"), Vlevo, kodANazev(nazvyKodu(db, Tab_cis04))},
        {QStringLiteral("kalkulace"), QStringLiteral("Kalkulace"), Vlevo, {}},
        {QStringLiteral("dph"), QStringLiteral("% DPH"), Vpravo, sazba},
        {QStringLiteral("pomkod"), QStringLiteral("Kód"), Vlevo, druhCastky},
        {QStringLiteral("uctovani"), QStringLiteral("Účtování"), Vpravo, {}},
        {QStringLiteral("md_typ"), QStringLiteral("Md"), Vlevo, {}},
        {QStringLiteral("md_stredisko"), QStringLiteral("Md Stredisko"), Vpravo, {}},
        {QStringLiteral("md_su"), QStringLiteral("Md SU"), Vpravo, nulyZleva(3)},
        {QStringLiteral("md_au"), QStringLiteral("Md AU"), Vpravo, nulyZleva(5)},
        {QStringLiteral("md_znamenko"), QStringLiteral("Md"), Vlevo, {}},
        {QStringLiteral("dal_typ"), QStringLiteral("Dal"), Vlevo, {}},
        {QStringLiteral("dal_stredisko"), QStringLiteral("Dal Stredisko"), Vpravo, {}},
        {QStringLiteral("dal_su"), QStringLiteral("Dal SU"), Vpravo, nulyZleva(3)},
        {QStringLiteral("dal_au"), QStringLiteral("Dal AU"), Vpravo, nulyZleva(5)},
        {QStringLiteral("dal_znamenko"), QStringLiteral("Dal"), Vlevo, {}},
    };
    // The parameter affects the row order alone; the columns are the same for any value of it.
    dotaz.razeni = accountMapOrder(uePrevod);
    return dotaz;
}
