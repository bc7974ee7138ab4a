/*
 * Builds the partner and order fields of a report form, keeps the names beside them current and
 * offers their values as optional numbers. Which fields exist depends on the constructor's
 * arguments, and the other methods test EditICO and EditZAKAZKADO for null before using them. F1
 * or leaving a field leads through eventFilter to obnovNazvy. kontroly registers the checks, which
 * read the fields when they run.
 */
#include "reports/SES/PartnerOrderFields.h"

#include "reports/SES/CriteriaFields.h"

#include "core/Cisla.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqEdit.h"
#include "frame/pattern/ReportCriteria.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

namespace
{
// A field that was not built, an empty one and a zero all mean no restriction and give nullopt;
// "1234" gives 1234.
std::optional<qint64> cisloPole(const TWqEdit *pole)
{
    if (!pole)
        return std::nullopt;
    const QString text = pole->text().trimmed();
    return text.isEmpty() || OcistiCislo(text) == QLatin1String("0") ? std::nullopt
                                                                    : std::optional<qint64>(text.toLongLong());
}

// An empty order passes, since it stands for no restriction; only a typed number is looked up.
QString chybaZakazky(const TWqEdit *pole)
{
    const QString zakazka = pole->text().trimmed();
    return zakazka.isEmpty() || ExistujeZakazka(zakazka) ? QString() : QStringLiteral("Zadejte platnou zakázku!");
}
} // namespace

PartnerOrderFields::PartnerOrderFields(QWidget *okno, QFormLayout *formular, Partner partner, Zakazky rozsah)
    : QObject(okno)
{
    if (partner == Partner::Ano) {
        EditICO = wholeNumberEdit(okno, 8);
        EditICO_N = nameField(okno, 71);
        EditICO->installEventFilter(this);
        auto *ico = new QHBoxLayout;
        ico->addWidget(EditICO);
        ico->addWidget(EditICO_N, 1);
        formular->addRow(QStringLiteral("IČO:"), ico);
    }
    // Eight digits reach at most 99999999, so the toInt() conversions in the other methods cannot
    // overflow.
    EditZAKAZKAOD = wholeNumberEdit(okno, 8);
    EditZAKAZKAOD->installEventFilter(this);
    auto *zakazky = new QHBoxLayout;
    zakazky->addWidget(EditZAKAZKAOD);
    if (rozsah == Zakazky::Rozmezi) {
        EditZAKAZKADO = wholeNumberEdit(okno, 8);
        EditZAKAZKADO->installEventFilter(this);
        zakazky->addWidget(new QLabel(QStringLiteral("do:"), okno));
        zakazky->addWidget(EditZAKAZKADO);
    }
    EditZAKAZKA_N = nameField(okno, 100);
    zakazky->addWidget(EditZAKAZKA_N, 1);
    formular->addRow(rozsah == Zakazky::Rozmezi ? QStringLiteral("Zakázka od:") : QStringLiteral("Zakázka:"), zakazky);
}

std::optional<qint64> PartnerOrderFields::ico() const
{
    return cisloPole(EditICO);
}

std::optional<qint64> PartnerOrderFields::zakazkaOd() const
{
    return cisloPole(EditZAKAZKAOD);
}

std::optional<qint64> PartnerOrderFields::zakazkaDo() const
{
    return cisloPole(EditZAKAZKADO);
}

void PartnerOrderFields::obnovNazvy()
{
    if (EditICO) {
        // An empty text converts to 0, so it clears the name without a lookup.
        const int ico = EditICO->text().toInt();
        EditICO_N->setText(ico == 0 ? QString()
                                    : PolePartneraText(ico, 0, QStringLiteral("NAZEV1"), true) + QStringLiteral(" ") +
                                          PolePartneraText(ico, 0, QStringLiteral("NAZEV2"), false));
    }
    const QString od = EditZAKAZKAOD->text().trimmed();
    const QString doZakazky = EditZAKAZKADO ? EditZAKAZKADO->text().trimmed() : QString();
    // A name is shown only when the fields select one order: "123" alone, or "123" to "0123",
    // since the ends are compared as numbers. A range such as 123 to 130, or an end without a
    // start, leaves it empty.
    const bool jedna = !od.isEmpty() && (doZakazky.isEmpty() || doZakazky.toLongLong() == od.toLongLong());
    EditZAKAZKA_N->setText(jedna ? PoleZakazkyText(od.toInt(), QStringLiteral("NAZEV"), true) : QString());
}

bool PartnerOrderFields::eventFilter(QObject *objekt, QEvent *udalost)
{
    auto *pole = qobject_cast<TWqEdit *>(objekt);
    if (pole && udalost->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        if (pole == EditICO) {
            const QString klic = VyberPartnera(EditICO->text().toInt(), 0, QString());
            // The first eight characters of the picked key hold the partner's number; the rest is
            // cut off. An empty key leaves the field unchanged.
            if (!klic.isEmpty())
                EditICO->setText(klic.left(8).trimmed());
        } else {
            // Both order fields come here, and pole tells which of them receives the choice.
            const QString zakazka = VyberZakazky(pole->text());
            if (!zakazka.isEmpty())
                pole->setText(zakazka.trimmed());
        }
        // setText() does not move the focus, so the names must be refreshed here and not left to
        // the FocusOut branch.
        obnovNazvy();
        return true;
    }
    // The event is still passed on after the refresh, so the edit does its own work on losing
    // focus.
    if (pole && udalost->type() == QEvent::FocusOut && OpoustiPole(*udalost))
        obnovNazvy();
    return QObject::eventFilter(objekt, udalost);
}

void PartnerOrderFields::kontroly(CriteriaCheck &kontrola)
{
    if (EditICO)
        kontrola.field(EditICO,
               [this] {
                   // A zero is removed from the field before the lookup, so it counts as no
                   // partner and not as an unknown one.
                   if (OcistiCislo(EditICO->text()) == QLatin1String("0"))
                       EditICO->clear();
                   const QString ico = EditICO->text().trimmed();
                   return ico.isEmpty() || ExistujePartner(ico.toInt(), 0)
                              ? QString()
                              : QStringLiteral("Zadejte IČO existjícího partnera!");
               });
    kontrola.field(EditZAKAZKAOD, [this] { return chybaZakazky(EditZAKAZKAOD); });
    // A single order has no range to check, so the last two checks are left out.
    if (!EditZAKAZKADO)
        return;
    kontrola.field(EditZAKAZKADO, [this] { return chybaZakazky(EditZAKAZKADO); })
        .field(EditZAKAZKAOD, [this] {
            const std::optional<qint64> od = zakazkaOd();
            const std::optional<qint64> doZakazky = zakazkaDo();
            // Only two given ends are compared: 200 to 100 is refused, 100 to 100 passes, and a
            // range open at one end passes too.
            return od && doZakazky && *doZakazky < *od ? QStringLiteral("Zadejte platné rozmezí!") : QString();
        });
}
