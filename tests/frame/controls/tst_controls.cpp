/*
 * Drives the form controls and their helper routines through Qt Test: focus and read-only colours,
 * typed numbers and dates, and the combo, grid, drawing and printer helpers. A slot ending in
 * _data supplies rows, and the matching slot builds fresh controls for its row, so nothing carries
 * over between rows. Where focus matters the control goes into a FocusFixture, whose neighbour
 * edit takes the focus away again, and the test then reads back colour, text or value. Colour
 * tests also need a live TWqBarvyNastaveni, which they declare ahead of the fixture so that it
 * outlives the window.
 */
#include "core/Cisla.h"
#include "frame/controls/ComboRoutines.h"
#include "frame/controls/CzechDateText.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/PrinterRoutines.h"
#include "frame/controls/TWqBarvyNastaveni.h"
#include "frame/controls/TWqCheckListBox.h"
#include "frame/controls/TWqComboBox.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqListBox.h"
#include "frame/controls/TWqListView.h"
#include "frame/controls/TWqMemo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPrinterInfo>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// A shown, active window holding the control under test and a neighbour
// edit that has the focus at first and takes it away from the control.
struct FocusFixture {
    // Owns both controls: adding them to the layout makes them children of this window. The
    // control must therefore come from new, and it dies with the fixture.
    QWidget window;
    QLineEdit *neighbour = nullptr;

    explicit FocusFixture(QWidget *control)
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(control);
        neighbour = new QLineEdit(&window);
        layout->addWidget(neighbour);
        // Asked for before the window is shown, so the window hands the focus to the neighbour
        // once it becomes active and the control starts out unfocused.
        neighbour->setFocus();
        window.show();
        window.activateWindow();
        // Focus changes and key handling depend on an active window, so the tests must not go on
        // before the window system has activated it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
};

// Returns a control without a parent; the caller passes it to a FocusFixture, which takes it over.
// The names have to match the rows of the two highlight tests exactly.
QWidget *makeControl(const QString &kind)
{
    if (kind == u"TWqEdit")
        return new TWqEdit;
    if (kind == u"TWqCurrencyEdit")
        return new TWqCurrencyEdit;
    if (kind == u"TWqDateEdit")
        return new TWqDateEdit;
    if (kind == u"TWqComboEdit")
        return new TWqComboEdit;
    if (kind == u"TWqComboBox")
        return new TWqComboBox;
    if (kind == u"TWqMemo")
        return new TWqMemo;
    if (kind == u"TWqDBGrid")
        return new TWqDBGrid;
    if (kind == u"TWqListBox")
        return new TWqListBox;
    if (kind == u"TWqCheckListBox")
        return new TWqCheckListBox;
    // Stands for TWqListView and for any name not matched above. A new kind needs its own branch,
    // or its row would run against a list view.
    return new TWqListView;
}

// Casts sideways from the widget to its WqFocusHighlight base, which gives the colour tests one
// way to read all ten kinds. The control has to have that base, because the result is dereferenced
// at once.
const WqFocusHighlight &highlightOf(QWidget *control)
{
    return *dynamic_cast<WqFocusHighlight *>(control);
}

// Setting read-only has no common interface here, so the setter is found by type. The number and
// date edits derive from TWqEdit and are caught by the first branch; a kind matching no branch is
// left unchanged.
void setCteni(QWidget *control, bool cteni)
{
    if (auto *edit = qobject_cast<TWqEdit *>(control))
        edit->setCteni(cteni);
    else if (auto *combo = qobject_cast<TWqComboBox *>(control))
        combo->setCteni(cteni);
    else if (auto *memo = qobject_cast<TWqMemo *>(control))
        memo->setCteni(cteni);
}

// The expected highlight is read from the application palette at each call, so the tests hold
// under whatever colours the desktop theme sets.
QColor infoBackground()
{
    return QGuiApplication::palette().color(QPalette::ToolTipBase);
}

// Types into a number edit and moves the focus away, as a user does.
QString typeAndLeave(FocusFixture &fixture, TWqCurrencyEdit *edit, const QString &typed)
{
    edit->setFocus();
    // Removes whatever the edit shows, such as a formatted zero, so that the result comes from the
    // typed keys alone.
    edit->clear();
    QTest::keyClicks(edit, typed);
    // The text is read only after the focus has gone, because the rows expect the finished form:
    // 1234,5 typed is to read back as 1 234,50.
    fixture.neighbour->setFocus();
    return edit->text();
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once for each row of
// the slot with the same name plus _data. A data slot whose name does not match its test exactly
// is not used for it.
class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void highlightFollowsFocus_data();
    void highlightFollowsFocus();
    void readOnlyShowsReadingColour_data();
    void readOnlyShowsReadingColour();
    void colourSettings_data();
    void colourSettings();
    void gridDesignColourGivesWayToWindowColour();
    void readOnlyComboKeepsSelection_data();
    void readOnlyComboKeepsSelection();

    void numberTextParses_data();
    void numberTextParses();
    void numberTextFormats_data();
    void numberTextFormats();
    void numberEditTyping_data();
    void numberEditTyping();
    void numberEditFiveDecimals_data();
    void numberEditFiveDecimals();
    void dateTextParses_data();
    void dateTextParses();
    void kontrolaDatumu_data();
    void kontrolaDatumu();
    void znakDoEditu_data();
    void znakDoEditu();
    void hiddenOrDisabledEditIsLeftAlone();
    void upperCaseEdit_data();
    void upperCaseEdit();

    void comboSearch_data();
    void comboSearch();
    void gridColumnsOfPlainModel();
    void gridWidensColumnsToTitlesAndTexts();
    void editWidthFollowsLongestText_data();
    void editWidthFollowsLongestText();
    void pictureCentredInCell_data();
    void pictureCentredInCell();
    void printers();
};

