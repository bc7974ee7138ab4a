#include "frame/pattern/LazyTableModel.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "frame/controls/GridRoutines.h"
#include "frame/messages/Zpravy.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <utility>

namespace
{
constexpr int PametStranek = 50;
const QString Id = QStringLiteral("id");

// The column's own alignment, else by the type the schema gives its field.
Qt::Alignment zarovnaniSloupce(const QString &tabulka, const SloupecSeznamu &sloupec)
{
    if (sloupec.zarovnani)
        return *sloupec.zarovnani;
    const Schema::Table *popis = Schema::table(tabulka);
    const Schema::Column *pole = popis ? popis->column(sloupec.pole) : nullptr;
    const bool cislo = pole && !sloupec.text &&
                       (pole->type == Schema::Type::Integer || pole->type == Schema::Type::BigInt ||
                        pole->type == Schema::Type::Money || pole->type == Schema::Type::Decimal ||
                        pole->type == Schema::Type::Float);
    return zarovnaniHodnot(cislo);
}

// Up to kolik rows read run by run (cti reads a run given how many are
// still wanted), stopping once there are enough.
template <typename Usek, typename Cti>
void nactiPoUsecich(const std::vector<Usek> &useky, int kolik, std::vector<QVariantList> &radky, Cti cti)
{
    for (const Usek &usek : useky) {
        if (static_cast<int>(radky.size()) >= kolik)
            break;
        std::vector<QVariantList> dalsi = cti(usek, kolik - static_cast<int>(radky.size()));
        std::move(dalsi.begin(), dalsi.end(), std::back_inserter(radky));
    }
}

// Rows read walking away from a key or an end, in the list's order: as
// read when they were read forwards, else reversed.
std::vector<QVariantList> vPoradi(std::vector<QVariantList> radky, bool dopredu)
{
    if (!dopredu)
        std::reverse(radky.begin(), radky.end());
    return radky;
}
} // namespace

LazyTableModel::LazyTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void LazyTableModel::nastavDotaz(const QSqlDatabase &db, const DotazSeznamu &dotaz)
{
    beginResetModel();
    m_pocitani.cancel();
    zrusCteniPoPusteni();
    m_db = db;
    m_dotaz = dotaz;
    m_poleRadku = QStringList{Id};
    m_poleSloupcu.clear();
    m_titulky.clear();
    m_zarovnani.clear();
    for (const SloupecSeznamu &sloupec : m_dotaz.sloupce) {
        m_poleSloupcu.push_back(sloupec.vypocet ? -1 : static_cast<int>(m_poleRadku.size()));
        if (!sloupec.vypocet)
            m_poleRadku << sloupec.pole;
        m_titulky << sloupec.titulek;
        m_zarovnani << zarovnaniSloupce(m_dotaz.tabulka, sloupec);
    }
    m_poleRadku << m_dotaz.dalsiPole;
    m_nullyNaKonci = Dialect::of(db).isPostgres();
    m_poleKlice.clear();
    m_stranky.clear();
    m_poradiStranek.clear();
    m_nactenoStranek = 0;
    m_pocet = 0;
    m_posun = 0;
    m_nahoreCeka = false;
    m_doleCeka = false;
    try {
        Stranka prvni{nactiOdKraje(true, VelikostStranky, 0)};
        m_pocet = static_cast<int>(prvni.radky.size());
        m_doleCeka = m_pocet == VelikostStranky;
        ++m_nactenoStranek;
        m_poradiStranek.append(0);
        m_stranky.insert(0, std::move(prvni));
    } catch (...) {
        m_pocet = 0;
        m_stranky.clear();
        m_poradiStranek.clear();
        endResetModel();
        throw;
    }
    endResetModel();
    naplanujPocet();
}

void LazyTableModel::naplanujPocet()
{
    if (pocetZnam())
        return;
    int kolikPred = 0;
    std::vector<ListStatement> prikazy = prikazyPoctu(kolikPred);
    m_pocitani.start(
        m_db, [prikazy = std::move(prikazy)](const QSqlDatabase &db) { return runCounts(db, prikazy); },
        [this, kolikPred](const QVariantList &pocty) { pouzijPocty(pocty, kolikPred); },
        [](const VelorError &chyba) { ukazChybu(QString(), chyba); });
}

void LazyTableModel::obnov()
{
    nastavDotaz(m_db, m_dotaz);
}

void LazyTableModel::vyprazdni()
{
    beginResetModel();
    m_pocitani.cancel();
    zrusCteniPoPusteni();
    m_pocet = 0;
    m_posun = 0;
    m_nahoreCeka = false;
    m_doleCeka = false;
    m_stranky.clear();
    m_poradiStranek.clear();
    endResetModel();
}

