/*
 * Edits a date as text and lets a popup calendar fill it in. Both ways meet in the text: date()
 * parses it anew at each call and setDate() formats into it, so no second date value is kept that
 * could disagree.
 */
#include "frame/controls/TWqDateEdit.h"

#include "frame/controls/CzechDateText.h"

#include <QAction>
#include <QCalendarWidget>
#include <QRegularExpressionValidator>
#include <QStyle>

TWqDateEdit::TWqDateEdit(QWidget *parent) : TWqEdit(parent)
{
    QAction *calendarButton =
        addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    connect(calendarButton, &QAction::triggered, this, &TWqDateEdit::showCalendar);
    // Digits, dots and blanks only; whether they make a date is checked later.
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9. ]{0,12}")), this));
}

QDate TWqDateEdit::date() const
{
    return CzechDateText::parse(text());
}

void TWqDateEdit::setDate(QDate date)
{
    setText(CzechDateText::format(date));
}

QString TWqDateEdit::nejdelsiText() const
{
    // A two-digit day and month give the longest form, so the base class sizes the field for ten
    // characters.
    return QStringLiteral("25.12.2026");
}

void TWqDateEdit::showCalendar()
{
    if (isReadOnly())
        return;
    // Built at the first opening and then reused; as a child of the edit it is deleted with it.
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setGridVisible(true);
        const auto choose = [this](QDate chosen) {
            setDate(chosen);
            m_calendar->hide();
            setFocus();
        };
        connect(m_calendar, &QCalendarWidget::clicked, this, choose);
        connect(m_calendar, &QCalendarWidget::activated, this, choose);
    }
    const QDate shown = date();
    // An empty or unfinished text opens the calendar on today's date.
    m_calendar->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    m_calendar->move(mapToGlobal(QPoint(0, height())));
    m_calendar->show();
}
