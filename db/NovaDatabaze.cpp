/*
 * Builds a database from nothing: zaloz checks the login name, opens a transaction, has Schema
 * create the tables, lets Zakladatel fill them and commits last. The rows come mostly from
 * ZakladniData, and each one passes through Zakladatel::vloz, which checks the columns against the
 * schema description, adds the stamp and binds the values. The connection, the administrator's
 * code and one moment are shared by all the steps, so rows written together carry the same stamp.
 * An exception from any step skips the commit.
 */
#include "db/NovaDatabaze.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "db/QZ_U_DATA.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/ZakladniData.h"

#include <QSqlDatabase>
#include <utility>
#include <vector>

namespace NovaDatabaze {

namespace {

using Hodnoty = std::vector<std::pair<QString, QVariant>>;

// Writes the rows of one new database; column names come from the schema description.
class Zakladatel
{
public:
    // Nothing is written here; the tables must exist by the time vlozVse is called, not yet at
    // construction.
    Zakladatel(const QSqlDatabase &db, const QString &spravce, const QDateTime &ted)
        : m_db(db), m_dialect(Dialect::of(db)), m_spravce(spravce), m_ted(ted)
    {
    }

    // Meant for one call on empty tables: every step inserts and none looks for rows already
    // there, so a second call would try to write them all again.
    void vlozVse()
    {
        vlozVerzi();
        vlozKatalog();
        vlozParametry();
        vlozPohyby();
        vlozSpravce();
        vlozMenuSestav();
    }

private:
    // Takes the pairs by value because the stamp columns are appended to them. With razitko left
    // on, the table must have the columns datum and uziv as well, or the insert is refused before
    // it reaches the database.
    void vloz(const QString &tabulka, Hodnoty hodnoty, bool razitko = true)
    {
        const Schema::Table *table = Schema::table(tabulka);
        if (razitko) {
            hodnoty.emplace_back(QStringLiteral("datum"), m_dialect.dateTimeValue(m_ted));
            hodnoty.emplace_back(QStringLiteral("uziv"), m_spravce);
        }
        QStringList sloupce;
        QStringList otazniky;
        QVariantList parametry;
        // The three lists grow together, so the n-th column, placeholder and bound value belong to
        // each other. An unknown table fails here on its first column, which is why table can be
        // used after the loop; this relies on callers passing at least one pair.
        for (const auto &[sloupec, hodnota] : hodnoty) {
            if (!table || !table->column(sloupec))
                throw VelorError(
                    QStringLiteral("Sloupec %1.%2 není v popisu databáze.").arg(tabulka, sloupec));
            sloupce << sloupec;
            otazniky << QStringLiteral("?");
            // An empty text is stored as empty text, not as null.
            const bool prazdnyText = hodnota.typeId() == QMetaType::QString && hodnota.toString().isEmpty();
            parametry << (prazdnyText ? QVariant(QStringLiteral("")) : hodnota);
        }
        // Names go into the text and values are bound. The pairs kod and obsah with the stamp give
        // "(kod, obsah, datum, uziv) values (?, ?, ?, ?)".
        Sql::exec(m_db,
                  QStringLiteral("insert into ") + table->name + QStringLiteral(" (") +
                      sloupce.join(QStringLiteral(", ")) + QStringLiteral(") values (") +
                      otazniky.join(QStringLiteral(", ")) + u')',
                  parametry);
    }

    void vlozVerzi()
    {
        // A part that is absent or not a number becomes 0: a version "2.5" would be stored as 2,
        // 5, 0, 0, beside its full text in versnr.
        const QStringList casti = ZakladniData::VerzeStruktury.split(u'.');
        // The row carries its moment in versdate, so the usual stamp is turned off.
        vloz(QStringLiteral("versions"),
             {{QStringLiteral("versnr"), ZakladniData::VerzeStruktury},
              {QStringLiteral("versnrmajor"), casti.value(0).toInt()},
              {QStringLiteral("versnrminor"), casti.value(1).toInt()},
              {QStringLiteral("versnrrelease"), casti.value(2).toInt()},
              {QStringLiteral("versnrbuild"), casti.value(3).toInt()},
              {QStringLiteral("versdate"), m_dialect.dateTimeValue(m_ted)}},
             false);
    }