void LazyTableModel::dopocitej()
{
    if (pocetZnam())
        return;
    m_pocitani.cancel();
    int kolikPred = 0;
    const std::vector<ListStatement> prikazy = prikazyPoctu(kolikPred);
    pouzijPocty(runCounts(m_db, prikazy), kolikPred);
}

std::vector<ListStatement> LazyTableModel::prikazyPoctu(int &kolikPred) const
{
    const QString pocet = QStringLiteral("select count(*) from ") +
                          (m_dotaz.tabulkaPoctu.isEmpty() ? m_dotaz.tabulka : m_dotaz.tabulkaPoctu);
    std::vector<ListStatement> prikazy;
    if (m_nahoreCeka) {
        // The loaded rows start at a full page, so the rows above them come
        // before the first row of that page.
        const QVariantList klic = klicRadku(stranka(strankaRadku(0)).radky.front());
        for (const Usek &usek : useky(klic, false)) {
            std::vector<Usek> casti{usek};
            casti.insert(casti.end(), usek.vynechane.begin(), usek.vynechane.end());
            for (const Usek &cast : casti) {
                const SqlPodminka kde = kdeS(cast.podminka, cast.hodnoty);
                prikazy.push_back({pocet + kde.text, kde.hodnoty});
            }
        }
    }
    kolikPred = static_cast<int>(prikazy.size());
    if (m_doleCeka) {
        const SqlPodminka kde = kdeS();
        prikazy.push_back({pocet + kde.text, kde.hodnoty});
    }
    return prikazy;
}

void LazyTableModel::pouzijPocty(const QVariantList &pocty, int kolikPred)
{
    if (m_nahoreCeka) {
        qint64 nahore = 0;
        for (int i = 0; i < kolikPred; ++i)
            nahore += pocty.at(i).toLongLong();
        m_nahoreCeka = false;
        if (nahore > 0) {
            beginInsertRows(QModelIndex(), 0, static_cast<int>(nahore) - 1);
            m_posun += static_cast<int>(nahore);
            m_pocet += static_cast<int>(nahore);
            endInsertRows();
        }
    }
    if (m_doleCeka) {
        // The whole list's count, and now every row above the loaded ones is counted too.
        const int pocet = static_cast<int>(pocty.back().toLongLong());
        m_doleCeka = false;
        if (pocet > m_pocet) {
            beginInsertRows(QModelIndex(), m_pocet, pocet - 1);
            m_pocet = pocet;
            endInsertRows();
        }
    }
}

int LazyTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pocet;
}

int LazyTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_dotaz.sloupce.size());
}

QStringList LazyTableModel::sloupceKlice() const
{
    return QStringList(m_dotaz.razeni) << Id;
}

QString LazyTableModel::seznamSloupcu() const
{
    return (m_poleRadku + m_dotaz.razeni).join(QStringLiteral(", "));
}

SqlPodminka LazyTableModel::kdeS(const QString &dalsi, const QVariantList &hodnotyDalsi) const
{
    // The further condition (a page's or a count's bound on the key) goes
    // first: where the list's own condition bounds the first order column
    // too ("porlist > 0"), SQLite walks the index from the first bound of
    // the where clause, and the key's bound is the one that starts at the page.
    const qsizetype hodnotTabulky = m_dotaz.tabulka.count(u'?');
    const QVariantList &hodnotySeznamu = m_dotaz.podminka.hodnoty;
    QStringList casti;
    QVariantList hodnoty = hodnotySeznamu.mid(0, hodnotTabulky);
    if (!dalsi.isEmpty()) {
        casti << QStringLiteral("(") + dalsi + QStringLiteral(")");
        hodnoty << hodnotyDalsi;
    }
    if (!m_dotaz.podminka.text.trimmed().isEmpty())
        casti << QStringLiteral("(") + m_dotaz.podminka.text + QStringLiteral(")");
    hodnoty << hodnotySeznamu.mid(hodnotTabulky);
    return {casti.isEmpty() ? QString() : QStringLiteral(" where ") + casti.join(QStringLiteral(" and ")),
            hodnoty};
}

QString LazyTableModel::razeni(bool vzestupne) const
{
    // Descending reverses the order whole, nulls included, on both engines.
    QStringList sloupce = sloupceKlice();
    if (!vzestupne)
        for (QString &sloupec : sloupce)
            sloupec += QStringLiteral(" desc");
    return QStringLiteral(" order by ") + sloupce.join(QStringLiteral(", "));
}

QVariantList LazyTableModel::klicRadku(const QVariantList &radek) const
{
    return radek.mid(m_poleRadku.size()) << radek.value(0);
}

