/*
 * Stores an imported invoice with its lines. All lines are first measured against the column
 * widths, then the header is inserted, because its new ID has to go into the lines, and the lines
 * follow in one batch. The function works on its own copies, so the caller's header changes only
 * after the commit.
 */
#include "warehouse/logic/SupplierInvoiceImport.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"

namespace
{
// The most decimals a number text of the file carries.
constexpr int DesetinyTextuMnozstvi = 9;

// A text of the file longer than its column would be cut or refused by the
// engine: the import fails naming the line instead.
void kontrolaDelky(const Schema::Table &tabulka, const TRec_DodFakPol &radek, const QString &sloupec,
                   const QString &co, const QString &text)
{
    // A column the schema does not know, or one with width 0, sets no limit. A text exactly as
    // long as the column passes.
    const Schema::Column *popis = tabulka.column(sloupec);
    if (popis && popis->width > 0 && text.size() > popis->width)
        throw VelorError(QStringLiteral("Položka %1: %2 „%3“ se nevejde do %4 znaků.")
                             .arg(radek.poradi)
                             .arg(co, text)
                             .arg(popis->width));
}

void kontrolaRadku(const Schema::Table &tabulka, const TRec_DodFakPol &radek)
{
    kontrolaDelky(tabulka, radek, QStringLiteral("oznaceni_n"), QStringLiteral("kód"), radek.oznaceni_n);
    kontrolaDelky(tabulka, radek, QStringLiteral("nazev_n"), QStringLiteral("název"), radek.nazev_n);
    kontrolaDelky(tabulka, radek, QStringLiteral("mj"), QStringLiteral("jednotka"), radek.MJ);
    // The quantity is kept as its decimal text.
    kontrolaDelky(tabulka, radek, QStringLiteral("mnoz"), QStringLiteral("množství"),
                  CzechNumberText::writeDecimal(radek.mnoz, DesetinyTextuMnozstvi));
}
} // namespace

void UlozImportDodFak(TRec_DodFak &hlavicka, std::vector<TRec_DodFakPol> radky)
{
    const Schema::Table &tabulkaRadku = RowIO::table(Tab_DodFakPol);
    // Measured before the transaction opens, so a text too long in the last line fails with no row
    // written.
    for (const TRec_DodFakPol &radek : radky)
        kontrolaRadku(tabulkaRadku, radek);
    Transakce transakce;
    // The ID goes into a copy: if a later insert or the commit throws, the caller's header does
    // not carry the ID of a row that was never kept.
    TRec_DodFak ulozena = hlavicka;
    ulozena.id = static_cast<int>(RowIO::insert(RecordStore::spojeni(), RowIO::table(Tab_DodFak),
                                                PoleVety(ulozena), RowIO::Matching::Strict));
    std::vector<RowIO::Fields> pole;
    pole.reserve(radky.size());
    for (TRec_DodFakPol &radek : radky) {
        // The lines take both values from the header just stored, whatever they held before;
        // RadkyDodFakZCsv leaves them unset.
        radek.IDFakt = ulozena.id;
        radek.cisfa = ulozena.cisfa;
        pole.push_back(PoleVety(radek));
    }
    // An invoice without lines is stored as its header alone.
    if (!pole.empty())
        RowIO::insertMany(RecordStore::spojeni(), tabulkaRadku, pole, RowIO::Matching::Strict);
    transakce.commit();
    hlavicka = ulozena;
}
