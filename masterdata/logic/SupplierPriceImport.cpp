#include "masterdata/logic/SupplierPriceImport.h"

#include "core/Cisla.h"
#include "core/Rounding.h"
#include "db/QZ_U_DATA.h"
#include "db/RowLock.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "records/RecordStore.h"

#include <QDir>
#include <QSqlQuery>

namespace
{

constexpr int DelkaOznaceni = 13;
constexpr double SazbaDph = 22;

const QString PodminkaDodavatele = QStringLiteral(" where skupina = 'D' and upper(dodavatel) = upper(?)");

// The supplier's items locked for the transaction and deleted. An item that
// a window holds elsewhere, or one that another transaction has locked,
// makes the price list one in use.
void SmazCenikDodavatele(const QString &zkratka)
{
    const QSqlDatabase spojeni = RecordStore::spojeni();
    const Dialect dialect = TQZ_F_DATA::instance().dialect();
    RowLock::lockTableForWriter(spojeni, Tab_cenik);
    QSqlQuery radky = Sql::exec(spojeni,
                                QStringLiteral("select id from ") + Tab_cenik + PodminkaDodavatele +
                                    dialect.forUpdate() + (dialect.isPostgres() ? QStringLiteral(" nowait") : QString()),
                                {zkratka});
    QList<qint64> ids;
    while (radky.next())
        ids << radky.value(0).toLongLong();
    if (RowLock::isAnyHeldElsewhere(spojeni, Tab_cenik, ids))
        throw VelorError(QStringLiteral("Položku ceníku dodavatele má otevřenu jiný uživatel."));
    if (!ids.isEmpty())
        Sql::exec(spojeni, QStringLiteral("delete from ") + Tab_cenik + PodminkaDodavatele, {zkratka});
}

// Items of the supplier that repeat the supplier, manufacturer and code of
// another are removed, every copy; the own and discount items that share
// them stay. The step may fail without stopping the import.
void OdstranDuplicity(const QString &zkratka, const PrubehImportuCeniku &prubeh)
{
    const QSqlDatabase spojeni = RecordStore::spojeni();
    Savepoint krok(spojeni);
    try {
        QSqlQuery klice = Sql::exec(spojeni,
                                    QStringLiteral("select vyrobce, cvyr from ") + Tab_cenik + PodminkaDodavatele +
                                        QStringLiteral(" group by dodavatel, vyrobce, cvyr having count(*) >= 2"),
                                    {zkratka});
        bool jsou = false;
        while (klice.next()) {
            jsou = true;
            prubeh.krok();
        }
        if (jsou)
            Sql::exec(spojeni,
                      QStringLiteral("delete from ") + Tab_cenik + PodminkaDodavatele +
                          QStringLiteral(" and exists (select 1 from ") + Tab_cenik +
                          QStringLiteral(" d where d.skupina = 'D' and d.dodavatel = ") + Tab_cenik +
                          QStringLiteral(".dodavatel and coalesce(d.vyrobce, '') = coalesce(") + Tab_cenik +
                          QStringLiteral(".vyrobce, '') and d.cvyr = ") + Tab_cenik + QStringLiteral(".cvyr and d.id <> ") +
                          Tab_cenik + QStringLiteral(".id)"),
                      {zkratka});
        krok.release();
    } catch (const VelorError &) {
        // Ignored: the savepoint's destructor undoes the step alone.
    }
}

// Whether a text fits its column of the price list.
bool VejdeSe(const QString &text, const QString &sloupec)
{
    const Schema::Column *popis = RowIO::table(Tab_cenik).column(sloupec);
    return !popis || popis->width <= 0 || text.size() <= popis->width;
}

// RoundTo(price / 100 * (100 + percentage), -2), on the exact decimal
// values: a price ending in half a cent goes to the even cent. A product
// beyond what money holds fails, and the plain price stands.
Money NakupniCena(Money cena, Money procento)
{
    constexpr qint64 Sto = 100 * Money::Scale;
    qint64 soucin = 0;
    if (__builtin_mul_overflow(cena.raw(), Sto + procento.raw(), &soucin))
        return cena;
    // The product is in ten-thousandths times Sto; its hundredths are exact
    // in long double, halves included.
    const long double setiny = roundHalfEven(static_cast<long double>(soucin) / (Sto * (Money::Scale / 100)));
    return Money::fromRaw(static_cast<qint64>(setiny) * (Money::Scale / 100));
}

} // namespace

ChybaImportuCeniku::ChybaImportuCeniku(int cislo, const QString &detail)
    : VelorError(QString(), detail.isEmpty() ? TextChybyImportu(cislo) : detail), m_cislo(cislo)
{
}

QString TextChybyImportu(int cislo)
{
    switch (cislo) {
    case 1:
        return QStringLiteral("Ceník je prázdný!");
    case 2:
        return QStringLiteral("Zvolený soubor není ceníkem, nebo není přístupný pro čtení!");
    case 3:
        return QStringLiteral("Ceník je používán, nelze s ním pracovat!");
    case 4:
        return QStringLiteral("Při importu ceníku došlo k chybě, soubor neobsahuje validní data!");
    default:
        return QStringLiteral("Import ceníku byl zrušen uživatelem!");
    }
}

QString UpravOznaceni(const QString &kod)
{
    QString upraveny = kod;
    for (QChar znak : {QChar(u' '), QChar(u'-'), QChar(u'.'), QChar(u',')}) {
        if (upraveny.size() <= DelkaOznaceni)
            break;
        upraveny.remove(znak);
    }
    return upraveny;
}

