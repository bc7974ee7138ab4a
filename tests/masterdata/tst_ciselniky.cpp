#include "core/VelorError.h"
#include "db/Connections.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/pattern/DetailOkno.h"
#include "frame/pickers/QZ_U_SYS07.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/shell/RegistraceFrame.h"
#include "masterdata/CIS/CilCiselniku.h"
#include "masterdata/CIS/QZ_U_CIS00.h"
#include "masterdata/CIS/QZ_U_CIS99.h"
#include "masterdata/SYS/QZ_U_SYS08.h"
#include "masterdata/VstupyMasterdata.h"
#include "masterdata/logic/PravidlaCiselniku.h"
#include "output/Word.h"
#include "services/Opravneni.h"
#include "tests/support/CiziZamek.h"
#include "tests/support/KatalogVTestu.h"
#include "tests/support/ModalniKroky.h"
#include "tests/support/OknaVTestu.h"
#include "tests/support/ScriptedMessages.h"
#include "tests/support/TestConnection.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace
{

void katalog(int kod, const QString &obsah, const QString &typ, int delka, int min, int max, const QString &tabulka)
{
    Sql::exec(db(), u"delete from cis00 where kod = ?"_s, {kod});
    Sql::exec(db(), u"insert into cis00 (kod, obsah, typ, delka, min, max, tabulka) values (?, ?, ?, ?, ?, ?, ?)"_s,
              {kod, obsah, typ, delka, min, max, tabulka});
}

void radky21(const QList<int> &kody)
{
    Sql::exec(db(), u"delete from cis21"_s);
    for (int kod : kody)
        Sql::exec(db(), u"insert into cis21 (kod, obsah) values (?, ?)"_s, {kod, u"Dřevina %1"_s.arg(kod)});
}

qint64 id21(int kod)
{
    return Sql::value(db(), u"select id from cis21 where kod = ?"_s, {kod}).toLongLong();
}

QString obsah21(int kod)
{
    return Sql::value(db(), u"select obsah from cis21 where kod = ?"_s, {kod}).toString();
}

// The list 21 prepared as its entry method does, without showing it modally.
std::unique_ptr<TQZ_F_SYS08> otevri21()
{
    return otevriSeznam<TQZ_F_SYS08>(21);
}

// Clicks the catalogue's row of a list number, as the user picks a row.
bool klikniNaKod(TQZ_F_CIS00 &okno, int kod)
{
    for (int radek = 0; radek < okno.model().rowCount(); ++radek) {
        if (okno.model().hodnota(radek, u"kod"_s).toInt() != kod)
            continue;
        const QModelIndex bunka = okno.model().index(radek, 1);
        okno.DBGridSeznam->scrollTo(bunka);
        QTest::mouseClick(okno.DBGridSeznam->viewport(), Qt::LeftButton, {},
                          okno.DBGridSeznam->visualRect(bunka).center());
        return okno.aktualniRadek() == radek;
    }
    return false;
}

QString kodRadku(TQZ_F_SYS08 &okno)
{
    return okno.model().data(okno.model().index(okno.aktualniRadek(), 0)).toString();
}

// cis22 holding just the codes 0 to kolik - 1, written in the caller's
// transaction, and the list of them by code.
DotazSeznamu ciselnikyKody(int kolik = 450)
{
    Sql::exec(db(), u"delete from cis22"_s);
    QSqlQuery vloz = Sql::prepare(db(), u"insert into cis22 (kod, obsah) values (?, 'x')"_s);
    for (int kod = 0; kod < kolik; ++kod)
        Sql::execPrepared(vloz, {kod});
    DotazSeznamu dotaz;
    dotaz.tabulka = u"cis22"_s;
    dotaz.sloupce = {{u"kod"_s, u"Kód"_s, Qt::AlignLeft, {}}};
    dotaz.razeni = {u"kod"_s};
    return dotaz;
}

// The same, written in a transaction of its own.
DotazSeznamu ciselnikyKodyZapsane(int kolik = 450)
{
    Transakce transakce;
    DotazSeznamu dotaz = ciselnikyKody(kolik);
    transakce.commit();
    return dotaz;
}

qint64 idKodu22(int kod)
{
    return Sql::value(db(), u"select id from cis22 where kod = ?"_s, {kod}).toLongLong();
}

// The list, counted, in a grid set up as a list window's.
struct SeznamVMrizce {
    explicit SeznamVMrizce(const DotazSeznamu &dotaz)
    {
        mrizka.setModel(&model);
        napojMrizku(mrizka, model);
        model.nastavDotaz(db(), dotaz);
        model.dopocitej();
    }
    LazyTableModel model;
    QTableView mrizka;
};
} // namespace

// A detail with one field that refers to list 21, as larger windows have.
class DetailSKodem : public DetailOkno
{
public:
    DetailSKodem() : DetailOkno(nullptr)
    {
        pole = new TWqEdit(this);
        nazev = new QLabel(this);
        pridejRadek(u"Dřevina"_s, pole);
        pridejEditor(pole);
        pripojVyberCiselniku(pole, 21, nazev);
    }
    TWqEdit *pole = nullptr;
    QLabel *nazev = nullptr;
    void NactiVetu() override { pole->setText(u"10"_s); }
    bool KontrolaVety() override { return true; }

protected:
    bool zapisVetu() override { return true; }
    QString titulekDetailu() const override { return slovoRezimu(); }
};

class TestCiselniky : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void lazyModelFetchesPagesAndRanks_data();
    void lazyModelFetchesPagesAndRanks();
    void lazyModelColumnsShowTheirOwnFields();
    void lazyModelCountsTheRowsOfItsOwnTransaction();
    void ctrlHomeAndEndGoToTheEndsInTheSameColumn_data();
    void ctrlHomeAndEndGoToTheEndsInTheSameColumn();
    void ctrlHomeAndEndShowTheEndWhereTheCurrentRowIs_data();
    void ctrlHomeAndEndShowTheEndWhereTheCurrentRowIs();
    void draggedScrollBarReadsWhereItIsLetGo();
    void farPageWhereTheHandleIsLetGoIsReadAway();
    void lazyModelReportsAPageItCannotRead_data();
    void lazyModelReportsAPageItCannotRead();
    void tableNameFromCatalogue_data();
    void tableNameFromCatalogue();
    void vatListBecomesDecimal();
    void emptyListOffersOnlyNew();
    void searchPositions_data();
    void searchPositions();
    void searchInALongListKeepsItsPlace();
    void newRowIsSavedAndCurrent();
    void newRowChecks_data();
    void newRowChecks();
    void changeAndItsQuestion();
    void deleteQuestionAndPosition_data();
    void deleteQuestionAndPosition();
    void actionsTakeTheHighlightedRow();
    void lockedRowIsRefused_data();
    void lockedRowIsRefused();
    void noViewRight();
    void gridColumnsKeptPerUser();
    void gridUsesItsWidth();
    void tabLeavesTheGrid();
    void windowsOpenOverTheirOpener();
    void catalogueDetailWindow();
    void sharedTableList();
    void catalogueRules_data();
    void catalogueRules();
    void catalogueMinMaxRounded();
    void cilCiselniku_data();
    void cilCiselniku();
    void catalogueRestartAfterChange();
    void ownListSaveEndsProgram_data();
    void ownListSaveEndsProgram();
    void lookupWindow_data();
    void lookupWindow();
    void pickerFromDetailField_data();
    void pickerFromDetailField();
    void entryPointsRegistered();

private:
    TestDatabase m_database;
};

void TestCiselniky::initTestCase()
{
    VELOR_REQUIRE_ENGINE();
    m_database.createAndConnect();
    katalog(21, u"Dřeviny"_s, u"N"_s, 3, 0, 0, u"cis21"_s);
    katalog(3, u"Měrné jednotky"_s, u"Z"_s, 4, 0, 0, u"cis03"_s);
    katalog(51, u"Kůra"_s, u"Z"_s, 20, 0, 0, u"CIS99"_s);
    prihlas(u"spravce"_s, true);
    // The code-list lookup that a detail field opens with F1.
    RegistrujFrame();
}

void TestCiselniky::init()
{
    prihlas(u"spravce"_s, true);
}