void TestControls::highlightFollowsFocus_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"TWqEdit", "TWqCurrencyEdit", "TWqDateEdit", "TWqComboEdit", "TWqComboBox",
                             "TWqMemo", "TWqDBGrid", "TWqListBox", "TWqCheckListBox", "TWqListView"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Focus in highlights, focus out and disabling restore the constructed colour.
void TestControls::highlightFollowsFocus()
{
    QFETCH(QString, kind);
    // Not touched again, yet needed: without a live settings object a focused control keeps its
    // constructed colour, as the last row of colourSettings shows.
    TWqBarvyNastaveni nastaveni;
    QWidget *control = makeControl(kind);
    FocusFixture fixture(control);
    const QColor puvodni = highlightOf(control).puvodniBarva();
    // If the two colours were equal, the comparisons below would pass whether or not the highlight
    // worked.
    QVERIFY(puvodni != infoBackground());

    control->setFocus();
    QVERIFY(control->hasFocus());
    QCOMPARE(highlightOf(control).color(), infoBackground());
    // Grids, lists and memos paint their rows on the viewport.
    if (auto *scrollArea = qobject_cast<QAbstractScrollArea *>(control))
        QCOMPARE(scrollArea->viewport()->palette().color(QPalette::Base), infoBackground());

    fixture.neighbour->setFocus();
    QCOMPARE(highlightOf(control).color(), puvodni);

    // The control is highlighted once more so that disabling is what has to restore the colour. Qt
    // takes the focus from a disabled widget and does not give it back on enabling, hence the
    // second setFocus further down.
    control->setFocus();
    control->setEnabled(false);
    QCOMPARE(highlightOf(control).color(), puvodni);
    control->setEnabled(true);
    control->setFocus();
    QCOMPARE(highlightOf(control).color(), infoBackground());
}

