/*
 * Fills the run's shared folder values, passes them on to the Word environment and makes two
 * start-up checks against the database. Both checks use the connection of TQZ_F_DATA, so it has to
 * be usable before they are called. RezimLadeni is only read here and must be set in Start()
 * beforehand to take effect.
 */
#include "frame/shell/Start.h"

#include "core/Adresare.h"
#include "core/DocasneSoubory.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/messages/Zpravy.h"
#include "output/AdresarDokumentu.h"
#include "frame/output/QZ_U_FCE_REP.h"
#include "frame/output/WordPrint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// One instance serves the whole program; the reference lets callers change the values in place.
HodnotyStartu &Start()
{
    static HodnotyStartu hodnoty;
    return hodnoty;
}

namespace {
QString pracovniAdresar(const QString &aplikace, const QString &nazev)
{
    // Whether the program folder is writable is decided for each run, so the same installation can
    // use different folders for different users.
    QString folder = QDir(aplikace).filePath(nazev);
    if (!QFileInfo(aplikace).isWritable())
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(nazev);
    QDir().mkpath(folder);
    return folder;
}
} // namespace

// The order counts: the program folder is needed for "archiv" and "dokum", and the Word
// environment copies the folders only once they are filled in.
void InicializaceAdresaru()
{
    HodnotyStartu &start = Start();
    start.AdresarAplikace = QCoreApplication::applicationDirPath();
    start.AdresarTemp = DocasnyAdresar();
    start.AdresarPersonal = NactiAdresarDokumentu();
    start.AdresarArchiv = pracovniAdresar(start.AdresarAplikace, QStringLiteral("archiv"));
    start.AdresarDokum = pracovniAdresar(start.AdresarAplikace, QStringLiteral("dokum"));
    start.WordDostupny = ZjistiDostupnostWordu();
    WordProstredi &word = wordProstredi();
    word.dokumenty = start.AdresarDokum;
    word.docasna = start.AdresarTemp;
    word.aplikace = start.AdresarAplikace;
    NastavRezimLadeni(start.RezimLadeni);

    QSqlQuery sablony = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                  QStringLiteral("select soubor from cis15 where p1 = 'X' order by id"));
    // Stopping at the first missing template keeps the start to a single message.
    while (sablony.next()) {
        const QString soubor = sablony.value(0).toString().trimmed();
        if (!QFileInfo::exists(QDir(start.AdresarDokum).filePath(soubor))) {
            ChybovaZprava(QStringLiteral("ERR4617"));
            break;
        }
    }
}

void KontrolaObdobiPohybu()
{
    bool ok = false;
    const int obdobi = Relace().AktualniObdobi.toInt(&ok);
    // Without a numeric current period there is nothing to compare with, so the check is left out.
    if (!ok)
        return;
    if (Sql::exists(TQZ_F_DATA::instance().Connection(),
                    QStringLiteral("select 1 from pohyby where obdobi > ? limit 1"), {obdobi}))
        Upozorneni(QStringLiteral("POZOR! Tabulka pohybů obsahuje věty s vyšším obdobím,\n"
                                  "    než jaké je nastaveno v uživatelských parametrech!"));
}
