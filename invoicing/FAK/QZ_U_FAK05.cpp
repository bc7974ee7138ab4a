/*
 * Offers the printable documents of one delivery note and prints the chosen one. The caller sets
 * vol_Dodlist, and zobrFak if needed, then calls DodaciListyTiskSpust; showEvent reads the list
 * into MemoryData, and Tisk sends the row either to the standard print or to the archived
 * document's print through Word. Vytistena carries the outcome back to the caller.
 */
#include "invoicing/FAK/QZ_U_FAK05.h"

#include "core/VelorError.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "frame/output/WordPrint.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ColumnTableModel.h"
#include "invoicing/FAK/DocumentChoiceGrid.h"
#include "invoicing/FAK/InvoiceDocument.h"
#include "invoicing/FAK/QZ_U_FAK06.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TQZ_F_FAK05::TQZ_F_FAK05(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tisk dokumentu"));
    ATisk =
        AkceOkna(this, QStringLiteral("Tisk"), QStringLiteral("Tisk dokumentu"), QKeySequence(Qt::Key_F9));
    AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    connect(ATisk, &QAction::triggered, this, &TQZ_F_FAK05::Tisk);
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);

    LabelKopie = new QLabel(this);
    EditKOPIE = TWqCurrencyEdit::CeleCislo(this, 3, true);
    CB_Tiskarna = new QComboBox(this);
    // The model keeps no rows of its own; it reads MemoryData through these functions, so every
    // refill must be followed by obnov().
    m_model = new ColumnTableModel<ReprintDocument>(
        {{u"Dokument", u"POPIS", false, [](const ReprintDocument &r) { return QVariant(r.popis); }}},
        [this] { return static_cast<int>(MemoryData.size()); },
        [this](int radek) -> const ReprintDocument & { return MemoryData[static_cast<size_t>(radek)]; },
        this);
    DBGrid = DocumentChoiceGrid(this, m_model);

    ButtonTisk = ActionButton(QStringLiteral("F9 - Tisk"), ATisk, this);
    ButtonTisk->setDefault(true);
    ButtonZpet = ActionButton(QStringLiteral("Esc - Zpět"), AZpet, this);
    StatusBar = new TWqStatusBar(this);

    auto *pole = new QFormLayout;
    pole->addRow(QStringLiteral("Počet kopií:"), EditKOPIE);
    pole->addRow(QStringLiteral("Tiskárna:"), CB_Tiskarna);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonTisk);
    tlacitka->addWidget(ButtonZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelKopie);
    layout->addLayout(pole);
    layout->addWidget(DBGrid, 1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(420, 320);
}

TQZ_F_FAK05::~TQZ_F_FAK05() = default;

// Refilled at each showing. When the current printer is not in the list, findText gives -1 and
// nothing is selected; Tisk then falls back to aktualniTiskarna().
void TQZ_F_FAK05::naplnTiskarny()
{
    CB_Tiskarna->clear();
    CB_Tiskarna->addItems(printServices().printerNames());
    CB_Tiskarna->setCurrentIndex(CB_Tiskarna->findText(aktualniTiskarna()));
}

bool TQZ_F_FAK05::DodaciListyTiskSpust(int kopii)
{
    // Cleared first, so a refused right or a cancelled window returns false and not the result of
    // the previous run.
    Vytistena = false;
    if (KontrolaPravaProhlizeni(JmenoFormu)) {
        EditKOPIE->setAsInteger(kopii);
        exec();
    }
    return Vytistena;
}

void TQZ_F_FAK05::showEvent(QShowEvent *event)
{
    StatusBar->SkryjChybu();
    naplnTiskarny();
    // Emptied before the read, so that after an error the previous note's documents are not
    // offered for this one.
    MemoryData.clear();
    try {
        MemoryData = reprintDocuments(vol_Dodlist);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4604"), chyba);
    }
    // Runs after a failed read too, and before an index is asked of the model below.
    m_model->obnov();
    QDialog::showEvent(event);
    EditKOPIE->setFocus();
    // With a single document there is nothing to choose: row 0 is selected and the grid disabled.
    // With none, printing is disabled as well.
    const bool vyber = MemoryData.size() > 1;
    LabelKopie->setText(vyber ? QStringLiteral("Zadejte počet kopií a vyberte dokument")
                              : QStringLiteral("Zadejte počet kopií"));
    if (!MemoryData.empty())
        DBGrid->setCurrentIndex(m_model->index(0, 0));
    DBGrid->setEnabled(vyber);
    ATisk->setEnabled(!MemoryData.empty());
    ButtonTisk->setEnabled(ATisk->isEnabled());
}

// The pointer leads into MemoryData and holds only until the list is filled again. Without a
// current row in the grid the first document is taken.
const ReprintDocument *TQZ_F_FAK05::aktualniRadek() const
{
    if (MemoryData.empty())
        return nullptr;
    const int radek = DBGrid->currentIndex().isValid() ? DBGrid->currentIndex().row() : 0;
    return &MemoryData[static_cast<size_t>(radek)];
}

void TQZ_F_FAK05::Tisk()
{
    const ReprintDocument *radek = aktualniRadek();
    if (!ATisk->isEnabled() || !radek)
        return;
    StatusBar->SkryjChybu();
    const int kopie = static_cast<int>(EditKOPIE->asInteger());
    if (kopie == 0) {
        StatusBar->ZobrazChybu(QStringLiteral("Zadejte počet kopií pro tisk!"));
        EditKOPIE->setFocus();
        return;
    }
    const QString tiskarna =
        CB_Tiskarna->currentIndex() >= 0 ? CB_Tiskarna->currentText() : aktualniTiskarna();
    if (radek->kod == KodStandardnihoTisku) {
        TQZ_F_FAK06 &opis = VytvorFAK06();
        // With 3 copies the standard print runs three times when zobrFak is false, but once when
        // it is true, since it is then a preview.
        const int behu = (kopie <= 0 || zobrFak) ? 1 : kopie;
        for (int i = 0; i < behu; ++i)
            opis.OpisDBSpust(vol_Dodlist, tiskarna);
        Vytistena = true;
        accept();
        return;
    }
    // Only archived documents need Word. The window stays open after the message, so another
    // document can still be chosen.
    if (!ZjistiDostupnostWordu()) {
        ukazZpravu({ChybovyTitulek, TextWordNeniProTisk, QMessageBox::Critical});
        return;
    }
    // The progress has one step per copy, and it is closed on both paths, before the error box in
    // the failing one.
    PrubehInit(QString(), QStringLiteral("Probíhá tisk ..."), kopie, 1);
    try {
        // Only an installed printer is taken.
        Vytistena = printArchivedDocument(radek->id, vol_Dodlist, kopie, documentPrinterName(tiskarna),
                                          [] { PrubehPosun(); });
        PrubehKonec();
    } catch (const VelorError &chyba) {
        PrubehKonec();
        ukazChybuOperace(QStringLiteral("ERR4604"), chyba);
    }
    // Closes after an error too; the assignment was then not reached, so Vytistena is still false.
    accept();
}

// Both accept() and reject() end here, so zobrFak = false lasts for one showing and must be set
// again before the next.
void TQZ_F_FAK05::done(int vysledek)
{
    zobrFak = true;
    QDialog::done(vysledek);
}

TQZ_F_FAK05 &VytvorFAK05()
{
    return UschovaneOkno<TQZ_F_FAK05>::vytvor();
}
