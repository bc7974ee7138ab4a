#pragma once

#include "records/TPolozkyMD.h"

#include <QDateTime>
#include <QString>

// The key of the current item of an order's item tree.
class TPolozkyKlic
{
public:
    qint64 id = 0;
    int poradi_p = 0;
    int poradi_k = 0;
    int poradi_s = 0;
    QString x, cvyr, nvyr, druh;
    qint64 dodlist = 0;
    QString zpusob_uh, typ, polozka, polozka_n;
    int obdobi = 0;
    QDateTime dat_poz;
    QDateTime dat_pln;

    TPolozkyKlic();

    // Positions 0, texts empty, the current period, today.
    void Init();
    // The current item; an empty table gives Init.
    void Nacti(const TPolozkyMDData &DatovyZdroj);
    // The positions of the first item whose column co is at or after jak:
    // typpol "Z" compares the column's first characters (as many as jak has)
    // as text, "D" as a date, "N" as a whole number. When no item is, the
    // first item's positions; an empty table leaves the key. The table's
    // current item does not move.
    void Najdi(const QString &co, const QString &jak, const TPolozkyMDData &DatovyZdroj,
               const QString &typpol);
    // An item of the key's product has a delivery note.
    bool ExistujiKomponentySDodacimiListuUPolozky(const TPolozkyMDData &DatovyZdroj) const;
    // Some item is selected.
    bool ExistujiOznacenePolozky(const TPolozkyMDData &DatovyZdroj) const;
    // The product at position produkt is selected.
    bool JeNadrizenaPolozkaOznacena(const TPolozkyMDData &DatovyZdroj, int produkt) const;
    // Deletes the current item (the key holds it) with its subtree: a
    // product's components and parts, a component's parts. The item that
    // takes the deleted one's place becomes current.
    void Vymaz(TPolozkyMDData &DatovyZdroj) const;

private:
    enum class Hledani { DodaciListyPolozky, Oznacene, OznacenyProdukt };
    bool ProhledejPolozky(Hledani mode, const TPolozkyMDData &DatovyZdroj, int produkt) const;
};
