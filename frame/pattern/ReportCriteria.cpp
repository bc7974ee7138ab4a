/*
 * Gives report windows their criteria messages and runs them in order. A window queues checks on a
 * CriteriaCheck, each tied to the field that gets the focus, and run() stops at the first
 * non-empty message. Nothing is evaluated while the checks are being queued.
 */
#include "frame/pattern/ReportCriteria.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"

QString periodError(const QString &obdobi)
{
    // Starts as false so that an exception from PlatneObdobi ends in the same message as a plain
    // refusal.
    bool platne = false;
    try {
        platne = PlatneObdobi(obdobi);
    } catch (const VelorError &) {
        // A part that is no whole number makes no period either.
    }
    return platne ? QString() : QStringLiteral("Zadejte platné období!");
}

QString centreError(const QString &kod)
{
    return ExistujeKodCiselniku(1, kod) ? QString() : QStringLiteral("Zadejte platné středisko!");
}

QString stockAccountError(const QString &kod)
{
    return ExistujeKodCiselniku(4, kod) ? QString() : QStringLiteral("Zadejte platný účet zásob!");
}

QString dateRangeError(const QDate &od, const QDate &doDne)
{
    // Equal dates pass, so a range of a single day is valid.
    return od > doDne ? QStringLiteral("Zadejte platné rozmezí datumů!") : QString();
}

QString numberRangeError(qint64 od, qint64 doCisla)
{
    return doCisla < od ? QStringLiteral("Zadejte platné rozmezí!") : QString();
}

CriteriaCheck &CriteriaCheck::field(QWidget *pole, std::function<QString()> check)
{
    m_checks.append({pole, std::move(check)});
    return *this;
}

CriteriaCheck &CriteriaCheck::date(TWqDateEdit *pole)
{
    // The pointer is captured, not the date, so the value is read when run() is called; the field
    // must still exist then.
    return field(pole, [pole] { return KontrolaDatumu(*pole); });
}

CriteriaCheck &CriteriaCheck::dateRange(TWqDateEdit *od, TWqDateEdit *doDne)
{
    // Queue this after the date() checks of both fields, so that it compares dates they have
    // already checked and rewritten.
    return field(od, [od, doDne] { return dateRangeError(od->date(), doDne->date()); });
}

bool CriteriaCheck::run()
{
    m_statusBar.SkryjChybu();
    for (const Check &c : std::as_const(m_checks)) {
        const QString chyba = c.check();
        if (chyba.isEmpty())
            continue;
        m_statusBar.ZobrazChybu(chyba);
        c.pole->setFocus();
        return false;
    }
    return true;
}
