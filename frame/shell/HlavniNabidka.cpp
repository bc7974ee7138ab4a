/*
 * Describes the main menu as data and finds the entry points behind its commands and codes. Each
 * menu item joins a path of captions to an entry; the list is built once, from a fixed part
 * followed by the table of reports, and then shared. The same report table answers VstupSestavy,
 * so a report added there gets its menu item and its code lookup together. Further lookups turn
 * codes into entries for the SYSP codes and the accounting transfers. SKlavesou stands apart: it
 * works on any list of captions and marks an Alt letter in as many of them as it can.
 */
#include "frame/shell/HlavniNabidka.h"

#include "frame/shell/SkryteNabidky.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace
{

// Owns nothing: it holds a reference to the entry and pointers to texts, which must live as long
// as the table. Captions are UTF-16 for their Czech letters, while the code is compared as
// Latin-1.
struct Sestava {
    const char *kod;
    const char16_t *nazev;
    const Vstup<void()> &vstup;
    const char16_t *skupina; // submenu of "Tisky", or null
    const char16_t *napoveda;
};

namespace S = VstupyFrame::Sestavy;

// The reports of the "Tisky" menu with their codes, as the report menu uses them too.
const Sestava SestavyTisku[] = {
    {"SES01", u"Soupis faktur", S::SES01, nullptr, nullptr},
    {"SES02", u"Regleta skladu", S::SES02, nullptr, nullptr},
    {"SES03", u"Rekapitulace pohybů skladu podle středisek", S::SES03, nullptr, nullptr},
    {"SES03S", u"Rekapitulace pohybů podle skladů", S::SES03S, nullptr, nullptr},
    {"SES04", u"Bilance skladu", S::SES04, nullptr, nullptr},
    {"SES16", u"Spotřeba na středisko", S::SES16, nullptr, nullptr},
    {"SES05", u"Předpoklad fakturace", S::SES05, nullptr, nullptr},
    {"SES07", u"Rozpis zakázky", S::SES07, nullptr, nullptr},
    {"SES11", u"Příjemky - výdejky", S::SES11, nullptr, nullptr},
    {"SES12", u"Stav a pohyb materiálu", S::SES12, nullptr, nullptr},
    {"SES15", u"Rozúčtování faktur", S::SES15, nullptr, nullptr},
    {"SES06", u"Saldo faktur", S::SES06, nullptr, nullptr},
    {"SES33", u"Soupis dodacích listů", S::SES33, nullptr, nullptr},
    {"SES37", u"Rekapitulace výdeje", S::SES37, nullptr, nullptr},
    {"SES40", u"Rekapitulace prodeje", S::SES40, nullptr, nullptr},
    {"SES42", u"Statistika nákupu podle dodavatelů", S::SES42, nullptr, nullptr},
    {"SES43", u"Řezivo na skladě - výstup EXCEL", S::SES43, nullptr, nullptr},
    {"SES41", u"Detail", S::SES41, nullptr, u"Detail položky"},
    {"SES08", u"Rekapitulace faktur podle kalkulačních položek", S::SES08, u"KORVATEX", nullptr},
    {"SES10", u"Soupis nefakturovaných zakázek", S::SES10, u"KORVATEX", nullptr},
    {"SES14", u"Rekapitulace nefakturovaných služeb", S::SES14, u"KORVATEX", nullptr},
    {"SES09", u"Příloha ke smlouvě", S::SES09, u"KORVATEX", nullptr},
    {"SES13", u"Splátkový kalendář", S::SES13, u"KORVATEX", nullptr},
    {"SES30", u"Balíky na skladě", S::SES30, u"Pilařina", nullptr},
    {"SES31", u"Opis pohybů", S::SES31, u"Pilařina", nullptr},
    {"SES34", u"Výtěžnost kulatiny", S::SES34, u"Pilařina", nullptr},
    {"SES35", u"Deník pořezu", S::SES35, u"Pilařina", nullptr},
    {"SES38", u"Deník manipulace", S::SES38, u"Pilařina", nullptr},
    {"SES36", u"Řezivo na skladě podle rozměrů", S::SES36, u"Pilařina", nullptr},
    {"SES32", u"Dodací list k faktuře za řezivo", S::SES32, u"Pilařina", nullptr},
    {"SES39", u"Rekapitulace pohybů kulatiny", S::SES39, u"Pilařina", nullptr},
    {"SES42P", u"Statistika prodeje podle odběrateků", S::SES42P, nullptr, nullptr},
};

// A null pointer gives a null string, so a report without a hint needs no special case.
QString s(const char16_t *text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// The order of the list is the order written here, with the reports, in the order of their table,
// between the fixed commands and the last four items.
std::vector<PolozkaNabidky> sestavNabidku()
{
    using namespace Nabidka;
    namespace V = VstupyFrame::Nabidka;
    namespace O = VstupyFrame::Okna;
    const QString aplikace = QStringLiteral("Aplikace");
    const QString servis = QStringLiteral("Servis");
    const QString archivace = QStringLiteral("Archivace");
    const QString importCeniku = QStringLiteral("Import ceníků");
    const QString databaze = QStringLiteral("Databáze");
    // After the path and the entry come an optional hint, an optional shortcut such as Alt+F4, and
    // the windows that must also be registered before the command counts as available (see
    // dostupna).
    std::vector<PolozkaNabidky> polozky = {
        {{aplikace, QStringLiteral("Uživatelské parametry")}, V::UzivatelskeParametry},
        {{aplikace, QStringLiteral("Číselníky")}, V::Ciselniky},
        {{aplikace, servis, archivace, QStringLiteral("Vytvoření archivu dat")}, V::ArchivDatabaze},
        {{aplikace, servis, archivace, QStringLiteral("Obnova z archivu dat")},
         V::ObnovaDatabaze,
         {},
         {},
         {&O::ObnovaZArchivu}},
        {{aplikace, servis, archivace, QStringLiteral("Export dat")}, V::ExportDat},
        {{aplikace, servis, archivace, QStringLiteral("Import dat")}, V::ImportDat},
        {{aplikace, servis, importCeniku, QStringLiteral("Aspera")}, V::ImportCenikuAspera},
        {{aplikace, servis, importCeniku, QStringLiteral("Hagard")}, V::ImportCenikuHagard},
        {{aplikace, servis, databaze, QStringLiteral("Připojení k databázi")}, V::NastaveniPripojeni},
        {{aplikace, servis, databaze, QStringLiteral("Rušení starých záznamů")}, V::RuseniStarychZaznamu},
        {{aplikace, servis, QStringLiteral("Export dat do EXCELu")},
         V::ExportDoExcelu,
         QStringLiteral("Převod faktur, stavů a pohybů skladů do tvaru pro zpracování v EXCELu.")},
        {{aplikace, QStringLiteral("Změna hesla")}, V::ZmenaHesla},
        {{aplikace, QStringLiteral("Změna skladu ost.výroby")}, V::ZmenaSkladu},
        // The transfer that UEPREVOD names; the command tells when it is not there.
        {{aplikace, PrevodDoUE}, V::PrevodDoUcetnictvi},
        {{aplikace, QStringLiteral("Nastavení tiskárny")}, V::NastaveniTiskarny},
        {{aplikace, QStringLiteral("Konec")}, V::Konec, {}, QStringLiteral("Alt+F4")},
        {{Ceniky, QStringLiteral("Ceník")}, V::Cenik},
        {{Ceniky, QStringLiteral("Kalkulační ceník")}, V::Kalkulace},
        {{Partneri}, V::Partneri},
        {{Zakazky}, V::Zakazky},
        {{Fakturace, QStringLiteral("Prodej na fakturu")}, V::FakturaProdej},
        {{DodaciListy}, V::DodaciListy},
        {{Sklad, QStringLiteral("Přehled zásob")}, V::PrehledZasob},
        {{Sklad, QStringLiteral("Příjem na sklad")}, V::PrijemNaSklad},
        {{Sklad, PrijemZDodListu}, V::PrijemZDodListu},
        {{Sklad, QStringLiteral("Výdej ze skladu")}, V::VydejZeSkladu},
        {{Sklad, QStringLiteral("Přehled pohybů")}, V::PrehledPohybu},
        {{Sklad, PreceneniPrijemek},
         V::PreceneniPrijemek,
         {},
         {},
         {&O::ObdobiPreceneni, &O::PreceneniPrijemek}},
        {{PilVyroba, QStringLiteral("Příjem řeziva")}, V::PrijemReziva},
        {{PilVyroba, QStringLiteral("Sklad řeziva")}, V::SkladReziva},
        {{PilVyroba, QStringLiteral("Pohyby skladu řeziva")}, V::PohybyReziva},
        {{PilVyroba, EvidencePorezu, QStringLiteral("Manipul. a pořez. listy - přehled")}, V::PorezoveListy},
        {{PilVyroba, EvidencePorezu, ManipulacniList}, V::ManipulacniList},
        {{PilVyroba, EvidencePorezu, PorezovyList}, V::PorezovyList},
        {{PilVyroba, EvidencePorezu, SkladKulatiny}, V::SkladKulatiny},
        {{PilVyroba, EvidencePorezu, QStringLiteral("Pohyby kulatiny")}, V::PohybyKulatiny},
        {{PilVyroba, EvidencePorezu, QStringLiteral("Kubírovací tabulky")}, V::KubirovaciTabulky},
    };
    // The group adds a level to the path: SES30 becomes "Tisky", "Pilařina", "Balíky na skladě",
    // while SES01 has no group and sits directly under "Tisky".
    for (const Sestava &sestava : SestavyTisku) {
        QStringList cesta{Tisky};
        if (sestava.skupina)
            cesta << s(sestava.skupina);
        cesta << s(sestava.nazev);
        polozky.emplace_back(cesta, sestava.vstup, s(sestava.napoveda));
    }
    // The types are spelled out because emplace_back cannot deduce them from bare braces.
    polozky.emplace_back(QStringList{Sestavy}, V::SestavyMenu, QString(), QString(),
                         std::vector<const VstupZaklad *>{&O::MenuSestav});
    polozky.emplace_back(QStringList{Protokoly}, V::Protokoly);
    polozky.emplace_back(QStringList{QStringLiteral("Nápověda"), QStringLiteral("Nápověda")}, V::Napoveda);
    polozky.emplace_back(QStringList{QStringLiteral("Nápověda"), QStringLiteral("O aplikaci")}, V::OAplikaci);
    return polozky;
}

} // namespace

bool PolozkaNabidky::dostupna() const
{
    // With no further windows listed, all_of is true and the command's own entry alone decides.
    // One unregistered window is enough to make the command unavailable.
    return vstup->registrovan() && std::all_of(potrebuje.begin(), potrebuje.end(),
                                               [](const VstupZaklad *okno) { return okno->registrovan(); });
}

namespace
{
// The positions of a caption's letters in the order they are preferred as
// its Alt letter: the starts of its words, then the rest.
QList<qsizetype> kandidatiKlavesy(const QString &popisek)
{
    // For "Sklad řeziva" the first pass gives positions 0 and 6, the second adds 1, 2, 3, 4, 7 and
    // so on. A letter that follows a digit does not count as the start of a word.
    QList<qsizetype> kandidati;
    for (qsizetype i = 0; i < popisek.size(); ++i) {
        if (popisek.at(i).isLetter() && (i == 0 || !popisek.at(i - 1).isLetterOrNumber()))
            kandidati << i;
    }
    for (qsizetype i = 0; i < popisek.size(); ++i) {
        if (popisek.at(i).isLetter() && !kandidati.contains(i))
            kandidati << i;
    }
    return kandidati;
}

// Gives caption c a letter, taking one from an earlier caption when that
// caption can move to another free letter (so that as many captions as
// possible get one).
bool prirad(int c, const QList<QList<QChar>> &klavesy, QHash<QChar, int> &drzitel, QSet<QChar> &navstivene)
{
    // Letters are tried in the caption's order of preference. If all of them fail, false is
    // returned and drzitel is unchanged, because it is written only on the way back from a
    // success.
    for (const QChar klavesa : klavesy.at(c)) {
        if (navstivene.contains(klavesa))
            continue;
        // Marked before the recursion, so that no letter is tried twice in one search; otherwise
        // two captions could keep asking each other for the same letter without end.
        navstivene.insert(klavesa);
        // For "Ab" and "A" the first caption holds A and the second has no other letter. The
        // search asks the first to move, it takes B, and the second gets A.
        if (!drzitel.contains(klavesa) || prirad(drzitel.value(klavesa), klavesy, drzitel, navstivene)) {
            // Overwrites the former holder, which by now has been entered under its new letter, so
            // a caption never holds two.
            drzitel.insert(klavesa, c);
            return true;
        }
    }
    return false;
}
} // namespace

QStringList SKlavesou(const QStringList &popisky)
{
    // Both lists are indexed by caption and run in parallel: the letter at some place in klavesy
    // stands at the same place's position in pozice.
    QList<QList<qsizetype>> pozice;
    QList<QList<QChar>> klavesy;
    for (const QString &popisek : popisky) {
        pozice << kandidatiKlavesy(popisek);
        QList<QChar> znaky;
        // Letters are compared in upper case, so "s" and "S" count as one key.
        for (qsizetype i : std::as_const(pozice.last()))
            znaky << popisek.at(i).toUpper();
        klavesy << znaky;
    }
    // Each caption in turn takes its most preferred letter still free.
    QHash<QChar, int> drzitel;
    QList<int> bezKlavesy;
    for (int c = 0; c < popisky.size(); ++c) {
        // With "Sklad" and "Sestavy" the first takes S; the second finds S held and takes E, which
        // gives "&Sklad" and "S&estavy".
        const auto volna = std::find_if(klavesy.at(c).cbegin(), klavesy.at(c).cend(),
                                        [&drzitel](QChar k) { return !drzitel.contains(k); });
        if (volna != klavesy.at(c).cend())
            drzitel.insert(*volna, c);
        else
            bezKlavesy << c;
    }
    // A caption left without one may take a letter from a caption that has another free.
    for (int c : std::as_const(bezKlavesy)) {
        // Each search starts with an empty set, since letters that led nowhere for one caption may
        // be reachable for the next.
        QSet<QChar> navstivene;
        // The result is not needed: a caption that gets no letter is simply returned without a
        // mark.
        prirad(c, klavesy, drzitel, navstivene);
    }
    QStringList vysledek = popisky;
    for (auto it = drzitel.cbegin(); it != drzitel.cend(); ++it) {
        const int c = it.value();
        // indexOf finds the first, and so the most preferred, place of the letter. As each caption
        // gets at most one mark, the positions taken from the unmarked text still fit.
        vysledek[c].insert(pozice.at(c).at(klavesy.at(c).indexOf(it.key())), u'&');
    }
    return vysledek;
}

const std::vector<PolozkaNabidky> &PolozkyHlavniNabidky()
{
    // Built on the first call and kept for the rest of the program, so references and pointers to
    // its items stay valid.
    static const std::vector<PolozkaNabidky> polozky = sestavNabidku();
    return polozky;
}

// Compares the whole code with upper and lower case distinct, so "SES03" and "SES03S" are
// different reports. An unknown code gives null, which the caller must check.
const Vstup<void()> *VstupSestavy(const QString &kod)
{
    for (const Sestava &sestava : SestavyTisku)
        if (kod == QLatin1String(sestava.kod))
            return &sestava.vstup;
    return nullptr;
}

const Vstup<void()> *VstupOpravy(const QString &kod)
{
    namespace O = VstupyFrame::Opravy;
    // Holds addresses of the entries, not copies, so the result is the shared entry itself. A code
    // not listed gives null.
    static const std::pair<const char *, const Vstup<void()> *> opravy[] = {{"SYSP1", &O::SYSP1},
                                                                            {"SYSP2", &O::SYSP2},
                                                                            {"SYSP3", &O::SYSP3},
                                                                            {"SYSP4", &O::SYSP4},
                                                                            {"SYSP5", &O::SYSP5}};
    for (const auto &[nazev, vstup] : opravy)
        if (kod == QLatin1String(nazev))
            return vstup;
    return nullptr;
}

// Returns an empty list for a kind it does not know. The conditions exclude one another, so at
// most one entry is returned.
std::vector<const Vstup<void()> *> VstupyPrevoduDoUcetnictvi(const QString &druh)
{
    namespace P = VstupyFrame::Prevody;
    std::vector<const Vstup<void()> *> vstupy;
    // UEKOR and DARER match by their first five characters, so "UEKOR1" still finds UEKOR. The
    // other kinds must match in full: "UEHOL1" finds nothing.
    if (druh.left(5) == QLatin1String("UEKOR"))
        vstupy.push_back(&P::UEKOR);
    if (druh.left(5) == QLatin1String("DARER"))
        vstupy.push_back(&P::DARER);
    if (druh == QLatin1String("UEDUBR"))
        vstupy.push_back(&P::UEDUBR);
    if (druh == QLatin1String("UEHOL"))
        vstupy.push_back(&P::UEHOL);
    if (druh == QLatin1String("UEDUV"))
        vstupy.push_back(&P::UEDUV);
    return vstupy;
}
