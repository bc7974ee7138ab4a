#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class QWidget;
class TWqDateEdit;
class TWqStatusBar;

// The checks of report criteria that several report windows share. Each
// gives the message for the status-bar line, or an empty text when the value
// passes.
QString periodError(const QString &obdobi);
// Code list 1 and code list 4 (read from the database).
QString centreError(const QString &kod);
QString stockAccountError(const QString &kod);
QString dateRangeError(const QDate &od, const QDate &doDne);
QString numberRangeError(qint64 od, qint64 doCisla);

// The validation of a report window: the checks in the order of the fields.
// The first failure is shown on the status-bar line with the focus on its
// field, and the run does not start.
class CriteriaCheck
{
public:
    explicit CriteriaCheck(TWqStatusBar &statusBar) : m_statusBar(statusBar) {}

    CriteriaCheck &field(QWidget *pole, std::function<QString()> check);
    // The typed date is checked and rewritten (KontrolaDatumu).
    CriteriaCheck &date(TWqDateEdit *pole);
    // A start date after the end date; the focus goes to the start.
    CriteriaCheck &dateRange(TWqDateEdit *od, TWqDateEdit *doDne);

    // Hides the error line, then runs the checks; false at the first failure.
    bool run();

private:
    struct Check {
        QWidget *pole;
        std::function<QString()> check;
    };
    TWqStatusBar &m_statusBar;
    QList<Check> m_checks;
};
