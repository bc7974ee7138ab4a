#pragma once

#include "frame/pattern/BackgroundRead.h"
#include "records/RecordStore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlField>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

class QAbstractItemView;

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
    // ...) alias"); never typed text. Values it binds, one for each "?" in
    // its text, come first in podminka.
    QString tabulka;
    std::vector<SloupecSeznamu> sloupce;
    SqlPodminka podminka;           // a condition (no "where") with bound values, or empty
    QStringList razeni;             // order columns before the id
    QStringList dalsiPole;          // fields fetched with each row but not shown
    // The same rows as tabulka, with the same "?", written for counting
    // them where that is faster (a plain join, where tabulka joins row by
    // row so that a page walks its order's index); empty for tabulka itself.
    QString tabulkaPoctu;
};

// A read-only table model over a list that fetches its rows lazily. The
// first page is read before anything is counted: a list shorter than a page
// is then complete, a longer one shows its first page and is counted on
// another thread (BackgroundRead), its further rows appearing when the
// count arrives. Positioning on a row that is not loaded reads the pages
// before and after that row by key and shows them, without counting; the
// rows above and below them are counted and inserted afterwards the same
// way, so the row keeps its place among its neighbours. The end of the list
// is its last page read backwards, the rows above it counted afterwards. A
// page next to a loaded one is read by key, after the last row (or before
// the first row) of that neighbour in the order columns and the id, so that
// it costs the same anywhere in the list; only a page with no loaded
// neighbour is read by its offset, from the nearer end of the list (where
// the scroll bar's handle is let go far from both ends, on another thread).
class LazyTableModel : public QAbstractTableModel
{
public:
    static constexpr int VelikostStranky = 200;
    // A page with no page read next to it and at most this many rows from
    // an end of the list is read where the scroll bar's handle is let go at
    // once; a farther one on another thread (pustCteni).
    static constexpr int PosunCtenyHned = 5 * VelikostStranky;
    explicit LazyTableModel(QObject *parent = nullptr);

