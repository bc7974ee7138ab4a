#include "db/Sql.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "masterdata/ADR/QZ_U_ADR01P.h"
#include "masterdata/VstupyMasterdata.h"
#include "tests/masterdata/ADR/PartnerFixture.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/TestDatabase.h"

#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace PartnerFixture;

namespace
{
// The names the picker lists, from the top.
QStringList nazvy(TQZ_F_ADR01P &vyber)
{
    QStringList radky;
    for (int radek = 0; radek < vyber.model().rowCount(); ++radek)
        radky << vyber.model().hodnota(radek, u"nazev1"_s).toString().trimmed();
    return radky;
}

// The partner the picker stands on, as "IČO/ORGJ".
QString aktualni(TQZ_F_ADR01P &vyber)
{
    const int radek = vyber.aktualniRadek();
    if (radek < 0)
        return {};
    return vyber.model().hodnota(radek, u"ico"_s).toString() + u'/' +
           vyber.model().hodnota(radek, u"orgj"_s).toString();
}

// The picker shown with the preset as VyberPartnera shows it: what it lists
// and stands on, and what it returns after the step.
struct Pruchod {
    QStringList nazvy;
    QString aktualni;
    QString filtr;
    QString vysledek;
};
Pruchod vyber(int ico, int orgj, const QString &nazev, const std::function<void(TQZ_F_ADR01P &)> &krok)
{
    Pruchod pruchod;
    TQZ_F_ADR01P &okno = VytvorADR01P();
    ModalniKroky kroky({[&](QWidget *) {
        pruchod.nazvy = nazvy(okno);
        pruchod.aktualni = aktualni(okno);
        pruchod.filtr = okno.E_Filtr_Nazev1->text();
        krok(okno);
    }});
    pruchod.vysledek = VyberPartnera(ico, orgj, nazev);
    if (!kroky.hotovo())
        pruchod.aktualni = u"(no picker)"_s;
    return pruchod;
}
} // namespace

class TestVyberPartnera : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void presets();
    void returnedKey();
    void laterSearches();
    void filterMatchesText_data();
    void filterMatchesText();

private:
    TestDatabase m_database;
};

void TestVyberPartnera::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createSeededAndConnect();
    prihlas(u"spravce"_s, true);
    RegistrujMasterdata();
}

void TestVyberPartnera::init()
{
    Sql::exec(db(), u"delete from partneri"_s);
    partner(4711, 1, u"Dřevo Nová Ves"_s);
    partner(12345678, 0, u"Truhlářství Novák"_s);
    partner(12345678, 1, u"Truhlářství Novák, dílna"_s);
    partner(12345678, 3, u"Truhlářství Novák, sklad"_s);
    partner(12345679, 0, u"Pila Ves"_s);
    partner(99, 0, u"Autodoprava"_s);
}

void TestVyberPartnera::presets()
{
    // A name enclosed in "%": only names that contain the text, from the first.
    Pruchod pruchod = vyber(0, 0, u" %ves% "_s, [](TQZ_F_ADR01P &okno) { okno.reject(); });
    QCOMPARE(pruchod.nazvy, (QStringList{u"Dřevo Nová Ves"_s, u"Pila Ves"_s}));
    QCOMPARE(pruchod.aktualni, u"4711/1"_s);
    QCOMPARE(pruchod.filtr, u"ves"_s);
    QCOMPARE(pruchod.vysledek, QString());

    // A name without "%": every partner by name, from that name on.
    pruchod = vyber(0, 0, u"Pila"_s, [](TQZ_F_ADR01P &okno) { okno.reject(); });
    QCOMPARE(pruchod.nazvy.size(), 6);
    QCOMPARE(pruchod.nazvy.first(), u"Autodoprava"_s);
    QCOMPARE(pruchod.aktualni, u"12345679/0"_s);
    QCOMPARE(pruchod.filtr, QString());

    // IČO with ORGJ: the first partner at or after both, in IČO order.
    pruchod = vyber(12345678, 2, QString(), [](TQZ_F_ADR01P &okno) { okno.reject(); });
    QCOMPARE(pruchod.aktualni, u"12345678/3"_s);
    QCOMPARE(pruchod.nazvy.first(), u"Autodoprava"_s);

    // Beyond the last partner: the first row.
    pruchod = vyber(99999999, 0, QString(), [](TQZ_F_ADR01P &okno) { okno.reject(); });
    QCOMPARE(pruchod.aktualni, u"99/0"_s);
}

