/*
 * Writes price-list items to a text file or reads such a file back, with one window serving both
 * directions. TextCenikSpust stores the direction in akt_funkce, Zobrazeni arranges the fields for
 * it, and Provedeni runs exportuj or importuj with the controls locked. The outcome travels in
 * vol_vysledek: success closes the window, while a failed or refused run leaves it open for
 * another try.
 */
#include "masterdata/CEN/QZ_U_CEN04.h"

#include "core/ForeignError.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "frame/controls/TRadioGroup.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "output/AdresarDokumentu.h"
#include "output/TransferFile.h"
#include "masterdata/logic/PriceListExport.h"
#include "masterdata/logic/PriceListImport.h"
#include "records/RecordStore.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString FunkceExport = QStringLiteral("Export");
const QString FiltrTextovychSouboru = QStringLiteral("Text. soubory (*.txt)");
const QString ChybaImportu = QStringLiteral("ERR4655");
} // namespace

TQZ_F_CEN04::TQZ_F_CEN04(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ceník - textový soubor"));
    E_Soubor = new TWqEdit(this);
    E_Soubor->installEventFilter(this);
    auto *popisSouboru = new QLabel(QStringLiteral("Textový soubor:"), this);
    popisSouboru->setBuddy(E_Soubor);
    // Kept as a member because Zobrazeni adds the browse button to this row later.
    m_radekSouboru = new QHBoxLayout;
    m_radekSouboru->addWidget(E_Soubor, 1);

    GB_Omezeni = new QGroupBox(QStringLiteral("Omezení zpracovávaných výrobků"), this);
    E_OdMat = TWqEdit::Textove(GB_Omezeni, 13, true);
    E_DoMat = TWqEdit::Textove(GB_Omezeni, 13, true);
    auto *rozsah = new QHBoxLayout(GB_Omezeni);
    auto *popisRozsahu = new QLabel(QStringLiteral("Čísla výrobku od - do"), GB_Omezeni);
    popisRozsahu->setBuddy(E_OdMat);
    rozsah->addWidget(popisRozsahu);
    rozsah->addWidget(E_OdMat);
    rozsah->addWidget(E_DoMat);

    RG_Premazat = new TRadioGroup(this);
    RG_Premazat->setTitle(QStringLiteral("Přemazat"));
    RG_Premazat->setItems({QStringLiteral("Celý ceník"), QStringLiteral("Jen stejná čísla")});

    B_Provedeni = new QPushButton(QStringLiteral("Provedení"), this);
    B_Provedeni->setDefault(true);
    B_Zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    B_Zpet->setAutoDefault(false);
    connect(B_Provedeni, &QPushButton::clicked, this, &TQZ_F_CEN04::Provedeni);
    // Esc reaches reject() through the dialog itself.
    connect(B_Zpet, &QPushButton::clicked, this, &QDialog::reject);
    // Esc, Zpět and the title bar all go through reject(), so each way of leaving without a
    // finished run reports false.
    connect(this, &QDialog::rejected, this, [this] { vol_vysledek = false; });
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Provedeni);
    tlacitka->addWidget(B_Zpet);

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(popisSouboru);
    layout->addLayout(m_radekSouboru);
    layout->addWidget(GB_Omezeni);
    layout->addWidget(RG_Premazat);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(520, sizeHint().height());
}

bool TQZ_F_CEN04::TextCenikSpust(const QString &funkce)
{
    // The function has to be stored before Zobrazeni, which reads it through jeExport.
    akt_funkce = funkce;
    Zobrazeni();
    exec();
    return vol_vysledek;
}

// Any text other than exactly "Export" counts as import, so a misspelt function would lead to the
// direction that changes the price list.
bool TQZ_F_CEN04::jeExport() const
{
    return akt_funkce == FunkceExport;
}

