/*
 * Loads and saves price-list items, with one list from pole() binding each field to its column for
 * both directions. Nacti fetches a row by id and passes it to NactiPole, or resets the item when
 * there is none; Zapis stamps the item and writes it through RecordStore. TCenikKlic reads just
 * four columns of the same table and can tell whether movements refer to the item.
 */
#include "records/TCenik.h"

#include "db/Tabulky.h"

void TCenik::Init()
{
    *this = TCenik();
}

RowIO::Fields TCenik::pole()
{
    // The targets point into this object, so a list is valid only while the object lives; a copied
    // item needs a list of its own. The true on vybeh marks it guarded, which lets Strict matching
    // accept a table without that column.
    return {{QStringLiteral("id"), &id},
            {QStringLiteral("cvyr"), &cvyr},
            {QStringLiteral("nvyr"), &nvyr},
            {QStringLiteral("vyrobce"), &vyrobce},
            {QStringLiteral("dodavatel"), &dodavatel},
            {QStringLiteral("skupina"), &skupina},
            {QStringLiteral("druh"), &druh},
            {QStringLiteral("mj"), &mj},
            {QStringLiteral("uj"), &uj},
            {QStringLiteral("dph"), &dph},
            {QStringLiteral("spdan"), &spdan},
            {QStringLiteral("kalk"), &kalk},
            {QStringLiteral("koeficient"), &koeficient},
            {QStringLiteral("hmotnost"), &hmotnost},
            {QStringLiteral("odpad"), &odpad},
            {QStringLiteral("kc_nakup"), &kc_nakup},
            {QStringLiteral("kc_vyrob"), &kc_vyrob},
            {QStringLiteral("kc_prodej"), &kc_prodej},
            {QStringLiteral("rabat"), &rabat},
            {QStringLiteral("cena1"), &cena1},
            {QStringLiteral("cena2"), &cena2},
            {QStringLiteral("cena3"), &cena3},
            {QStringLiteral("cena4"), &cena4},
            {QStringLiteral("cena5"), &cena5},
            {QStringLiteral("vybeh"), &vybeh, true},
            {QStringLiteral("datum"), &datum},
            {QStringLiteral("uziv"), &uziv},
            {QStringLiteral("zvykon"), &zvykon},
            {QStringLiteral("vvykon"), &vvykon},
            {QStringLiteral("fproud"), &fproud}};
}

void TCenik::Nacti(qint64 idx)
{
    if (const auto radek = RecordStore::radekPodleId(Tab_cenik, idx))
        NactiPole(*radek);
    else
        Init();
}

void TCenik::NactiPole(const QSqlRecord &radek)
{
    // A guarded column that the row lacks leaves its field untouched, so without this reset an
    // object loaded twice would keep the earlier item's value.
    vybeh = false;
    RowIO::read(radek, Tab_cenik, pole(), RowIO::Matching::Strict);
}

void TCenik::Zapis(TTypAkce akce)
{
    RecordStore::orazitkuj(akce, datum, uziv);
    // The row gets today's date without the time, whatever the action; the
    // field keeps its value.
    QDateTime dnes(QDate::currentDate(), QTime(0, 0));
    RowIO::Fields fields = pole();
    // Only the pointer in this local list is redirected; dnes has to live until zapis has bound
    // it.
    for (RowIO::Field &field : fields)
        if (field.column == QLatin1String("datum"))
            field.target = &dnes;
    // The identity is kept, so a later change reaches the row just inserted.
    id = RecordStore::zapis(RecordStore::vklada(akce, {AkcePrevzeti}), Tab_cenik, id, fields);
}

void TCenikKlic::Init()
{
    *this = TCenikKlic();
}

void TCenikKlic::Nacti(const QSqlQuery &DatovyZdroj)
{
    if (DatovyZdroj.isValid())
        Nacti(DatovyZdroj.record());
    else
        Init();
}

void TCenikKlic::Nacti(const QSqlRecord &radek)
{
    // A record without columns would be an error under Strict matching, so it resets the key
    // instead.
    if (radek.isEmpty()) {
        Init();
        return;
    }
    RowIO::read(radek, Tab_cenik,
                {{QStringLiteral("id"), &id},
                 {QStringLiteral("cvyr"), &cvyr},
                 {QStringLiteral("nvyr"), &nvyr},
                 {QStringLiteral("skupina"), &skupina}},
                RowIO::Matching::Strict);
}

bool TCenikKlic::ExistujiPohyby()
{
    // Matches by cvyr, not by id, so the key must be filled first.
    return RecordStore::existuje(Tab_pohyby, {QStringLiteral(" where CVYR = ?"), {cvyr}});
}
