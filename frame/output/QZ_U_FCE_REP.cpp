/*
 * Loads the catalogue of print templates from XML and fetches a template's text by id or as the
 * default of a print name. The catalogue has to be loaded first, because lookups search a list
 * that starts empty. An entry with a file name is read from the current folder in the debugging
 * mode and from the compiled-in resources otherwise; an entry without one is read from the
 * database. VelorErrors from the file branch end in a message box and false, whereas exceptions
 * from the database branch pass on to the caller.
 */
#include "frame/output/QZ_U_FCE_REP.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/messages/Zpravy.h"
#include "output/ReportLayout.h"
#include "output/ReportResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <algorithm>

namespace {

QList<TiskovaSablona> &katalog()
{
    static QList<TiskovaSablona> sablony;
    return sablony;
}

bool &rezimLadeni()
{
    static bool zapnuto = false;
    return zapnuto;
}

const QString KatalogZdroj = QStringLiteral(":/layouts/TiskoveSablony.xml");

// Serves resource paths (":/...") as well as files on disk, since QFile opens both.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VelorError(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(path, file.errorString()));
    return file.readAll();
}

// The template of an entry with a file name: in the debugging mode the file
// of that name in the current folder, otherwise the compiled-in layout of
// the name without its extension.
QByteArray sablonaZeSouboru(const QString &soubor)
{
    if (rezimLadeni()) {
        // Only a bare name is taken: "sub/a.txt" differs from its file name "a.txt" and is
        // refused, as is a name that starts with a dot.
        if (soubor != QFileInfo(soubor).fileName() || soubor.startsWith(u'.'))
            throw VelorError(QStringLiteral("Jméno šablony %1 není jméno souboru.").arg(soubor));
        return readFile(QDir::current().filePath(soubor));
    }
    // "Abc.txt" is looked up as "Abc"; a name without an extension is used as it stands.
    const QString extension = QFileInfo(soubor).suffix();
    QString name = soubor;
    if (!extension.isEmpty())
        name.remove(u'.' + extension, Qt::CaseInsensitive);
    const QString path = ReportLayout::resourcePath(name);
    if (path.isEmpty() || !QFile::exists(path))
        throw VelorError(QStringLiteral("Tisková šablona %1 není součástí programu.").arg(name));
    return readFile(path);
}

// The row of the table TiskoveSablony with that id, on a connection and in
// a transaction of its own.
std::optional<QByteArray> sablonaZDatabaze(const QUuid &id)
{
    TQZ_F_DATA &data = TQZ_F_DATA::instance();
    QSqlDatabase spojeni;
    if (!data.NastavSpojeniForm(spojeni))
        throw VelorError(QStringLiteral("Spojení s databází pro tiskové šablony nelze otevřít."));
    std::optional<QByteArray> sablona;
    // The transaction and the query live inside this block, so both are destroyed before the
    // connection is closed, on the normal path and on the throwing one alike.
    try {
        Transakce transakce(spojeni);
        QSqlQuery radky = Sql::exec(spojeni, QStringLiteral("select tiskovaSablona from TiskoveSablony where id = ?"),
                                    {TextGuidu(id)});
        sablona = SablonaZRadku(radky);
        // Ends the read so that no active query remains when the transaction commits.
        radky.finish();
        transakce.commit();
    } catch (...) {
        // The connection is closed on this way out too, and the original exception goes on
        // unchanged.
        data.UkonciSpojeniForm(spojeni);
        throw;
    }
    data.UkonciSpojeniForm(spojeni);
    return sablona;
}

} // namespace

const QList<TiskovaSablona> &MD_TiskoveSablony() { return katalog(); }

void NactiTiskoveSablony()
{
    // Comes before the read because the catalogue's path lies in the compiled-in resources.
    initReportResources();
    NactiTiskoveSablony(readFile(KatalogZdroj));
}