    // Replaces the list and reads its first page; a failure throws
    // VelorError and leaves the model empty.
    void nastavDotaz(const QSqlDatabase &db, const DotazSeznamu &dotaz);
    // Reads the list again (after a change of rows).
    void obnov();
    // Empties the model (a list that could not be read).
    void vyprazdni();
    // Counts the list now when its count is still to come, so that
    // rowCount() is the whole list and a row's number is its place in it (a
    // caller that walks every row); throws VelorError when the count fails.
    void dopocitej();
    // Shows the end of the list, its last page read backwards (the rows
    // above it counted later), and returns its last row; -1 for an empty
    // list. Throws VelorError.
    int naKonec();
    // Shows the start of the list, its first page read again when rows
    // above the loaded ones are still to come, and returns its first row;
    // -1 for an empty list. Throws VelorError.
    int naZacatek();
    // Whether rowCount() is the whole list.
    bool pocetZnam() const { return !m_nahoreCeka && !m_doleCeka; }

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
    // The row of that id in the list: from the loaded pages, else the list
    // is shown around the row (read by key) and counted later, when the row
    // moves to its place. -1 when the id is not in the list.
    int radekId(qint64 id);
    // How many pages have been read (a list opens with one).
    int nactenychStranek() const { return m_nactenoStranek; }
    // From now on a page not read yet and not next to one read shows empty
    // and is not read: the scroll bar's handle is being dragged, and each
    // place it passes would otherwise read a page by its offset, which in a
    // long list takes long.
    void odlozCteni();
    // Pages are read again, starting with the page of that row (where the
    // handle was let go), then ukazat is called to show them. Where that
    // page lies far from both ends of the list, the key before it is read
    // by its offset on another thread (BackgroundRead), the page then by
    // that key; until then the pages show empty and the window takes input.
    void pustCteni(int radek, std::function<void()> ukazat);
    // "(c1, c2, ...) > (?, ?, ...)", smer the comparison, mista the values'
    // places; an index range on both engines where an index holds the columns.
    static QString porovnaniRadku(const QStringList &sloupce, const QStringList &mista, const QString &smer);

private:
    struct Stranka {
        std::vector<QVariantList> radky;
    };
    // A run of rows that lie together in the list's order, as a condition.
    struct Usek {
        QString podminka;
        QVariantList hodnoty;
        // Rows inside the run's stretch of the order that its condition
        // leaves out, each as a run of its own (counted with it); when one
        // of them holds a row of the list, the stretch is read through
        // podminkaCela, which takes them in.
        std::vector<Usek> vynechane;
        QString podminkaCela;
        QVariantList hodnotyCele;
    };
    const Stranka &stranka(int cislo) const;
    enum class Soused { Zadny, Predchozi, Dalsi };
    // The page read next to page cislo: the one before it where that was
    // read whole, else the one after it.
    Soused nactenySoused(int cislo) const;
    // The place of a field among the fields fetched; -1 for none.
    int mistoPole(const QString &pole) const;
    // The value of the row's field at that place among the fields fetched.
    QVariant hodnotaPole(int row, int pole) const;
    // The values of the row, read with its page; none where it is not read.
    const QVariantList *radek(int row) const;
    // The model row where a page starts (before row 0 for the top page when
    // the rows above it are fewer than a page) and the rows it holds.
    int zacatekStranky(int cislo) const { return m_posun + cislo * VelikostStranky; }
    int radkuStranky(int cislo) const;
    int strankaRadku(int row) const;
    // Where a page with no page read next to it is read from: the nearer
    // end of the list (its start where odZacatku) and the rows between that
    // end and the page.
    struct MistoStranky {
        bool odZacatku;
        int posun;
    };
    MistoStranky mistoStranky(int cislo) const;
    // Reads the rows of a page: by key from a loaded neighbour, else by offset.
    std::vector<QVariantList> nactiStranku(int cislo) const;
    // Keeps the rows read as page cislo, the least recently used page
    // dropped where too many are kept.
    const Stranka &vlozStranku(int cislo, Stranka nova) const;
    // Drops the read of a page where the handle was let go that is still
    // going, and shows the pages again.
    void zrusCteniPoPusteni();
    // Keeps the page read where the handle was let go, shows the pages
    // again and reports the error of its read, if any.
    void dokonciCteniPoPusteni(int cislo, Stranka nova, const std::optional<VelorError> &chyba);
    // Rows that meet the condition, in the list's order.
    std::vector<QVariantList> nactiRadky(const QString &podminka, const QVariantList &hodnoty, bool vzestupne,
                                         int kolik) const;
    // Up to kolik rows from the list's start (za) or end, from the posun-th on.
    std::vector<QVariantList> nactiOdKraje(bool za, int kolik, int posun) const;
    // The statement of the key of the posun-th row from the list's start
    // (za) or end, read alone.
    ListStatement prikazKliceNaMiste(bool za, int posun) const;
    // That key, read on db; empty beyond the list.
    static QVariantList klicNaMiste(const QSqlDatabase &db, const ListStatement &prikaz);
    // Up to kolik rows after the key (za) or before it, in the order that
    // walks away from it.
    std::vector<QVariantList> nactiOdKlice(const QVariantList &klic, bool za, int kolik) const;
    // The values a group's condition binds: its value, none for the rows with no value.
    static QVariantList hodnotySkupiny(const QVariant &hodnota);
    // The rows after the key (the order columns' values and the id) or
    // before it, as runs in the order that walks away from the key; the
    // first run bounds the first order column so that its index serves.
    std::vector<Usek> useky(const QVariantList &klic, bool za) const;
    // The runs of the rest of the key's group, whose condition is veSkupine
    // (with the key's first value bound unless it is null).
    std::vector<Usek> usekySkupiny(const QVariantList &klic, bool za, const QString &veSkupine) const;
    // "after" or "before" over the order columns from the od-th on.
    QString lexikograficky(int od, const QVariantList &klic, bool za, QVariantList &hodnoty) const;
    // The key's columns from the od-th to before the po-th compared with
    // its values as one row (smer ">", "<", ">=" or "<="); a row
    // with no value in a column whose earlier ones equal the key's does not
    // meet it.
    QString radkove(int od, int po, const QVariantList &klic, const QString &smer,
                    QVariantList &hodnoty) const;
    // The key's columns from the first on to before the first that is not
    // of the list's own table (a column of a joined table or a computed one).
    int sloupcuVlastniTabulky() const;
    // Whether a row of the list meets the run's condition.
    bool maRadek(const Usek &usek) const;
    // The placeholder of a value of the key's column, hidden from the planner (Dialect::unplannedValue).
    QString skrytaHodnota(int sloupec) const;
    // The key of a fetched row: its order columns' values and its id.
    QVariantList klicRadku(const QVariantList &radek) const;
    // Starts the count of the rows not counted yet.
    void naplanujPocet();
    // The counts still to come: those of the rows before the first loaded
    // row (kolikPred of them, to be summed), then that of the whole list.
    std::vector<ListStatement> prikazyPoctu(int &kolikPred) const;
    // Inserts the rows the counts found.
    void pouzijPocty(const QVariantList &pocty, int kolikPred);
    // Shows the rows around the row of the key (its fetched values): the
    // rows before it and the row with those after it.
    int ukotvi(std::vector<QVariantList> pred, std::vector<QVariantList> od);
    QStringList sloupceKlice() const;
    QString seznamSloupcu() const;
    QString razeni(bool vzestupne) const;
    // " where" the list's condition, and the further one when given, with
    // the values of the table, the further condition and the list's
    // condition in the order of their "?"; no text when there is no condition.
    SqlPodminka kdeS(const QString &dalsi = {}, const QVariantList &hodnotyDalsi = {}) const;

