/*
 * Loads codes and their values into parallel lists and moves them in and out of combo boxes, radio
 * groups and tree lists. The table loaders check the names and run the query in dotaz, then share
 * nactiRadky with the loader that takes an open query. The controls hold only texts, so a
 * selection is turned back into a code by its position in Kody. Kody, Hodnoty and PolozkyCiselniku
 * therefore have to keep equal length and order.
 */
#include "frame/pickers/QZ_U_FCE_Cis.h"

#include "core/Texty.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "frame/controls/TRadioGroup.h"

#include <QComboBox>
#include <QSqlRecord>
#include <QTreeWidget>

namespace
{
const QString SloupecVychozi = QStringLiteral("vychozi");

QString polozka(const QString &kod, const QString &hodnota)
{
    return kod + QStringLiteral(" - ") + hodnota;
}

// A query read forward only that has passed its first row is run again.
bool naPrvniRadek(QSqlQuery &query)
{
    // A forward-only query cannot step back, so first() would fail once a row has been read. A
    // query already read to its end is also run again here.
    if (query.isForwardOnly() && query.at() != QSql::BeforeFirstRow) {
        // With bound values the prepared statement is executed again and keeps them; without any,
        // the query's text is simply run anew.
        const bool znovu = query.boundValues().isEmpty() ? query.exec(query.lastQuery()) : query.exec();
        return znovu && query.next();
    }
    return query.first();
}

// The constructor appends the item to the tree, which then owns it. Setting a check state is what
// gives an item its check box, so plain lists must not set one.
QTreeWidgetItem *polozkaSeznamu(QTreeWidget &seznam, const QStringList &sloupce, bool zaskrtavaci)
{
    auto *item = new QTreeWidgetItem(&seznam, sloupce);
    if (zaskrtavaci)
        item->setCheckState(0, Qt::Unchecked);
    return item;
}
} // namespace

TQZ_F_Ciselnik::TQZ_F_Ciselnik(QObject *owner) : QObject(owner) {}

void TQZ_F_Ciselnik::Clear()
{
    Kody.clear();
    Hodnoty.clear();
    PolozkyCiselniku.clear();
    VychoziKod.clear();
}

// Appends to all three lists at once to keep them parallel. A true Vychozi makes this code the
// default whatever was the default before.
void TQZ_F_Ciselnik::Add(const QString &Kod, const QString &Hodnota, bool Vychozi)
{
    Kody.append(Kod);
    Hodnoty.append(Hodnota);
    PolozkyCiselniku.append(polozka(Kod, Hodnota));
    if (Vychozi)
        VychoziKod = Kod;
}

// The table and the key column are composed into the query: only a table
// of the database's description and one of its columns are taken.
QSqlQuery TQZ_F_Ciselnik::dotaz(const QString &tabulka, const QString &kod_name) const
{
    // Names of tables and columns cannot be bound as query parameters, so both are looked up in
    // the schema before they become part of the text.
    const Schema::Table *popis = Schema::table(tabulka.toLower());
    if (!popis)
        throw VelorError(QStringLiteral("Tabulka „%1“ číselníku není v popisu databáze.").arg(tabulka));
    if (!popis->column(kod_name.toLower()))
        throw VelorError(QStringLiteral("Sloupec „%1“ v tabulce „%2“ není.").arg(kod_name, tabulka));
    return Sql::exec(TQZ_F_DATA::instance().Connection_Unc(), QStringLiteral("select * from ") + popis->name +
                                                                  QStringLiteral(" order by ") +
                                                                  kod_name.toLower());
}

// Replaces the lists with the query's rows, calling hodnota on each row for its value. An inactive
// query or one without rows leaves the lists empty and returns false.
bool TQZ_F_Ciselnik::nactiRadky(QSqlQuery &query, const QString &kod_name,
                                const std::function<QString(const QSqlQuery &)> &hodnota)
{
    Clear();
    if (!query.isActive() || !naPrvniRadek(query))
        return false;
    const int kod = query.record().indexOf(kod_name);
    const int vychozi = query.record().indexOf(SloupecVychozi);
    // indexOf ignores letter case, so the name is compared once more: only a column spelled
    // exactly "vychozi" marks the default.
    const bool maVychozi = vychozi >= 0 && query.record().fieldName(vychozi) == SloupecVychozi;
    // The query already stands on its first row, so that row is read before next() is called.
    do {
        const QString kodRadku = query.value(kod).toString();
        Kody.append(kodRadku);
        Hodnoty.append(hodnota(query));
        PolozkyCiselniku.append(polozka(kodRadku, Hodnoty.last()));
        // The first marked row wins: with codes A, B, C and both B and C marked, VychoziKod is B.
        if (VychoziKod.isEmpty() && maVychozi && query.value(vychozi).toBool())
            VychoziKod = kodRadku;
    } while (query.next());
    return true;
}