void TestCiselniky::lazyModelFetchesPagesAndRanks_data()
{
    QTest::addColumn<int>("odKodu"); // -1: no condition
    QTest::addColumn<QStringList>("razeni");
    QTest::addColumn<int>("druhuJedna"); // rows more of content "Druh 1"
    QTest::addColumn<int>("mimoKod");    // a code the list's derived table leaves out; -1: the table itself
    QTest::addColumn<bool>("spojena");   // the list joins a second table, whose code (kodj) the order takes
    const QStringList poKodu{u"kod"_s};
    const QStringList poObsahu{u"obsah"_s, u"kod"_s};
    QTest::newRow("whole table") << -1 << poKodu << 0 << -1 << false;
    QTest::newRow("filtered in SQL") << 500 << poKodu << 0 << -1 << false;
    QTest::newRow("shorter than a page") << 900 << poKodu << 0 << -1 << false;
    // The table's value comes before the condition's in the statement's text.
    QTest::newRow("filtered by the table and the condition") << 300 << poKodu << 0 << 777 << false;
    // Rows without a code inside the groups of the first order column, the
    // rows without content one of those groups; then with one group of
    // content many pages long.
    QTest::newRow("two order columns") << -1 << poObsahu << 0 << -1 << false;
    QTest::newRow("two order columns, one large group") << -1 << poObsahu << 6000 << -1 << false;
    // Three and four order columns with no value in some rows of the middle
    // ones (in every group of the first column or only in some), inside
    // groups of the first two that are pages long: a page starts deep inside
    // a group at every level, with or without a value there.
    const QStringList poZbytcich{u"obsah"_s, u"nullif(kod % 4, 0)"_s, u"nullif(kod % 5, 0)"_s};
    QTest::newRow("three order columns, nulls in the middle, large groups")
        << -1 << poZbytcich << 6000 << -1 << false;
    QTest::newRow("four order columns, nulls in the middle, large groups")
        << -1 << (QStringList(poZbytcich) << u"kod"_s) << 6000 << -1 << false;
    QTest::newRow("three order columns, nulls only without a code")
        << -1 << QStringList{u"obsah"_s, u"kod % 4"_s, u"kod % 5"_s} << 6000 << -1 << false;
    // A key of fractions, bound as such: a value that lost its exactness
    // would find no row of its own group.
    QTest::newRow("fractions, then the code")
        << -1 << QStringList{u"cast(kod % 7 as double precision) / 3"_s, u"kod"_s} << 0 << -1 << false;
    // The order goes on into a joined table, whose code is missing for
    // some rows: the key's columns of the list's own table are bounded
    // on their own, the rows without the joined code looked for apart.
    QTest::newRow("order into a joined table")
        << -1 << QStringList{u"obsah"_s, u"kodj"_s, u"kod"_s} << 6000 << -1 << true;
    QTest::newRow("own columns, then a joined table")
        << -1 << QStringList{u"obsah"_s, u"kod"_s, u"kodj"_s} << 6000 << -1 << true;
    // A name in Czech order after the first column, whose order differs
    // from that of the characters' numbers (C, Č, D; small letters with
    // capitals): a bound that lost the collation would misplace pages.
    const QString jmeno = Dialect::of(db()).czechOrder(
        u"case kod % 5 when 0 then 'Čáp' when 1 then 'dub' when 2 then 'Dub' when 3 then 'Cedr' else 'čekanka' end"_s);
    QTest::newRow("a name in Czech order after the first column")
        << -1 << QStringList{u"kod % 2"_s, jmeno, u"kod"_s} << 0 << -1 << false;
}

void TestCiselniky::lazyModelFetchesPagesAndRanks()
{
    QFETCH(int, odKodu);
    QFETCH(QStringList, razeni);
    QFETCH(int, druhuJedna);
    QFETCH(int, mimoKod);
    QFETCH(bool, spojena);
    // 1,000 codes inserted in a scrambled order in three groups of content,
    // one of them without content (longer than a page), and rows without a
    // code, two of them inside those groups; then the further rows of "Druh 1".
    {
        Transakce transakce;
        Sql::exec(db(), u"delete from cis22"_s);
        QSqlQuery vloz = Sql::prepare(db(), u"insert into cis22 (kod, obsah) values (?, ?)"_s);
        const QVariant bezObsahu(QMetaType(QMetaType::QString));
        for (int i = 0; i < 1000; ++i) {
            const int kod = (i * 7919) % 1000;
            Sql::execPrepared(vloz, {kod, kod % 3 == 0 ? bezObsahu : QVariant(u"Druh %1"_s.arg(kod % 3))});
        }
        for (const QVariant &obsah : {bezObsahu, QVariant(u"Bez kódu"_s), QVariant(u"Druh 2"_s)})
            Sql::execPrepared(vloz, {QVariant(QMetaType(QMetaType::Int)), obsah});
        if (druhuJedna > 0)
            Sql::exec(
                db(),
                u"with recursive cisla(i) as (select 1000 union all select i + 1 from cisla where i < ?) "
                "insert into cis22 (kod, obsah) select i, 'Druh 1' from cisla"_s,
                {999 + druhuJedna});
        transakce.commit();
    }
    // The joined table holds the code of every row but each seventh.
    const QString spojeni =
        u"(select c.*, j.kod as kodj from cis22 c left join kody_spojene j on j.id = c.id) seznam"_s;
    if (spojena) {
        Transakce transakce;
        Sql::exec(db(), u"drop table if exists kody_spojene"_s);
        Sql::exec(db(), u"create table kody_spojene (id integer primary key, kod integer)"_s);
        Sql::exec(db(), u"insert into kody_spojene (id, kod) select id, kod from cis22 where id % 7 <> 0"_s);
        transakce.commit();
    }
    DotazSeznamu dotaz;
    const QString bezKodu = u"coalesce(kod, -1) <> ?"_s;
    dotaz.tabulka = spojena       ? spojeni
                    : mimoKod < 0 ? u"cis22"_s
                                  : u"(select * from cis22 where "_s + bezKodu + u") seznam"_s;
    dotaz.sloupce = {{u"kod"_s, u"Kód"_s, Qt::AlignLeft, {}}, {u"obsah"_s, u"Obsah"_s, Qt::AlignLeft, {}}};
    dotaz.razeni = razeni;
    QStringList podminky;
    QVariantList hodnoty;
    if (mimoKod >= 0) {
        podminky << bezKodu;
        hodnoty << mimoKod;
    }
    if (odKodu >= 0) {
        dotaz.podminka = {u"kod >= ? or kod is null"_s, hodnoty + QVariantList{odKodu}};
        podminky << u"(kod >= ? or kod is null)"_s;
        hodnoty << odKodu;
    }
    // The order the engine gives the plain select is the list's.
    QList<qint64> poradi;
    QStringList obsahy;
    {
        QSqlQuery vse =
            Sql::exec(db(),
                      u"select id, obsah from "_s + (spojena ? spojeni : u"cis22"_s) +
                          (podminky.isEmpty() ? QString() : u" where "_s + podminky.join(u" and "_s)) +
                          u" order by "_s + razeni.join(u", "_s) + u", id"_s,
                      hodnoty);
        while (vse.next()) {
            poradi << vse.value(0).toLongLong();
            obsahy << vse.value(1).toString();
        }
    }
    const int celkem = static_cast<int>(poradi.size());
    const int stranek = (celkem + LazyTableModel::VelikostStranky - 1) / LazyTableModel::VelikostStranky;

    // The first page comes before any count; a longer list is counted once
    // the event loop runs, a shorter one needs no count.
    LazyTableModel model;
    model.nastavDotaz(db(), dotaz);
    QCOMPARE(model.nactenychStranek(), 1);
    QCOMPARE(model.rowCount(), std::min(celkem, LazyTableModel::VelikostStranky));
    QCOMPARE(model.pocetZnam(), celkem < LazyTableModel::VelikostStranky);
    QTRY_COMPARE(model.rowCount(), celkem);
    QVERIFY(model.pocetZnam());

    // Read forward (each page after the last row of the one before it) and
    // backward (the last page read backwards from the end, then each page
    // before the first row of the one after it), every row is in its place,
    // read once.
    for (int radek = 0; radek < celkem; ++radek) {
        QCOMPARE(model.idRadku(radek), poradi.at(radek));
        QCOMPARE(model.data(model.index(radek, 1)).toString(), obsahy.at(radek));
    }
    QCOMPARE(model.nactenychStranek(), stranek);
    LazyTableModel pozpatku;
    pozpatku.nastavDotaz(db(), dotaz);
    pozpatku.dopocitej();
    QCOMPARE(pozpatku.rowCount(), celkem);
    for (int radek = celkem - 1; radek >= 0; --radek)
        QCOMPARE(pozpatku.idRadku(radek), poradi.at(radek));
    QCOMPARE(pozpatku.nactenychStranek(), stranek);
    // A page with no page read next to it is read by its offset from the
    // nearer end of a counted list.
    for (const int radek : {celkem / 2 - 1, 2 * LazyTableModel::VelikostStranky + 1,
                            celkem - 2 * LazyTableModel::VelikostStranky - 1}) {
        if (radek < 2 * LazyTableModel::VelikostStranky || radek >= celkem)
            continue;
        LazyTableModel skok;
        skok.nastavDotaz(db(), dotaz);
        skok.dopocitej();
        QCOMPARE(skok.idRadku(radek), poradi.at(radek));
        QCOMPARE(skok.nactenychStranek(), 2);
    }

    // Positioning in a list just opened shows the list around the row, read
    // by key; once the list is counted the row stands at its place, among
    // the same neighbours, and the whole list reads in order from there.
    QList<int> mista = {0, 1, 199, 200, 201, 399, 400, celkem / 2, celkem - 201, celkem - 200, celkem - 1};
    for (int radek = 0; radek < celkem; radek += std::max(97, celkem / 10))
        mista << radek;
    for (const int radek : std::as_const(mista)) {
        if (radek < 0 || radek >= celkem)
            continue;
        LazyTableModel otevreny;
        otevreny.nastavDotaz(db(), dotaz);
        const int hned = otevreny.radekId(poradi.at(radek));
        QVERIFY(hned >= 0);
        QCOMPARE(otevreny.idRadku(hned), poradi.at(radek));
        if (radek > 0)
            QCOMPARE(otevreny.idRadku(hned - 1), poradi.at(radek - 1));
        if (radek + 1 < celkem && hned + 1 < otevreny.rowCount())
            QCOMPARE(otevreny.idRadku(hned + 1), poradi.at(radek + 1));
        QVERIFY(otevreny.nactenychStranek() <= 3);
        const QPersistentModelIndex misto = otevreny.index(hned, 0);
        QTRY_VERIFY(otevreny.pocetZnam());
        QCOMPARE(otevreny.rowCount(), celkem);
        QCOMPARE(misto.row(), radek);
        QCOMPARE(otevreny.radekId(poradi.at(radek)), radek);
        for (int i = 0; i < celkem; ++i)
            QCOMPARE(otevreny.idRadku(i), poradi.at(i));
    }
    // A counted list positions on a row it has not read the same way,
    // without counting first: the row among its neighbours at once, at its
    // place once counted again.
    for (const int radek : std::as_const(mista)) {
        if (radek < 0 || radek >= celkem)
            continue;
        LazyTableModel spocitany;
        spocitany.nastavDotaz(db(), dotaz);
        spocitany.dopocitej();
        const int hned = spocitany.radekId(poradi.at(radek));
        QCOMPARE(spocitany.idRadku(hned), poradi.at(radek));
        QVERIFY(spocitany.nactenychStranek() <= 3);
        const QPersistentModelIndex misto = spocitany.index(hned, 0);
        QTRY_VERIFY(spocitany.pocetZnam());
        QCOMPARE(spocitany.rowCount(), celkem);
        QCOMPARE(misto.row(), radek);
    }
    // The end of a list just opened is read backwards, before any count;
    // once counted, its last row stands at the end.
    LazyTableModel konec;
    konec.nastavDotaz(db(), dotaz);
    const int posledni = konec.naKonec();
    for (int i = 0; i < std::min(celkem, LazyTableModel::VelikostStranky + 1); ++i)
        QCOMPARE(konec.idRadku(posledni - i), poradi.at(celkem - 1 - i));
    QVERIFY(konec.nactenychStranek() <= 3);
    const QPersistentModelIndex naKonci = konec.index(posledni, 0);
    QTRY_VERIFY(konec.pocetZnam());
    QCOMPARE(naKonci.row(), celkem - 1);
    QCOMPARE(konec.rowCount(), celkem);
    // The model that read every row answers from them.
    for (int radek = 0; radek < celkem; ++radek)
        QCOMPARE(model.radekId(poradi.at(radek)), radek);
    // An id outside the list has no row (code 3 lies outside where the
    // list is filtered; where it is listed, the positions above cover it).
    const qint64 kodTri = Sql::value(db(), u"select id from cis22 where kod = 3"_s).toLongLong();
    LazyTableModel spocitany;
    spocitany.nastavDotaz(db(), dotaz);
    spocitany.dopocitej();
    if (!poradi.contains(kodTri))
        QCOMPARE(spocitany.radekId(kodTri), -1);
    QCOMPARE(spocitany.radekId(-5), -1);
}

