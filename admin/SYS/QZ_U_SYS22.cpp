/*
 * Lets a user set up and run a database backup from a modal dialog. The constructor opens the
 * form's own connection and loads the user's settings, ArchivaceDatabaze() checks the right to
 * enter and shows the window, and the backup button drives Archivace(), which hands the work to
 * probehniArchivaci(). Rec_Archivace carries the settings between the stored items, the controls
 * and the run, while TypOperaceArchivace decides which controls are live and whether the window
 * may close. The destructor stores the settings and only then gives up the connection.
 */
#include "admin/SYS/QZ_U_SYS22.h"

#include "admin/SYS/PrubehKroku.h"
#include "admin/logic/DatabaseBackup.h"
#include "core/DocasneSoubory.h"
#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/settings/NastaveniOken.h"
#include "services/Opravneni.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace
{
const QString TitulekArchivace = QStringLiteral("Vytvoření archivu databáze");
} // namespace

// The clock is a parameter because a run reads it both for the archive name and for the age limit
// of old archives; a test can pass a fixed time and get the same result each time.
TQZ_F_SYS22::TQZ_F_SYS22(QWidget *parent, std::function<QDateTime()> hodiny)
    : QDialog(parent), m_hodiny(std::move(hodiny))
{
    setWindowTitle(TitulekArchivace);

    GB_Kroky = new QGroupBox(QStringLiteral("Kroky před archivací databáze"), this);
    CB_KontrolaDatabaze = new QCheckBox(QStringLiteral("&Kontrola databáze"), GB_Kroky);
    CB_KomprimaceDatabaze = new QCheckBox(QStringLiteral("Ko&mprimace databáze"), GB_Kroky);
    auto *kroky = new QVBoxLayout(GB_Kroky);
    kroky->addWidget(CB_KontrolaDatabaze);
    kroky->addWidget(CB_KomprimaceDatabaze);

    GB_Nastaveni = new QGroupBox(QStringLiteral("Nastavení tvorby archivu databáze"), this);
    E_CilArchivu = new TWqEdit(GB_Nastaveni);
    B_CilArchivu = new QPushButton(QStringLiteral("Procházet…"), GB_Nastaveni);
    // Without this the button would become the dialog's default once focused, and Enter would open
    // the folder picker instead of starting the backup.
    B_CilArchivu->setAutoDefault(false);
    connect(B_CilArchivu, &QPushButton::clicked, this, [this] {
        const QString adresar = QFileDialog::getExistingDirectory(
            this, QStringLiteral("Vyberte disk/adresář pro export souboru dávek"), E_CilArchivu->text());
        // A cancelled picker returns an empty string, so the path already entered is kept.
        if (!adresar.isEmpty())
            E_CilArchivu->setText(QDir::toNativeSeparators(adresar));
    });
    auto *popisCile = new QLabel(QStringLiteral("&Cíl pro archiv databáze:"), GB_Nastaveni);
    popisCile->setBuddy(E_CilArchivu);
    CB_OdstranitStareSoubory = new QCheckBox(QStringLiteral("&Odstranit soubory starší než:"), GB_Nastaveni);
    E_DobaPocet = new QSpinBox(GB_Nastaveni);
    // The spin box clamps what it is given: a stored 0 is shown as 1 and 1500 as 999, and
    // prevezmiOvladace() reads back the clamped number.
    E_DobaPocet->setRange(1, 999);
    CB_DobaTyp = new QComboBox(GB_Nastaveni);
    // The item's position is cast to and from JednotkaStari in naplnOvladace() and
    // prevezmiOvladace(), so reordering these items without the enumeration would change what
    // stored settings mean.
    CB_DobaTyp->addItems({QStringLiteral("Dny"), QStringLiteral("Týdny"), QStringLiteral("Měsíce")});
    connect(CB_OdstranitStareSoubory, &QCheckBox::toggled, this, &TQZ_F_SYS22::povolDobu);
    auto *nastaveni = new QGridLayout(GB_Nastaveni);
    nastaveni->addWidget(popisCile, 0, 0, 1, 3);
    nastaveni->addWidget(E_CilArchivu, 1, 0, 1, 3);
    nastaveni->addWidget(B_CilArchivu, 1, 3);
    nastaveni->addWidget(CB_OdstranitStareSoubory, 2, 0);
    nastaveni->addWidget(E_DobaPocet, 2, 1);
    nastaveni->addWidget(CB_DobaTyp, 2, 2);
    nastaveni->setColumnStretch(0, 1);

    E_Prubeh = new TWqMemo(this);
    E_Prubeh->setCteni(true);
    E_Prubeh->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto *popisPrubehu = new QLabel(QStringLiteral("&Průběh vytvoření archivu databáze:"), this);
    popisPrubehu->setBuddy(E_Prubeh);
    // PrubehKroku is built on a reference to E_Prubeh, so the memo has to exist first. On
    // destruction the order is right too: members go before QDialog deletes its child widgets.
    m_prubeh = std::make_unique<PrubehKroku>(*E_Prubeh, TitulekArchivace);

    Act_Archivace = new QPushButton(QStringLiteral("&Vytvoření archivu databáze"), this);
    Act_Archivace->setDefault(true);
    Act_Konec = new QPushButton(QStringLiteral("Konec"), this);
    Act_Konec->setAutoDefault(false);
    connect(Act_Archivace, &QPushButton::clicked, this, &TQZ_F_SYS22::Archivace);
    // Esc reaches reject() through the dialog itself.
    connect(Act_Konec, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(Act_Archivace);
    tlacitka->addWidget(Act_Konec);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GB_Kroky);
    layout->addWidget(GB_Nastaveni);
    layout->addWidget(popisPrubehu);
    layout->addWidget(E_Prubeh, 1);
    layout->addLayout(tlacitka);
    resize(620, 520);

    // m_spojeno records whether the form got its connection. ArchivaceDatabaze() refuses to open
    // the window without it, and the destructor then has nothing to store or release.
    m_spojeno = TQZ_F_DATA::instance().NastavSpojeniForm(ADO_Spojeni);
    if (m_spojeno) {
        try {
            std::vector<std::pair<QString, QString>> polozky;
            // The rows are those of the current user in the ARCHIV_DB group. The window's own
            // settings are read from the same group, and the destructor writes both parts back
            // together.
            for (const RadekNastaveni &radek :
                 NactiRadkyNastaveni(ADO_Spojeni, Relace().AktualniUzivatel, SkupinaNastaveni))
                polozky.emplace_back(radek.KOD, radek.POLOZKA);
            Rec_Archivace = ArchivaceZPolozek(polozky);
            NactiNastaveniFormulare(*this, SkupinaNastaveni);
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
    }
}

// The catch is essential: a destructor is noexcept by default, so a VelorError leaving it would
// terminate the program. Rec_Archivace is what gets stored, and it takes values from the controls
// only in prevezmiOvladace(); edits made without pressing the backup button are therefore dropped.
TQZ_F_SYS22::~TQZ_F_SYS22()
{
    if (!m_spojeno)
        return;
    try {
        ZapisNastaveniFormulare(*this, SkupinaNastaveni, PolozkyArchivace(Rec_Archivace));
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    // This must come after the settings are written, since ADO_Spojeni belongs to the connection
    // being ended.
    TQZ_F_DATA::instance().UkonciSpojeniForm(ADO_Spojeni);
}

// Runs the entry checks in turn, each refusal returning 0 before the window appears. After exec()
// the result is whatever Archivace() left: it sets 1 on success and does not reset it, so one
// successful backup followed by a failed one in the same window still returns 1.
int TQZ_F_SYS22::ArchivaceDatabaze()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return 0;
    const QString security = PravaProgramu(JmenoFormu);
    VysledekArchivaceDatabaze = 0;
    if (!m_spojeno || !ADO_Spojeni.isOpen()) {
        ukazZpravu(
            {QStringLiteral("Chyba archivace"), QStringLiteral("Nenavázáno spojení"), QMessageBox::Critical});
        return 0;
    }
    const QString uzivatel = Relace().AktualniUzivatel;
    // This has to be set before naplnOvladace() and nastavRezim(), as both use it to decide about
    // the check and shrink options.
    m_jeSpravce = JeSysAdmin(uzivatel);
    bool operatorZalohy = m_jeSpravce;
    try {
        // An administrator skips the operator lookup through the short circuit, so for them a
        // failing lookup cannot block the entry.
        operatorZalohy = operatorZalohy || JeBackupOperator(uzivatel);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return 0;
    }
    if (!operatorZalohy) {
        ukazZpravu({windowTitle(),
                    QStringLiteral("Vytvoření archivu databáze mohou provádět pouze backup operátoři, nebo "
                                   "administrátoři databáze!"),
                    QMessageBox::Critical});
        return 0;
    }
    // The backup role alone is not enough: the program's rights string for this form must also
    // begin with a capital P.
    if (!security.startsWith(u'P')) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return 0;
    }
    naplnOvladace();
    nastavRezim(ZadaniArchivace);
    E_CilArchivu->setFocus();
    exec();
    return VysledekArchivaceDatabaze;
}

