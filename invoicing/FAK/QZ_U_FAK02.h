#pragma once

#include <QDialog>
#include <QString>

class QAction;
class TWqEdit;
class TWqStatusBar;

// "Vymazání dodacího listu": asks the reason of a delivery note's
// cancellation. Made on first use and kept.
class TQZ_F_FAK02 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_FAK02(QWidget *parent);

    // Shows the window modally with the edit emptied; the reason typed, or
    // an empty text when the user left with "Esc - Zpět".
    QString SpustZruseniFaktury();
    // "Výmaz": closes with the reason, or keeps the window open with the
    // message on the status-bar line while the edit is empty.
    void Vymaz();

    TWqEdit *EditDUVOD = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QAction *AVymaz = nullptr;
    QAction *AZpet = nullptr;

public slots:
    // "Esc - Zpět" and closing the window: the edit emptied.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
};

TQZ_F_FAK02 &VytvorFAK02();
