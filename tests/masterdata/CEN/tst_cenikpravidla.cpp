/*
 * Checks the pricing rules and the query building of the price list from tables of rows, without
 * opening a database. Each test slot gets its rows from the _data slot of the same name, calls one
 * of the functions under test and compares the result with the row's expected cells. Prices go in
 * as Money or as typed text; filters go in as structs and come out as SQL text plus the values to
 * bind, as a caption or as a settings string. Conditions and orders are built with one shared
 * SQLite dialect. No slot leaves state behind for another.
 */
#include "tests/support/TestMoney.h"
#include "db/Dialect.h"
#include "masterdata/CEN/DotazVyberuCeniku.h"
#include "masterdata/logic/GroupPrice.h"
#include "masterdata/logic/PravidlaCeniku.h"
#include "masterdata/CEN/SeznamCeniku.h"
#include "records/TCenik.h"

#include <QTest>

// QTest keeps table cells as meta-type values, so both filter structs are declared here, before
// addColumn and QFETCH use them.
Q_DECLARE_METATYPE(FiltrCeniku)
Q_DECLARE_METATYPE(FiltrVyberuCeniku)

using namespace Qt::StringLiterals;

namespace
{

// Used both to build the queries under test and to work out the expected Czech ordering, so the
// two sides can't differ by engine.
const Dialect Sqlite(Engine::SQLite);
// The C++ literal '\\' reaches SQL as one backslash, the escape character that turns a typed % or
// _ into an ordinary character. Column and pattern both go through upper_unicode, so the letter
// case of the typed text doesn't matter.
const QString LikeKod = u"upper_unicode(cvyr) like upper_unicode(?) escape '\\'"_s;
const QString LikeNazev = u"upper_unicode(nvyr) like upper_unicode(?) escape '\\'"_s;
} // namespace

// The rules of the price list that need no database: the group price, the
// margin, the list's and the picker's conditions, captions and settings.
class TestCenikPravidla : public QObject
{
    Q_OBJECT
private slots:
    // QTest pairs a slot with its table by name: X_data fills the rows and X runs once for each.
    // Rename both together, or QFETCH finds no columns.
    void groupPriceOfPercentage_data();
    void groupPriceOfPercentage();
    void groupOutsideOneToFiveIsSalePrice_data();
    void groupOutsideOneToFiveIsSalePrice();
    void groupPriceText_data();
    void groupPriceText();
    void margin_data();
    void margin();
    void marginFromPrices_data();
    void marginFromPrices();
    void calculationCode_data();
    void calculationCode();
    void listCondition_data();
    void listCondition();
    void listOrder_data();
    void listOrder();
    void captionAndSettings_data();
    void captionAndSettings();
    void savedItems_data();
    void savedItems();
    void pickerCondition_data();
    void pickerCondition();
};

void TestCenikPravidla::groupPriceOfPercentage_data()
{
    // The result is the sale price times (100 + procento) / 100, so a discount is a negative
    // percentage: 1234.50 at -10 is 1234.50 * 0.90 = 1111.05.
    QTest::addColumn<Money>("prodej");
    QTest::addColumn<Money>("procento");
    QTest::addColumn<Money>("cena");
    QTest::newRow("1 234,50 at -10") << castka("1234.50") << castka("-10") << castka("1111.05");
    // 0.45 * 0.90 = 0.405 lies midway between 0.40 and 0.41 and goes to the even last digit;
    // rounding halves up would give 0.41.
    QTest::newRow("0,45 at -10: a tie, to even") << castka("0.45") << castka("-10") << castka("0.40");
    // 0.55 * 0.90 = 0.495, where the even neighbour is the upper one, so cutting off the third
    // decimal would fail with 0.49.
    QTest::newRow("0,55 at -10: a tie, to even upwards") << castka("0.55") << castka("-10") << castka("0.50");
    QTest::newRow("-0,45 at -10: a negative tie") << castka("-0.45") << castka("-10") << castka("-0.40");
    QTest::newRow("200 at 15") << castka("200") << castka("15") << castka("230.00");
    QTest::newRow("0 percent is the sale price") << castka("1234.50") << castka("0") << castka("1234.50");
    QTest::newRow("-100 percent is zero") << castka("1234.50") << castka("-100") << castka("0");
    // 999999.99 * 1.1234 = 1123399.988766, which rounds to 1123399.99. The decimals of the
    // percentage count.
    QTest::newRow("fractions of a percent") << castka("999999.99") << castka("12.34") << castka("1123399.99");
    // The price is expected with two decimals even when the percentage changes nothing: 10.0050 is
    // a tie and goes to the even 10.00, not to 10.01.
    QTest::newRow("a price of four decimals") << castka("10.0050") << castka("0") << castka("10.00");
}

