#pragma once

#include "frame/pattern/LazyTableModel.h"

#include <QString>

class Dialect;

// The menu keys of the price list, as its menu items pass them and as its
// settings store them.
namespace KlicCeniku
{
inline const QString Oznaceni = QStringLiteral("cvyr");
inline const QString Nazev = QStringLiteral("nvyr");
inline const QString Dodavatel = QStringLiteral("dodavatel");
inline const QString DodavatelskyCenik = QStringLiteral("sdodavatelskycenik");
inline const QString VlastniCenik = QStringLiteral("svlastnicenik");
inline const QString SlevaPrirazka = QStringLiteral("sslevaprirazka");
inline const QString VsechnySkupiny = QStringLiteral("svsechny");
inline const QString SkladovePolozky = QStringLiteral("dskladovepolozky");
inline const QString VykonovePolozky = QStringLiteral("dvykonovepolozky");
inline const QString ProcentniSlevy = QStringLiteral("dpslevyprirazky");
inline const QString CastkoveSlevy = QStringLiteral("dkcslevyprirazky");
inline const QString VsechnyDruhy = QStringLiteral("dvsechny");
inline const QString VcetneVybehovych = QStringLiteral("vvsechny");
inline const QString BezVybehovych = QStringLiteral("vbezvybeh");
} // namespace KlicCeniku

// What the price list shows: the ticked menu items, the manufacturer and
// the text of the search field of the ordering.
struct FiltrCeniku {
    QString trideni = KlicCeniku::Oznaceni;
    QString skupina = KlicCeniku::VsechnySkupiny;
    QString druh = KlicCeniku::VsechnyDruhy;
    QString vybeh; // neither run-out item ticked until the user chooses
    QString vyrobce;
    QString hledany;
    // Ctrl+F1: the name is searched anywhere in the text, for one query.
    bool kdekoliv = false;
};

// The saved items as the window ticks them: an unknown ordering is "cvyr",
// an unknown group or kind the item for all.
FiltrCeniku filtrZNastaveni(const QString &trideni, const QString &skupina, const QString &druh);
// "trideni:…;skupina:…;druh:…;" (the run-out choice is not saved).
QString polozkyNastaveni(const FiltrCeniku &filtr);
// "Ceník" with the suffixes of the ticked filters.
QString titulekCeniku(const FiltrCeniku &filtr);

// The condition of the list, its values bound; the typed text matches
// itself, save the trailing wildcard (and the leading one of Ctrl+F1).
SqlPodminka podminkaCeniku(const FiltrCeniku &filtr, const Dialect &dialect);

// The list: every item with each of its stock rows (an item without stock
// once, with an empty quantity), in the order of the ticked ordering. Only
// own and discount items take stock rows.
DotazSeznamu dotazCeniku(const FiltrCeniku &filtr, const Dialect &dialect);
