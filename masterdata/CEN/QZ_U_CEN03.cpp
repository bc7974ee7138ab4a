/*
 * Collects changes for the price-list items whose code matches a mask, checks them and runs them.
 * Provedeni turns the fields into one HromadneZmeny through zmeny, has it checked, asks the user
 * and passes the same object to spust, so the values run are the values checked. A fault found by
 * the check comes back with a PoleZmen, which pole() turns into the widget to focus. Separately,
 * F1 in the code fields opens a picker through the event filter.
 */
#include "masterdata/CEN/QZ_U_CEN03.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS07.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaHromadnychZmen = QStringLiteral("ERR4662");
constexpr int CiselnikJednotekOkna = 3;

// The limits are texts with a decimal point. Zero shows as blank, which matches zmenaCastky and
// zmenaCisla below, where zero counts as nothing entered.
TWqCurrencyEdit *ciselnePole(QWidget *rodic, int desetin, const char *od, const char *po)
{
    auto *edit = new TWqCurrencyEdit(rodic);
    edit->setDecimals(desetin);
    edit->setZeroEmpty(true);
    edit->setRange(QString::fromLatin1(od), QString::fromLatin1(po));
    return edit;
}

// An entered 0 cannot be told from a blank field, so both give nullopt and a price cannot be set
// to zero from this window; 12.50 gives 12.50.
std::optional<Money> zmenaCastky(const TWqCurrencyEdit *edit)
{
    const Money castka = edit->value();
    return castka.isZero() ? std::nullopt : std::optional<Money>(castka);
}

// The exact comparison drops only a true zero: 0.00001, the smallest step of the five-decimal
// coefficient field, still counts as a change.
std::optional<double> zmenaCisla(const TWqCurrencyEdit *edit)
{
    const double cislo = edit->number();
    return cislo == 0 ? std::nullopt : std::optional<double>(cislo);
}
} // namespace

