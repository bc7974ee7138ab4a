/*
 * Writes an order header in one transaction, first checking a typed number of a new order or copy
 * against the saved ones.
 */
#include "orders/logic/OrderHeaderSave.h"

#include "db/Cislovani.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

UlozeniZakazky UlozZakazku(TZakazky &veta, TTypAkce akce, bool navrzeneCislo,
                           const std::function<void(int zakazka)> &zapisPolozek)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    const bool nova = akce == AkceNew || akce == AkceCopy;
    Transakce transakce;
    if (nova && !navrzeneCislo) {
        // Checked with the series locked, so no other save can take it before ours.
        ZamkniCiselnouRadu(db, CiselnaRada::Zakazka);
        if (Sql::exists(db, QStringLiteral("select 1 from ") + Tab_zakazky + QStringLiteral(" where zakazka = ?"),
                        {veta.zakazka}))
            return UlozeniZakazky::CisloObsazeno;
    }
    // Zapis works on a copy; veta takes over the result only after the commit, so a failure leaves
    // the caller's record unchanged.
    TZakazky ukladana = veta;
    ukladana.Zapis(akce);
    // The number is read after Zapis, which may have taken another one than veta holds.
    if (akce == AkceCopy && zapisPolozek)
        zapisPolozek(ukladana.zakazka);
    transakce.commit();
    veta = ukladana;
    return UlozeniZakazky::Ulozeno;
}