    void vlozKatalog()
    {
        // The catalogue rows describing the code lists go in first, then the codes themselves.
        for (const ZakladniData::Ciselnik &c : ZakladniData::katalog())
            vloz(QStringLiteral("cis00"), {{QStringLiteral("kod"), c.kod},
                                           {QStringLiteral("obsah"), c.obsah},
                                           {QStringLiteral("typ"), c.typ},
                                           {QStringLiteral("delka"), c.delka},
                                           {QStringLiteral("min"), c.min},
                                           {QStringLiteral("max"), c.max},
                                           {QStringLiteral("tabulka"), c.tabulka}});
        // The target table is named by the data, so each table listed there needs the columns kod,
        // obsah, datum and uziv.
        for (const ZakladniData::Kod &k : ZakladniData::kody())
            vloz(k.tabulka, {{QStringLiteral("kod"), k.kod}, {QStringLiteral("obsah"), k.obsah}});
    }

    void vlozParametry()
    {
        // The parameters and the period are derived from the date of the same moment, so the two
        // forms written below cannot fall into different periods when the run crosses midnight.
        const QString obdobi = ZakladniData::obdobi(m_ted.date());
        for (const ZakladniData::Parametr &p : ZakladniData::parametry(m_ted.date()))
            vloz(QStringLiteral("zaklparam"), {{QStringLiteral("kod"), p.kod},
                                               {QStringLiteral("poradi"), p.poradi},
                                               {QStringLiteral("hodnota"), p.hodnota},
                                               {QStringLiteral("popis"), p.popis}});
        // The older one-row form keeps the record's defaults; the period and
        // the invoice counter agree with the basic parameters.
        vloz(QStringLiteral("uparametry"), {{QStringLiteral("ico"), 0},
                                            {QStringLiteral("obdobi"), obdobi.toInt()},
                                            {QStringLiteral("cisfa"), 1},
                                            {QStringLiteral("ucet_zasob"), ZakladniData::UcetZasob},
                                            {QStringLiteral("nabidka"), QStringLiteral("C")}});
    }

    void vlozPohyby()
    {
        // The columns druh and kalkulace are 0 for every movement; the rest is taken from the data
        // as it stands.
        for (const ZakladniData::Pohyb &p : ZakladniData::pohyby())
            vloz(QStringLiteral("cis09"), {{QStringLiteral("kod"), p.kod},
                                           {QStringLiteral("obsah"), p.obsah},
                                           {QStringLiteral("prijem"), p.prijem},
                                           {QStringLiteral("vydej"), p.vydej},
                                           {QStringLiteral("typ"), p.typ},
                                           {QStringLiteral("pohyb_realizace"), p.pohybRealizace},
                                           {QStringLiteral("pohyb_prevod"), p.pohybPrevod},
                                           {QStringLiteral("druh"), 0},
                                           {QStringLiteral("okruh"), p.okruh},
                                           {QStringLiteral("pohyb_prijem"), p.pohybPrijem},
                                           {QStringLiteral("preceneni"), p.preceneni},
                                           {QStringLiteral("kalkulace"), 0}});
    }

    // Writes a right in two places: its definition in cis14, with all four kinds of access marked,
    // and its assignment to the administrators' group in cis13. The code serves as the program
    // name too.
    void vlozOpravneni(const QString &kod, const QString &obsah)
    {
        const QString x = QStringLiteral("X");
        vloz(QStringLiteral("cis14"), {{QStringLiteral("kod"), kod},
                                       {QStringLiteral("obsah"), obsah},
                                       {QStringLiteral("program"), kod},
                                       {QStringLiteral("prohlizeni"), x},
                                       {QStringLiteral("aktualizace"), x},
                                       {QStringLiteral("novy"), x},
                                       {QStringLiteral("zruseni"), x}});
        // The group has one cis13 row per right, all under the same kod; obsah stays empty here
        // because the group's own row carries it.
        vloz(QStringLiteral("cis13"), {{QStringLiteral("kod"), ZakladniData::SkupinaSpravcu},
                                       {QStringLiteral("obsah"), QString()},
                                       {QStringLiteral("opravneni"), kod}});
    }

