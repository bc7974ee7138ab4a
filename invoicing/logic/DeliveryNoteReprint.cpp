/*
 * Lists what a delivery note can be reprinted from and prints an archived document through Word.
 * The list joins the archived rows with one entry for the standard print, whose id 0 belongs to no
 * archived row. Printing loads the stored content, chooses a file name whose extension follows
 * that content, writes the file, and has Word open it and print it once per copy. Word is ended
 * and released on both the normal and the failing path.
 */
#include "invoicing/logic/DeliveryNoteReprint.h"

#include "core/DocasneSoubory.h"
#include "core/Texty.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "invoicing/logic/InvoiceDocumentName.h"
#include "output/Word.h"
#include "records/TDokumenty.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace
{

QString priponaObsahu(const QByteArray &obsah)
{
    // Only the first eight bytes are compared, so shorter or empty content falls through to
    // ".docx".
    static const QByteArray StaryFormat("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    return obsah.startsWith(StaryFormat) ? QStringLiteral(".doc") : QStringLiteral(".docx");
}

// A new file of a unique name with the extension.
QString novySoubor(const QString &pripona)
{
    // The rename needs the temporary file to exist already and fails if the target does, so an
    // existing file is not overwritten.
    const QString bezPripony = DocasnySoubor();
    const QString soubor = bezPripony + pripona;
    if (!QFile::rename(bezPripony, soubor))
        throw VelorError(QStringLiteral("Nelze vytvořit dočasný soubor %1.").arg(soubor));
    return soubor;
}

void zapisSoubor(const QString &soubor, const QByteArray &obsah)
{
    // A write that stores fewer bytes than given counts as a failure too, so Word is not handed a
    // truncated document.
    QFile file(soubor);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(obsah) != obsah.size())
        throw VelorError(QStringLiteral("Soubor %1 nelze zapsat: %2").arg(soubor, file.errorString()));
}

} // namespace

std::vector<ReprintDocument> reprintDocuments(int dodlist)
{
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    std::vector<ReprintDocument> radky;
    QSqlQuery dokumenty = Sql::exec(db,
                                    QStringLiteral("select id, dokument from ") + Tab_dokumenty +
                                        QStringLiteral(" where dodlist = ? order by id"),
                                    {dodlist});
    while (dokumenty.next()) {
        const QString kod = dokumenty.value(1).toString().trimmed();
        const QString nazev = HodnotaCiselniku(15, kod, QString(), true).trimmed();
        radky.push_back({dokumenty.value(0).toLongLong(), kod, nazev.isEmpty() ? kod : nazev});
    }
    // The standard print works from the stored header, so it is offered only when at least one
    // header row exists.
    if (Sql::value(db,
                   QStringLiteral("select count(*) from ") + Tab_faktzahlavi +
                       QStringLiteral(" where dodlist = ?"),
                   {dodlist})
            .toInt() > 0)
        radky.push_back({0, KodStandardnihoTisku, QStringLiteral("Standardní tisk faktury")});
    return radky;
}

QString reprintFileName(const QString &maska, int dodlist, const QByteArray &obsah)
{
    const QString pripona = priponaObsahu(obsah);
    if (maska.trimmed().isEmpty())
        return novySoubor(pripona);
    QString nazev;
    // A successful NactiDodlist leaves the note in the shared query ADOQueryFAK, so the fields are
    // read straight afterwards. If the note cannot be read, the mask itself serves as the file
    // name.
    if (NactiDodlist(dodlist)) {
        const QSqlRecord &dodaci = ADOQueryFAK();
        nazev = invoiceDocumentName(maska, dodaci.value(QStringLiteral("cisfa")).toInt(),
                                    dodaci.value(QStringLiteral("obdobi")).toInt(),
                                    PolePartneraText(dodaci.value(QStringLiteral("ico")).toInt(),
                                                     dodaci.value(QStringLiteral("orgj")).toInt(),
                                                     QStringLiteral("zkratka"), true));
    } else {
        nazev = NazevSouboruBezZnaku(maska).trimmed();
    }
    return DocasnySoubor(nazev + pripona);
}

bool printArchivedDocument(qint64 id, int dodlist, int kopie, const QString &tiskarna,
                           const std::function<void()> &krok)
{
    TDokumenty dokument;
    // A missing document returns before a file is written or Word is started.
    if (!dokument.Nacti(id))
        return false;
    const QString soubor =
        reprintFileName(HodnotaParametru(QStringLiteral("MASKA_SOUB_FA")), dodlist, dokument.celytext);
    try {
        zapisSoubor(soubor, dokument.celytext);
        WordSpust();
        WordOtevri(soubor);
        // With kopie at zero or below nothing is printed, yet the result is still true.
        for (int i = 0; i < kopie; ++i) {
            WordTiskNaTiskarne(tiskarna);
            krok();
        }
        WordZavri(soubor);
    } catch (const VelorError &) {
        // Word is ended before the file is removed, since it may still hold the document open; the
        // same error then goes on to the caller.
        WordUkonci();
        WordUvolni();
        QFile::remove(soubor);
        throw;
    }
    WordUkonci();
    WordUvolni();
    return true;
}
