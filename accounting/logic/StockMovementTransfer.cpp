/*
 * Sums a period's stock movements by account pair and turns the sums into tab-separated lines of
 * text. SoucetPohybuNaUcty loads two lookup tables, runs both movement tables through one Summing
 * object and takes its sorted result. stockTransferLines makes a debit and a credit line of each
 * sum, and ZapisPrevodPohybu writes the lines to disk. These three steps share no state: the
 * caller hands the result of one to the next. A movement without an entry in code list 9 or in the
 * account map drops out with no message.
 */
#include "accounting/logic/StockMovementTransfer.h"

#include "core/VelorError.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "output/FixedWidth.h"
#include "output/TransferFile.h"
#include "services/PriceListJoin.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>

namespace
{
// The debit and the credit account of one map row, each as a synthetic and an analytic number; 0
// and 0 mean that the side has no account.
struct AccountMapRow {
    qint64 mdSu = 0, mdAu = 0, dalSu = 0, dalAu = 0;
};

// An issue is a movement code of 50 or more.
constexpr qint64 PrvniVydej = 50;

// Keeps the two lookup tables unchanged and gathers the sums in a list, in the order their keys
// first turn up; the stable sort in result() relies on that order for equal keys.
class Summing
{
public:
    Summing(QHash<qint64, qint64> realizace, QHash<QPair<qint64, qint64>, AccountMapRow> mapa)
        : m_realizace(std::move(realizace)), m_mapa(std::move(mapa))
    {
    }

    // A receipt books its purchase amount under its own code. An issue books the sale amount under
    // its own code and then the difference under its realisation code: with code 60 and
    // realisation code 75, kcProdej goes to 60 and kcRozdil to 75.
    void movement(qint64 stredisko, qint64 pohyb, qint64 vykon, qint64 ucetZasob, qint64 zakazka, Money kcNakup,
                  Money kcProdej, Money kcRozdil)
    {
        const bool vydej = pohyb >= PrvniVydej;
        // An issue to an order of the first thousand is that order's performance.
        if (vydej && zakazka != 0 && zakazka < 1000)
            vykon = zakazka;
        // The scaling comes after the order has replaced the performance, so that both kinds are
        // scaled alike: an issue to order 250 gives 250000.
        vykon *= 1000;
        // Receipts have to be in code list 9 too, although their realisation code is not used.
        if (!m_realizace.contains(pohyb))
            return;
        const auto radek = m_mapa.constFind({pohyb, ucetZasob});
        if (radek == m_mapa.cend())
            return;
        if (!vydej) {
            add(*radek, stredisko, vykon, pohyb, kcNakup);
            return;
        }
        add(*radek, stredisko, vykon, pohyb, kcProdej);
        const qint64 kodRealizace = m_realizace.value(pohyb);
        const auto radekRealizace = m_mapa.constFind({kodRealizace, ucetZasob});
        // The realisation code is looked up with the same stock account. Where the code is 0 or
        // has no map row, the sale amount booked above stands alone.
        if (kodRealizace != 0 && radekRealizace != m_mapa.cend())
            add(*radekRealizace, stredisko, vykon, kodRealizace, kcRozdil);
    }

