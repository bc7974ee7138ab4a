/*
 * Lets the user select invoices for the allocation by number, or by issue dates and partner, and
 * passes the selection to the base window, which runs it and saves the lines. The constructor
 * fills in defaults from the current period, so the window can be run at once. F1 in the partner
 * field is caught by an event filter and leads to the partner picker.
 */
#include "accounting/UE/QZ_U_UEDUV.h"

#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QFormLayout>
#include <QKeyEvent>

namespace
{
// The partner proposed for the selection.
constexpr qint64 VychoziIco = 52860391;
// The picker returns a key as text; its first eight characters are read as the partner's number.
constexpr int DelkaIco = 8;
} // namespace

TQZ_F_UEDUV::TQZ_F_UEDUV(QWidget *parent, Collaborators spolupracovnici)
    : RozuctovaniOkno(TvarRozuctovani::DruhyTvar, parent, std::move(spolupracovnici))
{
    E_Faktura = TWqCurrencyEdit::CeleCislo(this, 9);
    EditDATZAC = new TWqDateEdit(this);
    EditDATKON = new TWqDateEdit(this);
    E_Ico = TWqCurrencyEdit::CeleCislo(this, 10);
    E_Ico->installEventFilter(this);
    Kriteria->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    Kriteria->addRow(QStringLiteral("Faktura:"), E_Faktura);
    Kriteria->addRow(QStringLiteral("Datum  od:"), EditDATZAC);
    Kriteria->addRow(QStringLiteral("do:"), EditDATKON);
    Kriteria->addRow(QStringLiteral("Partner:"), E_Ico);
    const QString obdobi = Relace().AktualniObdobi;
    E_Faktura->setAsInteger(0);
    EditDATZAC->setDate(prvniDenRozuctovani(obdobi));
    EditDATKON->setDate(posledniDenRozuctovani(obdobi));
    E_Ico->setAsInteger(VychoziIco);
}

void TQZ_F_UEDUV::VyberPartnera()
{
    // The leading colons reach the global picker; without them the name would find this method,
    // which takes no arguments. A blank key leaves the field as it was.
    const QString klic = ::VyberPartnera(static_cast<int>(E_Ico->asInteger()), 0, QString());
    if (!klic.trimmed().isEmpty())
        E_Ico->setAsInteger(klic.left(DelkaIco).trimmed().toLongLong());
}

bool TQZ_F_UEDUV::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == E_Ico && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        VyberPartnera();
        return true;
    }
    return RozuctovaniOkno::eventFilter(watched, event);
}

void TQZ_F_UEDUV::kontroly(CriteriaCheck &kontrola)
{
    kontrola.date(EditDATZAC).date(EditDATKON).dateRange(EditDATZAC, EditDATKON);
}

KriteriaRozuctovani TQZ_F_UEDUV::kriteriaRozuctovani() const
{
    // The period stays empty, as the dates alone limit the time here.
    return {QString(), EditDATZAC->date(), EditDATKON->date(), E_Faktura->asInteger(), E_Ico->asInteger()};
}

QString TQZ_F_UEDUV::nazevSestavy() const
{
    QString nazev = QStringLiteral("Rozúčtování faktur: ");
    // Invoice number 0 stands for no single invoice, and only then does the title name the dates.
    if (E_Faktura->asInteger() == 0)
        nazev += QStringLiteral(" vystavené: ") + EditDATZAC->text() + QStringLiteral(" - ") + EditDATKON->text();
    return nazev;
}