void TestControls::readOnlyShowsReadingColour_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind :
         {"TWqEdit", "TWqCurrencyEdit", "TWqDateEdit", "TWqComboEdit", "TWqComboBox", "TWqMemo"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Cteni: the field shows the reading colour (the window's background), not
// the highlight, even with the focus; switching it recolours at once.
void TestControls::readOnlyShowsReadingColour()
{
    QFETCH(QString, kind);
    TWqBarvyNastaveni nastaveni;
    QWidget *control = makeControl(kind);
    FocusFixture fixture(control);
    const QColor puvodni = highlightOf(control).puvodniBarva();
    // Taken from the control's own palette once it sits in the window. The check after it makes
    // sure that the reading colour can be told from the constructed one.
    const QColor cteni = control->palette().color(QPalette::Window);
    QVERIFY(cteni != puvodni);

    setCteni(control, true);
    QCOMPARE(highlightOf(control).color(), cteni);
    control->setFocus();
    QVERIFY(control->hasFocus());
    QCOMPARE(highlightOf(control).color(), cteni);

    // The control still has the focus here, so leaving the read-only state must bring back the
    // highlight and not the constructed colour.
    setCteni(control, false);
    QCOMPARE(highlightOf(control).color(), infoBackground());
    setCteni(control, true);
    QCOMPARE(highlightOf(control).color(), cteni);
    // The focus leaves while the control is read-only. Switching that off afterwards must give the
    // constructed colour, so the choice has to follow the present focus and not the one at the
    // time of the earlier switch.
    fixture.neighbour->setFocus();
    setCteni(control, false);
    QCOMPARE(highlightOf(control).color(), puvodni);
}

void TestControls::colourSettings_data()
{
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<bool>("menitBarvy");
    QTest::addColumn<QString>("barva");
    QTest::addColumn<QColor>("focused"); // invalid: the constructed colour
    QTest::newRow("default clInfoBk") << true << true << NazevBarvyInfoBk << infoBackground();
    QTest::newRow("empty name gives clInfoBk") << true << true << QString() << infoBackground();
    QTest::newRow("unknown name gives clInfoBk")
        << true << true << QStringLiteral("clNic") << infoBackground();
    QTest::newRow("named colour") << true << true << QStringLiteral("#ff0000") << QColor(Qt::red);
    // With recolouring off, or with no settings object at all, the focused edit keeps its
    // constructed colour. That colour is not known before an edit exists, so an invalid QColor
    // stands for it and the test looks it up.
    QTest::newRow("menitBarvy off") << true << false << NazevBarvyInfoBk << QColor();
    QTest::newRow("no settings object") << false << true << NazevBarvyInfoBk << QColor();
}

void TestControls::colourSettings()
{
    QFETCH(bool, withSettings);
    QFETCH(bool, menitBarvy);
    QFETCH(QString, barva);
    QFETCH(QColor, focused);
    // A pointer, so that a row can run with no settings object at all. Being declared before the
    // fixture it is destroyed after it, and the settings are still there while the edit is torn
    // down.
    std::unique_ptr<TWqBarvyNastaveni> nastaveni;
    if (withSettings) {
        nastaveni = std::make_unique<TWqBarvyNastaveni>();
        nastaveni->menitBarvy = menitBarvy;
        nastaveni->barvaZvyraznenehoObjektu = barva;
    }
    auto *edit = new TWqEdit;
    FocusFixture fixture(edit);
    edit->setFocus();
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->color(), focused.isValid() ? focused : edit->puvodniBarva());
}

// A window gives a grid the button face colour after constructing it: the
// grid keeps it until its first focus, then shows the window colour.
void TestControls::gridDesignColourGivesWayToWindowColour()
{
    TWqBarvyNastaveni nastaveni;
    auto *grid = new TWqDBGrid;
    const QColor buttonFace = grid->palette().color(QPalette::Button);
    grid->setColor(buttonFace);
    FocusFixture fixture(grid);
    // The fixture leaves the focus with the neighbour, so merely showing the grid must not replace
    // the colour set from outside.
    QCOMPARE(grid->color(), buttonFace);
    grid->setFocus();
    QCOMPARE(grid->color(), infoBackground());
    fixture.neighbour->setFocus();
    // setColor must not have altered puvodniBarva: after losing the focus the grid goes to its
    // constructed colour, and the next check proves that this is not the button face.
    QCOMPARE(grid->color(), grid->puvodniBarva());
    QVERIFY(grid->color() != buttonFace);
}

void TestControls::readOnlyComboKeepsSelection_data()
{
    QTest::addColumn<bool>("cteni");
    QTest::addColumn<int>("afterKey");
    QTest::newRow("editable selection moves") << false << 1;
    // Down and B both lead from Alfa to Beta, so the editable row ends at 1. The read-only row
    // stays at 0 only if the arrow key and the letter search are both ignored.
    QTest::newRow("read-only selection stays") << true << 0;
}

void TestControls::readOnlyComboKeepsSelection()
{
    QFETCH(bool, cteni);
    QFETCH(int, afterKey);
    auto *combo = new TWqComboBox;
    combo->addItems({QStringLiteral("Alfa"), QStringLiteral("Beta")});
    combo->setCteni(cteni);
    FocusFixture fixture(combo);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_B);
    QCOMPARE(combo->currentIndex(), afterKey);
}

void TestControls::numberTextParses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // Canonical text of the parsed amount, with a point and four decimals. Rows that are not valid
    // leave it empty, and it is not compared for them.
    QTest::addColumn<QString>("value");
    QTest::newRow("groups and comma") << "12 345,50" << true << "12345.5000";
    QTest::newRow("no-break space groups") << QStringLiteral("1\u00A0234\u202F567") << true << "1234567.0000";
    QTest::newRow("point taken as comma") << "12.5" << true << "12.5000";
    QTest::newRow("negative") << "-0,25" << true << "-0.2500";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blanks only") << "   " << false << "";
    QTest::newRow("letters") << "12a" << false << "";
    QTest::newRow("two separators") << "1,2,3" << false << "";
    QTest::newRow("minus inside") << "1-2" << false << "";
}

void TestControls::numberTextParses()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, value);
    const std::optional<Money> parsed = CzechNumberText::parse(text);
    // Checked first because QCOMPARE leaves the test on a mismatch; a valid row therefore reaches
    // the dereference below only with a parsed value.
    QCOMPARE(parsed.has_value(), valid);
    if (valid)
        QCOMPARE(parsed->toDecimalText(), value);
}

void TestControls::numberTextFormats_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<QString>("text");
    QTest::newRow("groups with plain blanks") << "12345.5" << 2 << true << "12 345,50";
    QTest::newRow("millions, whole") << "-1234567" << 0 << true << "-1 234 567";
    QTest::newRow("not grouped") << "-1234567" << 0 << false << "-1234567";
    QTest::newRow("three digits no group") << "999" << 2 << true << "999,00";
    // Grouping has to follow rounding. 999.995 has three whole digits and needs no blank, but at
    // two decimals it becomes 1000.00 and does.
    QTest::newRow("rounding adds a group") << "999.995" << 2 << true << "1 000,00";
    // 0.125 lies halfway between 0.12 and 0.13 and goes to the even last digit, 0,12. Rounding
    // halves away from zero would give 0,13.
    QTest::newRow("half to even down") << "0.125" << 2 << true << "0,12";
    // The sign is decided on the rounded number: -0.004 becomes zero at two decimals, and a minus
    // before 0,00 would be wrong.
    QTest::newRow("tiny negative shows no sign") << "-0.004" << 2 << true << "0,00";
    QTest::newRow("four decimals") << "-0.0001" << 4 << true << "-0,0001";
    QTest::newRow("decimals above four shown as four") << "1.5" << 6 << true << "1,5000";
}

