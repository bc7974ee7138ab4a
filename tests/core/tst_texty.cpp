/*
 * Checks the text helpers: splitting and joining, adding to a list, replacing, removing quotes,
 * padding, and making or testing file names. Most tests take their inputs and results from a data
 * table and make one call per row. The helpers need no setup and the tests share no state, so
 * their order does not matter.
 */
#include "core/Texty.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestTexty : public QObject
{
    Q_OBJECT
private slots:
    void rozdelText_data();
    void rozdelText();
    void spojTexty_data();
    void spojTexty();
    void pridejDoVyctu_data();
    void pridejDoVyctu();
    void provedNahradyInOrder();
    void odstranUvozovky_data();
    void odstranUvozovky();
    void zarovnani_data();
    void zarovnani();
    void nazevSouboruBezZnaku();
    void prostyNazevSouboru_data();
    void prostyNazevSouboru();
};

void TestTexty::rozdelText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QStringList>("pieces");
    const QString comma = QStringLiteral(",");
    QTest::newRow("empty pieces dropped") << "a,,b," << comma << false << QStringList{u"a"_s, u"b"_s};
    // A separator at the end leaves an empty piece after it, so "a,,b," has four pieces when empty
    // ones are kept and two when they are dropped.
    QTest::newRow("empty pieces kept") << "a,,b," << comma << true << QStringList{u"a"_s, u""_s, u"b"_s, u""_s};
    QTest::newRow("leading separator dropped") << ",a" << comma << false << QStringList{u"a"_s};
    QTest::newRow("leading separator kept") << ",a" << comma << true << QStringList{u""_s, u"a"_s};
    QTest::newRow("no separator") << "abc" << comma << true << QStringList{u"abc"_s};
    // An empty text has no pieces even when empty ones are kept; it does not give a list with one
    // empty text.
    QTest::newRow("empty text") << "" << comma << true << QStringList{};
    // The separator is matched as a whole: the single semicolon after the first letter stays in
    // its piece.
    QTest::newRow("longer separator") << "a; b;;c" << QStringLiteral(";;") << false << QStringList{u"a; b"_s, u"c"_s};
}

void TestTexty::rozdelText()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, keepEmpty);
    QFETCH(QStringList, pieces);
    QCOMPARE(RozdelText(text, separator, keepEmpty), pieces);
}

void TestTexty::spojTexty_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("includeEmpty");
    QTest::addColumn<QString>("joined");
    QTest::newRow("empty left out") << QStringList{u"a"_s, u""_s, u"b"_s} << false << "a;b";
    QTest::newRow("empty included") << QStringList{u"a"_s, u""_s, u"b"_s} << true << "a;;b";
    // The separator goes only between texts that are used, so a skipped first text leaves no
    // semicolon at the start.
    QTest::newRow("leading empty left out") << QStringList{u""_s, u"a"_s} << false << "a";
    QTest::newRow("nothing") << QStringList{} << true << "";
}

void TestTexty::spojTexty()
{
    QFETCH(QStringList, texts);
    QFETCH(bool, includeEmpty);
    QFETCH(QString, joined);
    QCOMPARE(SpojTexty(texts, QStringLiteral(";"), includeEmpty), joined);
    // SpojText has no switch for empty texts and keeps them, so it is compared only in the rows
    // that include them.
    if (includeEmpty)
        QCOMPARE(SpojText(texts, QStringLiteral(";")), joined);
}

void TestTexty::pridejDoVyctu_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("result");
    // After a dash the value completes the range and no comma is added; after a plain value a
    // comma comes first.
    QTest::newRow("after an open range") << "3-" << "3-7";
    QTest::newRow("after a value") << "3" << "3,7";
    QTest::newRow("after a comma") << "3," << "3,7";
    QTest::newRow("empty list") << "" << "7";
}

void TestTexty::pridejDoVyctu()
{
    QFETCH(QString, list);
    QFETCH(QString, result);
    // The list is changed in place, so the fetched variable itself holds the result.
    PridejDoVyctu(list, QStringLiteral("7"));
    QCOMPARE(list, result);
}

