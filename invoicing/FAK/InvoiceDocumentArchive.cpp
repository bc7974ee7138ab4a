/*
 * Lets the user pick the kind of invoice document and runs the archiving, showing a VelorError as
 * a box and returning false. The choice is made first and its code is then handed to the archiving
 * functions.
 */
#include "invoicing/FAK/InvoiceDocumentArchive.h"

#include "core/VelorError.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS20.h"

#include <vector>

QString VyberDruhDokumentu()
{
    return VyberDruhDokumentu(VyberZeSeznamu);
}

QString VyberDruhDokumentu(const UkazSeznam &ukaz)
{
    const std::vector<DokumentFaktury> dokumenty = dokumentyFaktury();
    if (dokumenty.empty())
        return {};
    // A single document leaves nothing to choose, so the list is not opened.
    if (dokumenty.size() == 1)
        return dokumenty.front().kod;
    SeznamKVyberu seznam;
    seznam.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód "), 80, 10, Qt::AlignLeft},
                       {QStringLiteral("obsah"), QStringLiteral("Název dokumentu"), 400, 30, Qt::AlignLeft}});
    for (const DokumentFaktury &d : dokumenty)
        seznam.pridejRadek({d.kod, d.obsah});
    const int radek =
        ukaz(QStringLiteral("FAK20"), seznam, 1, QStringLiteral("Vyberte druh dokumentu"), true, false);
    // Rows count from 1, in the order they were added; zero or less means the list was left
    // without a choice. The code is read back from the chosen row.
    return radek > 0 ? seznam.hodnota(radek, QStringLiteral("kod")) : dokumenty.front().kod;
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
    // This second step is reached only after success; a failure returns before it.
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
