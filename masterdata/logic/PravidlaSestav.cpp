/*
 * Prepares, checks and saves rows of the report menu, where a group heading and its report rows
 * share one table. A row with a code is a report and needs a non-zero order in its group; a row
 * without one is a heading with order 0. KontrolaVetyCis17 enforces this pairing and compares a
 * report with its stored group, and UlozVetuCis17 then brings the fields to their stored form.
 */
#include "masterdata/logic/PravidlaSestav.h"

#include "core/Cisla.h"
#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

namespace
{
qint64 cislo(const QString &text)
{
    return CzechNumberText::wholeNumber(text);
}
} // namespace

bool PriznakZapnut(const QString &hodnota)
{
    // An empty flag counts as ticked, since only "false" and "0" switch it off.
    const QString text = hodnota.trimmed();
    return text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0 && text != QLatin1String("0");
}

void PripravNovouSestavu(TCiselnik17 &veta)
{
    veta.nazev.clear();
    veta.volani.clear();
    veta.por_det = QStringLiteral("0");
}

ChybaSestavy KontrolaVetyCis17(const TCiselnik17 &veta)
{
    const QString skupina = veta.skupina.trimmed();
    const bool sKodem = !veta.kod.trimmed().isEmpty();
    if (skupina.isEmpty())
        return {QStringLiteral("Zadejte kód skupiny!"), PoleSestavy::Skupina};
    if (cislo(veta.por_skup) == 0)
        return {QStringLiteral("Zadejte pořadí skupiny!"), PoleSestavy::PorSkup};
    if (veta.nazev.trimmed().isEmpty())
        return {QStringLiteral("Zadejte název!"), PoleSestavy::Nazev};
    if (!sKodem && cislo(veta.por_det) != 0)
        return {QStringLiteral("Kód sestavy musí být vyplněn, když pořadí ve skupině není 0!"),
                PoleSestavy::Kod};
    if (sKodem && cislo(veta.por_det) == 0)
        return {QStringLiteral("Kód sestavy nesmí být vyplněn, když pořadí ve skupině je 0!"),
                PoleSestavy::Kod};
    // Only a report row needs a stored group; a heading skips this, which is how a new group can
    // be started.
    if (sKodem) {
        const QSqlDatabase db = RecordStore::spojeni();
        const Dialect &dialect = Dialect::of(db);
        // Sorting by both orders puts the heading, with order 0, ahead of its reports, so its
        // group order is the one compared.
        const QVariant poradiSkupiny =
            Sql::value(db,
                       QStringLiteral("select por_skup from ") + Tab_cis17 + QStringLiteral(" where ") +
                           dialect.caseFoldedEquals(QStringLiteral("skupina")) +
                           QStringLiteral(" order by por_skup, por_det, id limit 1"),
                       {skupina});
        if (!poradiSkupiny.isValid())
            return {QStringLiteral("Neexistuje skupina s tímto kódem!"), PoleSestavy::Skupina};
        // If the group is stored with order 3, a report typed with order 4 is refused.
        if (poradiSkupiny.toLongLong() != cislo(veta.por_skup))
            return {QStringLiteral("Neshoda poř.čísla skupiny!"), PoleSestavy::PorSkup};
    }
    return {};
}

void UlozVetuCis17(TCiselnik17 &veta, bool rozbalit, bool zobrazovat, TTypAkce akce)
{
    // Trimmed first because the expand flag below depends on the code being empty; a code of
    // spaces would otherwise pass for a report.
    veta.kod = veta.kod.trimmed();
    veta.por_skup = QString::number(cislo(veta.por_skup));
    veta.por_det = QString::number(cislo(veta.por_det));
    veta.expand = rozbalit && veta.kod.isEmpty() ? QStringLiteral("True") : QStringLiteral("False");
    veta.zapnuto = zobrazovat ? QStringLiteral("True") : QStringLiteral("False");
    veta.Zapis(akce);
}
