/*
 * Holds the rules of the account map: the texts offered for its coded fields, the check of a typed
 * row and the order of the list. A coded field is known by the first character of its text, which
 * ties the lists of texts to the checks. The check stops at the first fault and returns its
 * message with the field it belongs to; an empty fault means that the row passed.
 */
#include "accounting/logic/AccountMapRules.h"

#include "core/Cisla.h"
#include "core/Texty.h"
#include "db/Vyhledavani.h"

#include <algorithm>

namespace AccountMapTexts
{
// The digit that begins each text is its code, so it must stay unique within the list. The list is
// made on the first call and shared afterwards, which makes the returned reference lasting.
const QStringList &amountKinds()
{
    static const QStringList texts{QStringLiteral("1 - Výrobní cena(vlastní výrobek)"),
                                   QStringLiteral("2 - Výkon"),
                                   QStringLiteral("3 - Zboží nákupní cena"),
                                   QStringLiteral("4 - Celkem bez DPH"),
                                   QStringLiteral("5 - DPH podle sazby"),
                                   QStringLiteral("6 - Celkem včetně DPH"),
                                   QStringLiteral("7 - Rozdíl z realizace"),
                                   QStringLiteral("8 - Zaokr. rozdíl podle znaménka ")};
    return texts;
}

const QStringList &bookingSides()
{
    static const QStringList texts{QStringLiteral("2 - Dal"), QStringLiteral("3 - MD")};
    return texts;
}

const QStringList &centreKinds()
{
    static const QStringList texts{QStringLiteral("V - výdajové středisko"),
                                   QStringLiteral("P - přijmové středisko")};
    return texts;
}

const QStringList &signs()
{
    static const QStringList texts{QStringLiteral("+ připočítat"), QStringLiteral("- odečíst")};
    return texts;
}

// Finds the full text for a stored code or for a text already chosen: both "2" and "2 - Výkon"
// give "2 - Výkon" from the amount kinds. Case matters, so "v" does not find the centre kind "V".
// An empty or unknown code gives an empty text.
QString textOf(const QStringList &texts, const QString &code)
{
    const QString first = code.trimmed().left(1);
    if (first.isEmpty())
        return {};
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&first](const QString &text) { return text.startsWith(first); });
    return found == texts.end() ? QString() : *found;
}
} // namespace AccountMapTexts

namespace
{
// Whether the text begins as one of the offered texts does.
bool offered(const QStringList &texts, const QString &text)
{
    return !text.isEmpty() && !AccountMapTexts::textOf(texts, text.left(1)).isEmpty();
}

// An optional code: empty or 0 stands for none.
bool noCode(const QString &code)
{
    const QString cleaned = OcistiCislo(code);
    // An empty text passes too, as all_of is true over no characters: "" and "000" mean no code,
    // "010" is a code.
    return std::all_of(cleaned.begin(), cleaned.end(), [](QChar znak) { return znak == u'0'; });
}

// Debit and credit share these rules; the caller passes the fields so that the fault points to the
// right side. The centre may be left out, the kind and the sign may not.
AccountMapFault checkSide(const AccountMapInput::Side &side, AccountMapField kindField,
                                         AccountMapField centreField, AccountMapField signField)
{
    if (!offered(AccountMapTexts::centreKinds(), side.centreKind))
        return AccountMapFault{QStringLiteral("Zadejte platný typ!"), kindField};
    if (!noCode(side.centre) && !ExistujeKodCiselniku(1, side.centre))
        return AccountMapFault{QStringLiteral("Zadejte platné středisko!"), centreField};
    if (!offered(AccountMapTexts::signs(), side.sign))
        return AccountMapFault{QStringLiteral("Zadejte platné znaménko!"), signField};
    return {};
}
} // namespace

QString calculationKey(const QString &typed)
{
    // The zeros make a short number fit the eight-character key: 123 becomes 00000123. The final
    // cut keeps the key from being longer than eight.
    return DoplnNulyZleva(typed.trimmed(), 8).right(8);
}

AccountMapFault checkAccountMapInput(const AccountMapInput &input, bool newRow)
{
    // These four fields are checked only for a new row; for an existing one they are passed over,
    // whatever the input holds.
    if (newRow) {
        if (!ExistujeKodCiselniku(9, input.movement))
            return AccountMapFault{QStringLiteral("Zadejte existující pohyb!"), AccountMapField::Movement};
        if (!noCode(input.stockAccount) && !ExistujeKodCiselniku(4, input.stockAccount))
            return AccountMapFault{QStringLiteral("Zadejte platný kód účtu zásob!"), AccountMapField::StockAccount};
        if (!offered(AccountMapTexts::amountKinds(), input.amountKind))
            return AccountMapFault{QStringLiteral("Zadejte platný typ!"), AccountMapField::AmountKind};
        if (!offered(AccountMapTexts::bookingSides(), input.bookingSide))
            return AccountMapFault{QStringLiteral("Zadejte platný typ!"), AccountMapField::BookingSide};
    }
    // Emptiness is tested on the typed text, because the padded key would no longer be empty.
    if (!input.calculation.trimmed().isEmpty() && !ExistujeKalkulace(calculationKey(input.calculation)))
        return AccountMapFault{QStringLiteral("Zadejte platnou kalkulaci!"), AccountMapField::Calculation};
    // Unlike the stock account or the centre, the tax code has no way to be left out: even 0 must
    // exist in code list 2.
    if (!ExistujeKodCiselniku(2, input.vatRate))
        return AccountMapFault{QStringLiteral("Zadejte platnou daň!"), AccountMapField::VatRate};
    if (AccountMapFault fault = checkSide(input.debit, AccountMapField::DebitCentreKind, AccountMapField::DebitCentre,
                               AccountMapField::DebitSign))
        return fault;
    return checkSide(input.credit, AccountMapField::CreditCentreKind, AccountMapField::CreditCentre,
                     AccountMapField::CreditSign);
}

// The export uses this order for its query. For "UEHOL" the movement leads and the stock account
// follows; any other variant, an empty one included, puts the stock account first.
QStringList accountMapOrder(const QString &uePrevod)
{
    if (uePrevod == QLatin1String("UEHOL"))
        return {QStringLiteral("pohyb"), QStringLiteral("ucet_zasob"), QStringLiteral("pomkod")};
    return {QStringLiteral("ucet_zasob"), QStringLiteral("pohyb"), QStringLiteral("pomkod")};
}