// A list read inside a transaction counts the rows that transaction wrote,
// which another connection would not see.
void TestCiselniky::lazyModelColumnsShowTheirOwnFields()
{
    {
        Transakce transakce;
        Sql::exec(db(), u"delete from cis22"_s);
        Sql::exec(db(), u"insert into cis22 (kod, obsah) values (7, 'Sedm'), (3, 'Tři')"_s);
        transakce.commit();
    }
    // A computed column stands between two fetched ones and reads a field
    // that a later column shows; each column shows its own value.
    DotazSeznamu dotaz;
    dotaz.tabulka = u"cis22"_s;
    SloupecSeznamu dvojnasobek{u"dvojnasobek"_s, u"Dvojnásobek"_s, Qt::AlignRight, {}, {}};
    dvojnasobek.vypocet = [](const std::function<QVariant(const QString &)> &pole) {
        return QString::number(pole(u"kod"_s).toInt() * 2);
    };
    const auto cislo = [](const QVariant &v) { return u"č. "_s + v.toString(); };
    dotaz.sloupce = {{u"obsah"_s, u"Obsah"_s, Qt::AlignLeft, {}, {}},
                     dvojnasobek,
                     {u"kod"_s, u"Kód"_s, Qt::AlignLeft, cislo, {}}};
    // Ordered by another field than the last column's, which the rows hold after their fields.
    dotaz.razeni = {u"obsah"_s};
    LazyTableModel model;
    model.nastavDotaz(db(), dotaz);
    QCOMPARE(model.rowCount(), 2);
    const QList<QStringList> radky = {{u"Sedm"_s, u"14"_s, u"č. 7"_s}, {u"Tři"_s, u"6"_s, u"č. 3"_s}};
    for (int radek = 0; radek < 2; ++radek)
        for (int sloupec = 0; sloupec < 3; ++sloupec)
            QCOMPARE(model.data(model.index(radek, sloupec)).toString(), radky.at(radek).at(sloupec));
    QCOMPARE(model.hodnota(1, u"OBSAH"_s).toString(), u"Tři"_s);
    QVERIFY(!model.data(model.index(0, 3)).isValid());
}

void TestCiselniky::lazyModelCountsTheRowsOfItsOwnTransaction()
{
    Transakce transakce;
    const DotazSeznamu dotaz = ciselnikyKody();
    LazyTableModel model;
    model.nastavDotaz(db(), dotaz);
    QTRY_VERIFY(model.pocetZnam());
    QCOMPARE(model.rowCount(), 450);
    QCOMPARE(model.idRadku(449), Sql::value(db(), u"select id from cis22 where kod = 449"_s).toLongLong());
}

// Ctrl+End and Ctrl+Home in a grid over a list go to the list's last and
// first row (not to the last or first row read while it is not counted yet)
// and keep the column (the grid alone would go to the last or first column).
// The last row stays last once the count arrives.
void TestCiselniky::ctrlHomeAndEndGoToTheEndsInTheSameColumn_data()
{
    QTest::addColumn<bool>("spocitany");
    QTest::newRow("not counted yet") << false;
    QTest::newRow("counted") << true;
}