void TestCenikPravidla::groupPriceOfPercentage()
{
    QFETCH(Money, prodej);
    QFETCH(Money, procento);
    QFETCH(Money, cena);
    // Comparing the decimal texts makes a mismatch print as two readable amounts.
    QCOMPARE(groupPrice(prodej, procento).toDecimalText(), cena.toDecimalText());
}

void TestCenikPravidla::groupOutsideOneToFiveIsSalePrice_data()
{
    QTest::addColumn<int>("skupina");
    QTest::addColumn<Money>("cena");
    // 123.45 * 0.90 = 111.105, a tie that goes to the even 111.10.
    QTest::newRow("group 1, a tie to even") << 1 << castka("111.10");
    // 123.45 * 0.40503 = 50.0009535, so 50.00. This can only come from cena5, as cena1 would give
    // 111.10.
    QTest::newRow("group 5") << 5 << castka("50.00");
    // 0 and 6 are the nearest numbers outside the range. They must give back the sale price
    // untouched, not fail or reuse a neighbouring group.
    QTest::newRow("group 0") << 0 << castka("123.45");
    QTest::newRow("group 6") << 6 << castka("123.45");
    QTest::newRow("group 7") << 7 << castka("123.45");
}

void TestCenikPravidla::groupOutsideOneToFiveIsSalePrice()
{
    QFETCH(int, skupina);
    QFETCH(Money, cena);
    TCenik polozka;
    polozka.kc_prodej = castka("123.45");
    // cena1 and cena5 hold percentages here, not amounts.
    polozka.cena1 = castka("-10");
    polozka.cena5 = castka("-59.497");
    QCOMPARE(groupPrice(polozka, skupina).toDecimalText(), cena.toDecimalText());
}

void TestCenikPravidla::groupPriceText_data()
{
    // All three cells are text as it stands in an edit field, with a decimal comma, so parsing and
    // formatting are tested along with the calculation.
    QTest::addColumn<QString>("prodej");
    QTest::addColumn<QString>("procento");
    QTest::addColumn<QString>("text");
    QTest::newRow("grouped sale price") << u"1 234,50"_s << u"-10,00"_s << u"1 111,05"_s;
    QTest::newRow("a tie") << u"0,45"_s << u"-10"_s << u"0,40"_s;
    // When either input is empty or not a number the answer is the bare text 0, not 0,00 and not
    // the sale price.
    QTest::newRow("empty percentage") << u"100,00"_s << QString() << u"0"_s;
    QTest::newRow("empty sale price") << QString() << u"5"_s << u"0"_s;
    QTest::newRow("not a number") << u"12a"_s << u"5"_s << u"0"_s;
}

void TestCenikPravidla::groupPriceText()
{
    QFETCH(QString, prodej);
    QFETCH(QString, procento);
    QFETCH(QString, text);
    QCOMPARE(TextCenySkupiny(prodej, procento), text);
}

void TestCenikPravidla::margin_data()
{
    QTest::addColumn<QString>("nakup");
    QTest::addColumn<QString>("vyroba");
    QTest::addColumn<QString>("rabat");
    QTest::addColumn<QString>("novyNakup");
    QTest::addColumn<QString>("novaVyroba");
    QTest::addColumn<Money>("prodej");
    // A zero price takes the value of the other one, and the sale price is then worked out from
    // the production price: 100 * 1.25 = 125.
    QTest::newRow("no purchase price takes the production price")
        << u"0,00"_s << u"100,00"_s << u"25,00"_s << u"100,00"_s << u"100,00"_s << castka("125.00");
    QTest::newRow("both zero stay zero")
        << u"0,00"_s << u"0,00"_s << u"25"_s << u"0,00"_s << u"0,00"_s << castka("0");
    QTest::newRow("no production price takes the purchase price")
        << u"80,00"_s << u"0,00"_s << u"10"_s << u"80,00"_s << u"80,00"_s << castka("88.00");
    // With both prices given neither is overwritten. The base is the production price: 90 * 1.10 =
    // 99, where the purchase price would give 88.
    QTest::newRow("both kept") << u"80,00"_s << u"90,00"_s << u"10"_s << u"80,00"_s << u"90,00"_s
                               << castka("99.00");
    // 0.25 * 1.10 = 0.275, midway between 0.27 and 0.28; the even last digit is 8.
    QTest::newRow("a tie rounds to even")
        << u"0"_s << u"0,25"_s << u"10"_s << u"0,25"_s << u"0,25"_s << castka("0.28");
}

