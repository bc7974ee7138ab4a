/*
 * Builds an InvoiceHeaderPanel from a Description and then checks the widgets it made, with no
 * database behind it. A test gets a Description from Okno::popis, changes the settings it is
 * about, and only then calls vytvor, which makes the panel. During construction the panel fills
 * the edit pointers held by Okno, so the tests read those pointers afterwards and take a null one
 * to mean that the edit was not made. Labels are read back from the grid of a group box, and the
 * tab order from the focus chain of the window.
 */
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/pattern/InvoiceHeaderPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QTest>

using namespace Qt::StringLiterals;
using Radek = InvoiceHeaderPanel::DocumentRow;

// The invoice-header panel as the header windows describe it: the edits
// made where the description puts them, of the kind each window holds,
// the labels and rows that follow from it, and the tab order of the rows.
class TestInvoiceHeaderPanel : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot once for each row made by the slot of the same name ending in _data, so
    // the two names must change together. A slot without such a partner, like typedValues, runs
    // once.
    void groupRows_data();
    void groupRows();
    void partnerNumbers_data();
    void partnerNumbers();
    void documentRowsGiveTabOrder_data();
    void documentRowsGiveTabOrder();
    void typedValues();
};

namespace
{
// A window's fields: the shared ones and the IČO edits of both kinds.
struct Okno : InvoiceHeaderFields {
    // Passed as the panel's parent in vytvor, so the panel and its edits go when this window does;
    // nothing here deletes them.
    QWidget okno;
    // These start as null, and the tests rely on it: a pointer that is still null after vytvor
    // means that the panel made no edit of that kind.
    TWqEdit *zakazkaText = nullptr, *fakturaText = nullptr, *icoText = nullptr, *prijemceText = nullptr,
            *orgjText = nullptr;
    // The whole-number counterparts of the text edits above. popis points the description at one
    // set or the other, so the unused set stays null.
    TWqCurrencyEdit *zakazkaCislo = nullptr, *fakturaCislo = nullptr, *icoCislo = nullptr,
                    *prijemceCislo = nullptr, *orgjCislo = nullptr;
    InvoiceHeaderPanel *panel = nullptr;

    // Whole-number numbers of the document and the partners, or text ones.
    static InvoiceHeaderPanel::Description popis(Okno &o, bool ciselnaCisla)
    {
        // Settings not assigned here keep the defaults of Description; a test changes them on the
        // returned copy before it calls vytvor.
        InvoiceHeaderPanel::Description p;
        p.documentRows = {Radek::Zakazka, Radek::Faktura};
        if (ciselnaCisla) {
            // The description takes the address of the pointer member, not an edit, because no
            // edit exists yet. The panel writes the new edit through it, so the Okno given here
            // must stay in place and be the one on which vytvor is called.
            p.zakazka = &o.zakazkaCislo;
            p.faktura = &o.fakturaCislo;
            p.dodavatelIco = &o.icoCislo;
            p.prijemceIco = &o.prijemceCislo;
            p.prijemceOrgj = &o.orgjCislo;
        } else {
            p.zakazka = &o.zakazkaText;
            p.faktura = &o.fakturaText;
            p.dodavatelIco = &o.icoText;
            p.prijemceIco = &o.prijemceText;
            p.prijemceOrgj = &o.orgjText;
        }
        return p;
    }
    void vytvor(const InvoiceHeaderPanel::Description &p) { panel = new InvoiceHeaderPanel(&okno, p, *this); }
};

// The labels of a group's rows, top to bottom; the groups count in the
// order they are made (document, supplier, recipient, customer, dates).
QStringList popisky(const InvoiceHeaderPanel &panel, int skupina)
{
    // Only direct children count, so a group box nested deeper would not shift the numbering. The
    // index has to be in range, since at() does not accept any other.
    const auto *mrizka = qobject_cast<QGridLayout *>(
        panel.findChildren<QGroupBox *>(Qt::FindDirectChildrenOnly).at(skupina)->layout());
    QStringList texty;
    // A grid row with nothing in column 0 is skipped, so a position in the result need not equal
    // the grid row. Whatever does stand in column 0 must be a QLabel, as the cast is used without
    // a test.
    for (int r = 0; r < mrizka->rowCount(); ++r)
        if (const QLayoutItem *polozka = mrizka->itemAtPosition(r, 0))
            texty << qobject_cast<QLabel *>(polozka->widget())->text();
    return texty;
}

// The edits given, in the order the tab key reaches them.
QList<QWidget *> poradiTabulatoru(QWidget &okno, const QList<QWidget *> &pole)
{
    QList<QWidget *> poradi;
    // The focus chain is a ring, so the walk starts after the window and ends on coming back to
    // it. The chain also holds widgets the caller did not ask about, which is why each one is
    // looked up in the given list.
    for (QWidget *w = okno.nextInFocusChain(); w != &okno; w = w->nextInFocusChain())
        if (pole.contains(w))
            poradi << w;
    return poradi;
}
} // namespace