JednotkyCiselniku NactiJednotky()
{
    JednotkyCiselniku jednotky;
    QSqlQuery kody = Sql::exec(RecordStore::spojeni(),
                               QStringLiteral("select kod from ") + Tab_cis03 + QStringLiteral(" order by id"));
    while (kody.next()) {
        const QString kod = kody.value(0).toString();
        const QString klic = kod.trimmed().toLower();
        if (!jednotky.contains(klic))
            jednotky.insert(klic, kod);
    }
    return jednotky;
}

std::optional<TCenik> PolozkaZRadku(const SupplierRow &radek, const NastaveniImportu &nastaveni,
                                    const JednotkyCiselniku &jednotky)
{
    const QString kod = UpravOznaceni(radek.code);
    const QString textCeny = radek.price.trimmed().isEmpty() ? QStringLiteral("0") : radek.price;
    // The price is read with the program's Czech number settings.
    const std::optional<Money> cena = CzechNumberText::parse(textCeny);
    if (!cena || kod.isEmpty() || kod.size() > DelkaOznaceni || radek.name.isEmpty())
        return std::nullopt;

    TCenik veta;
    veta.Init();
    veta.cvyr = kod;
    veta.nvyr = radek.name;
    veta.vyrobce = radek.manufacturer.toUpper();
    veta.dodavatel = nastaveni.zkratka;
    veta.skupina = QStringLiteral("D");
    veta.druh = QStringLiteral("S");
    veta.mj = jednotky.value(radek.unit.trimmed().toLower());
    veta.dph = SazbaDph;
    veta.kc_nakup = NakupniCena(*cena, nastaveni.nakup);
    veta.kc_vyrob = veta.kc_nakup;
    veta.kc_prodej = *cena;
    Money *ceny[] = {&veta.cena1, &veta.cena2, &veta.cena3, &veta.cena4, &veta.cena5};
    for (size_t n = 0; n < nastaveni.ceny.size(); ++n)
        *ceny[n] = nastaveni.ceny[n];
    // A value that its column cannot hold would be cut by one engine and
    // refused by the other: both refuse it here.
    if (!VejdeSe(veta.nvyr, QStringLiteral("nvyr")) || !VejdeSe(veta.vyrobce, QStringLiteral("vyrobce")) ||
        !VejdeSe(veta.dodavatel, QStringLiteral("dodavatel")))
        throw ChybaImportuCeniku(4, QStringLiteral("Hodnota položky %1 je delší než její sloupec.").arg(kod));
    return veta;
}

void ImportujCenik(const QString &soubor, const NastaveniImportu &nastaveni, const PrubehImportuCeniku &prubeh)
{
    std::unique_ptr<SupplierPriceSource> zdroj;
    try {
        zdroj = openSupplierPriceSource(nastaveni.druh, soubor);
    } catch (const VelorError &chyba) {
        throw ChybaImportuCeniku(2, chyba.zprava());
    }
    if (zdroj->rowCount() == 0)
        throw ChybaImportuCeniku(1);
    prubeh.zacatek(2 * zdroj->rowCount());

    std::optional<Transakce> transakce;
    JednotkyCiselniku jednotky;
    try {
        transakce.emplace();
        SmazCenikDodavatele(nastaveni.zkratka);
        jednotky = NactiJednotky();
    } catch (const VelorError &chyba) {
        throw ChybaImportuCeniku(3, chyba.zprava());
    }
    const QString nazevSouboru = QDir::toNativeSeparators(soubor);
    // A row the file cannot hold fails naming the file; the source names the row.
    const auto dalsiRadek = [&zdroj, &nazevSouboru](SupplierRow &radek) {
        try {
            return zdroj->next(radek);
        } catch (const VelorError &chyba) {
            throw ChybaImportuCeniku(4, QStringLiteral("Soubor %1: %2").arg(nazevSouboru, chyba.zprava()));
        }
    };
    try {
        SupplierRow radek;
        int zapsano = 0;
        while (dalsiRadek(radek)) {
            if (std::optional<TCenik> veta = PolozkaZRadku(radek, nastaveni, jednotky)) {
                veta->Zapis(AkceNew);
                ++zapsano;
            }
            if (prubeh.krok())
                throw ChybaImportuCeniku(5);
        }
        // A file of another form (another separator, UTF-16, prices that
        // are no numbers) skips every row: it must not empty the supplier's
        // price list.
        if (zapsano == 0)
            throw ChybaImportuCeniku(1, QStringLiteral("Ze souboru %1 nelze načíst žádný z %2 řádků "
                                                       "(kód, název a cena).")
                                            .arg(nazevSouboru)
                                            .arg(zdroj->rowCount()));
    } catch (const ChybaImportuCeniku &) {
        throw;
    } catch (const VelorError &chyba) {
        throw ChybaImportuCeniku(4, chyba.zprava());
    }
    OdstranDuplicity(nastaveni.zkratka, prubeh);
    try {
        transakce->commit();
    } catch (const VelorError &chyba) {
        throw ChybaImportuCeniku(4, chyba.zprava());
    }
}

void ZrusCenikDodavatele(const QString &zkratka)
{
    try {
        Transakce transakce;
        SmazCenikDodavatele(zkratka);
        transakce.commit();
    } catch (const VelorError &chyba) {
        throw ChybaImportuCeniku(3, chyba.zprava());
    }
}
