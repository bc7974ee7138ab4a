#pragma once

#include "frame/messages/ProgressPacing.h"

#include <QDialog>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The shared progress window "Čekejte ..." of long operations: what is being
// done, a bar and, when the operation can be interrupted, "Stop". It stays
// created between uses; the one made at start-up serves PrubehInit,
// PrubehPosun and PrubehKonec.
class TQZ_F_SYS00 : public QDialog
{
    Q_OBJECT
public:
    // Centred over hlavniOkno when shown.
    explicit TQZ_F_SYS00(QWidget *hlavniOkno = nullptr);
    ~TQZ_F_SYS00() override;

    // typ "STOP" shows the Stop button; maxim is the number of steps
    // expected; refresh the steps between two passes of message processing
    // (0: none).
    void IndikatorInit(const QString &typ, const QString &popis, int maxim, int refresh);
    // One step; true once the user has pressed Stop.
    bool IndikatorPosun();
    void IndikatorKonec();

    QLabel *LabelPopis = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *ButtonStop = nullptr;

public slots:
    void ButtonStopClick();
    // The window closes only through IndikatorKonec, not by Esc or the user.
    void reject() override;

private:
    void centreOverMainWindow();

    QFrame *m_panel = nullptr;
    ProgressPacing m_pacing;
    bool m_konec = false;
};

// The progress window made at start-up, or null.
TQZ_F_SYS00 *QZ_F_SYS00();

// Without a progress window these do nothing and PrubehPosun gives false.
void PrubehInit(const QString &typ, const QString &popis, int maxim, int refresh);
bool PrubehPosun();
void PrubehKonec();
