/*
 * Runs a repair in a modal window with progress bars. The derived class adds its fields to Pole
 * and does the work in proved, calling zacni once for a bar and posun for each step.
 */
#include "admin/SYS/OknoOpravy.h"

#include "frame/entry/PravoVstupu.h"
#include "frame/messages/CekaciKurzor.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

OknoOpravy::OknoOpravy(const QString &titulek, const QStringList &pruhy, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(titulek);
    Pole = new QVBoxLayout;
    auto *formular = new QFormLayout;
    for (const QString &popis : pruhy) {
        auto *pruh = new QProgressBar(this);
        // A provisional range that keeps the bar empty until zacni sets the real count.
        pruh->setRange(0, 1000);
        pruh->setValue(0);
        formular->addRow(popis, pruh);
        Pruhy.append(pruh);
    }
    B_Spustit = new QPushButton(QStringLiteral("Spustit"), this);
    B_Spustit->setDefault(true);
    connect(B_Spustit, &QPushButton::clicked, this, [this] {
        // The repair lets events through while it runs, so an enabled button could start it a
        // second time.
        B_Spustit->setEnabled(false);
        {
            // The inner block ends the wait cursor before the window closes.
            CekaciKurzor kurzor;
            proved();
        }
        accept();
    });
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Spustit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(Pole);
    layout->addLayout(formular);
    layout->addLayout(tlacitka);
    resize(480, sizeHint().height());
}

void OknoOpravy::spust(const QString &jmenoFormu)
{
    if (KontrolaPravaProhlizeni(jmenoFormu))
        exec();
}

void OknoOpravy::zacni(QProgressBar *pruh, int pocet)
{
    // A range of 0 to 0 would show Qt's endless busy bar, so an empty job gets 1 of 1 and looks
    // finished.
    pruh->setRange(0, pocet > 0 ? pocet : 1);
    pruh->setValue(pocet > 0 ? 0 : 1);
    QCoreApplication::processEvents();
}

void OknoOpravy::posun(QProgressBar *pruh)
{
    pruh->setValue(pruh->value() + 1);
    // Events are handled at steps 10, 20 and so on, because doing so at every step would slow the
    // repair.
    if (pruh->value() % 10 == 0)
        QCoreApplication::processEvents();
}
