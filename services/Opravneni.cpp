/*
 * Loads a user's rights into memory and answers questions about them. NactiOpravneni reads the
 * centres, then the user's groups; each group's permission rows become program rights, merged by
 * program, or data rights, expanded by PridejPravaDat into one row per matching centre or
 * warehouse. PravaProgramu, PravaDat and SeznamStredisekSPravem then answer from those tables
 * without touching the database. The free functions at the end pass their calls to the one session
 * instance, which holds no rights until it is loaded.
 */
#include "services/Opravneni.h"

#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QSqlQuery>
#include <algorithm>
#include <optional>

namespace
{
// Each letter has a fixed place, 0 to 3, which MaPravo reads; the blank string must have the same
// length because letters are written into it by index.
const QString VsechnaPrava = QStringLiteral("PANZ");
const QString ZadnaPrava = QStringLiteral("    ");

bool jeX(const QVariant &value)
{
    return value.toString().trimmed() == QLatin1String("X");
}

std::optional<qint64> celeCisloUseku(const QString &text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// A segment of a range: the code between the lower and the upper bound;
// an empty upper bound means the lower one. Text that is no whole number
// matches nothing.
bool segmentObsahuje(const QString &kod, const QString &dolni, QString horni)
{
    if (horni.isEmpty())
        horni = dolni;
    // Bounds are inclusive and compared as numbers, so 101 lies in 100-200 and leading zeros make
    // no difference.
    const auto k = celeCisloUseku(kod);
    const auto d = celeCisloUseku(dolni);
    const auto h = celeCisloUseku(horni);
    return k && d && h && *k >= *d && *k <= *h;
}

QString prvniTriVelkymi(const QString &druh)
{
    return druh.left(3).toUpper();
}
} // namespace

// Scans the range once, collecting digits into the lower bound until a dash and into the upper one
// after it; a comma tests the segment and starts a new one. For "100, 200-300" the code 250 fails
// the first segment at the comma and matches the second in the final return.
bool KodVRozsahu(const QString &kod, const QString &rozsah)
{
    if (rozsah == QLatin1String("*"))
        return true;
    const QString text = rozsah.trimmed();
    if (text.isEmpty())
        return false;
    QString dolni;
    QString horni;
    bool pomlcka = false;
    for (const QChar znak : text) {
        if (znak.isSpace())
            continue;
        if (znak == u'-') {
            pomlcka = true;
        } else if (znak == u',') {
            if (segmentObsahuje(kod, dolni, horni))
                return true;
            dolni.clear();
            horni.clear();
            pomlcka = false;
        } else if (pomlcka) {
            horni += znak;
        } else {
            dolni += znak;
        }
    }
    return segmentObsahuje(kod, dolni, horni);
}

void TabulkyOpravneni::vyprazdni()
{
    m_pravaProgramu.clear();
    m_pravaDat.clear();
    m_strediska.clear();
    m_jeSpravce = false;
}

// The centres must be read before the groups, because PridejPravaDat expands every range over
// m_strediska. Clearing first means a second load does not add to the previous user's rights.
void TabulkyOpravneni::NactiOpravneni(const QSqlDatabase &db, const QString &uzivatel, bool jeSpravce)
{
    vyprazdni();
    QSqlQuery strediska = Sql::exec(db, QStringLiteral("select kod, obsah from ") + Tab_cis01 +
                                            QStringLiteral(" order by kod"));
    while (strediska.next())
        m_strediska.push_back({strediska.value(0).toString().trimmed(), strediska.value(1).toString()});

    QSqlQuery skupiny = Sql::exec(db,
                                  QStringLiteral("select skupina from ") + Tab_cis12d +
                                      QStringLiteral(" where kod = ? order by id"),
                                  {uzivatel});
    QStringList kodySkupin;
    while (skupiny.next())
        kodySkupin << skupiny.value(0).toString();
    for (const QString &skupina : kodySkupin)
        nactiGrupu(db, skupina);

    m_jeSpravce = jeSpravce;
    // PravaProgramu and PravaDat answer an administrator from the flag alone, but
    // SeznamStredisekSPravem reads the rows, so full rows are needed too.
    if (jeSpravce) {
        for (const QString &kod : {QStringLiteral("#SKL"), QStringLiteral("#ZAK"), QStringLiteral("#FAK")})
            PridejPravaDat(kod, QStringLiteral("*"), QStringLiteral("A"));
    }
    setridPravaDat();
}

// One group: its description (the header row) is the range of its data
// rights; each permission row names a program right or a data right.
void TabulkyOpravneni::nactiGrupu(const QSqlDatabase &db, const QString &skupina)
{
    // The descending order puts a filled description ahead of empty ones, as a group may have
    // several rows with its code.
    const QVariant popis = Sql::value(db,
                                      QStringLiteral("select obsah from ") + Tab_cis13 +
                                          QStringLiteral(" where kod = ? order by coalesce(obsah, '') desc"),
                                      {skupina});
    const QString rozsah = popis.toString();
    QSqlQuery prava = Sql::exec(
        db,
        QStringLiteral("select p.kod, p.program, p.prohlizeni, p.aktualizace, p.novy, p.zruseni from ") +
            Tab_cis13 + QStringLiteral(" g join ") + Tab_cis14 +
            QStringLiteral(" p on p.kod = g.opravneni where g.kod = ? order by g.id, p.id"),
        {skupina});
    while (prava.next()) {
        const QString kod = prava.value(0).toString();
        const bool prohlizeni = jeX(prava.value(2));
        const bool aktualizace = jeX(prava.value(3));
        // A leading # marks a data right such as #SKL; any other code is a program right. For
        // data, update outranks view, and a row with neither adds nothing.
        if (!kod.startsWith(u'#')) {
            pridejPravoProgramu(prava.value(1).toString(), prohlizeni, aktualizace, jeX(prava.value(4)),
                                jeX(prava.value(5)));
        } else if (aktualizace) {
            PridejPravaDat(kod, rozsah, QStringLiteral("A"));
        } else if (prohlizeni) {
            PridejPravaDat(kod, rozsah, QStringLiteral("P"));
        }
    }
}

void TabulkyOpravneni::pridejPravoProgramu(const QString &program, bool p, bool a, bool n, bool z)
{
    // A program met for the first time gets an empty row; rights from several groups add up, so no
    // group can take away what another grants.
    PravaProgramuRadek &radek = m_pravaProgramu[program];
    radek.PROG = program;
    radek.P = radek.P || p;
    radek.A = radek.A || a;
    radek.N = radek.N || n;
    radek.Z = radek.Z || z;
}

void TabulkyOpravneni::PridejPravaDat(const QString &kod, const QString &rozsah, const QString &pravo)
{
    // Skips the #, so #SKL gives SKL.
    const QString druh = kod.mid(1, 3);
    if (rozsah == QLatin1String("*"))
        ZapisPravoDat(druh, QStringLiteral("*"), pravo, QStringLiteral("Vše"));
    const bool sklady = druh == QLatin1String("SKL");
    const QString tisice = QStringLiteral("000");
    for (const Stredisko &stredisko : m_strediska) {
        QString klic = stredisko.kod;
        // Codes ending in 000 are centres, the rest warehouses. Warehouses keep their whole code
        // as the key, while a centre loses its last three digits: 101000 becomes 101. A centre
        // whose key would still end in 000 is left out.
        if (sklady) {
            if (klic.endsWith(tisice))
                continue;
        } else {
            if (!klic.endsWith(tisice))
                continue;
            if (klic.size() > 3)
                klic.chop(3);
            if (klic.endsWith(tisice))
                continue;
        }
        if (KodVRozsahu(klic, rozsah))
            ZapisPravoDat(druh, klic, pravo, stredisko.obsah);
    }
}

void TabulkyOpravneni::ZapisPravoDat(const QString &druh, const QString &klic, const QString &pravo,
                                     const QString &nazev)
{
    // Keeps one row per kind and key. A repeated grant can raise view to update but never lowers
    // it, and the name from the first grant stays.
    bool nalezeno = false;
    for (PravaDatRadek &radek : m_pravaDat) {
        if (radek.data != druh || radek.stred != klic)
            continue;
        nalezeno = true;
        if (pravo == QLatin1String("A"))
            radek.oprav = pravo;
    }
    if (!nalezeno)
        m_pravaDat.push_back({druh, klic, pravo, nazev});
}

void TabulkyOpravneni::setridPravaDat()
{
    // Sorting by kind, then right, then key places A rows before P rows. Rows added after the load
    // are appended and not sorted again.
    std::stable_sort(m_pravaDat.begin(), m_pravaDat.end(),
                     [](const PravaDatRadek &a, const PravaDatRadek &b) {
                         if (const int c = a.data.compare(b.data, Qt::CaseInsensitive))
                             return c < 0;
                         if (const int c = a.oprav.compare(b.oprav, Qt::CaseInsensitive))
                             return c < 0;
                         return a.stred.compare(b.stred, Qt::CaseInsensitive) < 0;
                     });
}

QString TabulkyOpravneni::PravaProgramu(const QString &program) const
{
    if (m_jeSpravce)
        return VsechnaPrava;
    QString prava = ZadnaPrava;
    const auto radek = m_pravaProgramu.constFind(program);
    if (radek == m_pravaProgramu.cend())
        return prava;
    if (radek->P)
        prava[0] = u'P';
    if (radek->A)
        prava[1] = u'A';
    if (radek->N)
        prava[2] = u'N';
    if (radek->Z)
        prava[3] = u'Z';
    return prava;
}

QString TabulkyOpravneni::PravaDat(const QString &druh, const QString &kod) const
{
    if (m_jeSpravce)
        return VsechnaPrava;
    const QString data = prvniTriVelkymi(druh);
    // The key must be cut the same way PridejPravaDat stored it: 101000 is looked up as 101, a
    // warehouse by its whole code. The max matters for codes under three characters, since left
    // returns the whole string for a negative count.
    const QString klic =
        data == QLatin1String("SKL") ? kod.trimmed() : kod.left(std::max<qsizetype>(0, kod.size() - 3));
    QString prava = ZadnaPrava;
    for (const PravaDatRadek &radek : m_pravaDat) {
        if (radek.data != data || radek.stred != klic)
            continue;
        // Any matching row grants view, so update always comes with it.
        prava[0] = u'P';
        if (radek.oprav == QLatin1String("A"))
            prava[1] = u'A';
    }
    return prava;
}

StrediskaSPravem TabulkyOpravneni::SeznamStredisekSPravem(const QString &druh, const QString &pravo) const
{
    StrediskaSPravem vysledek;
    const QString data = prvniTriVelkymi(druh);
    for (const PravaDatRadek &radek : m_pravaDat) {
        if (radek.data != data || radek.oprav != pravo)
            continue;
        if (radek.stred == QLatin1String("*")) {
            vysledek.vsechna = true;
        } else {
            // A key over 10 characters is cut in the display line, while klice keeps it whole.
            vysledek.seznam << radek.stred.leftJustified(10, u' ', true) + radek.nazev;
            vysledek.klice << radek.stred;
        }
    }
    // The display list never stays empty, so with no keys it holds one blank line that has no
    // counterpart in klice.
    if (vysledek.seznam.isEmpty())
        vysledek.seznam << QString();
    return vysledek;
}

TabulkyOpravneni &OpravneniRelace()
{
    static TabulkyOpravneni tabulky;
    return tabulky;
}

void NactiOpravneni()
{
    OpravneniRelace().NactiOpravneni(TQZ_F_DATA::instance().Connection(), Relace().AktualniUzivatel,
                                     Relace().JeSpravce);
}

QString PravaProgramu(const QString &program)
{
    return OpravneniRelace().PravaProgramu(program);
}

bool MaPravo(const QString &prava, int pozice, QChar pismeno)
{
    // A position past the end yields an empty string and so false.
    return prava.mid(pozice, 1) == pismeno;
}

QString PravaDat(const QString &druh, const QString &kod)
{
    return OpravneniRelace().PravaDat(druh, kod);
}

StrediskaSPravem SeznamStredisekSPravem(const QString &druh, const QString &pravo)
{
    return OpravneniRelace().SeznamStredisekSPravem(druh, pravo);
}

StrediskaSPravem FiltrStredisekSPravem(const QString &druh, const QString &pravo)
{
    StrediskaSPravem filtr = OpravneniRelace().SeznamStredisekSPravem(druh, pravo);
    // A filter needs only vsechna and klice; clearing also drops the blank line added for display.
    filtr.seznam.clear();
    return filtr;
}

void PridejPravaDat(const QString &kod, const QString &rozsah, const QString &pravo)
{
    OpravneniRelace().PridejPravaDat(kod, rozsah, pravo);
}

void ZapisPravoDat(const QString &druh, const QString &klic, const QString &pravo, const QString &nazev)
{
    OpravneniRelace().ZapisPravoDat(druh, klic, pravo, nazev);
}
