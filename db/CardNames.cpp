/*
 * Composes the SQL that fills the table of card names and the triggers that keep it in step with
 * cards and items. Rows are not updated in place: the affected ones are deleted and then selected
 * again by insertNames, the same select that serves the full fill. Changes of a card work by its
 * id, changes of an item by its code.
 */
#include "db/CardNames.h"

#include "db/Tabulky.h"

namespace
{
// The names of the cards meeting a condition on the card (alias sta), those
// without an own item left out.
QString insertNames(const QString &cardCondition = QStringLiteral("true"))
{
    // Used both for picking the name and in the exists test, so the two look at the same items.
    // Without that test a card with no own item would get a row with a null name.
    const QString ownItem = QStringLiteral(" from ") + Tab_cenik +
                            QStringLiteral(" cen where cen.skupina = 'V' and cen.cvyr = sta.cvyr");
    return QStringLiteral("insert into ") + Tab_sklad_nazvy +
           QStringLiteral(
               " (karta, ucet_zasob, cvyr, nvyr) select sta.id, sta.ucet_zasob, sta.cvyr, (select cen.nvyr") +
           ownItem + QStringLiteral(" order by cen.id limit 1) from ") + Tab_sklad +
           QStringLiteral(" sta where ") + cardCondition + QStringLiteral(" and exists (select 1") + ownItem +
           u')';
}

QString deleteNames(const QString &condition)
{
    return QStringLiteral("delete from ") + Tab_sklad_nazvy + QStringLiteral(" where ") + condition;
}

// The statements that write the card's row anew.
QStringList cardAgain(const QString &id)
{
    // The delete must come first: it clears the old row even when the insert finds no item any
    // more, and it would remove the new row if run second. The id is pasted into the SQL as an
    // expression such as new.id, not bound as a value.
    return {deleteNames(QStringLiteral("karta = ") + id), insertNames(QStringLiteral("sta.id = ") + id)};
}

// The statements that write the rows of the cards of an item code anew.
QStringList codeAgain(const QString &code)
{
    // Several cards may share a code, and one changed item renames them all.
    return {deleteNames(QStringLiteral("cvyr = ") + code), insertNames(QStringLiteral("sta.cvyr = ") + code)};
}

// The changes of a card and of an item that change the names kept.
const QString CardKeyChanged =
    QStringLiteral("old.id is distinct from new.id or old.cvyr is distinct from new.cvyr or "
                   "old.ucet_zasob is distinct from new.ucet_zasob");
// "is distinct from" also sees a change to or from null, which "<>" would miss. Both groups are
// tested because an item leaving 'V' hands the name to the next item, and one entering may take it
// over.
const QString ItemNameChanged = QStringLiteral(
    "(old.skupina = 'V' or new.skupina = 'V') and (old.id is distinct from new.id or old.cvyr is distinct "
    "from new.cvyr or old.skupina is distinct from new.skupina or old.nvyr is distinct from new.nvyr)");

std::vector<KeptTrigger> cardNameTriggers()
{
    const QString onCards = QStringLiteral(" on ") + Tab_sklad;
    const QString onItems = QStringLiteral(" on ") + Tab_cenik;
    const QString cardDeleted = deleteNames(QStringLiteral("karta = old.id"));
    // Changes clean up under the old key as well as the new. If a card's id goes from 5 to 9,
    // cardAgain clears only 9, so cardDeleted removes the row of 5. If an item moves from one code
    // to another, the cards of both codes are written anew.
    return {
        {QStringLiteral("sklad_nazvy_karta_vlozena"),
         QStringLiteral("insert") + onCards,
         {},
         cardAgain(QStringLiteral("new.id"))},
        {QStringLiteral("sklad_nazvy_karta_zmenena"),
         QStringLiteral("update of id, cvyr, ucet_zasob") + onCards, CardKeyChanged,
         QStringList{cardDeleted} + cardAgain(QStringLiteral("new.id"))},
        {QStringLiteral("sklad_nazvy_karta_vymazana"), QStringLiteral("delete") + onCards, {}, {cardDeleted}},
        {QStringLiteral("sklad_nazvy_polozka_vlozena"), QStringLiteral("insert") + onItems,
         QStringLiteral("new.skupina = 'V'"), codeAgain(QStringLiteral("new.cvyr"))},
        {QStringLiteral("sklad_nazvy_polozka_zmenena"),
         QStringLiteral("update of id, cvyr, skupina, nvyr") + onItems, ItemNameChanged,
         codeAgain(QStringLiteral("old.cvyr")) + codeAgain(QStringLiteral("new.cvyr"))},
        {QStringLiteral("sklad_nazvy_polozka_vymazana"), QStringLiteral("delete") + onItems,
         QStringLiteral("old.skupina = 'V'"), codeAgain(QStringLiteral("old.cvyr"))}};
}

} // namespace

KeptTable cardNames()
{
    // Without an argument insertNames has the condition "true" and covers every card that has an
    // own item.
    return {Tab_sklad_nazvy, cardNameTriggers(), insertNames()};
}

void addCardNames(const QSqlDatabase &db)
{
    addKeptTable(db, cardNames());
}
