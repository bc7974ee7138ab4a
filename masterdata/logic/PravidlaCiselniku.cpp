/*
 * Checks, saves, loads and deletes rows of three kinds of code list: a list in a table of its own,
 * described by PopisCiselniku, a list kept in cis99 under its list number and code, and the
 * catalogue rows in cis00. Each check returns its first failure with the field to focus, or an
 * empty result. The saves do not repeat the checks, so a caller runs the check first with the same
 * action and row. Where a code is numeric, the duplicate check and the save convert it the same
 * way, so the form compared is the form written.
 */
#include "masterdata/logic/PravidlaCiselniku.h"

#include "core/Cisla.h"
#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Money.h"
#include "core/Rounding.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/TCiselnik00.h"
#include "records/TCiselnikXX.h"

#include <QSqlQuery>

namespace
{
QSqlDatabase db()
{
    return TQZ_F_DATA::instance().Connection();
}

// Types N and F hold numbers, so their codes are converted before they are compared or stored; a
// code of another type is used as typed.
bool ciselny(const PopisCiselniku &popis)
{
    return popis.typ == QLatin1String("N") || popis.typ == QLatin1String("F");
}

// A numeric code left empty counts as 0.
QString kodKUlozeni(const PopisCiselniku &popis, const QString &kod)
{
    if (popis.typ == QLatin1String("N"))
        return OcistiCislo(kod);
    // An F code goes from text to value and back, so it is stored in the list's own notation
    // however it was typed.
    if (popis.typ == QLatin1String("F"))
        return popis.textKodu(popis.hodnotaKodu(kod.trimmed().isEmpty() ? QStringLiteral("0") : kod));
    return kod;
}

// Text that cannot be read as a number gives "0", and a value such as 12.6 gives "13".
// KontrolaVetyCis00 relies on this to treat an unreadable length as a missing one.
QString celeZaokrouhlene(const QString &text)
{
    const std::optional<Money> cislo = CzechNumberText::parse(OcistiCislo(text));
    return QString::number(static_cast<qint64>(RoundTo(cislo ? cislo->toLongDouble() : 0.0L, 0)));
}
} // namespace

// The code is checked only for a new row; any other action checks just the content.
ChybaVety KontrolaVetyCiselniku(const PopisCiselniku &popis, TTypAkce akce, const VetaCiselniku &veta)
{
    if (akce == AkceNew) {
        // Only type Z insists on a typed code. An empty N or F code stands for 0 and goes on to
        // the duplicate check, so it is refused when the list already has a row 0.
        if (popis.typ == QLatin1String("Z") && veta.kod.isEmpty())
            return {QStringLiteral("Zadejte kód!"), PoleCiselniku::Kod};
        if (ExistujeKodCiselniku(popis.cislo, ciselny(popis) ? kodKUlozeni(popis, veta.kod) : veta.kod))
            return {QStringLiteral("Zadaný kód již existuje!"), PoleCiselniku::Kod};
    }
    if (veta.obsah.trimmed().isEmpty())
        return {QStringLiteral("Zadejte obsah!"), PoleCiselniku::Obsah};
    return {};
}

qint64 UlozVetuCiselniku(const PopisCiselniku &popis, TTypAkce akce, qint64 id, const VetaCiselniku &veta)
{
    TCiselnikXX zaznam;
    // An existing row is loaded before the edited fields are set, so the fields that VetaCiselniku
    // does not carry keep their stored values through Zapis.
    if (akce != AkceNew)
        zaznam.Nacti(id, popis.tabulka);
    zaznam.id = QString::number(akce == AkceNew ? 0 : id);
    zaznam.kod = kodKUlozeni(popis, veta.kod);
    zaznam.obsah = veta.obsah;
    zaznam.Zapis(akce, popis.tabulka);
    // The id is read back only after Zapis: a new row went in with 0, and the record then holds
    // the id to return.
    return zaznam.id.toLongLong();
}

// The pair of list number and code identifies a row, because many lists share the table. Texts
// come back trimmed, and nullopt means that there is no such row.
std::optional<VetaCis99> NactiVetuCis99(int ciselnik, const QString &kodcis)
{
    QSqlQuery dotaz = Sql::exec(db(),
                                QStringLiteral("select ciselnik, kodcis, obsah, popis, datum from ") + Tab_cis99 +
                                    QStringLiteral(" where ciselnik = ? and kodcis = ?"),
                                {ciselnik, kodcis});
    if (!dotaz.next())
        return std::nullopt;
    VetaCis99 veta;
    veta.ciselnik = dotaz.value(0).toInt();
    veta.kodcis = dotaz.value(1).toString().trimmed();
    veta.obsah = dotaz.value(2).toString().trimmed();
    veta.popis = dotaz.value(3).toString().trimmed();
    veta.datum = Dialect::readDateTime(dotaz.value(4));
    return veta;
}

ChybaVety KontrolaVetyCis99(TTypAkce akce, const VetaCis99 &veta)
{
    if (veta.kodcis.trimmed().isEmpty())
        return {QStringLiteral("Chybí kód!"), PoleCiselniku::Kod};
    if (veta.obsah.trimmed().isEmpty())
        return {QStringLiteral("Chybí obsah!"), PoleCiselniku::Obsah};
    // The lookup includes the list number, so the same code may be used in two different lists.
    if (akce == AkceNew && NactiVetuCis99(veta.ciselnik, veta.kodcis))
        return {QStringLiteral("Řádka už v číselníku existuje!"), PoleCiselniku::Kod};
    return {};
}