std::vector<QVariantList> LazyTableModel::nactiRadky(const QString &podminka, const QVariantList &hodnoty,
                                                     bool vzestupne, int kolik) const
{
    const SqlPodminka kde = kdeS(podminka, hodnoty);
    QString sql = QStringLiteral("select ") + seznamSloupcu() + QStringLiteral(" from ") + m_dotaz.tabulka +
                  kde.text + razeni(vzestupne) + QStringLiteral(" limit ?");
    QVariantList parametry = kde.hodnoty;
    parametry << kolik;
    CachedStatement dotaz = Sql::execPlannedEachRun(m_db, sql, parametry);
    const int sloupcu = static_cast<int>(m_poleRadku.size() + m_dotaz.razeni.size());
    if (m_poleKlice.isEmpty()) {
        const QSqlRecord pole = dotaz->record();
        for (qsizetype i = 0; i < m_dotaz.razeni.size(); ++i)
            m_poleKlice << pole.field(static_cast<int>(m_poleRadku.size() + i));
        m_poleKlice << pole.field(0);
    }
    std::vector<QVariantList> radky;
    while (dotaz->next()) {
        QVariantList radek;
        radek.reserve(sloupcu);
        for (int i = 0; i < sloupcu; ++i)
            radek << dotaz->value(i);
        radky.push_back(std::move(radek));
    }
    return radky;
}

QString LazyTableModel::skrytaHodnota(int sloupec) const
{
    return Dialect::of(m_db).unplannedValue(m_poleKlice.value(sloupec));
}

QString LazyTableModel::lexikograficky(int od, const QVariantList &klic, bool za, QVariantList &hodnoty) const
{
    // Nulls lie on the side looked at: after the values where the engine
    // sorts them last, before them where it sorts them first.
    // The values are hidden from the planner, as in the runs (useky).
    const bool nullyNaStrane = za == m_nullyNaKonci;
    const QString vetsi = za ? QStringLiteral(" > ") : QStringLiteral(" < ");
    const QStringList sloupce = sloupceKlice();
    QStringList moznosti;
    for (int k = od; k < sloupce.size(); ++k) {
        QStringList casti;
        QVariantList vazane;
        for (int j = od; j < k; ++j) {
            if (klic.at(j).isNull()) {
                casti << sloupce.at(j) + QStringLiteral(" is null");
            } else {
                casti << sloupce.at(j) + QStringLiteral(" = ") + skrytaHodnota(j);
                vazane << klic.at(j);
            }
        }
        const QString &c = sloupce.at(k);
        const QString vetsiNez = vetsi + skrytaHodnota(k);
        const QVariant &v = klic.at(k);
        if (v.isNull()) {
            if (nullyNaStrane)
                continue; // nothing lies beyond a null on that side
            casti << c + QStringLiteral(" is not null");
        } else if (nullyNaStrane) {
            casti << QStringLiteral("(") + c + QStringLiteral(" is null or ") + c + vetsiNez +
                         QStringLiteral(")");
            vazane << v;
        } else {
            casti << c + vetsiNez;
            vazane << v;
        }
        moznosti << QStringLiteral("(") + casti.join(QStringLiteral(" and ")) + QStringLiteral(")");
        hodnoty << vazane;
    }
    return moznosti.isEmpty() ? QStringLiteral("1 = 0") : moznosti.join(QStringLiteral(" or "));
}

std::vector<LazyTableModel::Usek> LazyTableModel::useky(const QVariantList &klic, bool za) const
{
    if (m_dotaz.razeni.isEmpty()) {
        Usek usek;
        usek.podminka = lexikograficky(0, klic, za, usek.hodnoty);
        return {usek};
    }
    const bool nullyNaStrane = za == m_nullyNaKonci;
    const QString c = m_dotaz.razeni.first();
    const QVariant &v = klic.first();
    // The rest of the key's group, then the rows with a value beyond the
    // key's, then those with no value where they lie on that side: each run
    // an index range, so that a page inside a large group (the rows with no
    // value one of them) starts at the key where an index holds the next
    // order column too.
    // The key's bounds hidden from the planner (Dialect::unplannedValue),
    // which would otherwise see few rows left near the end and read every
    // remaining row instead of the index's first ones. The group's own value
    // stays in view: hidden, PostgreSQL takes any group for an average one
    // and reads a page inside a group of half the list by reading and
    // sorting the whole group; in view, its statistics give the group's size.
    const QString skryta = skrytaHodnota(0);
    std::vector<Usek> vysledek =
        usekySkupiny(klic, za, v.isNull() ? c + QStringLiteral(" is null") : c + QStringLiteral(" = ?"));
    if (v.isNull()) {
        // Beyond the rows with no value, on the side where values lie, every row with one.
        if (!nullyNaStrane)
            vysledek.push_back({c + QStringLiteral(" is not null"), {}});
        return vysledek;
    }
    vysledek.push_back({c + (za ? QStringLiteral(" > ") : QStringLiteral(" < ")) + skryta, {v}});
    if (nullyNaStrane)
        vysledek.push_back({c + QStringLiteral(" is null"), {}});
    return vysledek;
}

