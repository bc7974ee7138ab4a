/*
 * Decides whether a protocol may be saved by testing it step by step and returning the first
 * failure, with its text and the field it belongs to. The database is asked only about values that
 * need a lookup.
 */
#include "reports/logic/ProtocolCheck.h"

#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

bool protocolNumberExists(const QString &typProtokolu, int porcis)
{
    // A number has to be unique only within its type, so two types may both have a protocol 5.
    return Sql::exists(TQZ_F_DATA::instance().Connection(),
                       QStringLiteral("select 1 from ") + Tab_protoktiskdok +
                           QStringLiteral(" where typprotokolu = ? and porcis = ?"),
                       {typProtokolu, porcis});
}

std::optional<ProtocolCheckFailure> checkProtocol(const TRec_ProtokTiskDok &veta, TTypAkce akce)
{
    if (veta.porcis == 0)
        return ProtocolCheckFailure{QStringLiteral("Chybí pořadové číslo"), ProtocolField::Porcis};
    // A protocol being edited is skipped here, as it would find its own stored row.
    if ((akce == AkceNew || akce == AkceCopy) && protocolNumberExists(veta.typProtokolu, veta.porcis))
        return ProtocolCheckFailure{TextCisloExistuje, ProtocolField::Porcis};
    if (veta.zakazka != 0 && !ExistujeZakazka(QString::number(veta.zakazka)))
        return ProtocolCheckFailure{QStringLiteral("Zadejte správnou zakázku!"), ProtocolField::Zakazka};
    // Both zero means no partner; one part alone, such as unit 2 without an IČO, is looked up too.
    if ((veta.ico != 0 || veta.orgj != 0) && !ExistujePartner(veta.ico, veta.orgj))
        return ProtocolCheckFailure{QStringLiteral("Zadený partner neexistuje!"), ProtocolField::Partner};
    if (veta.jmenodok.trimmed().isEmpty())
        return ProtocolCheckFailure{QStringLiteral("Chybí jméno dokumentu"), ProtocolField::JmenoDok};
    return std::nullopt;
}
