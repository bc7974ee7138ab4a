/*
 * Window for replacing a supplier's price list from a file or deleting it. The user gives the
 * supplier's short name, the percentages and the kind of action; Provest() checks the supplier,
 * asks for confirmation and starts ImportCeniku() or ZruseniCeniku(). The work on the data is done
 * by ImportujCenik() and ZrusCenikDodavatele(), while this code supplies the settings, the
 * progress display and the messages. A finished action closes the window; after a reported import
 * error it stays open with the entries kept.
 */
#include "masterdata/SYS/QZ_U_SYS04.h"

#include "core/ForeignError.h"
#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "masterdata/logic/SupplierPriceImport.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

const QString OtazkaImportu = QStringLiteral("                        Zvolili jste import ceníku.\n"
                                             "Při pokračování bude stávající ceník dodavatele smazán\n"
                                             "               a nahrán novým z vybraného souboru.\n"
                                             "\n"
                                             "               Opravdu chcete pokračovat ?");
const QString OtazkaZruseni = QStringLiteral("                        Zvolili jste zrušení ceníku.\n"
                                             "Při pokračování bude stávající ceník dodavatele smazán.\n"
                                             "\n"
                                             "               Opravdu chcete pokračovat ?");

namespace
{
const QString TitulekOkna = QStringLiteral("Import ceníku - ");

// Shared by the five group percentages and the purchase one: from -100 to 100 with two decimals,
// and a zero is shown as an empty field.
TWqCurrencyEdit *procento(QWidget *parent)
{
    auto *edit = new TWqCurrencyEdit(parent);
    edit->setDecimals(2);
    edit->setRange(Money::fromWhole(-100), Money::fromWhole(100));
    edit->setMaxCharacters(10);
    edit->setZeroEmpty(true);
    return edit;
}

bool ano(const QString &otazka)
{
    // Only an explicit Yes counts as consent, so any other result leaves the price list alone.
    return ukazZpravu({TitulekUpozorneni, otazka, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::Yes}) == QMessageBox::Yes;
}
} // namespace

TQZ_F_SYS04::TQZ_F_SYS04(QWidget *parent) : QDialog(parent)
{
    // The file choice is a replaceable function. An empty result means that no file was chosen,
    // and ImportCeniku() then ends without doing anything.
    VolbaSouboru = [this] {
        return QFileDialog::getOpenFileName(this, QString(), QString(),
                                            QStringLiteral("*.csv;*.db;*.dbf (*.csv *.db *.dbf)"));
    };
    EditZKRATKA = TWqEdit::Textove(this, 6, true);
    // The filter sends F1 and the loss of focus in the short name to eventFilter().
    EditZKRATKA->installEventFilter(this);
    EditNAZEV = new TWqEdit(this);
    EditNAZEV->setCteni(true);
    // The name is only displayed: obnovNazev() fills it from the short name, and the Tab key
    // passes it by.
    EditNAZEV->setFocusPolicy(Qt::NoFocus);
    auto *dodavatel = new QGroupBox(QStringLiteral("Dodavatel"), this);
    auto *radekDodavatele = new QHBoxLayout(dodavatel);
    radekDodavatele->addWidget(EditZKRATKA);
    radekDodavatele->addWidget(EditNAZEV, 1);

    auto *skupiny = new QGroupBox(QStringLiteral("Skupiny cen v %"), this);
    auto *formular = new QFormLayout(skupiny);
    for (int n = 0; n < 5; ++n) {
        // Index 0 belongs to group 1; nastaveni() copies the values in this same order.
        EditCENA[static_cast<size_t>(n)] = procento(this);
        formular->addRow(n == 4 ? QStringLiteral("Skupina 5:") : QStringLiteral("Skupina %1: ").arg(n + 1),
                         EditCENA[static_cast<size_t>(n)]);
    }
    EditNAKUP = procento(this);
    formular->addRow(QStringLiteral("Nákupní cena %: "), EditNAKUP);

    auto *akce = new QGroupBox(QStringLiteral("Typ akce:"), this);
    RBImport = new QRadioButton(QStringLiteral("přepsat cenik dodavatele"), akce);
    RBDelete = new QRadioButton(QStringLiteral("zrušit ceník dodavatele"), akce);
    auto *radekAkce = new QVBoxLayout(akce);
    radekAkce->addWidget(RBImport);
    radekAkce->addWidget(RBDelete);

    LabelOtazka = new QLabel(QStringLiteral("Opravdu chcete provést akci ?"), this);
    ButtonProvest = new QPushButton(QStringLiteral("Provést"), this);
    // Enter starts the action. The back button gives up its automatic default so that it does not
    // take over Enter when it has the focus.
    ButtonProvest->setDefault(true);
    ButtonZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    ButtonZpet->setAutoDefault(false);
    connect(ButtonProvest, &QPushButton::clicked, this, &TQZ_F_SYS04::Provest);
    // Esc reaches reject() through the dialog itself.
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(LabelOtazka, 1);
    tlacitka->addWidget(ButtonProvest);
    tlacitka->addWidget(ButtonZpet);

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dodavatel);
    layout->addWidget(skupiny);
    layout->addWidget(akce);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