void TQZ_F_SYS22::naplnOvladace()
{
    // Check and shrink are the administrator's alone.
    if (!m_jeSpravce) {
        Rec_Archivace.kontrolaDatabaze = false;
        Rec_Archivace.komprimaceDatabaze = false;
    }
    CB_KontrolaDatabaze->setChecked(Rec_Archivace.kontrolaDatabaze);
    CB_KomprimaceDatabaze->setChecked(Rec_Archivace.komprimaceDatabaze);
    E_CilArchivu->setText(Rec_Archivace.cilArchivu);
    CB_OdstranitStareSoubory->setChecked(Rec_Archivace.odstranitStareSoubory);
    E_DobaPocet->setValue(Rec_Archivace.dobaPocet);
    CB_DobaTyp->setCurrentIndex(static_cast<int>(Rec_Archivace.dobaTyp));
    // setChecked() emits toggled only when the state changes. If the box already had the stored
    // value, the slot would not run, so the age controls are updated explicitly.
    povolDobu();
}

// Copies the controls back into Rec_Archivace, the only source probehniArchivaci() reads its
// options from. The administrator flag is applied again, so the check and shrink stay off for
// others whatever the boxes show.
void TQZ_F_SYS22::prevezmiOvladace()
{
    Rec_Archivace.kontrolaDatabaze = m_jeSpravce && CB_KontrolaDatabaze->isChecked();
    Rec_Archivace.komprimaceDatabaze = m_jeSpravce && CB_KomprimaceDatabaze->isChecked();
    Rec_Archivace.cilArchivu = E_CilArchivu->text().trimmed();
    Rec_Archivace.odstranitStareSoubory = CB_OdstranitStareSoubory->isChecked();
    Rec_Archivace.dobaPocet = E_DobaPocet->value();
    Rec_Archivace.dobaTyp = static_cast<JednotkaStari>(CB_DobaTyp->currentIndex());
}

