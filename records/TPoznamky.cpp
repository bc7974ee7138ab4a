/*
 * Loads and saves a single note and works out the key that ties notes to a partner. Reading and
 * saving both go through pole(), so each column is paired with its member in one place.
 */
#include "records/TPoznamky.h"

#include "core/VelorError.h"
#include "db/Sql.h"
#include "records/RecordStore.h"
#include "db/Tabulky.h"

RowIO::Fields TPoznamky::pole()
{
    // The list holds addresses of this object's members and must not outlive it.
    return {{QStringLiteral("id"), &id},       {QStringLiteral("typ"), &typ},
            {QStringLiteral("kod"), &kod},     {QStringLiteral("obsah"), &obsah},
            {QStringLiteral("datum"), &datum}, {QStringLiteral("uziv"), &uziv}};
}

void TPoznamky::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_poznamky, pole(), RowIO::Matching::Strict);
}

void TPoznamky::Zapis(TTypAkce akce)
{
    // Stamping comes first, because pole() then hands the new datum and uziv to the write.
    RecordStore::orazitkuj(akce, datum, uziv);
    // The returned id is kept, so a later change addresses the same row.
    id = RecordStore::zapis(RecordStore::vklada(akce), Tab_poznamky, id, pole());
}

double TPoznamky::KodPartnera(int ico, int orgj)
{
    const QString digits = QString::number(ico) + QString::number(orgj);
    // 123/45 and 1234/5 both join to 12345, hence the comparison of joined text; the last
    // condition leaves out the partner itself, whose own row would match too.
    QSqlQuery others =
        Sql::exec(RecordStore::spojeni(),
                  QStringLiteral("select ico, orgj from ") + Tab_partneri +
                      QStringLiteral(" where cast(ico as varchar(20)) || cast(orgj as varchar(20)) = ?"
                                     " and not (ico = ? and orgj = ?)"),
                  {digits, ico, orgj});
    if (others.next())
        throw VelorError(
            QStringLiteral("Poznámky partnera IČO %1, org. jednotka %2 nelze uložit: jejich klíč %3 by "
                           "patřil i partnerovi IČO %4, org. jednotka %5.")
                .arg(ico)
                .arg(orgj)
                .arg(digits)
                .arg(others.value(0).toInt())
                .arg(others.value(1).toInt()));
    return digits.toDouble();
}
