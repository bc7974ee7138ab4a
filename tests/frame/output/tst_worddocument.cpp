/*
 * Drives the template-filling routines and judges them by the .docx they save. open() puts a fresh
 * template in dokum, starts a session and has a working copy made in temp; the test then searches,
 * replaces, cuts and pastes, and savedBody() saves to m_saved and reads the XML back. The routines
 * take no document argument, so the open session and the folders in wordProstredi() are shared
 * state, which init() and cleanup() reset around each data row. Call order matters: a search sets
 * the place where the next cut or paste acts.
 */
#include "DocxFixture.h"
#include "core/VelorError.h"
#include "frame/output/WordPrint.h"
#include "tests/support/ScriptedMessages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace DocxFixture;

// Filling templates through the document routines, as the printing windows
// drive them; the filled package is saved and its XML read back.
class TestWordDocument : public QObject
{
    Q_OBJECT

private:
    // Holds the folders of the whole run; the directory is deleted with its content when the test
    // object is destroyed.
    QTemporaryDir m_root;
    // One path shared by the tests, set in initTestCase(). A save normally lands on the result of
    // the test before, so a test that needs no file there must remove it first.
    QString m_saved;

    QString folder(const QString &name) const { return QDir(m_root.path()).filePath(name); }
    // Writes the template, starts a session and opens a copy of it.
    void open(const QString &body, const QString &header = {})
    {
        write(QDir(folder(QStringLiteral("dokum"))).filePath(QStringLiteral("sablona.docx")), body, header);
        WordSpust();
        // The name is passed by reference and is changed by the call, so it has to be a variable.
        // A failed QVERIFY below returns from open() alone; the calling test carries on.
        QString soubor = QStringLiteral("DOKLAD");
        QVERIFY(WordVytvorDokumentZeSablony(QStringLiteral("sablona.docx"), soubor, {}));
    }
    // Saves first, because the XML is read from the saved package and not from the open document.
    // The result has one string per paragraph or table row, with the cells of a row joined by "|"
    // and a line break shown as "\n".
    QStringList savedBody()
    {
        WordUlozJako(m_saved);
        return texts(part(m_saved, QStringLiteral("word/document.xml")));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        for (const char *name : {"dokum", "temp", "program"})
            QVERIFY(QDir(m_root.path()).mkpath(QString::fromLatin1(name)));
        // The routines find templates and put working copies through these folders, so they have
        // to be set before the first WordSpust().
        wordProstredi() = {folder(QStringLiteral("dokum")), folder(QStringLiteral("temp")),
                           folder(QStringLiteral("program"))};
        m_saved = folder(QStringLiteral("vysledek.docx"));
    }
    // Runs before each data row. open() asks for the same name DOKLAD every time, and
    // refusesNamesThatAreNotPlain() expects temp to be empty, so a file left by one row would
    // disturb the next. QDir::Hidden is needed to list names that start with a dot.
    void init()
    {
        QDir temp(folder(QStringLiteral("temp")));
        for (const QString &name : temp.entryList(QDir::Files | QDir::Hidden))
            QVERIFY(temp.remove(name));
    }
    // Runs after each row, also after a failed check and after tests that have already closed
    // their session. The empty name makes WordZavri() close without deleting a file.
    void cleanup()
    {
        WordZavri({});
        WordUkonci();
        WordUvolni();
    }

    // An empty expectedXml means that the row checks the text alone.
    void replacesText_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("expectedXml");

