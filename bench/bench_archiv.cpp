// Export and import of a data archive holding one large stock-movement
// table, measured against the raw work on the same rows in the same run:
// the export against a bare select written by a bare QXmlStreamWriter into
// the zip, the import against bare prepared inserts in one transaction.
// SQLite always; PostgreSQL when VELOR_TEST_PG names a server. The number of
// rows is the first argument (1,000,000 when none). Prints the times, their
// ratios and the process's peak memory after each step.

#include "admin/logic/ExportArchivu.h"
#include "admin/logic/ImportArchivu.h"
#include "core/Datumy.h"
#include "core/Money.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "output/ZipArchivu.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QXmlStreamWriter>
#include <sys/resource.h>

namespace
{

// The separator must stay a comma and one space: the insert counts the commas to make its
// placeholders, and the export splits the list on the same text to name the attributes.
const QString Sloupce = QStringLiteral(
    "doklad, poradi, druh, polozka, komponenta, stredisko, stred_prij, dodlist, zakazka, obdobi, pohyb, dat_poh, "
    "d_ico, d_orgj, d_doklad, cvyr, ucet_zasob, mnoz, kc_jedn, kc_nakup, kc_prodej, kc_dph, kc_sleva, kc_rozdil, "
    "datum, uziv");

// The values stand in the order of Sloupce, 26 of them, and must change together with it.
// Everything derives from i, so each engine gets the same rows: i = 7 gives doklad 1, poradi 2,
// the texts F1 and B7, mnoz 1.5 and the date 8 August 2026. Five consecutive rows share one
// doklad.
QVariantList radek(int i, const Dialect &dialect)
{
    // The day stays within 1 to 28, so the date is valid in every month, February included.
    const QVariant den = dialect.dateTimeValue(QDateTime(QDate(2026, 1 + i % 12, 1 + i % 28), QTime(8, 0)));
    const QVariant castka = Money::fromRaw(12345678 + i).toSql();
    return {i / 5,         i % 5,     QStringLiteral("P"), QStringLiteral("S"), QStringLiteral(""),
            1000,          0,         i / 10,              0,                   202612,
            10,            den,       12345678,            0,                   QStringLiteral("F%1").arg(i / 5),
            QStringLiteral("B%1").arg(i % 50), 131, 1.5 + i % 7, castka, castka,
            castka,        castka,    castka,              castka,              den,
            QStringLiteral("bench")};
}

// The rows by bare prepared inserts in one transaction.
qint64 vlozHolymiPrikazy(const QSqlDatabase &db, int radku)
{
    // Dates are bound in the form this engine's dialect wants, so the row builder needs it.
    const Dialect dialect = Dialect::of(db);
    QElapsedTimer cas;
    cas.start();
    Transakce transakce(db);
    QStringList znacky;
    // One placeholder more than there are commas: 25 commas give 26 question marks.
    for (int i = 0; i < Sloupce.count(u',') + 1; ++i)
        znacky << QStringLiteral("?");
    // Prepared once outside the loop, so the repeated work is only binding and executing.
    QSqlQuery vlozeni = Sql::prepare(db, QStringLiteral("insert into pohyby (") + Sloupce + QStringLiteral(") values (") +
                                             znacky.join(QStringLiteral(", ")) + u')');
    for (int i = 0; i < radku; ++i)
        Sql::execPrepared(vlozeni, radek(i, dialect));
    transakce.commit();
    // Read after the commit, so the time includes making the rows permanent.
    return cas.nsecsElapsed();
}

// A bare select written by a bare stream writer into a zip.
qint64 zapisHole(const QSqlDatabase &db, const QString &cil, const QString &pracovni)
{
    QElapsedTimer cas;
    cas.start();
    {
        // Lives only in this block: its end closes the file and flushes what is still buffered,
        // which the zip needs before it reads the file.
        QFile soubor(pracovni);
        soubor.open(QIODevice::WriteOnly);
        QXmlStreamWriter xml(&soubor);
        xml.writeStartDocument();
        xml.writeStartElement(QStringLiteral("xml"));
        QSqlQuery dotaz(db);
        // Spares Qt from caching rows already passed; a cached million would raise the peak memory
        // reported after this step.
        dotaz.setForwardOnly(true);
        dotaz.exec(QStringLiteral("select id, ") + Sloupce + QStringLiteral(" from pohyby order by id"));
        const QStringList nazvy = (QStringLiteral("id, ") + Sloupce).split(QStringLiteral(", "));
        while (dotaz.next()) {
            xml.writeEmptyElement(QStringLiteral("row"));
            // A null column gets no attribute at all, while an empty text such as komponenta is
            // written as an empty one.
            for (int i = 0; i < nazvy.size(); ++i)
                if (!dotaz.isNull(i))
                    xml.writeAttribute(nazvy.at(i), dotaz.value(i).toString());
        }
        // Also closes the root element, which is still open here.
        xml.writeEndDocument();
    }
    ZapisZipu zip(cil);
    zip.pridejSoubor(QStringLiteral("pohyby"), pracovni);
    zip.zavri();
    return cas.nsecsElapsed();
}

long spickaPametiMB()
{
    // On Linux ru_maxrss counts kilobytes, hence the division. It is a high-water mark of the
    // whole process and never falls: a step that needs less than an earlier one prints the same
    // figure, and the second engine starts from the peak of the first.
    rusage spotreba{};
    getrusage(RUSAGE_SELF, &spotreba);
    return spotreba.ru_maxrss / 1024;
}

// The steps depend on each other: the bare inserts create the rows that both exports read, and the
// import reads the archive the measured export has just written. Peak memory is printed between
// the timed parts, outside their clocks.
void run(const char *engine, int radku, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    Relace().AktualniUzivatel = QStringLiteral("bench");
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    // Holds the working file and both archives, and removes them when the run ends.
    QTemporaryDir slozka;

    const qint64 vlozeniNs = vlozHolymiPrikazy(db, radku);
    out << engine << ": " << radku << " rows of pohyby\n";
    out << "  peak memory after the bare inserts: " << spickaPametiMB() << " MB\n";
    const qint64 holyZapisNs = zapisHole(db, slozka.filePath(QStringLiteral("holy.zip")),
                                         slozka.filePath(QStringLiteral("holy.xml")));
    out << "  peak memory after the bare export: " << spickaPametiMB() << " MB\n";
    QElapsedTimer cas;
    cas.start();
    ZapisArchivDat(db, slozka.filePath(QStringLiteral("prenos.arh")), {QStringLiteral("pohyby")},
                   QStringLiteral("bench"), {});
    const qint64 exportNs = cas.nsecsElapsed();
    out << "  peak memory after the export: " << spickaPametiMB() << " MB\n";
    // Starts the clock again from zero, so the export's time and the printing above are not
    // counted in the import.
    cas.restart();
    NactiArchivDat(db, slozka.filePath(QStringLiteral("prenos.arh")), QStringLiteral("bench"), {});
    const qint64 importNs = cas.nsecsElapsed();
    out << "  peak memory after the import: " << spickaPametiMB() << " MB\n";

    // Nanoseconds become seconds through 1e9. The ratio divides the measured time by the bare one,
    // so 3 s against 2 s prints 1.50 and a higher figure means more overhead.
    out << "  bare inserts: " << QString::number(vlozeniNs / 1e9, 'f', 2) << " s, import "
        << QString::number(importNs / 1e9, 'f', 2) << " s, ratio "
        << QString::number(static_cast<double>(importNs) / vlozeniNs, 'f', 2) << "\n";
    out << "  bare export: " << QString::number(holyZapisNs / 1e9, 'f', 2) << " s, export "
        << QString::number(exportNs / 1e9, 'f', 2) << " s, ratio "
        << QString::number(static_cast<double>(exportNs) / holyZapisNs, 'f', 2) << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    readLocalTimeZoneOnce();
    // Has to exist before the first connection, since Qt loads its database drivers as plugins and
    // looks for them through the application object.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const int radku = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000000;
    run("sqlite", radku, out);
    // A variable that is set but empty counts as not set, so PostgreSQL is skipped then too.
    if (!QProcessEnvironment::systemEnvironment().value(QStringLiteral("VELOR_TEST_PG")).isEmpty())
        run("pg", radku, out);
    else
        out << "pg: VELOR_TEST_PG not set, skipped" << Qt::endl;
    return 0;
}