void TestCiselniky::ctrlHomeAndEndGoToTheEndsInTheSameColumn()
{
    QFETCH(bool, spocitany);
    DotazSeznamu dotaz = ciselnikyKodyZapsane();
    dotaz.sloupce.push_back({u"obsah"_s, u"Obsah"_s, Qt::AlignLeft, {}, {}});
    dotaz.sloupce.push_back({u"kod"_s, u"Kód znovu"_s, Qt::AlignLeft, {}, {}});
    LazyTableModel model;
    QTableView mrizka;
    mrizka.setModel(&model);
    skokyNaKraje(mrizka, model);
    model.nastavDotaz(db(), dotaz);
    if (spocitany)
        model.dopocitej();
    QCOMPARE(model.pocetZnam(), spocitany);
    mrizka.setCurrentIndex(model.index(3, 1));
    QTest::keyClick(&mrizka, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(model.idRadku(mrizka.currentIndex().row()), idKodu22(449));
    QCOMPARE(mrizka.currentIndex().row(), model.rowCount() - 1);
    QCOMPARE(mrizka.currentIndex().column(), 1);
    QTest::keyClick(&mrizka, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(mrizka.currentIndex().row(), 0);
    QCOMPARE(model.idRadku(0), idKodu22(0));
    QCOMPARE(mrizka.currentIndex().column(), 1);
    QTest::keyClick(&mrizka, Qt::Key_End, Qt::ControlModifier);
    QTRY_VERIFY(model.pocetZnam());
    QCOMPARE(model.rowCount(), 450);
    QCOMPARE(mrizka.currentIndex().row(), 449);
    QCOMPARE(model.idRadku(449), idKodu22(449));
}

// Ctrl+Home and Ctrl+End show the list's end even where the current row is
// already there and the grid was scrolled away from it (the scroll bar's
// handle dragged elsewhere).
void TestCiselniky::ctrlHomeAndEndShowTheEndWhereTheCurrentRowIs_data()
{
    QTest::addColumn<bool>("naKonec");
    QTest::newRow("Ctrl+Home") << false;
    QTest::newRow("Ctrl+End") << true;
}

void TestCiselniky::ctrlHomeAndEndShowTheEndWhereTheCurrentRowIs()
{
    QFETCH(bool, naKonec);
    SeznamVMrizce seznam(ciselnikyKodyZapsane());
    QTableView &mrizka = seznam.mrizka;
    mrizka.resize(400, 300);
    mrizka.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mrizka));
    const int kraj = naKonec ? seznam.model.rowCount() - 1 : 0;
    mrizka.setCurrentIndex(seznam.model.index(kraj, 0));
    QScrollBar *posuvnik = mrizka.verticalScrollBar();
    posuvnik->setValue((posuvnik->minimum() + posuvnik->maximum()) / 2);
    QVERIFY(!mrizka.viewport()->rect().intersects(mrizka.visualRect(mrizka.currentIndex())));
    QTest::keyClick(&mrizka, naKonec ? Qt::Key_End : Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(mrizka.currentIndex().row(), kraj);
    QCOMPARE(posuvnik->value(), naKonec ? posuvnik->maximum() : posuvnik->minimum());
}

// While the scroll bar's handle is dragged, the rows it passes over show
// empty and are not read unless they lie next to rows read (read by key,
// that takes no longer far down a list); those read before still show.
// Where it is let go, the rows are read.
void TestCiselniky::draggedScrollBarReadsWhereItIsLetGo()
{
    SeznamVMrizce seznam(ciselnikyKodyZapsane());
    LazyTableModel &model = seznam.model;
    QCOMPARE(model.rowCount(), 450);
    const int nactenych = model.nactenychStranek();
    QScrollBar *posuvnik = seznam.mrizka.verticalScrollBar();
    posuvnik->setSliderDown(true);
    QCOMPARE(model.idRadku(449), 0);
    QVERIFY(!model.data(model.index(449, 0)).isValid());
    QCOMPARE(model.idRadku(5), idKodu22(5));
    QCOMPARE(model.nactenychStranek(), nactenych);
    QCOMPARE(model.idRadku(300), idKodu22(300));
    QCOMPARE(model.nactenychStranek(), nactenych + 1);
    posuvnik->setSliderDown(false);
    model.obnov();
    model.dopocitej();
    QCOMPARE(model.idRadku(0), idKodu22(0));
    posuvnik->setSliderDown(true);
    QCOMPARE(model.idRadku(449), 0);
    posuvnik->setSliderDown(false);
    QCOMPARE(model.idRadku(449), idKodu22(449));
}

// Let go far from both ends of a long list, the handle's page is read by
// key once the key before it has been read by its offset on another
// thread: until then it shows empty, and a new drag drops the read. Far
// from the start the key is counted from the start, else from the end.
void TestCiselniky::farPageWhereTheHandleIsLetGoIsReadAway()
{
    const int kolik = 4000;
    SeznamVMrizce seznam(ciselnikyKodyZapsane(kolik));
    const LazyTableModel &model = seznam.model;
    seznam.mrizka.show();
    QVERIFY(QTest::qWaitForWindowExposed(&seznam.mrizka));
    QScrollBar *posuvnik = seznam.mrizka.verticalScrollBar();
    const auto pustNa = [posuvnik](int radek) {
        posuvnik->setSliderDown(true);
        posuvnik->setValue(radek);
        posuvnik->setSliderDown(false);
    };
    QVERIFY(1200 > LazyTableModel::PosunCtenyHned);
    QVERIFY(kolik - 2400 - LazyTableModel::VelikostStranky > LazyTableModel::PosunCtenyHned);
    pustNa(1200);
    QCOMPARE(model.idRadku(1205), 0);
    posuvnik->setSliderDown(true);
    QTest::qWait(300);
    QCOMPARE(model.idRadku(1205), 0);
    posuvnik->setSliderDown(false);
    QTRY_COMPARE(model.idRadku(1205), idKodu22(1205));
    pustNa(2400);
    QCOMPARE(model.idRadku(2405), 0);
    QTRY_COMPARE(model.idRadku(2405), idKodu22(2405));
    for (const int radek : {2400, 2599, 2399, 2600})
        QCOMPARE(model.idRadku(radek), idKodu22(radek));
}

void TestCiselniky::lazyModelReportsAPageItCannotRead_data()
{
    QTest::addColumn<QString>("chybi");
    QTest::newRow("first page") << u"first page"_s;
    QTest::newRow("count") << u"count"_s;
    QTest::newRow("later page") << u"later page"_s;
}

// A first page that cannot be read fails the opening of the list (its caller
// reports it); a count or a later page that cannot be read leaves the list
// as far as it was read, and the error reaches the user once the grid has
// finished painting instead of vanishing.
void TestCiselniky::lazyModelReportsAPageItCannotRead()
{
    QFETCH(QString, chybi);
    const QString tabulka = u"zkouska_stranek"_s;
    Sql::exec(db(), u"drop table if exists "_s + tabulka);
    Sql::exec(db(), u"create table "_s + tabulka + u" (id integer primary key, kod integer)"_s);
    {
        Transakce transakce;
        QSqlQuery vloz = Sql::prepare(db(), u"insert into "_s + tabulka + u" (id, kod) values (?, ?)"_s);
        for (int i = 1; i <= 250; ++i)
            Sql::execPrepared(vloz, {i, i});
        transakce.commit();
    }
    DotazSeznamu dotaz;
    dotaz.tabulka = tabulka;
    dotaz.sloupce = {{chybi == u"first page"_s ? u"zadny_sloupec"_s : u"kod"_s, u"Kód"_s, Qt::AlignLeft, {}}};
    dotaz.razeni = {u"kod"_s};
    ScriptedMessages zpravy;
    LazyTableModel model;
    if (chybi == u"first page"_s) {
        try {
            model.nastavDotaz(db(), dotaz);
            QFAIL("the list opened without its first page");
        } catch (const VelorError &chyba) {
            QVERIFY(chyba.zprava().contains(u"zadny_sloupec"_s, Qt::CaseInsensitive));
        }
        QCOMPARE(model.rowCount(), 0);
        QTest::qWait(10);
        QCOMPARE(zpravy.shown().size(), 0);
        Sql::exec(db(), u"drop table "_s + tabulka);
        return;
    }
    model.nastavDotaz(db(), dotaz);
    QCOMPARE(model.rowCount(), LazyTableModel::VelikostStranky);
    if (chybi == u"later page"_s)
        QTRY_COMPARE(model.rowCount(), 250);
    Sql::exec(db(), u"drop table "_s + tabulka);
    if (chybi == u"later page"_s) {
        QVERIFY(model.data(model.index(230, 0)).toString().isEmpty());
        QCOMPARE(zpravy.shown().size(), 0);
    }
    QTRY_COMPARE(zpravy.shown().size(), 1);
    QVERIFY(zpravy.shown().first().text.contains(tabulka, Qt::CaseInsensitive));
    // The rows read before stay.
    QCOMPARE(model.data(model.index(10, 0)).toString(), u"11"_s);
    QCOMPARE(model.rowCount(), chybi == u"count"_s ? LazyTableModel::VelikostStranky : 250);
}

void TestCiselniky::tableNameFromCatalogue_data()
{
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<bool>("prijata");
    QTest::newRow("own table") << u"cis21"_s << true;
    QTest::newRow("upper case") << u"CIS21"_s << true;
    QTest::newRow("no such table") << u"cis40"_s << false;
    QTest::newRow("statement appended") << u"cis21;drop table x"_s << false;
    QTest::newRow("condition appended") << u"cis21 where 1=1"_s << false;
    QTest::newRow("quoted") << u"\"cis21\""_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("user table") << u"cis12"_s << false;
    QTest::newRow("user table in upper case") << u"CIS12"_s << false;
    QTest::newRow("table that is no code list") << u"cenik"_s << false;
    QTest::newRow("server catalogue") << u"pg_authid"_s << false;
    QTest::newRow("embedded catalogue") << u"sqlite_master"_s << false;
}

void TestCiselniky::tableNameFromCatalogue()
{
    QFETCH(QString, tabulka);
    QFETCH(bool, prijata);
    radky21({10});
    katalog(41, u"Zkouška"_s, u"N"_s, 3, 0, 0, tabulka);
    QCOMPARE(JeTabulkaCiselniku(tabulka), prijata);
    // The lookups by the catalogue reach no other table either (the user
    // table's password hashes above all).
    if (prijata)
        QCOMPARE(HodnotaCiselniku(41, u"10"_s, QString(), true), u"Dřevina 10"_s);
    else
        QVERIFY_THROWS_EXCEPTION(VelorError, HodnotaCiselniku(41, u"10"_s, u"heslo"_s, true));

    ScriptedMessages zpravy;
    TQZ_F_SYS08 okno(nullptr, 41);
    QCOMPARE(okno.Priprav(), prijata);
    if (prijata) {
        QCOMPARE(okno.model().rowCount(), 1);
        QVERIFY(zpravy.shown().isEmpty());
    } else {
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY(zpravy.shown().first().text.contains(u"Chyba číslo: ERR4628"_s));
    }

    zpravy.clear();
    TQZ_F_SYS07 prehled(nullptr);
    prehled.Ciselnik = 41;
    prehled.Kod = u"10"_s;
    QCOMPARE(prehled.Priprav(), prijata);
    if (!prijata) {
        QCOMPARE(zpravy.shown().size(), 1);
        QVERIFY(zpravy.shown().first().text.contains(u"Chyba číslo: ERR4605"_s));
    }
    // Nothing of the name ran as SQL.
    QVERIFY(Sql::exists(db(), u"select id from cis00 where kod = 21"_s));
    Sql::exec(db(), u"delete from cis00 where kod = 41"_s);
}

void TestCiselniky::vatListBecomesDecimal()
{
    katalog(2, u"Sazby DPH"_s, u"N"_s, 5, 0, 0, u"cis02"_s);
    Sql::exec(db(), u"delete from cis02"_s);
    Sql::exec(db(), u"insert into cis02 (kod, obsah) values (21, 'Základní'), (12.5, 'Snížená')"_s);
    auto okno = std::make_unique<TQZ_F_SYS08>(nullptr, 2);
    QVERIFY(okno->Priprav());
    QCOMPARE(okno->Popis.typ, u"F"_s);
    QCOMPARE(Sql::value(db(), u"select typ from cis00 where kod = 2"_s).toString(), u"F"_s);
    QVERIFY(okno->EditKODF->isVisibleTo(okno.get()));
    QCOMPARE(okno->model().data(okno->model().index(0, 0)).toString(), u"12,5"_s);
    QCOMPARE(okno->model().data(okno->model().index(1, 0)).toString(), u"21"_s);
    // A decimal code typed with the comma finds its row.
    okno->EditKODF->setText(u"13"_s);
    okno->Vyhledej();
    QCOMPARE(okno->Klic.kod, u"21"_s);
}

void TestCiselniky::emptyListOffersOnlyNew()
{
    radky21({});
    auto okno = otevri21();
    QVERIFY(okno);
    QCOMPARE(okno->model().rowCount(), 0);
    QVERIFY(!okno->PanelVYBER->isVisible());
    QVERIFY(!okno->ButtonNastav->isVisible());
    QVERIFY(okno->ANovy->isEnabled());
    QVERIFY(!okno->ADetail->isEnabled());
    QVERIFY(!okno->AOprava->isEnabled());
    QVERIFY(!okno->AZruseni->isEnabled());
    // Enter in the grid opens nothing.
    ModalniKroky kroky({});
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    QVERIFY(kroky.hotovo());
}

void TestCiselniky::searchPositions_data()
{
    QTest::addColumn<QString>("hledany");
    QTest::addColumn<QString>("nalezeny");
    QTest::newRow("exact code") << u"20"_s << u"20"_s;
    QTest::newRow("between codes") << u"25"_s << u"30"_s;
    QTest::newRow("beyond the last goes to the first") << u"99"_s << u"10"_s;
    QTest::newRow("empty is 0") << QString() << u"10"_s;
}

void TestCiselniky::searchPositions()
{
    QFETCH(QString, hledany);
    QFETCH(QString, nalezeny);
    radky21({10, 20, 30, 40});
    auto okno = otevri21();
    QVERIFY(okno);
    QCOMPARE(kodRadku(*okno), u"10"_s);
    okno->EditKODN->setText(hledany);
    QTest::keyClick(okno->EditKODN, Qt::Key_Return);
    QCOMPARE(kodRadku(*okno), nalezeny);
    QCOMPARE(okno->Klic.kod, nalezeny);
    QCOMPARE(okno->EditKODN->text(), nalezeny);
    // Typing in the grid goes to the search edit.
    okno->DBGridSeznam->setFocus();
    QTest::keyClick(okno->DBGridSeznam, '3');
    QCOMPARE(okno->EditKODN->text(), u"3"_s);
}

// A search in a list of many pages stands on the row found at once, before
// the list is counted, and stays on it, in view, when the rows around it
// arrive.
void TestCiselniky::searchInALongListKeepsItsPlace()
{
    {
        Transakce transakce;
        Sql::exec(db(), u"delete from cis21"_s);
        QSqlQuery vloz = Sql::prepare(db(), u"insert into cis21 (kod, obsah) values (?, ?)"_s);
        for (int i = 0; i < 999; ++i) {
            const int kod = (i * 7919) % 999 + 1;
            Sql::execPrepared(vloz, {kod, u"Dřevina %1"_s.arg(kod)});
        }
        transakce.commit();
    }
    auto okno = otevri21();
    QVERIFY(okno);
    QTRY_COMPARE(okno->model().rowCount(), 999);
    okno->EditKODN->setText(u"600"_s);
    QTest::keyClick(okno->EditKODN, Qt::Key_Return);
    QCOMPARE(kodRadku(*okno), u"600"_s);
    QCOMPARE(okno->Klic.kod, u"600"_s);
    QTRY_VERIFY(okno->model().pocetZnam());
    QCOMPARE(okno->model().rowCount(), 999);
    QCOMPARE(okno->aktualniRadek(), 599);
    QCOMPARE(kodRadku(*okno), u"600"_s);
    const QRect bunka = okno->DBGridSeznam->visualRect(okno->DBGridSeznam->currentIndex());
    QVERIFY(okno->DBGridSeznam->viewport()->rect().contains(bunka.center()));
    QCOMPARE(okno->model().data(okno->model().index(598, 0)).toString(), u"599"_s);
    QCOMPARE(okno->model().data(okno->model().index(0, 0)).toString(), u"1"_s);
}

void TestCiselniky::newRowIsSavedAndCurrent()
{
    radky21({10, 20, 30});
    auto okno = otevri21();
    QVERIFY(okno);
    ModalniKroky kroky({[](QWidget *w) {
        auto *detail = jako<TQZ_F_SYS08D>(w);
        QCOMPARE(detail->windowTitle(), u"Detail číselníku 21  - Dřeviny nová"_s);
        QVERIFY(!detail->EditKODN->Cteni());
        detail->EditKODN->setText(u"15"_s);
        detail->EditOBSAH->setText(u"Modřín"_s);
        QTest::keyClick(detail->EditOBSAH, Qt::Key_F2);
    }});
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F5);
    QVERIFY(kroky.hotovo());
    QCOMPARE(obsah21(15), u"Modřín"_s);
    QCOMPARE(Sql::value(db(), u"select uziv from cis21 where kod = 15"_s).toString(), u"spravce"_s);
    QCOMPARE(kodRadku(*okno), u"15"_s);
    QCOMPARE(okno->model().rowCount(), 4);
    QVERIFY(okno->Zmeneno);
}

