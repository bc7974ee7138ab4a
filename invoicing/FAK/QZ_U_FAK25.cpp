/*
 * Asks which document of an invoice to print and in how many copies. FakturaProdejTiskSpust shows
 * the window modally, showEvent rebuilds the list of documents each time, and Tisk stores the
 * chosen row's code in Navrat before closing. Nothing is printed here: the code, the copies and
 * the chosen printer are the result. An empty Navrat means that no document was chosen.
 */
#include "invoicing/FAK/QZ_U_FAK25.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "frame/output/WordPrint.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ColumnTableModel.h"
#include "invoicing/FAK/DocumentChoiceGrid.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TQZ_F_FAK25::TQZ_F_FAK25(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Tisk dokumentu"));
    ATisk =
        AkceOkna(this, QStringLiteral("Tisk"), QStringLiteral("Tisk dokumentu"), QKeySequence(Qt::Key_F9));
    AZpet = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět"), QKeySequence(Qt::Key_Escape));
    connect(ATisk, &QAction::triggered, this, &TQZ_F_FAK25::Tisk);
    connect(AZpet, &QAction::triggered, this, &QDialog::reject);

    LabelVyber = new QLabel(this);
    // The model keeps no rows of its own; it reads MD_Seznam through these functions, so each
    // change of the list has to be followed by obnov().
    m_model = new ColumnTableModel<DokumentFaktury>(
        {{u"Dokument", u"obsah", false, [](const DokumentFaktury &r) { return QVariant(r.obsah); }}},
        [this] { return static_cast<int>(MD_Seznam.size()); },
        [this](int radek) -> const DokumentFaktury & { return MD_Seznam[static_cast<size_t>(radek)]; }, this);
    DBGrid = DocumentChoiceGrid(this, m_model);
    EditKOPIE = TWqCurrencyEdit::CeleCislo(this, 3, true);

    ButtonTiskarna = new QPushButton(QStringLiteral("Tiskárna"), this);
    ButtonTiskarna->setToolTip(QStringLiteral("Volba tiskárny"));
    // A dialog button with autoDefault takes over Enter when focused; switching it off keeps the
    // printer choice from doing so.
    ButtonTiskarna->setAutoDefault(false);
    connect(ButtonTiskarna, &QPushButton::clicked, this, &TQZ_F_FAK25::VolbaTiskarny);
    ButtonTisk = ActionButton(QStringLiteral("F9 - Tisk"), ATisk, this);
    ButtonTisk->setDefault(true);
    ButtonZpet = ActionButton(QStringLiteral("Esc - Zpět"), AZpet, this);
    StatusBar = new TWqStatusBar(this);

    auto *kopieRadek = new QHBoxLayout;
    kopieRadek->addWidget(new QLabel(QStringLiteral("Počet kopií:"), this));
    kopieRadek->addWidget(EditKOPIE);
    kopieRadek->addStretch(1);
    kopieRadek->addWidget(ButtonTiskarna);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonTisk);
    tlacitka->addWidget(ButtonZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelVyber);
    layout->addWidget(DBGrid, 1);
    layout->addLayout(kopieRadek);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(400, 300);
}

TQZ_F_FAK25::~TQZ_F_FAK25() = default;

void TQZ_F_FAK25::FakturaProdejTiskSpust()
{
    // Cleared before the rights check, so a refused entry or a cancelled window cannot return the
    // code of an earlier run.
    Navrat.clear();
    if (KontrolaPravaProhlizeni(JmenoFormu))
        exec();
}

void TQZ_F_FAK25::showEvent(QShowEvent *event)
{
    StatusBar->SkryjChybu();
    // The printer choice lasts for one showing; the next one starts again from the current
    // printer.
    m_tiskarna.clear();
    MD_Seznam.clear();
    try {
        MD_Seznam = dokumentyFaktury();
        // With TISKFAKTURF "FORM" the invoice documents replace the standard print.
        const bool jenDokumenty = !MD_Seznam.empty() &&
                                  HodnotaParametru(QStringLiteral("TISKFAKTURF"))
                                          .trimmed()
                                          .compare(QLatin1String("FORM"), Qt::CaseInsensitive) == 0 &&
                                  ZjistiDostupnostWordu();
        if (!jenDokumenty)
            MD_Seznam.push_back({QStringLiteral("standard"), QStringLiteral("Standardní tisk"), QString()});
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4610"), chyba);
    }
    // The view has to learn the new rows before index(0, 0) is asked for below.
    m_model->obnov();
    EditKOPIE->setAsInteger(1);
    QDialog::showEvent(event);
    DBGrid->setFocus();
    // A single row leaves nothing to choose, so the focus moves from the grid to the number of
    // copies. From two rows on it stays in the grid.
    if (MD_Seznam.size() < 2) {
        LabelVyber->setText(QStringLiteral("Uveďte počet kopií"));
        EditKOPIE->setFocus();
    } else {
        LabelVyber->setText(QStringLiteral("Vyberte dokument pro tisk:"));
    }
    if (!MD_Seznam.empty())
        DBGrid->setCurrentIndex(m_model->index(0, 0));
}

int TQZ_F_FAK25::kopie() const
{
    return static_cast<int>(EditKOPIE->asInteger());
}

void TQZ_F_FAK25::Tisk()
{
    StatusBar->SkryjChybu();
    // Zero copies keep the window open with the focus on the field, and Navrat stays empty.
    if (kopie() <= 0) {
        StatusBar->ZobrazChybu(QStringLiteral("Zadejte počet kopií pro tisk!"));
        EditKOPIE->setFocus();
        return;
    }
    // The list is empty when reading the documents failed in showEvent; there is then no row to
    // take a code from.
    if (MD_Seznam.empty())
        return;
    const QModelIndex aktualni = DBGrid->currentIndex();
    // Without a current row the first one is taken, which is also the row showEvent preselects.
    Navrat = MD_Seznam[static_cast<size_t>(aktualni.isValid() ? aktualni.row() : 0)].kod;
    accept();
}

void TQZ_F_FAK25::VolbaTiskarny()
{
    // The dialog is offered the printer picked earlier in this showing, otherwise the current one.
    // An empty answer leaves the earlier pick in place.
    const QString zvolena =
        printServices().askPrinter(this, m_tiskarna.isEmpty() ? aktualniTiskarna() : m_tiskarna);
    if (!zvolena.isEmpty())
        m_tiskarna = zvolena;
}

TQZ_F_FAK25 &VytvorFAK25()
{
    return UschovaneOkno<TQZ_F_FAK25>::vytvor();
}
