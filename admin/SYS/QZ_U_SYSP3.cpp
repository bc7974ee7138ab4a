/*
 * Gathers several price-list jobs in one modal window and leaves the data work to functions of the
 * admin logic. Opening goes through spust, which checks the viewing right, and showEvent, which
 * resets the fields; after that each button runs its own job. The import turns the chosen file
 * into lines, passes them on, then shows the returned errors and saves them beside the input. The
 * two exports share one routine and differ only in the proposed name, the writing function and the
 * closing text.
 */
#include "admin/SYS/QZ_U_SYSP3.h"

#include "admin/SYS/VstupniSoubor.h"
#include "admin/logic/CalculationListFromPriceList.h"
#include "admin/logic/CobolPriceListExport.h"
#include "admin/logic/PriceProposalImport.h"
#include "core/ForeignError.h"
#include "core/VelorError.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "output/AdresarDokumentu.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString SouborNavrhu = QStringLiteral("Cenik.txt");
const QString ChybaImportuNavrhu = QStringLiteral("ERR4655");

QString vDokumentech(const QString &jmeno)
{
    // The path is only joined, with no check that the file exists. On Windows the result has
    // backslashes, so a folder C:/Dok gives C:\Dok\Cenik.txt for the proposal file.
    return QDir::toNativeSeparators(QDir(NactiAdresarDokumentu()).filePath(jmeno));
}
} // namespace

TQZ_F_SYSP3::TQZ_F_SYSP3(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Ceník - textový soubor Kalen"));
    E_Soubor = new TWqEdit(this);
    // Without this filter Enter in the path field would reach the dialog and press its default
    // button, starting the import at once.
    E_Soubor->installEventFilter(this);
    B_Soubor = new TlacitkoProchazet(E_Soubor, false, windowTitle(), QStringLiteral("Text. soubory (*.txt)"), this);
    auto *popisSouboru = new QLabel(QStringLiteral("Textový soubor - návrh ceníku Kalen:"), this);
    popisSouboru->setBuddy(E_Soubor);
    auto *radekSouboru = new QHBoxLayout;
    radekSouboru->addWidget(E_Soubor, 1);
    radekSouboru->addWidget(B_Soubor);

    ButtonProved = new QPushButton(QStringLiteral("Provedení"), this);
    ButtonProved->setDefault(true);
    ButtonZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    ButtonZpet->setAutoDefault(false);
    connect(ButtonProved, &QPushButton::clicked, this, &TQZ_F_SYSP3::Provedeni);
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonProved);
    tlacitka->addWidget(ButtonZpet);

    M_Protokol = new TWqMemo(this);
    M_Protokol->setCteni(true);
    M_Protokol->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *popisProtokolu = new QLabel(QStringLiteral("Chyby"), this);
    popisProtokolu->setBuddy(M_Protokol);

    auto *kalkulace = new QGroupBox(QStringLiteral("Založení kalk. číselníku"), this);
    B_Kalkulace = new QPushButton(QStringLiteral("Založení kalk.číselníku - provedení"), kalkulace);
    connect(B_Kalkulace, &QPushButton::clicked, this, &TQZ_F_SYSP3::ZalozeniKalkulaci);
    (new QHBoxLayout(kalkulace))->addWidget(B_Kalkulace);

    auto *exporty = new QGroupBox(QStringLiteral("Export ceníků do COBOLu"), this);
    B_ExpCenik = new QPushButton(QStringLiteral("Export ceníku"), exporty);
    B_ExportKalk = new QPushButton(QStringLiteral("Export kalkul.ceníku"), exporty);
    connect(B_ExpCenik, &QPushButton::clicked, this, &TQZ_F_SYSP3::ExportCeniku);
    connect(B_ExportKalk, &QPushButton::clicked, this, &TQZ_F_SYSP3::ExportKalkulaci);
    auto *radekExportu = new QHBoxLayout(exporty);
    radekExportu->addWidget(B_ExpCenik);
    radekExportu->addWidget(B_ExportKalk);

    B_OPravaDuv = new QPushButton(QStringLiteral("Oprava Duv"), this);
    connect(B_OPravaDuv, &QPushButton::clicked, this, &TQZ_F_SYSP3::OpravaDuv);
    vysledek = new QLabel(this);
    auto *radekOpravy = new QHBoxLayout;
    radekOpravy->addWidget(B_OPravaDuv);
    radekOpravy->addWidget(vysledek, 1);

    // Push buttons in a dialog are auto-default unless told otherwise, and such a button becomes
    // the default one when it gets the focus. With that switched off, the role stays with
    // ButtonProved.
    for (QPushButton *tlacitko : {B_Kalkulace, B_ExpCenik, B_ExportKalk, B_OPravaDuv})
        tlacitko->setAutoDefault(false);

    StatusBar = new TWqStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(popisSouboru);
    layout->addLayout(radekSouboru);
    layout->addLayout(tlacitka);
    layout->addWidget(popisProtokolu);
    layout->addWidget(M_Protokol, 1);
    layout->addWidget(kalkulace);
    layout->addWidget(exporty);
    layout->addLayout(radekOpravy);
    layout->addWidget(StatusBar);
    resize(560, 480);
    // size() returns what resize has just set, so the window is frozen at 560 x 480; the two calls
    // must keep this order.
    setFixedSize(size());
}

