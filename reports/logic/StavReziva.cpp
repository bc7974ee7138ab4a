#include "reports/logic/StavReziva.h"

#include "output/XlsxTableWriter.h"

namespace {

bool jinyRadek(const PolozkaStavuReziva &a, const PolozkaStavuReziva &b)
{
    return a.stredisko != b.stredisko || a.balik != b.balik || a.jakost != b.jakost || a.rozmtlo != b.rozmtlo
           || a.rozmsir != b.rozmsir || a.rozmdel != b.rozmdel;
}

// Receipts and other movements coded 2 to 49 made after the moment are not
// in the stock at it; the rest are added as stored.
bool odecita(int pohyb) { return pohyb >= 2 && pohyb <= 49; }

} // namespace

QList<PolozkaStavuReziva> stavRezivaPoRadcich(const QList<PolozkaStavuReziva> &radky)
{
    QList<PolozkaStavuReziva> polozky;
    const auto uzavri = [&polozky](const PolozkaStavuReziva &polozka) {
        if (polozka.kusy > 0)
            polozky.append(polozka);
    };
    PolozkaStavuReziva aktualni;
    bool prvni = true;
    for (const PolozkaStavuReziva &radek : radky) {
        if (prvni || jinyRadek(radek, aktualni)) {
            if (!prvni)
                uzavri(aktualni);
            prvni = false;
            aktualni = radek;
            aktualni.kusy = 0;
            aktualni.kubiky = 0;
        }
        const double znamenko = odecita(radek.pohyb) ? -1.0 : 1.0;
        aktualni.kusy += znamenko * radek.kusy;
        aktualni.kubiky += znamenko * radek.kubiky;
    }
    if (!prvni)
        uzavri(aktualni);
    return polozky;
}

void zapisStavRezivaXlsx(const QList<PolozkaStavuReziva> &polozky, const QString &soubor)
{
    XlsxTableWriter sesit(soubor, QStringLiteral("Stav řeziva"),
                          {{QStringLiteral("Sklad"), 100, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Balik"), 100, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Dřevina"), 100, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Jakost"), 40, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Bok/Střed"), 100, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Omít/Neomít"), 100, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Číslo výrobku"), 100, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Název výrobku"), 150, XlsxColumnKind::Text, {}},
                           {QStringLiteral("Tloušťka"), 50, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Šířka"), 50, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Délka"), 50, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Kusy"), 50, XlsxColumnKind::Whole, {}},
                           {QStringLiteral("Kubíky"), 100, XlsxColumnKind::Decimal3, {}}},
                          2, 4);
    for (const PolozkaStavuReziva &p : polozky)
        sesit.addRow({p.stredisko, p.balik, QString::number(p.drevina), p.jakost, p.bos, p.omit, p.cvyr, p.nvyr,
                      p.rozmtlo, p.rozmsir, p.rozmdel, p.kusy, p.kubiky});
    sesit.close();
}
