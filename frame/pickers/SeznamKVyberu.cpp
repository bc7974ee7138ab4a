/*
 * Keeps a small table of texts in memory and answers the questions a pick list asks about it:
 * value by field name, current row, caption, height and opening row. Rows are counted from 1 and 0
 * means none. The fields have to be set before the rows, since each added row is fitted to the
 * fields known then.
 */
#include "frame/pickers/SeznamKVyberu.h"

#include <algorithm>

const QStringList &NazvyPoliSeznamu()
{
    static const QStringList nazvy = {QStringLiteral("kod"), QStringLiteral("obsah"), QStringLiteral("2"),
                                      QStringLiteral("3"),   QStringLiteral("4"),     QStringLiteral("5"),
                                      QStringLiteral("6"),   QStringLiteral("7"),     QStringLiteral("8"),
                                      QStringLiteral("9")};
    return nazvy;
}

void SeznamKVyberu::nastavPole(std::vector<PoleSeznamu> pole)
{
    m_pole = std::move(pole);
    // The stored rows were fitted to the former fields, so they cannot stay.
    vyprazdni();
}

void SeznamKVyberu::vyprazdni()
{
    m_radky.clear();
    m_aktualni = 0;
}

void SeznamKVyberu::pridejRadek(const QStringList &hodnoty)
{
    // Cut or padded to the field count: with two fields, {"7"} is kept as {"7", ""} and a third
    // value is dropped. hodnota relies on this when it indexes a row.
    QStringList radek = hodnoty.mid(0, static_cast<qsizetype>(m_pole.size()));
    while (radek.size() < static_cast<qsizetype>(m_pole.size()))
        radek.append(QString());
    m_radky.push_back(radek);
    // Each append returns to the first row, so a current row is chosen after filling.
    m_aktualni = 1;
}

int SeznamKVyberu::indexPole(const QString &pole) const
{
    for (size_t i = 0; i < m_pole.size(); ++i)
        if (m_pole[i].nazev.compare(pole, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

QString SeznamKVyberu::hodnota(int radek, const QString &pole) const
{
    const int index = indexPole(pole);
    if (index < 0 || radek < 1 || radek > pocetRadku())
        return {};
    return m_radky[static_cast<size_t>(radek - 1)].at(index);
}

void SeznamKVyberu::nastavAktualniRadek(int radek)
{
    // An empty table is handled apart, because std::clamp needs its lower bound not above the
    // upper one.
    m_aktualni = m_radky.empty() ? 0 : std::clamp(radek, 1, pocetRadku());
}

TitulekSeznamu RozeberTitulek(const QString &titulek)
{
    if (titulek.startsWith(QStringLiteral("#1")))
        return {titulek.mid(2), true};
    return {titulek, false};
}

int VyskaSeznamuVRadcich(int pocetRadku)
{
    // 3 rows give 12, 10 give 19, and the height stays there.
    return pocetRadku <= 10 ? pocetRadku + 9 : 19;
}

int PocatecniRadek(int start, int pocetRadku)
{
    if (pocetRadku <= 0)
        return 0;
    // A start of 7 in 5 rows gives 5; 0 or less gives 1.
    return start > 0 ? std::min(start, pocetRadku) : 1;
}

int RadekSKodem(const SeznamKVyberu &seznam, const QString &kod)
{
    for (int radek = 1; radek <= seznam.pocetRadku(); ++radek)
        if (seznam.hodnota(radek, QStringLiteral("kod")) == kod)
            return radek;
    return 0;
}
