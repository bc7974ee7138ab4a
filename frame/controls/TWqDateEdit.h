#pragma once

#include "frame/controls/TWqEdit.h"

#include <QDate>

class QCalendarWidget;

// Date edit: the date typed as d.M.yyyy, with a button that opens a calendar.
class TWqDateEdit : public TWqEdit
{
    Q_OBJECT
public:
    explicit TWqDateEdit(QWidget *parent = nullptr);

    // The date typed; invalid when the text is not a date.
    QDate date() const;
    // Shows the date as d.M.yyyy; an invalid date empties the edit.
    void setDate(QDate date);

protected:
    QString nejdelsiText() const override;

private:
    void showCalendar();

    QCalendarWidget *m_calendar = nullptr;
};