bool TQZ_F_Ciselnik::NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name,
                                   const QString &hodnota_name)
{
    // Emptied before the query is made, so that a VelorError from dotaz leaves an empty list and
    // not the previous one.
    Clear();
    QSqlQuery query = dotaz(Ciselnik_TableName, kod_name);
    return nactiRadky(query, kod_name, [&hodnota_name](const QSqlQuery &radek) {
        return radek.value(hodnota_name).toString();
    });
}

bool TQZ_F_Ciselnik::NactiCiselnikHodnoty(const QString &Ciselnik_TableName, const QString &kod_name,
                                          const QStringList &hodnoty_name)
{
    Clear();
    QSqlQuery query = dotaz(Ciselnik_TableName, kod_name);
    return nactiRadky(query, kod_name, [&hodnoty_name](const QSqlQuery &radek) {
        const QSqlRecord zaznam = radek.record();
        QStringList texty;
        // Goes through the query's columns and not through hodnoty_name, so the order of the names
        // asked for has no effect; their letter case is ignored too.
        for (int sloupec = 0; sloupec < zaznam.count(); ++sloupec)
            if (hodnoty_name.contains(zaznam.fieldName(sloupec), Qt::CaseInsensitive))
                texty.append(radek.value(sloupec).toString());
        return SpojTexty(texty, QStringLiteral(" "));
    });
}

// Reads the query to its end. If it is forward-only, a further load from it executes it again in
// naPrvniRadek.
bool TQZ_F_Ciselnik::NactiCiselnikDataSet(QSqlQuery &DS_Ciselnik, const QString &kod_name,
                                          const QString &hodnota_name)
{
    return nactiRadky(DS_Ciselnik, kod_name, [&hodnota_name](const QSqlQuery &radek) {
        return radek.value(hodnota_name).toString();
    });
}

// On an index out of range Kod and Hodnota keep what the caller had in them.
bool TQZ_F_Ciselnik::Get(int ItemIndex, QString &Kod, QString &Hodnota) const
{
    if (ItemIndex < 0 || ItemIndex >= PocetPolozek())
        return false;
    Kod = Kody.at(ItemIndex);
    Hodnota = Hodnoty.at(ItemIndex);
    return true;
}

// The common end of the methods that read a control. A position of -1, meaning nothing is
// selected, gives an empty code.
QString TQZ_F_Ciselnik::ZjistiKod_Index(int ItemIndex) const
{
    return ItemIndex >= 0 && ItemIndex < PocetPolozek() ? Kody.at(ItemIndex) : QString();
}

QString TQZ_F_Ciselnik::ZjistiHodnotu_Kod(const QString &Kod) const
{
    // If a code is loaded twice, the value of its first row is returned.
    const qsizetype index = Kody.indexOf(Kod);
    return index >= 0 ? Hodnoty.at(index) : QString();
}

void TQZ_F_Ciselnik::Napln_ComboBox(QComboBox &ComboBox) const
{
    ComboBox.clear();
    ComboBox.addItems(PolozkyCiselniku);
}

void TQZ_F_Ciselnik::NaplnHodnota_ComboBox(QComboBox &ComboBox) const
{
    ComboBox.clear();
    ComboBox.addItems(Hodnoty);
}

// The list texty has to be parallel to Kody, as PolozkyCiselniku and Hodnoty are. With Kody A, B,
// C and VyberKodu C, X, A the box gets the texts of C and A, in that order; the unknown X is
// skipped.
void TQZ_F_Ciselnik::naplnVyber(QComboBox &ComboBox, const QStringList &VyberKodu,
                                const QStringList &texty) const
{
    if (VyberKodu.isEmpty())
        return;
    ComboBox.clear();
    for (const QString &kod : VyberKodu) {
        const qsizetype index = Kody.indexOf(kod);
        if (index >= 0)
            ComboBox.addItem(texty.at(index));
    }
}

void TQZ_F_Ciselnik::NaplnVyber_ComboBox(QComboBox &ComboBox, const QStringList &VyberKodu) const
{
    naplnVyber(ComboBox, VyberKodu, PolozkyCiselniku);
}

void TQZ_F_Ciselnik::NaplnVyberHodnota_ComboBox(QComboBox &ComboBox, const QStringList &VyberKodu) const
{
    naplnVyber(ComboBox, VyberKodu, Hodnoty);
}

void TQZ_F_Ciselnik::NastavKod_ComboBox(QComboBox &ComboBox, const QString &kod) const
{
    // An unknown code gives -1, which leaves the combo box with no current item.
    ComboBox.setCurrentIndex(static_cast<int>(Kody.indexOf(kod)));
}

QString TQZ_F_Ciselnik::ZjistiKod_ComboBox(const QComboBox &ComboBox) const
{
    // An empty text counts as no choice even when the box has a current index.
    if (ComboBox.count() == 0 || ComboBox.currentText().isEmpty())
        return {};
    return ZjistiKod_Index(ComboBox.currentIndex());
}

