#pragma once

#include "output/ReportData.h"
#include "records/TFakturaHlavicka.h"
#include "sawmill/logic/LogSaleDocument.h"

#include <QString>
#include <vector>

// The data of the log invoice "R_FAKM06": every item its own line with the
// log columns (species name, grade, kind, diameter, length, pieces), the
// discount rows (money first, then percent, then skonto), and the recap,
// advance, note and transport tables and text parameters of the invoice
// print, from the stored print image of a booked note or from the sale
// being entered.
class LogInvoicePrintData
{
public:
    static inline const QString Sestava = QStringLiteral("R_FAKM06");
    static inline const QString TabulkaPolozek = QStringLiteral("MD_DataFakt");
    static inline const QString TabulkaRekapitulace = QStringLiteral("MD_REK");
    static inline const QString TabulkaZaloh = QStringLiteral("MD_ZAL");
    static inline const QString TabulkaPoznamek = QStringLiteral("MD_POZ");
    static inline const QString TabulkaDopravy = QStringLiteral("MD_DOP");
    static inline const QString TabulkaSlev = QStringLiteral("MD_Slevy");

    // The booked note from its stored header and print lines (in their
    // PORADI order); false, nothing prepared, when it has no lines.
    bool zUlozenehoDokladu(int dodlist);
    void zUlozenehoDokladu(const TFakturaHlavicka &hlavicka, const std::vector<TDataFaktPolozky> &radky);
    // The sale being entered: its header, rows and discount captions.
    void zeZadani(const TFakturaHlavicka &hlavicka, const std::vector<LogSaleRow> &radky, const TNazvySlev &texSlev);

    const ReportData &data() const { return m_data; }
    ReportTable tabulka(const QString &jmeno) const { return m_data.tables.value(jmeno); }
    // The parameter's value; absent ones are left to the layout's default.
    bool maPromennou(const QString &jmeno) const { return m_data.parameters.contains(jmeno); }
    QString promenna(const QString &jmeno) const { return m_data.parameters.value(jmeno); }

private:
    void dokonci(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> ostatni);

    ReportData m_data;
    ReportTable m_polozky;
    TNazvySlev m_texSlev;
    double m_celkMnoz = 0;
    int m_spojRad = 0;
};