void TestCiselniky::newRowChecks_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("obsah");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("existing code") << u"20"_s << u"Jedle"_s << u"Zadaný kód již existuje!"_s;
    QTest::newRow("empty name") << u"25"_s << u"  "_s << u"Zadejte obsah!"_s;
    QTest::newRow("empty code is 0, which exists") << QString() << u"Nula"_s << u"Zadaný kód již existuje!"_s;
}

void TestCiselniky::newRowChecks()
{
    QFETCH(QString, kod);
    QFETCH(QString, obsah);
    QFETCH(QString, chyba);
    radky21({0, 10, 20});
    auto okno = otevri21();
    QVERIFY(okno);
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    QString ukazano;
    bool otevreno = false;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_SYS08D>(w);
        detail->EditKODN->setText(kod);
        detail->EditOBSAH->setText(obsah);
        detail->AUloz->trigger();
        ukazano = detail->StatusBar->JeChyba() ? detail->StatusBar->TextChyba() : QString();
        otevreno = detail->isVisible();
        QTest::keyClick(detail, Qt::Key_Escape);
    }});
    okno->ANovy->trigger();
    QVERIFY(kroky.hotovo());
    QCOMPARE(ukazano, chyba);
    QVERIFY(otevreno);
    QCOMPARE(Sql::value(db(), u"select count(*) from cis21"_s).toInt(), 3);
    // Leaving after typing asked the change question, answered Yes.
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, OtazkaZmeny);
}

void TestCiselniky::changeAndItsQuestion()
{
    radky21({10, 20, 30});
    auto okno = otevri21();
    QVERIFY(okno);
    okno->EditKODN->setText(u"20"_s);
    okno->Vyhledej();
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::No);
    bool poNeOtevreno = false;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_SYS08D>(w);
        QVERIFY(detail->EditKODN->Cteni());
        QVERIFY(!detail->EditOBSAH->Cteni());
        detail->EditOBSAH->setText(u"Jedle bělokorá"_s);
        // No to the question keeps the typed value; then it is saved.
        detail->reject();
        poNeOtevreno = detail->isVisible() && detail->EditOBSAH->text() == u"Jedle bělokorá"_s;
        detail->AUloz->trigger();
    }});
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F6);
    QVERIFY(kroky.hotovo());
    QVERIFY(poNeOtevreno);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, OtazkaZmeny);
    QCOMPARE(obsah21(20), u"Jedle bělokorá"_s);
    QCOMPARE(kodRadku(*okno), u"20"_s);

    // Viewing never asks, and the lock of the change was released.
    zpravy.clear();
    ModalniKroky prohlizeni({[](QWidget *w) {
        auto *detail = jako<TQZ_F_SYS08D>(w);
        QVERIFY(detail->EditOBSAH->Cteni());
        QVERIFY(!detail->AUloz->isEnabled());
        QTest::keyClick(detail, Qt::Key_Escape);
    }});
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_Return);
    QVERIFY(prohlizeni.hotovo());
    QVERIFY(zpravy.shown().isEmpty());
    QVERIFY(!RowLock::isHeldElsewhere(db(), u"cis21"_s, id21(20)));
}

void TestCiselniky::deleteQuestionAndPosition_data()
{
    QTest::addColumn<int>("kod");
    QTest::addColumn<bool>("ano");
    QTest::addColumn<QString>("potom");
    QTest::newRow("answered No") << 20 << false << u"20"_s;
    QTest::newRow("middle row: the next one follows") << 20 << true << u"30"_s;
    QTest::newRow("last row: the first one follows") << 30 << true << u"10"_s;
}