// The age fields need both input mode and a ticked deletion box. With the box unticked they stay
// grey in input mode; during a run they are grey even when it is ticked.
void TQZ_F_SYS22::povolDobu()
{
    const bool zadani = TypOperaceArchivace == ZadaniArchivace;
    E_DobaPocet->setEnabled(zadani && CB_OdstranitStareSoubory->isChecked());
    CB_DobaTyp->setEnabled(zadani && CB_OdstranitStareSoubory->isChecked());
}

// Switches the window between input and run. The mode is stored first because povolDobu() reads
// it, and reject() relies on it as well.
void TQZ_F_SYS22::nastavRezim(TTypOperaceArchivace rezim)
{
    TypOperaceArchivace = rezim;
    const bool zadani = rezim == ZadaniArchivace;
    GB_Kroky->setEnabled(zadani && m_jeSpravce);
    GB_Nastaveni->setEnabled(zadani);
    Act_Archivace->setEnabled(zadani);
    Act_Konec->setEnabled(zadani);
    povolDobu();
}

// Esc, the Konec button and the window's close button all end up here, as QDialog's close handling
// calls reject(). During a run the call does nothing, so the dialog cannot vanish under a working
// backup.
void TQZ_F_SYS22::reject()
{
    if (TypOperaceArchivace == ZadaniArchivace)
        QDialog::reject();
}

