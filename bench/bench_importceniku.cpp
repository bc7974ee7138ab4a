// The import of a supplier's price list of 50,000 HAGARD rows, measured
// against bare bound inserts of the same rows in one transaction on the same
// connection, in the same run; on SQLite, and on PostgreSQL when
// VELOR_TEST_PG names a server. Prints the times and their ratio.

#include "bench/BenchMeasure.h"
#include "core/TextCodec.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "masterdata/logic/SupplierPriceImport.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/UzivatelTestu.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{

constexpr int RowCount = 50000;
constexpr int Repeats = 3;
// The supplier the import is set to and the key by which the bare run deletes and inserts its
// rows.
const QString Zkratka = QStringLiteral("DOD");

// Padded to eight digits, so each row has its own code of one length: 42 gives H00000042.
QString code(int i)
{
    return QStringLiteral("H%1").arg(i, 8, 10, QLatin1Char('0'));
}

QString name(int i)
{
    return QStringLiteral("Položka dodavatele číslo %1").arg(i);
}

// The decimal point keeps the price apart from the commas between the fields: 7 gives 7.07, 5123
// gives 123.23.
QString price(int i)
{
    return QStringLiteral("%1.%2").arg(i % 5000).arg(i % 100, 2, 10, QLatin1Char('0'));
}

// Each line holds code, name, unit and price, with KPL in even rows and ks in odd ones. The names
// hold no comma, so nothing needs quoting. Row 0 ends in ",KPL,0.00".
QByteArray hagardFile()
{
    QString text;
    for (int i = 0; i < RowCount; ++i)
        text += code(i) + u',' + name(i) + (i % 2 ? QStringLiteral(",ks,") : QStringLiteral(",KPL,")) + price(i) +
                QStringLiteral("\r\n");
    return doWindows1250(text);
}

void run(const char *engine, QTextStream &out)
{
    qputenv("VELOR_TEST_ENGINE", engine);
    TestDatabase database;
    database.createAndConnect();
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    prihlas(QStringLiteral("spravce"), true);
    for (const QString &kod : {QStringLiteral("ks"), QStringLiteral("kpl")})
        Sql::exec(db, QStringLiteral("insert into cis03 (kod, obsah) values (?, ?)"), {kod, kod});

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("cenik.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hagardFile()) < 0)
        qFatal("cannot write the price list");
    // Closed before the import opens the path, as the end of the text may still be in the file's
    // buffer.
    file.close();

    NastaveniImportu nastaveni;
    nastaveni.druh = DruhHagard;
    nastaveni.zkratka = Zkratka;
    nastaveni.nakup = Money::fromWhole(10);
    // The first callback drops its number and the second returns false each time, so they add next
    // to nothing to the measured time.
    const PrubehImportuCeniku prubeh{[](int) {}, [] { return false; }};
    const qint64 import = bestOf(Repeats, [&] { ImportujCenik(path, nastaveni, prubeh); });

    const qint64 bare = bestOf(Repeats, [&] {
        Transakce transakce;
        // The import and each earlier bare run leave this supplier's rows behind; without the
        // delete they would pile up. It is part of the measured time.
        Sql::exec(db, QStringLiteral("delete from cenik where skupina = 'D' and dodavatel = ?"), {Zkratka});
        QSqlQuery insert = Sql::prepare(
            db, QStringLiteral("insert into cenik (cvyr, nvyr, vyrobce, dodavatel, skupina, druh, mj, dph, kc_nakup, "
                               "kc_vyrob, kc_prodej) values (?, ?, '', ?, 'D', 'S', ?, 22, ?, ?, ?)"));
        // The units alternate as in hagardFile(), though the second is written here as kpl at
        // once; the one price goes into all three price columns.
        for (int i = 0; i < RowCount; ++i)
            Sql::execPrepared(insert, {code(i), name(i), Zkratka, i % 2 ? QStringLiteral("ks") : QStringLiteral("kpl"),
                                       price(i), price(i), price(i)});
        transakce.commit();
    });
    printAgainstBare(out, engine, QStringLiteral("%1 HAGARD rows").arg(RowCount), QStringLiteral("import"), import,
                     QStringLiteral("bare bound inserts"), bare);
}

} // namespace

int main(int argc, char **argv)
{
    return benchMain(argc, argv, run);
}
