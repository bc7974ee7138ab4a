/*
 * Saves a window's placement and the layout of its grid for a user and program code, and puts them
 * back later. On saving, the grid and the window become plain rows, which replace that user's
 * earlier rows in one table. On loading, the rows are read once and serve both the window, through
 * UmisteniZRadku, and the grid, through PouzijSloupce; the code in each row decides which of the
 * two picks it up. The form routines take the user and the connection from the session, while the
 * row routines get them as parameters. UmistiNadOtevirajicim uses no stored rows and acts only on
 * windows that have not been positioned.
 */
#include "frame/settings/NastaveniOken.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqDBGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSignalBlocker>
#include <QTableView>
#include <QWidget>
#include <algorithm>

namespace
{
// These codes are written to the table, so after a change here the rows saved under the old code
// would no longer be recognised.
const QString KodGrid = QStringLiteral("Grid");
const QString KodSirka = QStringLiteral("P_Width");
const QString KodVyska = QStringLiteral("P_Height");
const QString KodLevy = QStringLiteral("P_Left");
const QString KodHorni = QStringLiteral("P_Top");
const QString KodStav = QStringLiteral("P_WindowState");
constexpr int DelkaPolozky = 30;

QString stavOkna(const QWidget &okno)
{
    // Qt can report a window as maximized and minimized at once; testing maximized first makes
    // such a window count as "Maximized".
    if (okno.isMaximized())
        return QStringLiteral("Maximized");
    if (okno.isMinimized())
        return QStringLiteral("Minimized");
    return QStringLiteral("Normal");
}

QRect normalniUmisteni(const QWidget &okno)
{
    // For a maximized window this is the size it returns to, not the size of the screen. Qt keeps
    // it only for top-level windows, so an embedded widget, or one with no normal geometry yet,
    // uses its current one.
    const QRect normalni = okno.isWindow() ? okno.normalGeometry() : QRect();
    return normalni.isValid() ? normalni : okno.geometry();
}

QSize plochaOkna(const QWidget &okno)
{
    const QScreen *obrazovka = okno.screen() ? okno.screen() : QGuiApplication::primaryScreen();
    return obrazovka ? obrazovka->availableGeometry().size() : QSize();
}
} // namespace

std::vector<std::pair<QString, QString>> RozdelPolozky(const QString &polozky)
{
    std::vector<std::pair<QString, QString>> vysledek;
    QString klic;
    QString hodnota;
    bool veKlici = true;
    for (const QChar znak : polozky) {
        // A semicolon always ends the item, so a value cannot contain one. Only the first colon
        // splits: "a:b:c;" gives the key "a" with the value "b:c".
        if (znak == u';') {
            vysledek.emplace_back(klic, hodnota);
            klic.clear();
            hodnota.clear();
            veKlici = true;
        } else if (znak == u':' && veKlici) {
            veKlici = false;
        } else if (veKlici) {
            klic += znak;
        } else {
            hodnota += znak;
        }
    }
    // Keeps an item that has no closing semicolon: "a:1;b" gives ("a", "1") and ("b", ""). A text
    // that ends in a semicolon adds nothing here.
    if (!klic.isEmpty() || !veKlici)
        vysledek.emplace_back(klic, hodnota);
    return vysledek;
}

std::vector<RadekNastaveni> RadkyNastaveni(const QString &polozky, const std::vector<SloupecMrizky> &sloupce,
                                           const QRect &normalniUmisteni, const QString &stavOkna)
{
    std::vector<RadekNastaveni> radky;
    // The item's key becomes the row's code as it is, so a caller must not use one of the codes
    // above as a key, or the row would be read back as a placement or a grid column.
    for (const auto &[klic, hodnota] : RozdelPolozky(polozky))
        radky.push_back({klic, hodnota});
    for (const SloupecMrizky &sloupec : sloupce)
        radky.push_back({KodGrid, sloupec.pole, sloupec.sirka, sloupec.poradi, sloupec.videt});
    radky.push_back({KodSirka, {}, normalniUmisteni.width()});
    radky.push_back({KodVyska, {}, normalniUmisteni.height()});
    radky.push_back({KodLevy, {}, normalniUmisteni.x()});
    radky.push_back({KodHorni, {}, normalniUmisteni.y()});
    radky.push_back({KodStav, stavOkna});
    return radky;
}