void TestControls::numberTextFormats()
{
    QFETCH(QString, value);
    QFETCH(int, decimals);
    QFETCH(bool, grouped);
    QFETCH(QString, text);
    // The parsed amount is dereferenced without a test, so the value of a row must be valid
    // decimal text with a point.
    QCOMPARE(CzechNumberText::format(*Money::fromDecimalText(value), decimals, grouped), text);
}

void TestControls::numberEditTyping_data()
{
    QTest::addColumn<bool>("celaCisla");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<bool>("zeroEmpty");
    QTest::addColumn<bool>("range"); // 0 to 100
    // 0 sets no limit, as the first row has it and takes six typed characters.
    QTest::addColumn<int>("maxCharacters");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    QTest::newRow("comma decimals, grouped") << false << 2 << false << false << 0 << "1234,5"
                                             << "1 234,50"
                                             << "1234.5000";
    QTest::newRow("point becomes comma") << false << 2 << false << false << 0 << "1234.5"
                                         << "1 234,50"
                                         << "1234.5000";
    QTest::newRow("negative") << false << 2 << false << false << 0 << "-12"
                              << "-12,00"
                              << "-12.0000";
    // Keys are refused one by one: 1,23 is accepted, the 4 would be a third decimal and is
    // dropped, and the rest of the text stays.
    QTest::newRow("decimals beyond limit refused") << false << 2 << false << false << 0 << "1,234"
                                                   << "1,23"
                                                   << "1.2300";
    QTest::newRow("letters refused") << false << 2 << false << false << 0 << "12a3"
                                     << "123,00"
                                     << "123.0000";
    QTest::newRow("empty shows zero") << false << 2 << false << false << 0 << ""
                                      << "0,00"
                                      << "0.0000";
    QTest::newRow("zero empty") << false << 2 << true << false << 0 << "0"
                                << ""
                                << "0.0000";
    // The minus and the comma are dropped while the digits go in, so -1,5 becomes 15. The two
    // decimals set for this row have no effect on a whole number.
    QTest::newRow("CelaCisla swallows minus and comma") << true << 2 << false << false << 0 << "-1,5"
                                                        << "15"
                                                        << "15.0000";
    QTest::newRow("CelaCisla swallows point") << true << 2 << false << false << 0 << "7.25"
                                              << "725"
                                              << "725.0000";
    // The upper bound must not block keys: refusing the last 0 would leave 15,00. The whole 150 is
    // taken and then brought down to 100,00.
    QTest::newRow("above range brought to maximum") << false << 2 << false << true << 0 << "150"
                                                    << "100,00"
                                                    << "100.0000";
    // Here the key itself is refused, as a range starting at 0 has no use for a minus. Accepting
    // -5 and bringing it into the range would show 0,00 instead of 5,00.
    QTest::newRow("minus refused with range from 0") << false << 2 << false << true << 0 << "-5"
                                                     << "5,00"
                                                     << "5.0000";
    QTest::newRow("three decimals") << false << 3 << false << false << 0 << "0,125"
                                    << "0,125"
                                    << "0.1250";
    QTest::newRow("CelaCisla period not grouped") << true << 2 << false << false << 6 << "202612"
                                                  << "202612"
                                                  << "202612.0000";
    QTest::newRow("seventh character refused") << true << 2 << false << false << 6 << "2026123"
                                               << "202612"
                                               << "202612.0000";
    // The sixth digit is refused, leaving 12345. The finished text 12 345,00 has nine characters,
    // so the limit of five must not cut what the edit formats itself.
    QTest::newRow("limit counts what is typed, not the groups")
        << false << 2 << false << false << 5 << "123456"
        << "12 345,00"
        << "12345.0000";
}

void TestControls::numberEditTyping()
{
    QFETCH(bool, celaCisla);
    QFETCH(int, decimals);
    QFETCH(bool, zeroEmpty);
    QFETCH(bool, range);
    QFETCH(int, maxCharacters);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    auto *edit = new TWqCurrencyEdit;
    edit->setCelaCisla(celaCisla);
    edit->setDecimals(decimals);
    edit->setZeroEmpty(zeroEmpty);
    // Rows without a range keep the bounds the edit was built with, which is what lets the
    // negative row reach -12.
    if (range)
        edit->setRange(Money(), Money::fromWhole(100));
    edit->setMaxCharacters(maxCharacters);
    FocusFixture fixture(edit);
    QCOMPARE(typeAndLeave(fixture, edit, typed), shown);
    QCOMPARE(edit->value().toDecimalText(), value);
}

