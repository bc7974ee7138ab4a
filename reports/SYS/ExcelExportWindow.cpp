/*
 * Gives XLSX export windows their common frame: the store field, the buttons, the status line and
 * the course of a run. Provedeni() first calls the derived window's kontroly() and then its
 * vyvoz(), which can ask for target files through souborExportu(). A VelorError from the export is
 * shown and keeps the window open, while a clean end closes it. The lookups and the file dialog go
 * through replaceable functions held in m_spolupracovnici.
 */
#include "reports/SYS/ExcelExportWindow.h"

#include "core/VelorError.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/ExportFileName.h"
#include "frame/output/PrintServices.h"
#include "frame/pattern/ReportCentres.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "reports/SES/CriteriaFields.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

QString askExcelExportFile(QWidget *parent, const QString &nazev)
{
    QString navrh = proposedExportFile(nazev, QStringLiteral("xlsx"));
    // Repeats until the user cancels or a usable file is chosen. Refusing to overwrite is not a
    // cancel: it leads back to the dialog.
    for (;;) {
        const QString soubor = printServices().askSaveFile(parent, navrh, QStringLiteral("Sešit Excel (*.xlsx)|*.xlsx"),
                                                           QStringLiteral("xlsx"));
        if (soubor.isEmpty())
            return {};
        // The next round opens on the last choice, so the user corrects that path instead of
        // starting from the first proposal.
        navrh = soubor;
        const QFileInfo info(soubor);
        // The folder is checked first, so the overwrite question is asked only for a file in a
        // folder that exists.
        if (!info.absoluteDir().exists()) {
            Upozorneni(QStringLiteral("Složka %1 neexistuje.").arg(QDir::toNativeSeparators(info.absolutePath())));
            continue;
        }
        if (info.exists() && Otazka(QStringLiteral("Soubor %1 již existuje.\nChcete jej přepsat?")
                                        .arg(QDir::toNativeSeparators(soubor))) != QMessageBox::Yes)
            continue;
        return soubor;
    }
}

ExcelExportWindow::ExcelExportWindow(const QString &titulek, QWidget *parent, Collaborators spolupracovnici)
    : QDialog(parent), m_spolupracovnici(std::move(spolupracovnici))
{
    // An empty function would throw when called, so missing lookups get the standard ones.
    // souborExportu needs no such step because its member initializer already sets it.
    if (!m_spolupracovnici.kodZCiselniku)
        m_spolupracovnici.kodZCiselniku = VyberKodZCiselniku;
    if (!m_spolupracovnici.vyberSkladu)
        m_spolupracovnici.vyberSkladu = [](int vychozi) { return VyberSkladu(vychozi, true); };
    setWindowTitle(titulek);
    setSizeGripEnabled(false);

    E_Stredisko = wholeNumberEdit(this, 8);
    E_Stredisko->installEventFilter(this);
    ButtonStredisko = new QToolButton(this);
    ButtonStredisko->setText(QStringLiteral("..."));
    // The button takes no focus, so clicking it leaves the cursor in the field being edited.
    ButtonStredisko->setFocusPolicy(Qt::NoFocus);
    connect(ButtonStredisko, &QToolButton::clicked, this, &ExcelExportWindow::vyberSkladu);

    ButtonProved = new QPushButton(QStringLiteral("Provedení"), this);
    ButtonProved->setDefault(true);
    ButtonZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    // A button with autoDefault would take over Enter while focused; this way Enter stays with the
    // default button.
    ButtonZpet->setAutoDefault(false);
    connect(ButtonProved, &QPushButton::clicked, this, &ExcelExportWindow::Provedeni);
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *akceProved = new QAction(QStringLiteral("Provedení"), this);
    auto *akceZpet = new QAction(QStringLiteral("Esc - Zpět"), this);
    connect(akceProved, &QAction::triggered, this, &ExcelExportWindow::Provedeni);
    connect(akceZpet, &QAction::triggered, this, &QDialog::reject);
    // The actions belong to the window itself, which is what ActionsContextMenu builds the pop-up
    // menu from.
    addActions({akceProved, akceZpet});
    setContextMenuPolicy(Qt::ActionsContextMenu);

    StatusBar = new TWqStatusBar(this);
    Obsah = new QVBoxLayout;
    Pole = new QFormLayout;
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonProved);
    tlacitka->addWidget(ButtonZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(Obsah);
    layout->addLayout(Pole);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    // The window follows the size its layout asks for and cannot be resized by hand, so it fits
    // whatever the derived window adds to Obsah and Pole.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ExcelExportWindow::presetExportFields(TWqEdit &obdobi)
{
    const QString aktualni = Relace().AktualniObdobi.trimmed();
    // The session's \"0\" means no period and becomes an empty field; a period such as \"202401\"
    // is taken as it is. The store below is treated alike: 0 gives an empty field, 12 gives
    // \"12\".
    obdobi.setText(aktualni == QLatin1String("0") ? QString() : aktualni);
    const int stredisko = Relace().AktualniStredisko;
    E_Stredisko->setText(stredisko == 0 ? QString() : QString::number(stredisko));
}

QHBoxLayout *ExcelExportWindow::strediskoSTlacitkem()
{
    auto *radek = new QHBoxLayout;
    radek->addWidget(E_Stredisko);
    radek->addWidget(ButtonStredisko);
    radek->addStretch(1);
    return radek;
}

bool ExcelExportWindow::Provedeni()
{
    // Failed checks return before anything is disabled, so the user can correct the fields at
    // once.
    if (!kontroly())
        return false;
    StatusBar->SkryjChybu();
    // The buttons stay disabled for the whole of vyvoz(), which may open dialogs of its own, so
    // they cannot start a second run or close the window in between.
    ButtonProved->setEnabled(false);
    ButtonZpet->setEnabled(false);
    bool probehl = true;
    try {
        vyvoz();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        probehl = false;
    }
    // Reached after success and after a VelorError alike. The buttons come back before accept(),
    // so a window shown again is usable.
    ButtonProved->setEnabled(true);
    ButtonZpet->setEnabled(true);
    if (probehl)
        accept();
    return probehl;
}

QString ExcelExportWindow::souborExportu(const QString &nazev)
{
    return m_spolupracovnici.souborExportu(this, nazev);
}

void ExcelExportWindow::vyberSkladu()
{
    // A read-only field opens no picker.
    if (!E_Stredisko->Cteni())
        takePickedCentre(*E_Stredisko, m_spolupracovnici.vyberSkladu(Relace().AktualniStredisko));
}

bool ExcelExportWindow::eventFilter(QObject *objekt, QEvent *udalost)
{
    // F1 is taken on the key press and goes no further, so the field does not see it.
    if (objekt == E_Stredisko && udalost->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        takeLookupResult(*E_Stredisko, m_spolupracovnici.kodZCiselniku(1, E_Stredisko->text()));
        return true;
    }
    return QDialog::eventFilter(objekt, udalost);
}
