/*
 * Prints a purchase order to a supplier for the items of an order. PolozkyObjednavkaSpust checks
 * the view right, Priprav turns the items of the given tree into the lines in MemoryData, and the
 * user then enters the partner and may choose a printer. Tisk validates the input through
 * kontrolaTisku, asks for the kind of output and makes a report preview or a document. The lines
 * are taken once at the start, so later changes in the tree do not reach the print.
 */
#include "orders/ZAK/QZ_U_ZAK06.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "frame/output/WordPrint.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "orders/ZAK/OfferPrintChoice.h"
#include "orders/logic/OrderItems.h"
#include "orders/ZAK/OrderDocumentPrint.h"
#include "orders/ZAK/PurchaseOrderReport.h"
#include "orders/ZAK/ProgressWindow.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaObjednavky = QStringLiteral("ERR4651");
// Serves both as the length of the partner field and as the length of the part cut from the
// picker's key, so the two always agree.
constexpr int DelkaIco = 8;
} // namespace

TQZ_F_ZAK06::TQZ_F_ZAK06(QWidget *parent) : QDialog(parent), ukazSeznam(VyberZeSeznamu)
{
    setWindowTitle(QStringLiteral("Objednávka k zakázce"));
    ATisk = AkceOkna(this, QStringLiteral("F9 - Tisk"), QStringLiteral("Tisk objednávky"),
                     QKeySequence(Qt::Key_F9));
    AZpet =
        AkceOkna(this, QStringLiteral("Esc - Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    connect(ATisk, &QAction::triggered, this, &TQZ_F_ZAK06::Tisk);
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);

    EditPARTNER = TWqEdit::Textove(this, DelkaIco);
    // Eight digits at most, matching DelkaIco; 99999999 fits an int, as the toInt() calls below
    // need.
    EditPARTNER->setValidator(new QIntValidator(0, 99999999, EditPARTNER));
    EditPARTNER->installEventFilter(this);
    EditPARTNER_N = TWqEdit::Textove(this, 100);
    EditPARTNER_N->setCteni(true);
    EditPARTNER_N->setFocusPolicy(Qt::NoFocus);
    connect(EditPARTNER, &QLineEdit::editingFinished, this, &TQZ_F_ZAK06::obnovNazevDodavatele);

    ButtonTisk = ActionButton(ATisk->text(), ATisk, this);
    ButtonTisk->setDefault(true);
    ButtonZpet = ActionButton(AZpet->text(), AZpet, this);
    ButtonTiskarna = new QPushButton(QStringLiteral("Tiskárna"), this);
    ButtonTiskarna->setToolTip(QStringLiteral("Volba tiskárny"));
    // Keeps Enter for the print button, which is the default one.
    ButtonTiskarna->setAutoDefault(false);
    connect(ButtonTiskarna, &QPushButton::clicked, this, &TQZ_F_ZAK06::VolbaTiskarny);
    StatusBar = new TWqStatusBar(this);

    auto *partner = new QHBoxLayout;
    partner->addWidget(EditPARTNER);
    partner->addWidget(EditPARTNER_N, 1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Partner:"), partner);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(ButtonTiskarna);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonTisk);
    tlacitka->addWidget(ButtonZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(520, 140);
}

TQZ_F_ZAK06::~TQZ_F_ZAK06() = default;

void TQZ_F_ZAK06::PolozkyObjednavkaSpust(const PolozkyZakazky &zdroj)
{
    // Checked before anything else, so without the right no lines are computed and no window
    // appears.
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    Priprav(zdroj);
    UmistiNadOtevirajicim(*this);
    exec();
}

// Resets the window for one order. An error while the lines are computed empties MemoryData but
// still lets the window open; printing is then refused by kontrolaTisku because there are no
// lines.
void TQZ_F_ZAK06::Priprav(const PolozkyZakazky &zdroj)
{
    zakazka = zdroj.vol_Zakazka;
    nazev = zdroj.vol_Nazev.trimmed();
    try {
        MemoryData = purchaseOrderLines(zdroj.MD_Polozky.radky, progressWindow());
    } catch (const VelorError &chyba) {
        MemoryData.clear();
        ukazChybuOperace(ChybaObjednavky, chyba);
    }
    setWindowTitle(QStringLiteral("Objednávka k zakázce ") + QString::number(zakazka) + u' ' + nazev);
    ATisk->setEnabled(true);
    EditPARTNER->clear();
    // Clearing the field emits no editingFinished, so the supplier's name has to be emptied by
    // this call.
    obnovNazevDodavatele();
    EditPARTNER->setFocus();
    StatusBar->SkryjChybu();
}

void TQZ_F_ZAK06::obnovNazevDodavatele()
{
    const QString ico = EditPARTNER->text().trimmed();
    try {
        // An empty number gives an empty name without a lookup; toInt() would otherwise turn it
        // into partner 0.
        EditPARTNER_N->setText(
            ico.isEmpty() ? QString() : PolePartneraText(ico.toInt(), 0, QStringLiteral("NAZEV1"), true));
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaObjednavky, chyba);
    }
}

void TQZ_F_ZAK06::VyberDodavatele()
{
    // With nothing typed toInt() gives 0, so the picker opens with partner number 0.
    const QString klic = VyberPartnera(EditPARTNER->text().trimmed().toInt(), 0, QString());
    if (klic.trimmed().isEmpty())
        return;
    // The number takes up the first eight characters of the key. Trimming removes the padding of a
    // shorter one: a key that begins with "1234567 " puts "1234567" into the field.
    EditPARTNER->setText(klic.left(DelkaIco).trimmed());
    obnovNazevDodavatele();
}

bool TQZ_F_ZAK06::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditPARTNER && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        VyberDodavatele();
        // F1 is swallowed even when the picker was left without a choice, so it does not go on to
        // the field.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TQZ_F_ZAK06::VolbaTiskarny()
{
    const QString zvolena = printServices().askPrinter(this, tiskarna());
    // An empty answer keeps the printer chosen before. Priprav does not reset the choice, so it
    // holds for as long as this window object exists.
    if (!zvolena.isEmpty())
        m_tiskarna = zvolena;
}

QString TQZ_F_ZAK06::tiskarna() const
{
    return m_tiskarna.isEmpty() ? aktualniTiskarna() : m_tiskarna;
}

// Returns the text of the first rule broken, or an empty text when printing may go on. The empty
// field is tested before the lookup, because toInt() would make it 0. Focus moves to the partner
// field only for the two faults the user can mend there; missing lines cannot be mended in this
// window.
QString TQZ_F_ZAK06::kontrolaTisku()
{
    const QString ico = EditPARTNER->text().trimmed();
    if (ico.isEmpty()) {
        EditPARTNER->setFocus();
        return QStringLiteral("Zadejte partnera!");
    }
    if (!ExistujePartner(ico.toInt(), 0)) {
        EditPARTNER->setFocus();
        return QStringLiteral("Zadaný partner neexistuje!");
    }
    if (MemoryData.empty())
        return QStringLiteral("Nebyly vybrány žádné skladové položky!");
    return {};
}

void TQZ_F_ZAK06::Tisk()
{
    StatusBar->SkryjChybu();
    PurchaseOrderSource zdroj;
    std::optional<QString> druh;
    try {
        // Stays inside the try because the partner lookup in kontrolaTisku can fail with a
        // VelorError too.
        if (const QString chyba = kontrolaTisku(); !chyba.isEmpty()) {
            StatusBar->ZobrazChybu(chyba);
            return;
        }
        druh = chooseOfferKind(orderDocumentTemplates(OrderDocument::PurchaseOrder), ZjistiDostupnostWordu(),
                               JmenoFormu, ukazSeznam);
        if (!druh)
            return;
        // The source is built here from the checked partner and the stored lines; both kinds of
        // output below use this one object.
        zdroj = purchaseOrderSource(zakazka, nazev, EditPARTNER->text().trimmed().toInt(), MemoryData);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaObjednavky, chyba);
        return;
    }
    VystForm = *druh;
    if (isStandardKind(VystForm)) {
        // A preview of the purchase order: the report window's output part
        // alone, as the partner is the document's, not a report's criterion.
        try {
            ZobrazSestavu(purchaseOrderReport(zdroj), this);
        } catch (const VelorError &chyba) {
            ukazChybuOperace(ChybaObjednavky, chyba);
        }
        // The preview leaves the window open, so the same purchase order can be printed again or
        // as a document.
        return;
    }
    if (!ZjistiDostupnostWordu()) {
        ukazZpravu({ChybovyTitulek, TextWordNeniProTisk, QMessageBox::Critical});
        return;
    }
    // The window closes only when the document print reports success. After a failure the partner
    // and the printer stay as entered for another try.
    if (TiskObjednavkyDoDokumentu(zdroj, VystForm, tiskarna()))
        accept();
}
