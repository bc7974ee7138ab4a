/*
 * Ties an item code field to the field that shows the item's name. One event filter on the code
 * field handles both the F1 picker and the loss of focus, and a picked or typed code ends in
 * refreshName(), which looks it up again. error() judges the same trimmed text but changes neither
 * field.
 */
#include "reports/SES/StockItemField.h"

#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqEdit.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QKeyEvent>

StockItemField::StockItemField(TWqEdit *kod, TWqEdit *nazev, QObject *parent)
    : QObject(parent), m_kod(kod), m_nazev(nazev)
{
    m_kod->installEventFilter(this);
}

QString StockItemField::error() const
{
    // An empty code gives no message, so the field may stay blank.
    const QString kod = m_kod->text().trimmed();
    return kod.isEmpty() || ExistujeCenik(kod) ? QString() : QStringLiteral("Zadejte existující kód!");
}

void StockItemField::refreshName()
{
    const QString kod = m_kod->text().trimmed();
    m_nazev->setText(!kod.isEmpty() && NactiCenik(kod) ? PoleCenikuText(kod, QStringLiteral("NVYR"), false)
                                                        : QString());
}

bool StockItemField::eventFilter(QObject *objekt, QEvent *udalost)
{
    if (objekt == m_kod) {
        if (udalost->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
            const QString kod = VyberZCeniku(QStringLiteral("CVYR"), m_kod->text(), true, true, false, 0);
            // An empty result leaves the typed code and its name as they were.
            if (!kod.isEmpty()) {
                m_kod->setText(kod);
                refreshName();
            }
            // F1 is used up here even when nothing was picked.
            return true;
        }
        if (udalost->type() == QEvent::FocusOut && OpoustiPole(*udalost))
            refreshName();
    }
    return QObject::eventFilter(objekt, udalost);
}
