#pragma once

#include "records/RecordStore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

// One column of a list grid: the field it shows, its title and, where the
// raw value does not read well, how it is written. Without an alignment of
// its own a column of numbers is right-aligned and any other left-aligned.
struct SloupecSeznamu {
    QString pole; // lower case
    QString titulek;
    std::optional<Qt::Alignment> zarovnani;
    std::function<QString(const QVariant &)> text;
    // A column computed from other fields of its row (fetched as columns or
    // as further fields) in place of a field of its own; pole only names it.
    std::function<QString(const std::function<QVariant(const QString &)> &pole)> vypocet;
};

// How a column of values is aligned: numbers right, text left.
inline Qt::Alignment zarovnaniHodnot(bool cisla)
{
    return (cisla ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// What a list shows: the rows of one table that meet a condition, in an
// order that ends with the row id, so that every row has one place.
struct DotazSeznamu {
    // A checked table name, or a derived table built by the code ("(select
    // ...) alias"); never typed text. Values it binds come first in podminka.
    QString tabulka;
    std::vector<SloupecSeznamu> sloupce;
    SqlPodminka podminka;           // a condition (no "where") with bound values, or empty
    QStringList razeni;             // order columns before the id
    QStringList dalsiPole;          // fields fetched with each row but not shown
};

// A read-only table model over a list that fetches its rows lazily: the
// count comes from SQL, rows come in pages of "limit ? offset ?" as the grid
// asks for them, and a row's position is its rank in the order, counted in
// SQL. A list of any length opens at the cost of its first page.
class LazyTableModel : public QAbstractTableModel
{
public:
    static constexpr int VelikostStranky = 200;

    explicit LazyTableModel(QObject *parent = nullptr);

    // Replaces the list and counts its rows; a failure throws VelorError and
    // leaves the model empty.
    void nastavDotaz(const QSqlDatabase &db, const DotazSeznamu &dotaz);
    // Counts again and forgets the fetched pages (after a change of rows).
    void obnov();
    // Empties the model (a list that could not be read).
    void vyprazdni();

    const DotazSeznamu &dotaz() const { return m_dotaz; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;

    // The raw values of a row: id first, then the fields of the columns.
    QVariant hodnota(int row, const QString &pole) const;
    qint64 idRadku(int row) const;
    // The row of that id in the list's order, counted in SQL; -1 when the
    // id is not in the list.
    int radekId(qint64 id) const;
    // How many pages have been read (a list opens with one).
    int nactenychStranek() const { return m_nactenoStranek; }

private:
    struct Stranka {
        std::vector<QVariantList> radky;
    };
    const Stranka &stranka(int cislo) const;
    QString seznamSloupcu() const;
    QString razeni() const;
    // " where (condition)", or empty; with more conditions joined by "and".
    QString kdeS(const QString &dalsi = {}) const;

    QSqlDatabase m_db;
    DotazSeznamu m_dotaz;
    QStringList m_poleRadku; // id and the column fields, as fetched
    QStringList m_titulky;
    QList<Qt::Alignment> m_zarovnani;
    int m_pocet = 0;
    bool m_nullyNaKonci = false; // PostgreSQL sorts nulls last, SQLite first
    mutable QHash<int, Stranka> m_stranky;
    mutable QList<int> m_poradiStranek; // least recently used first
    mutable int m_nactenoStranek = 0;
};