        // The placeholder is spread over three runs, "#FAK", "TU" and "RA#", the middle one bold.
        // A search run by run would miss it, so the match has to work on the joined text of the
        // paragraph.
        QTest::newRow("placeholder split across runs")
            << QStringLiteral(
                   "<w:p><w:r><w:t>Faktura: #FAK</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>TU</w:t></w:r>"
                   "<w:r><w:t>RA# ze dne</w:t></w:r></w:p>")
            << QStringLiteral("2024001") << QStringList{QStringLiteral("Faktura: 2024001 ze dne")}
            << QString();
        QTest::newRow("every occurrence, in every paragraph")
            << paragraph({QStringLiteral("#FAKTURA# a #FAKTURA#")}) +
                   paragraph({QStringLiteral("(#FAKTURA#)")})
            << QStringLiteral("7") << QStringList{QStringLiteral("7 a 7"), QStringLiteral("(7)")}
            << QString();
        // The value contains the placeholder it replaces. Two occurrences must give exactly two
        // values: the search has to go on behind the inserted text, as searching it again would
        // never end. The XML column checks that the markup characters were escaped.
        QTest::newRow("value with markup and its own placeholder")
            << paragraph({QStringLiteral("#FAK"), QStringLiteral("TURA# #FAKTURA#")})
            << QStringLiteral("<b> & #FAKTURA#")
            << QStringList{QStringLiteral("<b> & #FAKTURA# <b> & #FAKTURA#")}
            << QStringLiteral("&lt;b&gt; &amp; #FAKTURA#");
        QTest::newRow("placeholder not in the document")
            << paragraph({QStringLiteral("Bez zástupců")}) << QStringLiteral("x")
            << QStringList{QStringLiteral("Bez zástupců")} << QString();
        // Without xml:space="preserve" a word processor may drop the spaces at the ends of a text
        // element, so the attribute is checked as well as the text.
        QTest::newRow("spaces of the value kept")
            << paragraph({QStringLiteral("[#FAKTURA#]")}) << QStringLiteral("  a  ")
            << QStringList{QStringLiteral("[  a  ]")} << QStringLiteral("xml:space=\"preserve\"");
        // U+0001 is not allowed in XML 1.0 even when escaped. Writing it would make the part
        // unreadable, so "a", U+0001, "b" has to come out as "ab".
        QTest::newRow("characters XML cannot carry left out")
            << paragraph({QStringLiteral("#FAKTURA#")}) << QStringLiteral("a\u0001b")
            << QStringList{QStringLiteral("ab")} << QString();
        // A CR LF pair and a lone CR each count as one line end, so this value gives two breaks
        // and three lines. The breaks stay inside the one run, which keeps the bold for all the
        // lines and for the full stop behind the placeholder.
        QTest::newRow("line ends of a value become breaks in its run")
            << QStringLiteral("<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Adresa: #FAKTURA#.</w:t></w:r></w:p>")
            << QStringLiteral("Pila a syn\r\nLesní 5\r123 45 Dřevo")
            << QStringList{QStringLiteral("Adresa: Pila a syn\nLesní 5\n123 45 Dřevo.")}
            << QStringLiteral(
                   "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Adresa: Pila a syn</w:t><w:br/>"
                   "<w:t xml:space=\"preserve\">Lesní 5</w:t><w:br/>");
        // The empty line in the middle must survive as two breaks in a row, and the second
        // occurrence must still be found after the first has been split into several elements.
        QTest::newRow("every occurrence of a value of two lines")
            << paragraph({QStringLiteral("#FAKTURA# a #FAKTURA#")}) << QStringLiteral("x\n\ny")
            << QStringList{QStringLiteral("x\n\ny a x\n\ny")} << QString();
        // The helper that reads the text leaves the tab out, hence "11". That the tab element
        // itself is still there is seen from the XML column.
        QTest::newRow("tab between placeholders")
            << QStringLiteral("<w:p><w:r><w:t>#FAKTURA#</w:t><w:tab/><w:t>#FAKTURA#</w:t></w:r></w:p>")
            << QStringLiteral("1") << QStringList{QStringLiteral("11")} << QStringLiteral("<w:tab/>");
    }
    void replacesText()
    {
        QFETCH(QString, body);
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        QFETCH(QString, expectedXml);

        open(body);
        WordNahradText(QStringLiteral("#FAKTURA#"), value, false);
        QCOMPARE(savedBody(), expected);
        const QString xml = QString::fromUtf8(part(m_saved, QStringLiteral("word/document.xml")));
        // contains() is true for an empty string, so rows without expected XML pass here.
        QVERIFY(xml.contains(expectedXml));
        // Rewriting the XML must keep the w prefix bound to its namespace, or a word processor
        // could not read the part.
        QVERIFY(xml.contains(
            QStringLiteral("xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"")));
    }

    // There are two ways to reach the page header: the last argument of WordNahradText() and the
    // header view. The rows try neither, then each one alone.
    void replacesInPageHeader_data()
    {
        QTest::addColumn<bool>("headerFlag");
        QTest::addColumn<bool>("headerView");
        QTest::addColumn<QString>("expectedHeader");

        QTest::newRow("body only") << false << false << QStringLiteral("Zakázka #ZAKAZKA#");
        QTest::newRow("with the header flag") << true << false << QStringLiteral("Zakázka 42");
        QTest::newRow("while the header view is on") << false << true << QStringLiteral("Zakázka 42");
    }
    void replacesInPageHeader()
    {
        QFETCH(bool, headerFlag);
        QFETCH(bool, headerView);
        QFETCH(QString, expectedHeader);

        // The header's placeholder is split over two runs, so the header needs the same joined
        // search as the body.
        open(paragraph({QStringLiteral("Tělo #ZAKAZKA#")}),
             paragraph({QStringLiteral("Zakázka #ZAK"), QStringLiteral("AZKA#")}));
        // WordZahlavi() is a switch: the call before the replacement turns the view on and the
        // same call after it turns the view off again.
        if (headerView)
            WordZahlavi();
        WordNahradText(QStringLiteral("#ZAKAZKA#"), QStringLiteral("42"), headerFlag);
        if (headerView)
            WordZahlavi();
        // The body is expected to be filled in all three rows; reaching the header adds to the
        // body and does not replace it.
        QCOMPARE(savedBody(), QStringList{QStringLiteral("Tělo 42")});
        QCOMPARE(texts(part(m_saved, QStringLiteral("word/header1.xml"))), QStringList{expectedHeader});
    }

    // The item table of an offer: the row holding "#KOD#" is found, copied
    // and pasted so that there is one row per item, then each placeholder is
    // filled at its first occurrence from the start.
    void multipliesAndFillsTableRow()
    {
        // The last paragraph repeats #KOD# behind the table as a check on the number of rows. Four
        // items fill four rows and leave it untouched; if one paste were lost, D4 would end up
        // here.
        open(paragraph({QStringLiteral("Položky:")}) +
             table({row({QStringLiteral("Kód"), QStringLiteral("Název"), QStringLiteral("Cena")}),
                    row({QStringLiteral("#KOD#"), QStringLiteral("#NAZ"), QStringLiteral("#CENA#")})}) +
             paragraph({QStringLiteral("Celkem #KOD#?")}));
        const QList<QStringList> items = {{QStringLiteral("A1"), QStringLiteral("Deska <smrk>")},
                                          {QStringLiteral("B2"), QStringLiteral("Hranol & lať")},
                                          {QStringLiteral("C3"), QStringLiteral("Trám")},
                                          {QStringLiteral("D4"), QStringLiteral("Prkno")}};

        WordZacatekDokumentu();
        QVERIFY(WordNajdi(QStringLiteral("#KOD#")));
        // The hit of WordNajdi() lies in the second row, and from there the selection is narrowed
        // step by step to the one row to copy.
        WordVyberTabulku();
        WordZacatekRadkuTabulky();
        WordVyberRadek();
        WordKopiruj();
        // The copied row stays and serves one item itself, so counting starts at 1: four items
        // need three pastes.
        for (qsizetype i = 1; i < items.size(); ++i) {
            WordZacatekRadku();
            WordVlozSchranku();
        }
        // Filling may start only after the last paste, because WordVyjmi() puts what it cuts on
        // the same clipboard that holds the row.
        for (const QStringList &item : items) {
            const QStringList placeholders = {QStringLiteral("#KOD#"), QStringLiteral("#NAZ")};
            for (qsizetype i = 0; i < placeholders.size(); ++i) {
                // Each search starts again at the top and so meets the first row not yet filled.
                // A1 takes the #KOD# of row one, which is then gone, and the search for B2 stops
                // in row two.
                WordZacatekDokumentu();
                if (WordNajdi(placeholders[i])) {
                    // The hit is the selection: cutting it leaves the position where WordVloz()
                    // then writes the value.
                    WordVyjmi();
                    WordVloz(item[i]);
                }
            }
        }

        // #CENA# is never filled, so its presence in all four rows shows that the whole row was
        // copied and not just the cell with the hit.
        QCOMPARE(savedBody(),
                 (QStringList{QStringLiteral("Položky:"), QStringLiteral("Kód|Název|Cena"),
                              QStringLiteral("A1|Deska <smrk>|#CENA#"),
                              QStringLiteral("B2|Hranol & lať|#CENA#"), QStringLiteral("C3|Trám|#CENA#"),
                              QStringLiteral("D4|Prkno|#CENA#"), QStringLiteral("Celkem #KOD#?")}));
        const QString xml = QString::fromUtf8(part(m_saved, QStringLiteral("word/document.xml")));
        // Pasted rows have to join the table they came from; a paste that made tables of its own
        // would raise this count.
        QCOMPARE(xml.count(QStringLiteral("<w:tbl>")), 1);
        QVERIFY(xml.contains(QStringLiteral("Hranol &amp; lať")));
    }

    // The note rows of an invoice: the row is cut and pasted once per note
    // line, each copy then filled in turn; no note line removes the row.
    void cutRowPastedPerLine_data()
    {
        QTest::addColumn<bool>("rowAlone");
        QTest::addColumn<QStringList>("lines");

        // Gives six rows: no line, one line and two lines, each for both kinds of table.
        for (bool alone : {false, true}) {
            const QByteArray where = alone ? " (row alone in its table)" : " (last row of a table)";
            QTest::newRow(QByteArray("no line" + where).constData()) << alone << QStringList{};
            QTest::newRow(QByteArray("one line" + where).constData())
                << alone << QStringList{QStringLiteral("první")};
            QTest::newRow(QByteArray("two lines" + where).constData())
                << alone << QStringList{QStringLiteral("první"), QStringLiteral("druhá")};
        }
    }
    // Unlike the item table, the row is cut here, so the number of pastes equals the number of
    // lines and the clipboard must hold the row over several pastes.
    void cutRowPastedPerLine()
    {
        QFETCH(bool, rowAlone);
        QFETCH(QStringList, lines);

        const QString noteRow = row({QStringLiteral("Pozn.: #Pozn:#")});
        // When the note row is the only one, the cut empties the table. Later pastes still have to
        // rebuild a table at that place, before "Konec".
        open(rowAlone
                 ? table({noteRow}) + paragraph({QStringLiteral("Konec")})
                 : table({row({QStringLiteral("Celkem")}), noteRow}) + paragraph({QStringLiteral("Konec")}));

        WordZacatekDokumentu();
        QVERIFY(WordNajdi(QStringLiteral("#Pozn:#")));
        WordVyberRadek();
        WordVyjmi();
        // All copies are pasted before the first is filled, as the cuts in the next loop overwrite
        // the clipboard.
        for (qsizetype i = 0; i < lines.size(); ++i)
            WordVlozSchranku();
        for (const QString &line : lines) {
            WordZacatekDokumentu();
            QVERIFY(WordNajdi(QStringLiteral("#Pozn:#")));
            WordVyjmi();
            WordVloz(line);
        }

        QStringList expected = rowAlone ? QStringList{} : QStringList{QStringLiteral("Celkem")};
        for (const QString &line : lines)
            expected.append(QStringLiteral("Pozn.: ") + line);
        expected.append(QStringLiteral("Konec"));
        QCOMPARE(savedBody(), expected);
        const QString xml = QString::fromUtf8(part(m_saved, QStringLiteral("word/document.xml")));
        // "Konec" is always in the list, so a size above 1 means that some table row is left.
        // Alone with no line gives size 1 and no table; alone with two lines gives size 3 and one
        // table. An emptied table must not stay behind in the XML.
        QCOMPARE(xml.count(QStringLiteral("<w:tbl>")), expected.size() > 1 ? 1 : 0);
    }

    void tableRoutinesOutsideTableFail()
    {
        open(paragraph({QStringLiteral("#KOD#")}));
        QVERIFY(WordNajdi(QStringLiteral("#KOD#")));
        QVERIFY_THROWS_EXCEPTION(VelorError, WordVyberRadek());
        QVERIFY_THROWS_EXCEPTION(VelorError, WordVyberTabulku());
        // The session survives the two errors. The search goes on from the hit found above and
        // does not wrap round, so the one #KOD# is not found a second time.
        QVERIFY(!WordNajdi(QStringLiteral("#KOD#")));
    }

    void namesFromMask_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expectedName");

        // The spaces around the mask are dropped, and the replacements work in whatever order they
        // are listed: #ZKRATKA# comes first in the list but second in the mask.
        QTest::newRow("replacement in the mask")
            << QStringLiteral(" FAKTURA_#RRRR#_#ZKRATKA# ") << QStringLiteral("FAKTURA_2024_ABC");
        QTest::newRow("empty mask gives a new ~ file") << QString() << QStringLiteral("~");
    }
    void namesFromMask()
    {
        QFETCH(QString, mask);
        QFETCH(QString, expectedName);

        write(QDir(folder(QStringLiteral("dokum"))).filePath(QStringLiteral("sablona.docx")),
              paragraph({QStringLiteral("x")}));
        WordSpust();
        // Goes in as the mask and comes back as the full path of the new file.
        QString soubor = mask;
        QVERIFY(WordVytvorDokumentZeSablony(QStringLiteral("sablona.docx"), soubor,
                                            {{QStringLiteral("#ZKRATKA#"), QStringLiteral("ABC")},
                                             {QStringLiteral("#RRRR#"), QStringLiteral("2024")}}));
        const QFileInfo file(soubor);
        QCOMPARE(file.absolutePath(), folder(QStringLiteral("temp")));
        // Compares just the start of the name, which leaves open what the routine adds behind it,
        // such as the rest of a "~" name.
        QVERIFY(file.fileName().startsWith(expectedName));
        QCOMPARE(texts(part(soubor, QStringLiteral("word/document.xml"))), QStringList{QStringLiteral("x")});
        WordZavri(soubor);
        // QFileInfo remembers what it has read from the disk. Asking exists() before WordZavri()
        // would keep the old answer and fail this check.
        QVERIFY(!file.exists());
    }

    void refusesNamesThatAreNotPlain_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("expectedWords");

        const QString plain = QStringLiteral("musí být jen název souboru");
        QTest::newRow("template up a folder") << QStringLiteral("../sablona.docx") << QString() << plain;
        QTest::newRow("template absolute path")
            << folder(QStringLiteral("dokum/sablona.docx")) << QString() << plain;
        // On Linux a backslash is an ordinary character in a file name, so the file system would
        // not object; the refusal has to come from the name rule itself. The same goes for the
        // colon of the next row.
        QTest::newRow("template with a backslash")
            << QStringLiteral("..\\sablona.docx") << QString() << plain;
        QTest::newRow("template with a drive") << QStringLiteral("C:sablona.docx") << QString() << plain;
        QTest::newRow("template name empty") << QString() << QString() << plain;
        // The mask itself is plain; the slashes come in with the value of #ZKRATKA#. The name
        // therefore has to be checked after the replacements and not before.
        QTest::newRow("output name from data with a slash")
            << QStringLiteral("sablona.docx") << QStringLiteral("FA_#ZKRATKA#") << plain;
        QTest::newRow("output name up a folder")
            << QStringLiteral("sablona.docx") << QStringLiteral("..") << plain;
        QTest::newRow("template missing")
            << QStringLiteral("neni.docx") << QString() << QStringLiteral("neexistuje");
        // Common Linux file systems limit a name to 255 bytes. "ř" takes two bytes in UTF-8, so
        // these 200 letters make 400 bytes: a count of characters would let the name through.
        QTest::newRow("output name too long")
            << QStringLiteral("sablona.docx") << QString(200, u'ř') << QStringLiteral("je příliš dlouhý");
    }
    // A refusal returns false, shows one message and leaves no trace: the name variable and the
    // folders must be as they were.
    void refusesNamesThatAreNotPlain()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, mask);
        QFETCH(QString, expectedWords);

        write(QDir(folder(QStringLiteral("dokum"))).filePath(QStringLiteral("sablona.docx")),
              paragraph({QStringLiteral("x")}));
        // Lists the names directly under the root; temp is looked at separately below.
        const QStringList before = QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        ScriptedMessages messages;
        WordSpust();
        QString soubor = mask;
        QVERIFY(!WordVytvorDokumentZeSablony(templateName, soubor,
                                             {{QStringLiteral("#ZKRATKA#"), QStringLiteral("../../etc/x")}}));
        // The caller's variable must still hold the mask, not a half-built path.
        QCOMPARE(soubor, mask);
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.shown().first().text.contains(QStringLiteral("ERR4629")));
        QVERIFY2(messages.shown().first().text.contains(expectedWords),
                 qPrintable(messages.shown().first().text));
        QCOMPARE(QDir(m_root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(folder(QStringLiteral("temp"))).isEmpty());
        // The failure ended the session.
        QVERIFY_THROWS_EXCEPTION(VelorError, WordNajdi(QStringLiteral("x")));
    }

    // A part with a document type declaration could pull in entities from
    // outside: the template is refused.
    void refusesDocumentTypeDeclaration()
    {
        const QString sablona = QDir(folder(QStringLiteral("dokum"))).filePath(QStringLiteral("dtd.docx"));
        write(sablona, paragraph({QStringLiteral("x")}));
        // The fixture writes well-formed parts without a declaration, so the part is read back,
        // changed and put into the package again. XML wants the declaration ahead of the root
        // element.
        QByteArray xml = part(sablona, QStringLiteral("word/document.xml"));
        xml.replace("<w:document",
                    "<!DOCTYPE w:document [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><w:document");
        // Source and target are the same file: the package is rewritten in place with this one
        // part exchanged.
        DocxPackage::writeCopy(sablona, sablona, {{QStringLiteral("word/document.xml"), xml}});
        ScriptedMessages messages;
        WordSpust();
        QString soubor;
        QVERIFY(!WordVytvorDokumentZeSablony(QStringLiteral("dtd.docx"), soubor, {}));
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.shown().first().text.contains(QStringLiteral("deklaraci typu dokumentu")));
    }

    // A document saved over a file keeps that file's permissions; a new one
    // gets those of any new file of the folder.
    void savedFileKeepsPermissions_data()
    {
        QTest::addColumn<int>("existing"); // permissions of the file written over; -1: no file
        QTest::newRow("over a file the group may write") << int(0664);
        QTest::newRow("over a private file") << int(0600);
        QTest::newRow("over a file everyone may read") << int(0644);
        QTest::newRow("a new file") << -1;
    }
    void savedFileKeepsPermissions()
    {
        QFETCH(int, existing);
        // Turns an octal mode into Qt flags, for example 0640 into read and write for the owner
        // and read for the group. Owner and User are set together, because Qt keeps separate flags
        // for the file's owner and for the current user.
        const auto fromMode = [](int mode) {
            QFile::Permissions permissions;
            if (mode & 0400)
                permissions |= QFile::ReadOwner | QFile::ReadUser;
            if (mode & 0200)
                permissions |= QFile::WriteOwner | QFile::WriteUser;
            if (mode & 0040)
                permissions |= QFile::ReadGroup;
            if (mode & 0020)
                permissions |= QFile::WriteGroup;
            if (mode & 0004)
                permissions |= QFile::ReadOther;
            if (mode & 0002)
                permissions |= QFile::WriteOther;
            return permissions;
        };
        // A file left at this path by an earlier test would turn the "new file" row into one that
        // writes over a file.
        QFile::remove(m_saved);
        QFile::Permissions expected;
        if (existing >= 0) {
            QFile file(m_saved);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QVERIFY(file.setPermissions(fromMode(existing)));
            expected = fromMode(existing);
        } else {
            // What a new file gets depends on the umask of the process, so the expected value is
            // read from a file just made in the same folder and not written down as a number.
            const QString probe = folder(QStringLiteral("novy_soubor"));
            QFile file(probe);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            expected = QFile::permissions(probe);
            QFile::remove(probe);
        }
        open(paragraph({QStringLiteral("#FAKTURA#")}));
        WordNahradText(QStringLiteral("#FAKTURA#"), QStringLiteral("1"), false);
        QCOMPARE(savedBody(), QStringList{QStringLiteral("1")});
        // Compares the nine-bit mode without its execute bits. The User flags are left out because
        // they depend on who runs the test.
        const QFile::Permissions bits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        QCOMPARE(QFile::permissions(m_saved) & bits, expected & bits);
    }

    void tooLongNameIsTold()
    {
        open(paragraph({QStringLiteral("x")}));
        // Written as try and catch because the text of the error matters as well as its type.
        try {
            // 260 letters and ".docx" make 265 bytes, over the usual limit of 255 for one name.
            WordUlozJako(folder(QString(260, u'a') + QStringLiteral(".docx")));
            QFAIL("a name too long was taken");
        } catch (const VelorError &chyba) {
            QVERIFY2(chyba.zprava().contains(QStringLiteral("je příliš dlouhý")), qPrintable(chyba.zprava()));
        }
        // The failed save must not leave a working file beside the target. Such names start with a
        // dot, so QDir::Hidden is needed to see them.
        QCOMPARE(QDir(m_root.path()).entryList({QStringLiteral(".velor-*")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void closeDeletesOnlyANamedFile_data()
    {
        QTest::addColumn<bool>("named");
        QTest::newRow("empty name keeps the file") << false;
        QTest::newRow("named file deleted") << true;
    }
    void closeDeletesOnlyANamedFile()
    {
        QFETCH(bool, named);
        write(QDir(folder(QStringLiteral("dokum"))).filePath(QStringLiteral("sablona.docx")),
              paragraph({QStringLiteral("x")}));
        WordSpust();
        QString soubor = QStringLiteral("ZAVRI");
        QVERIFY(WordVytvorDokumentZeSablony(QStringLiteral("sablona.docx"), soubor, {}));
        // A print action other than printing touches no printer.
        WordTisk(WordAkcePrint - 1, 0);
        WordZavri(named ? soubor : QString());
        // soubor holds the full path by now, so the file can be looked up in both rows although
        // just one of them passed it to WordZavri().
        QCOMPARE(QFileInfo::exists(soubor), !named);
        // Closing ends the session whether or not the file was deleted.
        QVERIFY_THROWS_EXCEPTION(VelorError, WordNajdi(QStringLiteral("x")));
        QFile::remove(soubor);
    }
};

QTEST_MAIN(TestWordDocument)
#include "tst_worddocument.moc"