void TQZ_F_SYS04::ImportCenikuSpust(const QString &druh)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    // Any other kind is ignored and DruhCeniku keeps its earlier value, which showEvent() puts in
    // the title and nastaveni() passes to the import.
    if (druh == DruhAspera || druh == DruhHagard)
        DruhCeniku = druh;
    exec();
}

void TQZ_F_SYS04::showEvent(QShowEvent *event)
{
    // The same window can be opened repeatedly, so showing it clears the entries, selects the
    // import and replaces a title left by a finished deletion.
    setWindowTitle(TitulekOkna + DruhCeniku);
    StatusBar->SkryjChybu();
    EditZKRATKA->clear();
    EditNAZEV->clear();
    for (TWqCurrencyEdit *edit : EditCENA)
        edit->setValue(Money());
    EditNAKUP->setValue(Money());
    RBImport->setChecked(true);
    ButtonProvest->setEnabled(true);
    ButtonZpet->setEnabled(true);
    EditZKRATKA->setFocus();
    QDialog::showEvent(event);
}

bool TQZ_F_SYS04::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditZKRATKA) {
        // F1 works on release and is consumed here, so the editor does not get that event.
        if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            vyberDodavatele();
            return true;
        }
        // The name is refreshed when the user leaves the field. The event goes on to the base, so
        // the editor still handles its loss of focus.
        if (event->type() == QEvent::FocusOut && !EditZKRATKA->Cteni())
            obnovNazev();
    }
    return QDialog::eventFilter(watched, event);
}

