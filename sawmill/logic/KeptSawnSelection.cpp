/*
 * Keeps a user's selection of sawn timber in Tab_cis90 between sessions of work and brings it up
 * to date with the stock. Each selected row is stored as one record whose pozn holds the fields as
 * "name;value;" pairs, written by zapisRadek and read by nactiRadek. Both use the same field list
 * from pole, so they can't disagree on names or types. A list loaded by nacti holds the values as
 * kept; obnov then compares it with the present stock.
 */
#include "sawmill/logic/KeptSawnSelection.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/TCiselnik90.h"
#include "sawmill/logic/SawnStockRows.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>
#include <variant>

namespace keptSawnSelection
{
namespace
{
const QString KodRadku = QStringLiteral("pozn_text");
// Decimals written for a floating field: enough for a value per m3 or the
// volume of one piece.
constexpr int DesetinyPole = 9;

using CilPole = std::variant<int *, double *, QString *, Money *>;

// The selection's fields with their names, in the order the text keeps them.
std::vector<std::pair<QString, CilPole>> pole(SawnSelectionRow &r)
{
    // The pointers lead into r and are valid only while it stays in place. The names are the keys
    // in the stored text: after renaming one, nactiRadek would skip that field in rows already
    // kept. A new field needs an entry here to be kept at all.
    return {{QStringLiteral("id"), &r.id},
            {QStringLiteral("stredisko"), &r.stredisko},
            {QStringLiteral("balik"), &r.balik},
            {QStringLiteral("ucet_zasob"), &r.ucet_zasob},
            {QStringLiteral("drevina"), &r.drevina},
            {QStringLiteral("jakost"), &r.jakost},
            {QStringLiteral("druhr"), &r.druhr},
            {QStringLiteral("BOS"), &r.BOS},
            {QStringLiteral("OMIT"), &r.OMIT},
            {QStringLiteral("rozmtlo"), &r.rozmtlo},
            {QStringLiteral("rozmsir"), &r.rozmsir},
            {QStringLiteral("rozmdel"), &r.rozmdel},
            {QStringLiteral("kusy"), &r.kusy},
            {QStringLiteral("kubiky"), &r.kubiky},
            {QStringLiteral("cvyr"), &r.cvyr},
            {QStringLiteral("zakazka"), &r.zakazka},
            {QStringLiteral("kc_nakup"), &r.kc_nakup},
            {QStringLiteral("nvyr"), &r.nvyr},
            {QStringLiteral("cena"), &r.cena},
            {QStringLiteral("kubatura"), &r.kubatura},
            {QStringLiteral("kusyPuv"), &r.kusyPuv},
            {QStringLiteral("balikPuv"), &r.balikPuv},
            {QStringLiteral("cenaPuv"), &r.cenaPuv},
            {QStringLiteral("dphSaz"), &r.dphSaz},
            {QStringLiteral("poradi"), &r.poradi},
            {QStringLiteral("kusySklad"), &r.kusySklad},
            {QStringLiteral("kc_prodej"), &r.kc_prodej}};
}

QString text(const CilPole &cil)
{
    // One overload for each type in CilPole; a new type there won't compile until both this
    // visitor and Cteni handle it.
    struct Zapis {
        QString operator()(int *v) const { return QString::number(*v); }
        QString operator()(double *v) const { return CzechNumberText::writeDecimal(*v, DesetinyPole); }
        QString operator()(QString *v) const { return *v; }
        QString operator()(Money *v) const { return CzechNumberText::format(*v, 4, false); }
    };
    return std::visit(Zapis{}, cil);
}

// Sets the field from its text; a text that is no number of the field's kind
// leaves the field as it is.
void nastav(const CilPole &cil, const QString &hodnota)
{
    struct Cteni {
        const QString &hodnota;
        void operator()(int *v) const
        {
            bool cele = false;
            // toInt accepts whole numbers only, so "2,5" or an empty text leaves the field
            // untouched.
            const int cislo = hodnota.trimmed().toInt(&cele);
            if (cele)
                *v = cislo;
        }
        void operator()(double *v) const
        {
            if (const auto cislo = CzechNumberText::readDecimal(hodnota, DesetinyPole))
                *v = *cislo;
        }
        void operator()(QString *v) const { *v = hodnota; }
        void operator()(Money *v) const
        {
            if (const auto castka = CzechNumberText::parse(hodnota))
                *v = *castka;
        }
    };
    std::visit(Cteni{hodnota}, cil);
}

const QString &kdeUzivatel()
{
    // The placeholders take the program first and the user second; callers must bind them in that
    // order.
    static const QString kde = QStringLiteral(" where prog = ? and uziv = ?");
    return kde;
}
} // namespace
} // namespace keptSawnSelection

