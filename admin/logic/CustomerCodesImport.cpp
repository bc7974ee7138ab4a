/*
 * Imports customer numbers and cost units from lines of text into partners and orders, and builds
 * a protocol as it goes. PoleZaznamu cuts each line into fields, rows whose key field is not a
 * clean number are passed over, and the remaining rows are looked up and written one at a time.
 * Before each update odmitniDrzeny checks that no other window holds the row. No transaction is
 * opened here, and the protocol is closed by its end line only when the run gets through.
 */
#include "admin/logic/CustomerCodesImport.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/FixedWidth.h"
#include "records/RecordStore.h"

#include <optional>

namespace
{
const QString Oddelovac = QStringLiteral(";");
const QString Hvezdicky(36, u'*');
const QString KonecProtokolu = QStringLiteral("  Konec ");
const QString Duplicita = QStringLiteral("* duplicita *");
const QString KategorieOdberatele = QStringLiteral("O");

void zahlavi(QStringList &protokol, const QString &nadpis)
{
    protokol << Hvezdicky << nadpis << Hvezdicky;
}

// A row about to be written that a window elsewhere holds stops the run.
void odmitniDrzeny(const QString &tabulka, qint64 id, const QString &coDrzi)
{
    if (RowLock::isHeldElsewhere(RecordStore::spojeni(), tabulka, id))
        throw VelorError(ChybaZamceneVety, coDrzi);
}

// The IČO as the partner register holds it; none for a text that is no whole number.
std::optional<qint64> icoJakoCislo(const QString &ico)
{
    // The failed conversion is turned into an empty result, so the caller still lists the row but
    // searches for no partner.
    try {
        return CzechNumberText::wholeNumber(ico);
    } catch (const VelorError &) {
        return std::nullopt;
    }
}

// Writes the customer number into the first partner of the IČO; its name, or
// an empty text when there is none.
QString zapisOdberatele(qint64 ico, const QString &cisloOdberatele)
{
    const QSqlDatabase db = RecordStore::spojeni();
    QSqlQuery partner = Sql::exec(db,
                                  QStringLiteral("select id, nazev1 from ") + Tab_partneri +
                                      QStringLiteral(" where ico = ? order by id"),
                                  {ico});
    // Only the lowest id is used when several partners share the number. Without any, the empty
    // text leaves the protocol line with no partner name.
    if (!partner.next())
        return {};
    const qint64 id = partner.value(0).toLongLong();
    // The check has to precede the update, since its exception is what keeps a held partner
    // unchanged.
    odmitniDrzeny(Tab_partneri, id, QStringLiteral("Partnera právě zpracovává jiný uživatel."));
    Sql::exec(db, QStringLiteral("update ") + Tab_partneri + QStringLiteral(" set vazba = ?, kategorie = ? where id = ?"),
              {OcistiCislo(cisloOdberatele), KategorieOdberatele, id});
    return QStringLiteral("  ") + partner.value(1).toString();
}

struct PartnerJednotky {
    QString nazev1;
    qint64 ico = 0;
};

// The partners whose name begins with the name given, literally and without regard to case.
QList<PartnerJednotky> partneriPodleNazvu(const QString &nazev)
{
    const QSqlDatabase db = RecordStore::spojeni();
    QSqlQuery dotaz = Sql::exec(db,
                                QStringLiteral("select nazev1, ico from ") + Tab_partneri + QStringLiteral(" where ") +
                                    Dialect::of(db).likeFolded(QStringLiteral("nazev1")) + QStringLiteral(" order by id"),
                                {likeStartsWith(nazev)});
    QList<PartnerJednotky> partneri;
    while (dotaz.next())
        partneri.append({dotaz.value(0).toString(), dotaz.value(1).toLongLong()});
    return partneri;
}

// The partner's name as the search takes it: a single dot at its end dropped.
QString hledanyNazev(const QString &nazev)
{
    // The first dot must also be the last character: "Firma spol." loses its dot, while "Firma
    // a.s." has an earlier one and stays as it is.
    const qsizetype tecka = nazev.indexOf(u'.');
    return tecka >= 0 && tecka == nazev.size() - 1 ? nazev.left(tecka) : nazev;
}
} // namespace

QString PoleZaznamu::dalsi()
{
    m_zbytek = m_zbytek.trimmed();
    const qsizetype konec = m_zbytek.indexOf(Oddelovac);
    // Without a separator the whole rest is the field, and emptying it makes later calls return
    // empty texts. "12 ; Firma" gives "12", then "Firma", then nothing more.
    if (konec < 0)
        return std::exchange(m_zbytek, QString());
    const QString pole = m_zbytek.left(konec).trimmed();
    m_zbytek.remove(0, konec + 1);
    return pole;
}