std::vector<LazyTableModel::Usek> LazyTableModel::usekySkupiny(const QVariantList &klic, bool za,
                                                               const QString &veSkupine) const
{
    const bool nullyNaStrane = za == m_nullyNaKonci;
    const QVariantList hodnotaSkupiny = hodnotySkupiny(klic.first());
    const QStringList sloupce = sloupceKlice();
    const QString &d = sloupce.at(1);
    // The next column bounded by the key's value (where it has one), the
    // rest of the key as a filter; its rows with no value in the next
    // column follow where they lie on that side.
    Usek cely{QString(), hodnotaSkupiny};
    if (klic.at(1).isNull()) {
        cely.podminka =
            veSkupine + QStringLiteral(" and (") + lexikograficky(1, klic, za, cely.hodnoty) + u')';
    } else {
        cely.hodnoty << klic.at(1);
        cely.podminka = veSkupine + QStringLiteral(" and ") + d +
                        (za ? QStringLiteral(" >= ") : QStringLiteral(" <= ")) + skrytaHodnota(1) +
                        QStringLiteral(" and (") + lexikograficky(1, klic, za, cely.hodnoty) + u')';
    }
    std::vector<Usek> vysledek;
    if (std::any_of(klic.begin() + 1, klic.end(), [](const QVariant &v) { return v.isNull(); })) {
        vysledek.push_back(cely);
    } else {
        // A key with a value in every column bounds them all as one index
        // range, which starts at the key however large the groups of its
        // first columns are: PostgreSQL, which takes a group for an average
        // one, would otherwise read the groups' rows before the key and drop
        // them. Where the key goes on into a joined table, the comparison
        // reaches no index, so its columns of the list's own table are
        // bounded on their own too.
        const int dosah = sloupcuVlastniTabulky();
        const QString smer = za ? QStringLiteral(">") : QStringLiteral("<");
        Usek radkovy{veSkupine, hodnotaSkupiny};
        if (dosah > 1 && dosah < sloupce.size())
            radkovy.podminka +=
                QStringLiteral(" and ") + radkove(1, dosah, klic, smer + u'=', radkovy.hodnoty);
        radkovy.podminka += QStringLiteral(" and ") + radkove(1, sloupce.size(), klic, smer, radkovy.hodnoty);
        // The range leaves out the rows with no value in a column whose
        // earlier ones equal the key's; on the side where nulls lie, they
        // lie inside it, and it is read whole when one of them is there.
        // Those of the list's own table are looked for in one statement,
        // each of the others in its own, so that each reaches an index.
        Usek vlastni{QString(), {}};
        for (int k = 2; nullyNaStrane && k + 1 < sloupce.size(); ++k) {
            Usek bezHodnoty{veSkupine, hodnotaSkupiny};
            for (int j = 1; j < k; ++j) {
                bezHodnoty.podminka +=
                    QStringLiteral(" and ") + sloupce.at(j) + QStringLiteral(" = ") + skrytaHodnota(j);
                bezHodnoty.hodnoty << klic.at(j);
            }
            bezHodnoty.podminka += QStringLiteral(" and ") + sloupce.at(k) + QStringLiteral(" is null");
            if (k < dosah) {
                vlastni.podminka +=
                    (vlastni.podminka.isEmpty() ? QStringLiteral("(") : QStringLiteral(" or (")) +
                    bezHodnoty.podminka + u')';
                vlastni.hodnoty << bezHodnoty.hodnoty;
            } else {
                radkovy.vynechane.push_back(bezHodnoty);
            }
        }
        if (!vlastni.podminka.isEmpty())
            radkovy.vynechane.insert(radkovy.vynechane.begin(), vlastni);
        if (!radkovy.vynechane.empty()) {
            radkovy.podminkaCela = cely.podminka;
            radkovy.hodnotyCele = cely.hodnoty;
        }
        vysledek.push_back(radkovy);
    }
    if (nullyNaStrane && !klic.at(1).isNull())
        vysledek.push_back(
            {veSkupine + QStringLiteral(" and ") + d + QStringLiteral(" is null"), hodnotaSkupiny});
    return vysledek;
}

