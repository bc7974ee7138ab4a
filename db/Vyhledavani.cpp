/*
 * Looks up price-list items, calculations, partners, orders, delivery notes and code lists, either
 * testing that a row exists or reading it whole. The Nacti functions leave the row in a holder
 * shared by the whole program, one per family, and the Pole functions take single columns from it,
 * reading anew only when znovu is true. Code lists take two steps: the row in cis00 gives the
 * table and the key type, from which the condition is built. Codes and numbers are bound as
 * parameters, while names that arrive from outside are checked before they enter the SQL text.
 */
#include "db/Vyhledavani.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/StatementCache.h"
#include "db/Tabulky.h"

#include <QHash>
#include <QRegularExpression>
#include <QSqlField>

namespace
{
const QString TabCis00 = QStringLiteral("cis00");
const QString TabCis09 = QStringLiteral("cis09");
const QString TabCis99 = QStringLiteral("cis99");
const QString Sklady = QStringLiteral("SKLADY");

// The rows the readers left, one per family.
struct RadkyCteni {
    QSqlRecord cenik, kalkulace, partner, zakazka, dodlist, cis00, ciselnik;
};

// One set for the whole process, not per connection or caller: each read replaces the row that an
// earlier read of the same family left, also for those who hold a reference to it.
RadkyCteni &radky()
{
    static RadkyCteni held;
    return held;
}

QSqlDatabase db()
{
    return TQZ_F_DATA::instance().Connection();
}
Dialect dialect()
{
    return TQZ_F_DATA::instance().dialect();
}

// The result is a whole comparison with one placeholder, not just an expression, so every use must
// bind exactly one value at its place in the list.
QString folded(const QString &column)
{
    return dialect().caseFoldedEquals(column);
}

// Price-list items of group D are invisible to every lookup.
QString withoutGroupD()
{
    // Without coalesce a row whose skupina is null would drop out, since null <> 'D' is not true
    // in SQL. The text starts with "and", so it has to follow a condition.
    return QStringLiteral(" and ") + dialect().caseFolded(QStringLiteral("coalesce(skupina, '')")) +
           QStringLiteral(" <> 'D'");
}

// A column name cannot be a bound parameter and is joined into the SQL text, so it has to be one
// plain identifier: "kod" passes, "kod desc" and "a.kod" throw.
void requireName(const QString &name)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(name).hasMatch())
        throw VelorError(QStringLiteral("Neplatný název sloupce: %1").arg(name));
}

// A code list's table comes from the catalogue's data: only a table that
// JeTabulkaCiselniku accepts.
QString knownTable(const QString &name)
{
    if (!JeTabulkaCiselniku(name))
        throw VelorError(QStringLiteral("Tabulka „%1“ není tabulkou číselníku.").arg(name));
    // JeTabulkaCiselniku judges the trimmed lower-case name, so that same form must be returned: "
    // CIS05 " becomes "cis05".
    return name.trimmed().toLower();
}

// Whether a key column holds numbers: the code is then bound as a number,
// else as its text, so that the comparison is valid on both engines.
bool numericColumn(const QString &table, const QString &column)
{
    // The answer is kept for the life of the process under connection name, table and column, so a
    // column whose type changes later is still treated by its old type.
    static QHash<QString, bool> known;
    const QString key = db().connectionName() + u'.' + table + u'.' + column.toLower();
    auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    // A column that the table lacks gives a field of no type, which counts as not numeric, so its
    // code is bound as text.
    const QSqlField field = db().record(table).field(column.toLower());
    const int type = field.metaType().id();
    const bool numeric = type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt ||
                         type == QMetaType::ULongLong || type == QMetaType::Short ||
                         type == QMetaType::Double;
    known.insert(key, numeric);
    return numeric;
}

QVariant numberValue(const QString &table, const QString &column, const QString &numberText)
{
    if (!numericColumn(table, column))
        return numberText;
    return CzechNumberText::wholeNumber(numberText);
}