bool UlozVetuCis99(TTypAkce akce, const VetaCis99 &veta)
{
    // The date written is today's at midnight; the datum in veta is ignored by both the insert and
    // the update.
    const QVariant dnes = Dialect::of(db()).dateTimeValue(todayAtMidnight());
    if (akce == AkceNew) {
        Sql::exec(db(),
                  QStringLiteral("insert into ") + Tab_cis99 +
                      QStringLiteral(" (ciselnik, kodcis, obsah, popis, datum) values (?, ?, ?, ?, ?)"),
                  {veta.ciselnik, veta.kodcis, veta.obsah, veta.popis, dnes});
        return true;
    }
    // List number and code appear only in the condition, so an update never renames a row; a
    // changed code would look for a different row.
    QSqlQuery zmena = Sql::exec(db(),
                                QStringLiteral("update ") + Tab_cis99 +
                                    QStringLiteral(" set obsah = ?, popis = ?, datum = ? where ciselnik = ? and kodcis = ?"),
                                {veta.obsah, veta.popis, dnes, veta.ciselnik, veta.kodcis});
    return Sql::affected(zmena) > 0;
}

void VymazVetuCis99(int ciselnik, const QString &kodcis)
{
    Sql::exec(db(), QStringLiteral("delete from ") + Tab_cis99 + QStringLiteral(" where ciselnik = ? and kodcis = ?"),
              {ciselnik, kodcis});
}

// Only the content, type and table name are trimmed; the numeric fields stay as the text the
// record gives.
std::optional<VetaCis00> NactiVetuCis00(int kod)
{
    const std::optional<QSqlRecord> radek = RecordStore::prvni(Tab_cis00, {QStringLiteral(" where kod = ?"), {kod}});
    if (!radek)
        return std::nullopt;
    TCiselnik00 zaznam;
    zaznam.NactiPole(*radek);
    // The values are matched to VetaCis00 by position, so this order must follow the order of its
    // fields.
    return VetaCis00{zaznam.kod, zaznam.obsah.trimmed(), zaznam.typ.trimmed(), zaznam.delka,
                     zaznam.min,  zaznam.max,            zaznam.tabulka.trimmed()};
}

ChybaVety KontrolaVetyCis00(TTypAkce akce, const VetaCis00 &veta)
{
    if (veta.kod.trimmed().isEmpty())
        return {QStringLiteral("Chybí kód!"), PoleCiselniku::Kod};
    if (veta.obsah.trimmed().isEmpty())
        return {QStringLiteral("Chybí název!"), PoleCiselniku::Obsah};
    // The type is compared exactly, without trimming or folding case: "z" or "Z " is refused.
    if (veta.typ != QLatin1String("Z") && veta.typ != QLatin1String("N") && veta.typ != QLatin1String("F"))
        return {QStringLiteral("Typ musí být N, Z nebo F!"), PoleCiselniku::Typ};
    // The length is tested after rounding, so 0.4 counts as missing just as an empty text does.
    if (celeZaokrouhlene(veta.delka) == QLatin1String("0"))
        return {QStringLiteral("Chybí délka klíče!"), PoleCiselniku::Delka};
    if (veta.tabulka.trimmed().isEmpty())
        return {QStringLiteral("Chybí jméno tabulky!"), PoleCiselniku::Tabulka};
    // The code is turned into a whole number exactly as UlozVetuCis00 does when it looks for the
    // row, so both mean the same list number.
    if (akce == AkceNew &&
        RecordStore::existuje(Tab_cis00, {QStringLiteral(" where kod = ?"), {CzechNumberText::wholeNumber(OcistiCislo(veta.kod))}}))
        return {QStringLiteral("Kód už existuje!"), PoleCiselniku::Kod};
    return {};
}

bool UlozVetuCis00(TTypAkce akce, const VetaCis00 &veta)
{
    TCiselnik00 zaznam;
    // A change starts from the stored row, found by its list number; without one nothing is
    // written.
    if (akce != AkceNew) {
        const std::optional<QSqlRecord> radek = RecordStore::prvni(
            Tab_cis00, {QStringLiteral(" where kod = ?"), {CzechNumberText::wholeNumber(OcistiCislo(veta.kod))}});
        if (!radek)
            return false;
        zaznam.NactiPole(*radek);
    }
    zaznam.kod = veta.kod;
    zaznam.obsah = veta.obsah;
    zaznam.typ = veta.typ;
    zaznam.delka = celeZaokrouhlene(veta.delka);
    zaznam.min = celeZaokrouhlene(veta.min);
    zaznam.max = celeZaokrouhlene(veta.max);
    zaznam.tabulka = veta.tabulka;
    // Every action other than AkceNew is written as an update, since the stored row has been
    // loaded by then.
    zaznam.Zapis(akce == AkceNew ? AkceNew : AkceUpdate);
    return true;
}

// Removes the catalogue row alone; the table named in its tabulka is not touched.
void VymazVetuCis00(int kod)
{
    RecordStore::vymaz(Tab_cis00, {QStringLiteral(" where kod = ?"), {kod}});
}
