#pragma once

#include <QSet>
#include <QString>
#include <functional>

// Which parts of the main menu the basic parameters and the user's rights
// hide. Ids are the menu captions as shown.
struct SkryteNabidky {
    QSet<QString> polozky;
    bool skryto(const QString &id) const { return polozky.contains(id); }
};

// parametr reads a basic parameter by key; pravoPreceneni is the user's view
// right of the revaluation of receipts.
SkryteNabidky VypocitejSkryteNabidky(const std::function<QString(const QString &)> &parametr, bool pravoPreceneni);

// The sawmill switch of the basic parameter MENU_PILA: on when the value,
// lower-cased and trimmed, begins with "ano"; the kind is "porez" or
// "porez_plus" when the value names that cutting variant.
bool PilaZapnuta(const QString &menuPila, QString &druh);

namespace Nabidka {
inline const QString PilVyroba = QStringLiteral("Pil. výroba");
inline const QString EvidencePorezu = QStringLiteral("Evidence manipulace a  pořezu");
inline const QString PorezovyList = QStringLiteral("Pořezový  list");
inline const QString ManipulacniList = QStringLiteral("Manipulační list");
inline const QString SkladKulatiny = QStringLiteral("Sklad kulatiny");
inline const QString Ceniky = QStringLiteral("Ceníky");
inline const QString Partneri = QStringLiteral("Partneři");
inline const QString Zakazky = QStringLiteral("Zakázky");
inline const QString Fakturace = QStringLiteral("Fakturace");
inline const QString DodaciListy = QStringLiteral("Dodací listy");
inline const QString Sklad = QStringLiteral("Sklad");
inline const QString Tisky = QStringLiteral("Tisky");
inline const QString Sestavy = QStringLiteral("Sestavy");
inline const QString Protokoly = QStringLiteral("Protokoly");
inline const QString PrijemZDodListu = QStringLiteral("Příjem na sklad z dod.listu");
inline const QString PrevodDoUE = QStringLiteral("Převod do ÚE");
inline const QString PreceneniPrijemek = QStringLiteral("Přecenění příjemek");
} // namespace Nabidka
