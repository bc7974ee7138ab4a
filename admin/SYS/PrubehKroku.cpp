/*
 * Runs the steps of a long job one by one and writes their course to a log. A caller stops its
 * sequence when proved returns false.
 */
#include "admin/SYS/PrubehKroku.h"

#include "core/VelorError.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"

#include <QApplication>
#include <QPlainTextEdit>

PrubehKroku::PrubehKroku(QPlainTextEdit &protokol, QString titulek)
    : m_protokol(protokol), m_titulek(std::move(titulek))
{
}

void PrubehKroku::loguj(const QString &radek)
{
    m_protokol.appendPlainText(radek);
    // Repaints the log but holds back clicks and keys, so the user cannot start anything in the
    // middle of a step.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PrubehKroku::chyba(const QString &text)
{
    ukazZpravu({m_titulek, text, QMessageBox::Critical});
}

bool PrubehKroku::proved(const Krok &krok, const std::function<void()> &akce)
{
    loguj(krok.popis);
    if (!krok.prikaz.isEmpty())
        loguj(krok.prikaz);
    try {
        // Lives only inside the try, so the normal cursor is back before the error box appears.
        CekaciKurzor kurzor;
        akce();
    } catch (const VelorError &selhani) {
        loguj(QString());
        loguj(krok.chybaLog);
        chyba(krok.chybaText + QStringLiteral("\n\n") + selhani.zprava());
        return false;
    }
    loguj(QStringLiteral("OK"));
    loguj(QString());
    return true;
}