    QList<SoucetNaUctech> result()
    {
        std::stable_sort(m_soucty.begin(), m_soucty.end(), [](const SoucetNaUctech &a, const SoucetNaUctech &b) {
            return std::tie(a.stredisko, a.vykon, a.pohyb) < std::tie(b.stredisko, b.vykon, b.pohyb);
        });
        return m_soucty;
    }

private:
    // A side whose account is 0 takes no text and no amount; with both
    // sides 0 nothing is added.
    void add(const AccountMapRow &radek, qint64 stredisko, qint64 vykon, qint64 pohyb, Money castka)
    {
        // Synthetic 504 and analytic 1 give "504001"; two zeros give "000000", which reads as 0
        // and so counts as no account.
        const QString mdText = stockAccountText(radek.mdSu, radek.mdAu);
        const QString dalText = stockAccountText(radek.dalSu, radek.dalAu);
        const bool maMd = mdText.toLongLong() != 0;
        const bool maDal = dalText.toLongLong() != 0;
        const Money kcMd = maMd ? castka : Money();
        const Money kcDal = maDal ? castka : Money();
        // A zero amount ends here as well, so it never starts a sum of its own.
        if (kcMd.isZero() && kcDal.isZero())
            return;
        const QString md = maMd ? mdText : QString();
        const QString dal = maDal ? dalText : QString();
        // The account texts belong to the key, so one movement code can have several sums in the
        // same centre and performance.
        auto soucet = std::find_if(m_soucty.begin(), m_soucty.end(), [&](const SoucetNaUctech &s) {
            return s.md == md && s.dal == dal && s.stredisko == stredisko && s.vykon == vykon && s.pohyb == pohyb;
        });
        if (soucet == m_soucty.end()) {
            m_soucty.append({md, dal, stredisko, vykon, pohyb, kcMd, kcDal});
            return;
        }
        // Sums of one key have the same sides filled, so a side without an account receives zero
        // each time and stays zero.
        soucet->kcMd += kcMd;
        soucet->kcDal += kcDal;
    }

    QHash<qint64, qint64> m_realizace; // code list 9: movement code to its realisation code
    QHash<QPair<qint64, qint64>, AccountMapRow> m_mapa;
    QList<SoucetNaUctech> m_soucty;
};

QHash<qint64, qint64> readRealisationCodes(const QSqlDatabase &db)
{
    QHash<qint64, qint64> realizace;
    QSqlQuery q = Sql::exec(db, QStringLiteral("select kod, pohyb_realizace from ") + Tab_cis09);
    while (q.next())
        realizace.insert(q.value(0).toLongLong(), q.value(1).toLongLong());
    return realizace;
}

QHash<QPair<qint64, qint64>, AccountMapRow> readMapByStockAccount(const QSqlDatabase &db)
{
    QHash<QPair<qint64, qint64>, AccountMapRow> mapa;
    // Sorting by id within a code and stock account makes the row with the lowest id the one that
    // is kept.
    QSqlQuery q = Sql::exec(db, QStringLiteral("select pohyb, ucet_zasob, md_su, md_au, dal_su, dal_au from ") +
                                    Tab_cis16 + QStringLiteral(" order by pohyb, ucet_zasob, id"));
    while (q.next()) {
        const QPair<qint64, qint64> klic{q.value(0).toLongLong(), q.value(1).toLongLong()};
        // The first row of a code and stock account serves.
        if (!mapa.contains(klic))
            mapa.insert(klic, {q.value(2).toLongLong(), q.value(3).toLongLong(), q.value(4).toLongLong(),
                               q.value(5).toLongLong()});
    }
    return mapa;
}

void sumMovements(const QSqlDatabase &db, const QString &tabulka, const QString &obdobi, Summing &soucty)
{
    // The left joins keep movements that have no price-list item or calculation; their performance
    // is NULL and reads as 0. The order by poh.id fixes the order in which new sums are made.
    QSqlQuery q = Sql::exec(
        db,
        QStringLiteral("select poh.stredisko, poh.pohyb, kal.vykon, poh.ucet_zasob, poh.zakazka, poh.kc_nakup, "
                       "poh.kc_prodej, poh.kc_rozdil from ") +
            tabulka + QStringLiteral(" as poh left join ") + Tab_cenik + QStringLiteral(" as cen on (") +
            priceListJoin(QStringLiteral("cen"), QStringLiteral("poh")) + QStringLiteral(") left join ") +
            Tab_kalkulace + QStringLiteral(" as kal on (kal.kalkulace = cen.kalk) where poh.obdobi = ? order by poh.id"),
        {obdobi.toLongLong()});
    while (q.next())
        soucty.movement(q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                        q.value(3).toLongLong(), q.value(4).toLongLong(), Money::fromSql(q.value(5)),
                        Money::fromSql(q.value(6)), Money::fromSql(q.value(7)));
}

// A field of the file: the value fitted as the reader of the file knows it
// (a value as long as its field or longer is trimmed and cut, not padded).
QString field(const QString &value, int width, FieldAlignment alignment = FieldAlignment::Left)
{
    return fitToWidthAsRead(value, width, alignment) + u'\t';
}

// The first two of the last five digits of a centre ("93" of 9300).
QString centreMark(qint64 stredisko)
{
    // Shorter numbers are taken whole, so 9300 gives "93", while 129300 is first cut to 29300 and
    // gives "29".
    return QString::number(stredisko).right(5).left(2);
}

// The first amount is that of the line's own side, the second that of the other. A sum with 100 on
// debit and no credit account gives a debit line with 100 and 0, and a credit line with an empty
// account, 0 and 100.
QString line(const SoucetNaUctech &s, const QString &posledniDen, bool debet)
{
    const QString stredisko = centreMark(s.stredisko);
    // The order of the fields is the file's format. The last one holds exactly a two-digit code,
    // as "60 - pohyb" has ten characters; a longer code is cut.
    return field(QStringLiteral("500"), 3) + field(posledniDen, 10) + field(QStringLiteral("ref"), 3) +
           field(QStringLiteral("dřevařská výroba"), 16) + field(debet ? s.md : s.dal, 6) +
           field(debet ? QStringLiteral("M") : QStringLiteral("D"), 1) + field(QStringLiteral("Nx"), 2) +
           field(QStringLiteral("CZK"), 3) +
           field(transferNumber(debet ? s.kcMd : s.kcDal, 2), 12, FieldAlignment::Right) +
           field(transferNumber(debet ? s.kcDal : s.kcMd, 2), 12, FieldAlignment::Right) +
           field(QStringLiteral(" 0"), 2) + field(QStringLiteral(" "), 1) + field(QStringLiteral(" "), 1) +
           field(stredisko, 2) + field(QString::number(s.vykon), 6) + field(QStringLiteral(" "), 1) +
           field(stredisko, 2) + field(QString::number(s.pohyb) + QStringLiteral(" - pohyb"), 10, FieldAlignment::Right);
}
} // namespace

