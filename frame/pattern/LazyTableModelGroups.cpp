// The groups of a list read group by group (DotazSeznamu::poSkupinach):
// which group follows which, and how each is bounded for the planner.

#include "frame/pattern/LazyTableModel.h"

#include "db/Dialect.h"
#include "db/Sql.h"

#include <QSqlQuery>
#include <iterator>

namespace
{
// A group's value as a key of the model's notes on its groups; the rows
// with no value are a group apart from an empty text.
QString klicSkupiny(const QVariant &hodnota)
{
    return hodnota.isNull() ? QStringLiteral("null") : QStringLiteral("=") + hodnota.toString();
}
} // namespace

QVariantList LazyTableModel::hodnotySkupiny(const QVariant &hodnota)
{
    return hodnota.isNull() ? QVariantList() : QVariantList{hodnota};
}

std::optional<QVariant> LazyTableModel::dalsiSkupina(const std::optional<QVariant> &po, bool za) const
{
    // Where the engine sorts the rows with no value first in the walk's
    // direction, their group comes before the values, else after them.
    const bool nullyPrvni = za != m_nullyNaKonci;
    const std::optional<QVariant> bezHodnoty{QVariant()};
    if (!po)
        return nullyPrvni ? bezHodnoty : prvniHodnota(za, QVariant());
    if (po->isNull())
        return nullyPrvni ? prvniHodnota(za, QVariant()) : std::nullopt;
    if (std::optional<QVariant> dalsi = prvniHodnota(za, *po))
        return dalsi;
    return nullyPrvni ? std::nullopt : bezHodnoty;
}

std::optional<QVariant> LazyTableModel::prvniHodnota(bool za, const QVariant &od) const
{
    // Read along the first column's index: the first row beyond od that
    // the list holds. A comparison with od leaves out the rows with no
    // value by itself; a second bound would let SQLite start the range at
    // the other one (at a million rows 70 ms instead of one step).
    const QString c = m_dotaz.razeni.first();
    const QString podminka = od.isNull() ? Dialect::of(m_db).notNullRange(c)
                                         : c + (za ? QStringLiteral(" > ?") : QStringLiteral(" < ?"));
    QVariantList hodnoty = m_dotaz.podminka.hodnoty;
    if (!od.isNull())
        hodnoty << od;
    CachedStatement dotaz =
        Sql::execCached(m_db,
                        QStringLiteral("select ") + c + QStringLiteral(" from ") + m_dotaz.tabulka +
                            kdeS(podminka) + QStringLiteral(" order by ") + c +
                            (za ? QString() : QStringLiteral(" desc")) + QStringLiteral(" limit 1"),
                        hodnoty);
    if (!dotaz->next())
        return std::nullopt;
    return dotaz->value(0);
}

std::vector<QVariantList> LazyTableModel::nactiZaPosunemPoSkupinach(bool za, int kolik, int posun) const
{
    // The rows before the posun-th are passed over, not fetched (a scroll
    // bar dragged to the middle of a million rows would fetch half a
    // million): each group is read from the offset left, and only a group
    // that ends before it is counted, so that the group the row lies in is
    // walked once.
    qint64 zbyva = posun;
    std::optional<QVariant> skupina;
    while ((skupina = dalsiSkupina(skupina, za))) {
        const auto znamy = m_poctySkupin.constFind(klicSkupiny(*skupina));
        if (znamy != m_poctySkupin.cend() && zbyva >= *znamy) {
            zbyva -= *znamy;
            continue;
        }
        const CteniSkupiny cteni = cteniSkupiny(*skupina);
        std::vector<QVariantList> radky = nactiRadky(cteni.podminka, hodnotySkupiny(*skupina), za, kolik,
                                                     static_cast<int>(zbyva), cteni.tabulka);
        if (radky.empty()) {
            zbyva -= pocetSkupiny(*skupina);
            continue;
        }
        if (static_cast<int>(radky.size()) < kolik) {
            std::vector<QVariantList> dalsi =
                nactiPoSkupinach(klicRadku(radky.back()), za, kolik - static_cast<int>(radky.size()));
            std::move(dalsi.begin(), dalsi.end(), std::back_inserter(radky));
        }
        return radky;
    }
    return {};
}