QString LazyTableModel::radkove(int od, int po, const QVariantList &klic, const QString &smer,
                                QVariantList &hodnoty) const
{
    QStringList mista;
    for (int i = od; i < po; ++i) {
        mista << skrytaHodnota(i);
        hodnoty << klic.at(i);
    }
    return porovnaniRadku(sloupceKlice().mid(od, po - od), mista, smer);
}

QString LazyTableModel::porovnaniRadku(const QStringList &sloupce, const QStringList &mista,
                                       const QString &smer)
{
    // A column's collation goes to its value: SQLite bounds an index range
    // by a comparison of rows only where the columns themselves carry none.
    // A collation inside a call stays where it is.
    const QString razeno = QStringLiteral(" collate ");
    QStringList leve;
    QStringList prave;
    for (qsizetype i = 0; i < sloupce.size(); ++i) {
        const QString &sloupec = sloupce.at(i);
        const qsizetype kolace = sloupec.lastIndexOf(razeno);
        const bool presunout = kolace > 0 && !sloupec.mid(kolace).contains(u')');
        leve << (presunout ? sloupec.left(kolace) : sloupec);
        prave << mista.at(i) + (presunout ? sloupec.mid(kolace) : QString());
    }
    const QString porovnani = u' ' + smer + u' ';
    if (leve.size() == 1)
        return leve.first() + porovnani + prave.first();
    return u'(' + leve.join(QStringLiteral(", ")) + u')' + porovnani + u'(' +
           prave.join(QStringLiteral(", ")) + u')';
}

int LazyTableModel::sloupcuVlastniTabulky() const
{
    // The id is the list's own table's; a computed column names no table.
    const QString tabulka = m_poleKlice.value(m_poleKlice.size() - 1).tableName();
    int sloupec = 1;
    while (sloupec < m_poleKlice.size() && !tabulka.isEmpty() &&
           m_poleKlice.at(sloupec).tableName() == tabulka)
        ++sloupec;
    return sloupec;
}

bool LazyTableModel::maRadek(const Usek &usek) const
{
    const SqlPodminka kde = kdeS(usek.podminka, usek.hodnoty);
    // The same statement for every page, so prepared once.
    return Sql::execCached(m_db,
                           QStringLiteral("select 1 from ") + m_dotaz.tabulka + kde.text +
                               QStringLiteral(" limit 1"),
                           kde.hodnoty)
        ->next();
}

std::vector<QVariantList> LazyTableModel::nactiOdKraje(bool za, int kolik, int posun) const
{
    if (posun <= 0)
        return nactiRadky(QString(), {}, za, kolik);
    // Only the key of the row before the page is read by its offset: the
    // rows passed over are not fetched whole (PostgreSQL would compute a
    // list's subselects for each of them). The page follows that key.
    const QVariantList klic = klicNaMiste(m_db, prikazKliceNaMiste(za, posun - 1));
    return klic.isEmpty() ? std::vector<QVariantList>() : nactiOdKlice(klic, za, kolik);
}

ListStatement LazyTableModel::prikazKliceNaMiste(bool za, int posun) const
{
    const SqlPodminka kde = kdeS();
    QVariantList parametry = kde.hodnoty;
    parametry << posun;
    return {QStringLiteral("select ") + sloupceKlice().join(QStringLiteral(", ")) + QStringLiteral(" from ") +
                m_dotaz.tabulka + kde.text + razeni(za) + QStringLiteral(" limit 1 offset ?"),
            parametry};
}

QVariantList LazyTableModel::klicNaMiste(const QSqlDatabase &db, const ListStatement &prikaz)
{
    CachedStatement dotaz = Sql::execPlannedEachRun(db, prikaz.sql, prikaz.values);
    QVariantList klic;
    if (dotaz->next()) {
        const int sloupcu = dotaz->record().count();
        for (int i = 0; i < sloupcu; ++i)
            klic << dotaz->value(i);
    }
    return klic;
}

std::vector<QVariantList> LazyTableModel::nactiOdKlice(const QVariantList &klic, bool za, int kolik) const
{
    std::vector<QVariantList> radky;
    nactiPoUsecich(useky(klic, za), kolik, radky, [&](const Usek &usek, int zbyva) {
        if (std::any_of(usek.vynechane.begin(), usek.vynechane.end(),
                        [this](const Usek &vynechany) { return maRadek(vynechany); }))
            return nactiRadky(usek.podminkaCela, usek.hodnotyCele, za, zbyva);
        return nactiRadky(usek.podminka, usek.hodnoty, za, zbyva);
    });
    return radky;
}

QVariantList LazyTableModel::hodnotySkupiny(const QVariant &hodnota)
{
    return hodnota.isNull() ? QVariantList() : QVariantList{hodnota};
}