// Keeps the first row only. When nothing matches, the held row is emptied, so that later getters
// do not answer from the row of an earlier key.
bool readRow(QSqlRecord &held, const QString &sql, const QVariantList &params)
{
    CachedStatement query = Sql::execCached(db(), sql, params);
    held = query->next() ? query->record() : QSqlRecord();
    return !held.isEmpty();
}

// An empty row gives an invalid value, which the getters turn into their empty results, while an
// unknown column in a row that was read throws. A misspelt column therefore shows only once a row
// is found. QSqlRecord compares column names without case.
QVariant field(const QSqlRecord &row, const QString &pole)
{
    if (row.isEmpty())
        return {};
    const int index = row.indexOf(pole);
    if (index < 0)
        throw VelorError(QStringLiteral("Sloupec „%1“ v řádku není.").arg(pole));
    return row.value(index);
}

QString text(const QSqlRecord &row, const QString &pole)
{
    return field(row, pole).toString();
}
Money money(const QSqlRecord &row, const QString &pole)
{
    return Money::fromSql(field(row, pole));
}
QDateTime dateTime(const QSqlRecord &row, const QString &pole)
{
    return Dialect::readDateTime(field(row, pole));
}

// The partner of a short name, compared without case.
QString podleZkratky()
{
    return QStringLiteral(" where ") + folded(QStringLiteral("zkratka"));
}

// Whether the table has a row that meets the condition. The statement is
// its own and finished at once: the shared query of ProvedSQLd would keep
// its read open until the next lookup, which on SQLite holds the file as it
// was and makes the session's next write after another connection's fail.
bool provedSelect(const QString &where, const QString &table, const QVariantList &params)
{
    return TQZ_F_DATA::instance().select(table, where, params)->next();
}

// The key of a code by the list's key type: "N" a whole number, "Z" text
// compared without case, "F" a decimal number written with a point in its
// shortest form ("21,0" finds "21").
struct KodCiselniku {
    QString tabulka;
    QString where;
    QVariantList params;
};

// Builds the condition without running it, for both ExistujeKodCiselniku and HodnotaCiselniku. As
// a side effect it replaces the held cis00 row with that of this list.
KodCiselniku kodCiselniku(int ciselnik, const QString &kod)
{
    // This call must come first: it reads the cis00 row, and the TABULKA lookup below takes its
    // column from that same row without another query.
    const QString typ = VlastnostCiselniku(ciselnik, QStringLiteral("TYP"), true).trimmed().toUpper();
    KodCiselniku result;
    // A list number with no row in cis00 gives an empty table name, which knownTable refuses with
    // an exception.
    result.tabulka = knownTable(VlastnostCiselniku(ciselnik, QStringLiteral("TABULKA"), false));
    const bool shared = result.tabulka == TabCis99;
    const QString column = shared ? QStringLiteral("kodcis") : QStringLiteral("kod");
    result.where = QStringLiteral(" where ");
    if (shared) {
        result.where += QStringLiteral("ciselnik = ? and ");
        // The parameters are bound by position, so the list's number has to be added before the
        // code, as its placeholder stands first.
        result.params << numberValue(result.tabulka, QStringLiteral("ciselnik"), QString::number(ciselnik));
    }
    if (typ == QLatin1String("N")) {
        result.where += column + QStringLiteral(" = ?");
        result.params << numberValue(result.tabulka, column, OcistiCislo(kod));
    } else if (typ == QLatin1String("Z")) {
        result.where += folded(column);
        result.params << kod;
    } else if (typ == QLatin1String("F")) {
        // Typed with the decimal comma; a point is not a decimal separator here.
        const QString cleaned = OcistiCislo(kod);
        // A point makes the code invalid instead of being read as a separator: "21.5" throws,
        // while "21,5" is read as 21.5.
        const std::optional<double> read =
            cleaned.contains(u'.') ? std::nullopt : CzechNumberText::readDecimal(cleaned, 9);
        if (!read)
            throw VelorError(QStringLiteral("Kód „%1“ není desetinné číslo.").arg(kod));
        const double value = *read;
        result.where += column + QStringLiteral(" = ?");
        // A text column is compared character by character, so the number is written in its
        // shortest form: "21,50" becomes 21.5 and then "21.5", and a row stored as "21.50" would
        // not match.
        if (numericColumn(result.tabulka, column))
            result.params << value;
        else
            result.params << QString::number(value, 'g', QLocale::FloatingPointShortest);
    } else {
        throw VelorError(QStringLiteral("Číselník %1 nemá v katalogu platný typ klíče.").arg(ciselnik));
    }
    return result;
}