    // The administrators' group grants every right on every centre; the
    // first administrator belongs to it and works in the main warehouse. The password is set by the login service.
    void vlozSpravce()
    {
        // The group's own row: it holds the scope in obsah and names no right, the reverse of the
        // rows vlozOpravneni adds.
        vloz(QStringLiteral("cis13"), {{QStringLiteral("kod"), ZakladniData::SkupinaSpravcu},
                                       {QStringLiteral("obsah"), ZakladniData::RozsahSpravcu},
                                       {QStringLiteral("opravneni"), QString()}});
        for (const QString &kod : ZakladniData::pravaSpravcu())
            vlozOpravneni(kod, QStringLiteral("Všechna práva ") + kod);
        // The label leaves out the first character of the code, so a code "X12" would be described
        // by "12"; the code itself is stored whole.
        for (const QString &kod : ZakladniData::pravaDatSpravcu())
            vlozOpravneni(kod, QStringLiteral("Data všech středisek ") + kod.mid(1));

        const QString prijmeni = QStringLiteral("Správce");
        const QString jmeno = QStringLiteral("aplikace");
        // The null texts given here, heslo among them, reach the database as empty texts, because
        // vloz converts them.
        vloz(QStringLiteral("cis12"), {{QStringLiteral("kod"), m_spravce},
                                       {QStringLiteral("obsah"), prijmeni + u' ' + jmeno},
                                       {QStringLiteral("heslo"), QString()},
                                       {QStringLiteral("stredisko"), ZakladniData::HlavniStredisko},
                                       {QStringLiteral("prijmeni"), prijmeni},
                                       {QStringLiteral("jmeno"), jmeno},
                                       {QStringLiteral("telefon"), QString()},
                                       {QStringLiteral("email"), QString()}});
        // Membership links the two codes written above, so both must stay the same values as in
        // cis12 and cis13.
        vloz(QStringLiteral("cis12d"),
             {{QStringLiteral("kod"), m_spravce}, {QStringLiteral("skupina"), ZakladniData::SkupinaSpravcu}});
    }

    void vlozMenuSestav()
    {
        // An entry with porDet 0 gets expand 1 and the others 0; each entry starts switched on and
        // with an empty volani.
        for (const ZakladniData::Sestava &s : ZakladniData::menuSestav())
            vloz(QStringLiteral("cis17"), {{QStringLiteral("skupina"), s.skupina},
                                           {QStringLiteral("por_skup"), s.porSkup},
                                           {QStringLiteral("kod"), s.kod},
                                           {QStringLiteral("nazev"), s.nazev},
                                           {QStringLiteral("por_det"), s.porDet},
                                           {QStringLiteral("expand"), s.porDet == 0 ? 1 : 0},
                                           {QStringLiteral("volani"), QString()},
                                           {QStringLiteral("zapnuto"), 1}});
    }

    // A copy of a QSqlDatabase refers to the same connection, so the inserts run inside the
    // transaction zaloz opened.
    QSqlDatabase m_db;
    Dialect m_dialect;
    QString m_spravce;
    QDateTime m_ted;
};

} // namespace

// The name is checked before the transaction starts, so a refused name leaves the database
// untouched. The limit is read from the schema description, which must therefore contain
// cis12.kod.
void zaloz(const QSqlDatabase &db, const QString &spravce, const QDateTime &ted)
{
    // The login name is the user's code in code list 12: not empty and within its width.
    const int delka = Schema::table(QStringLiteral("cis12"))->column(QStringLiteral("kod"))->width;
    // A name made of blanks counts as empty, yet the length is measured on the untrimmed text,
    // which is also what gets stored. With a width of 8, eight characters pass and nine are
    // refused.
    if (spravce.trimmed().isEmpty() || spravce.size() > delka)
        throw VelorError(QStringLiteral("Jméno správce musí mít 1 až %1 znaků.").arg(delka));
    // Opened before the tables are created, so that the tables and their rows are committed
    // together.
    Transakce transakce(db);
    Schema::createTables(db);
    Zakladatel(db, spravce, ted).vlozVse();
    transakce.commit();
}

} // namespace NovaDatabaze
