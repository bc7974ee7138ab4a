/*
 * Turns the XML upgrade script into a sorted list of versions and answers which of them a database
 * needs. zXml walks the root, nactiVerzi reads one version and nactiObsah its commands, all
 * sharing one stream reader, so each must consume its element to the end before returning. Faults
 * in the script end in VelorError while it is being read, before any statement has run.
 * SkriptVedeKVerzi and VyberVerzi work on the sorted list, and NahradDatumy prepares the text of a
 * single statement just before it is executed.
 */
#include "frame/upgrade/SkriptVerzi.h"

#include "core/VelorError.h"
#include "db/Dialect.h"
#include "frame/upgrade/KrokyVerzi.h"
#include "frame/upgrade/VerzeDB.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>

namespace
{
const QString DatumZacatek = QStringLiteral("#DATE_BEGIN#");
const QString DatumKonec = QStringLiteral("#DATE_END#");

[[noreturn]] void chybaSkriptu(const QString &duvod)
{
    throw VelorError(QStringLiteral("Chybný skript aktualizací databázové struktury: %1").arg(duvod));
}

// Text of another shape gives an invalid date, not an error; NahradDatumy tests for it.
QDate ceskeDatum(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
}

// The engine must be stated: a missing attribute arrives as empty text and is refused like an
// unknown one.
PrikazVerze::Stroj strojPrikazu(const QStringView engine)
{
    if (engine == QLatin1String("sqlite"))
        return PrikazVerze::Stroj::SQLite;
    if (engine == QLatin1String("postgresql"))
        return PrikazVerze::Stroj::PostgreSQL;
    if (engine == QLatin1String("both"))
        return PrikazVerze::Stroj::Oba;
    chybaSkriptu(QStringLiteral("příkaz SQL bez platného atributu engine ('%1')").arg(engine));
}

std::vector<PrikazVerze> nactiObsah(QXmlStreamReader &xml)
{
    std::vector<PrikazVerze> prikazy;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("SQL")) {
            // The attribute is read first, because readElementText moves the reader past the start
            // tag that holds it.
            const PrikazVerze::Stroj stroj = strojPrikazu(xml.attributes().value(QStringLiteral("engine")));
            prikazy.push_back({xml.readElementText(), stroj, {}});
        } else if (xml.name() == QLatin1String("KROK")) {
            const PrikazVerze::Stroj stroj = strojPrikazu(xml.attributes().value(QStringLiteral("engine")));
            const QString krok = xml.readElementText().trimmed();
            // An unknown step is refused while loading, so the upgrade can later call what
            // NajdiKrokVerze returns without testing for null.
            if (!NajdiKrokVerze(krok))
                chybaSkriptu(QStringLiteral("neznámý krok programu '%1'").arg(krok));
            prikazy.push_back({QString(), stroj, krok});
        } else {
            xml.skipCurrentElement();
        }
    }
    return prikazy;
}

VerzeSkriptu nactiVerzi(QXmlStreamReader &xml)
{
    const QXmlStreamAttributes atributy = xml.attributes();
    VerzeSkriptu verze;
    verze.id = atributy.value(QStringLiteral("id")).toString();
    verze.verze = CisloVerze(verze.id);
    verze.datum = ceskeDatum(atributy.value(QStringLiteral("datum")).toString());
    verze.predchoziVerze = CisloVerze(atributy.value(QStringLiteral("predchoziVerze")).toString());
    // Zero is kept for a database that has no version yet, as SkriptVedeKVerzi reads it, so no
    // version of the script may carry it. The previous version may be zero.
    if (verze.verze == 0)
        chybaSkriptu(QStringLiteral("verze bez čísla"));
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("obsah")) {
            auto prikazy = nactiObsah(xml);
            // Several obsah elements in one version are joined in the order they are written.
            verze.prikazy.insert(verze.prikazy.end(), prikazy.begin(), prikazy.end());
        } else {
            xml.skipCurrentElement();
        }
    }
    return verze;
}
} // namespace

