// Invoices booked at once by 1, 2, 4 and 8 processes on PostgreSQL, all of
// them in the same invoice, delivery-note and stock-document series: first
// each process on stock cards of its own (disjoint cards), then all of them
// on the same cards (shared cards). Each invoice has 6 to 14 goods lines, 10
// on average, in turn as invoices differ, and a service; each process books
// the same invoices.
// Prints invoices per second for each count of processes and its ratio to
// one process, and the share of the run's time during which some process
// held a gapless-number lock: the parent samples the server's lock table
// from a connection of its own. Each count runs three times in turn with the
// others, unsampled (the samples take the cores' time), and the fastest run
// is shown; the share comes from a fourth run of each count that samples.
// PostgreSQL only (VELOR_TEST_PG).
//
// A process books as the entry window does: the numbers proposed first, and
// a booking whose invoice number was taken meanwhile (booked, or being booked
// by another process) is booked again with the next number, as the window's
// question answered Yes does (the retries are counted).

#include "bench/BenchProcesses.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "invoicing/logic/InvoiceBooking.h"
#include "tests/invoicing/FAK/BookingFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace BookingFixture;

namespace
{
constexpr int InvoicesPerProcess = 100;
constexpr int FewestGoodsLines = 6;
constexpr int MostGoodsLines = 14;
constexpr int MostProcesses = 8;
constexpr int Rounds = 3;

QString cardOf(int process, int line)
{
    return u"P%1G%2"_s.arg(process).arg(line);
}

// The process's invoice of that number, from the cards of its owner, with
// the numbers proposed now.
InvoiceBooking invoiceOf(int cardsOwner, int number)
{
    TFakturaHlavicka h = hlavicka();
    h.cisfa = DalsiCisloFaktury();
    h.dodlist = DalsiCisloDodlistu();
    std::vector<TFakturaPolozka> lines;
    const int goodsLines = FewestGoodsLines + number % (MostGoodsLines - FewestGoodsLines + 1);
    for (int i = 0; i < goodsLines; ++i)
        lines.push_back(radek(u"S"_s, cardOf(cardsOwner, i), 1 + i % 3, 30 + i));
    lines.push_back(radek(u"V"_s, u"SRV"_s, 1, 100, 12));
    return faktura(h, lines);
}

// A process booking its invoices on a connection of its own: it connects,
// says "ready", waits for a line on its input, books, prints its retries and
// ends. Its arguments: the database, its number and its cards' owner.
int worker(const QStringList &args)
{
    ConnectionSettings settings = TestDatabase::serverSettings();
    settings.database = args.at(2);
    const int process = args.at(3).toInt();
    const int cards = args.at(4).toInt();
    Relace().AktualniUzivatel = u"proces%1"_s.arg(process);
    Relace().AktualniObdobi = u"202412"_s;
    Relace().AktualniStredisko = 1;
    try {
        TQZ_F_DATA::instance().Pripoj(settings);
        std::puts("ready");
        std::fflush(stdout);
        std::string go;
        std::getline(std::cin, go);
        int retries = 0;
        for (int i = 0; i < InvoicesPerProcess; ++i) {
            InvoiceBooking invoice = invoiceOf(cards, i);
            while (bookInvoice(invoice).cisloObsazeno) {
                ++retries;
                ++invoice.hlavicka.cisfa;
                invoice.hlavicka.dodlist = DalsiCisloDodlistu();
            }
        }
        TQZ_F_DATA::instance().Odpoj();
        std::printf("%d\n", retries);
    } catch (const VelorError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}

// The invoices of that many processes at once, from the moment all of them
// are connected to the end of the last one.
ProcessesRun bookByProcesses(int processes, bool sharedCards, const QString &database, LockSamples sampling)
{
    std::vector<QStringList> arguments;
    for (int p = 0; p < processes; ++p)
        arguments.push_back(
            {u"worker"_s, database, QString::number(p), QString::number(sharedCards ? 0 : p)});
    return runProcessesAtOnce(arguments, sampling);
}

// Empty registers and series, the cards of every process full. The rows
// the last count deleted are vacuumed away, as the server does in time, so
// that every count writes into the same tables.
void clear()
{
    vycistiDoklady();
    Sql::exec(db(), u"vacuum (analyze) faktury, pohyby, sklad, polozky, faktzahlavi, faktpolozky"_s);
    for (int p = 0; p < MostProcesses; ++p)
        for (int i = 0; i < MostGoodsLines; ++i)
            novaKarta(cardOf(p, i), 1, 1000000, "5000000.00", "5.00");
}

// One count's run: invoices per second, the share of the time under the
// number locks, and the bookings done again for a number taken.
struct CountRun {
    double rate = 0;
    double numberLockShare = 0;
    int retries = 0;
};

CountRun bookFromEmpty(int processes, bool sharedCards, const QString &database, LockSamples sampling)
{
    clear();
    const ProcessesRun r = bookByProcesses(processes, sharedCards, database, sampling);
    const int booked = Sql::value(db(), u"select count(*) from faktury"_s).toInt();
    if (booked != processes * InvoicesPerProcess)
        qFatal("the processes booked %d invoices, not %d", booked, processes * InvoicesPerProcess);
    CountRun run{processes * InvoicesPerProcess / (r.ns / 1e9), r.numberLockShare, 0};
    for (const QByteArray &output : r.outputs)
        run.retries += output.trimmed().toInt();
    return run;
}

// The invoices booked by 1, 2, 4 and 8 processes, each count from empty
// registers and full cards, against one process: the counts in turn, three
// rounds, the fastest run of each count kept (the machine's speed drifts),
// then a sampled run of each count for its share under the number locks.
void bookAtOnce(bool sharedCards, const QString &database, QTextStream &out)
{
    const std::vector<int> counts{1, 2, 4, MostProcesses};
    std::vector<CountRun> fastest(counts.size());
    for (int round = 0; round < Rounds; ++round)
        for (std::size_t c = 0; c < counts.size(); ++c) {
            const CountRun run = bookFromEmpty(counts[c], sharedCards, database, LockSamples::NotTaken);
            if (run.rate > fastest[c].rate)
                fastest[c] = run;
        }
    for (std::size_t c = 0; c < counts.size(); ++c)
        fastest[c].numberLockShare =
            bookFromEmpty(counts[c], sharedCards, database, LockSamples::Taken).numberLockShare;
    for (std::size_t c = 0; c < counts.size(); ++c) {
        const CountRun &r = fastest[c];
        out << "  " << counts[c] << (counts[c] == 1 ? " process:   " : " processes: ")
            << QString::number(r.rate, 'f', 1) << " invoices/s, "
            << QString::number(r.rate / fastest.front().rate, 'f', 2) << "x one process, number locks held "
            << QString::number(100 * r.numberLockShare, 'f', 0) << " % of the time, " << r.retries
            << " bookings again for a number taken" << Qt::endl;
    }
}

void run(QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", "pg");
    TestDatabase database;
    database.createAndConnect();
    Relace().AktualniUzivatel = u"bench"_s;
    pripravCiselniky();
    // A first run not measured: the server's caches and files warm, so that
    // one process is not measured cold against the counts after it.
    clear();
    bookByProcesses(1, false, database.settings().database, LockSamples::NotTaken);
    for (const bool sharedCards : {false, true}) {
        out << "pg: " << InvoicesPerProcess << " invoices of " << FewestGoodsLines << " to " << MostGoodsLines
            << " goods lines and a service per process, " << (sharedCards ? "shared" : "disjoint")
            << " cards, " << QThread::idealThreadCount() << " cores seen, the fastest of " << Rounds
            << " runs of each count" << Qt::endl;
        bookAtOnce(sharedCards, database.settings().database, out);
    }
}
} // namespace

int main(int argc, char **argv)
{
    readLocalTimeZoneOnce();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("worker") && args.size() == 5)
        return worker(args);
    QTextStream out(stdout);
    if (qEnvironmentVariableIsEmpty("VELOR_TEST_PG")) {
        out << "pg: skipped (VELOR_TEST_PG is not set)" << Qt::endl;
        return 0;
    }
    run(out);
    return 0;
}
