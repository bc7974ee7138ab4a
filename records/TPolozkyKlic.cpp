/*
 * Holds the key of one item in the in-memory item table and runs searches and deletions with it.
 * Nacti copies the key from the table's current row, while Najdi moves only the three positions.
 * Vymaz and the delivery-note check read the key's positions, so it has to be loaded before they
 * are called. For a search, the column's value and the sought value are brought to one variant
 * type and compared row by row in table order.
 */
#include "records/TPolozkyKlic.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "records/TextovaPole.h"

#include <algorithm>
#include <iterator>
#include <variant>

namespace
{
using Hodnota = std::variant<QString, QDateTime, qint64>;

// The searchable columns of the item table by name.
Hodnota sloupec(const TPolozkaMD &r, const QString &co)
{
    // Column names match regardless of case and surrounding blanks, so " cvyr " finds CVYR.
    const QString name = co.trimmed().toUpper();
    // Pointers keep the text columns from being copied for each row examined; only the matching
    // one is copied on return.
    const std::pair<const char *, const QString *> texts[] = {{"X", &r.X},
                                                              {"TYP", &r.TYP},
                                                              {"DRUH", &r.DRUH},
                                                              {"CVYR", &r.CVYR},
                                                              {"NVYR", &r.NVYR},
                                                              {"PRIKAZ", &r.PRIKAZ},
                                                              {"PROVEDL", &r.PROVEDL},
                                                              {"PUVOD", &r.PUVOD},
                                                              {"ZPUSOB_UH", &r.ZPUSOB_UH},
                                                              {"FREKVENCE", &r.FREKVENCE},
                                                              {"POLOZKA", &r.POLOZKA},
                                                              {"KOMPONENTA", &r.KOMPONENTA},
                                                              {"SOUCASTKA", &r.SOUCASTKA},
                                                              {"POLOZKA_N", &r.POLOZKA_N},
                                                              {"KOMPONENTA_N", &r.KOMPONENTA_N},
                                                              {"SOUCASTKA_N", &r.SOUCASTKA_N},
                                                              {"MJ", &r.MJ},
                                                              {"UZIV", &r.UZIV}};
    for (const auto &[column, value] : texts)
        if (name == QLatin1String(column))
            return *value;
    const std::pair<const char *, const QDateTime *> dates[] = {
        {"DAT_POZ", &r.DAT_POZ}, {"DAT_PLN", &r.DAT_PLN}, {"DATUM", &r.DATUM}};
    for (const auto &[column, value] : dates)
        if (name == QLatin1String(column))
            return *value;
    const std::pair<const char *, qint64> numbers[] = {{"ID", r.ID},
                                                       {"PORADI_P", r.PORADI_P},
                                                       {"PORADI_K", r.PORADI_K},
                                                       {"PORADI_S", r.PORADI_S},
                                                       {"STREDISKO", r.STREDISKO},
                                                       {"OBDOBI", r.OBDOBI},
                                                       {"DODLIST", r.DODLIST},
                                                       {"UCET_ZASOB", r.UCET_ZASOB},
                                                       {"HLAVNIJISTIC", r.HLAVNIJISTIC},
                                                       {"PUVODNI_ZAKAZKA", r.PUVODNI_ZAKAZKA}};
    for (const auto &[column, value] : numbers)
        if (name == QLatin1String(column))
            return value;
    // A column missing from all three lists raises, so a new searchable column must be added to
    // the list of its type.
    throw VelorError(QStringLiteral("Tabulka položek zakázky nemá sloupec %1.").arg(co));
}

// The sought value of a search, read once by the kind of the search.
Hodnota hledana(const QString &jak, const QString &typpol)
{
    // Text that does not parse as date and time is read as a plain date at midnight, so a search
    // for a day also accepts items from any hour of that day.
    if (typpol == QLatin1String("D")) {
        QDateTime when = DatumCasZTextu(jak);
        if (!when.isValid())
            when = QDateTime(TextNaDatum(jak), QTime(0, 0));
        return when;
    }
    // Widened to qint64 because numeric columns are held as that variant alternative, and the
    // comparison needs both sides alike.
    if (typpol == QLatin1String("N"))
        return static_cast<qint64>(TextNaCele(jak));
    return jak;
}

// Both values must hold the same alternative. A kind of search that does not fit the column, such
// as "N" on a text column, ends in std::bad_variant_access from std::get.
bool jeNaNeboZa(const Hodnota &value, const Hodnota &sought)
{
    if (const auto *text = std::get_if<QString>(&value)) {
        const QString &prefix = std::get<QString>(sought);
        // The column is cut to the length of the sought text. With "AB" sought, "ABC" becomes "AB"
        // and matches as equal, "AC1" matches as greater, and "AA9" does not match. The comparison
        // is case-sensitive, and an empty sought text matches the first item.
        return text->left(prefix.size()).compare(prefix) >= 0;
    }
    // An item without a valid date does not match, whatever date is sought.
    if (const auto *when = std::get_if<QDateTime>(&value))
        return when->isValid() && *when >= std::get<QDateTime>(sought);
    return std::get<qint64>(value) >= std::get<qint64>(sought);
}
} // namespace

