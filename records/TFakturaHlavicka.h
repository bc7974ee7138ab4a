#pragma once

#include "core/Money.h"
#include "db/Session.h"
#include "records/QZ_U_DATA_Typy.h"
#include "records/RowIO.h"

#include <QDateTime>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <vector>

// The header of a document being entered or booked (table faktzahlavi, one
// row per delivery note, the print image of the booked document). Fields
// without a column serve the entry window and the print only.
class TFakturaHlavicka
{
public:
    bool cena_s_dph = false;
    int dodlist = 0;
    int pohyb = 0;
    QString pohyb_n;
    int stredisko = 0;
    int obdobi = 0;
    int pohyb_komponenty = 0;
    int cisfa = 0;
    QString ksymbol;
    int zakazka = 0;
    QString zakazka_n;
    QString objednavka = QStringLiteral("0");
    QString prikaz;
    int storno_dokladu = 0;
    int d_ico = 0;
    QString d_drc, d_drc_s, d_nazev1, d_nazev2, d_ulice, d_psc, d_mesto, d_rejstrik;
    QString d_nazban, d_ucban, d_kodban;
    QString d_b_kod, d_pred, d_ucet;
    int p_ico = 0;
    int p_orgj = 0;
    QString p_drc, p_drc_s, p_nazev1, p_nazev2, p_ulice, p_psc, p_mesto;
    int o_ico = 0;
    QString o_drc, o_drc_s, o_nazev1, o_nazev2, o_ulice, o_psc, o_mesto;
    QDateTime dat_vys, dat_dph, dat_spla;
    QString fuhrady;
    QString doprava, urceni, vyskl, vagon, prives, hmotnost;
    QString paket = QStringLiteral("0");
    QString typs;
    double sleva = 0;
    double skontro = 0;
    Money slevaCZK, zaloha, puvkc, kc_celk, kc_zakl0, kc_zakl1, kc_zakl2, kc_DPH1, kc_DPH2;
    double DPH1 = 0;
    double DPH2 = 0;
    Money kc_zaokr, kc_kplaceni, zaokr;
    double sleva_p = 0;
    Money sleva_kc;
    double skontro_p = 0;
    Money skontro_kc;
    QString varianta;
    QDateTime datum;
    QString uziv = Relace().AktualniUzivatel;
    QStringList pozn; // the document's note, one entry per line
    QString mena;

    // Defaults of a new document: the next delivery-note and invoice numbers,
    // the supplier from the own firm's parameters, and with an order its
    // name, partner, delivery address and discount.
    void Init(int zak);
    // The stored header of that delivery note; without one the defaults of
    // a new document with that delivery-note number and no invoice number.
    void Nacti(int dodlistx);
    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew and AkceImportDat, otherwise rewrites the header of
    // dodlist. A centre of more than three digits is saved as its
    // thousands unless the parameter STREDSKLAD is "ano".
    void Zapis(TTypAkce akce);
    // The stored fields with their columns, in the table's order.
    RowIO::Fields pole();
};

// One line of the printed form of a booked document (table faktpolozky).
class TDataFaktPolozky
{
public:
    qint64 id = 0;
    int dodlist = 0;
    QString typ; // POL, ZAL, POZ, DOP, TXT or DPH
    int poradi = 0;
    QString oznaceni, nazev, mj;
    double mnozstvi = 0;
    double kusy = 0;
    Money cena;
    double dphproc = 0;
    Money dphkc;
    Money celkem;
    QString uctovani;

    // Clears every field but id.
    void Init();
    void NactiPole(const QSqlRecord &radek);
    // Inserts for AkceNew and AkceImportDat, otherwise changes the line of id.
    void Zapis(TTypAkce akce);
    // Writes the header's note lines ("POZ") and its filled-in transport
    // texts ("DOP"), numbered on from pocit; the last number given.
    int ZapsatTexty(const TFakturaHlavicka &FakturaHlavicka, int pocit);
    // The same lines appended to radky instead of written.
    static int PripravTexty(const TFakturaHlavicka &FakturaHlavicka, int pocit, std::vector<TDataFaktPolozky> &radky);
    // Inserts the lines in their order with as few statements as the engine
    // allows (a document's lines in one); the identities given are not read.
    static void VlozNove(std::vector<TDataFaktPolozky> &radky);
    // The fields with their columns, in the table's order.
    RowIO::Fields pole();
};
