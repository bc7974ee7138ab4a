/*
 * Turns a price-list item into one line of fixed-width text and back, both ways driven by the
 * table Rozvrh, which ties a field's name, width and alignment to a pointer to the member it
 * stands for. Writing visits that pointer and picks the text form by the member's type. Reading
 * cuts the line into pieces, by position or else by separator, and visits the same pointers to
 * parse them. keepStoredValues compares two items by their written text, so it relies on the
 * writing half.
 */
#include "masterdata/logic/PriceListLine.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "output/FixedWidth.h"
#include "output/TransferFile.h"

#include <QLocale>
#include <QRegularExpression>
#include <variant>

namespace
{
using Clen =
    std::variant<qint64 TCenik::*, QString TCenik::*, double TCenik::*, Money TCenik::*, QDateTime TCenik::*>;

// One column of the layout. The type held in clen decides how the field is written and parsed, and
// nazev appears in error messages. Order and widths are the file format itself: the widths add up
// to 253, and 26 separators make it 279, so a change to either alters both the writer and
// kusyNaMistech.
struct Pole {
    const char *nazev;
    int sirka;
    FieldAlignment zarovnani;
    Clen clen;
    // DATUM and UZIV are written only: an imported item is stamped anew.
    bool cte = true;
};

constexpr auto L = FieldAlignment::Left;
constexpr auto R = FieldAlignment::Right;

// The fields of a line in their order.
const Pole Rozvrh[] = {
    {"ID", 8, R, &TCenik::id},
    {"CVYR", 13, L, &TCenik::cvyr},
    {"NVYR", 50, L, &TCenik::nvyr},
    {"VYROBCE", 6, L, &TCenik::vyrobce},
    {"DODAVATEL", 6, L, &TCenik::dodavatel},
    {"SKUPINA", 1, L, &TCenik::skupina},
    {"DRUH", 1, L, &TCenik::druh},
    {"MJ", 4, L, &TCenik::mj},
    {"UJ", 4, L, &TCenik::uj},
    {"DPH", 4, R, &TCenik::dph},
    {"SPDAN", 8, R, &TCenik::spdan},
    {"KALK", 13, L, &TCenik::kalk},
    {"KOEFICIENT", 8, R, &TCenik::koeficient},
    {"HMOTNOST", 8, R, &TCenik::hmotnost},
    {"ODPAD", 8, R, &TCenik::odpad},
    {"KC_NAKUP", 10, R, &TCenik::kc_nakup},
    {"KC_VYROB", 10, R, &TCenik::kc_vyrob},
    {"KC_PRODEJ", 10, R, &TCenik::kc_prodej},
    {"RABAT", 6, R, &TCenik::rabat},
    {"CENA1", 10, R, &TCenik::cena1},
    {"CENA2", 10, R, &TCenik::cena2},
    {"CENA3", 10, R, &TCenik::cena3},
    {"CENA4", 10, R, &TCenik::cena4},
    {"CENA5", 10, R, &TCenik::cena5},
    {"DATUM", 10, R, &TCenik::datum, false},
    {"UZIV", 15, L, &TCenik::uziv, false},
};

// kusyNaMistech tests for the literal ';' instead of this constant, so the two must change
// together.
const QString Oddelovac = QStringLiteral(";");

// The shortest text that reads back as the same double, without exponent.
QString cisloText(double hodnota)
{
    // Negative zero compares equal to 0 as well, so it is written without a sign.
    if (hodnota == 0)
        return QStringLiteral("0");
    return QString::number(hodnota, 'f', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// Money from its four decimals, trailing zeros dropped ("12,5", "-3").
QString penizeText(Money hodnota)
{
    QString text = transferNumber(hodnota, 4);
    // The comma stops this loop, so zeros of the whole part survive: "100,0000" becomes "100,"
    // here and "100" below.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u','))
        text.chop(1);
    return text;
}

// The text before it is fitted to its width. The last branch takes QDateTime, of which only the
// date is written.
QString textPole(const TCenik &veta, const Pole &pole)
{
    return std::visit(
        [&veta](auto clen) -> QString {
            const auto &hodnota = veta.*clen;
            using Typ = std::decay_t<decltype(hodnota)>;
            if constexpr (std::is_same_v<Typ, qint64>)
                return QString::number(hodnota);
            else if constexpr (std::is_same_v<Typ, QString>)
                return hodnota;
            else if constexpr (std::is_same_v<Typ, double>)
                return cisloText(hodnota);
            else if constexpr (std::is_same_v<Typ, Money>)
                return penizeText(hodnota);
            else
                return transferDate(hodnota.date());
        },
        pole.clen);
}

// The field as the line holds it.
QString zapsanePole(const TCenik &veta, const Pole &pole)
{
    // Width and alignment must be those priceListLine passes on, since keepStoredValues takes this
    // text for the one in the line.
    return fitToWidth(textPole(veta, pole), pole.sirka, pole.zarovnani);
}

[[noreturn]] void neniCislo(const Pole &pole, const QString &text, const QString &co)
{
    // One arg call with all three texts replaces them in a single pass, so a "%1" inside the
    // file's text is not taken for a placeholder.
    throw VelorError(QStringLiteral("Pole %1: „%2“ není %3.").arg(QString::fromLatin1(pole.nazev), text, co));
}

// A number of the file: a sign, digits and a decimal comma; empty is 0.
QString cisloZTextu(const Pole &pole, const QString &text)
{
    // "12", "12," and ",5" pass; a decimal point, an inner blank or an exponent does not, nor do
    // words such as "inf" that a double conversion could accept.
    static const QRegularExpression cislo(QStringLiteral("^[+-]?([0-9]+(,[0-9]*)?|,[0-9]+)$"));
    if (text.isEmpty())
        return QStringLiteral("0");
    if (!cislo.match(text).hasMatch())
        neniCislo(pole, text, QStringLiteral("platné číslo"));
    // The C locale used for doubles needs a decimal point: "12,5" becomes "12.5".
    return QString(text).replace(u',', u'.');
}

// Parses one trimmed piece into its member, or throws naming the field. There is no branch for
// QDateTime: such a member is left as it is.
void prectiPole(TCenik &veta, const Pole &pole, const QString &text)
{
    std::visit(
        [&](auto clen) {
            [[maybe_unused]] auto &hodnota = veta.*clen;
            using Typ = std::decay_t<decltype(hodnota)>;
            if constexpr (std::is_same_v<Typ, qint64>) {
                // The identity of a new row comes from the database: the ID is only checked.
                static const QRegularExpression cele(QStringLiteral("^[+-]?[0-9]{1,18}$"));
                // Eighteen digits always fit a qint64. Unlike the other numbers, an empty ID is
                // refused.
                if (!cele.match(text).hasMatch())
                    neniCislo(pole, text, QStringLiteral("platné celé číslo"));
            } else if constexpr (std::is_same_v<Typ, QString>) {
                hodnota = text;
            } else if constexpr (std::is_same_v<Typ, double>) {
                bool ok = false;
                hodnota = QLocale::c().toDouble(cisloZTextu(pole, text), &ok);
                // The pattern does not limit the number of digits, so a well-formed number can
                // still lie beyond the range of a double.
                if (!ok)
                    neniCislo(pole, text, QStringLiteral("platné číslo"));
            } else if constexpr (std::is_same_v<Typ, Money>) {
                const std::optional<Money> castka = Money::fromDecimalText(cisloZTextu(pole, text));
                if (!castka)
                    neniCislo(pole, text, QStringLiteral("platná částka"));
                hodnota = *castka;
            }
        },
        pole.clen);
}

// The pieces of a line as the writer placed them, or none when the line
// does not have every separator at its place.
std::optional<QStringList> kusyNaMistech(const QString &line)
{
    QStringList kusy;
    qsizetype od = 0;
    for (const Pole &pole : Rozvrh) {
        const qsizetype konec = od + pole.sirka;
        // The size is tested first because at() must not be called past the end. The ID takes
        // positions 0 to 7 and its separator 8; CVYR takes 9 to 21 and its separator 22.
        if (konec >= line.size() || line.at(konec) != u';')
            return std::nullopt;
        kusy << line.mid(od, pole.sirka).trimmed();
        od = konec + 1;
    }
    // Nothing may follow the last separator, so only a line of exactly 279 characters is read by
    // position.
    if (od != line.size())
        return std::nullopt;
    return kusy;
}

QStringList kusyRadku(const QString &line)
{
    if (std::optional<QStringList> kusy = kusyNaMistech(line))
        return *kusy;
    // Lines edited by hand may have lost their widths and are split at each separator instead.
    // Here a ";" inside a name does shift the fields after it.
    QStringList kusy = line.split(Oddelovac);
    for (QString &kus : kusy)
        kus = kus.trimmed();
    return kusy;
}
} // namespace

QString priceListLine(const TCenik &veta)
{
    QList<FixedWidthField> pole;
    for (const Pole &p : Rozvrh)
        pole.append({textPole(veta, p), p.sirka, p.zarovnani});
    return fixedWidthLine(pole, Oddelovac);
}

TCenik priceListItemFromLine(const QString &line)
{
    const QStringList kusy = kusyRadku(line);
    // A line cut short would come in with zero prices and an empty group.
    constexpr qsizetype PoliRozvrhu = qsizetype(std::size(Rozvrh));
    // More pieces are accepted, as a line that ends with its separator splits into 27, the last of
    // them empty.
    if (kusy.size() < PoliRozvrhu)
        throw VelorError(QStringLiteral("řádek má jen %1 polí oddělených středníkem, položka ceníku jich má %2.")
                             .arg(kusy.size())
                             .arg(PoliRozvrhu));
    TCenik veta;
    for (qsizetype i = 0; i < qsizetype(std::size(Rozvrh)); ++i)
        if (Rozvrh[i].cte)
            prectiPole(veta, Rozvrh[i], kusy.at(i));
    return veta;
}

void keepStoredValues(TCenik &zeSouboru, const TCenik &ulozena)
{
    // These four have no field in the line, so no comparison could tell whether they changed; they
    // are copied unconditionally.
    zeSouboru.vybeh = ulozena.vybeh;
    zeSouboru.zvykon = ulozena.zvykon;
    zeSouboru.vvykon = ulozena.vvykon;
    zeSouboru.fproud = ulozena.fproud;
    for (const Pole &pole : Rozvrh) {
        // The item's id and its new DATUM and UZIV stay as they are in zeSouboru.
        if (!pole.cte || std::holds_alternative<qint64 TCenik::*>(pole.clen))
            continue;
        // A stored name of 60 characters is written as its first 50. If the file brings back those
        // 50, the texts match and the full name is kept; if one of them was changed, the file's
        // name stands.
        if (zapsanePole(zeSouboru, pole) == zapsanePole(ulozena, pole))
            std::visit([&](auto clen) { zeSouboru.*clen = ulozena.*clen; }, pole.clen);
    }
}
