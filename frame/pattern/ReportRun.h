#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <initializer_list>

inline const QString TextZpracovaniSestavy = QStringLiteral("Probíhá zpracování sestavy ...");

// One run of a report window's processing: while it lasts the window's
// buttons are disabled and the progress window shows "Probíhá zpracování
// sestavy ..." without a Stop button; at its end, however it ends, the
// progress window closes and the buttons are enabled again.
class ReportRun
{
public:
    // maximum: the row count of the driving query (or a fixed number);
    // refresh: the steps between repaints, kept within 1 to 10.
    ReportRun(std::initializer_list<QWidget *> tlacitka, int maximum, int refresh = 1);
    ~ReportRun();
    ReportRun(const ReportRun &) = delete;
    ReportRun &operator=(const ReportRun &) = delete;

    // One row processed; the Stop state is not consulted.
    void step();
    // Closes the progress window before the output; the buttons stay disabled.
    void finishProgress();

private:
    QList<QPointer<QWidget>> m_tlacitka;
    bool m_progressShown = true;
};