// Writes numbers without the locale and without needless zeros, so a real 21.0 shows as "21";
// other types use Qt's own conversion.
QString lineValue(const QSqlRecord &row, const QString &column)
{
    const QVariant value = field(row, column);
    const int type = value.metaType().id();
    if (type == QMetaType::Int || type == QMetaType::LongLong)
        return QString::number(value.toLongLong());
    if (type == QMetaType::Double)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

QStringList textLines(const QString &obsah)
{
    // The pair \r\n stands first in the pattern so that it counts as one line end; otherwise it
    // would leave an empty line between. Empty lines within the text are kept.
    QStringList lines = obsah.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A first line enclosed in # is a title for the selection list and not part of the text, so it
    // is removed.
    if (!lines.isEmpty() && lines.first().startsWith(u'#') && lines.first().endsWith(u'#'))
        lines.removeFirst();
    return lines;
}
} // namespace

// Only asks: unlike NactiCenik it leaves the held price-list row as it was.
bool ExistujeCenik(const QString &cvyr)
{
    return provedSelect(QStringLiteral(" where ") + folded(QStringLiteral("cvyr")) + withoutGroupD(),
                        Tab_cenik, {cvyr});
}

bool ExistujeKalkulace(const QString &kalkulace)
{
    return provedSelect(QStringLiteral(" where ") + folded(QStringLiteral("kalkulace")), Tab_kalkulace,
                        {kalkulace});
}

// Both numbers are needed to find a partner, and each is bound in the form its own column has, so
// that text columns work as well.
bool ExistujePartner(int ico, int orgj)
{
    return provedSelect(QStringLiteral(" where ico = ? and orgj = ?"), Tab_partneri,
                        {numberValue(Tab_partneri, QStringLiteral("ico"), QString::number(ico)),
                         numberValue(Tab_partneri, QStringLiteral("orgj"), QString::number(orgj))});
}

bool ExistujeZkratkaPartnera(const QString &zkratka)
{
    return provedSelect(podleZkratky(), Tab_partneri, {zkratka});
}

// The order arrives as typed text, so it is cleaned by OcistiCislo before the comparison.
bool ExistujeZakazka(const QString &zakazka)
{
    return provedSelect(QStringLiteral(" where zakazka = ?"), Tab_zakazky,
                        {numberValue(Tab_zakazky, QStringLiteral("zakazka"), OcistiCislo(zakazka))});
}

// The held row of the list is not touched, but that of cis00 is, so a following VlastnostCiselniku
// with znovu false answers for this list.
bool ExistujeKodCiselniku(int ciselnik, const QString &kod)
{
    const KodCiselniku klic = kodCiselniku(ciselnik, kod);
    return provedSelect(klic.where, klic.tabulka, klic.params);
}

// Group D counts as not found: the result is false and the held row becomes empty.
bool NactiCenik(const QString &cvyr)
{
    return readRow(radky().cenik,
                   QStringLiteral("select * from ") + Tab_cenik + QStringLiteral(" where ") +
                       folded(QStringLiteral("cvyr")) + withoutGroupD(),
                   {cvyr});
}

// Reports nothing; a calculation that was not found shows as an empty ADOQueryKAL.
void NactiKalkulaci(const QString &kalkulace)
{
    readRow(radky().kalkulace,
            QStringLiteral("select * from ") + Tab_kalkulace + QStringLiteral(" where ") +
                folded(QStringLiteral("kalkulace")),
            {kalkulace});
}