// A new key starts with the session's period and today's dates, which the field initialisers alone
// do not give.
TPolozkyKlic::TPolozkyKlic()
{
    Init();
}

void TPolozkyKlic::Init()
{
    id = 0;
    poradi_p = poradi_k = poradi_s = 0;
    x.clear();
    cvyr.clear();
    nvyr.clear();
    druh.clear();
    dodlist = 0;
    zpusob_uh.clear();
    typ.clear();
    polozka.clear();
    polozka_n.clear();
    obdobi = Relace().AktualniObdobi.toInt();
    dat_poz = dat_pln = todayAtMidnight();
}

void TPolozkyKlic::Nacti(const TPolozkyMDData &DatovyZdroj)
{
    // Tested first because aktualniRadek raises on an empty table.
    if (DatovyZdroj.prazdna()) {
        Init();
        return;
    }
    const TPolozkaMD &r = DatovyZdroj.aktualniRadek();
    id = r.ID;
    poradi_p = r.PORADI_P;
    poradi_k = r.PORADI_K;
    poradi_s = r.PORADI_S;
    x = r.X;
    cvyr = r.CVYR;
    nvyr = r.NVYR;
    druh = r.DRUH;
    dodlist = r.DODLIST;
    zpusob_uh = r.ZPUSOB_UH;
    typ = r.TYP;
    polozka = r.POLOZKA;
    polozka_n = r.POLOZKA_N;
    obdobi = r.OBDOBI;
    dat_poz = r.DAT_POZ;
    dat_pln = r.DAT_PLN;
}

void TPolozkyKlic::Najdi(const QString &co, const QString &jak, const TPolozkyMDData &DatovyZdroj,
                         const QString &typpol)
{
    // This comes before the check of typpol, so on an empty table even an unknown kind returns
    // quietly with the key unchanged.
    if (DatovyZdroj.prazdna())
        return;
    if (typpol != QLatin1String("Z") && typpol != QLatin1String("D") && typpol != QLatin1String("N"))
        throw VelorError(QStringLiteral("Neznámý druh hledání „%1“.").arg(typpol));
    const Hodnota sought = hledana(jak, typpol);
    // Takes the first match in table order, not the closest value, so the result is a sensible
    // position only when the rows are sorted by that column. With 5, 2, 9 and 3 sought, the row
    // with 5 is taken.
    const auto found = std::find_if(DatovyZdroj.radky.cbegin(), DatovyZdroj.radky.cend(),
                                    [&](const TPolozkaMD &r) { return jeNaNeboZa(sloupec(r, co), sought); });
    const TPolozkaMD &r = found != DatovyZdroj.radky.cend() ? *found : DatovyZdroj.radky.front();
    // Only the positions change; id, typ, the codes and the dates stay as last loaded. Vymaz
    // decides by typ, so the key must be loaded again from the found row before a deletion.
    poradi_p = r.PORADI_P;
    poradi_k = r.PORADI_K;
    poradi_s = r.PORADI_S;
}

