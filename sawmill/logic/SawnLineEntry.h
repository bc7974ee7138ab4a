#pragma once

#include "records/TFakturaHlavicka.h"
#include "records/Trec_opr_rez.h"

#include <QString>

// The rules of the sawmill sale line window over its edits as texts: which
// edits a mode opens, the take-over of a chosen price-list item, the
// recalculation, the checks before saving and the record saved. The modes
// are "oprava" (a line corrected), "vykon" (a new service line) and "sleva"
// (a percent or money discount or surcharge of the document).
namespace SawnLineEntry
{
inline const QString Oprava = QStringLiteral("oprava");
inline const QString Vykon = QStringLiteral("vykon");
inline const QString Sleva = QStringLiteral("sleva");

// The edits' texts.
struct Pole {
    QString kod, nazev, rozmAB, cena, dph, mj, mnozstvi, kc;
};

enum class Edit { Zadne, Kod, Nazev, Cena, Dph, Mj, Mnozstvi, Kc };

// Which edits the user may type into.
struct Editovatelne {
    bool kod = false, nazev = false, cena = false, dph = false, mj = false, mnozstvi = false, kc = false;
};
Editovatelne editovatelne(const QString &funkce, const QString &druhSlevy);
// A discount entered as an amount (the item's DRUH "K").
inline bool slevaCastkou(const QString &druhSlevy) { return druhSlevy == QLatin1String("K"); }
// The caption of the price edit: "Procento" for a percent discount, else "Cena".
QString popisCeny(const QString &funkce, const QString &druhSlevy);

// The chosen item (pole.kod) taken over: its DRUH into druhSlevy, name and
// unit; for a service its rate and price, and for a unit "sl%" (a percent
// of the document) the percent as the quantity and the document total
// without VAT as the price; for a discount rate 0 and, for a percent item,
// its percent as the price.
void prevezmiPolozku(Pole &pole, QString &druhSlevy, const QString &funkce, double celkemBD);

// The amount of a service line; a percent discount's name followed by
// "  ", the percent and " %" unless it holds "%" already.
void prepocitej(Pole &pole, const QString &funkce, const QString &druhSlevy);

// The result of the checks: the first failure with its edit, or the question
// that lets the saving of an empty discount remove the document's one.
struct Kontrola {
    QString chyba;
    Edit edit = Edit::Zadne;
    QString otazka;
};
Kontrola zkontroluj(const Pole &pole, const QString &funkce, const QString &druhSlevy,
                    const TFakturaHlavicka &hlavicka);

// The record saved from the edits.
Trec_opr_rez veta(const Pole &pole, const QString &funkce, const QString &druhSlevy);
} // namespace SawnLineEntry