void TQZ_F_SYS04::vyberDodavatele()
{
    const QString klic = VyberPartnera(0, 0, QString());
    if (klic.isEmpty() || EditZKRATKA->Cteni())
        return;
    try {
        // The key has fixed positions: eight characters for ico, then three for orgj. A key
        // starting with 12345678001 gives 12345678 and 1.
        const int ico = klic.left(8).trimmed().toInt();
        const int orgj = klic.mid(8, 3).trimmed().toInt();
        EditZKRATKA->setText(PolePartneraText(ico, orgj, QStringLiteral("zkratka"), true));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    // Setting the text from code causes no loss of focus, so the name has to be refreshed
    // explicitly.
    obnovNazev();
}

void TQZ_F_SYS04::obnovNazev()
{
    try {
        EditNAZEV->setText(NazevPartneraPodleZkratky(EditZKRATKA->text()));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

bool TQZ_F_SYS04::KontrolaDodavatele()
{
    StatusBar->SkryjChybu();
    QString chyba;
    try {
        // An empty short name is caught before the existence query. Both input errors go to the
        // status bar and return the focus, while a failed query is shown as an error of its own.
        if (EditZKRATKA->text().trimmed().isEmpty())
            chyba = QStringLiteral("Zadejte zkratku dodavatele!");
        else if (!ExistujeZkratkaPartnera(EditZKRATKA->text()))
            chyba = QStringLiteral("Zadejte existující zkratku dodavatele!");
    } catch (const VelorError &e) {
        ukazChybu(QString(), e);
        return false;
    }
    if (chyba.isEmpty())
        return true;
    StatusBar->ZobrazChybu(chyba);
    EditZKRATKA->setFocus();
    return false;
}

void TQZ_F_SYS04::Provest()
{
    if (!KontrolaDodavatele())
        return;
    // Enter takes the default button without leaving the short name.
    obnovNazev();
    // Both buttons stay disabled while the question and the action run, so that neither can be
    // pressed a second time.
    ButtonProvest->setEnabled(false);
    ButtonZpet->setEnabled(false);
    if (RBImport->isChecked()) {
        if (ano(OtazkaImportu))
            ImportCeniku();
    } else if (ano(OtazkaZruseni)) {
        ZruseniCeniku();
    }
    ButtonProvest->setEnabled(true);
    ButtonZpet->setEnabled(true);
}

NastaveniImportu TQZ_F_SYS04::nastaveni() const
{
    NastaveniImportu n;
    n.druh = DruhCeniku;
    n.zkratka = EditZKRATKA->text();
    n.nakup = EditNAKUP->value();
    // The loop follows the size of EditCENA, so the array of prices in NastaveniImportu must have
    // at least as many places.
    for (size_t i = 0; i < EditCENA.size(); ++i)
        n.ceny[i] = EditCENA[i]->value();
    return n;
}

void TQZ_F_SYS04::ImportCeniku()
{
    // The file is chosen only after the confirmation; giving up here leaves the window open and
    // the price list untouched.
    const QString soubor = VolbaSouboru();
    if (soubor.isEmpty())
        return;
    PrubehImportuCeniku prubeh;
    // The importer reports its total first and then its steps. The result of PrubehPosun() goes
    // back to it with each step.
    prubeh.zacatek = [](int maximum) {
        PrubehInit(QStringLiteral("STOP"), QStringLiteral("Probíhá import ceníku ..."), maximum, 100);
    };
    prubeh.krok = [] { return PrubehPosun(); };
    try {
        ImportujCenik(soubor, nastaveni(), prubeh);
    } catch (const ChybaImportuCeniku &chyba) {
        chybaImportu(chyba);
        return;
    } catch (const std::exception &chyba) {
        // Other exceptions are wrapped as import error 4 with their own message, so that both
        // kinds are reported the same way.
        chybaImportu(ChybaImportuCeniku(4, velorErrorOf(chyba).zprava()));
        return;
    }
    // The progress display is closed before the message appears; on the error paths chybaImportu()
    // does this.
    PrubehKonec();
    Upozorneni(QStringLiteral("Import ceníku dodavatele ") + EditNAZEV->text() + QStringLiteral(" proběhl v pořádku!"));
    accept();
}

void TQZ_F_SYS04::ZruseniCeniku()
{
    // The deletion counts as a single step, which is made only after it has succeeded.
    PrubehInit(QString(), QStringLiteral("Probíhá rušení ceníku ..."), 1, 0);
    try {
        ZrusCenikDodavatele(EditZKRATKA->text());
    } catch (const ChybaImportuCeniku &chyba) {
        chybaImportu(chyba);
        return;
    }
    PrubehPosun();
    PrubehKonec();
    const QString hotovo =
        QStringLiteral("Zrušení ceníku dodavatele ") + EditNAZEV->text() + QStringLiteral(" proběhlo v pořádku!");
    setWindowTitle(hotovo);
    Upozorneni(hotovo);
    accept();
}

void TQZ_F_SYS04::chybaImportu(const ChybaImportuCeniku &chyba)
{
    // The progress display must go first here too, because neither caller closes it on an error.
    PrubehKonec();
    // The message of the number, and below it what exactly failed where the error says.
    const QString text = TextChybyImportu(chyba.cislo());
    // When the error carries just the general text of its number, that text is shown once instead
    // of twice.
    Upozorneni(chyba.zprava() == text ? text : text + u'\n' + chyba.zprava());
}

TQZ_F_SYS04 &VytvorSYS04()
{
    // The caller gets a reference and starts the window through ImportCenikuSpust(), which checks
    // the right to view before opening it.
    return UschovaneOkno<TQZ_F_SYS04>::vytvor();
}