bool NactiPartnera(int ico, int orgj)
{
    return readRow(radky().partner,
                   QStringLiteral("select * from ") + Tab_partneri +
                       QStringLiteral(" where ico = ? and orgj = ?"),
                   {numberValue(Tab_partneri, QStringLiteral("ico"), QString::number(ico)),
                    numberValue(Tab_partneri, QStringLiteral("orgj"), QString::number(orgj))});
}

bool NactiZakazku(int zakazka)
{
    return readRow(radky().zakazka,
                   QStringLiteral("select * from ") + Tab_zakazky + QStringLiteral(" where zakazka = ?"),
                   {zakazka});
}

// Delivery notes have no table of their own here: the row comes from faktury, found by its column
// dodlist. If several rows carry the number, just one is held.
bool NactiDodlist(int dodlist)
{
    return readRow(radky().dodlist,
                   QStringLiteral("select * from ") + Tab_faktury + QStringLiteral(" where dodlist = ?"),
                   {dodlist});
}

// This and the four accessors below return a reference to the held row, which changes with the
// next read of the family. A caller that needs the old row after that must copy it first.
const QSqlRecord &ADOQueryCEN()
{
    return radky().cenik;
}
const QSqlRecord &ADOQueryKAL()
{
    return radky().kalkulace;
}
const QSqlRecord &ADOQueryADR()
{
    return radky().partner;
}
const QSqlRecord &ADOQueryZAK()
{
    return radky().zakazka;
}
const QSqlRecord &ADOQueryFAK()
{
    return radky().dodlist;
}

// With znovu false cvyr is not looked at: the answer comes from whichever item was read last. The
// caller saves a query for each further column but must be sure that no other item was read in
// between. The other Pole functions treat their keys the same way.
QString PoleCenikuText(const QString &cvyr, const QString &pole, bool znovu)
{
    if (znovu)
        NactiCenik(cvyr);
    return text(radky().cenik, pole);
}

Money PoleCenikuReal(const QString &cvyr, const QString &pole, bool znovu)
{
    if (znovu)
        NactiCenik(cvyr);
    return money(radky().cenik, pole);
}

// Gives 0 for a missing item, a null and a text that is not a number alike, so 0 does not prove
// that the item exists.
qint64 PoleCenikuInt(const QString &cvyr, const QString &pole, bool znovu)
{
    if (znovu)
        NactiCenik(cvyr);
    return field(radky().cenik, pole).toLongLong();
}

QString PoleKalkulaceText(const QString &kalkulace, const QString &pole, bool znovu)
{
    if (znovu)
        NactiKalkulaci(kalkulace);
    return text(radky().kalkulace, pole);
}

QString PolePartneraText(int ico, int orgj, const QString &pole, bool znovu)
{
    if (znovu)
        NactiPartnera(ico, orgj);
    // PJ is not a column but a request for prijmeni and jmeno joined by a space, so "Novák" and
    // "Jan" give "Novák Jan". It is caught before the column lookup, which would throw on it.
    if (pole.compare(QLatin1String("PJ"), Qt::CaseInsensitive) == 0) {
        // Without this test a missing partner would give a single space rather than an empty text.
        if (radky().partner.isEmpty())
            return {};
        return text(radky().partner, QStringLiteral("prijmeni")) + u' ' +
               text(radky().partner, QStringLiteral("jmeno"));
    }
    return text(radky().partner, pole);
}

Money PolePartneraReal(int ico, int orgj, const QString &pole, bool znovu)
{
    if (znovu)
        NactiPartnera(ico, orgj);
    return money(radky().partner, pole);
}

QString PoleZakazkyText(int zakazka, const QString &pole, bool znovu)
{
    if (znovu)
        NactiZakazku(zakazka);
    return text(radky().zakazka, pole);
}

QDateTime PoleZakazkyDatum(int zakazka, const QString &pole, bool znovu)
{
    if (znovu)
        NactiZakazku(zakazka);
    return dateTime(radky().zakazka, pole);
}