void TQZ_F_SYS22::Archivace()
{
    prevezmiOvladace();
    const ChybaArchivace chyba = KontrolaNastaveniArchivace(Rec_Archivace);
    // An empty text means the settings passed. Otherwise the field named in the result gets the
    // focus, and the window stays in input mode with the old log untouched.
    if (!chyba.text.isEmpty()) {
        ukazZpravu({QStringLiteral("Chyba zadaných údajů"), chyba.text, QMessageBox::Critical});
        if (chyba.pole == PoleArchivace::Cil)
            E_CilArchivu->setFocus();
        else
            E_DobaPocet->setFocus();
        return;
    }
    nastavRezim(PrubehArchivace);
    E_Prubeh->clear();
    const bool hotovo = probehniArchivaci();
    m_prubeh->loguj(QString());
    if (hotovo) {
        m_prubeh->loguj(QStringLiteral("Vytvoření archivu databáze bylo úspěšně dokončeno."));
        VysledekArchivaceDatabaze = 1;
    } else {
        m_prubeh->loguj(QStringLiteral("Během pokusu o vytvoření archivu databáze došlo k chybě!"));
        m_prubeh->loguj(QStringLiteral("Archiv nebyl vytvořen!"));
    }
    // Input mode has to return after failure as well as success, otherwise reject() would go on
    // refusing to close the window.
    nastavRezim(ZadaniArchivace);
    if (hotovo)
        ukazZpravu({TitulekArchivace, QStringLiteral("Archiv batabáze byl úspěšně vytvořen."),
                    QMessageBox::Information});
    else
        ukazZpravu(
            {TitulekArchivace,
             QStringLiteral("Během pokusu o vytvoření archivu databáze došlo k chybě!\n\nArchiv batabáze "
                            "nebyl vytvořen!"),
             QMessageBox::Critical});
}

