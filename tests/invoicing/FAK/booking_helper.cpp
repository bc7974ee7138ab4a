// Books invoices the way the entry window does, one after another, against
// the database named on the command line: each shows the numbers proposed
// when its entry began and answers Yes when the invoice number was taken
// meanwhile. The booking tests run several at once on PostgreSQL and kill
// them at random moments once they have written "pripojeno" (connected).
// Usage: booking_helper sqlite|pg <file or database> <process index> <invoices> <seed>

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "frame/messages/Zpravy.h"
#include "invoicing/FAK/ZauctovaniDokladu.h"
#include "tests/invoicing/FAK/BookingFixture.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <cstdio>

using namespace BookingFixture;

namespace
{
// Answers Yes to every question and reports any other box on the error output.
class AnoNaVse : public MessageHandler
{
public:
    QMessageBox::StandardButton show(const ZpravaOkna &zprava) override
    {
        if (zprava.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Yes;
        if (zprava.caption != QLatin1String("Upozornění"))
            std::fprintf(stderr, "%s\n", qPrintable(zprava.text));
        return QMessageBox::Ok;
    }
};
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 6)
        return 2;
    ConnectionSettings settings;
    if (args.at(1) == QLatin1String("pg")) {
        settings = TestDatabase::serverSettings();
        settings.database = args.at(2);
    } else {
        settings.file = args.at(2);
    }
    const int proces = args.at(3).toInt();
    const int faktur = args.at(4).toInt();
    QRandomGenerator nahoda(args.at(5).toUInt());
    Relace().AktualniUzivatel = QStringLiteral("proces%1").arg(proces);
    Relace().AktualniObdobi = QStringLiteral("202412");
    Relace().AktualniStredisko = 1;
    AnoNaVse odpovedi;
    setMessageHandler(&odpovedi);
    try {
        TQZ_F_DATA::instance().Pripoj(settings);
        std::puts("pripojeno");
        std::fflush(stdout);
        for (int i = 0; i < faktur; ++i) {
            TFakturaHlavicka h = hlavicka();
            h.cisfa = DalsiCisloFaktury();
            h.dodlist = DalsiCisloDodlistu();
            std::vector<TFakturaPolozka> radky;
            for (const QString &cvyr : {QStringLiteral("G1"), QStringLiteral("G2"), QStringLiteral("G3")})
                if (nahoda.bounded(3) != 0)
                    radky.push_back(radek(QStringLiteral("S"), cvyr, 1 + nahoda.bounded(3), 10 + nahoda.bounded(90)));
            radky.push_back(radek(QStringLiteral("V"), QStringLiteral("SRV"), 1, 25));
            radky.push_back(radek(QStringLiteral("T"), QString(), 0, 0));
            InvoiceBooking f = faktura(h, radky);
            if (!zauctujSKontrolouCisla(f).zauctovano)
                return 1;
        }
        TQZ_F_DATA::instance().Odpoj();
    } catch (const VelorError &chyba) {
        std::fprintf(stderr, "%s\n", chyba.what());
        return 1;
    }
    return 0;
}