void TQZ_F_SYSP3::spust()
{
    if (KontrolaPravaProhlizeni(QStringLiteral("SYSP3")))
        exec();
}

void TQZ_F_SYSP3::showEvent(QShowEvent *event)
{
    StatusBar->SkryjChybu();
    M_Protokol->clear();
    // A path typed during an earlier showing is replaced by the proposal file in the documents
    // folder.
    E_Soubor->setText(vDokumentech(SouborNavrhu));
    E_Soubor->setFocus();
    QDialog::showEvent(event);
}

bool TQZ_F_SYSP3::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == E_Soubor && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        // Qt reports the main Return key and the keypad Enter as two different keys, so both are
        // tested. Returning true consumes the key press: the first Enter only moves the focus, and
        // a second one presses the button.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            ButtonProved->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TQZ_F_SYSP3::povolImport(bool povolit)
{
    // The element type is spelled out because the braces mix different widget classes, from which
    // no common type can be deduced.
    for (QWidget *ovladani : std::initializer_list<QWidget *>{ButtonProved, ButtonZpet, E_Soubor, B_Soubor})
        ovladani->setEnabled(povolit);
}

void TQZ_F_SYSP3::Provedeni()
{
    const QString cesta = E_Soubor->text().trimmed();
    povolImport(false);
    // Cleared before the question is asked, so the errors of the previous run disappear even when
    // the user then answers No.
    M_Protokol->clear();
    std::optional<QStringList> radky;
    {
        CekaciKurzor kurzor;
        // An empty optional means that the run ends here, either after a message or because the
        // question was not answered Yes. A file without lines is a different case: it gives a
        // present but empty list, which still goes to the import.
        radky = nactiVstupniSoubor(cesta, *StatusBar,
                                   {QStringLiteral("Soubor nebyl nalezen"), QStringLiteral("Opravdu chcete provést změny?")});
    }
    if (radky) {
        try {
            VysledekNavrhuCeniku vysledekImportu;
            {
                // The inner block ends the wait cursor before the result box opens.
                CekaciKurzor kurzor;
                vysledekImportu = importujNavrhCeniku(*radky);
            }
            M_Protokol->setPlainText(vysledekImportu.chyby.join(u'\n'));
            // With 120 processed and 3 not found, the box reads "Zpracovano / Nenalezeno = 120 /
            // 3".
            Upozorneni(QStringLiteral("Zpracovano / Nenalezeno = %1 / %2")
                           .arg(vysledekImportu.zpracovano)
                           .arg(vysledekImportu.nenalezeno));
            // The import is committed: a list that cannot be written is told as
            // such, not as a failed import.
            try {
                ulozProtokolVedle(cesta, SouborChybNavrhu, vysledekImportu.chyby);
            } catch (const VelorError &chyba) {
                ukazChybu(QString(), chyba);
            }
        } catch (const std::exception &chyba) {
            // Catches std::exception, not just VelorError, so that errors thrown by libraries are
            // converted and shown under the import's own code too.
            ukazChybuOperace(ChybaImportuNavrhu, velorErrorOf(chyba));
        }
    }
    // Reached after a refused file, a failed import and a finished one alike, because nothing
    // above returns early. A return added there would leave the controls disabled.
    povolImport(true);
}

void TQZ_F_SYSP3::ZalozeniKalkulaci()
{
    if (Otazka(QStringLiteral("Opravdu chcete změnit kalkulace?")) != QMessageBox::Yes)
        return;
    try {
        CekaciKurzor kurzor;
        zalozKalkulacniCiselnik();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

void TQZ_F_SYSP3::exportuj(const QString &navrh, int (*zapis)(const QString &), const QString &hotovo)
{
    // The same variable is the proposal in the prompt, the target of the writing function and the
    // name in the closing box.
    QString soubor = vDokumentech(navrh);
    if (!ZadejNazevSouboru(QStringLiteral("Kontrola"), QStringLiteral("Zkontrolujte jméno výst. souboru"), QString(),
                           soubor))
        return;
    try {
        CekaciKurzor kurzor;
        // The int that the function returns is not used. An error leaves before the closing box,
        // so that box appears only after the writer has returned normally.
        zapis(soubor);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return;
    }
    ButtonZpet->setFocus();
    Upozorneni(hotovo + soubor);
}

void TQZ_F_SYSP3::ExportCeniku()
{
    // The text ends in spaces because exportuj appends the file path directly to it.
    exportuj(SouborCenikuCobol, exportujCenikCobol, QStringLiteral("Ceník je uložen -    "));
}

void TQZ_F_SYSP3::ExportKalkulaci()
{
    exportuj(SouborKalkulaciCobol, exportujKalkulaceCobol, QStringLiteral("Kalk. ceník je uložen -    "));
}

void TQZ_F_SYSP3::OpravaDuv()
{
    try {
        CekaciKurzor kurzor;
        // The correction runs before setText is called, so after a VelorError the label keeps its
        // previous text. No question precedes this job.
        vysledek->setText(QStringLiteral("Zpracovano ") + QString::number(opravUcetZasobKomponent()));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}
