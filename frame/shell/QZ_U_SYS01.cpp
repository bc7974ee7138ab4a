/*
 * Draws the start-up splash with its progress bar. IndikatorStart must run before IndikatorPosun,
 * because it shows the window and sets the bar's range and zero point. Both process pending events
 * themselves, so the window keeps painting while the start-up work holds the thread.
 */
#include "frame/shell/QZ_U_SYS01.h"

#include "frame/shell/VerzeProgramu.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TQZ_F_SYS01::TQZ_F_SYS01(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen), LabelVerze(new QLabel(VerzeProgramu)), ProgressBar(new QProgressBar)
{
    setWindowTitle(QStringLiteral("Start aplikace"));
    auto *panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto *nazev = new QLabel(QStringLiteral("Velor"));
    QFont font = nazev->font();
    // Scales from the label's own font: 9 points become 27.
    font.setPointSize(font.pointSize() * 3);
    font.setBold(true);
    nazev->setFont(font);
    nazev->setAlignment(Qt::AlignCenter);
    auto *text = new QLabel(QStringLiteral("Probíhá start aplikace, čekejte ..."));
    text->setAlignment(Qt::AlignCenter);
    LabelVerze->setAlignment(Qt::AlignRight);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(nazev);
    panelLayout->addWidget(text);
    panelLayout->addWidget(LabelVerze);
    panelLayout->addWidget(ProgressBar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    resize(420, 200);
}

void TQZ_F_SYS01::IndikatorStart(int max)
{
    show();
    repaint();
    ProgressBar->setRange(0, max);
    ProgressBar->setValue(0);
    QApplication::processEvents();
}

void TQZ_F_SYS01::IndikatorPosun()
{
    // Qt ignores a value beyond the range: after IndikatorStart(5), a sixth call leaves the bar at
    // 5.
    ProgressBar->setValue(ProgressBar->value() + 1);
    QApplication::processEvents();
}

int TQZ_F_SYS01::pozice() const { return ProgressBar->value(); }
