/*
 * Posts invoices on accounts by the account map and writes the result as text lines. Rozuctovani
 * reads the selected invoices, feeds them one by one to an Allocation, which collects account rows
 * in m_ucty, and takes rows and lines from result() at the end. The layout decides the selection,
 * the amounts a map row yields and the moment the lines are made: the report writes them while
 * posting, the two file layouts only after sorting and merging.
 */
#include "accounting/logic/InvoiceAllocation.h"

#include "db/Dialect.h"
#include "db/Sql.h"
#include "db/Tabulky.h"

#include <QDir>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace
{
// An invoice with four rate slots: the entries of kc, kcDph and dph with the same index belong
// together.
struct AllocatedInvoice {
    qint64 stredisko = 0, cisfa = 0, dodlist = 0, pohyb = 0;
    QString prijemce, ico, dic;
    QDate datVys, datSpla, datDph;
    Money kc[4], kcDph[4];
    double dph[4] = {};
    Money kcCelkem, kcZaokr;
};

// One row of the account map. readAllocationMap fills it by position, so the members and its
// select list change together. A 0 in mdSu or dalSu means that post() writes nothing on that side.
struct AllocationMapRow {
    qint64 ucetZasob = 0, pomkod = 0, uctovani = 0;
    QString kalkulace;
    double dph = 0;
    qint64 mdSu = 0, mdAu = 0;
    QString mdZnamenko;
    qint64 dalSu = 0, dalAu = 0;
    QString dalZnamenko;
};

QDate allocationDate(const QVariant &value)
{
    return value.isNull() ? QDate() : Dialect::readDateTime(value).date();
}

QString dayText(const QDate &datum)
{
    return datum.isValid() ? datum.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QList<AllocatedInvoice> readAllocatedInvoices(const QSqlDatabase &db, TvarRozuctovani tvar,
                                              const KriteriaRozuctovani &kriteria)
{
    const Dialect dialect = Dialect::of(db);
    QString sql = QStringLiteral(
        "select fak.stredisko, fak.cisfa, fak.dodlist, fak.pohyb, fak.prijemce, fak.ico, fak.dat_vys, fak.dat_spla, "
        "fak.dat_dph, fak.kc0, fak.kc1, fak.kc2, fak.kc3, fak.kc_dph0, fak.kc_dph1, fak.kc_dph2, fak.kc_dph3, "
        "fak.dph0, fak.dph1, fak.dph2, fak.dph3, fak.kc_celkem, fak.kc_zaokr, ");
    // Only the transfer prints a VAT number; the two nulls keep columns 23 and 24 in place for the
    // reading below.
    sql += tvar == TvarRozuctovani::Prevod ? QStringLiteral("par.drc, par.drc_s") : QStringLiteral("null, null");
    sql += QStringLiteral(" from ") + Tab_faktury + QStringLiteral(" as fak ");
    if (tvar == TvarRozuctovani::Prevod)
        sql += QStringLiteral("left join ") + Tab_partneri +
               QStringLiteral(" as par on (par.ico = fak.ico and par.orgj = fak.orgj) ");
    sql += QStringLiteral("where coalesce(fak.znak, '') <> '!'");
    // The issue dates are whole days: up to the start of the day after the last.
    const auto dateRange = [&](QVariantList &hodnoty) {
        sql += QStringLiteral(" and fak.dat_vys >= ? and fak.dat_vys < ?");
        hodnoty << dialect.dateTimeValue(QDateTime(kriteria.od, QTime(0, 0)))
                << dialect.dateTimeValue(QDateTime(kriteria.doDne.addDays(1), QTime(0, 0)));
    };
    QVariantList hodnoty;
    if (tvar == TvarRozuctovani::DruhyTvar) {
        // An invoice number rules alone: the dates and the IČO are looked at only when it is 0.
        if (kriteria.faktura != 0) {
            sql += QStringLiteral(" and fak.cisfa = ?");
            hodnoty << kriteria.faktura;
        } else {
            if (kriteria.od.isValid())
                dateRange(hodnoty);
            if (kriteria.ico != 0) {
                sql += QStringLiteral(" and fak.ico = ?");
                hodnoty << kriteria.ico;
            }
        }
        sql += QStringLiteral(" order by fak.cisfa, fak.id");
    } else {
        sql += QStringLiteral(" and fak.obdobi = ?");
        hodnoty << kriteria.obdobi.toLongLong();
        dateRange(hodnoty);
        sql += QStringLiteral(" order by fak.stredisko, fak.cisfa, fak.dodlist, fak.id");
    }
    QSqlQuery q = Sql::exec(db, sql, hodnoty);
    QList<AllocatedInvoice> faktury;
    while (q.next()) {
        AllocatedInvoice f;
        f.stredisko = q.value(0).toLongLong();
        f.cisfa = q.value(1).toLongLong();
        f.dodlist = q.value(2).toLongLong();
        f.pohyb = q.value(3).toLongLong();
        f.prijemce = q.value(4).toString();
        f.ico = q.value(5).toString();
        f.datVys = allocationDate(q.value(6));
        f.datSpla = allocationDate(q.value(7));
        f.datDph = allocationDate(q.value(8));
        for (int i = 0; i < 4; ++i) {
            f.kc[i] = Money::fromSql(q.value(9 + i));
            f.kcDph[i] = Money::fromSql(q.value(13 + i));
            f.dph[i] = q.value(17 + i).toDouble();
        }
        f.kcCelkem = Money::fromSql(q.value(21));
        f.kcZaokr = Money::fromSql(q.value(22));
        // The partner's group VAT number when it has one.
        const QString drcS = q.value(24).toString().trimmed();
        f.dic = drcS.isEmpty() ? q.value(23).toString() : drcS;
        faktury.append(f);
    }
    return faktury;
}

// The order by id fixes the order of posting. A code without map rows gives an empty list, and the
// invoice then adds nothing. The signs are trimmed because they are compared with a bare "-" or
// "+".
QList<AllocationMapRow> readAllocationMap(const QSqlDatabase &db, qint64 pohyb)
{
    QSqlQuery q = Sql::exec(db,
                            QStringLiteral("select ucet_zasob, pomkod, uctovani, kalkulace, dph, md_su, md_au, "
                                           "md_znamenko, dal_su, dal_au, dal_znamenko from ") +
                                Tab_cis16 + QStringLiteral(" where pohyb = ? order by id"),
                            {pohyb});
    QList<AllocationMapRow> mapa;
    while (q.next())
        mapa.append({q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong(),
                     q.value(3).toString(), q.value(4).toDouble(), q.value(5).toLongLong(), q.value(6).toLongLong(),
                     q.value(7).toString().trimmed(), q.value(8).toLongLong(), q.value(9).toLongLong(),
                     q.value(10).toString().trimmed()});
    return mapa;
}

bool sameRate(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// Collects the account rows of one run. invoice() is called for each invoice, then result() once:
// in the file layouts a second call would add the lines to m_radky again.
class Allocation
{
public:
    Allocation(const QSqlDatabase &db, TvarRozuctovani tvar, const QString &obdobi)
        : m_db(db), m_tvar(tvar), m_obdobi(obdobi)
    {
    }

    void invoice(const AllocatedInvoice &f)
    {
        for (const AllocationMapRow &radek : readAllocationMap(m_db, f.pohyb))
            for (const Money castka : amounts(f, radek))
                post(f, radek, castka);
    }

    VysledekRozuctovani result()
    {
        // The sort brings together the rows that mergeCreditRows() joins, as that compares only
        // neighbours. Being stable, it keeps rows with equal keys in the order of posting. The
        // report's lines are already written by now and are not reordered.
        std::stable_sort(m_ucty.begin(), m_ucty.end(), [](const UcetRozuctovani &a, const UcetRozuctovani &b) {
            return std::tie(a.cisfa, a.su, a.au) < std::tie(b.cisfa, b.su, b.au);
        });
        if (m_tvar != TvarRozuctovani::Sestava) {
            mergeCreditRows();
            for (const UcetRozuctovani &u : std::as_const(m_ucty))
                m_radky << (m_tvar == TvarRozuctovani::Prevod ? transferLine(u, u.md.isZero() ? u.dal : u.md, true)
                                                              : secondLayoutLine(u));
        }
        return {m_ucty, m_radky};
    }

private:
    // The amounts a map row takes of an invoice, by its kind.
    QList<Money> amounts(const AllocatedInvoice &f, const AllocationMapRow &radek) const
    {
        const bool sestava = m_tvar == TvarRozuctovani::Sestava;
        // Kinds 1 to 3 give one purchase sum in the file layouts; in the report 1 and 2 give
        // nothing and 3 an amount per movement. Kind 4 is the sum of the four kc slots, 5 the tax
        // of one rate, 6 the invoice total, 7 the kc_rozdil of each movement and 8 the rounding.
        // An empty list means no posting, which is also the answer to an unknown kind.
        switch (radek.pomkod) {
        case 1:
        case 2:
            return sestava ? QList<Money>{} : QList<Money>{purchaseSum(f, radek)};
        case 3:
            return sestava ? movementValues(f, QStringLiteral("kc_nakup")) : QList<Money>{purchaseSum(f, radek)};
        case 4:
            return {f.kc[0] + f.kc[1] + f.kc[2] + f.kc[3]};
        case 5:
            // The first slot with the row's rate counts: with dph 21 and slots 0, 12, 21, 0 the
            // amount is kcDph[2].
            for (int i = 0; i < 4; ++i)
                if (sameRate(f.dph[i], radek.dph))
                    return {f.kcDph[i]};
            return {};
        case 6:
            return {f.kcCelkem};
        case 7:
            return movementValues(f, QStringLiteral("kc_rozdil"));
        case 8:
            if (sestava)
                return {};
            // The credit sign picks the map row that fits the direction of the rounding. A
            // rounding of -0.40 on a "-" row is passed on as 0.40; without a debit sign post()
            // then puts 0.40 on the debit account and -0.40 on the credit account.
            if (f.kcZaokr < Money() && radek.dalZnamenko == QLatin1String("-"))
                return {-f.kcZaokr};
            if (f.kcZaokr > Money() && radek.dalZnamenko == QLatin1String("+"))
                return {f.kcZaokr};
            return {};
        default:
            return {};
        }
    }

    // The purchase value of the delivery note's movements, components left
    // out, on the row's stock account (0 any, 1 below 2, else that one).
    Money purchaseSum(const AllocatedInvoice &f, const AllocationMapRow &radek) const
    {
        QString sql = QStringLiteral("select sum(kc_nakup) from ") + Tab_pohyby +
                      QStringLiteral(" where dodlist = ? and coalesce(komponenta, '') <> 'K'");
        QVariantList hodnoty{f.dodlist};
        if (radek.ucetZasob == 1) {
            sql += QStringLiteral(" and ucet_zasob < 2");
        } else if (radek.ucetZasob != 0) {
            sql += QStringLiteral(" and ucet_zasob = ?");
            hodnoty << radek.ucetZasob;
        }
        if (m_tvar == TvarRozuctovani::DruhyTvar) {
            sql += QStringLiteral(" and pohyb = ?");
            hodnoty << f.pohyb;
        }
        return Money::fromSql(Sql::value(m_db, sql, hodnoty));
    }

    // One value of each movement of the delivery note (the second layout:
    // of the invoice's own code).
    QList<Money> movementValues(const AllocatedInvoice &f, const QString &sloupec) const
    {
        // sloupec goes into the SQL text as it stands, so it must be a fixed column name. Unlike
        // purchaseSum(), this sets no condition on the stock account or on components.
        QString sql = QStringLiteral("select ") + sloupec + QStringLiteral(" from ") + Tab_pohyby +
                      QStringLiteral(" where dodlist = ?");
        QVariantList hodnoty{f.dodlist};
        if (m_tvar == TvarRozuctovani::DruhyTvar) {
            sql += QStringLiteral(" and pohyb = ?");
            hodnoty << f.pohyb;
        }
        QSqlQuery q = Sql::exec(m_db, sql + QStringLiteral(" order by id"), hodnoty);
        QList<Money> castky;
        while (q.next())
            castky << Money::fromSql(q.value(0));
        return castky;
    }

    // One running amount: negated by the debit sign on the debit row, then
    // by the credit sign on the credit row. The report writes a line of the
    // last row posted.
    void post(const AllocatedInvoice &f, const AllocationMapRow &radek, Money castka)
    {
        // A zero amount is dropped for both sides. The rest of the class relies on this, because a
        // zero md is how the merge and the lines tell a credit row from a debit row.
        if (castka.isZero())
            return;
        // Appending can move the rows of the list, so the pointer is taken anew after the second
        // append.
        const UcetRozuctovani *posledni = nullptr;
        if (radek.mdSu != 0) {
            if (radek.mdZnamenko == QLatin1String("-"))
                castka = -castka;
            m_ucty.append(row(f, radek, radek.mdSu, radek.mdAu));
            m_ucty.last().md = castka;
            posledni = &m_ucty.last();
        }
        if (radek.dalSu != 0) {
            // castka already carries the debit sign here: 100 with "-" on both sides is posted as
            // -100 debit and 100 credit.
            if (radek.dalZnamenko == QLatin1String("-"))
                castka = -castka;
            m_ucty.append(row(f, radek, radek.dalSu, radek.dalAu));
            m_ucty.last().dal = castka;
            posledni = &m_ucty.last();
        }
        // A map row with neither account writes no line.
        if (m_tvar == TvarRozuctovani::Sestava && posledni)
            m_radky << transferLine(*posledni, castka, false);
    }

    static UcetRozuctovani row(const AllocatedInvoice &f, const AllocationMapRow &radek, qint64 su, qint64 au)
    {
        UcetRozuctovani u;
        u.stredisko = f.stredisko;
        u.prijemce = f.prijemce;
        u.cisfa = f.cisfa;
        u.su = su;
        u.au = au;
        u.datVys = f.datVys;
        u.datSpla = f.datSpla;
        u.datDph = f.datDph;
        u.ico = f.ico;
        u.uctovani = radek.uctovani;
        u.kalkulace = radek.kalkulace;
        u.dic = f.dic;
        return u;
    }

    // A credit row after a credit row of the same invoice and accounts
    // joins it; debit rows stay apart.
    void mergeCreditRows()
    {
        QList<UcetRozuctovani> sloucene;
        for (const UcetRozuctovani &u : std::as_const(m_ucty)) {
            const bool dal = u.md.isZero();
            if (dal && !sloucene.isEmpty()) {
                UcetRozuctovani &pred = sloucene.last();
                // Credits of 100 and 50 on the same accounts of one invoice become one row of 150,
                // with the other fields of the first. A debit row sorted between them keeps them
                // apart, as only the last row written is compared.
                if (pred.md.isZero() && pred.cisfa == u.cisfa && pred.su == u.su && pred.au == u.au) {
                    pred.dal += u.dal;
                    continue;
                }
            }
            sloucene.append(u);
        }
        m_ucty = sloucene;
    }

    // The letter comes from the map row's booking side and not from the column the amount stands
    // in, so the debit and credit rows of one map row carry the same letter.
    static QString side(const UcetRozuctovani &u)
    {
        if (u.uctovani == 3)
            return QStringLiteral("M");
        if (u.uctovani == 2)
            return QStringLiteral("D");
        return {};
    }

    // The line of the allocation file; the report's line ends after the
    // 26th field.
    QString transferLine(const UcetRozuctovani &u, Money castka, bool cely)
    {
        const QString rok = m_obdobi.left(4);
        // Padding to five digits lets the cuts below hit fixed places: centre 1203 becomes "01203"
        // and is written as 1 and 203. On account 343 a 1 stands in place of the first part.
        const QString stredisko = QStringLiteral("%1").arg(u.stredisko, 5, 10, QLatin1Char('0'));
        // The number is the count of lines so far plus one, so a line has to be appended before
        // the next one is built.
        const QString cislo = QString::number(m_radky.size() + 1);
        QStringList pole{rok,
                         rok,
                         QString::number(m_obdobi.mid(4, 2).toInt()),
                         QStringLiteral("5"),
                         QStringLiteral("4"),
                         QString::number(u.cisfa),
                         dayText(u.datVys),
                         side(u),
                         QString::number(u.su),
                         QString::number(u.au),
                         QStringLiteral("0"),
                         u.su == 343 ? QStringLiteral("1") : QString::number(stredisko.left(2).toInt()),
                         QString::number(stredisko.mid(2, 3).toInt()),
                         allocationAmount(castka),
                         u.su == 311 ? QStringLiteral("4") : QString(),
                         QString::number(u.cisfa),
                         dayText(u.datSpla),
                         u.uctovani == 3 ? u.prijemce.left(30).trimmed() : QString(),
                         u.ico,
                         u.kalkulace.left(4),
                         QStringLiteral("0"),
                         cislo,
                         cislo,
                         QString(),
                         QString(),
                         QString()};
        if (cely)
            pole << QString() << QString::number(u.cisfa) << dayText(u.datDph) << u.dic;
        return pole.join(u'|') + u'|';
    }

    static QString secondLayoutLine(const UcetRozuctovani &u)
    {
        return QStringList{QString::number(u.cisfa),
                           dayText(u.datVys),
                           side(u),
                           QString::number(u.su),
                           QString::number(u.au),
                           allocationAmount(u.md.isZero() ? u.dal : u.md),
                           QString::number(u.cisfa),
                           dayText(u.datSpla),
                           u.ico,
                           u.uctovani == 3 ? u.prijemce.left(30).trimmed() : QString()}
            .join(QStringLiteral("; "));
    }

    QSqlDatabase m_db;
    TvarRozuctovani m_tvar;
    QString m_obdobi;
    QList<UcetRozuctovani> m_ucty;
    QStringList m_radky;
};
} // namespace

QString allocationAmount(Money castka)
{
    // The sign is set aside so that the digits are split from a positive number. 2.5 is held as
    // 25000, which gives 250 hundredths, then "2" and "50"; for 0.07 the padding turns 7 into
    // "07".
    const Money absolutni = (castka < Money() ? -castka : castka).rounded(2);
    const qint64 setiny = absolutni.raw() / 100; // four decimals held
    return (castka < Money() ? QStringLiteral("-") : QString()) + QString::number(setiny / 100) +
           QStringLiteral("%1").arg(setiny % 100, 2, 10, QLatin1Char('0'));
}

QDate prvniDenRozuctovani(const QString &obdobi)
{
    return QDate(obdobi.left(4).toInt(), obdobi.mid(4, 2).toInt(), 1);
}

QDate posledniDenRozuctovani(const QString &obdobi)
{
    // Going through the next month's first day allows for the month's length: "202402" leads to 1
    // March and 14 days on to 15 March, which is 29 February plus 15.
    return prvniDenRozuctovani(obdobi).addMonths(1).addDays(-1 + 15);
}

QString vychoziSouborRozuctovani(const QString &adresarDokumentu, TvarRozuctovani tvar, const QString &obdobi)
{
    const QString nazev = tvar == TvarRozuctovani::DruhyTvar
                              ? QStringLiteral("ZkouskaPrevodu")
                              : QStringLiteral("HOLM") + obdobi.mid(4, 2) + QStringLiteral("05.TXT");
    return QDir(adresarDokumentu).filePath(nazev);
}

VysledekRozuctovani Rozuctovani(const QSqlDatabase &db, TvarRozuctovani tvar, const KriteriaRozuctovani &kriteria,
                                const std::function<void()> &krok)
{
    Allocation rozuctovani(db, tvar, kriteria.obdobi);
    // The invoices are read into a list first, then each posting runs its own queries for the map
    // and the movements.
    for (const AllocatedInvoice &f : readAllocatedInvoices(db, tvar, kriteria)) {
        rozuctovani.invoice(f);
        if (krok)
            krok();
    }
    return rozuctovani.result();
}
