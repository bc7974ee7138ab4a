#include "frame/pattern/LazyTableModel.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "frame/controls/GridRoutines.h"
#include "frame/messages/Zpravy.h"

#include <QSqlQuery>
#include <QTimer>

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
} // namespace

LazyTableModel::LazyTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void LazyTableModel::nastavDotaz(const QSqlDatabase &db, const DotazSeznamu &dotaz)
{
    beginResetModel();
    m_db = db;
    m_dotaz = dotaz;
    m_poleRadku = QStringList{Id};
    m_titulky.clear();
    m_zarovnani.clear();
    for (const SloupecSeznamu &sloupec : m_dotaz.sloupce) {
        if (!sloupec.vypocet)
            m_poleRadku << sloupec.pole;
        m_titulky << sloupec.titulek;
        m_zarovnani << zarovnaniSloupce(m_dotaz.tabulka, sloupec);
    }
    m_poleRadku << m_dotaz.dalsiPole;
    m_nullyNaKonci = Dialect::of(db).isPostgres();
    m_stranky.clear();
    m_poradiStranek.clear();
    m_nactenoStranek = 0;
    m_pocet = 0;
    try {
        m_pocet = Sql::value(m_db, QStringLiteral("select count(*) from ") + m_dotaz.tabulka + kdeS(),
                             m_dotaz.podminka.hodnoty)
                      .toInt();
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void LazyTableModel::obnov()
{
    nastavDotaz(m_db, m_dotaz);
}

void LazyTableModel::vyprazdni()
{
    beginResetModel();
    m_pocet = 0;
    m_stranky.clear();
    m_poradiStranek.clear();
    endResetModel();
}

int LazyTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_pocet;
}

int LazyTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_dotaz.sloupce.size());
}

QString LazyTableModel::seznamSloupcu() const
{
    return m_poleRadku.join(QStringLiteral(", "));
}

QString LazyTableModel::kdeS(const QString &dalsi) const
{
    QStringList casti;
    if (!m_dotaz.podminka.text.trimmed().isEmpty())
        casti << QStringLiteral("(") + m_dotaz.podminka.text + QStringLiteral(")");
    if (!dalsi.isEmpty())
        casti << QStringLiteral("(") + dalsi + QStringLiteral(")");
    return casti.isEmpty() ? QString() : QStringLiteral(" where ") + casti.join(QStringLiteral(" and "));
}

QString LazyTableModel::razeni() const
{
    return QStringLiteral(" order by ") + (QStringList(m_dotaz.razeni) << Id).join(QStringLiteral(", "));
}

const LazyTableModel::Stranka &LazyTableModel::stranka(int cislo) const
{
    auto found = m_stranky.find(cislo);
    if (found != m_stranky.end()) {
        m_poradiStranek.removeOne(cislo);
        m_poradiStranek.append(cislo);
        return *found;
    }
    Stranka nova;
    try {
        QSqlQuery dotaz = Sql::exec(m_db,
                                    QStringLiteral("select ") + seznamSloupcu() + QStringLiteral(" from ") +
                                        m_dotaz.tabulka + kdeS() + razeni() +
                                        QStringLiteral(" limit ? offset ?"),
                                    m_dotaz.podminka.hodnoty + QVariantList{VelikostStranky, cislo * VelikostStranky});
        while (dotaz.next()) {
            QVariantList radek;
            radek.reserve(m_poleRadku.size());
            for (int i = 0; i < m_poleRadku.size(); ++i)
                radek << dotaz.value(i);
            nova.radky.push_back(std::move(radek));
        }
    } catch (const VelorError &chyba) {
        // The page shows empty; the error box waits until the grid has
        // finished painting, since no box may open while it paints.
        QTimer::singleShot(0, this, [chyba] { ukazChybu(QString(), chyba); });
    }
    ++m_nactenoStranek;
    if (m_poradiStranek.size() >= PametStranek)
        m_stranky.remove(m_poradiStranek.takeFirst());
    m_poradiStranek.append(cislo);
    return *m_stranky.insert(cislo, std::move(nova));
}

QVariant LazyTableModel::hodnota(int row, const QString &pole) const
{
    if (row < 0 || row >= m_pocet)
        return {};
    const int index = m_poleRadku.indexOf(pole.toLower());
    if (index < 0)
        return {};
    const Stranka &s = stranka(row / VelikostStranky);
    const size_t uvnitr = static_cast<size_t>(row % VelikostStranky);
    if (uvnitr >= s.radky.size())
        return {};
    return s.radky[uvnitr].value(index);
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
    if (role != Qt::DisplayRole)
        return {};
    if (sloupec.vypocet)
        return sloupec.vypocet([this, &index](const QString &pole) { return hodnota(index.row(), pole); });
    const QVariant value = hodnota(index.row(), sloupec.pole);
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

int LazyTableModel::radekId(qint64 id) const
{
    if (m_pocet == 0)
        return -1;
    // A row already fetched needs no query.
    for (auto stranka = m_stranky.cbegin(); stranka != m_stranky.cend(); ++stranka)
        for (size_t i = 0; i < stranka->radky.size(); ++i)
            if (stranka->radky[i].value(0).toLongLong() == id)
                return stranka.key() * VelikostStranky + static_cast<int>(i);
    // The row's own values of the order columns.
    QString hledej = QStringLiteral("select ") + (QStringList(m_dotaz.razeni) << Id).join(QStringLiteral(", ")) +
                     QStringLiteral(" from ") + m_dotaz.tabulka + kdeS(QStringLiteral("id = ?"));
    QSqlQuery radek = Sql::exec(m_db, hledej, m_dotaz.podminka.hodnoty + QVariantList{id});
    if (!radek.next())
        return -1;
    // Rows before it: lexicographic "less" over the order columns and the id,
    // with nulls where the engine sorts them.
    const QStringList sloupce = QStringList(m_dotaz.razeni) << Id;
    QStringList moznosti;
    QVariantList hodnoty;
    for (int k = 0; k < sloupce.size(); ++k) {
        QStringList casti;
        for (int j = 0; j < k; ++j) {
            if (radek.value(j).isNull()) {
                casti << sloupce.at(j) + QStringLiteral(" is null");
            } else {
                casti << sloupce.at(j) + QStringLiteral(" = ?");
                hodnoty << radek.value(j);
            }
        }
        const QString &c = sloupce.at(k);
        const QVariant v = radek.value(k);
        if (v.isNull()) {
            if (!m_nullyNaKonci)
                continue; // nothing sorts before a null
            casti << c + QStringLiteral(" is not null");
        } else if (m_nullyNaKonci) {
            casti << c + QStringLiteral(" < ?");
            hodnoty << v;
        } else {
            casti << QStringLiteral("(") + c + QStringLiteral(" is null or ") + c + QStringLiteral(" < ?)");
            hodnoty << v;
        }
        moznosti << QStringLiteral("(") + casti.join(QStringLiteral(" and ")) + QStringLiteral(")");
    }
    if (moznosti.isEmpty())
        return 0;
    return Sql::value(m_db,
                      QStringLiteral("select count(*) from ") + m_dotaz.tabulka +
                          kdeS(moznosti.join(QStringLiteral(" or "))),
                      m_dotaz.podminka.hodnoty + hodnoty)
        .toInt();
}