void TestCenikPravidla::margin()
{
    QFETCH(QString, nakup);
    QFETCH(QString, vyroba);
    QFETCH(QString, rabat);
    QFETCH(QString, novyNakup);
    QFETCH(QString, novaVyroba);
    QFETCH(Money, prodej);
    const CenyMarze ceny = PoZmeneMarze(nakup, vyroba, rabat);
    // The two cost prices come back as text, so their format with the comma and two decimals is
    // checked as well.
    QCOMPARE(ceny.kc_nakup, novyNakup);
    QCOMPARE(ceny.kc_vyrob, novaVyroba);
    QCOMPARE(ceny.kc_prodej.toDecimalText(), prodej.toDecimalText());
}

void TestCenikPravidla::marginFromPrices_data()
{
    QTest::addColumn<QString>("nakup");
    QTest::addColumn<QString>("vyroba");
    QTest::addColumn<QString>("prodej");
    QTest::addColumn<QString>("rabat");
    // zmenena says whether a new margin comes back at all; novaMarze is compared only when it
    // does.
    QTest::addColumn<bool>("zmenena");
    QTest::addColumn<double>("novaMarze");
    // Bought at 100 and sold at 150 with no margin typed: a receipt would
    // have made the sale price the cost.
    QTest::newRow("purchase 100 and sale 150 give 50 %")
        << u"100,00"_s << u""_s << u"150,00"_s << u""_s << true << 50.0;
    // The production price wins over the purchase price: 150 / 120 = 1.25, so 25 %. From the
    // purchase price it would be 50 %.
    QTest::newRow("the production price is the base when given")
        << u"100,00"_s << u"120,00"_s << u"150,00"_s << u"0"_s << true << 25.0;
    // 4 / 3 is 33.333... % and must come back as 33.33; QCOMPARE's tolerance for doubles is far
    // too small to let the unrounded value pass.
    QTest::newRow("rounded to 2 decimals") << u"0"_s << u"3,00"_s << u"4,00"_s << u"0"_s << true << 33.33;
    QTest::newRow("a sale price below the cost") << u"100,00"_s << u"0"_s << u"80,00"_s << u"0"_s << true << -20.0;
    // The comparison is made on the sale price, not on the margin. 7.00 * 1.3333 = 9.3331 rounds
    // to the 9.33 already there, so nothing changes, although 9.33 / 7.00 worked backwards gives
    // 33.29 %.
    QTest::newRow("the margin shown already leads there")
        << u"0"_s << u"7,00"_s << u"9,33"_s << u"33,33"_s << false << 0.0;
    QTest::newRow("no sale price: the margin stays") << u"100,00"_s << u"0"_s << u""_s << u"20"_s << false << 0.0;
    QTest::newRow("no cost: the margin stays") << u""_s << u""_s << u"150,00"_s << u"20"_s << false << 0.0;
    // 350 on a cost of 100 is a margin of 250 %. The function still returns a value, and that
    // value is 0, which differs from returning nothing.
    QTest::newRow("beyond the field's 100 %: 0, the sale price kept")
        << u"100,00"_s << u"0"_s << u"350,00"_s << u"0"_s << true << 0.0;
}

void TestCenikPravidla::marginFromPrices()
{
    QFETCH(QString, nakup);
    QFETCH(QString, vyroba);
    QFETCH(QString, prodej);
    QFETCH(QString, rabat);
    QFETCH(bool, zmenena);
    QFETCH(double, novaMarze);
    const std::optional<double> marze = MarzeZCen(nakup, vyroba, prodej, rabat);
    QCOMPARE(marze.has_value(), zmenena);
    // The optional may only be read when it is filled; the line above has already checked that it
    // is filled exactly when expected.
    if (marze)
        QCOMPARE(*marze, novaMarze);
}

