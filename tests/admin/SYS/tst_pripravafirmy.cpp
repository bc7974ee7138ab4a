#include "tests/support/TestConnection.h"
#include "admin/SYS/PripravaFirmy.h"
#include "admin/SYS/QZ_U_SYS051.h"
#include "admin/logic/PripravenostFirmy.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "masterdata/CIS/QZ_U_CIS07.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/PravaUzivatele.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QStandardItemModel>
#include <QTest>

using namespace Qt::StringLiterals;

// The log-in to a new database: the administrator is told what the first
// invoice still needs and is taken to the firm's fields of the parameters,
// then to the banks, then to the bank code; the program ends after the
// save. Nothing is shown once the firm is set up, nor to a user who may not
// change the parameters.
class TestPripravaFirmy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newDatabaseLeadsThroughTheFirm();
    void nothingShown_data();
    void nothingShown();

private:
    TestDatabase m_database;
    int m_konce = 0;
};

namespace
{

QString ulozenoPriPriprave(const QString &kod)
{
    return Sql::value(db(), u"select hodnota from zaklparam where kod = ?"_s, {kod}).toString();
}

// The parameter window's current key.
QString aktualniKlic(const TQZ_F_SYS051 &okno)
{
    return okno.radky().at(static_cast<size_t>(okno.G_Param->currentIndex().row())).kod;
}

// Types the value into the key's detail and confirms it.
void potvrdPripravu(TQZ_F_SYS051 &okno, const QString &kod, const QString &hodnota)
{
    for (size_t i = 0; i < okno.radky().size(); ++i)
        if (okno.radky()[i].kod == kod)
            okno.G_Param->setCurrentIndex(okno.MD_param->index(static_cast<int>(i), 0));
    okno.Act_Oprava->trigger();
    okno.E_Hodnota->setText(hodnota);
    okno.Act_Potvrzeni->trigger();
}

void vymazFirmu()
{
    Sql::exec(db(), u"delete from cis07"_s);
    Sql::exec(db(), u"delete from zaklparam where kod in ('ICO', 'DRC', 'NAZEV1', 'ULICE', 'PSC', 'MESTO', "
                    "'BANKA')"_s);
}
} // namespace

void TestPripravaFirmy::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    dejUzivateliPrava(u"prodavac"_s, {{u"SYS05"_s, u"P"_s}, {u"CIS07"_s, u"PANZ"_s}});
}

void TestPripravaFirmy::init()
{
    vymazFirmu();
    prihlas(u"spravce"_s, true);
    m_konce = 0;
    VstupyFrame::Nabidka::Konec.registruj([this] { ++m_konce; });
}

void TestPripravaFirmy::cleanup()
{
    VstupyFrame::Nabidka::Konec.zrus();
}

void TestPripravaFirmy::newDatabaseLeadsThroughTheFirm()
{
    ScriptedMessages zpravy;
    QString prvniKlic;
    QString klicBanky;
    ModalniKroky kroky({
        [&](QWidget *w) {
            auto *parametry = jako<TQZ_F_SYS051>(w);
            prvniKlic = aktualniKlic(*parametry);
            // The value of the first empty field is open for typing.
            QCOMPARE(parametry->rezim(), TQZ_F_SYS051::Rezim::Oprava);
            for (const auto &[kod, hodnota] :
                 {std::pair{u"ICO"_s, u"12345678"_s}, {u"DRC"_s, u"CZ12345678"_s},
                  {u"NAZEV1"_s, u"Pila Javorník s.r.o."_s}, {u"ULICE"_s, u"Lesní 12"_s}, {u"PSC"_s, u"79070"_s},
                  {u"MESTO"_s, u"Javorník"_s}})
                potvrdPripravu(*parametry, kod, hodnota);
            parametry->Act_Uloz->trigger();
        },
        [&](QWidget *w) {
            // The banks: the clerk enters one and leaves the list.
            QVERIFY(jako<TQZ_F_CIS07>(w));
            Sql::exec(db(), u"insert into cis07 (kod, obsah, ucet) values ('KB', 'Komerční banka', '123')"_s);
            w->close();
        },
        [&](QWidget *w) {
            auto *parametry = jako<TQZ_F_SYS051>(w);
            klicBanky = aktualniKlic(*parametry);
            potvrdPripravu(*parametry, u"BANKA"_s, u"KB"_s);
            parametry->Act_Uloz->trigger();
        },
    });
    PripravaFirmy();
    QVERIFY(kroky.hotovo());
    QCOMPARE(prvniKlic, u"ICO"_s);
    QCOMPARE(klicBanky, u"BANKA"_s);

    // First what is missing, at the end the notice before the program ends; it ends once.
    QCOMPARE(zpravy.shown().size(), 2);
    const QString coChybi = zpravy.shown().first().text;
    for (const QString &text : {u"Pro vystavení první faktury ještě chybí:"_s, u"IČ"_s, u"Místo"_s,
                                u"Číselník 07 - Bankovní spojení"_s, u"Kód banky"_s})
        QVERIFY2(coChybi.contains(text), qPrintable(coChybi));
    QCOMPARE(zpravy.shown().last().text, TQZ_F_SYS051::ZpravaUkonceni);
    QCOMPARE(m_konce, 1);
    QCOMPARE(ulozenoPriPriprave(u"NAZEV1"_s), u"Pila Javorník s.r.o."_s);
    QCOMPARE(ulozenoPriPriprave(u"BANKA"_s), u"KB"_s);
    QVERIFY(NactiPripravenostFirmy().hotovo());
}

void TestPripravaFirmy::nothingShown_data()
{
    QTest::addColumn<QString>("uzivatel");
    QTest::addColumn<bool>("firmaZadana");
    QTest::newRow("firm set up") << u"spravce"_s << true;
    QTest::newRow("user who may only view the parameters") << u"prodavac"_s << false;
}

void TestPripravaFirmy::nothingShown()
{
    QFETCH(QString, uzivatel);
    QFETCH(bool, firmaZadana);
    if (firmaZadana) {
        Sql::exec(db(), u"insert into cis07 (kod, obsah) values ('KB', 'Komerční banka')"_s);
        for (const auto &[kod, hodnota] :
             {std::pair{u"ICO"_s, u"12345678"_s}, {u"DRC"_s, u"CZ12345678"_s}, {u"NAZEV1"_s, u"Pila"_s},
              {u"ULICE"_s, u"Lesní 12"_s}, {u"PSC"_s, u"79070"_s}, {u"MESTO"_s, u"Javorník"_s},
              {u"BANKA"_s, u"KB"_s}})
            Sql::exec(db(), u"insert into zaklparam (kod, poradi, hodnota) values (?, 0, ?)"_s, {kod, hodnota});
    }
    prihlas(uzivatel, uzivatel == u"spravce"_s);
    ScriptedMessages zpravy;
    ModalniKroky kroky({});
    PripravaFirmy();
    QVERIFY(kroky.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
    QCOMPARE(m_konce, 0);
}

QTEST_MAIN(TestPripravaFirmy)
#include "tst_pripravafirmy.moc"
