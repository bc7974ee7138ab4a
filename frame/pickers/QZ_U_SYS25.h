#pragma once

#include <QDialog>
#include <vector>

class TWqCheckListBox;
class QPushButton;

// One row of a check list's table: code, name and the tick.
struct RadekZaskrtnuti {
    QString kod;
    QString nazev;
    bool vyber = false;
};

// The check list "Zaškrtávací seznam": any number of rows are ticked. Made
// for each call.
class TQZ_F_SYS25 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS25(QWidget *parent = nullptr);

    // Shows the rows modally; true when the user confirmed, and then each
    // row's tick is that of its line. Not confirmed, the rows stay as they were.
    bool spustit(std::vector<RadekZaskrtnuti> &tabulka, const QString &titulek);

    TWqCheckListBox *CLB_Seznam = nullptr;
    QPushButton *BtnOznacitVse = nullptr;
    QPushButton *BtnZrusitOznaceni = nullptr;
    QPushButton *BtnPrevzit = nullptr;
    QPushButton *BtnPrerusit = nullptr;

private:
    void oznacVse(bool oznacit);
};

// The check list over the caller's rows; true when the user confirmed.
bool ZaskrtavaciSeznam(std::vector<RadekZaskrtnuti> &tabulka, const QString &titulek);