QString PoleZaznamu::zbytek()
{
    // Further separators stay in the text, so this suits only the last field wanted.
    return std::exchange(m_zbytek, QString()).trimmed();
}

void importujOdberatele(const QStringList &radky, QStringList &protokol)
{
    zahlavi(protokol, QStringLiteral("Čísla odběratelů"));
    for (const QString &radek : radky) {
        if (radek.trimmed().isEmpty())
            continue;
        PoleZaznamu pole(radek);
        const QString cislo = pole.dalsi();
        pole.dalsi();
        const QString nazev = pole.dalsi();
        // Fields are consumed in order, so the unused ones must still be read to bring the rest to
        // field 8; field 2 was dropped the same way above.
        for (int nepouzite = 4; nepouzite <= 7; ++nepouzite)
            pole.dalsi();
        const QString ico = pole.zbytek();
        // Such a row leaves no line in the protocol.
        if (ico.isEmpty() || OcistiCislo(ico) != ico)
            continue;
        QString radekProtokolu = cislo + QStringLiteral("  ") + fitToWidth(nazev, 30) + (QStringLiteral("  ") + ico).left(8);
        if (const std::optional<qint64> cisloIco = icoJakoCislo(ico))
            radekProtokolu += zapisOdberatele(*cisloIco, cislo);
        // The line is added after the write, so a row that stops the run is not itself listed.
        protokol << radekProtokolu;
    }
    protokol << KonecProtokolu;
}

void importujNakladoveJednotky(const QStringList &radky, QStringList &protokol)
{
    const QSqlDatabase db = RecordStore::spojeni();
    zahlavi(protokol, QStringLiteral("Nákladové jednotky"));
    // Both statements are prepared once and run again for each partner or order; they are separate
    // queries, so updating an order does not disturb the reading of the others.
    QSqlQuery zakazky = Sql::prepare(db, QStringLiteral("select id, zakazka from ") + Tab_zakazky +
                                             QStringLiteral(" where ico = ? order by id"));
    QSqlQuery zapis = Sql::prepare(db, QStringLiteral("update ") + Tab_zakazky + QStringLiteral(" set stred_nakl = ? where id = ?"));
    for (const QString &radek : radky) {
        if (radek.trimmed().isEmpty())
            continue;
        PoleZaznamu pole(radek);
        const QString kod = pole.dalsi();
        const QString nazev = pole.zbytek();
        if (kod.isEmpty() || OcistiCislo(kod) != kod)
            continue;
        // The protocol line is built in fixed columns: 10 + 28 + 2 = 40 characters for the cost
        // unit, 28 + 2 + 10 = 40 more for the partner, then 8 for the order. Cutting back to 40 or
        // 80 below replaces the later part and keeps the earlier.
        QString radekProtokolu = fitToWidth(kod, 10) + fitToWidth(nazev, 28) + QStringLiteral("  ");
        const QList<PartnerJednotky> partneri = partneriPodleNazvu(hledanyNazev(nazev));
        bool vypsano = false;
        for (const PartnerJednotky &partner : partneri) {
            radekProtokolu = radekProtokolu.left(40) + fitToWidth(partner.nazev1, 28) + QStringLiteral("  ") +
                             fitToWidth(QString::number(partner.ico), 10);
            Sql::execPrepared(zakazky, {partner.ico});
            while (zakazky.next()) {
                radekProtokolu = radekProtokolu.left(80) + fitToWidth(zakazky.value(1).toString(), 8);
                // The number of partners decides, not the number of orders: one partner with three
                // orders has all three updated, while two partners have their orders only listed
                // and marked.
                if (partneri.size() == 1) {
                    const qint64 id = zakazky.value(0).toLongLong();
                    odmitniDrzeny(Tab_zakazky, id, QStringLiteral("Zakázku právě zpracovává jiný uživatel."));
                    Sql::execPrepared(zapis, {kod, id});
                } else {
                    radekProtokolu += Duplicita;
                }
                protokol << radekProtokolu;
                vypsano = true;
            }
            radekProtokolu = radekProtokolu.left(80);
        }
        // A unit with no partner, or whose partners have no orders, still gets one line; with
        // several such partners it shows the last one.
        if (!vypsano)
            protokol << radekProtokolu;
    }
    protokol << KonecProtokolu;
}

