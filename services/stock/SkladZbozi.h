#pragma once

#include "core/Money.h"
#include "records/TSklad.h"
#include "services/stock/PohybKarty.h"
#include "services/stock/ZamekSkladu.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <optional>
#include <vector>

// The stock cards of goods (table sklad, one per centre, item and stock
// account). Every change of a card goes through AktualizaceSkladu, inside
// the caller's transaction on the session connection; nothing here begins,
// commits or rolls back one.

// Posts a quantity change and a value change (receipts positive, issues
// negative) to the card at the moving average price, creating the card when
// it does not exist. The card's key is locked to the end of the caller's
// transaction. An issue that empties the card and leaves less than one unit
// of value takes that residue: zmenaHodnoty comes back with it. An invalid
// datum stands for today. Returns the card as it was written.
StavKarty AktualizaceSkladu(int stredisko, const QString &cvyr, int ucetZasob, double zmenaMnozstvi,
                       Money &zmenaHodnoty, const QDateTime &datum);

// The cards of one document: locked and read at once (ZamkniACtiKarty), then
// changed line by line as AktualizaceSkladu changes them, without reading
// them again; a card that two lines change carries the first change into the
// second. Nothing is written until zapis(), which writes every changed card
// (existing ones in one statement where the engine allows it).
class KartyDokladu
{
public:
    // The writers' locks of zapisovaneTabulky are taken with the cards' keys.
    explicit KartyDokladu(std::vector<KlicKarty> karty, const QStringList &zapisovaneTabulky = {});
    // AktualizaceSkladu on a card the document locked; any other is refused.
    StavKarty zmen(const KlicKarty &klic, double zmenaMnozstvi, Money &zmenaHodnoty, const QDateTime &datum);
    // A receipt onto a card the document locked, by the rules of
    // PrijemNaKartu: zmenaHodnoty comes back as the card's whole value change.
    StavKarty prijmi(const KlicKarty &klic, double zmenaMnozstvi, Money &zmenaHodnoty, const QDateTime &datum);
    // The card as the document's changes so far left it; none while it does
    // not exist. Refused (VelorError) for a card the document did not lock.
    std::optional<StavKarty> stav(const KlicKarty &klic) const;
    // Writes the changed cards: new ones inserted, the others updated.
    void zapis();

private:
    struct Karta {
        std::optional<TSklad> radek;
        bool zmenena = false;
    };
    Karta &karta(const KlicKarty &klic);
    StavKarty zmenKartu(const KlicKarty &klic, double zmenaMnozstvi, Money &zmenaHodnoty, const QDateTime &datum,
                        PravidloZmenyKarty pravidlo);

    std::map<KlicKarty, Karta> m_karty;
};

// Whether the card exists; its row stays in the data module's ADOQueryD.
bool ExistujeSkladovaKarta(int stredisko, const QString &cvyr, int ucetZasob);
// Reads the card for PoleSkladuReal and PoleSkladuCastka; whether it was found.
bool NactiSkladovouKartu(int stredisko, const QString &cvyr, int ucetZasob);
// A number column of the card that is no money (the quantity "MNOZ"), read
// first when znovu is true, else of the card read last; 0 when there is no
// card. A money column is refused (VelorError): PoleSkladuCastka reads it.
double PoleSkladuReal(int stredisko, const QString &cvyr, int ucetZasob, const QString &sloupec, bool znovu);
// A money column of the card ("KC_SKLAD", "CENA") to four decimals, read as
// PoleSkladuReal reads; zero when there is no card. Any other column is
// refused (VelorError).
Money PoleSkladuCastka(int stredisko, const QString &cvyr, int ucetZasob, const QString &sloupec, bool znovu);