void TestControls::numberEditFiveDecimals_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("value");
    // number() keeps all five decimals while value() gives Money, rounded to four. 0.12345 is
    // halfway between 0.1234 and 0.1235 and goes to the even digit, 0.1234.
    QTest::newRow("five decimals kept") << "0,12345" << "0,12345" << 0.12345 << "0.1234";
    QTest::newRow("sixth decimal refused") << "0,123456" << "0,12345" << 0.12345 << "0.1234";
    QTest::newRow("the maximum") << "9999,99999" << "9 999,99999" << 9999.99999 << "10000.0000";
    QTest::newRow("above the maximum brought to it") << "10000" << "9 999,99999" << 9999.99999 << "10000.0000";
    // The amount in Money is 0.0000, yet the field must not go blank: whether it counts as zero is
    // decided on the full number, 0.00001.
    QTest::newRow("the smallest step") << "0,00001" << "0,00001" << 0.00001 << "0.0000";
    QTest::newRow("zero shows empty") << "0,00000" << "" << 0.0 << "0.0000";
}

// A number with five decimals, which Money does not carry, keeps them when
// the focus leaves and when it is set again.
void TestControls::numberEditFiveDecimals()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, number);
    QFETCH(QString, value);
    auto *edit = new TWqCurrencyEdit;
    edit->setDecimals(5);
    edit->setZeroEmpty(true);
    // The bounds are given as text because Money would round the upper one to 10000.0000, and the
    // typed 10000 would then pass.
    edit->setRange(u"0", u"9999.99999");
    FocusFixture fixture(edit);
    QCOMPARE(typeAndLeave(fixture, edit, typed), shown);
    QCOMPARE(edit->number(), number);
    QCOMPARE(edit->value().toDecimalText(), value);
    // Emptied so that the text compared next can only come from setNumber, this time without the
    // edit having the focus.
    edit->clear();
    edit->setNumber(number);
    QCOMPARE(edit->text(), shown);
}

void TestControls::dateTextParses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("d.M.yyyy") << "1.2.2026" << QDate(2026, 2, 1);
    QTest::newRow("leading zeros") << "01.02.2026" << QDate(2026, 2, 1);
    QTest::newRow("blanks after dots") << " 1. 2. 2026 " << QDate(2026, 2, 1);
    // This row and the next mark where the century changes: 29 is read as 2029 and 30 as 1930.
    QTest::newRow("two-digit year 29") << "1.2.29" << QDate(2029, 2, 1);
    QTest::newRow("two-digit year 30") << "1.2.30" << QDate(1930, 2, 1);
    QTest::newRow("day and month only") << "3.4" << QDate(2026, 4, 3);
    QTest::newRow("leap day") << "29.2.2024" << QDate(2024, 2, 29);
    QTest::newRow("no such day") << "29.2.2026" << QDate();
    QTest::newRow("month 13") << "1.13.2026" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("slashes") << "1/2/2026" << QDate();
    // A dot after the year is refused, while the next row accepts one after the month, where the
    // year is simply left out.
    QTest::newRow("trailing dot") << "1.2.2026." << QDate();
    QTest::newRow("year missing after dot") << "1.2." << QDate(2026, 2, 1);
    QTest::newRow("letters") << "a.b.c" << QDate();
}

void TestControls::dateTextParses()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    // The fixed date supplies a missing year and keeps the rows independent of the day they are
    // run. 3.4 becomes 3 April 2026 although that day is already past on 14 December. An invalid
    // QDate is the expected answer for text that is no date.
    QCOMPARE(CzechDateText::parse(text, QDate(2026, 12, 14)), date);
}

void TestControls::kontrolaDatumu_data()
{
    QTest::addColumn<QString>("typed");
    // An empty message means that the date was accepted.
    QTest::addColumn<QString>("message");
    // An accepted date is rewritten in the d.M.yyyy form, so 01.02.2026 turns into 1.2.2026. A
    // rejected text stays as typed, which lets the user correct it.
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("before 1900") << "31.12.1899" << QStringLiteral("Zadejte datum větší nebo rovno 1.1.1900!")
                                 << "31.12.1899";
    QTest::newRow("1.1.1900 is good") << "1.1.1900"
                                      << ""
                                      << "1.1.1900";
    QTest::newRow("normalised") << "01.02.2026"
                                << ""
                                << "1.2.2026";
    QTest::newRow("two-digit year written out") << "5.6.07"
                                                << ""
                                                << "5.6.2007";
    QTest::newRow("empty") << "" << QStringLiteral("Zadejte platné datum!") << "";
    QTest::newRow("no such day, text kept")
        << "32.1.2026" << QStringLiteral("Zadejte platné datum!") << "32.1.2026";
}

void TestControls::kontrolaDatumu()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, textAfter);
    TWqDateEdit edit;
    edit.setText(typed);
    QCOMPARE(KontrolaDatumu(edit), message);
    QCOMPARE(edit.text(), textAfter);
}

