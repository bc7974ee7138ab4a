/*
 * Keeps texts in one table under a type and a number, and cuts them into print rows. noteOwner
 * turns a request into that key together with the row whose flag shows whether a text exists, and
 * reading, saving and deleting work from this owner. saveNote joins the steps in a transaction: it
 * looks up the stored text, inserts, changes or deletes it, then sets the flag. General texts have
 * no owner row, so their flag step does nothing.
 */
#include "masterdata/logic/NoteStore.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"
#include "records/RecordStore.h"
#include "records/TPartner.h"
#include "records/TZakazky.h"

#include <QRegularExpression>

namespace
{
// Counted in UTF-16 code units, not in visible characters.
constexpr qsizetype SirkaRadkyTisku = 100;

SqlPodminka noteCondition(const NoteOwner &owner)
{
    return {QStringLiteral(" where typ = ? and kod = ?"), {owner.typ, owner.kod}};
}

// Sets the owner's notes flag through its record, as a change of the row.
void flagOwner(const NoteOwner &owner, const QString &flag)
{
    if (owner.tabulka == Tab_partneri) {
        TPartner partner;
        partner.Nacti(owner.id);
        partner.pozn = flag;
        partner.Zapis(AkceUpdate);
    } else if (owner.tabulka == Tab_zakazky) {
        TZakazky zakazka;
        zakazka.Nacti(owner.id);
        zakazka.pozn = flag;
        zakazka.Zapis(AkceUpdate);
    }
}
} // namespace

NoteOwner noteOwner(const NoteRequest &request)
{
    if (request.funkce == QLatin1String("PARTNER"))
        return {QStringLiteral("P"), static_cast<qint64>(TPoznamky::KodPartnera(request.ico, request.orgj)),
                Tab_partneri, request.id};
    if (request.funkce == QLatin1String("ZAKAZKA"))
        return {QStringLiteral("Z"), request.zakazka, Tab_zakazky, request.id};
    if (request.funkce == QLatin1String("TEXT"))
        return generalTextOwner(request.kod);
    throw VelorError(QStringLiteral("Neznámý druh poznámky „%1“.").arg(request.funkce));
}

NoteOwner generalTextOwner(int kod)
{
    return {QStringLiteral("T"), kod, QString(), 0};
}

QString noteCaption(const NoteRequest &request)
{
    if (request.funkce == QLatin1String("PARTNER")) {
        QString caption = QStringLiteral("Partner: %1 - %2 ").arg(request.ico).arg(request.orgj) +
                          PolePartneraText(request.ico, request.orgj, QStringLiteral("nazev1"), true);
        const QString nazev2 = PolePartneraText(request.ico, request.orgj, QStringLiteral("nazev2"), false);
        if (!nazev2.isEmpty())
            caption += u' ' + nazev2;
        return caption;
    }
    if (request.funkce == QLatin1String("ZAKAZKA"))
        return QStringLiteral("Zakázka: %1 ").arg(request.zakazka) +
               PoleZakazkyText(request.zakazka, QStringLiteral("nazev"), true);
    // Any other kind ends here as a general text, whereas noteOwner throws for a kind it does not
    // know.
    return QStringLiteral("Obecný text: %1").arg(request.kod);
}

std::optional<TPoznamky> readNote(const NoteOwner &owner)
{
    SqlPodminka podminka = noteCondition(owner);
    // Should several rows share the key, the one with the lowest id is read each time.
    podminka.text += QStringLiteral(" order by id");
    const std::optional<QSqlRecord> radek = RecordStore::prvni(Tab_poznamky, podminka);
    if (!radek)
        return std::nullopt;
    TPoznamky poznamka;
    poznamka.NactiPole(*radek);
    return poznamka;
}

void saveNote(const NoteOwner &owner, const QString &text)
{
    Transakce transakce;
    // Read again inside the transaction: whether to change or insert is
    // decided by what is stored now.
    const std::optional<TPoznamky> ulozena = readNote(owner);
    if (!text.isEmpty()) {
        // Starting from the stored record keeps its remaining fields for the update; an insert
        // starts from a blank one.
        TPoznamky poznamka = ulozena.value_or(TPoznamky());
        poznamka.typ = owner.typ;
        poznamka.kod = static_cast<double>(owner.kod);
        poznamka.obsah = text;
        poznamka.Zapis(ulozena ? AkceUpdate : AkceNew);
    } else if (ulozena) {
        deleteNote(owner);
    }
    // Runs even when there was no note to delete, so an empty text also clears a leftover flag.
    flagOwner(owner, text.isEmpty() ? QString() : QStringLiteral("X"));
    transakce.commit();
}

void deleteNote(const NoteOwner &owner)
{
    // Removes every row of the key, not just the one readNote would return.
    RecordStore::vymaz(Tab_poznamky, noteCondition(owner));
}

QStringList notePrintRows(const QString &text)
{
    QStringList radky;
    if (text.isEmpty())
        return radky;
    // The two-character break is tried first; otherwise "\r\n" would count as two breaks and add
    // an empty line.
    QStringList radkyTextu = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A line break that ends the text begins no further line.
    if (radkyTextu.last().isEmpty())
        radkyTextu.removeLast();
    for (const QString &radka : std::as_const(radkyTextu)) {
        if (radka.isEmpty()) {
            // The cutting loop yields nothing for an empty line, so its blank row is added here.
            radky.append(QString());
            continue;
        }
        qsizetype zacatek = 0;
        while (zacatek < radka.size()) {
            // A line of 250 units gives rows of 100, 100 and 50. The length stays at least 1, so
            // the loop moves on.
            qsizetype delka = std::min(SirkaRadkyTisku, radka.size() - zacatek);
            // A character written as two code units stays whole on the next row.
            if (delka > 1 && zacatek + delka < radka.size() &&
                radka.at(zacatek + delka - 1).isHighSurrogate())
                --delka;
            radky.append(radka.mid(zacatek, delka));
            zacatek += delka;
        }
    }
    return radky;
}
