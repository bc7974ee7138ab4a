/*
 * Runs a control break over the log rows: each row adds to the sums of its species, and a change
 * of species or centre closes the level and passes its sums one level up. Closing a species also
 * pulls in its sawn timber, so those lines follow the last log line of the species. Both lists
 * must therefore arrive sorted by centre and species, as the two queries deliver them. The sawn
 * timber is queried only once some logs are found.
 */
#include "reports/logic/LogYield.h"

#include "core/Rounding.h"
#include "reports/logic/InvoiceReportQuery.h"

#include <array>

namespace LogYieldLines
{
// Positions within a row, in step with SloupceRadku. Each name ending in 1 from KubMetry1 on is
// the first of three neighbouring columns, one per level: KubMetry1 is 7, KubKubiky1 is 10. The
// last four of the 26 columns are not filled here.
enum Sloupec {
    Stredisko,
    Drevina,
    Kulatina,
    Rezivo,
    Kubiky,
    Metry,
    Vytez,
    KubMetry1,
    KubKubiky1 = KubMetry1 + 3,
    RezKubiky1 = KubKubiky1 + 3,
    RezProc1 = RezKubiky1 + 3,
    OdpadKubiky1 = RezProc1 + 3,
    PocetSloupcu = OdpadKubiky1 + 3 + 4
};

const QStringList SloupceRadku{
    QStringLiteral("stredisko"),    QStringLiteral("drevina"),      QStringLiteral("kulatina"),
    QStringLiteral("rezivo"),       QStringLiteral("kubiky"),       QStringLiteral("metry"),
    QStringLiteral("vytez"),        QStringLiteral("kubMetry1"),    QStringLiteral("kubMetry2"),
    QStringLiteral("kubMetry3"),    QStringLiteral("kubKubiky1"),   QStringLiteral("kubKubiky2"),
    QStringLiteral("kubKubiky3"),   QStringLiteral("rezKubiky1"),   QStringLiteral("rezKubiky2"),
    QStringLiteral("rezKubiky3"),   QStringLiteral("rezProc1"),     QStringLiteral("rezProc2"),
    QStringLiteral("rezProc3"),     QStringLiteral("odpadKubiky1"), QStringLiteral("odpadKubiky2"),
    QStringLiteral("odpadKubiky3"), QStringLiteral("pomklic"),      QStringLiteral("bos"),
    QStringLiteral("rezKubiky0"),   QStringLiteral("rezProc0")};

// The sums of one level: a species within a centre, a centre, the selection.
struct Souct {
    int stredisko = 0;
    int drevina = 0;
    double kulMetry = 0;
    double kulKub = 0;
    double rezKub = 0;
    double vytez = 0;
    double odpad = 0;

    // Adds volumes only, since percentages cannot be summed. uzavri derives the yield from the
    // sums: 60 of 100 m³ and 5 of 10 m³ make 65 of 110, that is 59.09 %, not the average of 55 %.
    void pridej(const Souct &nizsi)
    {
        kulMetry += nizsi.kulMetry;
        kulKub += nizsi.kulKub;
        rezKub += nizsi.rezKub;
    }
    void uzavri()
    {
        vytez = logYieldPercent(rezKub, kulKub);
        odpad = kulKub - rezKub;
    }
};

QString kodANazev(int kod, const QString &nazev)
{
    return QString::number(kod) + QStringLiteral("  ") + nazev;
}

class Zlom
{
public:
    explicit Zlom(const QList<LogYieldSawnRow> &rezivo) : m_rezivo(rezivo) {}

    void radekKulatiny(const LogYieldLogRow &r)
    {
        // The first row only sets the keys; otherwise it would differ from the empty sums and
        // close a level before any line exists.
        if (m_prvni) {
            for (Souct *s : {&m_s1, &m_s2, &m_s3}) {
                s->stredisko = r.stredisko;
                s->drevina = r.drevina;
            }
            m_prvni = false;
        }
        if (r.stredisko != m_s1.stredisko) {
            // The species closes first because it hands its sums to m_s2; the other way round they
            // would be counted in the next centre.
            uzavriDrevinu();
            uzavriStredisko();
        } else if (r.drevina != m_s1.drevina) {
            uzavriDrevinu();
        }
        // Set again on each row, because closing a species clears m_s1 together with its keys.
        m_s1.stredisko = r.stredisko;
        m_s1.drevina = r.drevina;
        m_s1.kulMetry += r.metry;
        m_s1.kulKub += r.kubiky;
        QVariantList radek = novyRadek(kodANazev(r.stredisko, r.nStredisko), kodANazev(r.drevina, r.nDrevina));
        radek[Kulatina] = kodANazev(r.druhkul, r.nDruhKul);
        radek[Kubiky] = r.kubiky;
        radek[Metry] = r.metry;
        m_radky.append(radek);
    }

    ReportTable konec()
    {
        // No further row triggers the last breaks, so they are made here. Without log rows they
        // are skipped, as zapisUroven needs a last line to write into.
        if (!m_prvni) {
            uzavriDrevinu();
            uzavriStredisko();
            m_s3.uzavri();
            zapisUroven(2, m_s3);
        }
        ReportTable tabulka(SloupceRadku);
        // The rows are moved out, so konec can deliver the table only once.
        for (QVariantList &radek : m_radky)
            tabulka.appendRow(std::move(radek));
        return tabulka;
    }

private:
    static QVariantList novyRadek(const QString &stredisko, const QString &drevina)
    {
        QVariantList radek(PocetSloupcu);
        radek[Stredisko] = stredisko;
        radek[Drevina] = drevina;
        return radek;
    }

