/*
 * Shows the tax recapitulation of an order and prints its offer, either as a report preview or as
 * a document. ZakazkyNabidkaSpust checks the view right, lets Priprav load everything and then
 * runs the window modally. Priprav fills polozky and rekap, which the grid shows and from which
 * zdrojTisku later builds the print source, so screen and print rest on the same data. Tisk asks
 * for the kind of output and branches on it. After a failed load both are emptied.
 */
#include "orders/ZAK/QZ_U_ZAK05.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "frame/controls/PrinterRoutines.h"
#include "frame/controls/TWqListBox.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "frame/output/WordPrint.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ColumnTableModel.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/settings/NastaveniOken.h"
#include "orders/ZAK/OrderDocumentPrint.h"
#include "orders/ZAK/OfferPrintChoice.h"
#include "orders/ZAK/OfferReport.h"
#include "orders/logic/OfferSource.h"
#include "orders/logic/OrderItems.h"
#include "orders/ZAK/ProgressWindow.h"
#include "services/Meny.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
// Loading and printing report under separate codes: the first is used in Priprav, the second in
// Tisk.
const QString ChybaNabidky = QStringLiteral("ERR4640");
const QString ChybaTisku = QStringLiteral("ERR4641");

QVariant prazdnySloupec(const RecapRow &)
{
    return QString();
}
} // namespace

// The recap grid: narrow empty columns around SL1/SL2 and SL3/SL4.
class TQZ_F_ZAK05::RecapModel : public ColumnTableModel<RecapRow>
{
public:
    // The two last lambdas hold the vector by reference, so it must outlive the model and stay the
    // same object. Priprav meets this by assigning to the member rekap, whose radky keeps its
    // place, and then calling obnov(). The row index is not checked against the size.
    RecapModel(const std::vector<RecapRow> &radky, QObject *parent)
        : ColumnTableModel<RecapRow>(
              {{u"", u"", false, prazdnySloupec},
               {u"", u"SL1", false, [](const RecapRow &r) { return QVariant(r.SL1); }},
               {u"", u"SL2", true, [](const RecapRow &r) { return QVariant(r.SL2); }},
               {u"", u"", false, prazdnySloupec},
               {u"", u"SL3", false, [](const RecapRow &r) { return QVariant(r.SL3); }},
               {u"", u"SL4", true, [](const RecapRow &r) { return QVariant(r.SL4); }},
               {u"", u"", false, prazdnySloupec}},
              [&radky] { return static_cast<int>(radky.size()); },
              [&radky](int i) -> const RecapRow & { return radky[static_cast<size_t>(i)]; }, parent)
    {
    }
};

