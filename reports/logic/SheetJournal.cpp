/*
 * Builds the cutting and the handling journal from sheet rows, one line per sheet and species, and
 * condenses them on request to one line per day and species. The rows come from the query
 * functions, pass through sheetJournalLines, which closes a group when the day or species changes
 * and writes its totals into the group's last line, and may then go to sheetJournalSummary, which
 * reads nothing but those totals. Both steps rely on the input order by date and species. Columns
 * are addressed by name, with the set depending on the kind of sheet.
 */
#include "reports/logic/SheetJournal.h"

#include "reports/logic/InvoiceReportQuery.h"
#include "reports/logic/LogYield.h"

namespace SheetJournalLines
{
QStringList sloupceRadku(LogSheetKind druh)
{
    // Handling sheets have no sawn timber, so their lines lack the yield columns; code that fills
    // those must first check for cutting.
    if (druh == LogSheetKind::Manipulace)
        return {QStringLiteral("stredisko"), QStringLiteral("drevina"),    QStringLiteral("manlist"),
                QStringLiteral("den"),       QStringLiteral("metry"),      QStringLiteral("kulKub"),
                QStringLiteral("ZacDen"),    QStringLiteral("zacDrevina"), QStringLiteral("S1Metry"),
                QStringLiteral("S1KulKub")};
    return {QStringLiteral("stredisko"),   QStringLiteral("drevina"),     QStringLiteral("porlist"),
            QStringLiteral("den"),         QStringLiteral("druhpor"),     QStringLiteral("druhporn"),
            QStringLiteral("rezKubS"),     QStringLiteral("rezKubB"),     QStringLiteral("vytezS"),
            QStringLiteral("vytezB"),      QStringLiteral("vytezCelk"),   QStringLiteral("metry"),
            QStringLiteral("S1VytezS"),    QStringLiteral("S1VytezB"),    QStringLiteral("S1VytezCelk"),
            QStringLiteral("kulKub"),      QStringLiteral("ZacDen"),      QStringLiteral("zacDrevina"),
            QStringLiteral("S1Metry"),     QStringLiteral("S1KulKub")};
}

QStringList sloupceSouhrnu(LogSheetKind druh)
{
    QStringList sloupce{QStringLiteral("stredisko"), QStringLiteral("drevina"), QStringLiteral("den"),
                        QStringLiteral("metry")};
    // The yields go between metres and log volume. sheetJournalSummary fills this list by
    // position, so both must change together.
    if (druh == LogSheetKind::Porez)
        sloupce << QStringLiteral("VytezS") << QStringLiteral("VytezB") << QStringLiteral("VytezCelk");
    return sloupce << QStringLiteral("kulKub");
}

// The sums of one day and species.
struct Skupina {
    int drevina = 0;
    // 0 means no group is open, which works because the days of a valid date start at 1.
    int den = 0;
    double kulMetry = 0;
    double kulKub = 0;
    double rezKubS = 0;
    double rezKubB = 0;
};

// A line being built: its values by column name.
class Radek
{
public:
    // Keeps references to both lists, so they must outlive the object, and the row must not be
    // moved by appending to its list while the object is in use.
    Radek(const QStringList &sloupce, QVariantList &hodnoty) : m_sloupce(sloupce), m_hodnoty(hodnoty) {}
    // The name has to be in the column list with the same letter case; indexOf gives -1 for one
    // that is not, which is no valid position.
    void set(const QString &sloupec, const QVariant &hodnota) { m_hodnoty[m_sloupce.indexOf(sloupec)] = hodnota; }
    QVariant get(const QString &sloupec) const { return m_hodnoty.at(m_sloupce.indexOf(sloupec)); }

private:
    const QStringList &m_sloupce;
    QVariantList &m_hodnoty;
};

// The centre and side timber of a sheet's species: "S" is centre timber,
// everything else, an empty side too, side timber.
std::pair<double, double> rezivoListu(const QList<SheetSawnRow> &rezivo, int list, int drevina)
{
    // Rows "S" 2.0, "B" 1.5 and "" 0.5 of the same sheet and species give 2.0 centre and 2.0 side.
    double stred = 0;
    double bok = 0;
    for (const SheetSawnRow &r : rezivo)
        if (r.list == list && r.drevina == drevina)
            (r.bos == QLatin1String("S") ? stred : bok) += r.kubiky;
    return {stred, bok};
}
} // namespace SheetJournalLines

