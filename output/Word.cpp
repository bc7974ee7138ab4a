/*
 * Keeps the program's single document session and works on its document. WordSpust starts the
 * session, WordOtevri or WordOtevriKopiiSablony gives it a document, and the editing, printing and
 * saving routines reach that document through dokument(), which throws when there is none. Old
 * binary files are converted to docx by LibreOffice before they are opened. WordZavri drops the
 * document, WordUkonci also marks the session as ended, and WordUvolni removes it.
 */
#include "output/Word.h"

#include "core/SouborVeSlozce.h"
#include "core/VelorError.h"
#include "db/Sql.h"
#include "output/DocxDocument.h"
#include "output/LibreOffice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>
#include <memory>
#include <optional>

namespace
{

// The one document session of the program.
struct WordObjekt {
    // True from creation on. WordUkonci clears it while the object stays, so an ended session and
    // a missing one are refused alike.
    bool bezi = true;
    // Null until WordOtevri succeeds, and again after closing.
    std::unique_ptr<DocxDocument> dokument;
    // Where an old binary document opened was converted to.
    std::unique_ptr<QTemporaryDir> prevod;
};

// An empty optional means no session. It is returned by reference so that WordSpust and WordUvolni
// can fill and empty it.
std::optional<WordObjekt> &word()
{
    static std::optional<WordObjekt> objekt;
    return objekt;
}

WordObjekt &spustenyWord()
{
    if (!word() || !word()->bezi)
        throw VelorError(QStringLiteral("Zpracování dokumentů není spuštěno."));
    return *word();
}

DocxDocument &dokument()
{
    WordObjekt &w = spustenyWord();
    if (!w.dokument)
        throw VelorError(QStringLiteral("Není otevřen žádný dokument."));
    return *w.dokument;
}

// Goes by the first eight bytes, not by the file name. A file that cannot be opened or is shorter
// gives false and is then treated as being in the current format.
bool jeStaryDokument(const QString &soubor)
{
    QFile file(soubor);
    static const QByteArray oleSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    return file.open(QIODevice::ReadOnly) && file.read(8) == oleSignature;
}

// A copy of an old binary document in the current format, in folder.
QString prevedStaryDokument(const QString &soubor, const QString &slozka)
{
    // QFile::copy does not overwrite, so the folder must not hold a file of this name yet; callers
    // pass a fresh one.
    const QString kopie = QDir(slozka).filePath(QStringLiteral("dokument.doc"));
    if (!QFile::copy(soubor, kopie))
        throw VelorError(QStringLiteral("Dokument %1 nelze zkopírovat.").arg(soubor));
    return LibreOffice::convert(kopie, QStringLiteral("docx"), slozka);
}

std::unique_ptr<QTemporaryDir> soukromaSlozka()
{
    // The folder and its contents are deleted with this object, so the caller must hold it as long
    // as it uses files in there.
    auto slozka = std::make_unique<QTemporaryDir>();
    if (!slozka->isValid())
        throw VelorError(QStringLiteral("Nelze vytvořit dočasnou složku: %1").arg(slozka->errorString()));
    return slozka;
}

// The file the document goes to: the mask with its replacements, or a new
// unique name beginning "~".
QString cilovySoubor(const QString &maska, const TPoleSoubNahrady &nahrady)
{
    const QString slozka = wordProstredi().docasna;
    if (maska.isEmpty()) {
        QTemporaryFile novy(QDir(slozka).filePath(QStringLiteral("~XXXXXX")));
        // Otherwise the file would be deleted when novy goes out of scope. It stays to keep the
        // name taken until zkopirujSablonu replaces it.
        novy.setAutoRemove(false);
        if (!novy.open())
            throw VelorError(QStringLiteral("Nelze vytvořit soubor dokumentu ve složce %1: %2")
                                 .arg(slozka, novy.errorString()));
        return novy.fileName();
    }
    // The replacements come first, so the name is trimmed and checked with the values already in
    // it.
    return SouborVeSlozce(slozka, ProvedNahrady(maska, nahrady).trimmed(), QStringLiteral("Název dokumentu"));
}

void zkopirujSablonu(const QString &sablona, const QString &cil)
{
    if (!QFileInfo::exists(sablona))
        throw VelorError(QStringLiteral("Šablona dokumentu %1 neexistuje.").arg(sablona));
    QString zdroj = sablona;
    // Declared outside the condition so that the converted file still exists when it is copied at
    // the end.
    std::unique_ptr<QTemporaryDir> prevod;
    if (jeStaryDokument(sablona)) {
        prevod = soukromaSlozka();
        zdroj = prevedStaryDokument(sablona, prevod->path());
    }
    // QFile::copy fails on an existing target, which is the normal case for a unique name made by
    // cilovySoubor.
    if (QFileInfo::exists(cil) && !QFile::remove(cil))
        throw VelorError(QStringLiteral("Soubor %1 nelze přepsat.").arg(cil));
    if (!QFile::copy(zdroj, cil))
        throw VelorError(QStringLiteral("Šablonu %1 nelze zkopírovat do %2.").arg(sablona, cil));
}

void vytiskniPdf(const QString &pdf, const QString &tiskarna)
{
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        throw VelorError(QStringLiteral("Pro tisk dokumentu chybí program lp (tiskový systém CUPS)."));
    QProcess process;
    // Merged so that the error text of lp gets into the message below.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments go without a shell, so a blank in the printer name does no harm; "--" keeps
    // the file name from being read as an option.
    process.start(lp, {QStringLiteral("-d"), tiskarna, QStringLiteral("--"), pdf});
    constexpr int TimeoutMs = 60'000;
    // Not finished covers both an lp that did not start and one still running after 60 seconds.
    if (!process.waitForFinished(TimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw VelorError(QStringLiteral("Dokument se nepodařilo vytisknout na tiskárně %1: %2")
                             .arg(tiskarna, QString::fromLocal8Bit(process.readAll()).trimmed()));
}

} // namespace

WordProstredi &wordProstredi()
{
    // Filled on the first call, which needs the application object to exist for its path. Later
    // changes through the returned reference last for the whole run.
    static WordProstredi prostredi = [] {
        const QString program = QCoreApplication::applicationDirPath();
        // Without a folder from the start-up, documents go to a private
        // folder of this run, removed at its end.
        static QTemporaryDir docasna;
        return WordProstredi{QDir(program).filePath(QStringLiteral("dokum")), docasna.path(), program};
    }();
    return prostredi;
}

QString SouborSablonyDokumentu(const QSqlDatabase &db, const QString &kod)
{
    const QVariant soubor = Sql::value(db, QStringLiteral("select soubor from cis15 where kod = ?"), {kod});
    if (!soubor.isValid())
        throw VelorError(QStringLiteral("Dokument %1 není v číselníku dokumentů.").arg(kod));
    return soubor.toString().trimmed();
}

QString CestaSablony(const QString &soubor)
{
    return SouborVeSlozce(wordProstredi().dokumenty, soubor.trimmed(), QStringLiteral("Šablona dokumentu"));
}

void WordSpust()
{
    // Starting again while the session runs changes nothing and keeps the open document; after
    // WordUkonci a fresh session replaces the old one.
    if (!word() || !word()->bezi)
        word().emplace();
}

void WordOtevri(const QString &soubor)
{
    WordObjekt &w = spustenyWord();
    // The document goes before the folder its file may lie in. If opening then fails, the session
    // still runs, but without a document.
    w.dokument.reset();
    w.prevod.reset();
    QString zdroj = soubor;
    if (jeStaryDokument(soubor)) {
        w.prevod = soukromaSlozka();
        zdroj = prevedStaryDokument(soubor, w.prevod->path());
    }
    w.dokument = std::make_unique<DocxDocument>(zdroj);
}

void WordOtevriKopiiSablony(const QString &nazevSablony, QString &soubor, const TPoleSoubNahrady &nahrady)
{
    QString cil;
    try {
        // Called for its check alone, so that nothing is created in the folder when no session
        // runs.
        spustenyWord();
        const QString sablona = CestaSablony(nazevSablony);
        cil = cilovySoubor(soubor, nahrady);
        zkopirujSablonu(sablona, cil);
        WordOtevri(cil);
        // Set last, so after a failure the caller still has the mask it passed.
        soubor = cil;
    } catch (const VelorError &) {
        // Empty while no target has been chosen, so a failure before that deletes nothing.
        if (!cil.isEmpty())
            QFile::remove(cil);
        throw;
    }
}

void WordZobraz()
{
    DocxDocument &d = dokument();
    // The desktop program reads the file, not the document in memory, so changes must be saved
    // first.
    d.save(d.path());
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(d.path())))
        throw VelorError(QStringLiteral("Dokument %1 nelze zobrazit.").arg(d.path()));
}

