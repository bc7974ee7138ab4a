/*
 * Turns the bytes of a CSV file into invoice lines. The text is decoded as a whole, split at line
 * feeds, and each line is trimmed, cut into fields, tested for their number and then for its two
 * numbers. The first faulty line throws, so the caller gets either the whole list or nothing.
 */
#include "warehouse/logic/SupplierInvoiceCsv.h"

#include "core/TextCodec.h"
#include "core/VelorError.h"
#include "warehouse/logic/SupplierInvoiceNumbers.h"

#include <QList>
#include <QString>
#include <array>

namespace
{
constexpr int PocetPoli = 6;

// The carriage return left by splitting a CR LF file at LF counts as a blank here and goes with
// the trimming. A no-break space lies above the limit and stays.
bool jeOrez(QChar znak) { return znak.unicode() <= u' '; }

// The text without blanks and control characters at both ends.
QStringView orez(QStringView text)
{
    qsizetype zacatek = 0;
    qsizetype konec = text.size();
    while (zacatek < konec && jeOrez(text.at(zacatek)))
        ++zacatek;
    while (konec > zacatek && jeOrez(text.at(konec - 1)))
        --konec;
    return text.mid(zacatek, konec - zacatek);
}

// The first six fields: before each the rest is trimmed; a field runs to the
// next ";"; without one it is the whole rest and the later fields are empty.
std::array<QString, PocetPoli> pole(QStringView radek)
{
    std::array<QString, PocetPoli> vysledek;
    QStringView zbytek = radek;
    // For example " 7; A1 ;Matka" gives "7", "A1", "Matka" and three empty fields. Whatever
    // follows the sixth separator is never copied.
    for (QString &p : vysledek) {
        zbytek = orez(zbytek);
        const qsizetype strednik = zbytek.indexOf(QLatin1Char(';'));
        if (strednik < 0) {
            p = zbytek.toString();
            zbytek = {};
            continue;
        }
        p = orez(zbytek.left(strednik)).toString();
        zbytek = zbytek.mid(strednik + 1);
    }
    return vysledek;
}

// "Řádek 3 souboru", with the file's name when it is known.
QString radekSouboru(int radek, const QString &soubor)
{
    return soubor.isEmpty() ? QStringLiteral("Řádek %1 souboru").arg(radek)
                            : QStringLiteral("Řádek %1 souboru %2").arg(radek).arg(soubor);
}

// Since this never returns, the optional tested just before a call holds a value in the code after
// it.
[[noreturn]] void chybneCislo(const QString &kde, const QString &co, const QString &text)
{
    throw VelorError(QStringLiteral("%1: %2 „%3“ není číslo s desetinnou čárkou.").arg(kde, co, text));
}
} // namespace

std::vector<TRec_DodFakPol> RadkyDodFakZCsv(const QByteArray &data, bool prvniRadekNadpis, const QString &soubor)
{
    const QString text = zWindows1250Presne(data, soubor);
    const QList<QStringView> radky = QStringView(text).split(QLatin1Char('\n'));
    std::vector<TRec_DodFakPol> vysledek;
    for (qsizetype i = prvniRadekNadpis ? 1 : 0; i < radky.size(); ++i) {
        const QStringView radek = orez(radky.at(i));
        if (radek.isEmpty())
            continue;
        const std::array<QString, PocetPoli> p = pole(radek);
        // This test comes before the count of fields, so a filler line such as ";;" is skipped
        // instead of being refused as too short.
        if (p[0].isEmpty() && p[1].isEmpty() && p[2].isEmpty())
            continue;
        const QString kde = radekSouboru(static_cast<int>(i) + 1, soubor);
        // A line cut short, or one of a file with another separator.
        const qsizetype poli = radek.count(u';') + 1;
        if (poli < PocetPoli)
            throw VelorError(QStringLiteral("%1: řádek má jen %2 polí oddělených středníkem, položka faktury jich má %3.")
                                 .arg(kde)
                                 .arg(poli)
                                 .arg(PocetPoli));
        const std::optional<double> mnoz = MnozstviZeSouboru(p[4], QLatin1Char(','));
        if (!mnoz)
            chybneCislo(kde, QStringLiteral("množství"), p[4]);
        const std::optional<Money> cena = CastkaZeSouboru(p[5], QLatin1Char(','));
        if (!cena)
            chybneCislo(kde, QStringLiteral("cena"), p[5]);
        TRec_DodFakPol pol;
        // Counts the lines kept, not the lines of the file, so skipped lines leave no gap.
        pol.poradi = static_cast<int>(vysledek.size()) + 1;
        pol.oznaceni_n = p[1];
        pol.nazev_n = p[2];
        pol.MJ = p[3];
        pol.mnoz = *mnoz;
        pol.cena = *cena;
        // The product is taken from the unrounded unit price: 2.5 × 1.2345 = 3.08625 is stored as
        // 3.09.
        pol.cena_celk = cena->timesRounded(*mnoz, 2);
        vysledek.push_back(std::move(pol));
    }
    return vysledek;
}