int LazyTableModel::radkuStranky(int cislo) const
{
    return std::max(0, std::min(zacatekStranky(cislo + 1), m_pocet) - std::max(zacatekStranky(cislo), 0));
}

int LazyTableModel::strankaRadku(int row) const
{
    const int uvnitr = row - m_posun;
    return uvnitr >= 0 ? uvnitr / VelikostStranky : -((-uvnitr + VelikostStranky - 1) / VelikostStranky);
}

LazyTableModel::Soused LazyTableModel::nactenySoused(int cislo) const
{
    // A neighbour read whole ends (or starts) right next to this page.
    const auto predchozi = m_stranky.constFind(cislo - 1);
    if (predchozi != m_stranky.cend() && !predchozi->radky.empty() &&
        static_cast<int>(predchozi->radky.size()) == radkuStranky(cislo - 1))
        return Soused::Predchozi;
    const auto dalsi = m_stranky.constFind(cislo + 1);
    return dalsi != m_stranky.cend() && !dalsi->radky.empty() ? Soused::Dalsi : Soused::Zadny;
}

LazyTableModel::MistoStranky LazyTableModel::mistoStranky(int cislo) const
{
    // The nearer end: the rows below are known once the list is counted
    // (the rows above may not be, after positioning).
    const int zacatek = std::max(zacatekStranky(cislo), 0);
    const int zaStrankou = m_pocet - zacatek - radkuStranky(cislo);
    if (!m_doleCeka && (m_nahoreCeka || zaStrankou < zacatek))
        return {false, zaStrankou};
    return {true, zacatek};
}

std::vector<QVariantList> LazyTableModel::nactiStranku(int cislo) const
{
    const int radku = radkuStranky(cislo);
    const Soused soused = nactenySoused(cislo);
    if (soused == Soused::Zadny) {
        const MistoStranky misto = mistoStranky(cislo);
        return vPoradi(nactiOdKraje(misto.odZacatku, radku, misto.posun), misto.odZacatku);
    }
    const bool zaPredchozi = soused == Soused::Predchozi;
    const QVariantList klic = klicRadku(zaPredchozi ? m_stranky.constFind(cislo - 1)->radky.back()
                                                    : m_stranky.constFind(cislo + 1)->radky.front());
    return vPoradi(nactiOdKlice(klic, zaPredchozi, radku), zaPredchozi);
}

const LazyTableModel::Stranka &LazyTableModel::stranka(int cislo) const
{
    auto found = m_stranky.find(cislo);
    if (found != m_stranky.end()) {
        // The grid asks cell by cell, mostly of the page it asked last.
        if (m_poradiStranek.constLast() != cislo) {
            m_poradiStranek.removeOne(cislo);
            m_poradiStranek.append(cislo);
        }
        return *found;
    }
    // Next to a page read, a page is read by key, which takes as long
    // wherever it lies; elsewhere by its offset.
    static const Stranka Prazdna;
    if (m_odlozeno && nactenySoused(cislo) == Soused::Zadny)
        return Prazdna;
    Stranka nova;
    try {
        nova.radky = nactiStranku(cislo);
    } catch (const VelorError &chyba) {
        // The page shows empty; the error box waits until the grid has
        // finished painting, since no box may open while it paints.
        QTimer::singleShot(0, this, [chyba] { ukazChybu(QString(), chyba); });
    }
    return vlozStranku(cislo, std::move(nova));
}

const LazyTableModel::Stranka &LazyTableModel::vlozStranku(int cislo, Stranka nova) const
{
    ++m_nactenoStranek;
    m_poradiStranek.removeOne(cislo);
    if (m_poradiStranek.size() >= PametStranek)
        m_stranky.remove(m_poradiStranek.takeFirst());
    m_poradiStranek.append(cislo);
    return *m_stranky.insert(cislo, std::move(nova));
}

void LazyTableModel::odlozCteni()
{
    zrusCteniPoPusteni();
    m_odlozeno = true;
}

void LazyTableModel::pustCteni(int radek, std::function<void()> ukazat)
{
    zrusCteniPoPusteni();
    const int cislo = strankaRadku(radek);
    const MistoStranky misto = mistoStranky(cislo);
    if (radek < 0 || radek >= m_pocet || m_stranky.contains(cislo) || nactenySoused(cislo) != Soused::Zadny ||
        misto.posun <= PosunCtenyHned) {
        m_odlozeno = false;
        ukazat();
        return;
    }
    // Only the key is read by the offset, away from the window's thread;
    // the page then by the key, here. The page's number stays its own
    // while the rows above are inserted, and a new list drops the read.
    m_ukazPoPusteni = std::move(ukazat);
    m_cteniPoPusteni.start(
        m_db,
        [prikaz = prikazKliceNaMiste(misto.odZacatku, misto.posun - 1)](const QSqlDatabase &db) {
            return klicNaMiste(db, prikaz);
        },
        [this, cislo, misto](const QVariantList &klic) {
            Stranka nova;
            std::optional<VelorError> chyba;
            try {
                if (!klic.isEmpty())
                    nova.radky =
                        vPoradi(nactiOdKlice(klic, misto.odZacatku, radkuStranky(cislo)), misto.odZacatku);
            } catch (const VelorError &e) {
                chyba = e;
            }
            dokonciCteniPoPusteni(cislo, std::move(nova), chyba);
        },
        [this, cislo](const VelorError &chyba) { dokonciCteniPoPusteni(cislo, {}, chyba); });
}

