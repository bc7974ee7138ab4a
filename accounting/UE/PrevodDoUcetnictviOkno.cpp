/*
 * Runs the common course of a transfer dialog and leaves the particular steps to derived classes.
 * PrevodSpust checks the viewing right, lets Zobrazeni fill in the defaults and opens the window
 * modally. Provedeni then collects the common and derived checks, and only when they pass locks
 * the controls and calls proved. The flag m_bezi keeps the window open during that run.
 */
#include "accounting/UE/PrevodDoUcetnictviOkno.h"

#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/pattern/ReportCriteria.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString FiltrTextovychSouboru = QStringLiteral("Text. soubory (*.txt)");
} // namespace

PrevodDoUcetnictviOkno::PrevodDoUcetnictviOkno(const QString &titulek, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(titulek);
    E_Obdobi = TWqCurrencyEdit::CeleCislo(this, 6, true);
    E_Soubor = new TWqEdit(this);
    // The dialog has a default button, so without this filter Enter in the file field would start
    // the transfer at once.
    E_Soubor->installEventFilter(this);
    B_Soubor = new TlacitkoProchazet(E_Soubor, true, windowTitle(), FiltrTextovychSouboru, this);
    auto *radekSouboru = new QHBoxLayout;
    radekSouboru->addWidget(E_Soubor, 1);
    radekSouboru->addWidget(B_Soubor);
    CB_txt = new QCheckBox(QStringLiteral("Zapsat textový soubor"), this);
    CB_Sest = new QCheckBox(QStringLiteral("Zpracovat sestavu"), this);

    B_Provedeni = new QPushButton(QStringLiteral("Provedení"), this);
    B_Provedeni->setDefault(true);
    B_Zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    B_Zpet->setAutoDefault(false);
    connect(B_Provedeni, &QPushButton::clicked, this, &PrevodDoUcetnictviOkno::Provedeni);
    // Esc reaches reject() through the dialog itself.
    connect(B_Zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Provedeni);
    tlacitka->addWidget(B_Zpet);

    auto *kriteria = new QFormLayout;
    kriteria->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    kriteria->addRow(QStringLiteral("Období:"), E_Obdobi);
    kriteria->addRow(QStringLiteral("Textový soubor:"), radekSouboru);
    StatusBar = new TWqStatusBar(this);
    // Stays empty in this class; derived constructors put their controls here, between the check
    // boxes and the buttons.
    Volby = new QVBoxLayout;
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kriteria);
    layout->addWidget(CB_txt);
    layout->addWidget(CB_Sest);
    layout->addLayout(Volby);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

void PrevodDoUcetnictviOkno::PrevodSpust(const QString &)
{
    // Without the right the method ends before the defaults are loaded, so nothing is read or
    // shown.
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    Zobrazeni();
    // The height is asked for after the derived constructor has added its controls, so it covers
    // them as well.
    resize(560, sizeHint().height());
    exec();
}

void PrevodDoUcetnictviOkno::Zobrazeni()
{
    StatusBar->SkryjChybu();
    // A derived Zobrazeni that works with obdobi() has to call this one first, because the period
    // is set here.
    E_Obdobi->setAsInteger(Relace().AktualniObdobi.toLongLong());
    CB_txt->setChecked(true);
    CB_Sest->setChecked(true);
    E_Obdobi->setFocus();
}

bool PrevodDoUcetnictviOkno::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == E_Soubor && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            // Both the main Enter key and the keypad one only move the focus; returning true keeps
            // the key from reaching the default button, so a second Enter is needed to run.
            B_Provedeni->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrevodDoUcetnictviOkno::reject()
{
    // Esc and the window's close button both end up here in a QDialog, so during a run neither can
    // close the window under the working code.
    if (!m_bezi)
        QDialog::reject();
}

bool PrevodDoUcetnictviOkno::jeZvolenaFunkce() const
{
    return CB_txt->isChecked() || CB_Sest->isChecked();
}

QString PrevodDoUcetnictviOkno::cestaSouboru() const
{
    QString text = E_Soubor->text().trimmed();
    // Strips one pair of quotes, as in a path pasted as "C:\out\a.txt". The length test keeps a
    // single quote character from counting as both the opening and the closing one.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}

QString PrevodDoUcetnictviOkno::obdobi() const
{
    return QString::number(E_Obdobi->asInteger());
}

void PrevodDoUcetnictviOkno::povolOvladani(bool povolit)
{
    // The flag and the buttons change together, so reject() refuses exactly while the Back button
    // is disabled.
    m_bezi = !povolit;
    B_Provedeni->setEnabled(povolit);
    B_Zpet->setEnabled(povolit);
    E_Soubor->setEnabled(povolit);
    B_Soubor->setEnabled(povolit);
}

void PrevodDoUcetnictviOkno::Provedeni()
{
    CriteriaCheck kontrola(*StatusBar);
    // The checks are only registered here and evaluated in run(). The file is required just when
    // the text file is to be written; a report alone needs no path.
    kontrola.field(E_Obdobi, [this] { return periodError(obdobi()); })
        .field(E_Soubor,
               [this] {
                   return CB_txt->isChecked() && cestaSouboru().isEmpty()
                              ? QStringLiteral("Zadejte cíl pro nahrání výstupního souboru")
                              : QString();
               })
        .field(CB_txt, [this] {
            return jeZvolenaFunkce() ? QString() : QStringLiteral("Musí být zadána alepoň jedna funkce");
        });
    // Derived checks join before run(), so they come after the period, the file and the choice of
    // function.
    dalsiKontroly(kontrola);
    if (!kontrola.run())
        return;
    povolOvladani(false);
    {
        // The inner block ends the hourglass before the controls come back. proved() has to deal
        // with its own errors, because the controls are enabled again only after it returns
        // normally.
        CekaciKurzor kurzor;
        proved();
    }
    povolOvladani(true);
}