// Runs the steps in a fixed order: optional check, optional shrink, working copy, compression,
// copy to the target, optional deletion of old archives. The first failing step returns false and
// the later ones are not started, so old archives are touched only after the new one has been
// copied.
bool TQZ_F_SYS22::probehniArchivaci()
{
    // The working files live in a folder of this run, removed however it ends.
    std::unique_ptr<QTemporaryDir> pracovni;
    try {
        pracovni = std::make_unique<QTemporaryDir>(DocasnyAdresar() + QStringLiteral("archiv-XXXXXX"));
        if (!pracovni->isValid())
            throw VelorError(pracovni->errorString());
    } catch (const VelorError &chyba) {
        m_prubeh->chyba(chyba.zprava());
        return false;
    }
    const ConnectionSettings &spojeni = TQZ_F_DATA::instance().nastaveni();
    const QString databaze = NazevDatabaze(spojeni);
    const QString kopie = QDir(pracovni->path()).filePath(PracovniKopieDatabaze(databaze));
    // The zip has a plain name while it is in the working folder, for example VELOR.ZIP for a
    // database called velor. The time-stamped name is given only by the copy into the target.
    const QString zip = QDir(pracovni->path()).filePath(databaze.toUpper() + QStringLiteral(".ZIP"));
    // A relative target is resolved against the program's current directory, so the log shows a
    // full path.
    const QString cil = QDir(Rec_Archivace.cilArchivu).absolutePath();
    const QString archiv = QDir(cil).filePath(NazevArchivuDatabaze(databaze, m_hodiny()));
    const auto cesta = [](const QString &soubor) { return QDir::toNativeSeparators(soubor); };

    const auto krok = [this](const PrubehKroku::Krok &popis, const std::function<void()> &akce) {
        return m_prubeh->proved(popis, akce);
    };

    // With the option off, the && stops before krok() is called, so a skipped step leaves no trace
    // in the log and does not count as a failure.
    if (Rec_Archivace.kontrolaDatabaze &&
        !krok({QStringLiteral("Kontrola databáze..."), PrikazKontroly(spojeni.engine),
               QStringLiteral("Chyba při kontrole databáze!"),
               QStringLiteral("Během procesu kontroly databáze došlo k chybě!")},
              [this] { KontrolaDatabaze(ADO_Spojeni); }))
        return false;
    if (Rec_Archivace.komprimaceDatabaze &&
        !krok({QStringLiteral("Komprimace databáze..."), PrikazKomprimace(spojeni.engine),
               QStringLiteral("Chyba při komprimaci databáze!"),
               QStringLiteral("Během procesu komprimace databáze došlo k chybě!")},
              [this] { KomprimaceDatabaze(ADO_Spojeni); }))
        return false;
    if (!krok({QStringLiteral("Pracovní kopie databáze na disku..."),
               PrikazPracovniKopie(spojeni, cesta(kopie)),
               QStringLiteral("Chyba při vytváření pracovní kopie databáze na disku!"),
               QStringLiteral("Během procesu vytváření pracovní kopie databáze na disku došlo k chybě!")},
              [&] { VytvorPracovniKopii(ADO_Spojeni, spojeni, kopie, pracovni->path()); }))
        return false;
    if (!krok({QStringLiteral("Komprese pracovní kopie databáze..."),
               cesta(kopie) + QStringLiteral(" -> ") + cesta(zip),
               QStringLiteral("Chyba při kompresi pracovní kopie databáze!"),
               QStringLiteral("Během komprese pracovní kopie databáze došlo k chybě!")},
              [&] { KomprimujPracovniKopii(kopie, zip); }))
        return false;
    if (!krok({QStringLiteral("Kopie archivu databáze do cílového prostoru..."),
               cesta(zip) + QStringLiteral(" -> ") + cesta(archiv),
               QStringLiteral("Chyba při kopírování archivu databáze do cílového prostoru!"),
               QStringLiteral("Během kopírování archivu databáze do cílového prostoru došlo k chybě!")},
              [&] { KopirujArchivDatabaze(zip, archiv); }))
        return false;
    // The results can be ignored, because the temporary folder takes any leftover with it when the
    // function returns.
    QFile::remove(kopie);
    QFile::remove(zip);

    if (!Rec_Archivace.odstranitStareSoubory)
        return true;
    QStringList stare;
    try {
        stare = StareArchivyDatabaze(
            cil, databaze, HraniceStariArchivu(m_hodiny(), Rec_Archivace.dobaPocet, Rec_Archivace.dobaTyp),
            archiv);
    } catch (const VelorError &chyba) {
        // A folder that cannot be listed ends the run with the final box alone; the log keeps why.
        m_prubeh->loguj(chyba.zprava());
        return false;
    }
    return krok({QStringLiteral("Rušení starých archivů databáze..."), QString(),
                 QStringLiteral("Chyba při rušení starých archivů databáze!"),
                 QStringLiteral("Během rušení starých archivů databáze došlo k chybě!")},
                [&] {
                    // The throw stops the loop at the first file that cannot be removed. With
                    // three old archives and the second one locked, the first is deleted and
                    // logged, the third is left alone, and the step fails.
                    for (const QString &soubor : stare) {
                        if (!QFile::remove(soubor))
                            throw VelorError(QStringLiteral("Soubor %1 nelze odstranit.").arg(cesta(soubor)));
                        m_prubeh->loguj(cesta(soubor));
                    }
                });
}
