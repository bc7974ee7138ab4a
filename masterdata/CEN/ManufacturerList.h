#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <functional>

class QComboBox;

// The price list's manufacturers in a combo box (an empty choice first where
// an item has none), read when the clerk first reaches the combo (its focus,
// a click, the wheel) and not before a list's first screen. Filling the
// combo keeps the chosen manufacturer and sends no change of it.
class ManufacturerList : public QObject
{
public:
    ManufacturerList(QComboBox &combo, std::function<QSqlDatabase()> db);

    // The manufacturers are read again when the combo is next reached (the
    // items have changed).
    void invalidate() { m_read = false; }
    // Reads them now, unless read since the last invalidate().
    void fill();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox &m_combo;
    std::function<QSqlDatabase()> m_db;
    bool m_read = false;
};
