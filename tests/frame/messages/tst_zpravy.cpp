/*
 * Checks the wording, icon, buttons and return value of the message routines without a user.
 * ScriptedMessages takes each box, records it in shown() and gives back the answer set beforehand,
 * so it is created before the routine is called. The error routines share one layout: the text for
 * the code, the code line, an optional message, and the request to contact the administrator.
 * Questions return the chosen button, while the standard notices return 0.
 */
#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "tests/support/ScriptedMessages.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The error box, the notice box and the five standard messages, answered by
// a script in place of the user.
class TestZpravy : public QObject
{
    Q_OBJECT
private slots:
    void errorBox_data();
    void errorBox();
    void errorBoxWithMessage();
    void ukazChybuPrefersTheErrorsCode_data();
    void ukazChybuPrefersTheErrorsCode();
    void standardMessage_data();
    void standardMessage();
    void notice();
    void questionDefault();
};

void TestZpravy::errorBox_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("body");
    QTest::newRow("ERR4612") << "ERR4612"
                             << "Nelze pracovat s tabulkou dodacích listů!\n\nChyba číslo: ERR4612\n\n"
                                "Kontaktujte správce aplikace!";
    QTest::newRow("two-line text") << "ERR4642"
                                   << "Aplikace není kompletně nainstalována!\nNebude možné provádět funkce spojené "
                                      "s archivací.\n\nChyba číslo: ERR4642\n\nKontaktujte správce aplikace!";
    // The text is taken as it stands; no full stop is added to one that lacks it.
    QTest::newRow("no full stop") << "ERR4681"
                                  << "Uložení faktury je přerušeno\n\nChyba číslo: ERR4681\n\nKontaktujte správce aplikace!";
    // A code with no text of its own stands in for the text, so it appears twice in the box.
    QTest::newRow("code outside the table") << "ERR4682"
                                            << "ERR4682\n\nChyba číslo: ERR4682\n\nKontaktujte správce aplikace!";
    // With an empty code both the text and the code line drop out, and a single line break is left
    // before the closing request.
    QTest::newRow("empty code") << "" << "\nKontaktujte správce aplikace!";
}

void TestZpravy::errorBox()
{
    QFETCH(QString, kod);
    QFETCH(QString, body);
    ScriptedMessages messages;
    ChybovaZprava(kod);
    // The count is checked first because a failed QCOMPARE leaves the test, and constFirst must
    // not be called on an empty list.
    QCOMPARE(messages.shown().size(), 1);
    const ZpravaOkna &box = messages.shown().constFirst();
    QCOMPARE(box.caption, u"Při běhu aplikace došlo k chybě!"_s);
    QCOMPARE(box.text, body);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// Passes the extra message once as a string and once as a VelorError. Both come out as a paragraph
// of their own between the code line and the closing request.
void TestZpravy::errorBoxWithMessage()
{
    ScriptedMessages messages;
    ChybovaZpravaVyjimky(u"ERR4612"_s, u"duplicate key value violates unique constraint"_s);
    ChybovaZpravaVyjimky(u"ERR4612"_s, VelorError(u"Soubor nelze otevřít."_s));
    QCOMPARE(messages.shown().size(), 2);
    QCOMPARE(messages.shown().at(0).text,
             u"Nelze pracovat s tabulkou dodacích listů!\n\nChyba číslo: ERR4612\n\n"
             u"duplicate key value violates unique constraint\n\nKontaktujte správce aplikace!"_s);
    QCOMPARE(messages.shown().at(1).text, u"Nelze pracovat s tabulkou dodacích listů!\n\nChyba číslo: ERR4612\n\n"
                                          u"Soubor nelze otevřít.\n\nKontaktujte správce aplikace!"_s);
    QCOMPARE(messages.shown().at(0).caption, u"Při běhu aplikace došlo k chybě!"_s);
    QCOMPARE(messages.shown().at(0).icon, QMessageBox::Critical);
}

void TestZpravy::ukazChybuPrefersTheErrorsCode_data()
{
    QTest::addColumn<QString>("errorCode");
    QTest::addColumn<QString>("shownCode");
    // The caller's code is only a fallback: ERR4601 is shown because the error brings none, while
    // ERR4673 in the next row replaces it.
    QTest::newRow("error without a code") << "" << "ERR4601";
    QTest::newRow("error with its own code") << "ERR4673" << "ERR4673";
}

void TestZpravy::ukazChybuPrefersTheErrorsCode()
{
    QFETCH(QString, errorCode);
    QFETCH(QString, shownCode);
    ScriptedMessages messages;
    ukazChybu(u"ERR4601"_s, VelorError(errorCode, u"disk plný"_s));
    QCOMPARE(messages.shown().size(), 1);
    // The expected text comes from the program's own TextChyboveZpravyVyjimky, so this pins which
    // code was chosen and not the wording. The next check looks for the code without that help.
    QCOMPARE(messages.shown().constFirst().text, TextChyboveZpravyVyjimky(shownCode, u"disk plný"_s));
    QVERIFY(messages.shown().constFirst().text.contains(u"Chyba číslo: "_s + shownCode));
}

void TestZpravy::standardMessage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<bool>("yesNo");
    QTest::addColumn<int>("result");
    const auto yes = QMessageBox::Yes;
    const auto no = QMessageBox::No;
    const auto ok = QMessageBox::Ok;
    // The result column is an int, so the button is cast: QTest requires the type of each value to
    // match its column.
    QTest::newRow("Zmena answered yes") << "Zmena" << yes << "Přejete si ukončit bez uložení vašich změn ?"
                                        << QMessageBox::Question << true << int(QMessageBox::Yes);
    QTest::newRow("Zmena answered no") << "Zmena" << no << "Přejete si ukončit bez uložení vašich změn ?"
                                       << QMessageBox::Question << true << int(QMessageBox::No);
    QTest::newRow("NeniSkladem answered yes") << "NeniSkladem" << yes << "Položka není skladem, přesto pokračovat?"
                                              << QMessageBox::Question << true << int(QMessageBox::Yes);
    QTest::newRow("ZakazVstupu") << "ZakazVstupu" << ok << "K této činnosti nemáte oprávnění!"
                                 << QMessageBox::Information << false << 0;
    QTest::newRow("ZamcenaVeta") << "ZamcenaVeta" << ok << "Požadovaný záznam je právě zpracováván jiným uživatelem!"
                                 << QMessageBox::Information << false << 0;
    QTest::newRow("NeniKMani") << "NeniKMani" << ok << "Požadovaná funkce programu není přístupná!"
                               << QMessageBox::Information << false << 0;
    // Keys are matched with their case. A key that is not known shows no box and returns 0, and
    // the scripted yes has no effect.
    QTest::newRow("lower-case zmena is no key") << "zmena" << yes << "" << QMessageBox::NoIcon << false << 0;
    QTest::newRow("unknown key") << "Neznamy" << yes << "" << QMessageBox::NoIcon << false << 0;
}

