// Posts stock documents the way a receipt window does, one transaction per
// document (its header row in dodfak, its movements, cards and prices),
// against the database named on the command line. The stock tests run
// several at once on PostgreSQL and kill them at random moments once they
// have written "pripojeno" (connected) to their output.
// Usage: sklad_helper sqlite|pg <file or database> <process index> <documents> <seed> [nahodne]
// ("nahodne": each document lists its lines in a random order)

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "services/stock/SkladZbozi.h"
#include "services/stock/StockDocumentPosting.h"
#include "tests/services/stock/PostingWorkload.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6 && args.size() != 7)
        return 2;
    ConnectionSettings settings;
    if (args.at(1) == QLatin1String("pg")) {
        settings = TestDatabase::serverSettings();
        settings.database = args.at(2);
    } else {
        settings.file = args.at(2);
    }
    const int proces = args.at(3).toInt();
    const int dokladu = args.at(4).toInt();
    QRandomGenerator nahoda(args.at(5).toUInt());
    const PostingWorkload::PoradiRadku poradi = args.value(6) == QLatin1String("nahodne")
                                                    ? PostingWorkload::PoradiRadku::Nahodne
                                                    : PostingWorkload::PoradiRadku::PodlePolozek;
    Relace().AktualniUzivatel = QStringLiteral("proces%1").arg(proces);
    try {
        TQZ_F_DATA &data = TQZ_F_DATA::instance();
        data.Pripoj(settings);
        const ParametryNaskladneni parametry = NactiParametryNaskladneni();
        // Tells the test that posting starts, so that a kill meets the postings.
        std::puts("pripojeno");
        std::fflush(stdout);
        for (int i = 1; i <= dokladu; ++i) {
            PostingWorkload::Doklad doklad = PostingWorkload::dalsiDoklad(nahoda, proces, i, poradi);
            // An issue goes out at the card's price shown while it was entered.
            for (TSkladPrijemRadek &radek : doklad.radky)
                radek.SKLAD = PoleSkladuCastka(doklad.hlavicka.stredisko, radek.CVYR, radek.UCET_ZASOB,
                                               QStringLiteral("CENA"), true);
            Transakce transakce;
            const TRec_DodFak &h = doklad.hlavicka;
            Sql::exec(data.Connection(),
                      QStringLiteral("insert into dodfak (cisfa, datum, pohyb, obdobi, stredisko, doklad, zapsano) "
                                     "values (?, ?, ?, ?, ?, ?, 1)"),
                      {h.cisfa, data.dialect().dateTimeValue(h.datum), h.pohyb, h.obdobi, h.stredisko, h.doklad});
            postStockDocument(doklad.radky, h, QStringLiteral("doklad"), parametry);
            transakce.commit();
        }
        data.Odpoj();
    } catch (const VelorError &chyba) {
        std::fprintf(stderr, "%s\n", chyba.what());
        return 1;
    }
    return 0;
}
