/*
 * Collects the criteria of an invoice list and hands them to invoiceList(), which makes the
 * report. One of three modes (issue dates, invoice numbers, one customer) is in force at a time.
 * The checked radio button is the only record of the mode: nastavRezim() opens the edits that
 * belong to it, kontroly() adds its checks and kriteria() copies it with the fields into one
 * structure for sestava(). The constructor fills the defaults and applies the date mode, so the
 * window is ready before Sestava001Spust() shows it.
 */
#include "reports/SES/QZ_U_SES01E.h"

#include "reports/SES/CriteriaFields.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/shell/SkryteNabidky.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace
{
// The day of a period that druh names, "prvniho" or "posledniho" in the calls below. The text from
// VypoctiObdobi() is read as day.month.year, so both "1.3.2024" and "31.12.2024" fit the format. A
// text that does not fit gives a null QDate, just as a VelorError does.
QDate denObdobi(const QString &druh, const QString &obdobi)
{
    try {
        return QDate::fromString(VypoctiObdobi(druh, OcistiCislo(obdobi)), QStringLiteral("d.M.yyyy"));
    } catch (const VelorError &) {
        return {}; // no period typed yet: the dates stay empty
    }
}
} // namespace

TQZ_F_SES01E::TQZ_F_SES01E(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Soupis faktur"), parent, std::move(spolupracovnici))
{
    EditOBDOBI = wholeNumberEdit(this, 6);
    EditObdobiDo = wholeNumberEdit(this, 6);
    auto *obdobi = new QHBoxLayout;
    obdobi->addWidget(EditOBDOBI);
    obdobi->addWidget(new QLabel(QStringLiteral("do:"), this));
    obdobi->addWidget(EditObdobiDo);
    obdobi->addStretch();

    RBDatum = new QRadioButton(QStringLiteral("Datum  od:"), this);
    EditDATZAC = new TWqDateEdit(this);
    EditDATKON = new TWqDateEdit(this);
    RBDoklad = new QRadioButton(QStringLiteral("Čís.fakt  od:"), this);
    EditDOKLADOD = wholeNumberEdit(this, 10);
    EditDOKLADDO = wholeNumberEdit(this, 10);
    RBIco = new QRadioButton(QStringLiteral("IČ:"), this);
    EditIco = wholeNumberEdit(this, 10);
    EditIco->installEventFilter(this);
    // The mode buttons were made as children of the window, but adding them to the layout of this
    // box makes the box their parent. Radio buttons switch each other off only among siblings, so
    // the mode, the kind and the order must stay in three separate boxes.
    auto *vyber = new QGroupBox(this);
    auto *vyberMrizka = new QGridLayout(vyber);
    vyberMrizka->addWidget(RBDatum, 0, 0);
    vyberMrizka->addWidget(EditDATZAC, 0, 1);
    vyberMrizka->addWidget(new QLabel(QStringLiteral("do:"), vyber), 0, 2);
    vyberMrizka->addWidget(EditDATKON, 0, 3);
    vyberMrizka->addWidget(RBDoklad, 1, 0);
    vyberMrizka->addWidget(EditDOKLADOD, 1, 1);
    vyberMrizka->addWidget(new QLabel(QStringLiteral("do:"), vyber), 1, 2);
    vyberMrizka->addWidget(EditDOKLADDO, 1, 3);
    vyberMrizka->addWidget(RBIco, 2, 0);
    vyberMrizka->addWidget(EditIco, 2, 1);

    GroupBoxSeznam = new QGroupBox(this);
    RB_Vse = new QRadioButton(QStringLiteral("Všechny faktury"), GroupBoxSeznam);
    RB_Zakazky = new QRadioButton(QStringLiteral("Faktury ze zakázek"), GroupBoxSeznam);
    RB_Vyroba = new QRadioButton(QStringLiteral("Faktury za vlastní výrobu"), GroupBoxSeznam);
    RB_Pilarina = new QRadioButton(QStringLiteral("Faktury za řezivo"), GroupBoxSeznam);
    auto *druhy = new QVBoxLayout(GroupBoxSeznam);
    for (QRadioButton *rb : {RB_Vse, RB_Zakazky, RB_Vyroba, RB_Pilarina})
        druhy->addWidget(rb);
    GroupBoxTrideni = new QGroupBox(QStringLiteral("Setřídit dle:"), this);
    RBTCisfa = new QRadioButton(QStringLiteral("čísla faktury"), GroupBoxTrideni);
    RBTPrijemce = new QRadioButton(QStringLiteral("příjemce faktury"), GroupBoxTrideni);
    auto *trideni = new QVBoxLayout(GroupBoxTrideni);
    trideni->addWidget(RBTCisfa);
    trideni->addWidget(RBTPrijemce);

    Kriteria->addRow(QStringLiteral("Období od:"), obdobi);
    Kriteria->addRow(vyber);
    auto *skupiny = new QHBoxLayout;
    skupiny->addWidget(GroupBoxSeznam);
    skupiny->addWidget(GroupBoxTrideni);
    Kriteria->addRow(skupiny);

    // An empty selection still shows the report, with no lines.
    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4631");

    // A current period of 0 counts as none and leaves the field empty.
    const QString obdobiBehu = Relace().AktualniObdobi;
    EditOBDOBI->setText(OcistiCislo(obdobiBehu) == QLatin1String("0") ? QString() : obdobiBehu);
    // Both ends start at the highest invoice number, e.g. 250 to 250. When that number is 0, the
    // range reads 0 to empty, and in the number mode kontroly() then asks for the upper end.
    const QString nejvyssi = QString::number(NejvyssiCisloFaktury(TQZ_F_DATA::instance().Connection()));
    EditDOKLADOD->setText(nejvyssi);
    EditDOKLADDO->setText(nejvyssi == QLatin1String("0") ? QString() : nejvyssi);
    RB_Vse->setChecked(true);
    RBTCisfa->setChecked(true);
    // druhPily is needed for the call only and is not read afterwards. RB_Vse was checked above,
    // so a hidden RB_Pilarina cannot be the chosen kind.
    QString druhPily;
    RB_Pilarina->setVisible(PilaZapnuta(HodnotaParametru(QStringLiteral("MENU_PILA")), druhPily));
    RBDatum->setChecked(true);
    // setChecked() does not emit clicked(), so the first mode has to be applied by a direct call.
    nastavRezim();
    for (QRadioButton *rb : {RBDatum, RBDoklad, RBIco})
        connect(rb, &QRadioButton::clicked, this, &TQZ_F_SES01E::nastavRezim);
}

// Without the right the window is not shown. An old error message is cleared first, but the
// criteria are not reset here.
void TQZ_F_SES01E::Sestava001Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

// The dates follow the periods only when this runs, not while a period is being typed. A click on
// RBDatum when it is already checked emits clicked() too, so it works the dates out again and
// overwrites dates typed by hand.
void TQZ_F_SES01E::nastavRezim()
{
    if (RBDatum->isChecked()) {
        EditDATZAC->setDate(denObdobi(QStringLiteral("prvniho"), EditOBDOBI->text()));
        // With no upper period, the dates run from the first to the last day of the lower one.
        const QString posledni = EditObdobiDo->text().trimmed().isEmpty() ? EditOBDOBI->text() : EditObdobiDo->text();
        EditDATKON->setDate(denObdobi(QStringLiteral("posledniho"), posledni));
    }
    PovolUpravy(*EditDATZAC, RBDatum->isChecked());
    PovolUpravy(*EditDATKON, RBDatum->isChecked());
    PovolUpravy(*EditDOKLADOD, RBDoklad->isChecked());
    PovolUpravy(*EditDOKLADDO, RBDoklad->isChecked());
    PovolUpravy(*EditIco, RBIco->isChecked());
}

bool TQZ_F_SES01E::eventFilter(QObject *objekt, QEvent *udalost)
{
    // F1 acts only while Cteni() is false; otherwise the key goes on to the base class like other
    // events.
    if (objekt == EditIco && udalost->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1 && !EditIco->Cteni()) {
        const QString klic = VyberPartnera(EditIco->text().toInt(), 0, QString());
        // An empty key leaves the field as it was; of a longer key only the first eight characters
        // are used.
        if (!klic.isEmpty())
            EditIco->setText(klic.left(8).trimmed());
        return true;
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

// The mode is read when the checks are added, but the texts are read when the lambdas run. The
// periods are checked in all three modes.
void TQZ_F_SES01E::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(EditOBDOBI, [this] { return periodError(EditOBDOBI->text()); })
        .field(EditObdobiDo, [this] { return invoiceListPeriodToError(EditOBDOBI->text(), EditObdobiDo->text()); });
    if (RBDatum->isChecked()) {
        kontrola.date(EditDATZAC).date(EditDATKON).dateRange(EditDATZAC, EditDATKON);
    } else if (RBDoklad->isChecked()) {
        kontrola
            .field(EditDOKLADDO,
                   [this] {
                       // This check also changes the window: an empty lower number becomes 0, so
                       // an upper number of 250 alone means 0 to 250. kriteria() then reads the
                       // "0" as well.
                       if (EditDOKLADOD->text().trimmed().isEmpty())
                           EditDOKLADOD->setText(QStringLiteral("0"));
                       return EditDOKLADDO->text().trimmed().isEmpty() ? QStringLiteral("Zadejte číslo dokladu!")
                                                                        : QString();
                   })
            .field(EditDOKLADOD, [this] {
                return numberRangeError(EditDOKLADOD->text().toLongLong(), EditDOKLADDO->text().toLongLong());
            });
    } else {
        kontrola.field(EditIco, [this] {
            return ExistujePartner(EditIco->text().toInt(), 0) ? QString()
                                                               : QStringLiteral("Zadejte IČO existujícího partnera!");
        });
    }
}

// Fields of all three modes are copied, whichever is checked, so the reader of the structure must
// go by rezim. An empty customer field gives 0.
InvoiceListCriteria TQZ_F_SES01E::kriteria() const
{
    InvoiceListCriteria k;
    k.obdobiOd = EditOBDOBI->text();
    k.obdobiDo = EditObdobiDo->text();
    k.rezim = RBDatum->isChecked() ? InvoiceListMode::Datum
              : RBDoklad->isChecked() ? InvoiceListMode::Doklad
                                      : InvoiceListMode::Ico;
    k.datumOd = EditDATZAC->date();
    k.datumDo = EditDATKON->date();
    k.dokladOd = EditDOKLADOD->text().trimmed();
    k.dokladDo = EditDOKLADDO->text().trimmed();
    k.ico = EditIco->text().toLongLong();
    k.druh = RB_Zakazky->isChecked()    ? InvoiceKind::Zakazky
             : RB_Vyroba->isChecked()   ? InvoiceKind::Vyroba
             : RB_Pilarina->isChecked() ? InvoiceKind::Pilarina
                                        : InvoiceKind::Vse;
    k.poradi = RBTPrijemce->isChecked() ? InvoiceListOrder::Prijemce : InvoiceListOrder::CisloFaktury;
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES01E::sestava()
{
    return invoiceList(TQZ_F_DATA::instance().Connection(), kriteria());
}