void TestControls::znakDoEditu_data()
{
    QTest::addColumn<QString>("kind"); // edit, number, whole, date
    QTest::addColumn<QChar>("znak");
    // Taken means that the character replaced the old text and the edit got the focus. Otherwise
    // neither the text nor the focus may change.
    QTest::addColumn<bool>("taken");
    QTest::newRow("edit letter") << "edit" << QChar(u'x') << true;
    QTest::newRow("number letter ignored") << "number" << QChar(u'a') << false;
    QTest::newRow("number digit") << "number" << QChar(u'5') << true;
    QTest::newRow("number comma") << "number" << QChar(u',') << true;
    QTest::newRow("number minus") << "number" << QChar(u'-') << true;
    QTest::newRow("number point") << "number" << QChar(u'.') << true;
    QTest::newRow("CelaCisla digit") << "whole" << QChar(u'5') << true;
    QTest::newRow("CelaCisla comma ignored") << "whole" << QChar(u',') << false;
    QTest::newRow("CelaCisla minus ignored") << "whole" << QChar(u'-') << false;
    QTest::newRow("date digit") << "date" << QChar(u'7') << true;
    // A date contains dots, but none can start one, so only the digit is taken here. The number
    // edit differs: it accepts a leading comma, point or minus unless CelaCisla is set.
    QTest::newRow("date dot ignored") << "date" << QChar(u'.') << false;
}

void TestControls::znakDoEditu()
{
    QFETCH(QString, kind);
    QFETCH(QChar, znak);
    QFETCH(bool, taken);
    TWqEdit *edit = nullptr;
    if (kind == u"date") {
        edit = new TWqDateEdit;
    } else if (kind == u"edit") {
        edit = new TWqEdit;
    } else {
        auto *number = new TWqCurrencyEdit;
        number->setCelaCisla(kind == u"whole");
        edit = number;
    }
    FocusFixture fixture(edit);
    // Some text has to be there already, so that replacing differs from appending: taking 5 must
    // give 5 and not 125.
    edit->setText(QStringLiteral("12"));

    // The casts rely on the same kind having chosen the class above, so both chains of conditions
    // must be changed together.
    if (kind == u"date")
        ZnakDoDatumovehoEditu(*static_cast<TWqDateEdit *>(edit), znak);
    else if (kind == u"edit")
        ZnakDoEditu(*edit, znak);
    else
        ZnakDoCiselnehoEditu(*static_cast<TWqCurrencyEdit *>(edit), znak);

    QCOMPARE(edit->text(), taken ? QString(znak) : QStringLiteral("12"));
    QCOMPARE(edit->hasFocus(), taken);
    // The caret has to stand behind the character, so that the next key continues the entry
    // instead of going in front of it.
    if (taken)
        QCOMPARE(edit->cursorPosition(), 1);
}

void TestControls::hiddenOrDisabledEditIsLeftAlone()
{
    auto *edit = new TWqEdit;
    FocusFixture fixture(edit);
    edit->setText(QStringLiteral("12"));
    edit->hide();
    ZnakDoEditu(*edit, u'x');
    QCOMPARE(edit->text(), QStringLiteral("12"));
    // Shown again before it is disabled, so that being disabled is the only reason left for
    // ignoring the character.
    edit->show();
    edit->setEnabled(false);
    ZnakDoEditu(*edit, u'x');
    QCOMPARE(edit->text(), QStringLiteral("12"));
}

void TestControls::upperCaseEdit_data()
{
    QTest::addColumn<bool>("velka");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("typed, upper case") << true << QStringLiteral("cz12ab") << QStringLiteral("CZ12AB");
    QTest::newRow("typed, Czech letters") << true << QStringLiteral("žďár") << QStringLiteral("ŽĎÁR");
    QTest::newRow("typed, as typed") << false << QStringLiteral("cz12ab") << QStringLiteral("cz12ab");
}

void TestControls::upperCaseEdit()
{
    QFETCH(bool, velka);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    auto *edit = new TWqEdit;
    edit->setVelkaPismena(velka);
    FocusFixture fixture(edit);
    edit->setFocus();
    // Key by key with its text, as keyClicks knows only ASCII.
    for (QChar znak : typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(znak), Qt::NoModifier);
    QCOMPARE(edit->text(), shown);
    // Typing in the middle keeps the caret after the character typed.
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_X);
    // For CZ12AB with the caret at 1 the result is CXZ12AB and the caret stands at 2. Replacing
    // the whole text with setText would send the caret to the end unless its position were put
    // back. The key arrives as a small x, so the capital is the work of the edit.
    QCOMPARE(edit->text(), shown.left(1) + (velka ? u'X' : u'x') + shown.mid(1));
    QCOMPARE(edit->cursorPosition(), 2);
    // Text the program sets is kept in capitals too.
    edit->setText(QStringLiteral("abc"));
    QCOMPARE(edit->text(), velka ? QStringLiteral("ABC") : QStringLiteral("abc"));
}