void TestCiselniky::deleteQuestionAndPosition()
{
    QFETCH(int, kod);
    QFETCH(bool, ano);
    QFETCH(QString, potom);
    radky21({10, 20, 30});
    auto okno = otevri21();
    QVERIFY(okno);
    okno->EditKODN->setText(QString::number(kod));
    okno->Vyhledej();
    ScriptedMessages zpravy;
    zpravy.answer(ano ? QMessageBox::Yes : QMessageBox::No);
    QTest::keyClick(okno->DBGridSeznam, Qt::Key_F7);
    QCOMPARE(zpravy.shown().size(), 1);
    const ZpravaOkna &otazka = zpravy.shown().first();
    QCOMPARE(otazka.caption, u"Vymazání položky"_s);
    QCOMPARE(otazka.text, u"Chcete opravdu vymazat položku: \n\n%1\n\nDřevina %1 ?"_s.arg(kod));
    QCOMPARE(otazka.defaultButton, QMessageBox::No);
    QCOMPARE(Sql::exists(db(), u"select id from cis21 where kod = ?"_s, {kod}), !ano);
    QCOMPARE(kodRadku(*okno), potom);
    QCOMPARE(okno->Zmeneno, ano);
}

// A row clicked in the grid is the one the actions act on, and the search
// field shows its code; a code typed there without searching changes nothing.
void TestCiselniky::actionsTakeTheHighlightedRow()
{
    radky21({10, 20, 30});
    auto okno = otevri21();
    QVERIFY(okno);
    const QModelIndex bunka = okno->model().index(2, 1);
    QTest::mouseClick(okno->DBGridSeznam->viewport(), Qt::LeftButton, {},
                      okno->DBGridSeznam->visualRect(bunka).center());
    QCOMPARE(kodRadku(*okno), u"30"_s);
    QCOMPARE(okno->EditKODN->text(), u"30"_s);
    okno->EditKODN->setFocus();
    okno->EditKODN->selectAll();
    QTest::keyClicks(okno->EditKODN, u"10"_s);

    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::No);
    QTest::keyClick(okno->EditKODN, Qt::Key_F7);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat položku: \n\n30\n\nDřevina 30 ?"_s);

    QString upraveny;
    ModalniKroky oprava({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_SYS08D>(w);
        upraveny = detail->EditKODN->text();
        QTest::keyClick(detail, Qt::Key_Escape);
    }});
    okno->EditKODN->setText(u"10"_s);
    QTest::keyClick(okno->EditKODN, Qt::Key_F6);
    QVERIFY(oprava.hotovo());
    QCOMPARE(upraveny, u"30"_s);
}

void TestCiselniky::lockedRowIsRefused_data()
{
    QTest::addColumn<int>("akce");
    QTest::newRow("change") << int(AkceUpdate);
    QTest::newRow("delete") << int(AkceDelete);
}

void TestCiselniky::lockedRowIsRefused()
{
    QFETCH(int, akce);
    radky21({10, 20});
    auto okno = otevri21();
    QVERIFY(okno);
    CiziZamek zamek(m_database.settings(), u"cis21"_s, id21(10));
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky zadnyDetail({});
    okno->ProvedAkci(static_cast<TTypAkce>(akce));
    QVERIFY(zadnyDetail.hotovo());
    QVERIFY(!zpravy.shown().isEmpty());
    QCOMPARE(zpravy.shown().last().text, ZamcenaVeta);
    QCOMPARE(zpravy.shown().last().caption, u"Upozornění"_s);
    QVERIFY(Sql::exists(db(), u"select id from cis21 where kod = 10"_s));
    QVERIFY(!okno->Zmeneno);
    // Viewing the same row opens normally.
    ModalniKroky prohlizeni({[](QWidget *w) { jako<TQZ_F_SYS08D>(w)->reject(); }});
    okno->ProvedAkci(AkceDetail);
    QVERIFY(prohlizeni.hotovo());
}

void TestCiselniky::noViewRight()
{
    radky21({10});
    prihlas(u"host"_s, false);
    ScriptedMessages zpravy;
    TQZ_F_SYS08 okno(nullptr, 21);
    QVERIFY(!okno.Priprav());
    QVERIFY(!okno.CiselnikXXSpust());
    QCOMPARE(zpravy.shown().size(), 2);
    QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
    TQZ_F_CIS00 katalogOkno(nullptr);
    QVERIFY(!katalogOkno.Spust());
    QCOMPARE(zpravy.shown().last().text, ZakazVstupu);
}

void TestCiselniky::gridColumnsKeptPerUser()
{
    radky21({10});
    {
        auto okno = otevri21();
        QVERIFY(okno);
        // The code column is the code's length plus one in font sizes.
        QCOMPARE(okno->DBGridSeznam->columnWidth(0),
                 std::max(okno->DBGridSeznam->font().pointSize() * 4,
                          okno->DBGridSeznam->horizontalHeader()->minimumSectionSize()));
        okno->DBGridSeznam->setColumnWidth(1, 333);
        okno->reject();
    }
    auto znovu = otevri21();
    QVERIFY(znovu);
    // The width the user gave; the last text column may be wider to fill the grid.
    QCOMPARE(znovu->DBGridSeznam->vlastniSirka(1), 333);
    QVERIFY(znovu->DBGridSeznam->columnWidth(1) >= 333);
    Sql::exec(db(), u"delete from cis90"_s);
}

// The grid of a list: the name column fills the width the code column
// leaves, numbers stand right, every row is one line, and a name too long
// for its cell is cut and shown whole in the tooltip.
void TestCiselniky::gridUsesItsWidth()
{
    const QString dlouhy = u"Dřevina s dlouhým názvem, který se do okna nevejde"_s;
    Sql::exec(db(), u"delete from cis21"_s);
    Sql::exec(db(), u"delete from cis90"_s);
    Sql::exec(db(), u"insert into cis21 (kod, obsah) values (10, ?), (20, ?)"_s, {dlouhy, u"Jedle"_s});
    auto okno = otevri21();
    QVERIFY(okno);
    TWqDBGrid *mrizka = okno->DBGridSeznam;
    QCOMPARE(mrizka->horizontalHeader()->length(), mrizka->viewport()->width());
    okno->resize(okno->width() + 150, okno->height());
    QTRY_COMPARE(mrizka->horizontalHeader()->length(), mrizka->viewport()->width());
    // Narrowed by the user, the name column still fills a narrow window, in
    // which the long name no longer fits its cell.
    mrizka->horizontalHeader()->resizeSection(1, 60);
    QCOMPARE(mrizka->vlastniSirka(1), 60);
    okno->resize(okno->minimumSizeHint().width(), okno->height());
    QTRY_COMPARE(mrizka->horizontalHeader()->length(), mrizka->viewport()->width());
    QVERIFY(mrizka->fontMetrics().horizontalAdvance(dlouhy) > mrizka->columnWidth(1));

    const auto vodorovne = [&](int sloupec) {
        return mrizka->model()->index(0, sloupec).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
               Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(vodorovne(0), Qt::AlignRight);
    QCOMPARE(vodorovne(1), Qt::AlignLeft);
    QVERIFY(mrizka->rowHeight(0) < 2 * mrizka->fontMetrics().height());

    const auto tip = [&](int radek) {
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        const QPoint misto = mrizka->visualRect(mrizka->model()->index(radek, 1)).center();
        QHelpEvent udalost(QEvent::ToolTip, misto, mrizka->viewport()->mapToGlobal(misto));
        QApplication::sendEvent(mrizka->viewport(), &udalost);
    };
    tip(0);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), dlouhy);
    tip(1);
    QVERIFY(!QToolTip::isVisible());
}

// Tab leaves the grid for the search field and the buttons; the row stays.
void TestCiselniky::tabLeavesTheGrid()
{
    radky21({10, 20, 30});
    auto okno = otevri21();
    QVERIFY(okno);
    okno->DBGridSeznam->setFocus();
    const int radek = okno->aktualniRadek();
    QList<QWidget *> poradi;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        poradi << QApplication::focusWidget();
    }
    QCOMPARE(poradi,
             (QList<QWidget *>{okno->EditKODN, okno->ButtonNastav, okno->ButtonZpet, okno->DBGridSeznam}));
    QCOMPARE(okno->aktualniRadek(), radek);
}

// A list without a stored place opens centred over the window that opens
// it, its detail centred over the list, at a size that shows its fields
// whole; viewing shows the fields in the reading colour.
void TestCiselniky::windowsOpenOverTheirOpener()
{
    radky21({10});
    Sql::exec(db(), u"delete from cis90"_s);
    QWidget hlavni;
    hlavni.setGeometry(60, 40, 600, 500);
    hlavni.show();
    QVERIFY(QTest::qWaitForWindowActive(&hlavni));
    const auto odstup = [](const QWidget *a, const QWidget *b) {
        return (a->frameGeometry().center() - b->frameGeometry().center()).manhattanLength();
    };
    auto okno = otevri21();
    QVERIFY(okno);
    QVERIFY2(odstup(okno.get(), &hlavni) <= 2, qPrintable(u"%1"_s.arg(odstup(okno.get(), &hlavni))));

    int odstupDetailu = -1;
    bool celaPole = false;
    QColor barva;
    QColor barvaCteni;
    ModalniKroky kroky({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_SYS08D>(w);
        odstupDetailu = odstup(detail, okno.get());
        // A longer text than a field shows whole scrolls.
        const int znaky = std::min(detail->EditOBSAH->maxLength(), TWqEdit::MaxZnakuPole);
        celaPole =
            detail->EditOBSAH->width() >= detail->EditOBSAH->fontMetrics().averageCharWidth() * znaky &&
            detail->width() >= detail->sizeHint().width();
        barva = detail->EditOBSAH->color();
        barvaCteni = detail->EditOBSAH->barvaCteni();
        QTest::keyClick(detail, Qt::Key_Escape);
    }});
    okno->ADetail->trigger();
    QVERIFY(kroky.hotovo());
    QVERIFY2(odstupDetailu >= 0 && odstupDetailu <= 2, qPrintable(u"%1"_s.arg(odstupDetailu)));
    QVERIFY(celaPole);
    QCOMPARE(barva, barvaCteni);
    QVERIFY(barva != okno->Detail->EditOBSAH->puvodniBarva());
}

