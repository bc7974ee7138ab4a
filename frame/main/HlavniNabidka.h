#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One command of the main menu: its path of captions, the entry point that
// runs it, and its hint. A command whose entry no layer has registered stays
// disabled.
struct PolozkaNabidky {
    QStringList cesta;
    QString vstup;
    QString napoveda;
    QString zkratka;
};

// The commands of the main menu, in menu order.
const std::vector<PolozkaNabidky> &PolozkyHlavniNabidky();

// Entries that the main window runs itself.
namespace VstupHlavnihoOkna {
inline const QString NastaveniPripojeni = QStringLiteral("TQZ_F_SYS03.NastaveniPripojeniSpust");
inline const QString ZmenaHesla = QStringLiteral("TQZ_F_SYS11.ZmenaHeslaSpust");
inline const QString ZmenaSkladu = QStringLiteral("TQZ.ZmenaSkladu");
inline const QString PrevodDoUE = QStringLiteral("PrevodDoUcetnictvi");
inline const QString NastaveniTiskarny = QStringLiteral("TQZ.NastaveniTiskarny");
inline const QString Konec = QStringLiteral("TQZ.Konec");
inline const QString Obnova = QStringLiteral("ObnovaDatabaze");
inline const QString Archiv = QStringLiteral("ArchivDatabaze");
inline const QString ReportMenu = QStringLiteral("TQZ_F_SYS21.spustit");
inline const QString PreceneniPrijemek = QStringLiteral("TQZ.PreceneniPrijemek");
inline const QString Napoveda = QStringLiteral("ZobrazNapovedu");
inline const QString OAplikaci = QStringLiteral("OAplikaci");
} // namespace VstupHlavnihoOkna

// The entry of the report window of a report code ("SES01" ... "SES42P"),
// as the "Tisky" menu and the report menu open it; empty for an unknown code.
QString VstupSestavy(const QString &kod);
// The transfer window entries that a kind of accounting transfer starts, in order.
QStringList VstupyPrevoduDoUcetnictvi(const QString &druh);