UmisteniOkna UmisteniZRadku(const std::vector<RadekNastaveni> &radky, const QSize &plocha)
{
    UmisteniOkna umisteni;
    // When a code occurs twice the later row wins. A code or state text not listed here sets
    // nothing, so that value stays empty.
    for (const RadekNastaveni &radek : radky) {
        // On a desktop of 1920 by 1080 a stored width of 2500 becomes 1920, but a stored left edge
        // of 2500 becomes 0. Negative positions pass unchanged.
        if (radek.KOD == KodSirka)
            umisteni.sirka = std::min(radek.VELIKOST, plocha.width());
        else if (radek.KOD == KodVyska)
            umisteni.vyska = std::min(radek.VELIKOST, plocha.height());
        else if (radek.KOD == KodLevy)
            umisteni.levy = radek.VELIKOST > plocha.width() ? 0 : radek.VELIKOST;
        else if (radek.KOD == KodHorni)
            umisteni.horni = radek.VELIKOST > plocha.height() ? 0 : radek.VELIKOST;
        else if (radek.KOD == KodStav && radek.POLOZKA == QLatin1String("Normal"))
            umisteni.stav = Qt::WindowNoState;
        else if (radek.KOD == KodStav && radek.POLOZKA == QLatin1String("Minimized"))
            umisteni.stav = Qt::WindowMinimized;
        else if (radek.KOD == KodStav && radek.POLOZKA == QLatin1String("Maximized"))
            umisteni.stav = Qt::WindowMaximized;
    }
    return umisteni;
}

void ZapisRadkyNastaveni(const QSqlDatabase &db, const QString &uzivatel, const QString &program,
                         const std::vector<RadekNastaveni> &radky)
{
    Transakce transakce(db);
    Sql::exec(db, QStringLiteral("delete from ") + Tab_cis90 + QStringLiteral(" where uziv = ? and prog = ?"),
              {uzivatel, program});
    QSqlQuery vlozeni =
        Sql::prepare(db, QStringLiteral("insert into ") + Tab_cis90 +
                             QStringLiteral(" (uziv, prog, kod, polozka, velikost, poradi, videt) "
                                            "values (?, ?, ?, ?, ?, ?, ?)"));
    // A visible column is stored as "X", a hidden one as a null string; rows that are not columns
    // carry the null string as well.
    for (const RadekNastaveni &radek : radky) {
        Sql::execPrepared(vlozeni,
                          {uzivatel, program, radek.KOD, radek.POLOZKA.left(DelkaPolozky), radek.VELIKOST,
                           radek.PORADI, radek.VIDET ? QStringLiteral("X") : QString()});
    }
    transakce.commit();
}

std::vector<RadekNastaveni> NactiRadkyNastaveni(const QSqlDatabase &db, const QString &uzivatel,
                                                const QString &program)
{
    // The id settles the order of rows that share both code and position.
    QSqlQuery dotaz =
        Sql::exec(db,
                  QStringLiteral("select kod, polozka, velikost, poradi, videt from ") + Tab_cis90 +
                      QStringLiteral(" where uziv = ? and prog = ? order by kod, poradi, id"),
                  {uzivatel, program});
    std::vector<RadekNastaveni> radky;
    while (dotaz.next()) {
        // The values are read by their place in the select list, so the two must change together.
        // A null or blank videt means hidden.
        radky.push_back({dotaz.value(0).toString(), dotaz.value(1).toString(), dotaz.value(2).toInt(),
                         dotaz.value(3).toInt(), !dotaz.value(4).toString().trimmed().isEmpty()});
    }
    return radky;
}

std::vector<SloupecMrizky> SloupceMrizky(QTableView &mrizka)
{
    std::vector<SloupecMrizky> sloupce;
    QHeaderView &zahlavi = *mrizka.horizontalHeader();
    if (!mrizka.model())
        return sloupce;
    for (int poradi = 0; poradi < zahlavi.count(); ++poradi) {
        // The loop runs over the positions on screen; the logical index is the model's column,
        // which stays the same when the user drags columns about.
        const int sloupec = zahlavi.logicalIndex(poradi);
        const bool videt = !zahlavi.isSectionHidden(sloupec);
        // A column widened to fill the grid keeps the width it was given.
        const auto *wqMrizka = qobject_cast<const TWqDBGrid *>(&mrizka);
        int sirka = wqMrizka ? wqMrizka->vlastniSirka(sloupec) : zahlavi.sectionSize(sloupec);
        if (!videt) {
            // A hidden section reports no size; shown for a moment it has the one it keeps.
            const QSignalBlocker bezSignalu(zahlavi);
            // The size must be read between showing and hiding. With the header's signals blocked,
            // neither the view nor other listeners react to this brief change.
            zahlavi.showSection(sloupec);
            sirka = zahlavi.sectionSize(sloupec);
            zahlavi.hideSection(sloupec);
        }
        sloupce.push_back({PoleSloupce(*mrizka.model(), sloupec), sirka, poradi, videt});
    }
    return sloupce;
}