void TQZ_F_Ciselnik::Napln_RadioGroup(TRadioGroup &RadioGroup) const
{
    RadioGroup.setItems(Hodnoty);
}

void TQZ_F_Ciselnik::NastavKod_RadioGroup(TRadioGroup &RadioGroup, const QString &kod) const
{
    RadioGroup.setItemIndex(static_cast<int>(Kody.indexOf(kod)));
}

QString TQZ_F_Ciselnik::ZjistiKod_RadioGroup(const TRadioGroup &RadioGroup) const
{
    if (RadioGroup.items().isEmpty())
        return {};
    return ZjistiKod_Index(RadioGroup.itemIndex());
}

// Column 0 stays empty and carries the check box where there is one; the texts start in column 1.
void TQZ_F_Ciselnik::naplnPolozky(QTreeWidget &ListView, bool zaskrtavaci, bool jenHodnoty) const
{
    ListView.clear();
    for (qsizetype i = 0; i < Kody.size(); ++i) {
        const QStringList sloupce = jenHodnoty ? QStringList{QString(), Hodnoty.at(i)}
                                               : QStringList{QString(), Kody.at(i), Hodnoty.at(i)};
        polozkaSeznamu(ListView, sloupce, zaskrtavaci);
    }
}

void TQZ_F_Ciselnik::Napln_ListView(QTreeWidget &ListView) const
{
    naplnPolozky(ListView, false, false);
}

void TQZ_F_Ciselnik::Napln_CheckListView(QTreeWidget &ListView) const
{
    naplnPolozky(ListView, true, false);
}

void TQZ_F_Ciselnik::Napln_CheckListView_Hodnoty(QTreeWidget &ListView) const
{
    naplnPolozky(ListView, true, true);
}

void TQZ_F_Ciselnik::NaplnVyber_CheckListView(QTreeWidget &ListView, const QStringList &VyberKodu) const
{
    if (VyberKodu.isEmpty())
        return;
    ListView.clear();
    for (const QString &kod : VyberKodu) {
        const qsizetype index = Kody.indexOf(kod);
        if (index >= 0)
            polozkaSeznamu(ListView, {QString(), Kody.at(index), Hodnoty.at(index)}, true);
    }
}

void TQZ_F_Ciselnik::NastavKody_CheckListView(QTreeWidget &ListView, const QStringList &kody) const
{
    // Boxes ticked earlier are cleared first, so that exactly the given codes end up ticked.
    for (int i = 0; i < ListView.topLevelItemCount(); ++i)
        ListView.topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    for (const QString &kod : kody)
        if (QTreeWidgetItem *item = ListView.topLevelItem(static_cast<int>(Kody.indexOf(kod))))
            item->setCheckState(0, Qt::Checked);
}

void TQZ_F_Ciselnik::NastavKod_CheckListView(QTreeWidget &ListView, const QString &Kod) const
{
    NastavKody_CheckListView(ListView, {Kod});
}

// An unknown code leaves the selection as it was; the list still scrolls to the first selected
// item.
void TQZ_F_Ciselnik::NastavKod_ListView(QTreeWidget &ListView, const QString &Kod) const
{
    if (QTreeWidgetItem *item = ListView.topLevelItem(static_cast<int>(Kody.indexOf(Kod)))) {
        ListView.setCurrentItem(item);
        item->setSelected(true);
    }
    const QList<QTreeWidgetItem *> vybrane = ListView.selectedItems();
    if (!vybrane.isEmpty())
        ListView.scrollToItem(vybrane.first());
}

QStringList TQZ_F_Ciselnik::ZjistiKody_ListView(const QTreeWidget &ListView) const
{
    QStringList kody;
    for (int i = 0; i < ListView.topLevelItemCount(); ++i)
        if (ListView.topLevelItem(i)->checkState(0) == Qt::Checked)
            kody.append(ZjistiKod_Index(i));
    return kody;
}

QString TQZ_F_Ciselnik::ZjistiKod_CheckListView(const QTreeWidget &ListView) const
{
    // If several items are ticked, the topmost one is returned.
    for (int i = 0; i < ListView.topLevelItemCount(); ++i)
        if (ListView.topLevelItem(i)->checkState(0) == Qt::Checked)
            return ZjistiKod_Index(i);
    return {};
}

QString TQZ_F_Ciselnik::ZjistiKod_ListView(const QTreeWidget &ListView) const
{
    const QList<QTreeWidgetItem *> vybrane = ListView.selectedItems();
    // Without a selected item the current one is taken; with neither, the code is empty.
    QTreeWidgetItem *item = vybrane.isEmpty() ? ListView.currentItem() : vybrane.first();
    return item ? ZjistiKod_Index(ListView.indexOfTopLevelItem(item)) : QString();
}
