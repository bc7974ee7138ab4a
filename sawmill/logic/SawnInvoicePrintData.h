#pragma once

#include "output/ReportData.h"
#include "records/TFakturaHlavicka.h"
#include "sawmill/logic/SawnSaleDocument.h"

#include <QString>
#include <vector>

// The data of the sawn-timber invoice "FAP06_FakturaPilarskaVyroba": the
// items grouped by invoice line (spoj) with their sawn-timber columns, the
// discount rows, and the recap, advance, note and transport tables and text
// parameters of the invoice print, from the stored print image of a booked
// note or from the sale being entered.
class SawnInvoicePrintData
{
public:
    static inline const QString TabulkaPolozek = QStringLiteral("FAP06_DataFak");
    static inline const QString TabulkaRekapitulace = QStringLiteral("FAP06_REK");
    static inline const QString TabulkaZaloh = QStringLiteral("FAP06_ZAL");
    static inline const QString TabulkaPoznamek = QStringLiteral("FAP06_POZ");
    static inline const QString TabulkaDopravy = QStringLiteral("FAP06_DOP");
    static inline const QString TabulkaSlev = QStringLiteral("FAP06_SLEV");

    // The booked note from its stored header and print lines (in their
    // PORADI order); false, nothing prepared, when it has no lines.
    bool zUlozenehoDokladu(int dodlist);
    // The same from a header and lines given in any order.
    void zUlozenehoDokladu(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> radky);
    // The sale being entered: its header, display rows and discount captions.
    void zeZadani(const TFakturaHlavicka &hlavicka, const std::vector<SawnSaleLine> &radky,
                  const TNazvySlev &texSlev);

    const ReportData &data() const { return m_data; }
    ReportTable tabulka(const QString &jmeno) const { return m_data.tables.value(jmeno); }
    QString promenna(const QString &jmeno) const { return m_data.parameters.value(jmeno); }

private:
    // The tables and parameters the invoice print shares, from the header
    // and the note, advance and transport lines.
    void spolecnaData(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> ostatni);
    void pridejSlevy(const TFakturaHlavicka &hlavicka);
    void dokonci(const TFakturaHlavicka &hlavicka);

    ReportData m_data;
    ReportTable m_polozky;
    TNazvySlev m_texSlev;
    double m_celkMnoz = 0;
    int m_spojRad = 0;
};
