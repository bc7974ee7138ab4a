/*
 * Keeps filled invoice documents as rows of the table dokumenty. archiveInvoiceDocuments picks the
 * template codes with dokumentyKArchivaci and builds and appends them one after another, while
 * rebuildInvoiceDocument replaces a single row; both end in pripojDokument. An exception stops the
 * loop with the earlier documents already appended, so undoing them is left to the caller's
 * transaction.
 */
#include "invoicing/logic/InvoiceDocumentArchive.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "invoicing/logic/InvoiceDocument.h"
#include "records/RecordStore.h"
#include "records/TDokumenty.h"

#include <QSqlQuery>
#include <algorithm>
#include <vector>

namespace
{

void pripojDokument(const InvoiceDocumentSource &zdroj, const QString &kod, const QByteArray &obsah)
{
    TDokumenty radek;
    radek.dodlist = zdroj.hlavicka.dodlist;
    radek.dokument = kod;
    radek.obsah = obsah;
    radek.celytext = obsah;
    radek.Zapis(AkceNew);
}

} // namespace

std::vector<DokumentFaktury> dokumentyFaktury()
{
    CachedStatement dotaz = Sql::execCached(TQZ_F_DATA::instance().Connection(),
                                            QStringLiteral("select kod, obsah, p2 from ") + Tab_cis15 +
                                                QStringLiteral(" where p1 = ? and p3 = ? order by id"),
                                            {QStringLiteral("X"), QStringLiteral("X")});
    std::vector<DokumentFaktury> dokumenty;
    while (dotaz->next())
        dokumenty.push_back({dotaz->value(0).toString().trimmed(), dotaz->value(1).toString().trimmed(),
                             dotaz->value(2).toString().trimmed()});
    return dokumenty;
}

void archiveInvoiceDocument(const InvoiceDocumentSource &zdroj, const QString &kod)
{
    const BuiltInvoiceDocument dokument = buildInvoiceDocument(zdroj, kod, true, 0);
    // An empty result is skipped without an error here, whereas rebuildInvoiceDocument throws on
    // it.
    if (!dokument.obsah.isEmpty())
        pripojDokument(zdroj, kod, dokument.obsah);
}

std::vector<QString> dokumentyKArchivaci(const QString &vybrany)
{
    const std::vector<DokumentFaktury> dokumenty = dokumentyFaktury();
    if (dokumenty.empty())
        return {};
    auto zvoleny = std::find_if(dokumenty.begin(), dokumenty.end(),
                                [&vybrany](const DokumentFaktury &d) { return d.kod == vybrany.trimmed(); });
    // The fallback is the row with the lowest id, as the query orders them.
    if (zvoleny == dokumenty.end())
        zvoleny = dokumenty.begin();
    std::vector<QString> kody{zvoleny->kod};
    // An empty P2 means no group; without this exit all documents lacking a P2 would be archived
    // together.
    if (zvoleny->p2.isEmpty())
        return kody;
    // The chosen code stays first: with A and C in one group and B in another, choosing C gives C,
    // A.
    for (const DokumentFaktury &d : dokumenty)
        if (d.p2 == zvoleny->p2 && d.kod != zvoleny->kod)
            kody.push_back(d.kod);
    return kody;
}

void archiveInvoiceDocuments(const InvoiceDocumentSource &zdroj, const QString &vybrany)
{
    for (const QString &kod : dokumentyKArchivaci(vybrany))
        archiveInvoiceDocument(zdroj, kod);
}

void rebuildInvoiceDocument(const InvoiceDocumentSource &zdroj, qint64 id, const QString &formul)
{
    const BuiltInvoiceDocument dokument = buildInvoiceDocument(zdroj, formul, true, 0);
    if (dokument.obsah.isEmpty())
        throw VelorError(QStringLiteral("Dokument %1 se nepodařilo vytvořit.").arg(formul));
    RecordStore::vymaz(Tab_dokumenty, {QStringLiteral(" where id = ?"), {id}});
    // The new row takes its delivery note from zdroj, not from the deleted row, so both must
    // belong to the same one.
    pripojDokument(zdroj, formul, dokument.obsah);
}
