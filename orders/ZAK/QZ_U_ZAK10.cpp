/*
 * Replaces one price-list code with another in the items of one order, or of every order when the
 * order number is 0. The dialog is prefilled by the caller, then shows stock and price figures for
 * both codes, looked up for the same centre and stock account. Leaving an order or code field
 * refreshes the figures that depend on it, and F1 opens a picker for the field. F2 checks the
 * input, counts the affected items, asks for consent and closes the dialog only after the
 * replacement has succeeded.
 */
#include "orders/ZAK/QZ_U_ZAK10.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pickers/VyberyZPrehledu.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <array>

namespace
{
const QString KodChybyNahrady = QStringLiteral("ERR4676");

// Makes a field that only displays a figure: it is read-only and, with no focus policy, is skipped
// by Tab and by mouse clicks. The range reaches below zero, so negative figures can be shown too.
TWqCurrencyEdit *poleUdaje(QWidget *rodic, int desetin)
{
    auto *edit = new TWqCurrencyEdit(rodic);
    edit->setDecimals(desetin);
    edit->setRange(u"-999999999.999", u"999999999.999");
    edit->setCteni(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

TWqEdit *poleNazvu(QWidget *rodic)
{
    auto *edit = TWqEdit::Textove(rodic, 100);
    return edit;
}

// Returns true only for an explicit Yes. No is the default button, so Enter pressed by habit
// declines the replacement.
bool anoNahradit(const QString &titulek, const QString &otazka)
{
    return ukazZpravu({titulek, otazka, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No}) == QMessageBox::Yes;
}
} // namespace

TQZ_F_ZAK10::TQZ_F_ZAK10(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Hromadná náhrada  položek zakázky"));
    EditZakazka = TWqCurrencyEdit::CeleCislo(this, 9, true);
    EditZakazka_Naz = poleNazvu(this);
    EditCVyrPuv = TWqEdit::Textove(this, 13, true);
    EditCvyrPuv_Naz = poleNazvu(this);
    EditCvyrNov = TWqEdit::Textove(this, 13, true);
    EditCvyrNov_Naz = poleNazvu(this);
    EditNasklPuv = poleUdaje(this, 3);
    // The stock account is a whole number and comes from a different factory than the other
    // figures, so read-only and no focus are set here by hand.
    EditUczasPuv = TWqCurrencyEdit::CeleCislo(this, 9);
    EditUczasPuv->setCteni(true);
    EditUczasPuv->setFocusPolicy(Qt::NoFocus);
    EditPozadPuv = poleUdaje(this, 3);
    EditCenaPuv = poleUdaje(this, 2);
    EditCelkemPuv = poleUdaje(this, 2);
    EditUczasNov = TWqCurrencyEdit::CeleCislo(this, 9);
    EditUczasNov->setCteni(true);
    EditUczasNov->setFocusPolicy(Qt::NoFocus);
    EditNasklNov = poleUdaje(this, 3);
    EditNakcenaNov = poleUdaje(this, 2);
    EditProdcenaNov = poleUdaje(this, 2);
    // These six fields are the ones that offer a picker on F1. vyber() relies on receiving nothing
    // but these, since it casts what it gets to an edit field.
    for (QWidget *f1 : std::initializer_list<QWidget *>{EditZakazka, EditZakazka_Naz, EditCVyrPuv, EditCvyrPuv_Naz,
                                                        EditCvyrNov, EditCvyrNov_Naz})
        f1->installEventFilter(this);
    // A different order changes its name and the original item's figures. The new item's figures
    // are looked up without the order, so they need no refresh here.
    connect(EditZakazka, &QLineEdit::editingFinished, this, [this] {
        NazevZakazky();
        InfoPuvodni();
    });
    connect(EditCVyrPuv, &QLineEdit::editingFinished, this, &TQZ_F_ZAK10::InfoPuvodni);
    connect(EditCvyrNov, &QLineEdit::editingFinished, this, &TQZ_F_ZAK10::InfoNove);

    auto *zakazka = new QHBoxLayout;
    zakazka->addWidget(EditZakazka);
    zakazka->addWidget(EditZakazka_Naz, 1);
    auto *puvodni = new QGroupBox(QStringLiteral("Původní položka"), this);
    auto *puvodniLayout = new QGridLayout(puvodni);
    puvodniLayout->addWidget(EditCVyrPuv, 0, 0);
    puvodniLayout->addWidget(EditCvyrPuv_Naz, 0, 1, 1, 3);
    puvodniLayout->addWidget(new QLabel(QStringLiteral("Na skladě"), puvodni), 1, 0);
    puvodniLayout->addWidget(EditNasklPuv, 1, 1);
    puvodniLayout->addWidget(new QLabel(QStringLiteral("Úč.zásob"), puvodni), 1, 2);
    puvodniLayout->addWidget(EditUczasPuv, 1, 3);
    puvodniLayout->addWidget(new QLabel(QStringLiteral("Požadované"), puvodni), 2, 0);
    puvodniLayout->addWidget(EditPozadPuv, 2, 1);
    puvodniLayout->addWidget(new QLabel(QStringLiteral("Cena"), puvodni), 2, 2);
    puvodniLayout->addWidget(EditCenaPuv, 2, 3);
    puvodniLayout->addWidget(new QLabel(QStringLiteral("Částka celkem"), puvodni), 3, 2);
    puvodniLayout->addWidget(EditCelkemPuv, 3, 3);
    auto *nova = new QGroupBox(QStringLiteral("Nová položka"), this);
    auto *novaLayout = new QGridLayout(nova);
    novaLayout->addWidget(EditCvyrNov, 0, 0);
    novaLayout->addWidget(EditCvyrNov_Naz, 0, 1, 1, 3);
    novaLayout->addWidget(new QLabel(QStringLiteral("Na skladě"), nova), 1, 0);
    novaLayout->addWidget(EditNasklNov, 1, 1);
    novaLayout->addWidget(new QLabel(QStringLiteral("Úč.zásob"), nova), 1, 2);
    novaLayout->addWidget(EditUczasNov, 1, 3);
    novaLayout->addWidget(new QLabel(QStringLiteral("Nákupní cena"), nova), 2, 0);
    novaLayout->addWidget(EditNakcenaNov, 2, 1);
    novaLayout->addWidget(new QLabel(QStringLiteral("Prodejní cena"), nova), 2, 2);
    novaLayout->addWidget(EditProdcenaNov, 2, 3);

    AProvest = AkceOkna(this, QStringLiteral("Provést"), QStringLiteral("Náhrada položek"), QKeySequence(Qt::Key_F2));
    // Esc reaches reject() through the dialog itself.
    APrerusit = AkceOkna(this, QStringLiteral("Přerušit"), QStringLiteral("Zavření okna"));
    connect(AProvest, &QAction::triggered, this, &TQZ_F_ZAK10::Provest);
    connect(APrerusit, &QAction::triggered, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ActionButton(QStringLiteral("F2 - Provést"), AProvest, this));
    tlacitka->addWidget(ActionButton(QStringLiteral("Esc - Přerušit"), APrerusit, this));

    StatusBar = new TWqStatusBar(this);
    auto *formular = new QFormLayout;
    formular->addRow(QStringLiteral("Zakázka:"), zakazka);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formular);
    layout->addWidget(puvodni);
    layout->addWidget(nova);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

// Must run before Zobrazeni(), because the lookups there read these fields and vol_stredisko. The
// centre has no field of its own in the window, so it is kept in the member for every later
// refresh.
void TQZ_F_ZAK10::Predvypln(const QString &cvyrPuv, const QString &cvyrNov, int zak, int stredisko, int ucet_zasob)
{
    EditZakazka->setAsInteger(zak);
    EditCVyrPuv->setText(cvyrPuv.trimmed());
    EditCvyrNov->setText(cvyrNov.trimmed());
    EditUczasPuv->setAsInteger(ucet_zasob);
    vol_stredisko = stredisko;
}

void TQZ_F_ZAK10::PrejmenovaniPolozekSpust(const QString &cvyrPuv, const QString &cvyrNov, int zak, int stredisko,
                                           int ucet_zasob)
{
    Predvypln(cvyrPuv, cvyrNov, zak, stredisko, ucet_zasob);
    Zobrazeni();
    exec();
}

void TQZ_F_ZAK10::Zobrazeni()
{
    StatusBar->SkryjChybu();
    // An empty order field has no name to look up, so the query is skipped.
    if (!EditZakazka->text().isEmpty())
        NazevZakazky();
    InfoPuvodni();
    // The new item's account is copied from the original's, which Predvypln() has already filled.
    InfoNove();
    EditCvyrNov->setFocus();
}

// Codes are trimmed here, so the check, the count and the replacement all work with values free of
// surrounding blanks.
NahradaPolozek TQZ_F_ZAK10::nahrada() const
{
    return {EditCVyrPuv->text().trimmed(), EditCvyrNov->text().trimmed(),
            static_cast<int>(EditZakazka->asInteger())};
}

// The order number is read from the field at each call, so callers must set EditZakazka first. A
// failed lookup shows the error and leaves the previous name standing.
void TQZ_F_ZAK10::NazevZakazky()
{
    try {
        EditZakazka_Naz->setText(PoleZakazkyText(static_cast<int>(EditZakazka->asInteger()),
                                                 QStringLiteral("NAZEV"), true));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

// All figures come from one lookup over the code, the order, the centre and the stock account. The
// fields are written only after it returns, so when it throws they all keep their previous
// contents rather than a mixture of old and new.
void TQZ_F_ZAK10::InfoPuvodni()
{
    try {
        const InfoPuvodniPolozky info =
            infoPuvodniPolozky(EditCVyrPuv->text().trimmed(), static_cast<int>(EditZakazka->asInteger()),
                               vol_stredisko, static_cast<int>(EditUczasPuv->asInteger()));
        EditCvyrPuv_Naz->setText(info.nazev);
        EditNasklPuv->setNumber(info.naSklade);
        EditCenaPuv->setValue(info.cena);
        EditPozadPuv->setNumber(info.pozadovano);
        EditCelkemPuv->setValue(info.celkem);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

void TQZ_F_ZAK10::InfoNove()
{
    // The new item is always looked up under the original item's account, so stock of both codes
    // is compared within one account. For example, if the original shows 112, the new one is
    // searched under 112 too.
    EditUczasNov->setAsInteger(EditUczasPuv->asInteger());
    try {
        const InfoNovePolozky info = infoNovePolozky(EditCvyrNov->text().trimmed(), vol_stredisko,
                                                     static_cast<int>(EditUczasNov->asInteger()));
        EditCvyrNov_Naz->setText(info.nazev);
        EditNasklNov->setNumber(info.naSklade);
        EditNakcenaNov->setValue(info.nakupni);
        EditProdcenaNov->setValue(info.prodejni);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

// Maps the field reported by a failed check to the widget that gets the focus. The array has to
// follow the enumeration's order; at() throws for a value beyond its three entries.
QWidget *TQZ_F_ZAK10::pole(PoleNahrady pole) const
{
    // In the order of the enumeration.
    const std::array<QWidget *, 3> pole3{EditZakazka, EditCVyrPuv, EditCvyrNov};
    return pole3.at(static_cast<std::size_t>(pole));
}

void TQZ_F_ZAK10::Provest()
{
    StatusBar->SkryjChybu();
    // The values are read once, so the check, both questions, the count and the replacement refer
    // to the same input.
    const NahradaPolozek n = nahrada();
    try {
        if (const std::optional<ChybaNahrady> chyba = zkontrolujNahradu(n)) {
            StatusBar->ZobrazChybu(chyba->text);
            pole(chyba->pole)->setFocus();
            return;
        }
        // The additional question appears only for order 0, where the change reaches every order;
        // with a specific order the evaluation stops at the first condition.
        if (n.zakazka == 0 && !anoNahradit(QStringLiteral("Není uvedena zakázka"),
                                   QStringLiteral("Opravdu chcete nahradit položky u všech zakázek ?")))
            return;
        // Counting first gives the user the extent before agreeing and ends the run early when
        // nothing matches. With 12 matching items the question names 12, and nothing is replaced
        // until Yes is pressed.
        const int pocet = pocetNahrazovanychPolozek(n);
        if (pocet == 0) {
            Upozorneni(QStringLiteral("Není žádná položka k nahrazení!"));
            return;
        }
        if (!anoNahradit(QStringLiteral("Kontrola"),
                 QStringLiteral("Bude nahraženo %1 položek.\n\nChcete pokračovat ?").arg(pocet)))
            return;
        provedNahraduPolozek(n);
    } catch (const VelorError &chyba) {
        // An error from the check, the count or the replacement ends up here, and the return skips
        // accept(), so the dialog stays open with its values for another try.
        ukazChybuOperace(KodChybyNahrady, chyba);
        return;
    }
    accept();
}

// Opens the picker matching the field and searches by number or code, or by name, starting from
// the text already typed. Whichever of the paired fields was used, the result is written to the
// number or code field, and the name is then filled by the refresh. An empty result means nothing
// was picked and leaves the fields untouched.
void TQZ_F_ZAK10::vyber(QObject *edit)
{
    if (edit == EditZakazka || edit == EditZakazka_Naz) {
        const QString zakazka = edit == EditZakazka ? VyberZakazky(EditZakazka->text())
                                                    : VyberZakazkyPodleNazvu(EditZakazka_Naz->text());
        if (zakazka.isEmpty())
            return;
        EditZakazka->setAsInteger(zakazka.trimmed().toLongLong());
        // Setting the value from code does not emit editingFinished, so the name and the figures
        // are refreshed explicitly.
        NazevZakazky();
        InfoPuvodni();
        return;
    }
    // Two independent questions pick the behaviour: which item the field belongs to, and whether
    // it holds a code or a name. F1 in EditCvyrNov_Naz gives false for both, so the search runs on
    // NVYR, the chosen code goes to EditCvyrNov and InfoNove() follows.
    const bool puvodni = edit == EditCVyrPuv || edit == EditCvyrPuv_Naz;
    const bool podleKodu = edit == EditCVyrPuv || edit == EditCvyrNov;
    auto *text = static_cast<TWqEdit *>(edit);
    const QString kod = VyberZCeniku(podleKodu ? QStringLiteral("CVYR") : QStringLiteral("NVYR"), text->text(), true,
                                     true, true, 0);
    if (kod.isEmpty())
        return;
    (puvodni ? EditCVyrPuv : EditCvyrNov)->setText(kod);
    if (puvodni)
        InfoPuvodni();
    else
        InfoNove();
}

// Returning true consumes F1, so neither the field nor the dialog handles it again. Other events
// go on to the base class, which keeps ordinary typing and focus changes working.
bool TQZ_F_ZAK10::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        vyber(watched);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HromadnaNahradaPolozek(const QString &cvyrPuv, const QString &cvyrNov, int zak, int stredisko, int ucetZasob)
{
    // The dialog lives on the stack: the call below blocks in its modal loop until the dialog
    // closes, and the dialog is destroyed on return. With no active window the parent is null and
    // the dialog stands alone.
    TQZ_F_ZAK10 okno(QApplication::activeWindow());
    okno.PrejmenovaniPolozekSpust(cvyrPuv, cvyrNov, zak, stredisko, ucetZasob);
}