// This routine and the short ones below pass straight to the open document and throw through
// dokument() when there is none.
void WordZacatekDokumentu()
{
    dokument().toStart();
}
void WordZahlavi()
{
    dokument().toggleHeaderView();
}

void WordNahradText(const QString &zastupce, const QString &hodnota, bool takeVZahlavi)
{
    dokument().replaceAll(zastupce, hodnota, takeVZahlavi);
}

bool WordNajdi(const QString &text)
{
    return dokument().find(text);
}
void WordVyjmi()
{
    dokument().cut();
}
void WordVloz(const QString &text)
{
    dokument().insert(text);
}
void WordVyberTabulku()
{
    dokument().selectTable();
}
void WordZacatekRadkuTabulky()
{
    dokument().toRowStart();
}
void WordVyberRadek()
{
    dokument().selectRow();
}
void WordKopiruj()
{
    dokument().copy();
}
void WordZacatekRadku()
{
    dokument().toLineStart();
}
void WordVlozSchranku()
{
    dokument().paste();
}

void WordTiskNaTiskarne(const QString &nazev)
{
    if (nazev.isEmpty())
        throw VelorError(QStringLiteral("Není vybrána žádná tiskárna."));
    const DocxDocument &d = dokument();
    // Holds both the docx copy and the PDF, and lasts until vytiskniPdf returns or throws.
    const auto slozka = soukromaSlozka();
    const QString docx = QDir(slozka->path()).filePath(QStringLiteral("dokument.docx"));
    d.save(docx);
    vytiskniPdf(LibreOffice::convert(docx, QStringLiteral("pdf"), slozka->path()), nazev);
}

void WordUlozJako(const QString &soubor)
{
    dokument().save(soubor);
}

void WordZavri(const QString &soubor)
{
    // No session is needed here; without one only the file is deleted. A file that no longer
    // exists is no error.
    if (word()) {
        word()->dokument.reset();
        word()->prevod.reset();
    }
    if (!soubor.isEmpty() && QFileInfo::exists(soubor) && !QFile::remove(soubor))
        throw VelorError(QStringLiteral("Soubor dokumentu %1 nelze smazat.").arg(soubor));
}

void WordUkonci()
{
    if (word()) {
        word()->dokument.reset();
        word()->prevod.reset();
        // The object stays, but every routine that needs a running session throws until WordSpust
        // is called.
        word()->bezi = false;
    }
}

void WordUvolni()
{
    word().reset();
}