void TestInvoiceHeaderPanel::groupRows_data()
{
    QTest::addColumn<bool>("ciselnaCisla");
    QTest::addColumn<bool>("slovakDic");
    QTest::addColumn<bool>("skonto");
    QTest::addColumn<int>("skupina");
    QTest::addColumn<QStringList>("ocekavane");
    // Both partner groups share these four labels. The Slovak DIČ row shows why they are kept
    // apart: the supplier has it after the address, the recipient before it.
    const QStringList adresa{u"Název 1:"_s, u"Název 2:"_s, u"Ulice, číslo:"_s, u"PSČ , Město:"_s};
    QTest::newRow("supplier: text IČO, Slovak DIČ below the address")
        << false << true << false << 1
        << QStringList{u"IČO/Org.jedn.:"_s} + adresa + QStringList{u"DRČ/DIČ sk. :"_s, u"Banka:"_s};
    QTest::newRow("supplier: whole-number IČO, DIČ under it")
        << true << false << false << 1
        << QStringList{u"IČO:"_s, u"DIČ:"_s} + adresa + QStringList{u"Banka:"_s};
    QTest::newRow("recipient: Slovak DIČ")
        << false << true << false << 2 << QStringList{u"IČO/Org.j.:"_s, u"DRČ/DIČ sk. :"_s} + adresa;
    QTest::newRow("recipient: DIČ alone")
        << true << false << false << 2 << QStringList{u"IČO/Org.j.:"_s, u"DIČ:"_s} + adresa;
    const QStringList datumy{u"Datum vystavení :"_s,
                             u"Datum daň. plnění :"_s,
                             u"Datum splatnosti :"_s,
                             u"Forma úhrady :"_s,
                             u"Doprava:"_s,
                             u"Místo určení :"_s,
                             u"Vyskladnění :"_s,
                             u"Vagon/kamion:"_s,
                             u"Přívěs :"_s,
                             u"Hmotnost :"_s,
                             u"Balíky :"_s};
    // The flag adds two rows between the common eleven and Poznámka, so the group has 14 labels
    // with it and 12 without.
    QTest::newRow("dates with skonto and advance")
        << false << false << true << 4
        << datumy + QStringList{u"Sleva skontro %:"_s, u"Zál.platba(-) , přeplatek(+)"_s, u"Poznámka"_s};
    QTest::newRow("dates without") << false << false << false << 4 << datumy + QStringList{u"Poznámka"_s};
}

void TestInvoiceHeaderPanel::groupRows()
{
    QFETCH(bool, ciselnaCisla);
    QFETCH(bool, slovakDic);
    QFETCH(bool, skonto);
    QFETCH(int, skupina);
    QFETCH(QStringList, ocekavane);
    Okno o;
    InvoiceHeaderPanel::Description p = Okno::popis(o, ciselnaCisla);
    // The flags have to be set before vytvor, which hands the description to the panel's
    // constructor.
    p.slovakDic = slovakDic;
    p.skonto = skonto;
    o.vytvor(p);
    QCOMPARE(popisky(*o.panel, skupina), ocekavane);
    // The edits of rows not asked for are not made.
    QCOMPARE(o.EditD_DRC_S != nullptr, slovakDic);
    QCOMPARE(o.EditP_DRC_S != nullptr, slovakDic);
    QCOMPARE(o.EditSKONTRO != nullptr, skonto);
    QCOMPARE(o.EditPuvKc != nullptr, skonto);
}

void TestInvoiceHeaderPanel::partnerNumbers_data()
{
    QTest::addColumn<bool>("ciselnaCisla");
    QTest::addColumn<QString>("ico");
    QTest::addColumn<QString>("orgj");
    // A text IČO takes ten characters of any kind; a whole-number one eight digits.
    QTest::newRow("text") << false << u"12345678/9"_s << u"12a"_s;
    QTest::newRow("whole numbers") << true << u"12345678"_s << u"124"_s;
}