void TestCiselniky::catalogueDetailWindow()
{
    TQZ_F_CIS00 okno(nullptr);
    QVERIFY(okno.Priprav());
    okno.show();
    ScriptedMessages zpravy;

    // The highlighted row, removed by someone else meanwhile.
    katalog(77, u"Zmizelý"_s, u"Z"_s, 2, 0, 0, u"cis77"_s);
    okno.NactiSeznam();
    QVERIFY(klikniNaKod(okno, 77));
    Sql::exec(db(), u"delete from cis00 where kod = 77"_s);
    ModalniKroky zadny({});
    okno.AOprava->trigger();
    QVERIFY(zadny.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Chyba při čtení ze seznamu číselníků"_s);

    // A new catalogue row through the detail, refused first for its type.
    zpravy.clear();
    QString chyba;
    ModalniKroky novy({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS00D>(w);
        QCOMPARE(detail->windowTitle(), u"Číselník 0 - nové"_s);
        detail->E_Kod->setText(u"33"_s);
        detail->E_Obsah->setText(u"Typy balení"_s);
        detail->E_Typ->setText(u"n"_s);
        detail->E_Delka->setText(u"2"_s);
        detail->E_Tabulka->setText(u"cis99"_s);
        detail->AUloz->trigger();
        chyba = detail->StatusBar->TextChyba();
        detail->E_Typ->setText(u"Z"_s);
        detail->AUloz->trigger();
    }});
    okno.ANovy->trigger();
    QVERIFY(novy.hotovo());
    QCOMPARE(chyba, u"Typ musí být N, Z nebo F!"_s);
    QCOMPARE(NactiVetuCis00(33).value_or(VetaCis00{}).obsah, u"Typy balení"_s);

    // Removal of the row clicked, whatever number was typed in the search
    // field since: answered No it still closes the detail; Yes removes the row.
    for (const auto odpoved : {QMessageBox::No, QMessageBox::Yes}) {
        zpravy.clear();
        zpravy.answer(odpoved);
        QVERIFY(klikniNaKod(okno, 33));
        QCOMPARE(okno.EditKOD->text(), u"33"_s);
        okno.EditKOD->setFocus();
        okno.EditKOD->selectAll();
        QTest::keyClicks(okno.EditKOD, u"21"_s);
        QCOMPARE(okno.EditKOD->text(), u"21"_s);
        ModalniKroky zruseni({[](QWidget *w) { QVERIFY(!jako<TQZ_F_CIS00D>(w)->AUloz->isEnabled()); }});
        okno.AZruseni->trigger();
        QVERIFY(zruseni.hotovo());
        QCOMPARE(zpravy.shown().size(), 1);
        QCOMPARE(zpravy.shown().first().caption, u"Vymazání řádky ze seznamu"_s);
        QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat řádku: 33 Typy balení ?"_s);
        QCOMPARE(NactiVetuCis00(33).has_value(), odpoved == QMessageBox::No);
    }

    // Without the letter the action refuses even when run.
    zpravy.clear();
    prihlas(u"host"_s, false);
    okno.Security = PravaProgramu(u"CIS00"_s);
    okno.NastavTlacitka();
    QVERIFY(!okno.ANovy->isEnabled());
    okno.ProvedAkci(AkceNew);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, ZakazVstupu);
}

void TestCiselniky::sharedTableList()
{
    Sql::exec(db(), u"delete from cis99"_s);
    Sql::exec(db(), u"insert into cis99 (ciselnik, kodcis, obsah, popis) values "
                    "(51, 'B', 'Bez kůry', ''), (51, '', 'Prázdný kód', ''), (52, 'A', 'Jiný seznam', '')"_s);
    TQZ_F_CIS99 okno(nullptr);
    okno.ciselnik = u"51"_s;
    okno.ciselnik_naz = u"Kůra"_s;
    QVERIFY(okno.Priprav());
    okno.show();
    QCOMPARE(okno.windowTitle(), u"Číselník 51 :  Kůra"_s);
    QCOMPARE(okno.model().rowCount(), 1);
    QCOMPARE(okno.kodcis(), u"B"_s);

    // New row: a code that exists is refused, then a new one is saved.
    QString chyba;
    ModalniKroky nova({[&](QWidget *w) {
        auto *detail = jako<TQZ_F_CIS99D>(w);
        detail->E_kodcis->setText(u"B"_s);
        detail->E_Obsah->setText(u"Znovu"_s);
        detail->AUloz->trigger();
        chyba = detail->StatusBar->TextChyba();
        detail->E_kodcis->setText(u"A"_s);
        detail->E_Obsah->setText(u"S kůrou"_s);
        detail->E_popis->setText(u"celá"_s);
        detail->AUloz->trigger();
    }});
    okno.ANovy->trigger();
    QVERIFY(nova.hotovo());
    QCOMPARE(chyba, u"Řádka už v číselníku existuje!"_s);
    QCOMPARE(okno.model().rowCount(), 2);
    QCOMPARE(NactiVetuCis99(51, u"A"_s)->popis, u"celá"_s);

    // Removal asks once the detail is shown.
    ScriptedMessages zpravy;
    zpravy.answer(QMessageBox::Yes);
    ModalniKroky zruseni({[](QWidget *) {}});
    okno.ProvedAkci(AkceDelete);
    QVERIFY(zruseni.hotovo());
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().caption, u"Vymazání řádky"_s);
    QCOMPARE(zpravy.shown().first().text, u"Chcete opravdu vymazat řádku: A S kůrou ?"_s);
    QVERIFY(!NactiVetuCis99(51, u"A"_s));
    QVERIFY(NactiVetuCis99(52, u"A"_s));

    // A row that vanished meanwhile.
    zpravy.clear();
    Sql::exec(db(), u"delete from cis99 where ciselnik = 51"_s);
    okno.ProvedAkci(AkceUpdate);
    QCOMPARE(zpravy.shown().size(), 1);
    QCOMPARE(zpravy.shown().first().text, u"Chyba při čtení číselníku"_s);
}

void TestCiselniky::catalogueRules_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("typ");
    QTest::addColumn<QString>("delka");
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QString>("chyba");
    QTest::newRow("valid") << int(AkceNew) << u"30"_s << u"N"_s << u"2"_s << u"cis30"_s << QString();
    QTest::newRow("no code") << int(AkceNew) << QString() << u"N"_s << u"2"_s << u"cis30"_s << u"Chybí kód!"_s;
    QTest::newRow("lower-case type") << int(AkceNew) << u"30"_s << u"n"_s << u"2"_s << u"cis30"_s
                                     << u"Typ musí být N, Z nebo F!"_s;
    QTest::newRow("no type") << int(AkceNew) << u"30"_s << QString() << u"2"_s << u"cis30"_s
                             << u"Typ musí být N, Z nebo F!"_s;
    QTest::newRow("length 0") << int(AkceNew) << u"30"_s << u"Z"_s << u"0"_s << u"cis30"_s
                              << u"Chybí délka klíče!"_s;
    QTest::newRow("no table") << int(AkceNew) << u"30"_s << u"Z"_s << u"2"_s << QString()
                              << u"Chybí jméno tabulky!"_s;
    QTest::newRow("existing number") << int(AkceNew) << u"21"_s << u"Z"_s << u"2"_s << u"cis21"_s
                                     << u"Kód už existuje!"_s;
    QTest::newRow("existing number changed") << int(AkceUpdate) << u"21"_s << u"Z"_s << u"2"_s << u"cis21"_s
                                             << QString();
}

void TestCiselniky::catalogueRules()
{
    QFETCH(int, akce);
    QFETCH(QString, kod);
    QFETCH(QString, typ);
    QFETCH(QString, delka);
    QFETCH(QString, tabulka);
    QFETCH(QString, chyba);
    const VetaCis00 veta{kod, u"Seznam"_s, typ, delka, u"0"_s, u"0"_s, tabulka};
    QCOMPARE(KontrolaVetyCis00(static_cast<TTypAkce>(akce), veta).zprava, chyba);
}

void TestCiselniky::catalogueMinMaxRounded()
{
    QVERIFY(UlozVetuCis00(AkceNew, {u"31"_s, u"Rozsah"_s, u"N"_s, u"3"_s, u"0,6"_s, u"2,4"_s, u"cis31"_s}));
    const std::optional<VetaCis00> ulozena = NactiVetuCis00(31);
    QVERIFY(ulozena);
    QCOMPARE(ulozena->min.toDouble(), 1.0);
    QCOMPARE(ulozena->max.toDouble(), 2.0);
    QVERIFY(!UlozVetuCis00(AkceUpdate, {u"32"_s, u"Není"_s, u"N"_s, u"3"_s, u"0"_s, u"0"_s, u"cis32"_s}));
    VymazVetuCis00(31);
    QVERIFY(!NactiVetuCis00(31));
}

