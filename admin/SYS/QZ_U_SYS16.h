#pragma once

#include "admin/logic/OldRecordsRemoval.h"

#include <QDialog>
#include <QList>

class QButtonGroup;
class QPushButton;
class QRadioButton;
class TWqCurrencyEdit;
class TWqStatusBar;

// "Rušení starých záznamů": deletes one chosen kind of old records up to and
// including a period, after a warning and a question; the window stays open
// for the next kind. Made for one call.
class TQZ_F_SYS16 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS16(QWidget *parent = nullptr);

    // With the view right of "SYS16": the warning, and on Yes the window.
    void RuseniStarychZaznamuSpust();
    // What showing the window does: the sawmill kinds by the sawmill switch.
    void Zobrazeni();
    // "Zrušení": the question, the checks, then the chosen kind deleted.
    void Zruseni();

    // The kind checked.
    DruhRuseni druh() const;

    TWqCurrencyEdit *EditOBDOBI = nullptr;
    QRadioButton *RBDokumenty = nullptr;
    QRadioButton *RBDodaciListy = nullptr;
    QRadioButton *RBPolozky = nullptr;
    QRadioButton *RBKomponenty = nullptr;
    QRadioButton *RBPohybySkladu = nullptr;
    QRadioButton *RBPohybyReziva = nullptr;
    QRadioButton *RBPorezListy = nullptr;
    QRadioButton *RBPorezPol = nullptr;
    QRadioButton *RBDodFaktury = nullptr;
    QPushButton *ButtonZruseni = nullptr;
    QPushButton *ButtonKonec = nullptr;
    TWqStatusBar *StatusBar = nullptr;

    inline static const QString JmenoFormu = QStringLiteral("SYS16");

protected:
    void reject() override;

private:
    QButtonGroup *m_druhy = nullptr;
    bool m_bezi = false;
};