ReportTable sheetJournalLines(LogSheetKind druh, const QList<SheetJournalRow> &listy,
                              const QList<SheetSawnRow> &rezivo)
{
    using namespace SheetJournalLines;
    const bool porez = druh == LogSheetKind::Porez;
    const QStringList sloupce = sloupceRadku(druh);
    QList<QVariantList> radky;
    Skupina skupina;
    bool zacatek = true;
    // Closes the open group by writing its totals into the line appended last, so it must run
    // before the next group's first line is appended.
    const auto uzavri = [&] {
        // A group with log volume 0 gets no totals, which also keeps it out of the summary. The
        // check for lines covers the closing call after an empty input.
        if (skupina.kulKub != 0 && !radky.isEmpty()) {
            Radek posledni(sloupce, radky.last());
            if (porez) {
                // The yields are taken from the group's sums and not averaged over its lines: two
                // sheets with 10 and 2 of logs and 6 and 1 of centre timber pass 7 and 12.
                posledni.set(QStringLiteral("S1VytezS"), logYieldPercent(skupina.rezKubS, skupina.kulKub));
                posledni.set(QStringLiteral("S1VytezB"), logYieldPercent(skupina.rezKubB, skupina.kulKub));
                posledni.set(QStringLiteral("S1VytezCelk"),
                             logYieldPercent(skupina.rezKubS + skupina.rezKubB, skupina.kulKub));
            }
            posledni.set(QStringLiteral("S1Metry"), skupina.kulMetry);
            posledni.set(QStringLiteral("S1KulKub"), skupina.kulKub);
        }
        skupina = {};
        zacatek = true;
    };
    for (const SheetJournalRow &r : listy) {
        const int den = r.datum.day();
        // Compares with the previous row only, so unsorted rows would break one day and species
        // into several groups. The test for day 0 stops the first row from closing a group that
        // does not exist.
        if (skupina.den != 0 && (den != skupina.den || r.drevina != skupina.drevina))
            uzavri();
        skupina.den = den;
        skupina.drevina = r.drevina;
        // Added after the possible closing, so that the row counts in its own group and not in the
        // one before.
        skupina.kulKub += r.kubiky;
        skupina.kulMetry += r.metry;

        radky.append(QVariantList(sloupce.size()));
        // Made after the append, since it refers to the new last line.
        Radek radek(sloupce, radky.last());
        const QString drevina = r.kodDreviny + QStringLiteral("  ") + r.nDrevina;
        radek.set(QStringLiteral("stredisko"), QString::number(r.stredisko));
        radek.set(QStringLiteral("drevina"), drevina);
        radek.set(porez ? QStringLiteral("porlist") : QStringLiteral("manlist"), r.list);
        radek.set(QStringLiteral("den"), den);
        radek.set(QStringLiteral("metry"), r.metry);
        radek.set(QStringLiteral("kulKub"), r.kubiky);
        if (porez) {
            radek.set(QStringLiteral("druhpor"), r.druhpor);
            radek.set(QStringLiteral("druhporn"), r.nDruhPor);
            const auto [stred, bok] = rezivoListu(rezivo, r.list, r.drevina);
            // Without log volume there is nothing to relate the timber to, and the timber and
            // yield cells stay null. The timber still enters the group's sums below.
            if (r.kubiky != 0) {
                radek.set(QStringLiteral("rezKubS"), stred);
                radek.set(QStringLiteral("rezKubB"), bok);
                radek.set(QStringLiteral("vytezS"), logYieldPercent(stred, r.kubiky));
                radek.set(QStringLiteral("vytezB"), logYieldPercent(bok, r.kubiky));
                radek.set(QStringLiteral("vytezCelk"), logYieldPercent(stred + bok, r.kubiky));
            }
            skupina.rezKubS += stred;
            skupina.rezKubB += bok;
        }
        // Day and species are given in these two columns on the first line of a group and stay
        // null on the rest; the species text is cut to 20 characters.
        if (zacatek) {
            radek.set(QStringLiteral("ZacDen"), QString::number(den));
            radek.set(QStringLiteral("zacDrevina"), drevina.left(20));
        }
        zacatek = false;
    }
    // The last group has no following row to close it.
    uzavri();
    ReportTable tabulka(sloupce);
    for (QVariantList &radek : radky)
        tabulka.appendRow(std::move(radek));
    return tabulka;
}