void TestCenikPravidla::calculationCode_data()
{
    QTest::addColumn<QString>("napsano");
    QTest::addColumn<QString>("ulozeno");
    // The code is padded with zeros from the left to eight digits. Empty input must stay empty, as
    // eight zeros would be a code of its own.
    QTest::newRow("15") << u"15"_s << u"00000015"_s;
    QTest::newRow("eight digits") << u"12345678"_s << u"12345678"_s;
    QTest::newRow("empty stays empty") << QString() << QString();
}

void TestCenikPravidla::calculationCode()
{
    QFETCH(QString, napsano);
    QFETCH(QString, ulozeno);
    QCOMPARE(KalkulaceNaOsmMist(napsano), ulozeno);
}

void TestCenikPravidla::listCondition_data()
{
    QTest::addColumn<FiltrCeniku>("filtr");
    QTest::addColumn<QString>("podminka");
    QTest::addColumn<QVariantList>("hodnoty");
    // One filter is changed from row to row. Each row stores a copy, so later changes don't reach
    // it; f = {} drops what earlier rows set, and without it the old conditions would add up.
    FiltrCeniku f;
    QTest::newRow("nothing chosen") << f << QString() << QVariantList{};
    f.vyrobce = u"ABB"_s;
    f.hledany = u"AB"_s;
    // The values must stand in the order of the question marks in the text: manufacturer first,
    // then the search pattern. The closing % makes it a search from the start of the code.
    QTest::newRow("manufacturer and code: one manufacturer test")
        << f << u"vyrobce = ? and "_s + LikeKod << QVariantList{u"ABB"_s, u"AB%"_s};
    f = {};
    f.skupina = KlicCeniku::VlastniCenik;
    f.druh = KlicCeniku::ProcentniSlevy;
    QTest::newRow("group and kind") << f << u"skupina = ? and druh = ?"_s << QVariantList{u"V"_s, u"%"_s};
    f = {};
    // The chosen sorting also decides which column is searched: the name here, the supplier
    // further down, the code by default.
    f.trideni = KlicCeniku::Nazev;
    f.hledany = u"šroub"_s;
    QTest::newRow("name at the start") << f << LikeNazev << QVariantList{u"šroub%"_s};
    f.kdekoliv = true;
    QTest::newRow("Ctrl+F1: name anywhere") << f << LikeNazev << QVariantList{u"%šroub%"_s};
    f = {};
    f.trideni = KlicCeniku::Dodavatel;
    f.hledany = u"50%_\\"_s;
    QTest::newRow("typed wildcards match themselves")
        << f << u"upper_unicode(dodavatel) like upper_unicode(?) escape '\\'"_s
        << QVariantList{u"50\\%\\_\\\\%"_s};
    f = {};
    f.hledany = u"X"_s;
    f.kdekoliv = true;
    QTest::newRow("Ctrl+F1 is for the name only") << f << LikeKod << QVariantList{u"X%"_s};
    f = {};
    f.vybeh = KlicCeniku::BezVybehovych;
    // coalesce counts an item whose vybeh is null as not run out; a plain vybeh = 0 would drop
    // such rows.
    QTest::newRow("without run-out items") << f << u"coalesce(vybeh, 0) = 0"_s << QVariantList{};
    // This choice gives the same empty condition as no choice, yet the two are told apart in the
    // caption.
    f.vybeh = KlicCeniku::VcetneVybehovych;
    QTest::newRow("with run-out items") << f << QString() << QVariantList{};
}

void TestCenikPravidla::listCondition()
{
    QFETCH(FiltrCeniku, filtr);
    QFETCH(QString, podminka);
    QFETCH(QVariantList, hodnoty);
    const SqlPodminka vysledek = podminkaCeniku(filtr, Sqlite);
    QCOMPARE(vysledek.text, podminka);
    QCOMPARE(vysledek.hodnoty, hodnoty);
}

void TestCenikPravidla::listOrder_data()
{
    QTest::addColumn<QString>("trideni");
    QTest::addColumn<QStringList>("razeni");
    // The name is sorted by the dialect's Czech order, while the other columns are plain. The
    // columns after the chosen one settle ties, with sklid as the last.
    const QString nazev = Sqlite.czechOrder(u"nvyr"_s);
    QTest::newRow("Označení") << KlicCeniku::Oznaceni << QStringList{u"cvyr"_s, u"vyrobce"_s, u"sklid"_s};
    QTest::newRow("Název") << KlicCeniku::Nazev << QStringList{nazev, u"cvyr"_s, u"vyrobce"_s, u"sklid"_s};
    QTest::newRow("Dodavatel") << KlicCeniku::Dodavatel
                               << QStringList{u"dodavatel"_s, u"cvyr"_s, u"vyrobce"_s, u"sklid"_s};
}

