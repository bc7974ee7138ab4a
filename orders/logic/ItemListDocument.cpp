/*
 * Writes a finished item list into the Word document that is open. itemListOrder gathers the
 * order's address, itemListDocumentPlaceholders pairs it with the firm's parameters, the date and
 * the total, and fillItemListDocument first replaces these single values and then fills the table.
 * Amounts become text here through the masks, so Word receives nothing but strings.
 */
#include "orders/logic/ItemListDocument.h"

#include "core/Datumy.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "core/NumberMask.h"
#include "output/Word.h"
#include "output/WordTableRows.h"
#include "output/WordTemplateFill.h"
#include "services/DocumentPlaceholders.h"

#include <QDate>

namespace
{
const QString MaskaMnozstviOpisu = QStringLiteral("### ### ##0.000");
const QString MaskaCenyOpisu = QStringLiteral("### ### ##0.00");
// Matched by position with the values that fillItemListDocument puts in each row, so both must
// change together.
const QStringList SloupceOpisu = {QStringLiteral("KOD"),  QStringLiteral("NAZEV"),
                                  QStringLiteral("MNOZ"), QStringLiteral("MJ"),
                                  QStringLiteral("CENA"), QStringLiteral("CENA_CELK")};
constexpr int PocetZastupcuOpisu = 15;
} // namespace

ItemListOrder itemListOrder(int zakazka)
{
    const auto pole = [zakazka](const char *sloupec, bool znovu) {
        return PoleZakazkyText(zakazka, QLatin1String(sloupec), znovu).trimmed();
    };
    ItemListOrder o;
    o.zakazka = zakazka;
    // Only this first read passes znovu as true; the following ones rely on it, so it has to stay
    // first.
    o.p_nazev1 = pole("p_nazev1", true);
    o.p_nazev2 = pole("p_nazev2", false);
    o.p_ulice = pole("p_ulice", false);
    o.p_psc = pole("p_psc", false);
    o.p_mesto = pole("p_mesto", false);
    return o;
}

TPoleSoubNahrady itemListDocumentPlaceholders(const ItemListOrder &zakazka, const ItemList &opis)
{
    TPoleSoubNahrady hodnoty;
    const auto pridej = [&hodnoty](const QString &nazev, const QString &hodnota) {
        hodnoty.append({documentPlaceholder(nazev), hodnota});
    };
    // The prefix keeps the firm's own data apart from the delivery address, which uses the same
    // names: "#DOD_NAZEV1#" against "#NAZEV1#".
    for (const char *parametr : {"NAZEV1", "NAZEV2", "ULICE", "PSC", "MESTO"})
        pridej(QStringLiteral("DOD_") + QLatin1String(parametr), HodnotaParametru(QLatin1String(parametr)));
    pridej(QStringLiteral("DATUM"), DatumText(QDate::currentDate()));
    pridej(QStringLiteral("NAZEV1"), zakazka.p_nazev1);
    pridej(QStringLiteral("NAZEV2"), zakazka.p_nazev2);
    pridej(QStringLiteral("ULICE"), zakazka.p_ulice);
    pridej(QStringLiteral("PSC"), zakazka.p_psc);
    pridej(QStringLiteral("MESTO"), zakazka.p_mesto);
    pridej(QStringLiteral("CELKEM"), NumberMask::format(opis.celkem, MaskaMnozstviOpisu));
    return hodnoty;
}

int itemListDocumentSteps(const ItemList &opis)
{
    return static_cast<int>(opis.radky.size()) + PocetZastupcuOpisu;
}

void fillItemListDocument(const ItemListOrder &zakazka, const ItemList &opis, const std::function<void()> &krok)
{
    // Calling an empty std::function throws, hence the test.
    const auto posun = [&krok] {
        if (krok)
            krok();
    };
    // The page-header view stays on: the values reach the page headers too.
    WordZahlavi();
    WordZacatekDokumentu();
    // Replaced apart from the list below and without a progress step.
    replaceAll(documentPlaceholder(QStringLiteral("ZAKAZKA")), QString::number(zakazka.zakazka), false);
    for (const TSoubNahrady &hodnota : itemListDocumentPlaceholders(zakazka, opis)) {
        replaceAll(hodnota.Text, hodnota.Nahrada, false);
        posun();
    }
    // The rows are only collected here, with their progress steps; the document's table is filled
    // in one call afterwards.
    std::vector<QStringList> radky;
    for (const ItemListRow &r : opis.radky) {
        radky.push_back(
            {r.cvyr, r.nvyr, NumberMask::format(static_cast<long double>(r.mnoz), MaskaMnozstviOpisu), r.mj,
             NumberMask::format(r.cena, MaskaCenyOpisu), NumberMask::format(r.cenaCelk, MaskaCenyOpisu)});
        posun();
    }
    // For an empty list the table fill is skipped altogether.
    if (!radky.empty())
        fillTableRowPerEntry(SloupceOpisu, radky);
    restorePlaceholderMarks();
}