void LazyTableModel::dokonciCteniPoPusteni(int cislo, Stranka nova, const std::optional<VelorError> &chyba)
{
    vlozStranku(cislo, std::move(nova));
    m_odlozeno = false;
    const std::function<void()> ukazat = std::exchange(m_ukazPoPusteni, nullptr);
    ukazat();
    if (chyba)
        ukazChybu(QString(), *chyba);
}

void LazyTableModel::zrusCteniPoPusteni()
{
    if (!m_ukazPoPusteni)
        return;
    m_cteniPoPusteni.cancel();
    m_ukazPoPusteni = nullptr;
    m_odlozeno = false;
}

QVariant LazyTableModel::hodnota(int row, const QString &pole) const
{
    return hodnotaPole(row, mistoPole(pole));
}

int LazyTableModel::mistoPole(const QString &pole) const
{
    return static_cast<int>(m_poleRadku.indexOf(pole.toLower()));
}

const QVariantList *LazyTableModel::radek(int row) const
{
    if (row < 0 || row >= m_pocet)
        return nullptr;
    const int cislo = strankaRadku(row);
    const Stranka &s = stranka(cislo);
    const size_t uvnitr = static_cast<size_t>(row - std::max(zacatekStranky(cislo), 0));
    return uvnitr < s.radky.size() ? &s.radky[uvnitr] : nullptr;
}

QVariant LazyTableModel::hodnotaPole(int row, int index) const
{
    const QVariantList *hodnoty = radek(row);
    return hodnoty && index >= 0 ? hodnoty->value(index) : QVariant();
}

qint64 LazyTableModel::idRadku(int row) const
{
    return hodnota(row, Id).toLongLong();
}

QVariant LazyTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= columnCount())
        return {};
    const SloupecSeznamu &sloupec = m_dotaz.sloupce[static_cast<size_t>(index.column())];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_zarovnani.at(index.column()));
    // A row not read (a page that could not be read, or one passed over
    // while the scroll bar is dragged) shows no text, not its columns'
    // texts of no value.
    if (role != Qt::DisplayRole)
        return {};
    const QVariantList *hodnoty = radek(index.row());
    if (!hodnoty)
        return {};
    if (sloupec.vypocet)
        return sloupec.vypocet(
            [this, hodnoty](const QString &pole) { return hodnoty->value(mistoPole(pole)); });
    const QVariant value = hodnoty->value(m_poleSloupcu[static_cast<size_t>(index.column())]);
    if (sloupec.text)
        return sloupec.text(value);
    return value.isNull() ? QString() : value.toString().trimmed();
}

QVariant LazyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_titulky.value(section);
    // The title stands over its column's values.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(m_zarovnani.value(section));
    if (role == PoleSloupceRole)
        return m_dotaz.sloupce[static_cast<size_t>(section)].pole;
    return {};
}