namespace KeptSawnSelection
{
QString zapisRadek(const SawnSelectionRow &radek)
{
    using namespace keptSawnSelection;
    // pole needs a row it may point into for writing, so a copy serves for the const one.
    SawnSelectionRow kopie = radek;
    QString pozn;
    for (const auto &[nazev, cil] : pole(kopie)) {
        const QString hodnota = text(cil);
        // Empty texts are left out and come back as the field's default. Zeros are written: a row
        // with id 12 and stredisko 0 begins "id;12;stredisko;0;".
        if (!hodnota.isEmpty())
            pozn += nazev + QLatin1Char(';') + hodnota + QLatin1Char(';');
    }
    return pozn;
}

SawnSelectionRow nactiRadek(const QString &pozn)
{
    using namespace keptSawnSelection;
    SawnSelectionRow radek;
    const auto cile = pole(radek);
    const QStringList casti = pozn.split(QLatin1Char(';'));
    // Parts are taken in pairs of name and value. The closing semicolon leaves one empty part at
    // the end, so "id;12;" splits into three parts, and the i + 1 test stops before the third.
    for (qsizetype i = 0; i + 1 < casti.size(); i += 2) {
        for (const auto &[nazev, cil] : cile)
            if (nazev == casti.at(i))
                nastav(cil, casti.at(i + 1));
    }
    return radek;
}

bool existuje(const QString &uzivatel)
{
    return Sql::exists(RecordStore::spojeni(),
                       QStringLiteral("select id from ") + Tab_cis90 + keptSawnSelection::kdeUzivatel(),
                       {Program, uzivatel});
}

std::vector<SawnSelectionRow> nacti(const QString &uzivatel)
{
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select * from ") + Tab_cis90 +
                                    keptSawnSelection::kdeUzivatel() + QStringLiteral(" order by poradi, id"),
                                {Program, uzivatel});
    std::vector<SawnSelectionRow> radky;
    while (dotaz.next()) {
        TCiselnik90 ulozeny;
        ulozeny.NactiPole(dotaz.record());
        // The selection row comes from pozn alone; polozka and the other columns of the record are
        // not used for it.
        radky.push_back(nactiRadek(ulozeny.pozn));
    }
    return radky;
}

void vymaz(const QString &uzivatel)
{
    Sql::exec(RecordStore::spojeni(),
              QStringLiteral("delete from ") + Tab_cis90 + keptSawnSelection::kdeUzivatel(),
              {Program, uzivatel});
}

void uloz(const QString &uzivatel, const std::vector<SawnSelectionRow> &radky)
{
    // The old rows are deleted and the new ones written as one replacement, so the delete takes
    // effect only with the commit at the end. An empty radky simply leaves the user with no kept
    // selection.
    Transakce transakce(RecordStore::spojeni());
    vymaz(uzivatel);
    int poradi = 0;
    for (const SawnSelectionRow &radek : radky) {
        TCiselnik90 ulozeny;
        ulozeny.uziv = uzivatel;
        ulozeny.prog = Program;
        ulozeny.kod = keptSawnSelection::KodRadku;
        ulozeny.polozka = QString::number(radek.balik);
        // Numbering starts at 1 and follows the order of radky.
        ulozeny.poradi = QString::number(++poradi);
        ulozeny.pozn = zapisRadek(radek);
        ulozeny.ZapisPole();
    }
    transakce.commit();
}

void vymazNastaveniOkna(const QString &uzivatel)
{
    // Matches by the beginning of prog, so it reaches the user's records of every program name
    // starting with ProgramPrefix, not just one.
    Sql::exec(RecordStore::spojeni(),
              QStringLiteral("delete from ") + Tab_cis90 + QStringLiteral(" where uziv = ? and prog like ?"),
              {uzivatel, ProgramPrefix + QLatin1Char('%')});
}

Obnoveni obnov(std::vector<SawnSelectionRow> radky)
{
    // The rows were passed by value, so the work is done on this function's own list. The result
    // carries the surviving rows with the counts of dropped and reduced ones.
    Obnoveni vysledek;
    for (SawnSelectionRow &radek : radky) {
        const std::optional<SawnStockRow> sklad = SawnStockRows::radek(radek.id);
        // A row whose id the stock no longer has is dropped and counted, not treated as an error.
        if (!sklad) {
            ++vysledek.vypustenych;
            continue;
        }
        radek.obnovZeSkladu(sklad->sklad);
        // Compared only after the stock's values were taken over. With 10 pieces kept and
        // kusySklad 6, the row goes down to 6 and counts as reduced; with 4 kept it stays at 4.
        if (radek.kusy > radek.kusySklad) {
            radek.kusy = radek.kusySklad;
            ++vysledek.snizenych;
        }
        // Must follow the reduction, so that the values are recalculated from the final number of
        // pieces.
        radek.prepoctiHodnoty();
        vysledek.radky.push_back(radek);
    }
    return vysledek;
}
} // namespace KeptSawnSelection
