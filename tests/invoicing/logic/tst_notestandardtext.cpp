/*
 * Feeds sample notes to three functions that build on each other: standardTextMark() takes the
 * mark from the first line, standardTextNumber() turns it into a number, and
 * noteWithStandardText() puts the stored text of that number into the note. The expected notes
 * rest on the two poznamky rows written once at the start, which the tests only read.
 */
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "invoicing/logic/NoteStandardText.h"
#include "tests/support/TestDatabase.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The standard texts of a header note: the mark "#number#" of its first line
// and the note with a standard text added, on both engines.
class TestNoteStandardText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void mark_data();
    void mark();
    void withStandardText_data();
    void withStandardText();

private:
    TestDatabase m_database;
};

void TestNoteStandardText::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    Sql::exec(db, u"delete from poznamky"_s);
    // The text's own first line is its heading, not part of what is added.
    Sql::exec(db, u"insert into poznamky (typ, kod, obsah) values ('T', 4, ?)"_s,
              {u"#Dodání#\nZboží převzal:\nDne:"_s});
    // Number 5 exists, but under another typ, so the row "text of another kind" shows that the
    // number alone is not enough.
    Sql::exec(db, u"insert into poznamky (typ, kod, obsah) values ('P', 5, ?)"_s,
              {u"Jiný druh\nnepatří sem"_s});
}

void TestNoteStandardText::mark_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("jeZnacka");
    QTest::addColumn<QString>("znacka");
    QTest::addColumn<int>("cislo"); // -1: no number
    QTest::newRow("number") << u"#4#\nVlastní"_s << true << u"4"_s << 4;
    QTest::newRow("blanks around and inside") << u"  # 12 #  "_s << true << u"12"_s << 12;
    QTest::newRow("leading zero") << u"#007#"_s << true << u"007"_s << 7;
    QTest::newRow("words") << u"#abc#\nVlastní"_s << true << u"abc"_s << -1;
    // An empty mark is still a mark: the result holds an empty text, unlike a note without one,
    // which gives no value.
    QTest::newRow("empty mark") << u"##"_s << true << QString() << -1;
    QTest::newRow("negative") << u"#-4#"_s << true << u"-4"_s << -1;
    // All digits, but above 2147483647, the largest 32-bit int, so there is a mark and no number.
    QTest::newRow("beyond a whole number") << u"#99999999999#"_s << true << u"99999999999"_s << -1;
    QTest::newRow("one hash") << u"#"_s << false << QString() << -1;
    // The closing hash has to stand on the first line; the one after the line break does not
    // count.
    QTest::newRow("no closing hash") << u"#4\n#"_s << false << QString() << -1;
    QTest::newRow("mark on the second line") << u"Vlastní\n#4#"_s << false << QString() << -1;
    QTest::newRow("empty note") << QString() << false << QString() << -1;
}

void TestNoteStandardText::mark()
{
    QFETCH(QString, text);
    QFETCH(bool, jeZnacka);
    QFETCH(QString, znacka);
    QFETCH(int, cislo);
    const std::optional<QString> nalezena = standardTextMark(text);
    QCOMPARE(nalezena.has_value(), jeZnacka);
    if (!nalezena)
        return;
    QCOMPARE(*nalezena, znacka);
    const std::optional<int> cisloZnacky = standardTextNumber(*nalezena);
    // -1 can stand for "no number" because a negative mark such as #-4# gives none either.
    QCOMPARE(cisloZnacky.value_or(-1), cislo);
}

void TestNoteStandardText::withStandardText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cislo");
    QTest::addColumn<bool>("bezPrvniRadky");
    QTest::addColumn<QString>("vysledek");
    // The first line is dropped, leaving "Vlastní", and text 4 follows on a new line without its
    // heading #Dodání#.
    QTest::newRow("mark replaced") << u"#4#\nVlastní"_s << 4 << true << u"Vlastní\nZboží převzal:\nDne:"_s;
    // Nothing is left of the note once the mark is gone, so the text starts without an empty line
    // before it.
    QTest::newRow("mark alone replaced") << u"#4#"_s << 4 << true << u"Zboží převzal:\nDne:"_s;
    QTest::newRow("appended to the note") << u"Vlastní"_s << 4 << false << u"Vlastní\nZboží převzal:\nDne:"_s;
    QTest::newRow("appended to an empty note") << QString() << 4 << false << u"Zboží převzal:\nDne:"_s;
    // A number without a standard text (or of another kind) only takes the mark away.
    QTest::newRow("no such text") << u"#9#\nVlastní"_s << 9 << true << u"Vlastní"_s;
    QTest::newRow("text of another kind") << u"Vlastní"_s << 5 << false << u"Vlastní"_s;
}

void TestNoteStandardText::withStandardText()
{
    QFETCH(QString, text);
    QFETCH(int, cislo);
    QFETCH(bool, bezPrvniRadky);
    QFETCH(QString, vysledek);
    QCOMPARE(noteWithStandardText(text, cislo, bezPrvniRadky), vysledek);
}

// Only texts and the database are used, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestNoteStandardText)
#include "tst_notestandardtext.moc"