void TestVyberPartnera::returnedKey()
{
    Pruchod pruchod = vyber(4711, 0, QString(), [](TQZ_F_ADR01P &okno) {
        QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
    });
    QCOMPARE(pruchod.aktualni, u"4711/1"_s);
    QCOMPARE(pruchod.vysledek, u"    4711  1"_s);

    // Esc after a choice earlier still returns nothing.
    pruchod = vyber(4711, 0, QString(), [](TQZ_F_ADR01P &okno) { QTest::keyClick(&okno, Qt::Key_Escape); });
    QCOMPARE(pruchod.vysledek, QString());
}

void TestVyberPartnera::laterSearches()
{
    // The preset ORGJ bounds the first search only.
    Pruchod pruchod = vyber(12345678, 2, QString(), [](TQZ_F_ADR01P &okno) {
        okno.EditICO->setAsInteger(12345678);
        okno.HledejPodleIco();
        QCOMPARE(aktualni(okno), u"12345678/0"_s);
        // A name search keeps the filter typed.
        okno.E_Filtr_Nazev1->setText(u"novák"_s);
        okno.EditNAZEV1->setText(u"Truhlářství Novák, d"_s);
        okno.HledejPodleNazvu();
        QCOMPARE(nazvy(okno).size(), 3);
        QCOMPARE(aktualni(okno), u"12345678/1"_s);
        okno.ButtonPrevzeti->click();
    });
    QCOMPARE(pruchod.aktualni, u"12345678/3"_s);
    QCOMPARE(pruchod.vysledek, u"12345678  1"_s);
}

void TestVyberPartnera::filterMatchesText_data()
{
    QTest::addColumn<QString>("filtr");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("apostrophes") << u"'Na Rychtě'"_s << QStringList{u"Hostinec 'Na Rychtě'"_s};
    QTest::newRow("percent") << u"30% sleva"_s << QStringList{u"Akce 30% sleva"_s};
    QTest::newRow("underscore") << u"k_9"_s << QStringList{u"Sklad k_9"_s};
    QTest::newRow("quoted condition") << u"x' or 'a'='a"_s << QStringList{u"Firma x' or 'a'='a"_s};
    QTest::newRow("backslash") << u"a\\b"_s << QStringList{u"Dílna a\\b"_s};
}

void TestVyberPartnera::filterMatchesText()
{
    QFETCH(QString, filtr);
    QFETCH(QStringList, found);
    int ico = 500;
    for (const QString &nazev :
         {u"Hostinec 'Na Rychtě'"_s, u"Na Rychtě"_s, u"Akce 30% sleva"_s, u"Akce 300 sleva"_s, u"Sklad k_9"_s,
          u"Sklad kx9"_s, u"Firma x' or 'a'='a"_s, u"Firma x"_s, u"Dílna a\\b"_s, u"Dílna ab"_s})
        partner(ico++, 0, nazev);
    // Typed into the filter, and as a preset enclosed in "%".
    Pruchod pruchod = vyber(0, 0, QString(), [&](TQZ_F_ADR01P &okno) {
        okno.E_Filtr_Nazev1->setText(filtr);
        okno.HledejPodleNazvu();
        QCOMPARE(nazvy(okno), found);
        okno.reject();
    });
    QCOMPARE(pruchod.nazvy.size(), 16);
    pruchod = vyber(0, 0, u'%' + filtr + u'%', [](TQZ_F_ADR01P &okno) { okno.reject(); });
    QCOMPARE(pruchod.nazvy, found);
}

QTEST_MAIN(TestVyberPartnera)
#include "tst_vyberpartnera.moc"