void PouzijSloupce(QTableView &mrizka, const std::vector<RadekNastaveni> &radky)
{
    QHeaderView &zahlavi = *mrizka.horizontalHeader();
    // The clamp below also relies on this check: with no columns its upper bound would be -1.
    if (!mrizka.model() || zahlavi.count() == 0)
        return;
    std::vector<const RadekNastaveni *> sloupce;
    for (const RadekNastaveni &radek : radky) {
        if (radek.KOD == KodGrid)
            sloupce.push_back(&radek);
    }
    // Columns are placed from the left, so with positions that have no gaps a later move does not
    // disturb those already placed.
    std::stable_sort(sloupce.begin(), sloupce.end(),
                     [](const RadekNastaveni *a, const RadekNastaveni *b) { return a->PORADI < b->PORADI; });
    for (const RadekNastaveni *radek : sloupce) {
        const int sloupec = IndexSloupce(mrizka, radek->POLOZKA);
        if (sloupec < 0)
            continue;
        zahlavi.setSectionHidden(sloupec, !radek->VIDET);
        // A stored width of 0 counts as not given, and the column keeps the one it has.
        if (radek->VELIKOST > 0)
            zahlavi.resizeSection(sloupec, radek->VELIKOST);
        // With 5 columns a stored position of 9 becomes 4.
        zahlavi.moveSection(zahlavi.visualIndex(sloupec), std::clamp(radek->PORADI, 0, zahlavi.count() - 1));
    }
}

QString NactiUlozenouPolozku(const QString &program, const QString &klic)
{
    // Several rows may share a code, as grid columns do; the one with the lowest id is taken.
    return Sql::value(TQZ_F_DATA::instance().Connection(),
                      QStringLiteral("select polozka from ") + Tab_cis90 +
                          QStringLiteral(" where uziv = ? and prog = ? and kod = ? order by id limit 1"),
                      {Relace().AktualniUzivatel, program, klic})
        .toString();
}

void NactiNastaveniFormulare(QWidget &formular, const QString &program, QTableView *mrizka)
{
    const std::vector<RadekNastaveni> radky =
        NactiRadkyNastaveni(TQZ_F_DATA::instance().Connection(), Relace().AktualniUzivatel, program);
    const UmisteniOkna umisteni = UmisteniZRadku(radky, plochaOkna(formular));
    // Taken before anything changes, to fill in a missing half: with only a width of 800 stored, a
    // window of 600 by 400 becomes 800 by 400.
    const QRect ted = formular.geometry();
    if (umisteni.sirka || umisteni.vyska)
        formular.resize(umisteni.sirka.value_or(ted.width()), umisteni.vyska.value_or(ted.height()));
    if (umisteni.levy || umisteni.horni)
        formular.move(umisteni.levy.value_or(ted.x()), umisteni.horni.value_or(ted.y()));
    // Set after size and position, so that a maximized window has the stored placement to return
    // to.
    if (umisteni.stav)
        formular.setWindowState(*umisteni.stav);
    if (mrizka)
        PouzijSloupce(*mrizka, radky);
}

void ZapisNastaveniFormulare(QWidget &formular, const QString &program, const QString &polozky,
                             QTableView *mrizka)
{
    // Saving replaces all rows of the program code, so a call without a grid also drops column
    // rows stored earlier.
    const std::vector<SloupecMrizky> sloupce = mrizka ? SloupceMrizky(*mrizka) : std::vector<SloupecMrizky>();
    ZapisRadkyNastaveni(TQZ_F_DATA::instance().Connection(), Relace().AktualniUzivatel, program,
                        RadkyNastaveni(polozky, sloupce, normalniUmisteni(formular), stavOkna(formular)));
}

void UmistiNadOtevirajicim(QWidget &okno)
{
    // Qt sets this attribute on any explicit move, including the one at the end of this function,
    // so a window is centred only once.
    if (okno.testAttribute(Qt::WA_Moved))
        return;
    const QWidget *otevirajici = QApplication::activeWindow();
    if (!otevirajici || otevirajici == &okno)
        otevirajici = okno.parentWidget() ? okno.parentWidget()->window() : nullptr;
    if (!otevirajici || !otevirajici->isVisible())
        return;
    if (!okno.testAttribute(Qt::WA_Resized))
        okno.resize(okno.sizeHint().expandedTo(okno.minimumSizeHint()));
    // The frame counts as far as the window system has told its size.
    QRect misto(QPoint(), okno.frameGeometry().size());
    misto.moveCenter(otevirajici->frameGeometry().center());
    // Kept on the desktop of the opening window.
    if (const QScreen *obrazovka = otevirajici->screen()) {
        const QRect plocha = obrazovka->availableGeometry();
        // The inner maximum keeps the bounds in order for a window wider than the desktop. With a
        // desktop from 0 to 1919, a window 400 wide may start at 0 to 1519; for one 2500 wide the
        // bound of -581 is raised to 0.
        misto.moveLeft(
            std::clamp(misto.left(), plocha.left(), std::max(plocha.left(), plocha.right() - misto.width())));
        misto.moveTop(
            std::clamp(misto.top(), plocha.top(), std::max(plocha.top(), plocha.bottom() - misto.height())));
    }
    okno.move(misto.topLeft());
}