void TestInvoiceHeaderPanel::partnerNumbers()
{
    QFETCH(bool, ciselnaCisla);
    QFETCH(QString, ico);
    QFETCH(QString, orgj);
    Okno o;
    o.vytvor(Okno::popis(o, ciselnaCisla));
    // Only the edits of the kind the window holds are made.
    QCOMPARE(o.icoCislo != nullptr, ciselnaCisla);
    QCOMPARE(o.icoText != nullptr, !ciselnaCisla);
    QCOMPARE(o.zakazkaCislo != nullptr, ciselnaCisla);
    QCOMPARE(o.fakturaText != nullptr, !ciselnaCisla);
    // Both kinds of edit can be handled as a TWqEdit, so the same keys are typed into either and
    // only the expected text differs.
    TWqEdit *dodavatel = ciselnaCisla ? o.icoCislo : o.icoText;
    TWqEdit *organizace = ciselnaCisla ? o.orgjCislo : o.orgjText;
    // In the text edit the first ten characters stay, giving "12345678/9". In the whole-number
    // edit the digits 1 to 8 fill the eight places, and the slash, the 9 and the letters leave no
    // trace.
    QTest::keyClicks(dodavatel, u"12345678/9XYZ"_s);
    // Three characters fit. The text edit stops at "12a"; the whole-number edit drops the "a" and
    // takes the 4 as its third digit, giving "124".
    QTest::keyClicks(organizace, u"12a45"_s);
    QCOMPARE(dodavatel->text(), ico);
    QCOMPARE(organizace->text(), orgj);
}

void TestInvoiceHeaderPanel::documentRowsGiveTabOrder_data()
{
    QTest::addColumn<QList<Radek>>("radky");
    // Both data rows hold the same four document rows in a different order, so a tab order fixed
    // in the panel could not pass both.
    QTest::newRow("issuing") << QList<Radek>{Radek::Zakazka, Radek::Prikaz, Radek::Objednavka, Radek::Pohyb};
    QTest::newRow("correction") << QList<Radek>{Radek::Pohyb, Radek::Zakazka, Radek::Objednavka,
                                                Radek::Prikaz};
}

void TestInvoiceHeaderPanel::documentRowsGiveTabOrder()
{
    QFETCH(QList<Radek>, radky);
    Okno o;
    InvoiceHeaderPanel::Description p = Okno::popis(o, true);
    // Replaces the two rows set by popis, Zakazka and Faktura.
    p.documentRows.assign(radky.begin(), radky.end());
    o.vytvor(p);
    // The map copies the pointer values, so it has to be built after vytvor; before that they
    // would all be null.
    const QMap<Radek, QWidget *> poleRadku{{Radek::Zakazka, o.zakazkaCislo},
                                           {Radek::Prikaz, o.EditPRIKAZ},
                                           {Radek::Objednavka, o.EditOBJEDNAVKA},
                                           {Radek::Pohyb, o.EditPohyb}};
    QList<QWidget *> ocekavane;
    for (const Radek r : radky)
        ocekavane << poleRadku.value(r);
    // The document group comes first, the supplier after its last row.
    ocekavane << o.EditD_NAZEV1;
    // The list serves both as the filter and as the expected order. An edit missing from the focus
    // chain makes the result shorter, which fails the comparison too.
    QCOMPARE(poradiTabulatoru(o.okno, ocekavane), ocekavane);
    // Neither data row lists StornoDokladu or Stredisko, so their edits must stay null.
    QVERIFY(!o.EditSTORNO_DOKLADU);
    QVERIFY(!o.EditStredisko);
}

void TestInvoiceHeaderPanel::typedValues()
{
    Okno o;
    InvoiceHeaderPanel::Description p = Okno::popis(o, true);
    p.documentRows = {Radek::Pohyb, Radek::StornoDokladu, Radek::Stredisko};
    p.zeroWeightEmpty = true;
    o.vytvor(p);
    // The letter is dropped and the digits around it close up, so "5x7" reads "57".
    QTest::keyClicks(o.EditPohyb, u"5x7"_s);
    QCOMPARE(o.EditPohyb->text(), u"57"_s);
    QTest::keyClicks(o.EditD_B_KOD, u"kb"_s);
    QCOMPARE(o.EditD_B_KOD->text(), u"KB"_s);
    // With zeroWeightEmpty set, a zero weight reads as empty text instead of "0".
    o.EditHMOTNOST->setAsInteger(0);
    QCOMPARE(o.EditHMOTNOST->text(), QString());

    // A second window whose description leaves zeroWeightEmpty at its default; a zero in EditPAKET
    // is shown as "0".
    Okno nula;
    nula.vytvor(Okno::popis(nula, true));
    nula.EditPAKET->setAsInteger(0);
    QCOMPARE(nula.EditPAKET->text(), u"0"_s);
}

QTEST_MAIN(TestInvoiceHeaderPanel)
#include "tst_invoiceheaderpanel.moc"
