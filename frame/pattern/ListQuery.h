#pragma once

#include "core/SqlPodminka.h"
#include "frame/pattern/LazyTableModel.h"
#include "frame/pattern/PositioningSearch.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <vector>

// The columns, sort orders and filter groups of a list window's menus
// "Třídění" and "Filtr", and the query they make of the list.

// One column of a list's table of columns: its field, its title, its side
// and, where the raw value does not read well, how it is written.
struct ListColumn {
    enum Side { Left, Right };
    const char *field;
    QString title;
    Side side;
    std::function<QString(const QVariant &)> text = {};
};

// A sort order: its value, the key the settings keep, the menu item, the
// label of the search field and the column it orders by.
template <typename Value>
struct ListSort {
    Value value;
    QString key;
    QString item;
    QString label;
    QString column;
};

// One item of a filter group: its value, the key the settings keep, the menu
// item, what it appends to the caption and the parts of the condition it
// adds (SQL of the code's own constants, nothing to bind).
template <typename Value>
struct ListFilter {
    Value value;
    QString key;
    QString item;
    QString suffix;
    QStringList condition;
};

namespace ListQuery
{
// The grid columns of a table of columns, in its order: a column on the
// right is a column of numbers.
std::vector<SloupecSeznamu> columns(std::initializer_list<ListColumn> table);

// The choice of that value; the fallback when no choice has it.
template <typename Choice>
const Choice &choiceOf(const std::vector<Choice> &choices, decltype(Choice::value) value, const Choice &fallback)
{
    for (const Choice &choice : choices)
        if (choice.value == value)
            return choice;
    return fallback;
}

// The value of a saved key; the fallback when no choice has it.
template <typename Choice>
decltype(Choice::value) valueOfKey(const std::vector<Choice> &choices, const QString &key,
                                   decltype(Choice::value) fallback)
{
    for (const Choice &choice : choices)
        if (choice.key == key)
            return choice.value;
    return fallback;
}

// The order of a list sorted by column: the column, then the tie-breakers
// that are not the column itself.
QStringList order(const QString &column, const QStringList &thenBy);

// The positioning search of a list in that order: the step on its first
// column, the id last.
PositioningSearch search(const SqlPodminka &condition, const QStringList &order, const QString &text,
                         bool textColumn);
} // namespace ListQuery

// The condition of a list: its parts joined by "and", their values bound in
// the order of the parts.
class ListCondition
{
public:
    explicit ListCondition(const QString &always) : m_parts{always} {}

    ListCondition &add(const QString &part, const QVariantList &values = {});
    // The parts of the chosen item of a filter group.
    template <typename Value>
    ListCondition &filter(const std::vector<ListFilter<Value>> &group, Value value)
    {
        m_parts << ListQuery::choiceOf(group, value, group.back()).condition;
        return *this;
    }

    SqlPodminka condition() const;

private:
    QStringList m_parts;
    QVariantList m_values;
};
