#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The splash window shown while the start-up routines run.
class TQZ_F_SYS01 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS01(QWidget *parent = nullptr);

    void IndikatorStart(int max);
    void IndikatorPosun();
    int pozice() const;

private:
    QLabel *LabelVerze;
    QProgressBar *ProgressBar;
};