QString stockAccountText(qint64 synteticky, qint64 analyticky)
{
    return QStringLiteral("%1%2")
        .arg(synteticky, 3, 10, QLatin1Char('0'))
        .arg(analyticky, 3, 10, QLatin1Char('0'));
}

QList<SoucetNaUctech> SoucetPohybuNaUcty(const QSqlDatabase &db, const QString &obdobi)
{
    QHash<qint64, qint64> realizace = readRealisationCodes(db);
    QHash<QPair<qint64, qint64>, AccountMapRow> mapa = readMapByStockAccount(db);
    if (realizace.isEmpty() || mapa.isEmpty())
        return {};
    // Both movement tables go into the same object, so goods and timber with equal keys end up in
    // one sum.
    Summing soucty(std::move(realizace), std::move(mapa));
    sumMovements(db, Tab_pohyby, obdobi, soucty);
    sumMovements(db, Tab_rpohyby, obdobi, soucty);
    return soucty.result();
}

QStringList stockTransferLines(const QList<SoucetNaUctech> &soucty, const QDate &posledniDen)
{
    const QString den = transferDate(posledniDen);
    QStringList radky;
    for (const SoucetNaUctech &s : soucty)
        radky << line(s, den, true) << line(s, den, false);
    return radky;
}

void ZapisPrevodPohybu(const QString &path, const QStringList &radky)
{
    TransferFileWriter soubor(path);
    for (const QString &radek : radky)
        soubor.writeLine(radek);
    // Only a failure to complete the file gets the closing message, with the original text passed
    // along; errors from opening or writing leave unchanged, before commit is reached.
    try {
        soubor.commit();
    } catch (const VelorError &chyba) {
        throw VelorError(ChybaZavreniSouboru, chyba.zprava());
    }
}