void TestCiselniky::cilCiselniku_data()
{
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QString>("kod");
    QTest::addColumn<int>("druh");
    QTest::addColumn<QString>("okno");
    QTest::newRow("shared table, any case") << u"CIS99"_s << u"51"_s << int(DruhOknaCiselniku::Sdilene) << QString();
    QTest::newRow("banks") << u"cis07"_s << u"7"_s << int(DruhOknaCiselniku::Vlastni)
                           << u"TQZ_F_CIS07"_s;
    QTest::newRow("list 25 is generic") << u"cis25"_s << u"25"_s << int(DruhOknaCiselniku::Obecne) << QString();
    QTest::newRow("centres are generic") << u"cis01"_s << u"1"_s << int(DruhOknaCiselniku::Obecne) << QString();
}

void TestCiselniky::cilCiselniku()
{
    QFETCH(QString, tabulka);
    QFETCH(QString, kod);
    QFETCH(int, druh);
    QFETCH(QString, okno);
    const CilCiselniku cil = UrciCilCiselniku(tabulka, kod);
    QCOMPARE(int(cil.druh), druh);
    QCOMPARE(cil.cislo, kod.toInt());
    QCOMPARE(cil.okno, okno);
    QCOMPARE(bool(cil.otevri), !okno.isEmpty());
}

void TestCiselniky::catalogueRestartAfterChange()
{
    radky21({10});
    TQZ_F_CIS00 okno(nullptr);
    QVERIFY(okno.Priprav());
    okno.show();
    okno.EditKOD->setText(u"21"_s);
    okno.Vyhledej();
    QCOMPARE(okno.Klic.kod, u"21"_s);

    // Opening and closing a list without saving sets no flag.
    ModalniKroky bezZmeny({[](QWidget *w) { jako<TQZ_F_SYS08>(w)->reject(); }});
    QTest::keyClick(okno.DBGridSeznam, Qt::Key_Return);
    QVERIFY(bezZmeny.hotovo());
    QVERIFY(!okno.Restart);

    ModalniKroky zmena({[](QWidget *w) { QTimer::singleShot(0, jako<TQZ_F_SYS08>(w)->ANovy, &QAction::trigger); },
                        [](QWidget *w) {
                            auto *detail = jako<TQZ_F_SYS08D>(w);
                            detail->EditKODN->setText(u"11"_s);
                            detail->EditOBSAH->setText(u"Buk"_s);
                            detail->AUloz->trigger();
                        },
                        [](QWidget *w) { jako<TQZ_F_SYS08>(w)->reject(); }});
    okno.OtevriCiselnik();
    QVERIFY(zmena.hotovo());
    QVERIFY(okno.Restart);
    QCOMPARE(obsah21(11), u"Buk"_s);

    ScriptedMessages zpravy;
    bool konec = false;
    VstupyFrame::Nabidka::Konec.registruj([&konec] { konec = true; });
    okno.reject();
    VstupyFrame::Nabidka::Konec.zrus();
    QVERIFY(konec);
    QVERIFY(!zpravy.shown().isEmpty());
    QCOMPARE(zpravy.shown().first().caption, u"Upozornění"_s);
    QCOMPARE(zpravy.shown().first().text, u"            POZOR! Byly změněny číselníky.       \n"
                                          "Pro bezchybný chod aplikace je nutné její nové spuštění.\n"
                                          "                Aplikace bude ukončena.                 "_s);
}

void TestCiselniky::ownListSaveEndsProgram_data()
{
    QTest::addColumn<int>("cislo");
    QTest::addColumn<QString>("tabulka");
    QTest::addColumn<QString>("radek");
    QTest::newRow("banks")
        << 7 << u"cis07"_s
        << u"insert into cis07 (kod, obsah, banka, ucet) values ('CS', 'Spořitelna', '0800', '1')"_s;
    QTest::newRow("movement types") << 9 << u"cis09"_s
                                    << u"insert into cis09 (kod, obsah) values (1, 'Příjem zboží')"_s;
    QTest::newRow("documents")
        << 15 << u"cis15"_s
        << u"insert into cis15 (kod, obsah, soubor) values ('FA', 'Faktura', 'fa.docx')"_s;
    QTest::newRow("report menu")
        << 17 << u"cis17"_s
        << u"insert into cis17 (skupina, por_skup, kod, nazev, por_det, expand, zapnuto) values "
           "('SESTAVY', 1, '', 'Sestavy', 0, 1, 1)"_s;
}

// The catalogue opens each list with a window of its own through the entry
// master data registers; a row saved there ends the program once the
// catalogue is closed.
void TestCiselniky::ownListSaveEndsProgram()
{
    QFETCH(int, cislo);
    QFETCH(QString, tabulka);
    QFETCH(QString, radek);
    katalog(cislo, u"Seznam"_s, cislo == 9 ? u"N"_s : u"Z"_s, 20, 0, 0, tabulka);
    // The stock accounts that a movement type names.
    katalog(4, u"Účty zásob"_s, u"N"_s, 2, 0, 0, u"cis04"_s);
    Sql::exec(db(), u"delete from "_s + tabulka);
    Sql::exec(db(), radek);
    QTemporaryDir dokum;
    QFile sablona(dokum.filePath(u"fa.docx"_s));
    QVERIFY(sablona.open(QIODevice::WriteOnly));
    sablona.close();
    wordProstredi().dokumenty = dokum.path();
    RegistrujMasterdata();

    const ZmenaZKatalogu zmena = zmenaZKatalogu(cislo);
    QVERIFY(zmena.otevreno);
    QVERIFY(zmena.seznam.startsWith(u"Číselník %1 - "_s.arg(cislo, 2, 10, QLatin1Char('0'))));
    QCOMPARE(zmena.chyba, QString());
    QVERIFY(zmena.restart);
    QCOMPARE(zmena.zpravyPredZavrenim, 0);
    QVERIFY(zmena.konec);
    QCOMPARE(zmena.zpravy.size(), 1);
    QVERIFY(zmena.zpravy.first().text.contains(u"Aplikace bude ukončena."_s));
}

void TestCiselniky::lookupWindow_data()
{
    QTest::addColumn<QString>("kod");
    QTest::addColumn<bool>("prevzit");
    QTest::addColumn<QString>("vysledek");
    QTest::newRow("taken at the code") << u"20"_s << true << u"20"_s;
    QTest::newRow("between codes") << u"15"_s << true << u"20"_s;
    QTest::newRow("beyond the last: the first") << u"99"_s << true << u"10"_s;
    QTest::newRow("Esc returns the code passed in") << u"15"_s << false << u"15"_s;
}

void TestCiselniky::lookupWindow()
{
    QFETCH(QString, kod);
    QFETCH(bool, prevzit);
    QFETCH(QString, vysledek);
    radky21({10, 20, 30});
    ModalniKroky kroky({[prevzit](QWidget *w) {
        auto *prehled = jako<TQZ_F_SYS07>(w);
        QCOMPARE(prehled->windowTitle(), u"Přehled dřevin"_s);
        if (prevzit) {
            QTest::keyClick(prehled->DBGridSeznam, Qt::Key_Return);
        } else {
            prehled->DBGridSeznam->setCurrentIndex(prehled->model().index(2, 0));
            QTest::keyClick(prehled, Qt::Key_Escape);
        }
    }});
    QCOMPARE(VyberZCiselniku(21, kod), vysledek);
    QVERIFY(kroky.hotovo());
}

void TestCiselniky::pickerFromDetailField_data()
{
    QTest::addColumn<int>("akce");
    QTest::addColumn<QString>("kod");
    QTest::newRow("editable field takes the choice") << int(AkceUpdate) << u"30"_s;
    QTest::newRow("view mode opens the picker but keeps the code") << int(AkceDetail) << u"10"_s;
}

void TestCiselniky::pickerFromDetailField()
{
    QFETCH(int, akce);
    QFETCH(QString, kod);
    radky21({10, 20, 30});
    DetailSKodem detail;
    detail.Akce = static_cast<TTypAkce>(akce);
    QVERIFY(detail.Zobrazeni());
    detail.show();
    ModalniKroky kroky({[](QWidget *w) {
        auto *prehled = jako<TQZ_F_SYS07>(w);
        prehled->DBGridSeznam->setCurrentIndex(prehled->model().index(2, 0));
        prehled->Prevezmi();
    }});
    QTest::keyRelease(detail.pole, Qt::Key_F1);
    QVERIFY(kroky.hotovo());
    QCOMPARE(detail.pole->text(), kod);
    QCOMPARE(detail.nazev->text(), akce == int(AkceDetail) ? QString() : u"Dřevina 30"_s);
}

void TestCiselniky::entryPointsRegistered()
{
    // The main menu enables "Číselníky" once master data has registered.
    VstupyFrame::Nabidka::Ciselniky.zrus();
    QVERIFY(!VstupyFrame::Nabidka::Ciselniky.registrovan());
    RegistrujMasterdata();
    QVERIFY(VstupyFrame::Nabidka::Ciselniky.registrovan());
}

QTEST_MAIN(TestCiselniky)
#include "tst_ciselniky.moc"
