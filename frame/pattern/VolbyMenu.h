#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <utility>
#include <vector>

// Fills a menu with exclusive choices: one checkable action per text (its
// caption `item`), all in one group; choosing one calls zvoleno with the
// text's value (the member hodnota). Returns the actions with their values,
// for checking the current choice.
template <typename Texty, typename Hodnota, typename Zvoleno>
std::vector<std::pair<QAction *, Hodnota>> naplnVolby(QMenu &menu, QObject &vlastnik, const Texty &texty,
                                                      Hodnota Texty::value_type::*hodnota, Zvoleno zvoleno)
{
    std::vector<std::pair<QAction *, Hodnota>> volby;
    auto *skupina = new QActionGroup(&vlastnik);
    for (const auto &text : texty) {
        QAction *akce = menu.addAction(text.item);
        akce->setCheckable(true);
        skupina->addAction(akce);
        volby.emplace_back(akce, text.*hodnota);
        QObject::connect(akce, &QAction::triggered, &vlastnik, [zvoleno, h = text.*hodnota] { zvoleno(h); });
    }
    return volby;
}