void TestCenikPravidla::listOrder()
{
    QFETCH(QString, trideni);
    QFETCH(QStringList, razeni);
    FiltrCeniku filtr;
    filtr.trideni = trideni;
    QCOMPARE(dotazCeniku(filtr, Sqlite).razeni, razeni);
}

void TestCenikPravidla::captionAndSettings_data()
{
    QTest::addColumn<FiltrCeniku>("filtr");
    QTest::addColumn<QString>("titulek");
    QTest::addColumn<QString>("nastaveni");
    FiltrCeniku f;
    // An empty group or kind in the filter is still saved, under the names svsechny and dvsechny,
    // while the caption gets no suffix for them.
    QTest::newRow("all") << f << u"Ceník"_s << u"trideni:cvyr;skupina:svsechny;druh:dvsechny;"_s;
    f.trideni = KlicCeniku::Nazev;
    f.skupina = KlicCeniku::VlastniCenik;
    QTest::newRow("Název, Vlastní ceník, Všechny druhy")
        << f << u"Ceník - vlastní ceník"_s << u"trideni:nvyr;skupina:svlastnicenik;druh:dvsechny;"_s;
    f.skupina = KlicCeniku::SlevaPrirazka;
    f.druh = KlicCeniku::CastkoveSlevy;
    f.vybeh = KlicCeniku::BezVybehovych;
    // Suffixes follow in the fixed order group, kind, run-out. The sorting never shows in the
    // caption, and the run-out choice never reaches the settings.
    QTest::newRow("every suffix, run-out not saved")
        << f << u"Ceník - sleva/přirážka - částka slevy/přirážky - bez výběhových"_s
        << u"trideni:nvyr;skupina:sslevaprirazka;druh:dkcslevyprirazky;"_s;
    f = {};
    f.druh = KlicCeniku::SkladovePolozky;
    f.vybeh = KlicCeniku::VcetneVybehovych;
    QTest::newRow("kind and run-out") << f << u"Ceník - skladové položky - včetně výběhových"_s
                                      << u"trideni:cvyr;skupina:svsechny;druh:dskladovepolozky;"_s;
}

void TestCenikPravidla::captionAndSettings()
{
    QFETCH(FiltrCeniku, filtr);
    QFETCH(QString, titulek);
    QFETCH(QString, nastaveni);
    QCOMPARE(titulekCeniku(filtr), titulek);
    QCOMPARE(polozkyNastaveni(filtr), nastaveni);
}

void TestCenikPravidla::savedItems_data()
{
    QTest::addColumn<QStringList>("ulozeno");
    QTest::addColumn<QStringList>("zaskrtnuto");
    QTest::newRow("known items") << QStringList{u"dodavatel"_s, u"sdodavatelskycenik"_s, u"dpslevyprirazky"_s}
                                 << QStringList{u"dodavatel"_s, u"sdodavatelskycenik"_s,
                                                u"dpslevyprirazky"_s};
    QTest::newRow("nothing saved") << QStringList{QString(), QString(), QString()}
                                   << QStringList{u"cvyr"_s, u"svsechny"_s, u"dvsechny"_s};
    // Each of the three is checked against its own set. dvsechny and svlastnicenik are known
    // names, but in each other's places, so both fall back to the default.
    QTest::newRow("unknown items") << QStringList{u"xyz"_s, u"dvsechny"_s, u"svlastnicenik"_s}
                                   << QStringList{u"cvyr"_s, u"svsechny"_s, u"dvsechny"_s};
}

void TestCenikPravidla::savedItems()
{
    QFETCH(QStringList, ulozeno);
    QFETCH(QStringList, zaskrtnuto);
    const FiltrCeniku filtr = filtrZNastaveni(ulozeno.at(0), ulozeno.at(1), ulozeno.at(2));
    QCOMPARE((QStringList{filtr.trideni, filtr.skupina, filtr.druh}), zaskrtnuto);
    // The run-out choice isn't saved, so a filter restored from settings must leave it open.
    QVERIFY(filtr.vybeh.isEmpty());
}

