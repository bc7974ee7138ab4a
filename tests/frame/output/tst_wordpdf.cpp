/*
 * Checks filled documents through LibreOffice instead of through their XML: what a reader sees on
 * the printed page, and whether an old .doc can be filled at all. A filled document goes to
 * WordTisk(), whose PDF lands in a small script put in place of the lp command, or is saved and
 * converted directly; the text of the PDF is then searched. The folders, the chosen printer and
 * PATH are set once for the process in initTestCase(), and cleanup() ends the document session
 * after each row.
 */
#include "DocxFixture.h"
#include "PdfText.h"
#include "output/LibreOffice.h"
#include "frame/output/PrintServices.h"
#include "frame/output/WordPrint.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace DocxFixture;

// Filled documents as LibreOffice reads them: printed (converted to PDF and
// handed to the spooler) and an old binary template converted before filling.
class TestWordPdf : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString path(const QString &name) const { return QDir(m_root.path()).filePath(name); }

private slots:
    void initTestCase()
    {
        // A skip in initTestCase() skips all tests of the class, so none of them has to ask for
        // the tools again.
        if (!PdfText::canConvert())
            QSKIP("LibreOffice or pdftotext is not installed");
        QVERIFY(m_root.isValid());
        QDir root(m_root.path());
        QVERIFY(root.mkpath(QStringLiteral("dokum")) && root.mkpath(QStringLiteral("temp")));
        wordProstredi() = {path(QStringLiteral("dokum")), path(QStringLiteral("temp")), m_root.path()};
        // The printer chosen in the printer set-up of the run.
        nastavAktualniTiskarnu(QStringLiteral("Kancelář 2"));

        // The print spooler is replaced by a script that keeps what it is given.
        QVERIFY(root.mkpath(QStringLiteral("bin")));
        // The script writes its arguments to lp-args.txt, one per line, then copies the file named
        // last to printed.pdf. The copy lets the test read the PDF whatever becomes of the one
        // that was handed over.
        QFile lp(path(QStringLiteral("bin/lp")));
        QVERIFY(lp.open(QIODevice::WriteOnly));
        lp.write(
            QStringLiteral(
                "#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nfor a; do last=\"$a\"; done\ncp \"$last\" '%2'\n")
                .arg(path(QStringLiteral("lp-args.txt")), path(QStringLiteral("printed.pdf")))
                .toUtf8());
        lp.close();
        // Without the execute permission the search along PATH would pass over this file and could
        // reach the real lp.
        QVERIFY(lp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The folder goes in front so that this lp is found before the system's; the rest of PATH
        // stays, as other programs are still looked up there.
        qputenv("PATH", path(QStringLiteral("bin")).toLocal8Bit() + ':' + qgetenv("PATH"));
    }
    // The empty name closes without deleting, so a working copy may stay in temp until the
    // temporary directory goes.
    void cleanup()
    {
        WordZavri({});
        WordUkonci();
        WordUvolni();
    }

    void printedDocumentShowsItsValues()
    {
        write(path(QStringLiteral("dokum/nabidka.docx")),
              QStringLiteral(
                  "<w:p><w:r><w:t>Nabídka #ZAK</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>AZKA#</w:t></w:r>"
                  "</w:p>") +
                  table({row({QStringLiteral("#KOD#"), QStringLiteral("#NAZEV#")})}) +
                  paragraph({QStringLiteral("Odběratel: #NAZEV1#")}),
              paragraph({QStringLiteral("Hlavička #ZAKAZKA#")}));
        WordSpust();
        // The mask becomes a name with NABIDKA_Z-17. The same value goes into the text through
        // WordNahradText() below.
        QString soubor = QStringLiteral("NABIDKA_#ZAKAZKA#");
        QVERIFY(WordVytvorDokumentZeSablony(QStringLiteral("nabidka.docx"), soubor,
                                            {{QStringLiteral("#ZAKAZKA#"), QStringLiteral("Z-17")}}));
        // With true as the last argument the page header is filled too; the check for "Hlavička
        // Z-17" depends on it.
        WordNahradText(QStringLiteral("#ZAKAZKA#"), QStringLiteral("Z-17"), true);
        // "&" and "<" must be escaped in the XML and still print as typed. #NAZEV1# does not clash
        // with the #NAZEV# of the table, as the "1" stands where the other has its closing "#".
        WordNahradText(QStringLiteral("#NAZEV1#"), QStringLiteral("Pila & syn <s.r.o.>"), true);
        WordZacatekDokumentu();
        QVERIFY(WordNajdi(QStringLiteral("#KOD#")));
        WordVyberTabulku();
        WordZacatekRadkuTabulky();
        WordVyberRadek();
        // One row is copied and pasted once, which makes two rows for the two items. This has to
        // be done before the filling, whose cuts overwrite the clipboard.
        WordKopiruj();
        WordZacatekRadku();
        WordVlozSchranku();
        for (const auto &[kod, nazev] :
             {std::pair{QStringLiteral("KOD-A1"), QStringLiteral("Smrková deska")},
              std::pair{QStringLiteral("KOD-B2"), QStringLiteral("Dubový hranol")}}) {
            for (const auto &[zastupce, hodnota] :
                 {std::pair{QStringLiteral("#KOD#"), kod}, std::pair{QStringLiteral("#NAZEV#"), nazev}}) {
                // Starting from the top each time finds the first row still unfilled: KOD-A1 goes
                // into row one, KOD-B2 into row two.
                WordZacatekDokumentu();
                QVERIFY(WordNajdi(zastupce));
                WordVyjmi();
                WordVloz(hodnota);
            }
        }
        WordTisk(WordAkcePrint, -2);

        QFile arguments(path(QStringLiteral("lp-args.txt")));
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        const QStringList lpArguments =
            QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // The printer's name contains a space and must arrive as one argument; split in two it
        // would take two lines here. The "--" ends the options, so a file name starting with a
        // dash is not read as one.
        QCOMPARE(lpArguments.mid(0, 3),
                 (QStringList{QStringLiteral("-d"), QStringLiteral("Kancelář 2"), QStringLiteral("--")}));
        const QString text = PdfText::of(path(QStringLiteral("printed.pdf")));
        for (const QString &expected :
             {QStringLiteral("Nabídka Z-17"), QStringLiteral("Hlavička Z-17"), QStringLiteral("KOD-A1"),
              QStringLiteral("Smrková deska"), QStringLiteral("KOD-B2"), QStringLiteral("Dubový hranol"),
              QStringLiteral("Odběratel: Pila & syn <s.r.o.>")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text));
        // No "#" may be left on the page, which covers the body, the table and the header at once.
        QVERIFY2(!text.contains(u'#'), qPrintable(text));
    }

    // A value of three lines (an address) prints as three lines, as a word
    // processor prints what was inserted with its line ends.
    void valueLineEndsPrintAsLines()
    {
        write(path(QStringLiteral("dokum/adresa.docx")),
              paragraph({QStringLiteral("Odběratel: #ADRESA#")}) + paragraph({QStringLiteral("Děkujeme.")}));
        WordSpust();
        QString soubor = QStringLiteral("ADRESA");
        QVERIFY(WordVytvorDokumentZeSablony(QStringLiteral("adresa.docx"), soubor, {}));
        // Mixes CR LF and a lone LF; both must give one line end, so the value has three lines.
        WordNahradText(QStringLiteral("#ADRESA#"),
                       QStringLiteral("Pila a syn s.r.o.\r\nLesní 5\n123 45 Dřevo"), false);
        const QString docx = path(QStringLiteral("adresa-vyplnena.docx"));
        WordUlozJako(docx);
        // convert() returns the path of the file it made, which goes straight on to the text
        // reader.
        const QString text = PdfText::of(LibreOffice::convert(docx, QStringLiteral("pdf"), m_root.path()));
        QStringList radky;
        // Blank lines and the spaces around a line come from the page layout and not from the
        // value, so they are dropped before comparing.
        for (const QString &radek : text.split(u'\n'))
            if (!radek.trimmed().isEmpty())
                radky << radek.trimmed();
        const qsizetype prvni = radky.indexOf(QStringLiteral("Odběratel: Pila a syn s.r.o."));
        QVERIFY2(prvni >= 0, qPrintable(text));
        // Taking four lines in a row shows that nothing stands between the address lines and that
        // the next paragraph starts on a line of its own.
        QCOMPARE(radky.mid(prvni, 4),
                 (QStringList{QStringLiteral("Odběratel: Pila a syn s.r.o."), QStringLiteral("Lesní 5"),
                              QStringLiteral("123 45 Dřevo"), QStringLiteral("Děkujeme.")}));
    }

    void oldBinaryDocumentIsConverted_data()
    {
        QTest::addColumn<bool>("asTemplate");
        QTest::newRow("template of a new document") << true;
        QTest::newRow("document opened") << false;
    }
    void oldBinaryDocumentIsConverted()
    {
        QFETCH(bool, asTemplate);
        // Both rows use one binary document, made by the first.
        const QString binary = path(QStringLiteral("dokum/stara.doc"));
        // Made on demand, so either row can also run alone. The converter keeps the base name, so
        // stara.docx becomes stara.doc in dokum.
        if (!QFileInfo::exists(binary)) {
            const QString source = path(QStringLiteral("stara.docx"));
            write(source, paragraph({QStringLiteral("Faktura #FAK"), QStringLiteral("TURA#")}));
            QCOMPARE(LibreOffice::convert(source, QStringLiteral("doc"), path(QStringLiteral("dokum"))),
                     binary);
        }

        WordSpust();
        // For the opened document this is a full path to save to. For the template it is replaced
        // by a plain name, which the call turns into the path of the working copy.
        QString soubor = path(QStringLiteral("temp/FAKTURA"));
        if (asTemplate) {
            soubor = QStringLiteral("FAKTURA");
            QVERIFY(WordVytvorDokumentZeSablony(QStringLiteral("stara.doc"), soubor, {}));
        } else {
            WordOtevri(binary);
        }
        WordNahradText(QStringLiteral("#FAKTURA#"), QStringLiteral("2024001"), false);
        // The template row saves over its own working copy; the other row saves to a new path, not
        // over the .doc it opened.
        WordUlozJako(soubor);
        // Reading a part works just on a .docx package, so this also shows that the old format was
        // converted. One paragraph has to equal the text in full; others are not looked at.
        QVERIFY(texts(part(soubor, QStringLiteral("word/document.xml")))
                    .contains(QStringLiteral("Faktura 2024001")));
        // The name makes WordZavri() delete the file, so the next row does not meet an old FAKTURA
        // in temp.
        WordZavri(soubor);
    }
};

QTEST_MAIN(TestWordPdf)
#include "tst_wordpdf.moc"
