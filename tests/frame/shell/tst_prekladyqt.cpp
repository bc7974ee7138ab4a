#include "frame/messages/Zpravy.h"
#include "frame/shell/PrekladyQt.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{
QString textTlacitka(QMessageBox &box, QMessageBox::StandardButton tlacitko)
{
    return box.button(tlacitko) ? box.button(tlacitko)->text().remove(u'&') : QString();
}

QStringList textyNabidkyPole()
{
    QLineEdit pole;
    std::unique_ptr<QMenu> nabidka(pole.createStandardContextMenu());
    QStringList texty;
    for (const QAction *akce : nabidka->actions()) {
        if (!akce->isSeparator())
            texty << akce->text().section(u'\t', 0, 0).remove(u'&');
    }
    return texty;
}
} // namespace

// The program's boxes and Qt's own texts in Czech. The catalogue, once
// loaded, stays for the run, so one case goes through the start: before the
// catalogue the boxes already have Czech buttons while a text field's menu is
// still Qt's English; after it both are Czech.
class TestPrekladyQt : public QObject
{
    Q_OBJECT
private slots:
    void czechBeforeAndAfterTheCatalogue();
};

namespace
{
void overTlacitka()
{
    QMessageBox otazka;
    NastavOknoZpravy(otazka, {u"Upozornění"_s, u"Přejete si ukončit bez uložení vašich změn ?"_s,
                              QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No});
    QCOMPARE(textTlacitka(otazka, QMessageBox::Yes), u"Ano"_s);
    QCOMPARE(textTlacitka(otazka, QMessageBox::No), u"Ne"_s);
    QCOMPARE(static_cast<QAbstractButton *>(otazka.defaultButton()), otazka.button(QMessageBox::No));
    QCOMPARE(otazka.windowTitle(), u"Upozornění"_s);
    QCOMPARE(otazka.icon(), QMessageBox::Question);

    QMessageBox chyba;
    NastavOknoZpravy(chyba, {u"Chyba"_s, u"Text"_s, QMessageBox::Critical,
                             QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok});
    QCOMPARE(textTlacitka(chyba, QMessageBox::Ok), u"OK"_s);
    QCOMPARE(textTlacitka(chyba, QMessageBox::Cancel), u"Zrušit"_s);
}
} // namespace

void TestPrekladyQt::czechBeforeAndAfterTheCatalogue()
{
    overTlacitka();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(textyNabidkyPole().contains(u"Copy"_s));

    QVERIFY2(NactiPrekladyQt(), "Qt's Czech catalogue is not installed");
    overTlacitka();
    if (QTest::currentTestFailed())
        return;
    const QStringList texty = textyNabidkyPole();
    QVERIFY2(texty.contains(u"Kopírovat"_s) && texty.contains(u"Vložit"_s), qPrintable(texty.join(u", "_s)));
}

QTEST_MAIN(TestPrekladyQt)
#include "tst_prekladyqt.moc"