void TestControls::comboSearch_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("prvniZnak");
    // 0 is ambiguous here: it comes from a match on the first item as well as from no match at
    // all. The other column tells the two apart with -1.
    QTest::addColumn<int>("vybrano");  // VyberVComboBoxu
    QTest::addColumn<int>("existuje"); // ExistujeVComboBoxu: the item, or -1
    QTest::newRow("exact match") << "Beta" << false << 1 << 1;
    QTest::newRow("case-sensitive") << "beta" << false << 3 << 3;
    QTest::newRow("no match selects item 0") << "Gama" << false << 0 << -1;
    QTest::newRow("match on item 0") << "Alfa" << false << 0 << 0;
    QTest::newRow("empty value matches the empty item") << "" << false << 2 << 2;
    // Only the first letter of an item is compared, and case counts: b passes over Beta at 1 and
    // finds beta at 3.
    QTest::newRow("first letter") << "b" << true << 3 << 3;
    QTest::newRow("first letter, longer value matches nothing") << "Be" << true << 0 << -1;
    QTest::newRow("prefix without the flag matches nothing") << "Alf" << false << 0 << -1;
}

void TestControls::comboSearch()
{
    QFETCH(QString, value);
    QFETCH(bool, prvniZnak);
    QFETCH(int, vybrano);
    QFETCH(int, existuje);
    TWqComboBox combo;
    combo.addItems({QStringLiteral("Alfa"), QStringLiteral("Beta"), QString(), QStringLiteral("beta")});
    // Starts away from item 0 and from no selection, so that a search without a match has to move
    // the combo visibly. It is set again before the second search because the first one has moved
    // it.
    combo.setCurrentIndex(1);

    QCOMPARE(VyberVComboBoxu(combo, value, prvniZnak), vybrano);
    QCOMPARE(combo.currentIndex(), vybrano);

    combo.setCurrentIndex(1);
    QCOMPARE(ExistujeVComboBoxu(combo, value, prvniZnak), existuje >= 0);
    // The check selects as well as answers: it leaves the found item current, or nothing when the
    // value is missing.
    QCOMPARE(combo.currentIndex(), existuje);
}

void TestControls::gridColumnsOfPlainModel()
{
    QStandardItemModel model(0, 2);
    model.setHeaderData(0, Qt::Horizontal, QStringLiteral("STREDISKO"), PoleSloupceRole);
    model.setHeaderData(1, Qt::Horizontal, QStringLiteral("MNOZ"), PoleSloupceRole);
    TWqDBGrid grid;
    // With no model there are no columns to search, and the answer must be -1.
    QCOMPARE(IndexSloupce(grid, QStringLiteral("MNOZ")), -1);
    grid.setModel(&model);
    QCOMPARE(IndexSloupce(grid, QStringLiteral("MNOZ")), 1);
    // The field name is matched regardless of case, so mnoz finds MNOZ. The title goes under the
    // default display role, apart from the field name in PoleSloupceRole.
    NastavTitulekSloupce(grid, QStringLiteral("mnoz"), QStringLiteral("Množství"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Množství"));
}

// Columns the window made too narrow are widened to their titles and
// texts once the rows are there; the name column takes the room left.
void TestControls::gridWidensColumnsToTitlesAndTexts()
{
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("Označení"), QStringLiteral("Název"), QStringLiteral("Cena prodej")});
    model.setHeaderData(2, Qt::Horizontal, QVariant::fromValue(Qt::Alignment(Qt::AlignRight)), Qt::TextAlignmentRole);
    const QString nazev = QStringLiteral("Deska dřevotřísková 18 mm");
    for (int radek = 0; radek < 2; ++radek) {
        // D0 and D1 are shorter than their title, so this column's width rests on the title. In
        // the name column the long text of the first row decides.
        model.setItem(radek, 0, new QStandardItem(QStringLiteral("D%1").arg(radek)));
        model.setItem(radek, 1, new QStandardItem(radek == 0 ? nazev : QStringLiteral("Lišta")));
        model.setItem(radek, 2, new QStandardItem(QStringLiteral("1 260,00")));
    }
    TWqDBGrid grid;
    grid.resize(900, 300);
    // The model has to be set before the widths below, as a header without sections has nothing to
    // apply them to.
    grid.NastavSeznam(&model);
    // The window's own widths, as from its design: narrower than the titles.
    for (int sloupec = 0; sloupec < 3; ++sloupec)
        grid.setColumnWidth(sloupec, 20);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The widening happens after the grid is shown, so the check is repeated while events run.
    // Once it holds, the other columns can be checked directly.
    QTRY_VERIFY(grid.columnWidth(2) >= grid.horizontalHeader()->sectionSizeHint(2));
    QVERIFY(grid.columnWidth(0) >= grid.horizontalHeader()->sectionSizeHint(0));
    QVERIFY(grid.vlastniSirka(1) >= grid.fontMetrics().horizontalAdvance(nazev));
    // The name, not the last text column, fills the grid.
    QCOMPARE(grid.horizontalHeader()->length(), grid.viewport()->width());
    // vlastniSirka is what the column needs for itself. The real width must exceed it, because
    // this column also takes the space the others leave in the 900 pixel grid.
    QVERIFY(grid.columnWidth(1) > grid.vlastniSirka(1));
}