qint64 LazyTableModel::pocetSkupiny(const QVariant &hodnota) const
{
    const QString klic = klicSkupiny(hodnota);
    const auto znamy = m_poctySkupin.constFind(klic);
    if (znamy != m_poctySkupin.cend())
        return *znamy;
    // Through the first column's index: a group counted along the next
    // column's index would walk every row of the list.
    const QString c = m_dotaz.razeni.first();
    CachedStatement dotaz = Sql::execCached(
        m_db,
        QStringLiteral("select count(*) from ") + m_dotaz.tabulka +
            kdeS(hodnota.isNull() ? c + QStringLiteral(" is null") : c + QStringLiteral(" = ?")),
        m_dotaz.podminka.hodnoty + hodnotySkupiny(hodnota));
    const qint64 pocet = dotaz->next() ? dotaz->value(0).toLongLong() : 0;
    m_poctySkupin.insert(klic, pocet);
    return pocet;
}

LazyTableModel::CteniSkupiny LazyTableModel::cteniSkupiny(const QVariant &hodnota) const
{
    const QString c = m_dotaz.razeni.first();
    if (hodnota.isNull())
        return {m_dotaz.tabulka, c + QStringLiteral(" is null")};
    // PostgreSQL's planner does not see the value, as with the key's values:
    // weighing a smaller group by its frequency it walked the next column's
    // index with parallel workers, three times slower a page. SQLite's plans
    // without statistics: a large group is read from the table that leads
    // with the next column's index, else kept off the first column's index.
    const Dialect dialect = Dialect::of(m_db);
    if (dialect.isPostgres())
        return {m_dotaz.tabulka, c + QStringLiteral(" = ") + skrytaHodnota(0)};
    if (!velkaSkupina(hodnota))
        return {m_dotaz.tabulka, c + QStringLiteral(" = ?")};
    if (!m_dotaz.tabulkaVelkeSkupiny.isEmpty())
        return {m_dotaz.tabulkaVelkeSkupiny, c + QStringLiteral(" = ?")};
    return {m_dotaz.tabulka, dialect.notThroughIndex(c) + QStringLiteral(" = ?")};
}

CountStatement LazyTableModel::dotazVelikostiSkupiny(const DotazSeznamu &dotaz, const QVariant &hodnota)
{
    const QString rovno = dotaz.razeni.first() + QStringLiteral(" = ?");
    const bool vlastni = !dotaz.tabulkaSkupin.isEmpty();
    QString podminka = rovno;
    QVariantList hodnoty;
    if (!vlastni && !dotaz.podminka.text.isEmpty()) {
        podminka = QStringLiteral("(") + dotaz.podminka.text + QStringLiteral(") and ") + rovno;
        hodnoty = dotaz.podminka.hodnoty;
    }
    hodnoty << hodnota << VelkaSkupina;
    return {QStringLiteral("select count(*) from (select 1 from ") +
                (vlastni ? dotaz.tabulkaSkupin : dotaz.tabulka) + QStringLiteral(" where ") + podminka +
                QStringLiteral(" limit ?) skupina"),
            hodnoty};
}

bool LazyTableModel::velkaSkupina(const QVariant &hodnota) const
{
    const QString klic = klicSkupiny(hodnota);
    const auto znama = m_velkeSkupiny.constFind(klic);
    if (znama != m_velkeSkupiny.cend())
        return *znama;
    const CountStatement velikost = dotazVelikostiSkupiny(m_dotaz, hodnota);
    CachedStatement dotaz = Sql::execCached(m_db, velikost.sql, velikost.values);
    const bool velka = dotaz->next() && dotaz->value(0).toInt() >= VelkaSkupina;
    m_velkeSkupiny.insert(klic, velka);
    return velka;
}
