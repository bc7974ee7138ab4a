#pragma once

#include "db/Dialect.h"
#include "tests/support/TestRows.h"

#include <QDateTime>

// The data the report tests share, written into a fresh test database: the
// firm, partners and the documents of three periods of 2026. A later report
// adds its own rows here (movements, stock, orders, sawmill), so that every
// report test runs over the same firm.
namespace ReportFixture
{
inline const QString Ico = QStringLiteral("12345678");
inline const QString Firma = QStringLiteral("Pila Dubina s.r.o.");

inline QVariant datum(int rok, int mesic, int den, int hodina = 0, int minuta = 0)
{
    return Dialect::of(db()).dateTimeValue(QDateTime(QDate(rok, mesic, den), QTime(hodina, minuta)));
}

// One invoice; the VAT recap is derived from the total so that sums differ per row.
inline void faktura(int obdobi, int cisfa, int ico, int orgj, const QString &druh, const QString &znak,
                    const QString &prijemce, const QVariant &vystaveni, const QVariant &splatnost,
                    const QString &celkem, const QString &uhrada = QStringLiteral("0"), int dobropis = 0)
{
    radek("faktury",
          QStringLiteral("obdobi, cisfa, dodlist, zakazka, ico, orgj, druh, znak, prijemce, dat_vys, dat_spla, "
                         "kc_celkem, kc1, kc_dph1, kc0, kc_dph0, kc2, kc_dph2, kc_zaokr, kc_sleva, kc_uhrada, dobropis"),
          {obdobi, cisfa, cisfa + 4000, cisfa - 900, ico, orgj, druh, znak, prijemce, vystaveni, splatnost, celkem,
           celkem, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
           QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), uhrada, dobropis});
}

// Partners 100 and 200 (with a second unit 1) and 300, which has only unit 2.
// Invoices: 1001 from an order, 1002 own production, 1003 a log sale of unit
// 200/1 issued late on the period's last day, 1004 cancelled (January);
// 1005 sawn timber (February); 1006 from an order of partner 300 (March).
inline void naplnFaktury()
{
    parametr(QStringLiteral("ICO"), Ico);
    parametr(QStringLiteral("NAZEV1"), Firma);
    const QString partner = QStringLiteral("ico, orgj, nazev1, nazev2");
    radek("partneri", partner, {100, 0, QStringLiteral("Alfa"), QStringLiteral("a.s.")});
    radek("partneri", partner, {200, 0, QStringLiteral("Beta"), QString()});
    radek("partneri", partner, {200, 1, QStringLiteral("Beta pobočka"), QString()});
    radek("partneri", partner, {300, 2, QStringLiteral("Gama"), QString()});
    faktura(202601, 1001, 100, 0, QStringLiteral("Z"), QString(), QStringLiteral("Alfa"), datum(2026, 1, 10),
            datum(2026, 1, 24), QStringLiteral("1210.50"));
    faktura(202601, 1002, 200, 0, QString(), QString(), QStringLiteral("Beta"), datum(2026, 1, 20),
            datum(2026, 2, 3), QStringLiteral("500"));
    faktura(202601, 1003, 200, 1, QStringLiteral("M"), QString(), QStringLiteral("Beta pobočka"),
            datum(2026, 1, 31, 14, 30), datum(2026, 2, 14), QStringLiteral("80"));
    faktura(202601, 1004, 100, 0, QStringLiteral("R"), QStringLiteral("!"), QStringLiteral("Alfa"),
            datum(2026, 1, 15), datum(2026, 1, 29), QStringLiteral("999"));
    faktura(202602, 1005, 100, 0, QStringLiteral("R"), QString(), QStringLiteral("Alfa"), datum(2026, 2, 5),
            datum(2026, 2, 19), QStringLiteral("300"));
    faktura(202603, 1006, 300, 2, QStringLiteral("Z"), QString(), QStringLiteral("Gama"), datum(2026, 3, 2),
            datum(2026, 3, 16), QStringLiteral("42"));
}
} // namespace ReportFixture
