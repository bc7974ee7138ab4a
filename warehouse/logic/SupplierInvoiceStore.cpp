/*
 * Reads, corrects and deletes stored supplier invoices and their lines. A line is prepared by
 * storePreparedLine, taken back by withdrawPreparedLine and closed to both once it is posted. The
 * two functions that store a changed record first lock its row, judge the stored state and then
 * write, all in one transaction. They take the fields the caller may not change from the stored
 * row, not from the record passed in.
 */
#include "warehouse/logic/SupplierInvoiceStore.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"
#include "records/RowIO.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace
{
// The row of that id, read for update when asked (inside a transaction).
std::optional<QSqlRecord> radekDodFak(const QString &tabulka, int id, bool proZmenu)
{
    QSqlQuery dotaz = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("select * from ") + tabulka + QStringLiteral(" where id = ?") +
                                    (proZmenu ? TQZ_F_DATA::instance().dialect().forUpdate() : QString()),
                                {id});
    if (!dotaz.next())
        return std::nullopt;
    return dotaz.record();
}

TRec_DodFakPol polozkaDodFak(const QSqlRecord &zaznam)
{
    TRec_DodFakPol polozka;
    if (!NactiVetuDodFakPol(zaznam, polozka))
        throw VelorError(QStringLiteral("Položku dodavatelské faktury nelze načíst."));
    return polozka;
}

TRec_DodFak hlavickaDodFak(const QSqlRecord &zaznam)
{
    TRec_DodFak hlavicka;
    if (!NactiVetuDodFak(zaznam, hlavicka))
        throw VelorError(QStringLiteral("Dodavatelskou fakturu nelze načíst."));
    return hlavicka;
}
} // namespace

std::optional<TRec_DodFak> readSupplierInvoice(int id)
{
    const std::optional<QSqlRecord> zaznam = radekDodFak(Tab_DodFak, id, false);
    if (!zaznam)
        return std::nullopt;
    return hlavickaDodFak(*zaznam);
}

std::optional<TRec_DodFakPol> readSupplierInvoiceLine(int id)
{
    const std::optional<QSqlRecord> zaznam = radekDodFak(Tab_DodFakPol, id, false);
    if (!zaznam)
        return std::nullopt;
    return polozkaDodFak(*zaznam);
}

// Takes no lock itself, so the answer can be out of date at once unless the caller holds the
// invoice's header, as storeHeaderCorrection does.
bool hasPostedLine(int idFakt)
{
    return Sql::exists(RecordStore::spojeni(),
                       QStringLiteral("select id from ") + Tab_DodFakPol +
                           QStringLiteral(" where idfakt = ? and zapsano = 1"),
                       {idFakt});
}

void storePreparedLine(const TRec_DodFakPol &line)
{
    Transakce transakce;
    // The posting reads its lines for update too, so the state tested below cannot change before
    // the commit. Read without the lock, a line could be posted between the test and the update
    // and then be marked unposted again.
    const std::optional<QSqlRecord> zaznam = radekDodFak(Tab_DodFakPol, line.id, true);
    // A line deleted in the meantime gives the same message as a posted one.
    if (!zaznam)
        throw VelorError(UzSeZapisovaloDoSkladu);
    const TRec_DodFakPol ulozena = polozkaDodFak(*zaznam);
    if (ulozena.zapsano)
        throw VelorError(UzSeZapisovaloDoSkladu);
    TRec_DodFakPol polozka = line;
    // The invoice, its number and the line's order come from the stored row, so an outdated or
    // incomplete record cannot move the line elsewhere.
    polozka.IDFakt = ulozena.IDFakt;
    polozka.cisfa = ulozena.cisfa;
    polozka.poradi = ulozena.poradi;
    // These two flags together are what postSupplierInvoice selects by: prepared and not yet
    // posted.
    polozka.zapsano = false;
    polozka.pripraveno = true;
    RowIO::update(RecordStore::spojeni(), RowIO::table(Tab_DodFakPol), polozka.id, PoleVety(polozka), RowIO::Matching::Strict);
    transakce.commit();
}

bool withdrawPreparedLine(int lineId)
{
    // The condition and the change are one statement, so no transaction or earlier read is needed.
    // The result is false when the line is gone, already posted or was not prepared, and then
    // nothing has changed.
    QSqlQuery zmena = Sql::exec(RecordStore::spojeni(),
                                QStringLiteral("update ") + Tab_DodFakPol +
                                    QStringLiteral(" set pripraveno = 0 where id = ? and pripraveno = 1 and zapsano = 0"),
                                {lineId});
    return zmena.numRowsAffected() > 0;
}

void storeHeaderCorrection(const TRec_DodFak &header)
{
    Transakce transakce;
    // The posting also begins by locking this row. While it is held here, no line of the invoice
    // can become posted between the test below and the update.
    const std::optional<QSqlRecord> zaznam = radekDodFak(Tab_DodFak, header.id, true);
    if (!zaznam)
        throw VelorError(ChybaZamceneVety, QStringLiteral("Dodavatelská faktura byla mezitím vymazána."));
    if (hasPostedLine(header.id))
        throw VelorError(UzSeZapisovaloDoSkladu);
    const TRec_DodFak ulozena = hlavickaDodFak(*zaznam);
    TRec_DodFak hlavicka = header;
    // The lines carry their own copy of cisfa, so a new number in the header alone would part the
    // two. doklad and zapsano belong to the posting and keep their stored values.
    hlavicka.cisfa = ulozena.cisfa;
    hlavicka.doklad = ulozena.doklad;
    hlavicka.zapsano = ulozena.zapsano;
    RowIO::update(RecordStore::spojeni(), RowIO::table(Tab_DodFak), hlavicka.id, PoleVety(hlavicka), RowIO::Matching::Strict);
    transakce.commit();
}

void deleteSupplierInvoice(int id)
{
    // One transaction for both tables, so a failure cannot leave lines without their header. An ID
    // that is not stored deletes nothing and raises no error.
    Transakce transakce;
    Sql::exec(RecordStore::spojeni(), QStringLiteral("delete from ") + Tab_DodFak + QStringLiteral(" where id = ?"), {id});
    Sql::exec(RecordStore::spojeni(), QStringLiteral("delete from ") + Tab_DodFakPol + QStringLiteral(" where idfakt = ?"), {id});
    transakce.commit();
}