Money PoleZakazkyReal(int zakazka, const QString &pole, bool znovu)
{
    if (znovu)
        NactiZakazku(zakazka);
    return money(radky().zakazka, pole);
}

QDateTime PoleDodlistuDatum(int dodlist, const QString &pole, bool znovu)
{
    if (znovu)
        NactiDodlist(dodlist);
    return dateTime(radky().dodlist, pole);
}

Money PoleDodlistuReal(int dodlist, const QString &pole, bool znovu)
{
    if (znovu)
        NactiDodlist(dodlist);
    return money(radky().dodlist, pole);
}

// Runs a query of its own and leaves the held partner row alone. An empty zkratka is answered
// without a query; nazev1 "Alfa" with nazev2 "sever" gives "Alfa - sever", and with an empty
// nazev2 just "Alfa".
QString NazevPartneraPodleZkratky(const QString &zkratka)
{
    if (zkratka.isEmpty())
        return {};
    CachedStatement query = TQZ_F_DATA::instance().select(Tab_partneri, podleZkratky(), {zkratka});
    if (!query->next())
        return {};
    const QSqlRecord row = query->record();
    const QString nazev2 = text(row, QStringLiteral("nazev2"));
    return text(row, QStringLiteral("nazev1")) +
           (nazev2.isEmpty() ? QString() : QStringLiteral(" - ") + nazev2);
}

// Guards the names that come from data before they enter an SQL text. Two digits must follow cis
// and end the name, so "cis05" fits and "cis12d" does not; cis12 is refused although it fits, and
// poznamky is let in although it does not. The table must also be known to Schema.
bool JeTabulkaCiselniku(const QString &nazev)
{
    static const QRegularExpression codeList(QStringLiteral("^cis[0-9][0-9]$"));
    const QString name = nazev.trimmed().toLower();
    if (name == Tab_cis12 || (!codeList.match(name).hasMatch() && name != Tab_poznamky))
        return false;
    return Schema::table(name) != nullptr;
}

// With znovu false ciselnik is ignored and the cis00 row last read answers, which may have been
// loaded by a code lookup in another list.
QString VlastnostCiselniku(int ciselnik, const QString &pole, bool znovu)
{
    if (znovu)
        readRow(radky().cis00, QStringLiteral("select * from ") + TabCis00 + QStringLiteral(" where kod = ?"),
                {numberValue(TabCis00, QStringLiteral("kod"), QString::number(ciselnik))});
    return text(radky().cis00, pole);
}

// An empty pole means the column obsah. With znovu false both the list and the code are ignored
// and the last code row read answers.
QString HodnotaCiselniku(int ciselnik, const QString &kod, const QString &pole, bool znovu)
{
    if (znovu) {
        const KodCiselniku klic = kodCiselniku(ciselnik, kod);
        readRow(radky().ciselnik, QStringLiteral("select * from ") + klic.tabulka + klic.where, klic.params);
    }
    return text(radky().ciselnik, pole.isEmpty() ? QStringLiteral("obsah") : pole);
}

QString JmenoUzivatele(const QString &uzivatel)
{
    return Sql::value(db(),
                      QStringLiteral("select obsah from ") + Tab_cis12 + QStringLiteral(" where kod = ?"),
                      {uzivatel})
        .toString()
        .trimmed();
}

