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
        QSqlQuery query =
            Sql::exec(m_db(), QStringLiteral("select distinct vyrobce from ") + Tab_cenik + QStringLiteral(" order by vyrobce"));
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