    QSqlDatabase m_db;
    DotazSeznamu m_dotaz;
    QStringList m_poleRadku; // id and the column fields, as fetched; the order columns follow them
    std::vector<int> m_poleSloupcu; // each column's place in m_poleRadku; -1 for a computed one
    QStringList m_titulky;
    QList<Qt::Alignment> m_zarovnani;
    int m_pocet = 0;
    int m_posun = 0;            // the model row where page 0 starts
    bool m_nahoreCeka = false;  // rows above the loaded ones, not counted yet
    bool m_doleCeka = false;    // rows below the loaded ones, not counted yet
    bool m_nullyNaKonci = false; // PostgreSQL sorts nulls last, SQLite first
    // The key's columns (the order's, then the id), as the rows read gave them.
    mutable QList<QSqlField> m_poleKlice;
    BackgroundRead m_pocitani;
    BackgroundRead m_cteniPoPusteni;
    std::function<void()> m_ukazPoPusteni; // while m_cteniPoPusteni reads
    mutable QHash<int, Stranka> m_stranky;
    mutable QList<int> m_poradiStranek; // least recently used first
    mutable int m_nactenoStranek = 0;
    bool m_odlozeno = false;
};

// Keeps the current row of a grid over the model in view when rows are
// inserted above it (the count of a list positioned before it was counted).
void drzAktualniRadekVidet(QAbstractItemView &grid, const LazyTableModel &model);
// Makes Ctrl+Home and Ctrl+End in the grid over the model go to the list's
// first and last row in the current column, reading the start or the end
// while the list is not counted yet.
void skokyNaKraje(QAbstractItemView &grid, LazyTableModel &model);
// Reads the pages where the scroll bar's handle is let go, not those it is
// dragged across.
void cteniPoPusteni(QAbstractItemView &grid, LazyTableModel &model);
// A list window's grid over the model: all of the above.
void napojMrizku(QAbstractItemView &grid, LazyTableModel &model);