ReportTable sheetJournalSummary(LogSheetKind druh, const ReportTable &radky)
{
    using namespace SheetJournalLines;
    const QStringList sloupce = sloupceSouhrnu(druh);
    ReportTable souhrn(sloupce);
    for (qsizetype i = 0; i < radky.rowCount(); ++i) {
        // A copy of the line, because Radek takes a list it could write to.
        QVariantList hodnoty = radky.row(i);
        const Radek radek(radky.columns(), hodnoty);
        const double metry = radek.get(QStringLiteral("S1Metry")).toDouble();
        const double kulKub = radek.get(QStringLiteral("S1KulKub")).toDouble();
        // Lines before the last one of a group hold null in both totals, which reads as 0, so they
        // are passed over here.
        if (metry == 0 && kulKub == 0)
            continue;
        // Values follow the order of sloupceSouhrnu; the group's totals take the places that the
        // line's own metres, yields and volume have in the detailed table.
        QVariantList novy{radek.get(QStringLiteral("stredisko")), radek.get(QStringLiteral("drevina")),
                          radek.get(QStringLiteral("den")), metry};
        if (druh == LogSheetKind::Porez)
            novy << radek.get(QStringLiteral("S1VytezS")) << radek.get(QStringLiteral("S1VytezB"))
                 << radek.get(QStringLiteral("S1VytezCelk"));
        souhrn.appendRow(novy << kulKub);
    }
    return souhrn;
}

std::optional<VystupSestavy> sheetJournal(const QSqlDatabase &db, LogSheetKind druh,
                                          const LogSheetReportCriteria &kriteria, bool podleDrevin)
{
    using namespace SheetJournalLines;
    const QList<SheetJournalRow> listy = sheetJournalRows(db, druh, kriteria);
    if (listy.isEmpty())
        return std::nullopt;
    const bool porez = druh == LogSheetKind::Porez;
    const ReportTable radky =
        sheetJournalLines(druh, listy, porez ? sheetJournalSawnTimber(db, kriteria) : QList<SheetSawnRow>());
    VystupSestavy vystup;
    vystup.JmSest = porez ? (podleDrevin ? CuttingJournalSummaryReport : CuttingJournalReport)
                          : (podleDrevin ? HandlingJournalSummaryReport : HandlingJournalReport);
    vystup.Zahlsest = reportFirmLine(db);
    vystup.takeJakoFirma = true;
    vystup.NazSest = (porez ? QStringLiteral("Deník pořezu") : QStringLiteral("Deník manipulace")) +
                     QString(14, u' ') + QStringLiteral("Středisko: ") + kriteria.stredisko + QString(6, u' ') +
                     QStringLiteral("Období: ") + logSheetPeriodTitle(kriteria);
    // Both tables are present in either form of the report; without the summary this one has its
    // columns and no rows.
    vystup.tabulky.insert(SheetJournalSummaryTable,
                          podleDrevin ? sheetJournalSummary(druh, radky) : ReportTable(sloupceSouhrnu(druh)));
    vystup.tabulky.insert(SheetJournalTable, radky);
    return vystup;
}