// ukazSeznam starts as the normal pick list and can be replaced before Tisk is called.
TQZ_F_ZAK05::TQZ_F_ZAK05(QWidget *parent) : QDialog(parent), ukazSeznam(VyberZeSeznamu)
{
    setWindowTitle(QStringLiteral("Nabídka"));
    ATisk =
        AkceOkna(this, QStringLiteral("F9 - Tisk"), QStringLiteral("Tisk nabídky"), QKeySequence(Qt::Key_F9));
    AZpet =
        AkceOkna(this, QStringLiteral("Esc - Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    connect(ATisk, &QAction::triggered, this, &TQZ_F_ZAK05::Tisk);
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);

    m_model = new RecapModel(rekap.radky, this);
    DBGridRekap = new QTableView(this);
    DBGridRekap->setModel(m_model);
    DBGridRekap->horizontalHeader()->hide();
    DBGridRekap->verticalHeader()->hide();
    DBGridRekap->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridRekap->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridRekap->setSelectionMode(QAbstractItemView::SingleSelection);
    // One width for each of the seven columns of RecapModel, in the same order; array, loop limit
    // and column list must change together. They add up to 450, which fits the window width of 480
    // set below.
    const int sirky[] = {10, 150, 110, 10, 50, 110, 10};
    for (int i = 0; i < 7; ++i)
        DBGridRekap->setColumnWidth(i, sirky[i]);

    ListBoxTiskarny = new TWqListBox(this);
    CheckBoxKomponenty = new QCheckBox(QStringLiteral("Tisk včetně komponent"), this);
    ButtonTisk = ActionButton(ATisk->text(), ATisk, this);
    ButtonTisk->setDefault(true);
    ButtonZpet = ActionButton(AZpet->text(), AZpet, this);
    StatusBar = new TWqStatusBar(this);

    auto *tlacitka = new QHBoxLayout;
    tlacitka->addWidget(CheckBoxKomponenty);
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonTisk);
    tlacitka->addWidget(ButtonZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Daňová rekapitulace:"), this));
    layout->addWidget(DBGridRekap, 1);
    layout->addWidget(new QLabel(QStringLiteral("Tiskárna:"), this));
    layout->addWidget(ListBoxTiskarny);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(480, 420);
}

TQZ_F_ZAK05::~TQZ_F_ZAK05() = default;

void TQZ_F_ZAK05::ZakazkyNabidkaSpust(int cislo)
{
    NaplnTiskarny(*ListBoxTiskarny);
    // Preselects the current printer by its exact name. If it is not in the list, no item is
    // selected here.
    const auto aktualni = ListBoxTiskarny->findItems(aktualniTiskarna(), Qt::MatchExactly);
    if (!aktualni.isEmpty())
        ListBoxTiskarny->setCurrentItem(aktualni.first());
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    Priprav(cislo);
    UmistiNadOtevirajicim(*this);
    exec();
}

// Loads into a temporary tree, keeps the items the user may see, sorts them and computes the recap
// from the result. Old data is dropped first, and the steps after the try run for success and
// failure alike, so the window never shows the previous order.
void TQZ_F_ZAK05::Priprav(int cislo)
{
    zakazka = cislo;
    polozky.clear();
    rekap = OfferRecap();
    try {
        nazev = PoleZakazkyText(zakazka, QStringLiteral("nazev"), true).trimmed();
        PolozkyZakazky strom;
        strom.vol_Zakazka = zakazka;
        // Set before the tree is filled, and used again in the loop below.
        strom.jenNeuctovane = !PolozkyZakazky::smiVidetUctovane();
        strom.NaplnTabulkuPolozek(progressWindow());
        // Only the items the user may see: without the right to charged
        // items, those not charged.
        for (const TPolozkaMD &p : strom.MD_Polozky.radky)
            if (!strom.jenNeuctovane || p.ZPUSOB_UH == QLatin1String("N"))
                polozky.push_back(p);
        // The recap is computed after the filter, so its totals cover just the visible items. If
        // three items have N, another value and N in ZPUSOB_UH, a user without the right gets the
        // recap of two.
        sortForOffer(polozky);
        rekap = offerRecap(polozky, vatRates(), HodnotaParametru(QStringLiteral("ZAOKROUHLENI")).trimmed(),
                           ZnackaAktualniMeny());
    } catch (const VelorError &chyba) {
        polozky.clear();
        rekap = OfferRecap();
        ukazChybuOperace(ChybaNabidky, chyba);
    }
    m_model->obnov();
    setWindowTitle(QStringLiteral("Nabídka k zakázce ") + QString::number(zakazka) + u' ' + nazev);
    // A total of zero turns printing off; a negative one leaves it on.
    ATisk->setEnabled(!rekap.celkem.isZero());
    CheckBoxKomponenty->setChecked(false);
    StatusBar->SkryjChybu();
    if (!rekap.radky.empty())
        DBGridRekap->selectRow(0);
}

OfferSource TQZ_F_ZAK05::zdrojTisku() const
{
    OfferSource zdroj = offerSource(zakazka, nazev, polozky, rekap);
    // Read at the time of printing, so a tick made after Priprav counts.
    zdroj.vcetneKomponent = CheckBoxKomponenty->isChecked();
    return zdroj;
}

QString TQZ_F_ZAK05::tiskarna() const
{
    const QListWidgetItem *vybrana = ListBoxTiskarny->currentItem();
    return vybrana ? vybrana->text() : aktualniTiskarna();
}

// Runs in three steps: choose the kind, build the source, produce the output. A cancelled choice
// or an error leaves the window open, and so does the report preview; only a finished document
// closes it.
void TQZ_F_ZAK05::Tisk()
{
    OfferSource zdroj;
    std::optional<QString> druh;
    try {
        druh = chooseOfferKind(orderDocumentTemplates(OrderDocument::Offer), ZjistiDostupnostWordu(),
                               JmenoFormu, ukazSeznam);
        // No value means that no kind was chosen. VystForm then keeps the kind of the print
        // before.
        if (!druh)
            return;
        zdroj = zdrojTisku();
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaTisku, chyba);
        return;
    }
    VystForm = *druh;
    if (isStandardKind(VystForm)) {
        // A preview of the offer: the report window's output part alone, as
        // the window has no criteria form of a report.
        try {
            const VystupSestavy vystup = offerReport(zdroj);
            ZobrazSestavu(vystup, this);
        } catch (const VelorError &chyba) {
            ukazChybuOperace(ChybaTisku, chyba);
        }
        return;
    }
    // A document kind cannot be printed without Word, so its presence is asked for once more after
    // the choice.
    if (!ZjistiDostupnostWordu()) {
        ukazZpravu({ChybovyTitulek, TextWordNeniProTisk, QMessageBox::Critical});
        return;
    }
    if (TiskNabidkyDoDokumentu(zdroj, VystForm, tiskarna()))
        accept();
}
