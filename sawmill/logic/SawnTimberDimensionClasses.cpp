/*
 * Loads the dimension classes of code list 24 and finds the class whose bounds cover a piece. The
 * classes stay in code order, and the search depends on it, because it takes the first fitting
 * class and stops at the first one past the parts already fixed.
 */
#include "sawmill/logic/SawnTimberDimensionClasses.h"

#include "core/VelorError.h"
#include "db/Sql.h"

#include <QSqlError>
#include <QSqlQuery>
#include <array>

namespace
{
// The key of a class compared part by part as numbers: table, thickness or
// cross-section, width, length.
using KlicTridy = std::array<long long, 4>;

KlicTridy klicTridy(const TridaRozmeru &t)
{
    return {t.tabrozm, t.profil != 0 ? t.profil : t.rozmtlo, t.rozmsir, t.rozmdel};
}

// Looks at the first delka parts only; equal prefixes count as not greater.
bool predponaVetsi(const KlicTridy &a, const KlicTridy &b, int delka)
{
    for (int i = 0; i < delka; ++i)
        if (a[i] != b[i])
            return a[i] > b[i];
    return false;
}

bool vejdeSe(long long hodnota, long long nejvic)
{
    return hodnota >= 0 && hodnota <= nejvic;
}
} // namespace

TabulkaRozmeru::TabulkaRozmeru(std::vector<TridaRozmeru> tridy) : m_tridy(std::move(tridy)) {}

TabulkaRozmeru TabulkaRozmeru::nacti(const QSqlDatabase &db)
{
    const QString chyba = QStringLiteral("Chyba čtení číselníku rozměrů pil. výrobků");
    std::vector<TridaRozmeru> tridy;
    try {
        QSqlQuery q =
            Sql::exec(db, QStringLiteral("select tabrozm, kodtlo, kodsir, koddel, rozmtlo, rozmsir, rozmdel, "
                                         "profil from cis24 order by tabrozm, kodtlo, kodsir, koddel"));
        while (q.next())
            tridy.push_back({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                             q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt(), q.value(7).toInt()});
    } catch (const VelorError &e) {
        // Rethrown with the same error code, with the reading context put before the message.
        throw VelorError(e.kod(), chyba + QStringLiteral(": ") + e.zprava());
    }
    if (tridy.empty())
        throw VelorError(chyba);
    return TabulkaRozmeru(std::move(tridy));
}

// With classes (20,100,300), (30,100,300) and (30,200,400) of one table, a piece 25 x 150 x 350
// first fixes 30, then 200, then 400, and so gets the third.
std::optional<TridaRozmeru> TabulkaRozmeru::najdi(int tabulka, int tloustkaMm, int sirkaMm, int delkaCm) const
{
    long long prvni = tloustkaMm;
    long long sirka = sirkaMm;
    // The first class of the table decides for the whole table whether it is graded by
    // cross-section. The division drops the fraction: 25 x 50 gives 12. The width is then already
    // contained in the first part and is sought as 0.
    for (const TridaRozmeru &t : m_tridy) {
        if (t.tabrozm != tabulka)
            continue;
        if (t.profil != 0) {
            prvni = static_cast<long long>(tloustkaMm) * sirkaMm / 100;
            sirka = 0;
        }
        break;
    }
    if (!vejdeSe(tabulka, 99) || !vejdeSe(prvni, 999) || !vejdeSe(sirka, 9999) || !vejdeSe(delkaCm, 9999))
        return std::nullopt;

    // Each step fixes one more part of the sought key to the first class at
    // or above it within the parts already fixed.
    KlicTridy hledany{tabulka, prvni, 0, 0};
    const std::array<long long, 4> cast{tabulka, prvni, sirka, delkaCm};
    const TridaRozmeru *nalezena = nullptr;
    for (int krok = 1; krok <= 3; ++krok) {
        hledany[krok] = cast[krok];
        nalezena = nullptr;
        for (const TridaRozmeru &t : m_tridy) {
            const KlicTridy klic = klicTridy(t);
            // Past this check a key not below the sought one has exactly the fixed prefix, so a
            // match cannot come from another table, thickness or width.
            if (predponaVetsi(klic, hledany, krok))
                break;
            if (klic >= hledany) {
                nalezena = &t;
                break;
            }
        }
        if (!nalezena)
            return std::nullopt;
        const KlicTridy klic = klicTridy(*nalezena);
        // The found bounds replace the typed sizes, so the next step searches inside this class
        // group.
        for (int i = 0; i <= krok; ++i)
            hledany[i] = klic[i];
    }
    return *nalezena;
}
