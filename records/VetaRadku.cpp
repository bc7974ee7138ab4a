/*
 * Copies values between a QSqlRecord and a struct described by a list of column names and typed
 * member pointers. Both directions index the list by name and then walk the record's columns, so
 * columns without a field are skipped and fields without a column stay untouched. Exceptions
 * derived from std::exception become a false result.
 */
#include "records/VetaRadku.h"

#include "core/Money.h"

#include <QHash>
#include <QVariant>
#include <exception>

namespace VetaRadku
{

namespace
{
const QString Identita = QStringLiteral("id");

// The map stores pointers into pole, so the list must live as long as the map; if a column is
// listed twice, the later entry wins.
QHash<QString, const RowIO::Field *> byName(const RowIO::Fields &pole)
{
    QHash<QString, const RowIO::Field *> result;
    for (const RowIO::Field &field : pole)
        result.insert(field.column, &field);
    return result;
}

QVariant valueOf(const RowIO::Field &field, bool money)
{
    return std::visit(
        [money](auto *target) -> QVariant {
            using T = std::remove_pointer_t<decltype(target)>;
            if constexpr (std::is_same_v<T, double>) {
                // A double named in the money list is handed over as Money, so the column receives
                // an amount and not a binary fraction.
                if (money)
                    return QVariant::fromValue(Money::fromDouble(*target));
                return *target;
            } else if constexpr (std::is_same_v<T, Money>) {
                return QVariant::fromValue(*target);
            } else {
                return QVariant(*target);
            }
        },
        field.target);
}
} // namespace

bool nacti(const QSqlRecord &radek, const RowIO::Fields &pole, const QStringList &jakoPenize)
{
    const QHash<QString, const RowIO::Field *> fields = byName(pole);
    try {
        for (int i = 0; i < radek.count(); ++i) {
            const QString name = radek.fieldName(i).toLower();
            const RowIO::Field *field = fields.value(name);
            if (!field)
                continue;
            // The names in jakoPenize must be lower case to match. Such a value is read as Money
            // first and only then stored as a double; members of another type take the ordinary
            // path.
            if (jakoPenize.contains(name) && std::holds_alternative<double *>(field->target)) {
                Money amount;
                RowIO::readValue(&amount, radek.value(i), nullptr);
                *std::get<double *>(field->target) = amount.toDouble();
            } else {
                RowIO::readValue(field->target, radek.value(i), nullptr);
            }
        }
    } catch (const std::exception &) {
        return false;
    }
    return true;
}

bool zapis(QSqlRecord &radek, const RowIO::Fields &pole, const QStringList &jakoPenize)
{
    const QHash<QString, const RowIO::Field *> fields = byName(pole);
    try {
        for (int i = 0; i < radek.count(); ++i) {
            const QString name = radek.fieldName(i).toLower();
            const RowIO::Field *field = fields.value(name);
            // The identity is read by nacti but never written, so an edit cannot change the key of
            // its row.
            if (!field || name == Identita)
                continue;
            radek.setValue(i, valueOf(*field, jakoPenize.contains(name)));
        }
    } catch (const std::exception &) {
        // Columns set before the failure keep their new values, so the caller should discard the
        // buffer and not post it.
        return false;
    }
    return true;
}

} // namespace VetaRadku