bool PrikazVerze::platiPro(Engine engine) const
{
    switch (stroj) {
    case Stroj::Oba:
        return true;
    case Stroj::SQLite:
        return engine == Engine::SQLite;
    case Stroj::PostgreSQL:
        return engine == Engine::PostgreSQL;
    }
    return false;
}

SkriptVerzi SkriptVerzi::zXml(const QByteArray &text)
{
    SkriptVerzi skript;
    QXmlStreamReader xml(text);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("verzeDB"))
        chybaSkriptu(QStringLiteral("chybí kořenový prvek verzeDB"));
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("verze"))
            skript.m_verze.push_back(nactiVerzi(xml));
        else
            xml.skipCurrentElement();
    }
    // The loops above stop in the same way at the end of an element and at malformed XML, so the
    // error state has to be asked for here; otherwise a damaged file would pass as a shorter
    // script.
    if (xml.hasError())
        chybaSkriptu(xml.errorString());
    // VyberVerzi relies on ascending order. The stable sort keeps versions of equal number in the
    // order of the script.
    std::stable_sort(skript.m_verze.begin(), skript.m_verze.end(),
                     [](const VerzeSkriptu &a, const VerzeSkriptu &b) { return a.verze < b.verze; });
    return skript;
}

SkriptVerzi SkriptVerzi::vestaveny()
{
    // Registers the resource explicitly, which Qt requires when it is linked in from a static
    // library; the path below could not be opened otherwise.
    Q_INIT_RESOURCE(verzedb);
    QFile soubor(QStringLiteral(":/upgrade/verzedb.xml"));
    if (!soubor.open(QIODevice::ReadOnly))
        chybaSkriptu(soubor.errorString());
    return zXml(soubor.readAll());
}

// Looks at the two ends: some version must start from the current one, and some version must be
// the required one. A current version of 0 counts as a valid start for any script.
bool SkriptVerzi::SkriptVedeKVerzi(qint64 pozadovana, qint64 aktualni) const
{
    const bool zacatek =
        aktualni == 0 || std::any_of(m_verze.begin(), m_verze.end(),
                                     [&](const VerzeSkriptu &v) { return v.predchoziVerze == aktualni; });
    const bool cil = std::any_of(m_verze.begin(), m_verze.end(),
                                 [&](const VerzeSkriptu &v) { return v.verze == pozadovana; });
    return zacatek && cil;
}

// Cuts the sorted list from both ends. With versions 2, 3 and 4, each following the one before, a
// current 2 and a required 3: version 2 is skipped since its predecessor 1 is below 2, version 4
// is dropped as above 3, and version 3 remains.
std::vector<VerzeSkriptu> SkriptVerzi::VyberVerzi(qint64 aktualni, qint64 pozadovana) const
{
    auto prvni = m_verze.begin();
    while (prvni != m_verze.end() && prvni->predchoziVerze < aktualni)
        ++prvni;
    auto konec = m_verze.end();
    while (konec != prvni && std::prev(konec)->verze > pozadovana)
        --konec;
    return {prvni, konec};
}

QString NahradDatumy(const QString &sql)
{
    QString vysledek = sql;
    // Each pass searches from the start again; this ends because the literal put in holds no
    // marker.
    for (qsizetype zacatek = vysledek.indexOf(DatumZacatek); zacatek >= 0;
         zacatek = vysledek.indexOf(DatumZacatek)) {
        const qsizetype konec = vysledek.indexOf(DatumKonec, zacatek);
        if (konec < 0)
            return sql;
        const qsizetype odkud = zacatek + DatumZacatek.size();
        const QDate datum = ceskeDatum(vysledek.mid(odkud, konec - odkud));
        if (!datum.isValid())
            return sql;
        // The canonical text is what SQLite stores and a timestamp literal on PostgreSQL.
        const QString literal = u'\'' + Dialect::canonicalText(QDateTime(datum, QTime(0, 0))) + u'\'';
        // For "#DATE_BEGIN#1.2.2024#DATE_END#" at position 0 the date starts at 12 and the end
        // marker at 20, so 20 + 10 - 0 = 30 characters, markers included, give way to the quoted
        // literal.
        vysledek.replace(zacatek, konec + DatumKonec.size() - zacatek, literal);
    }
    return vysledek;
}