    void soucetStrany(const QString &bos, double kubiky)
    {
        // Takes the centre and species texts from the line before, so a sawn-timber line of that
        // side must already be appended.
        QVariantList radek = novyRadek(m_radky.last().at(Stredisko).toString(), m_radky.last().at(Drevina).toString());
        // Any side other than "B", an empty one included, gets the second label.
        radek[Rezivo] = QString(7, u' ') + QStringLiteral("Celkem ") +
                        (bos == QLatin1String("B") ? QStringLiteral("boční řezivo") : QStringLiteral("středové řezivo"));
        radek[Kubiky] = kubiky;
        radek[Vytez] = logYieldPercent(kubiky, m_s1.kulKub);
        m_radky.append(radek);
    }

    // The sawn timber of the species in m_s1, its side subtotals and the species' totals.
    void uzavriDrevinu()
    {
        const double kulKub = m_s1.kulKub;
        const LogYieldSawnRow *predchozi = nullptr;
        double strana = 0;
        // Searched from the start for each species. Sawn timber whose centre and species have no
        // log row is never picked up and enters no total.
        for (const LogYieldSawnRow &r : m_rezivo) {
            if (r.stredisko != m_s1.stredisko || r.drevina != m_s1.drevina) {
                if (predchozi)
                    break; // the rows of a centre and species follow each other
                continue;
            }
            // A change of side closes the subtotal of the previous side before the new line is
            // appended.
            if (predchozi && predchozi->bos != r.bos) {
                soucetStrany(predchozi->bos, strana);
                strana = 0;
            }
            QVariantList radek = novyRadek(kodANazev(r.stredisko, r.nStredisko), kodANazev(r.drevina, r.nDrevina));
            radek[Rezivo] = r.kalk + QStringLiteral("  ") + r.nKalk;
            radek[Kubiky] = r.kubiky;
            radek[Vytez] = logYieldPercent(r.kubiky, kulKub);
            m_radky.append(radek);
            m_s1.rezKub += r.kubiky;
            strana += r.kubiky;
            predchozi = &r;
        }
        // The last side has no successor to close it. A species without sawn timber gets no
        // subtotal and closes with a yield of 0 and its whole log volume as waste.
        if (predchozi)
            soucetStrany(predchozi->bos, strana);
        m_s1.uzavri();
        m_s2.pridej(m_s1);
        zapisUroven(0, m_s1);
        m_s1 = {};
    }

    void uzavriStredisko()
    {
        m_s2.uzavri();
        m_s3.pridej(m_s2);
        zapisUroven(1, m_s2);
        m_s2 = {};
    }

    void zapisUroven(int uroven, const Souct &s)
    {
        // Fills in the line already appended last instead of adding one. The levels use separate
        // columns, so the final line can carry species, centre and selection totals at once.
        QVariantList &radek = m_radky.last();
        radek[KubMetry1 + uroven] = s.kulMetry;
        radek[KubKubiky1 + uroven] = s.kulKub;
        radek[RezKubiky1 + uroven] = s.rezKub;
        radek[RezProc1 + uroven] = s.vytez;
        radek[OdpadKubiky1 + uroven] = s.odpad;
    }

    // Held by reference: the list must outlive this object.
    const QList<LogYieldSawnRow> &m_rezivo;
    QList<QVariantList> m_radky;
    Souct m_s1, m_s2, m_s3;
    bool m_prvni = true;
};
} // namespace LogYieldLines

double logYieldPercent(double kubiky, double kulatina)
{
    // Avoids dividing by zero. Otherwise 6.5 of 10 m³ gives 65, and 1 of 3 m³ gives 33.33.
    if (kulatina == 0)
        return 0;
    return static_cast<double>(RoundTo(static_cast<long double>(kubiky) / kulatina * 100, 2));
}

ReportTable logYieldLines(const QList<LogYieldLogRow> &kulatina, const QList<LogYieldSawnRow> &rezivo)
{
    using namespace LogYieldLines;
    Zlom zlom(rezivo);
    for (const LogYieldLogRow &r : kulatina)
        zlom.radekKulatiny(r);
    return zlom.konec();
}

std::optional<VystupSestavy> logYield(const QSqlDatabase &db, const LogSheetReportCriteria &kriteria,
                                      const QString &kodPohybu)
{
    const QList<LogYieldLogRow> kulatina = logYieldLogs(db, kriteria);
    if (kulatina.isEmpty())
        return std::nullopt;
    VystupSestavy vystup;
    vystup.JmSest = LogYieldReport;
    vystup.Zahlsest = reportFirmLine(db);
    vystup.takeJakoFirma = true;
    vystup.NazSest = QStringLiteral("Výtěžnost kulatiny") + QString(16, u' ') + QStringLiteral("Období: ") +
                     logSheetPeriodTitle(kriteria);
    vystup.tabulky.insert(LogYieldTable, logYieldLines(kulatina, logYieldSawnTimber(db, kriteria, kodPohybu)));
    return vystup;
}
