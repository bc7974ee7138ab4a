#include "warehouse/logic/SupplierInvoicePosting.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/TRec_DodFak.h"
#include "records/TRec_DodFakPol.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
// The receipt line of a prepared invoice line, numbered by its line number.
TSkladPrijemRadek radekPrijmuZDodFak(const TRec_DodFakPol &polozka)
{
    TSkladPrijemRadek radek;
    radek.PORADI = polozka.poradi;
    radek.CVYR = polozka.oznaceni_n;
    radek.UCET_ZASOB = polozka.ucet_zasob;
    radek.NVYR = polozka.nazev_n;
    radek.MNOZ = polozka.mnoz;
    radek.MJ = polozka.MJ;
    radek.CENA = polozka.cena;
    radek.CENA_CELK = polozka.cena_celk;
    radek.RABAT = polozka.rabat;
    radek.CENA_C_NOVA = polozka.cena_c_nova;
    radek.cena_cu = polozka.cena_cu;
    return radek;
}
} // namespace

int postSupplierInvoice(int idFakt, const ParametryNaskladneni &parametry)
{
    const QString proZmenu = TQZ_F_DATA::instance().dialect().forUpdate();
    Transakce transakce;
    // The header is read for update: postings of one invoice wait for each other.
    QSqlQuery dotazHlavicky = Sql::exec(
        RecordStore::spojeni(), QStringLiteral("select * from ") + Tab_DodFak + QStringLiteral(" where id = ?") + proZmenu, {idFakt});
    if (!dotazHlavicky.next())
        throw VelorError(QStringLiteral("Dodavatelská faktura byla mezitím vymazána."));
    TRec_DodFak hlavicka;
    if (!NactiVetuDodFak(dotazHlavicky.record(), hlavicka))
        throw VelorError(QStringLiteral("Dodavatelskou fakturu nelze načíst."));

    TSkladPrijemData radky;
    QSqlQuery dotazPolozek = Sql::exec(RecordStore::spojeni(),
                                       QStringLiteral("select * from ") + Tab_DodFakPol +
                                           QStringLiteral(" where idfakt = ? and pripraveno = 1 and zapsano = 0 "
                                                          "order by id") +
                                           proZmenu,
                                       {idFakt});
    while (dotazPolozek.next()) {
        TRec_DodFakPol polozka;
        if (!NactiVetuDodFakPol(dotazPolozek.record(), polozka))
            throw VelorError(QStringLiteral("Položku dodavatelské faktury nelze načíst."));
        radky.push_back(radekPrijmuZDodFak(polozka));
    }

    // The lines read above (held for update until the commit) and, when no
    // line is left, the invoice are marked written before the stock is
    // posted: the posting's number is then held only for the rows that carry it.
    if (!radky.empty())
        Sql::exec(
            RecordStore::spojeni(),
            QStringLiteral("update ") + Tab_DodFakPol +
                QStringLiteral(" set pripraveno = 0, zapsano = 1 where idfakt = ? and pripraveno = 1 and "
                               "zapsano = 0"),
            {idFakt});
    if (!Sql::exists(RecordStore::spojeni(),
                     QStringLiteral("select id from ") + Tab_DodFakPol + QStringLiteral(" where idfakt = ? and zapsano = 0"),
                     {idFakt}))
        Sql::exec(RecordStore::spojeni(), QStringLiteral("update ") + Tab_DodFak + QStringLiteral(" set zapsano = 1 where id = ?"),
                  {idFakt});
    // An invoice without its document number gets one after its cards are
    // written, sent with the movements that carry it and the commit.
    Sql::JoinedWrites zapisy(RecordStore::spojeni());
    if (!radky.empty()) {
        const bool bezCisla = hlavicka.doklad == 0;
        const Sql::NumberedColumn dokladFaktury{Tab_DodFak, QStringLiteral("doklad"), 0};
        const CislovaneRadky doklad =
            postStockDocument(radky, hlavicka, QStringLiteral("polozka"), parametry,
                              bezCisla ? std::vector{dokladFaktury} : std::vector<Sql::NumberedColumn>{});
        if (bezCisla)
            Sql::execWrite(RecordStore::spojeni(), Tab_DodFak,
                           QStringLiteral("update ") + Tab_DodFak + QStringLiteral(" set doklad = ") +
                               Sql::valueMark(RecordStore::spojeni(), Tab_DodFak, dokladFaktury.column) +
                               QStringLiteral(" where id = ?"),
                           {doklad.zaklad(0), idFakt});
    }
    transakce.commit();
    return static_cast<int>(radky.size());
}