TQZ_F_CEN03::TQZ_F_CEN03(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ceník - hromadné změny"));
    EditCVYR = TWqEdit::Textove(this, 13, true);
    EditDPH = TWqEdit::Textove(this, 5, false);
    EditPuvDph = TWqEdit::Textove(this, 5, false);
    EdiKALK = TWqEdit::Textove(this, 13, true);
    EditMJ = TWqEdit::Textove(this, 4, false);
    EditUJ = TWqEdit::Textove(this, 4, false);
    EditKC_VYROB = ciselnePole(this, 2, "0", "999999.99");
    EditKC_PRODEJ = ciselnePole(this, 2, "0", "999999.99");
    EditKOEFICIENT = ciselnePole(this, 5, "0", "9999.99999");
    EditRABAT = ciselnePole(this, 2, "0", "100");
    // Both surcharges stop short of -100 %, while the group percentages below may go down to -100.
    EditPRIRAZKA_VYROBNI = ciselnePole(this, 2, "-99.99", "99.99");
    EditPRIRAZKA_PRODEJNI = ciselnePole(this, 2, "-99.99", "99.99");
    CheckBoxPREPOCET = new QCheckBox(QStringLiteral("Přepočet prodejní ceny z výrobní"), this);
    // eventFilter casts the watched object to TWqEdit without a check, so the filter may be
    // installed on TWqEdit fields only.
    for (QWidget *f1 : std::initializer_list<QWidget *>{EdiKALK, EditMJ, EditUJ})
        f1->installEventFilter(this);

    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Maska označení výrobků:"), EditCVYR);
    formular->addRow(QStringLiteral("DPH   % z ceny:"), EditDPH);
    formular->addRow(QStringLiteral("Původní DPH"), EditPuvDph);
    formular->addRow(QStringLiteral("Kalkulační položka:"), EdiKALK);
    formular->addRow(QStringLiteral("Měrná jednotka:"), EditMJ);
    formular->addRow(QStringLiteral("Účetní jednotka:"), EditUJ);
    formular->addRow(QStringLiteral("Výrobní cena/TJ:"), EditKC_VYROB);
    formular->addRow(QStringLiteral("Prodejní cena/TJ:"), EditKC_PRODEJ);
    formular->addRow(QStringLiteral("Koeficient:"), EditKOEFICIENT);
    formular->addRow(QStringLiteral("Marže %:"), EditRABAT);
    auto *skupiny = new QGroupBox(QStringLiteral("Skupiny cen v %"), this);
    auto *skupinyLayout = new QFormLayout(skupiny);
    // Index i stands for group i + 1: EditCENA[0] is Skupina 1 and EditCENA[4] is Skupina 5.
    // zmeny() copies them by the same index.
    for (std::size_t i = 0; i < EditCENA.size(); ++i) {
        EditCENA[i] = ciselnePole(skupiny, 2, "-100", "100");
        skupinyLayout->addRow(i == 0 ? QStringLiteral("Skupina 1: ") : QStringLiteral("Skupina %1:").arg(i + 1),
                              EditCENA[i]);
    }
    auto *prepocty = new QFormLayout;
    prepocty->addRow(QStringLiteral("Přirážka % k výrobní ceně:"), EditPRIRAZKA_VYROBNI);
    prepocty->addRow(QStringLiteral("Přirážka % k prodejní ceně:"), EditPRIRAZKA_PRODEJNI);
    prepocty->addRow(CheckBoxPREPOCET);

    B_Provedeni = new QPushButton(QStringLiteral("Provedení změn"), this);
    B_Zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    // This leaves Provedení as the only auto-default button, the one QDialog presses on Enter.
    B_Zpet->setAutoDefault(false);
    connect(B_Provedeni, &QPushButton::clicked, this, &TQZ_F_CEN03::Provedeni);
    connect(B_Zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Provedeni);
    tlacitka->addWidget(B_Zpet);
    StatusBar = new TWqStatusBar(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(skupiny);
    layout->addLayout(prepocty);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

// Only the error line and the mask are reset; a second call on the same window would show the
// other entries again.
void TQZ_F_CEN03::CenikHromadneZmenySpust()
{
    StatusBar->SkryjChybu();
    EditCVYR->clear();
    exec();
}

// The mask goes out untrimmed, so a blank typed in it stays part of it. The other texts are
// trimmed and the two units are lowered as well: " KS " becomes "ks".
HromadneZmeny TQZ_F_CEN03::zmeny() const
{
    HromadneZmeny z;
    z.maska = EditCVYR->text();
    z.dph = EditDPH->text().trimmed();
    z.puvodniDph = EditPuvDph->text().trimmed();
    z.kalk = EdiKALK->text().trimmed();
    z.mj = EditMJ->text().trimmed().toLower();
    z.uj = EditUJ->text().trimmed().toLower();
    z.kcVyrob = zmenaCastky(EditKC_VYROB);
    z.kcProdej = zmenaCastky(EditKC_PRODEJ);
    z.koeficient = zmenaCisla(EditKOEFICIENT);
    z.rabat = zmenaCisla(EditRABAT);
    for (std::size_t i = 0; i < EditCENA.size(); ++i)
        z.ceny[i] = zmenaCastky(EditCENA[i]);
    z.prirazkaVyrobni = zmenaCastky(EditPRIRAZKA_VYROBNI);
    z.prirazkaProdejni = zmenaCastky(EditPRIRAZKA_PRODEJNI);
    z.prepocet = CheckBoxPREPOCET->isChecked();
    return z;
}

// The result is never null, so the caller can set the focus at once; a value without its own case
// ends on the VAT field.
QWidget *TQZ_F_CEN03::pole(PoleZmen pole) const
{
    switch (pole) {
    case PoleZmen::Dph:
        return EditDPH;
    case PoleZmen::PuvodniDph:
        return EditPuvDph;
    case PoleZmen::Mj:
        return EditMJ;
    case PoleZmen::Uj:
        return EditUJ;
    case PoleZmen::PrirazkaVyrobni:
        return EditPRIRAZKA_VYROBNI;
    case PoleZmen::PrirazkaProdejni:
        return EditPRIRAZKA_PRODEJNI;
    }
    return EditDPH;
}

void TQZ_F_CEN03::Provedeni()
{
    StatusBar->SkryjChybu();
    const HromadneZmeny z = zmeny();
    // The check runs before the question, so the user is asked only about changes that can go
    // ahead. ExistujeKodCiselniku is handed in as the lookup for codes.
    if (const std::optional<ChybaZmen> chyba = zkontrolujZmeny(z, ExistujeKodCiselniku)) {
        StatusBar->ZobrazChybu(chyba->text);
        pole(chyba->pole)->setFocus();
        return;
    }
    // Any answer but Yes ends here with nothing changed and the fields kept.
    if (Otazka(QStringLiteral("Opravdu chcete provést změny?"), QMessageBox::No) != QMessageBox::Yes)
        return;
    // Both buttons are off during the run, so a click cannot start a second one. spust catches
    // VelorError itself, so they are enabled again after such a failure too.
    B_Provedeni->setEnabled(false);
    B_Zpet->setEnabled(false);
    spust(z);
    B_Provedeni->setEnabled(true);
    B_Zpet->setEnabled(true);
}

void TQZ_F_CEN03::spust(const HromadneZmeny &z)
{
    // The run knows nothing of the progress window: it reports the number of items through start
    // and each advance through step.
    PrubehZmen prubeh;
    prubeh.start = [](int pocet) { PrubehInit(QString(), QStringLiteral("Probíhají hromadné změny ..."), pocet, 0); };
    prubeh.step = [] { PrubehPosun(); };
    try {
        const int polozek = provedHromadneZmeny(z, prubeh);
        // The progress has to end before a message is shown. An exception skips this line, so the
        // handler below ends it as well.
        PrubehKonec();
        Upozorneni(polozek == 0 ? QStringLiteral("Nebyly nalezeny žádné položky ceníku pro zadanou masku!")
                                : QStringLiteral("Byly provedeny pořadované změny ceníku!"));
    } catch (const VelorError &chyba) {
        PrubehKonec();
        ukazChybuOperace(ChybaHromadnychZmen, chyba);
    }
}

// F1 acts on the release of the key. The calculation field has its own picker and the two unit
// fields share one; each picker starts from the text already entered.
bool TQZ_F_CEN03::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        auto *edit = static_cast<TWqEdit *>(watched);
        const QString kod =
            edit == EdiKALK ? VyberZKalkulace(edit->text()) : VyberZCiselniku(CiselnikJednotekOkna, edit->text());
        // An empty code means that nothing was picked, and the field keeps its text.
        if (!kod.isEmpty())
            edit->setText(kod);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