// The value of produkt counts only for OznacenyProdukt; the other modes ignore it. An empty table
// gives false in every mode.
bool TPolozkyKlic::ProhledejPolozky(Hledani mode, const TPolozkyMDData &DatovyZdroj, int produkt) const
{
    return std::any_of(DatovyZdroj.radky.cbegin(), DatovyZdroj.radky.cend(), [&](const TPolozkaMD &r) {
        switch (mode) {
        case Hledani::DodaciListyPolozky:
            // The product's own row is included, not just its components and parts.
            return r.PORADI_P == poradi_p && r.DODLIST != 0;
        case Hledani::Oznacene:
            return r.X == QLatin1String("X");
        case Hledani::OznacenyProdukt:
            // PORADI_K == 0 narrows the test to the product's row: for product 2, a mark on 2/0/0
            // counts and one on 2/1/0 does not.
            return r.X == QLatin1String("X") && r.PORADI_P == produkt && r.PORADI_K == 0;
        }
        return false;
    });
}

bool TPolozkyKlic::ExistujiKomponentySDodacimiListuUPolozky(const TPolozkyMDData &DatovyZdroj) const
{
    return ProhledejPolozky(Hledani::DodaciListyPolozky, DatovyZdroj, 0);
}

bool TPolozkyKlic::ExistujiOznacenePolozky(const TPolozkyMDData &DatovyZdroj) const
{
    return ProhledejPolozky(Hledani::Oznacene, DatovyZdroj, 0);
}

bool TPolozkyKlic::JeNadrizenaPolozkaOznacena(const TPolozkyMDData &DatovyZdroj, int produkt) const
{
    return ProhledejPolozky(Hledani::OznacenyProdukt, DatovyZdroj, produkt);
}

void TPolozkyKlic::Vymaz(TPolozkyMDData &DatovyZdroj) const
{
    if (DatovyZdroj.prazdna())
        return;
    // The index is brought into range once, before rows are moved out, and the loop and the final
    // position both rely on it.
    const qsizetype current =
        std::clamp<qsizetype>(DatovyZdroj.aktualni, 0, std::ssize(DatovyZdroj.radky) - 1);
    std::vector<TPolozkaMD> kept;
    qsizetype deletedBefore = 0;
    for (qsizetype i = 0; i < std::ssize(DatovyZdroj.radky); ++i) {
        TPolozkaMD &r = DatovyZdroj.radky[static_cast<size_t>(i)];
        // The current row goes whatever the key says; typ only widens the deletion. With typ "K"
        // and key 2/1/0, rows 2/1/0, 2/1/1 and 2/1/2 go while 2/0/0 and 2/2/0 stay. With typ "S"
        // nothing but the current row goes.
        bool goes = i == current;
        if (typ.isEmpty())
            goes = goes || r.PORADI_P == poradi_p;
        else if (typ == QLatin1String("K"))
            goes = goes || (r.PORADI_P == poradi_p && r.PORADI_K == poradi_k);
        if (!goes)
            kept.push_back(std::move(r));
        else if (i < current)
            ++deletedBefore;
    }
    DatovyZdroj.radky = std::move(kept);
    // Rows deleted ahead of the current one shift its place down: current 3 with one deleted
    // before it gives 2. When the tail was deleted, the last kept row becomes current: current 4
    // with four rows kept gives 3. The inner max keeps the upper bound at 0 for an emptied table,
    // since std::clamp needs bounds in order.
    DatovyZdroj.aktualni = std::clamp<qsizetype>(current - deletedBefore, 0,
                                                 std::max<qsizetype>(0, std::ssize(DatovyZdroj.radky) - 1));
}
