/*
 * Keeps the lines of a stock document in a vector in memory and edits them through one working
 * object. Init prepares a blank line, Nacti copies a stored line into the fields and Zapis copies
 * the fields back, either over the line with the same number or as a new one. The document's
 * common values live in the same object and are reset only while the vector is empty, so one
 * object must serve all lines of a document.
 */
#include "records/TSkladPrijem.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/Rounding.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "records/TextovaPole.h"

#include <algorithm>

namespace
{
double fourDecimals(double value)
{
    return static_cast<double>(RoundTo(value, 4));
}

// Lines are found by PORADI and not by position, so the numbers may have gaps; of two equal
// numbers the first wins.
TSkladPrijemData::const_iterator lineOf(const TSkladPrijemData &data, int poradi)
{
    return std::find_if(data.cbegin(), data.cend(),
                        [poradi](const TSkladPrijemRadek &r) { return r.PORADI == poradi; });
}
} // namespace

void TSkladPrijem::Init(const TSkladPrijemData &DatovyZdroj)
{
    poradi = 0;
    // This block has to run before the account lookup below, which uses pohyb: on an empty table
    // the code list is asked for key 0, later for the movement the document already has.
    if (DatovyZdroj.empty()) {
        stredisko = Relace().AktualniStredisko;
        obdobi = Relace().AktualniObdobi.toInt();
        d_ico = 0;
        d_orgj = 0;
        d_doklad.clear();
        pohyb = 0;
        dat_poh = todayAtMidnight();
        zakazka = 0;
    }
    cvyr.clear();
    // A code-list or parameter value: an empty text is 0, a text that is no whole number is an error.
    ucet_zasob = static_cast<int>(CzechNumberText::wholeNumber(
        HodnotaCiselniku(9, QString::number(pohyb), QStringLiteral("DRUH"), true), QStringLiteral("Účet zásob pohybu")));
    // A code-list value that is empty or 0 counts as no account; with 0 there and 321 in the
    // parameter, ucet_zasob becomes 321.
    if (ucet_zasob == 0)
        ucet_zasob = static_cast<int>(CzechNumberText::wholeNumber(HodnotaParametru(QStringLiteral("UCET_ZASOB")),
                                                                   QStringLiteral("Parametr UCET_ZASOB")));
    mnoz = rabat = 0;
    cena = cena_celk = cena_c_nova = cena_cu = sklad = Money();
    preceneni.clear();
    nvyr.clear();
    mj.clear();
}

void TSkladPrijem::Nacti(int por, const TSkladPrijemData &DatovyZdroj)
{
    const auto line = lineOf(DatovyZdroj, por);
    if (line == DatovyZdroj.cend()) {
        Init(DatovyZdroj);
        return;
    }
    poradi = line->PORADI;
    cvyr = line->CVYR;
    ucet_zasob = line->UCET_ZASOB;
    mnoz = line->MNOZ;
    cena = line->CENA;
    cena_celk = line->CENA_CELK;
    rabat = fourDecimals(line->RABAT);
    cena_c_nova = line->CENA_C_NOVA;
    cena_cu = line->cena_cu;
    preceneni = line->PRECENENI;
}

void TSkladPrijem::Zapis(TTypAkce akce, TSkladPrijemData &DatovyZdroj, int &pocit)
{
    TSkladPrijemRadek *line = nullptr;
    // A missing line throws before anything is written, so the vector stays as it was.
    if (akce == AkceUpdate) {
        const auto found = lineOf(DatovyZdroj, poradi);
        if (found == DatovyZdroj.cend())
            throw VelorError(
                QStringLiteral("Položka dokladu %1 už neexistuje, změna se neuložila.").arg(poradi));
        // The search gives a read-only iterator, so its distance from the start is used as an
        // index to reach the line for writing.
        line = &DatovyZdroj[static_cast<size_t>(found - DatovyZdroj.cbegin())];
    } else {
        // With pocit at 3 the new line gets number 4 and the caller's counter becomes 4 as well.
        poradi = ++pocit;
        // Appending may move the whole vector, so pointers and iterators to its lines taken
        // earlier must not be used afterwards.
        line = &DatovyZdroj.emplace_back();
    }
    line->PORADI = poradi;
    line->CVYR = cvyr;
    line->UCET_ZASOB = ucet_zasob;
    line->NVYR = nvyr;
    line->MNOZ = mnoz;
    line->MJ = mj;
    line->CENA = cena;
    line->CENA_CELK = cena_celk;
    line->SKLAD = sklad;
    line->RABAT = fourDecimals(rabat);
    line->CENA_C_NOVA = cena_c_nova;
    line->cena_cu = cena_cu;
    line->PRECENENI = preceneni;
}

void TSkladPrijemKlic::Init()
{
    *this = TSkladPrijemKlic();
}

void TSkladPrijemKlic::Nacti(const TSkladPrijemData &DatovyZdroj, qsizetype radek)
{
    // A list without a selection may pass -1; the sign is tested before the cast to size_t, which
    // would turn it into a huge index.
    if (radek < 0 || radek >= static_cast<qsizetype>(DatovyZdroj.size())) {
        Init();
        return;
    }
    const TSkladPrijemRadek &line = DatovyZdroj[static_cast<size_t>(radek)];
    poradi = line.PORADI;
    cvyr = line.CVYR;
    nvyr = line.NVYR;
}
