/*
 * Shows the report menu as a tree and hands back the code and call text of the chosen entry. The
 * tree is built once in the constructor from the menu rows, and each item carries its data in item
 * roles, so choosing reads the item and not the rows. The button, a double click and Enter all end
 * in Prevzit(), which fills kod_v and volani_v before closing. spustit() clears both first, so
 * empty values afterwards mean that nothing was chosen.
 */
#include "reports/SYS/QZ_U_SYS21.h"

#include "db/QZ_U_DATA.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/settings/NastaveniOken.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace
{
// The roles of a tree item: whether it is an entry, its code and its call text.
constexpr int RoleZaznam = Qt::UserRole;
constexpr int RoleKod = Qt::UserRole + 1;
constexpr int RoleVolani = Qt::UserRole + 2;

// Adds a node and then, by recursion, everything below it, so groups may be nested to any depth. A
// group with two entries, for example, gives one item whose RoleZaznam is false and two children
// whose RoleZaznam is true.
QTreeWidgetItem *pridejUzel(QTreeWidgetItem *rodic, const ReportMenuNode &uzel)
{
    auto *polozka = new QTreeWidgetItem(rodic, {uzel.nazev});
    polozka->setData(0, RoleZaznam, !uzel.skupina);
    polozka->setData(0, RoleKod, uzel.kod);
    polozka->setData(0, RoleVolani, uzel.volani);
    for (const ReportMenuNode &dite : uzel.polozky)
        pridejUzel(polozka, dite);
    // setExpanded() works only on an item that is already in a tree, which the parent given to the
    // constructor ensures.
    polozka->setExpanded(uzel.skupina && uzel.expand);
    return polozka;
}
} // namespace

TQZ_F_SYS21::TQZ_F_SYS21(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Nabídka sestav"));
    setSizeGripEnabled(true);
    TW_Sest = new QTreeWidget(this);
    TW_Sest->setHeaderHidden(true);
    TW_Sest->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click chooses an entry, so it must not open or close a branch as well.
    TW_Sest->setExpandsOnDoubleClick(false);
    QFont tucne = TW_Sest->font();
    tucne.setBold(true);
    TW_Sest->setFont(tucne);
    TW_Sest->installEventFilter(this);
    B_Prevzit = new QPushButton(QStringLiteral("Převzít"), this);
    B_Prevzit->setShortcut(Qt::Key_F2);
    // Neither button is autoDefault, so pressing Enter in the tree does not click one; the event
    // filter handles Enter on its release.
    B_Prevzit->setAutoDefault(false);
    B_Prerus = new QPushButton(QStringLiteral("Přerušit"), this);
    B_Prerus->setAutoDefault(false);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(B_Prevzit);
    tlacitka->addWidget(B_Prerus);
    auto *rozlozeni = new QVBoxLayout(this);
    rozlozeni->addWidget(TW_Sest);
    rozlozeni->addLayout(tlacitka);
    // The default size is set before the stored settings are read, so it cannot overwrite what
    // they restore.
    resize(420, 560);

    connect(B_Prevzit, &QPushButton::clicked, this, &TQZ_F_SYS21::Prevzit);
    connect(B_Prerus, &QPushButton::clicked, this, &QDialog::reject);
    connect(TW_Sest, &QTreeWidget::itemDoubleClicked, this, &TQZ_F_SYS21::Prevzit);

    NactiNastaveniFormulare(*this, JmenoFormu);
    naplnStrom();
}

void TQZ_F_SYS21::naplnStrom()
{
    // This runs once, from the constructor. A menu kept for the run therefore does not pick up
    // later changes to the rows.
    MD_Seznam = reportMenuRows(TQZ_F_DATA::instance().Connection());
    TW_Sest->clear();
    auto *koren = new QTreeWidgetItem(TW_Sest, {QStringLiteral("Sestavy")});
    // The root is marked as no entry, so Prevzit() ignores it when it is the current item.
    koren->setData(0, RoleZaznam, false);
    for (const ReportMenuNode &uzel : reportMenuTree(MD_Seznam))
        pridejUzel(koren, uzel);
    koren->setExpanded(true);
    TW_Sest->setCurrentItem(koren);
}

void TQZ_F_SYS21::spustit()
{
    // The window is reused, so without clearing, leaving the menu would return the choice of the
    // previous showing.
    kod_v.clear();
    volani_v.clear();
    TW_Sest->setFocus();
    exec();
}

void TQZ_F_SYS21::Prevzit()
{
    const QTreeWidgetItem *polozka = TW_Sest->currentItem();
    // The current item can be unselected, for example after a Ctrl+click on it, so the selection
    // is tested too. Groups and the root stop here and the menu stays open.
    if (!polozka || !polozka->isSelected() || !polozka->data(0, RoleZaznam).toBool())
        return;
    // Both values are stored before accept() ends exec(), because the caller reads them as soon as
    // spustit() returns.
    kod_v = polozka->data(0, RoleKod).toString();
    volani_v = polozka->data(0, RoleVolani).toString();
    accept();
}

void TQZ_F_SYS21::showEvent(QShowEvent *udalost)
{
    QDialog::showEvent(udalost);
    // Centred over the main window the first time, where it was left after.
    UmistiNadOtevirajicim(*this);
}

bool TQZ_F_SYS21::eventFilter(QObject *objekt, QEvent *udalost)
{
    // Enter chooses when it is released in the tree, as the double click does.
    if (objekt == TW_Sest && udalost->type() == QEvent::KeyRelease) {
        const int klavesa = static_cast<QKeyEvent *>(udalost)->key();
        // Key_Return is the main Enter key and Key_Enter the one on the numeric keypad.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            Prevzit();
            return true;
        }
    }
    return QDialog::eventFilter(objekt, udalost);
}

void TQZ_F_SYS21::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, JmenoFormu);
}

TQZ_F_SYS21 &VytvorSYS21()
{
    return UschovaneOkno<TQZ_F_SYS21>::vytvor(VstupyFrame::ZapisNastaveni::SYS21);
}