void TestTexty::provedNahradyInOrder()
{
    // The pairs are applied one after another to the whole text, and a later pair sees what an
    // earlier one wrote: [JMENO] becomes [X] and then Novák. Reversing the first two would leave
    // [X] in the text. The pair with an empty search text must change nothing.
    const TPoleSoubNahrady nahrady = {{QStringLiteral("[JMENO]"), QStringLiteral("[X]")},
                                      {QStringLiteral("[X]"), QStringLiteral("Novák")},
                                      {QStringLiteral("a"), QStringLiteral("á")},
                                      {QString(), QStringLiteral("nic")}};
    // The lower-case [jmeno] stays, since the case of letters has to match.
    QCOMPARE(ProvedNahrady(QStringLiteral("Pan [JMENO] a [jmeno], [JMENO]."), nahrady),
             QStringLiteral("Pán Novák á [jmeno], Novák."));
}

void TestTexty::odstranUvozovky_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("both") << "\"abc\"" << "abc";
    // One quote at most is taken from each end, so doubled quotes lose only the outer pair.
    QTest::newRow("only one pair") << "\"\"abc\"\"" << "\"abc\"";
    QTest::newRow("start only") << "\"abc" << "abc";
    QTest::newRow("end only") << "abc\"" << "abc";
    // The single character is both the first and the last one; it must be removed once, without
    // reaching past the end of the empty text that remains.
    QTest::newRow("single quote mark") << "\"" << "";
    QTest::newRow("empty") << "" << "";
}

void TestTexty::odstranUvozovky()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(OdstranUvozovky(text), result);
}

// The helpers are called while the table is being filled, so each row carries a finished result
// and the test only compares it. This lets three different functions share one table.
void TestTexty::zarovnani_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("expected");
    QTest::newRow("right") << ZarovnejText(QStringLiteral("abc"), 5, QStringLiteral("R")) << "  abc";
    QTest::newRow("left") << ZarovnejText(QStringLiteral("abc"), 5, QStringLiteral("L")) << "abc  ";
    QTest::newRow("no alignment") << ZarovnejText(QStringLiteral("abc"), 5, QString()) << "abc  ";
    // Only a capital R pads on the left; any other value here, the empty one included, pads on the
    // right.
    QTest::newRow("lower-case r is not right") << ZarovnejText(QStringLiteral("abc"), 5, QStringLiteral("r")) << "abc  ";
    QTest::newRow("longer text unchanged") << ZarovnejText(QStringLiteral("abcdef"), 5, QStringLiteral("R")) << "abcdef";
    QTest::newRow("zeros") << DoplnNulyZleva(QStringLiteral("42"), 5) << "00042";
    QTest::newRow("zeros, long text") << DoplnNulyZleva(QStringLiteral("123456"), 5) << "123456";
    QTest::newRow("eight places") << CisloNaOsmMist(42) << "00000042";
    // The width is a minimum: a number with nine digits is written whole rather than cut to eight.
    QTest::newRow("eight places, nine digits") << CisloNaOsmMist(123456789) << "123456789";
}

void TestTexty::zarovnani()
{
    QFETCH(QString, result);
    QFETCH(QString, expected);
    QCOMPARE(result, expected);
}

void TestTexty::nazevSouboruBezZnaku()
{
    // Both slashes become dots, the other forbidden characters become blanks, one for each. The
    // colon with the blank after it therefore gives two blanks, and so does "?<".
    QCOMPARE(NazevSouboruBezZnaku(QStringLiteral("FA 2026/12\\3: a*b?<c>.pdf")),
             QStringLiteral("FA 2026.12.3  a b  c .pdf"));
}

void TestTexty::prostyNazevSouboru_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain") << "Faktura 12.docx" << true;
    // Two dots are refused only as the whole name; inside a longer name they are ordinary
    // characters.
    QTest::newRow("dots inside") << "a..b" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("dot") << "." << false;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("folder part") << "sub/a.txt" << false;
    QTest::newRow("backslash") << "a\\b.txt" << false;
    // A colon makes the name relative to a drive on Windows, so it is not a plain name even
    // without a slash.
    QTest::newRow("drive") << "C:a.txt" << false;
    QTest::newRow("control character") << "a\tb.txt" << false;
    // Built from a QChar because a string literal would end at the zero and repeat the empty name;
    // this one has a length of one.
    QTest::newRow("zero character") << QString(QChar(0)) << false;
}

void TestTexty::prostyNazevSouboru()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(JeProstyNazevSouboru(name), plain);
}

QTEST_GUILESS_MAIN(TestTexty)
#include "tst_texty.moc"
