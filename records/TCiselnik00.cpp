/*
 * Loads and saves the rows of cis00, held as text, and finds their keys. Zapis cleans the numeric
 * texts, stamps the row and writes the fields listed by pole(); Najdi delivers the row it finds
 * through Nacti.
 */
#include "records/TCiselnik00.h"

#include "records/RecordStore.h"
#include "db/Tabulky.h"

RowIO::Fields TCiselnik00::pole()
{
    return {{QStringLiteral("id"), &id},       {QStringLiteral("kod"), &kod},
            {QStringLiteral("obsah"), &obsah}, {QStringLiteral("typ"), &typ},
            {QStringLiteral("delka"), &delka}, {QStringLiteral("min"), &min},
            {QStringLiteral("max"), &max},     {QStringLiteral("tabulka"), &tabulka},
            {QStringLiteral("datum"), &datum}, {QStringLiteral("uziv"), &uziv}};
}

void TCiselnik00::NactiPole(const QSqlRecord &radek)
{
    RowIO::read(radek, Tab_cis00, pole(), RowIO::Matching::Strict);
}

void TCiselnik00::Zapis(TTypAkce akce)
{
    // The cleaned texts replace the fields before pole() is bound, so the object and the row agree
    // after the save.
    kod = OcistiCislo(kod);
    delka = OcistiCislo(delka);
    min = OcistiCislo(min);
    max = OcistiCislo(max);
    RecordStore::orazitkuj(akce, datum, uziv);
    // The id is text here but a number in RecordStore, hence the conversion both ways.
    id = QString::number(
        RecordStore::zapis(RecordStore::vklada(akce), Tab_cis00, RecordStore::idZTextu(id), pole()));
}

void TCiselnik00Klic::Init()
{
    *this = TCiselnik00Klic();
}

void TCiselnik00Klic::Nacti(const QSqlQuery &DatovyZdroj)
{
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TCiselnik00Klic::Nacti(const QSqlRecord &radek)
{
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, Tab_cis00, {{QStringLiteral("id"), &id}, {QStringLiteral("kod"), &kod}},
                RowIO::Matching::Strict);
}

void TCiselnik00Klic::Najdi(const SqlPodminka &co, const QString &jak)
{
    // The callback fills this key, and a record without columns resets it.
    RecordStore::najdi(Tab_cis00, {}, co, jak, [this](const QSqlRecord &radek) { Nacti(radek); });
}
