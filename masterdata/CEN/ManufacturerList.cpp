#include "masterdata/CEN/ManufacturerList.h"

#include "core/VelorError.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/messages/Zpravy.h"

#include <QComboBox>
#include <QEvent>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QTimer>

ManufacturerList::ManufacturerList(QComboBox &combo, std::function<QSqlDatabase()> db)
    : QObject(&combo), m_combo(combo), m_db(std::move(db))
{
    combo.installEventFilter(this);
}

void ManufacturerList::fill()
{
    if (m_read)
        return;
    m_read = true;
    const QString chosen = m_combo.currentText();
    const QSignalBlocker quiet(m_combo);
    m_combo.clear();
    try {
        const QSqlDatabase db = m_db();
        // The empty choice, of the items without a manufacturer, first.
        if (Sql::exec(db, QStringLiteral("select 1 from ") + Tab_cenik +
                              QStringLiteral(" where vyrobce is null limit 1"))
                .next())
            m_combo.addItem(QString());
        // Each manufacturer the least one beyond the one before, along the
        // index led by the manufacturer: a probe of the index per
        // manufacturer, where "select distinct" would read every item.
        QSqlQuery query = Sql::exec(
            db,
            QStringLiteral("with recursive vyrobci(vyrobce) as (select min(vyrobce) from ") + Tab_cenik +
                QStringLiteral(" union all select (select min(cen.vyrobce) from ") + Tab_cenik +
                QStringLiteral(" cen where cen.vyrobce > vyrobci.vyrobce) from vyrobci where vyrobce is not "
                               "null) select vyrobce from vyrobci where vyrobce is not null"));
        while (query.next())
            m_combo.addItem(query.value(0).toString());
    } catch (const VelorError &error) {
        m_read = false;
        // Not from inside the event that reached the combo.
        QTimer::singleShot(0, this, [error] { ukazChybu(QString(), error); });
    }
    m_combo.setCurrentIndex(m_combo.findText(chosen));
}

bool ManufacturerList::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::KeyPress:
        fill();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