// Returns lines of code, two spaces and value, sorted by the key column. Unlike the code lookups
// it derives the table from the number itself and does not consult cis00.
QStringList SeznamCiselniku(int ciselnik, const QString &klic, const QString &hodnota)
{
    requireName(klic);
    if (ciselnik < 0 || ciselnik > 99)
        throw VelorError(QStringLiteral("Číselník %1 neexistuje.").arg(ciselnik));
    // SKLADY is not a column but a request, understood for list 1 alone, to show obsah and leave
    // some codes out. In any other list it is taken as a column name.
    const bool jenSklady = ciselnik == 1 && hodnota == Sklady;
    const QString sloupecHodnoty = jenSklady ? QStringLiteral("obsah") : hodnota;
    requireName(sloupecHodnoty);
    // Pads the number to two digits, so 5 leads to cis05. Numbers up to 49 have a table each, the
    // higher ones share cis99 and are filtered by ciselnik. Number 12 throws, because knownTable
    // refuses cis12.
    const QString cislo = QStringLiteral("%1").arg(ciselnik, 2, 10, QLatin1Char('0'));
    QSqlQuery query =
        ciselnik <= 49
            ? Sql::exec(db(), QStringLiteral("select * from ") + knownTable(QStringLiteral("cis") + cislo) +
                                  QStringLiteral(" order by ") + klic)
            : Sql::exec(db(),
                        QStringLiteral("select * from ") + TabCis99 +
                            QStringLiteral(" where ciselnik = ? order by ") + klic,
                        {numberValue(TabCis99, QStringLiteral("ciselnik"), QString::number(ciselnik))});
    QStringList lines;
    while (query.next()) {
        const QSqlRecord row = query.record();
        QString kod = lineValue(row, klic);
        QString obsah = lineValue(row, sloupecHodnoty);
        // With SKLADY, codes ending in three zeros are left out: 1000 is skipped, 1001 stays.
        if (jenSklady && kod.endsWith(QLatin1String("000")))
            continue;
        const QString line = kod + QStringLiteral("  ") + obsah;
        // A row whose code and value are both blank would leave only the two separating spaces, so
        // it is not listed.
        if (!line.trimmed().isEmpty())
            lines << line;
    }
    return lines;
}

// Of several rows with typ 9 the one with the lowest kod is used, and "0" is returned when there
// is none.
QString KodPohybuZPorezu()
{
    const QVariant kod = Sql::value(db(), QStringLiteral("select kod from ") + TabCis09 +
                                              QStringLiteral(" where typ = 9 order by kod"));
    return kod.isValid() ? OcistiCislo(kod.toString()) : QStringLiteral("0");
}

// A non-empty hledany takes precedence and cislo is then ignored. The search finds the words
// anywhere in obsah, and of several matches the one with the lowest kod is used.
QString NactiStandardniText(int cislo, const QString &hledany, bool prvniRadek)
{
    QString where = QStringLiteral(" where typ = 'T'");
    QVariantList params;
    if (!hledany.isEmpty()) {
        where += QStringLiteral(" and ") + dialect().likeFolded(QStringLiteral("obsah"));
        params << likeContains(hledany);
    } else {
        where += QStringLiteral(" and kod = ?");
        params << numberValue(Tab_poznamky, QStringLiteral("kod"), QString::number(cislo));
    }
    CachedStatement query =
        TQZ_F_DATA::instance().select(Tab_poznamky, where + QStringLiteral(" order by kod"), params);
    if (!query->next())
        return {};
    const QStringList lines = textLines(query->value(QStringLiteral("obsah")).toString());
    // The title has already been removed, so this is the first line of the text proper.
    if (prvniRadek && !lines.isEmpty())
        return lines.first().trimmed();
    // Line ends are unified to \n and the last line gets one too: "a\r\nb" comes back as "a\nb\n".
    QString result;
    for (const QString &line : lines)
        result += line + u'\n';
    return result;
}

QList<StandardniText> StandardniTextyKVyberu()
{
    QSqlQuery query = Sql::exec(db(), QStringLiteral("select kod, obsah from ") + Tab_poznamky +
                                          QStringLiteral(" where typ = 'T' order by kod"));
    QList<StandardniText> texts;
    while (query.next()) {
        const QString first =
            query.value(1).toString().section(QRegularExpression(QStringLiteral("\r\n|\r|\n")), 0, 0);
        // The length test keeps a lone # from serving as both the opening and the closing mark.
        // "#Záruka#" is offered as "Záruka"; a first line without both marks is offered as it
        // stands.
        const bool title = first.size() >= 2 && first.startsWith(u'#') && first.endsWith(u'#');
        texts.append({static_cast<int>(CzechNumberText::wholeNumber(query.value(0).toString())),
                      title ? first.mid(1, first.size() - 2) : first});
    }
    return texts;
}
