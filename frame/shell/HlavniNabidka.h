#pragma once

#include "frame/entry/VstupyFrame.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One command of the main menu: its path of captions, the entry point that
// runs it and its hint. A command runs an entry without arguments; an entry
// that returns a value (the backup) has it dropped. Commands that the main
// window runs itself also name the windows they open (potrebuje). A command
// stays disabled while its entry or one of those windows is not registered.
struct PolozkaNabidky {
    template <typename R>
    PolozkaNabidky(QStringList cesta_, const Vstup<R()> &vstup_, QString napoveda_ = {},
                   QString zkratka_ = {}, std::vector<const VstupZaklad *> potrebuje_ = {})
        : cesta(std::move(cesta_)), vstup(&vstup_), spust([&vstup_] {
              if (const auto &funkce = vstup_.funkce())
                  funkce();
          }),
          napoveda(std::move(napoveda_)), zkratka(std::move(zkratka_)), potrebuje(std::move(potrebuje_))
    {
    }

    // Whether the entry and every window it opens are registered.
    bool dostupna() const;

    QStringList cesta;
    const VstupZaklad *vstup;
    std::function<void()> spust;
    QString napoveda;
    QString zkratka;
    std::vector<const VstupZaklad *> potrebuje;
};

// The commands of the main menu, in menu order.
const std::vector<PolozkaNabidky> &PolozkyHlavniNabidky();
// The captions of one menu level with their Alt letters ("&Aplikace"): each
// caption takes the first letter, word starts first, that no caption before
// it on the level has taken; Czech letters count as letters of their own.
QStringList SKlavesou(const QStringList &popisky);

// The report window of a report code ("SES01" ... "SES42P"), as the "Tisky"
// menu and the report menu open it; null for an unknown code.
const Vstup<void()> *VstupSestavy(const QString &kod);
// The repair utility of a code of the report menu ("SYSP1" ... "SYSP5"); null for another code.
const Vstup<void()> *VstupOpravy(const QString &kod);
// The transfer windows that a kind of accounting transfer starts, in order.
std::vector<const Vstup<void()> *> VstupyPrevoduDoUcetnictvi(const QString &druh);
