#pragma once

#include "warehouse/POH/QZ_U_POH01.h"

#include <QTest>
#include <memory>

// The movement browser opened as its callers open it, without its modal loop.
namespace MovementBrowserFixture
{
// Mode "" (the menu) with the warehouse given or 0, "DODLIST" or "SKLAD".
inline std::unique_ptr<TQZ_F_POH01> otevriPohyby(const QString &funkce = {}, int sklad = 0, int dodlist = 0,
                                                 const QString &cvyr = {}, int ucet = 0)
{
    auto okno = std::make_unique<TQZ_F_POH01>(nullptr);
    okno->vol_Funkce = funkce;
    okno->vol_Sklad = sklad;
    okno->vol_Dodlist = dodlist;
    okno->vol_Cvyr = cvyr;
    okno->vol_Ucet_zasob = ucet;
    if (!okno->Priprav())
        return nullptr;
    okno->show();
    if (!QTest::qWaitForWindowActive(okno.get()))
        return nullptr;
    return okno;
}

// Puts the list on the movement of the document's line; false when it is not listed.
inline bool naRadek(TQZ_F_POH01 &okno, int doklad, int poradi)
{
    for (int radek = 0; radek < okno.model().rowCount(); ++radek)
        if (okno.model().hodnota(radek, QStringLiteral("doklad")).toInt() == doklad &&
            okno.model().hodnota(radek, QStringLiteral("poradi")).toInt() == poradi) {
            okno.DBGridSeznam->setCurrentIndex(okno.model().index(radek, 0));
            return true;
        }
    return false;
}

// The listed movements as "document/line".
inline QStringList radkySeznamu(const TQZ_F_POH01 &okno)
{
    QStringList radky;
    for (int radek = 0; radek < okno.model().rowCount(); ++radek)
        radky << okno.model().hodnota(radek, QStringLiteral("doklad")).toString() + u'/' +
                     okno.model().hodnota(radek, QStringLiteral("poradi")).toString();
    return radky;
}
} // namespace MovementBrowserFixture