void TestCenikPravidla::pickerCondition_data()
{
    QTest::addColumn<FiltrVyberuCeniku>("filtr");
    QTest::addColumn<QString>("podminka");
    QTest::addColumn<QVariantList>("hodnoty");
    // Without the supplier flag the picker offers two groups, bound as V and S. The letters V and
    // S also occur as kinds, so only the position in the value list tells them apart.
    const QString vlastni = u"(skupina = ? or skupina = ?)"_s;
    const QString vybeh = u"coalesce(vybeh, 0) = 0"_s;
    FiltrVyberuCeniku f;
    f.skladove = true;
    f.stredisko = 5;
    // The values run in text order: centre 5 for the join, kind S, then groups V and S.
    QTest::newRow("stock items of the own list, centre first")
        << f << u"(druh = ?) and "_s + vlastni + u" and "_s + vybeh
        << QVariantList{5, u"S"_s, u"V"_s, u"S"_s};
    // The stock flag and the centre stay set from the row above; only the pair of groups gives way
    // to the single group D.
    f.dodavatelske = true;
    QTest::newRow("supplier lists") << f << u"(druh = ?) and skupina = ? and "_s + vybeh
                                    << QVariantList{5, u"S"_s, u"D"_s};
    f = {};
    f.vykonove = true;
    f.slevy = true;
    f.vcetneVybehu = true;
    // Two flags give three kinds, since the discounts cover both % and K. The brackets around the
    // or-list are needed, because and binds tighter than or.
    QTest::newRow("services and discounts, run-out included")
        << f << u"(druh = ? or druh = ? or druh = ?) and "_s + vlastni
        << QVariantList{0, u"V"_s, u"%"_s, u"K"_s, u"V"_s, u"S"_s};
    f = {};
    QTest::newRow("no kind flag: every kind")
        << f << vlastni + u" and "_s + vybeh << QVariantList{0, u"V"_s, u"S"_s};
    f.pole = u"CVYR"_s;
    f.text = u"AB_"_s;
    f.vcetneVybehu = true;
    QTest::newRow("code at the start")
        << f << vlastni + u" and "_s + LikeKod << QVariantList{0, u"V"_s, u"S"_s, u"AB\\_%"_s};
    f.text = u"%AB"_s;
    // A % typed first isn't escaped but opens the pattern, so %AB becomes %AB% and matches inside
    // the code.
    QTest::newRow("a leading % searches anywhere")
        << f << vlastni + u" and "_s + LikeKod << QVariantList{0, u"V"_s, u"S"_s, u"%AB%"_s};
    f.pole = u"NVYR"_s;
    f.text = u"%50%"_s;
    f.vyrobce = u"ABB"_s;
    // Only the first % is a wildcard: %50% becomes %, 50, \% and the closing %. The manufacturer's
    // value comes last, like its condition.
    QTest::newRow("name anywhere, a later % itself, manufacturer")
        << f << vlastni + u" and "_s + LikeNazev + u" and vyrobce = ?"_s
        << QVariantList{0, u"V"_s, u"S"_s, u"%50\\%%"_s, u"ABB"_s};
}

void TestCenikPravidla::pickerCondition()
{
    QFETCH(FiltrVyberuCeniku, filtr);
    QFETCH(QString, podminka);
    QFETCH(QVariantList, hodnoty);
    const DotazSeznamu dotaz = dotazVyberuCeniku(filtr, Sqlite);
    QCOMPARE(dotaz.podminka.text, podminka);
    QCOMPARE(dotaz.podminka.hodnoty, hodnoty);
    // The centre is bound in the stock join, before the condition's values.
    QVERIFY(dotaz.tabulka.contains(u"skl.stredisko = ?"_s));
    // Only the field CVYR sorts by code; with another field, or none chosen, the list is expected
    // to start with the Czech order of the name.
    QCOMPARE(dotaz.razeni.constFirst(), filtr.pole == u"CVYR"_s ? u"cvyr"_s : Sqlite.czechOrder(u"nvyr"_s));
}

// A main without a GUI application is enough, as no slot creates a widget.
QTEST_GUILESS_MAIN(TestCenikPravidla)
#include "tst_cenikpravidla.moc"
