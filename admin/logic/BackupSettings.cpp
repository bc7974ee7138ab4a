/*
 * Converts the backup settings to and from the stored items text and checks them before a backup.
 * PolozkyArchivace and ArchivaceZPolozek are a pair: keys, the "X" mark and the cutting of the
 * folder must agree in both.
 */
#include "admin/logic/BackupSettings.h"

#include <QDir>

namespace
{
constexpr int DelkaPolozky = 30;
const QString Zaskrtnuto = QStringLiteral("X");

QString priznak(bool hodnota)
{
    return hodnota ? Zaskrtnuto : QString();
}

int cislo(const QString &text)
{
    // Picks the digits out of any text, with a minus only before the first digit: "30 dní" gives
    // 30, "5-2" gives 52, and a text without digits gives 0.
    QString cislice;
    for (const QChar znak : text)
        if (znak.isDigit() || (znak == u'-' && cislice.isEmpty()))
            cislice += znak;
    return cislice.toInt();
}
} // namespace

QString PolozkyArchivace(const TRec_Archivace &nastaveni)
{
    QString zbytek = nastaveni.cilArchivu.mid(2 * DelkaPolozky);
    QString cil2 = QStringLiteral("Cil2:") + zbytek.left(DelkaPolozky);
    // A folder of 95 characters leaves 35 here, written as one Cil2 of 30 and one of 5; a folder
    // of up to 60 still gets a single empty Cil2.
    for (zbytek = zbytek.mid(DelkaPolozky); !zbytek.isEmpty(); zbytek = zbytek.mid(DelkaPolozky))
        cil2 += QStringLiteral(";Cil2:") + zbytek.left(DelkaPolozky);
    return QStringLiteral("Kontrola:") + priznak(nastaveni.kontrolaDatabaze) +
           QStringLiteral(";Komprimace:") + priznak(nastaveni.komprimaceDatabaze) + QStringLiteral(";Cil:") +
           nastaveni.cilArchivu.left(DelkaPolozky) + QStringLiteral(";Cil1:") +
           nastaveni.cilArchivu.mid(DelkaPolozky, DelkaPolozky) + u';' + cil2 +
           QStringLiteral(";Odstranit:") + priznak(nastaveni.odstranitStareSoubory) +
           QStringLiteral(";Doba_pocet:") + QString::number(nastaveni.dobaPocet) +
           QStringLiteral(";Doba_typ:") + QString::number(static_cast<int>(nastaveni.dobaTyp));
}

TRec_Archivace ArchivaceZPolozek(const std::vector<std::pair<QString, QString>> &polozky)
{
    TRec_Archivace nastaveni;
    QString cil;
    QString cil1;
    QString cil2;
    QString typ;
    int pocet = 0;
    for (const auto &[klic, hodnota] : polozky) {
        if (klic == u"Kontrola")
            nastaveni.kontrolaDatabaze = hodnota == Zaskrtnuto;
        else if (klic == u"Komprimace")
            nastaveni.komprimaceDatabaze = hodnota == Zaskrtnuto;
        else if (klic == u"Odstranit")
            nastaveni.odstranitStareSoubory = hodnota == Zaskrtnuto;
        else if (klic == u"Cil")
            cil = hodnota;
        else if (klic == u"Cil1")
            cil1 = hodnota;
        else if (klic == u"Cil2")
            cil2 += hodnota;
        else if (klic == u"Doba_pocet")
            pocet = cislo(hodnota);
        else if (klic == u"Doba_typ")
            typ = hodnota;
    }
    // Cil2 parts were appended as they came, so the stored order of the items decides the folder.
    nastaveni.cilArchivu = cil + cil1 + cil2;
    nastaveni.dobaPocet = pocet == 0 ? 1 : pocet;
    // A blank unit has to be caught before cislo, which would turn it into 0, a number accepted as
    // a unit below.
    const int jednotka = typ.trimmed().isEmpty() ? -1 : cislo(typ);
    nastaveni.dobaTyp =
        jednotka >= 0 && jednotka <= 2 ? static_cast<JednotkaStari>(jednotka) : JednotkaStari::Zadna;
    return nastaveni;
}

ChybaArchivace KontrolaNastaveniArchivace(const TRec_Archivace &nastaveni)
{
    if (nastaveni.cilArchivu.trimmed().isEmpty())
        return {PoleArchivace::Cil, QStringLiteral("Cílový adresář pro export archivu musí být zadaný!")};
    // QDir takes an empty path for the current directory, so the blank test above must come first.
    if (!QDir(nastaveni.cilArchivu).exists())
        return {PoleArchivace::Cil, QStringLiteral("Cílový adresář pro export archivu neexistuje!")};
    // The age matters only when old files are to be deleted; a negative count read from the items
    // is caught here.
    if (nastaveni.odstranitStareSoubory &&
        (nastaveni.dobaPocet <= 0 || nastaveni.dobaTyp == JednotkaStari::Zadna))
        return {PoleArchivace::Doba, QStringLiteral("Stáří souborů k odstranění musí být vyplněné!")};
    return {};
}
