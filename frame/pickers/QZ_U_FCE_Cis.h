#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QComboBox;
class QSqlQuery;
class QTreeWidget;
class TRadioGroup;

// A code list (codes with their values) read once into memory, which fills
// selection controls and translates between a control's selection and the
// code. Item position i of a control filled in full stands for the code at
// position i; after the selection fillers the positions follow the codes
// asked for instead. Codes are compared exactly.
class TQZ_F_Ciselnik : public QObject
{
    Q_OBJECT
public:
    explicit TQZ_F_Ciselnik(QObject *owner = nullptr);

    QStringList Kody;
    QStringList Hodnoty;
    // code + " - " + value, parallel to Kody.
    QStringList PolozkyCiselniku;
    // The first code whose row has the column "vychozi" set; empty when none.
    QString VychoziKod;

    // Loads "select * from <table> order by <kod>": false when the table is
    // empty. The table must be one of the database's and the key column one
    // of its columns; a failing query throws VelorError.
    virtual bool NactiCiselnik(const QString &Ciselnik_TableName, const QString &kod_name,
                               const QString &hodnota_name);
    // The same, the value being the texts of the named columns, in the
    // query's column order, joined by single blanks with empty texts left out.
    bool NactiCiselnikHodnoty(const QString &Ciselnik_TableName, const QString &kod_name,
                              const QStringList &hodnoty_name);
    // Loads from an open query from its first row; false when it is not
    // open or has no row. The query stays open.
    bool NactiCiselnikDataSet(QSqlQuery &DS_Ciselnik, const QString &kod_name, const QString &hodnota_name);

    void Clear();
    void Empty() { Clear(); }
    void Add(const QString &Kod, const QString &Hodnota, bool Vychozi);

    bool Get(int ItemIndex, QString &Kod, QString &Hodnota) const;
    bool IsEmpty() const { return Kody.isEmpty(); }
    int PocetPolozek() const { return static_cast<int>(Kody.size()); }
    QString ZjistiKod_Index(int ItemIndex) const;
    QString ZjistiHodnotu_Kod(const QString &Kod) const;
    bool KontrolaKod(const QString &Kod) const { return Kody.contains(Kod); }

    void Napln_ComboBox(QComboBox &ComboBox) const;
    void NaplnHodnota_ComboBox(QComboBox &ComboBox) const;
    // The codes asked for, in their order, that are loaded; an empty list
    // leaves the control as it was.
    void NaplnVyber_ComboBox(QComboBox &ComboBox, const QStringList &VyberKodu) const;
    void NaplnVyberHodnota_ComboBox(QComboBox &ComboBox, const QStringList &VyberKodu) const;
    void NastavKod_ComboBox(QComboBox &ComboBox, const QString &kod) const;
    QString ZjistiKod_ComboBox(const QComboBox &ComboBox) const;

    void Napln_RadioGroup(TRadioGroup &RadioGroup) const;
    void NastavKod_RadioGroup(TRadioGroup &RadioGroup, const QString &kod) const;
    QString ZjistiKod_RadioGroup(const TRadioGroup &RadioGroup) const;

    // One item per code: an empty caption, then the code and the value.
    void Napln_ListView(QTreeWidget &ListView) const;
    void Napln_CheckListView(QTreeWidget &ListView) const;
    // One item per code: an empty caption, then the value.
    void Napln_CheckListView_Hodnoty(QTreeWidget &ListView) const;
    void NaplnVyber_CheckListView(QTreeWidget &ListView, const QStringList &VyberKodu) const;
    void NastavKody_CheckListView(QTreeWidget &ListView, const QStringList &kody) const;
    void NastavKod_CheckListView(QTreeWidget &ListView, const QString &Kod) const;
    void NastavKod_ListView(QTreeWidget &ListView, const QString &Kod) const;
    QStringList ZjistiKody_ListView(const QTreeWidget &ListView) const;
    QString ZjistiKod_CheckListView(const QTreeWidget &ListView) const;
    QString ZjistiKod_ListView(const QTreeWidget &ListView) const;

private:
    // Loads the rows of an open query; the value of a row comes from hodnota.
    bool nactiRadky(QSqlQuery &query, const QString &kod_name,
                    const std::function<QString(const QSqlQuery &)> &hodnota);
    QSqlQuery dotaz(const QString &tabulka, const QString &kod_name) const;
    void naplnVyber(QComboBox &ComboBox, const QStringList &VyberKodu, const QStringList &texty) const;
    void naplnPolozky(QTreeWidget &ListView, bool zaskrtavaci, bool jenHodnoty) const;
};
