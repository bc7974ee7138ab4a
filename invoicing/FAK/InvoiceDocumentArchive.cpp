#include "invoicing/FAK/InvoiceDocumentArchive.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "invoicing/FAK/InvoiceDocument.h"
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
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select kod, obsah, p2 from ") + Tab_cis15 +
                                    QStringLiteral(" where p1 = ? and p3 = ? order by id"),
                                {QStringLiteral("X"), QStringLiteral("X")});
    std::vector<DokumentFaktury> dokumenty;
    while (dotaz.next())
        dokumenty.push_back({dotaz.value(0).toString().trimmed(), dotaz.value(1).toString().trimmed(),
                             dotaz.value(2).toString().trimmed()});
    return dokumenty;
}

QString VyberDruhDokumentu()
{
    return VyberDruhDokumentu(VyberZeSeznamu);
}

QString VyberDruhDokumentu(const UkazSeznam &ukaz)
{
    const std::vector<DokumentFaktury> dokumenty = dokumentyFaktury();
    if (dokumenty.empty())
        return {};
    if (dokumenty.size() == 1)
        return dokumenty.front().kod;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód "), 80, 10, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Název dokumentu"), 400, 30, Qt::AlignLeft}});
    for (const DokumentFaktury &d : dokumenty)
        seznam.pridejRadek({d.kod, d.obsah});
    const int radek =
        ukaz(QStringLiteral("FAK20"), seznam, 1, QStringLiteral("Vyberte druh dokumentu"), true, false);
    return radek > 0 ? seznam.hodnota(radek, QStringLiteral("kod")) : dokumenty.front().kod;
}

void archiveInvoiceDocument(const InvoiceDocumentSource &zdroj, const QString &kod)
{
    const BuiltInvoiceDocument dokument = buildInvoiceDocument(zdroj, kod, true, 0);
    if (!dokument.obsah.isEmpty())
        pripojDokument(zdroj, kod, dokument.obsah);
}

void archiveInvoiceDocuments(const InvoiceDocumentSource &zdroj, const QString &vybrany)
{
    const std::vector<DokumentFaktury> dokumenty = dokumentyFaktury();
    if (dokumenty.empty())
        return;
    auto zvoleny = std::find_if(dokumenty.begin(), dokumenty.end(),
                                [&vybrany](const DokumentFaktury &d) { return d.kod == vybrany.trimmed(); });
    if (zvoleny == dokumenty.end())
        zvoleny = dokumenty.begin();
    archiveInvoiceDocument(zdroj, zvoleny->kod);
    if (zvoleny->p2.isEmpty())
        return;
    for (const DokumentFaktury &d : dokumenty)
        if (d.p2 == zvoleny->p2 && d.kod != zvoleny->kod)
            archiveInvoiceDocument(zdroj, d.kod);
}

void rebuildInvoiceDocument(const InvoiceDocumentSource &zdroj, qint64 id, const QString &formul)
{
    const BuiltInvoiceDocument dokument = buildInvoiceDocument(zdroj, formul, true, 0);
    if (dokument.obsah.isEmpty())
        throw VelorError(QStringLiteral("Dokument %1 se nepodařilo vytvořit.").arg(formul));
    RecordStore::vymaz(Tab_dokumenty, {QStringLiteral(" where id = ?"), {id}});
    pripojDokument(zdroj, formul, dokument.obsah);
}

bool ArchivujDokumenty(const InvoiceDocumentSource &zdroj, const QString &vybrany)
{
    // The progress window is left to the booking that shows it.
    PrubehInit(QString(), QStringLiteral("Probíhá archivace dokladu ..."), 2, 1);
    PrubehPosun();
    try {
        archiveInvoiceDocuments(zdroj, vybrany);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4629"), chyba);
        return false;
    }
    PrubehPosun();
    return true;
}

bool ArchivujDokument(const InvoiceDocumentSource &zdroj, const QString &kod)
{
    try {
        archiveInvoiceDocument(zdroj, kod);
        return true;
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4629"), chyba);
        return false;
    }
}