void TestControls::editWidthFollowsLongestText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("longest");
    QTest::newRow("text of 8") << u"text"_s << 8 << QString(8, u'x');
    QTest::newRow("name of 40") << u"text"_s << 40 << QString(40, u'x');
    QTest::newRow("longer text shows 40") << u"text"_s << 100 << QString(40, u'x');
    // A date has a fixed longest form, so the limit is not used for it.
    QTest::newRow("date") << u"date"_s << 0 << u"25.12.2026"_s;
    QTest::newRow("whole number of 8 digits, shown without groups") << u"number"_s << 8 << u"99999999"_s;
}

// A field is laid out at least as wide as the longest text it takes (an
// average character for each of a text's, the whole of a date or a
// number), and a long text's field no wider than forty characters.
void TestControls::editWidthFollowsLongestText()
{
    QFETCH(QString, kind);
    QFETCH(int, limit);
    QFETCH(QString, longest);
    QWidget okno;
    auto *layout = new QHBoxLayout(&okno);
    TWqEdit *edit = nullptr;
    if (kind == u"date")
        edit = new TWqDateEdit;
    else if (kind == u"number")
        edit = TWqCurrencyEdit::CeleCislo(nullptr, limit);
    else
        edit = TWqEdit::Textove(nullptr, limit);
    layout->addWidget(edit);
    // Asks for far less than the field needs, so the width measured is one the field insists on
    // and not spare room in the window.
    okno.resize(10, 10);
    okno.show();
    QVERIFY(QTest::qWaitForWindowExposed(&okno));
    const QFontMetrics metriky = edit->fontMetrics();
    // Frame and margins are found from the plain QLineEdit hint, which allows for 17 letters x.
    // With an x of 7 pixels and a hint of 125, 125 - 119 leaves 6. The qualified call passes over
    // any sizeHint of the derived class.
    const int okraje = edit->QLineEdit::sizeHint().width() - metriky.horizontalAdvance(u'x') * 17;
    const int potreba = kind == u"text" ? metriky.averageCharWidth() * static_cast<int>(longest.size())
                                        : metriky.horizontalAdvance(longest);
    QTRY_VERIFY2(edit->width() - okraje >= potreba,
                 qPrintable(u"%1 px for %2"_s.arg(edit->width() - okraje).arg(potreba)));
    // The upper bound catches a field that grows with its limit: for a limit of 100 the width must
    // still stop at forty average characters, with one blank allowed as slack.
    if (kind == u"text")
        QVERIFY(edit->width() - okraje <= metriky.averageCharWidth() * 40 + metriky.horizontalAdvance(u' '));
}

void TestControls::pictureCentredInCell_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QRect>("drawn");
    // The picture is 8 x 8.
    QTest::newRow("centred, odd space rounds right and down") << QRect(10, 5, 21, 11) << QRect(17, 7, 8, 8);
    QTest::newRow("centred, even space") << QRect(10, 5, 20, 10) << QRect(16, 6, 8, 8);
    QTest::newRow("cell smaller: cut, at the corner") << QRect(2, 2, 4, 6) << QRect(2, 2, 4, 6);
    // The two directions are handled separately. The width is cut to 5 from the left edge, while
    // the height has 12 pixels to spare and puts the picture at y = 6.
    QTest::newRow("narrow cell, tall enough") << QRect(0, 0, 5, 20) << QRect(0, 6, 5, 8);
}

void TestControls::pictureCentredInCell()
{
    QFETCH(QRect, cell);
    QFETCH(QRect, drawn);
    QPixmap picture(8, 8);
    picture.fill(Qt::red);
    // Larger than any of the cells, so that paint falling outside a cell lands on the canvas and
    // is noticed.
    QImage canvas(40, 30, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read, so that the drawing on the
        // image is finished.
        QPainter painter(&canvas);
        VykresliObrazekVBunce(painter, cell, picture);
    }
    // Starts as a null rectangle and grows by each red pixel into their bounding box. If nothing
    // is drawn it stays null and matches no row.
    QRect painted;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixelColor(x, y) == QColor(Qt::red))
                painted |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(painted, drawn);
}

void TestControls::printers()
{
    TWqListBox list;
    // An item from before the call, which has to be gone afterwards or the count below would be
    // one too high.
    list.addItem(QStringLiteral("stará položka"));
    NaplnTiskarny(list);
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    QCOMPARE(list.count(), installed.size());
    for (int i = 0; i < installed.size(); ++i) {
        QCOMPARE(list.item(i)->text(), installed.at(i));
        // The index must agree with the row in the filled list, so that one can be used for the
        // other. On a machine without printers this loop does not run, and only the empty list and
        // the unknown name are checked.
        QCOMPARE(IndexTiskarny(installed.at(i)), i);
    }
    QCOMPARE(IndexTiskarny(QStringLiteral("Tiskárna, která není")), -1);
}

// Creates the application object that widgets and palettes need and then runs the slots. The moc
// output is included after it because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
