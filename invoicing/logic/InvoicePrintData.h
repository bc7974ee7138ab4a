#pragma once

#include "output/ReportData.h"
#include "invoicing/logic/InvoiceComputation.h"
#include "records/TFakturaDetail.h"
#include "records/TFakturaHlavicka.h"

#include <QString>
#include <vector>

// The data of the invoice image "FAK06_Faktura": the item, recap, advance,
// note and transport tables and the text parameters, prepared either from
// the print image stored at booking or from the invoice still being entered.
// Values that are not set stay null and print as empty cells.
class InvoicePrintData
{
public:
    static inline const QString TabulkaPolozek = QStringLiteral("FAK06_DataFak");
    static inline const QString TabulkaRekapitulace = QStringLiteral("FAK06_REK");
    static inline const QString TabulkaZaloh = QStringLiteral("FAK06_ZAL");
    static inline const QString TabulkaPoznamek = QStringLiteral("FAK06_POZ");
    static inline const QString TabulkaDopravy = QStringLiteral("FAK06_DOP");

    // The booked note from its stored header and print lines (read in their
    // PORADI order). False, nothing prepared, when the note has no lines.
    bool zUlozenehoDokladu(int dodlist);
    // The same from a header and lines given in any order.
    void zUlozenehoDokladu(const TFakturaHlavicka &hlavicka, std::vector<TDataFaktPolozky> radky);
    // The invoice of the entry window: its header, items and other lines.
    void zeZadani(const TFakturaHlavicka &hlavicka, const std::vector<TFakturaPolozka> &polozky,
                  const std::vector<OtherLine> &ostatni);

    const TFakturaHlavicka &hlavicka() const { return m_hlavicka; }
    const ReportData &data() const { return m_data; }
    // A table of the last preparation (empty before the first).
    ReportTable tabulka(const QString &jmeno) const { return m_data.tables.value(jmeno); }
    QString promenna(const QString &jmeno) const { return m_data.parameters.value(jmeno); }

private:
    void vycisti(const TFakturaHlavicka &hlavicka);
    void kopirujRadek(const TDataFaktPolozky &radek);
    void pridejDopravu(const QString &typ, int poradi, const QString &popisek, const QString &hodnota);
    void pridejRekapitulaci(const QString &typ, int poradi, Money zaklad, double sazba, Money dan);
    void pridejSlevy();
    void rekapitulaceZHlavicky();
    void spolecnyKrok();

    TFakturaHlavicka m_hlavicka;
    ReportData m_data;
    QString m_textrek;
    int m_pocitDop = 0;
    std::vector<QVariantList> m_doprava; // the transport rows until they are complete
    QString m_kodMeny;
    QString m_znakMeny;
};