void TestZpravy::standardMessage()
{
    QFETCH(QString, key);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(bool, yesNo);
    QFETCH(int, result);
    ScriptedMessages messages;
    messages.answer(answer);
    QCOMPARE(StandardniZprava(key), result);
    // An empty text marks the keys that must stay silent, so there is no box to examine further.
    if (text.isEmpty()) {
        QVERIFY(messages.shown().isEmpty());
        return;
    }
    QCOMPARE(messages.shown().size(), 1);
    const ZpravaOkna &box = messages.shown().constFirst();
    QCOMPARE(box.caption, u"Upozornění"_s);
    QCOMPARE(box.text, text);
    QCOMPARE(box.icon, icon);
    if (yesNo) {
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        // No is preset, so confirming with Enter does not choose Yes by accident.
        QCOMPARE(box.defaultButton, QMessageBox::No);
    } else {
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.defaultButton, QMessageBox::Ok);
    }
}

void TestZpravy::notice()
{
    ScriptedMessages messages;
    Upozorneni(u"Hotovo."_s);
    QCOMPARE(messages.shown().size(), 1);
    QCOMPARE(messages.shown().constFirst().caption, u"Upozornění"_s);
    QCOMPARE(messages.shown().constFirst().text, u"Hotovo."_s);
    QCOMPARE(messages.shown().constFirst().icon, QMessageBox::Information);
    QCOMPARE(messages.shown().constFirst().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void TestZpravy::questionDefault()
{
    ScriptedMessages messages;
    messages.answer(QMessageBox::Yes);
    // One answer is set for two questions. The first gets the Yes; the second gets its default
    // button, which is No when the caller names none.
    QCOMPARE(Otazka(u"Smazat?"_s, QMessageBox::Yes), QMessageBox::Yes);
    QCOMPARE(Otazka(u"Smazat?"_s), QMessageBox::No);
    QCOMPARE(messages.shown().at(0).defaultButton, QMessageBox::Yes);
    QCOMPARE(messages.shown().at(1).defaultButton, QMessageBox::No);
    QCOMPARE(messages.shown().at(1).buttons, QMessageBox::Yes | QMessageBox::No);
}

QTEST_GUILESS_MAIN(TestZpravy)
#include "tst_zpravy.moc"