void TQZ_F_CEN04::Zobrazeni()
{
    StatusBar->SkryjChybu();
    vol_vysledek = false;
    // The proposed path is built anew on each showing and replaces one typed earlier.
    E_Soubor->setText(
        QDir::toNativeSeparators(QDir(NactiAdresarDokumentu()).filePath(SouborTextovehoCeniku)));
    if (jeExport()) {
        setWindowTitle(QStringLiteral("Export ceníku do textového souboru"));
        GB_Omezeni->setVisible(true);
        GB_Omezeni->setEnabled(true);
        RG_Premazat->setVisible(false);
    } else {
        setWindowTitle(QStringLiteral("Import ceníku z textového souboru"));
        GB_Omezeni->setVisible(false);
        GB_Omezeni->setEnabled(false);
        RG_Premazat->setVisible(true);
        // The choice is reset on each showing, so taking the whole price list needs a choice by
        // the user every time.
        RG_Premazat->setItemIndex(JenStejnaCisla);
    }
    // The browse dialog asks for a file to create on export, for an existing one on import.
    delete B_Soubor;
    // The direction and the title are passed when the button is made, so it is made anew after the
    // title is set. On the first showing the delete above gets a null pointer and does nothing;
    // later the deleted widget leaves the layout by itself.
    B_Soubor = new TlacitkoProchazet(E_Soubor, jeExport(), windowTitle(), FiltrTextovychSouboru, this);
    m_radekSouboru->addWidget(B_Soubor);
    E_Soubor->setFocus();
}

// On import, Enter in the file field only moves the focus to Provedení. Without this it could
// press that default button straight from the path; on export the key goes its usual way.
bool TQZ_F_CEN04::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == E_Soubor && !jeExport() && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            B_Provedeni->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The import lets events through while it runs, so Esc or the title bar can arrive in the middle;
// m_bezi makes them do nothing.
void TQZ_F_CEN04::reject()
{
    if (!m_bezi)
        QDialog::reject();
}

// m_bezi changes together with the controls, so the window cannot be left exactly while they are
// locked. The code range comes back only for export, since Zobrazeni disables it for import.
void TQZ_F_CEN04::povolOvladani(bool povolit)
{
    m_bezi = !povolit;
    B_Provedeni->setEnabled(povolit);
    B_Zpet->setEnabled(povolit);
    E_Soubor->setEnabled(povolit);
    B_Soubor->setEnabled(povolit);
    GB_Omezeni->setEnabled(povolit && jeExport());
}

void TQZ_F_CEN04::Provedeni()
{
    cesta = E_Soubor->text().trimmed();
    povolOvladani(false);
    {
        // The inner block ends the wait cursor before the controls are unlocked and the window
        // closes.
        CekaciKurzor kurzor;
        vol_vysledek = jeExport() ? exportuj() : importuj();
    }
    povolOvladani(true);
    if (vol_vysledek)
        accept();
}

bool TQZ_F_CEN04::exportuj()
{
    int pocet = 0;
    try {
        const SqlPodminka podminka =
            priceListExportCondition(E_OdMat->text(), E_DoMat->text(), Dialect::of(RecordStore::spojeni()));
        pocet = exportPriceList(cesta, podminka);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return false;
    }
    // An empty selection counts as a wrong entry and not as a finished export, so the window stays
    // open and the range can be corrected.
    if (pocet == 0) {
        Upozorneni(QStringLiteral("Chybné zadání - nic se nepřečetlo"));
        return false;
    }
    return true;
}

bool TQZ_F_CEN04::importuj()
{
    // isFile is false for a folder and for an empty path too, so both end here before the question
    // is asked.
    if (!QFileInfo(cesta).isFile()) {
        Upozorneni(QStringLiteral("Soubor nebyl nalezen"));
        return false;
    }
    if (Otazka(QStringLiteral("Opravdu chcete provést změny?")) != QMessageBox::Yes)
        return false;
    QStringList radky;
    try {
        // The whole file is read before importPriceList starts, so a failure to read leaves the
        // price list untouched.
        radky = readTransferFile(cesta);
    } catch (const std::exception &chyba) {
        ukazChybu(QString(), velorErrorOf(chyba));
        return false;
    }
    // Anything but the first choice, even no choice at all, becomes JenStejnaCisla.
    const auto rezim = RG_Premazat->itemIndex() == CelyCenik ? PriceListImportMode::CelyCenik
                                                             : PriceListImportMode::JenStejnaCisla;
    try {
        // The callback keeps the window painted during a long import. It also lets in clicks and
        // keys, which is why Provedeni locks the controls first.
        importPriceList(radky, rezim, [] { QApplication::processEvents(); });
    } catch (const VelorError &chyba) {
        // The code of the error is kept and the path is put before its message, as in "Soubor
        // cenik.txt: ..."; the handler below shows its error without the path.
        ukazChybuOperace(ChybaImportu, VelorError(chyba.kod(), QStringLiteral("Soubor %1: %2")
                                                                   .arg(QDir::toNativeSeparators(cesta), chyba.zprava())));
        return false;
    } catch (const std::exception &chyba) {
        ukazChybuOperace(ChybaImportu, velorErrorOf(chyba));
        return false;
    }
    return true;
}