// Entries gather in a local list that replaces the catalogue only at the end, so malformed XML
// throws and leaves the earlier catalogue in force. Well-formed XML with another root element
// gives an empty catalogue. The assignment replaces the list's content, so references to its old
// entries must not be kept across a reload.
void NactiTiskoveSablony(const QByteArray &xml)
{
    QList<TiskovaSablona> sablony;
    QXmlStreamReader reader(xml);
    if (reader.readNextStartElement() && reader.name() == QLatin1String("TiskoveSablony")) {
        while (reader.readNextStartElement()) {
            const QXmlStreamAttributes a = reader.attributes();
            static const QStringList Povinne{QStringLiteral("id"),     QStringLiteral("formular"),
                                             QStringLiteral("jmeno"),  QStringLiteral("soubor"),
                                             QStringLiteral("autor"),  QStringLiteral("datum")};
            // The test is for presence, not content: an entry lacking one of the attributes is
            // skipped silently, while soubor="" passes and later sends the lookup to the database.
            const bool uplna = reader.name() == QLatin1String("Sablona")
                               && std::all_of(Povinne.begin(), Povinne.end(),
                                              [&a](const QString &jmeno) { return a.hasAttribute(jmeno); });
            if (uplna) {
                TiskovaSablona sablona;
                sablona.id = QUuid::fromString(a.value(QStringLiteral("id")));
                sablona.formular = a.value(QStringLiteral("formular")).toString();
                sablona.jmeno = a.value(QStringLiteral("jmeno")).toString();
                sablona.soubor = a.value(QStringLiteral("soubor")).toString();
                sablona.autor = a.value(QStringLiteral("autor")).toString();
                // A date in another form gives an invalid QDate; the entry is kept all the same.
                sablona.datum = QDate::fromString(a.value(QStringLiteral("datum")).toString(), QStringLiteral("d.M.yyyy"));
                if (a.hasAttribute(QStringLiteral("vychozi")))
                    sablona.vychoziSablona = a.value(QStringLiteral("vychozi")).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
                sablony.append(sablona);
            }
            // Moves to the end tag of this element, whether kept or skipped, so that the next read
            // finds its sibling and not a child.
            reader.skipCurrentElement();
        }
    }
    if (reader.hasError())
        throw VelorError(QStringLiteral("Katalog tiskových šablon nelze přečíst: %1").arg(reader.errorString()));
    // Entries equal in all three keys keep their order from the XML. The order matters beyond
    // display, as NactiVychoziSablonu takes the first default it meets.
    std::stable_sort(sablony.begin(), sablony.end(), [](const TiskovaSablona &x, const TiskovaSablona &y) {
        if (const int f = x.formular.compare(y.formular, Qt::CaseInsensitive); f != 0)
            return f < 0;
        if (x.poradi != y.poradi)
            return x.poradi < y.poradi;
        return x.jmeno.compare(y.jmeno, Qt::CaseInsensitive) < 0;
    });
    katalog() = sablony;
}

// The margins are written as soon as the entry is found, even if its text then cannot be read;
// sablona changes only on success. With a repeated id the first entry in sorted order is used.
bool NactiTiskovouSablonu(const QUuid &id, QByteArray &sablona, int &levyOkraj, int &horniOkraj)
{
    const auto &sablony = katalog();
    const auto radek = std::find_if(sablony.begin(), sablony.end(),
                                    [&id](const TiskovaSablona &s) { return TextGuidu(s.id) == TextGuidu(id); });
    if (radek == sablony.end())
        return false;
    levyOkraj = radek->levyOkraj;
    horniOkraj = radek->horniOkraj;
    if (radek->soubor.isEmpty()) {
        const std::optional<QByteArray> text = sablonaZDatabaze(id);
        // The entry is in the catalogue but the table has no row for it; this ends without a
        // message box.
        if (!text)
            return false;
        sablona = *text;
        return true;
    }
    try {
        sablona = sablonaZeSouboru(radek->soubor);
        return true;
    } catch (const VelorError &chyba) {
        ukazZpravu({QStringLiteral("Načtení tiskové šablony"),
                    QStringLiteral("Při pokusu o načtení tiskové šablony došlo k chybě!\n") + chyba.zprava()
                        + QStringLiteral("\n\nTisková šablona nebyla načtena!"),
                    QMessageBox::Critical});
        return false;
    }
}

bool NactiVychoziSablonu(const QString &formular, QByteArray &sablona, int &levyOkraj, int &horniOkraj)
{
    // If several entries of the name are marked default, the first decides: when its template
    // fails to load, the others are not tried.
    for (const TiskovaSablona &radek : katalog()) {
        if (radek.formular == formular && radek.vychoziSablona)
            return NactiTiskovouSablonu(radek.id, sablona, levyOkraj, horniOkraj);
    }
    return false;
}

void NastavRezimLadeni(bool zapnuto) { rezimLadeni() = zapnuto; }

QString TextGuidu(const QUuid &id) { return id.toString(QUuid::WithBraces).toUpper(); }

// Expects a query that has run but has not yet been stepped. A row holding NULL gives an empty
// text, not nullopt, so it still counts as found.
std::optional<QByteArray> SablonaZRadku(QSqlQuery &radky)
{
    if (!radky.next())
        return std::nullopt;
    return radky.value(0).toString().toUtf8();
}