bool LazyTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::EditRole || section < 0 || section >= columnCount())
        return false;
    m_titulky[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

int LazyTableModel::radekId(qint64 id)
{
    if (m_pocet == 0)
        return -1;
    // A row already fetched needs no query.
    for (auto stranka = m_stranky.cbegin(); stranka != m_stranky.cend(); ++stranka)
        for (size_t i = 0; i < stranka->radky.size(); ++i)
            if (stranka->radky[i].value(0).toLongLong() == id)
                return std::max(zacatekStranky(stranka.key()), 0) + static_cast<int>(i);
    std::vector<QVariantList> od = nactiRadky(QStringLiteral("id = ?"), {id}, true, 1);
    if (od.empty())
        return -1;
    // The list is shown around the row, read by key, and counted later.
    const QVariantList klic = klicRadku(od.front());
    std::vector<QVariantList> pred = nactiOdKlice(klic, false, VelikostStranky);
    std::reverse(pred.begin(), pred.end());
    std::vector<QVariantList> za = nactiOdKlice(klic, true, VelikostStranky - 1);
    std::move(za.begin(), za.end(), std::back_inserter(od));
    return ukotvi(std::move(pred), std::move(od));
}

int LazyTableModel::naKonec()
{
    if (!m_doleCeka)
        return m_pocet - 1;
    // One row more than a page, so that a full page lies above the last row.
    std::vector<QVariantList> pred = nactiOdKraje(false, VelikostStranky + 1, 0);
    std::reverse(pred.begin(), pred.end());
    std::vector<QVariantList> od{std::move(pred.back())};
    pred.pop_back();
    return ukotvi(std::move(pred), std::move(od));
}

int LazyTableModel::naZacatek()
{
    if (!m_nahoreCeka)
        return m_pocet > 0 ? 0 : -1;
    return ukotvi({}, nactiOdKraje(true, VelikostStranky, 0));
}

int LazyTableModel::ukotvi(std::vector<QVariantList> pred, std::vector<QVariantList> od)
{
    beginResetModel();
    m_pocitani.cancel();
    zrusCteniPoPusteni();
    m_stranky.clear();
    m_poradiStranek.clear();
    m_nactenoStranek += pred.empty() ? 1 : 2;
    m_posun = static_cast<int>(pred.size());
    m_pocet = m_posun + static_cast<int>(od.size());
    m_nahoreCeka = pred.size() == static_cast<size_t>(VelikostStranky);
    m_doleCeka = od.size() == static_cast<size_t>(VelikostStranky);
    if (!pred.empty()) {
        m_stranky.insert(-1, Stranka{std::move(pred)});
        m_poradiStranek.append(-1);
    }
    m_stranky.insert(0, Stranka{std::move(od)});
    m_poradiStranek.append(0);
    endResetModel();
    naplanujPocet();
    return m_posun;
}

void drzAktualniRadekVidet(QAbstractItemView &grid, const LazyTableModel &model)
{
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &grid,
                     [&grid](const QModelIndex &, int prvni) {
                         if (prvni != 0 || !grid.currentIndex().isValid())
                             return;
                         // The scroll range must take in the new rows first.
                         grid.doItemsLayout();
                         grid.scrollTo(grid.currentIndex(), QAbstractItemView::PositionAtCenter);
                     });
}

namespace
{
// Ctrl+Home and Ctrl+End go to the list's first and last row in the column
// the clerk is in (the grid alone would also go to the first or last
// column, away from the columns that name the row). In a list not counted
// yet Ctrl+End shows its end, read backwards, and Ctrl+Home its start (the
// grid alone would stop at the last or first row loaded).
class SkokyNaKraje : public QObject
{
public:
    SkokyNaKraje(QAbstractItemView &grid, LazyTableModel &model)
        : QObject(&grid), m_grid(grid), m_model(model)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        const bool naKonec = klavesa->key() == Qt::Key_End;
        if ((!naKonec && klavesa->key() != Qt::Key_Home) ||
            (klavesa->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
            return QObject::eventFilter(watched, event);
        try {
            const int sloupec = std::max(m_grid.currentIndex().column(), 0);
            const int radek = naKonec ? m_model.naKonec() : m_model.naZacatek();
            if (radek >= 0 && radek < m_model.rowCount()) {
                const QModelIndex kraj = m_model.index(radek, sloupec);
                m_grid.setCurrentIndex(kraj);
                // Shown also where the row was current already and the grid
                // scrolled away from it, which changes no current row.
                m_grid.scrollTo(kraj);
            }
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
        return true;
    }

private:
    QAbstractItemView &m_grid;
    LazyTableModel &m_model;
};
} // namespace

void skokyNaKraje(QAbstractItemView &grid, LazyTableModel &model)
{
    grid.installEventFilter(new SkokyNaKraje(grid, model));
}

void cteniPoPusteni(QAbstractItemView &grid, LazyTableModel &model)
{
    const QScrollBar *posuvnik = grid.verticalScrollBar();
    QObject::connect(posuvnik, &QScrollBar::sliderPressed, &model, [&model] { model.odlozCteni(); });
    // Both tied to the model: the grid outlives any signal of its own
    // scroll bar, but not the read it starts, which shows the grid only
    // while the grid is there.
    QObject::connect(posuvnik, &QScrollBar::sliderReleased, &model, [&grid, &model] {
        model.pustCteni(grid.indexAt(QPoint(0, 0)).row(), [mrizka = QPointer<QAbstractItemView>(&grid)] {
            if (mrizka)
                mrizka->viewport()->update();
        });
    });
}

void napojMrizku(QAbstractItemView &grid, LazyTableModel &model)
{
    drzAktualniRadekVidet(grid, model);
    skokyNaKraje(grid, model);
    cteniPoPusteni(grid, model);
}
