/*
 * Imports a data archive into the database through a modal dialog. ImportArchivuSpust checks the
 * right, asks for the file, and lets Zobrazeni read the archive's description before the window
 * opens. Proved then loads the data and records in restart whether the import completed. That flag
 * is read only after the dialog has closed, and it decides whether the program is ended.
 */
#include "admin/SYS/QZ_U_SYS15.h"

#include "admin/logic/ImportArchivu.h"
#include "admin/SYS/VolbaArchivu.h"
#include "core/ForeignError.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/Registr.h"
#include "frame/shell/Start.h"
#include "frame/shell/UkonceniPoZmene.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString ZpravaRestartuPoImportu =
    QStringLiteral("                POZOR! Byla změněna databáze.       \n"
                   "Pro bezchybný chod aplikace je nutné její nové spuštění.\n"
                   "                Aplikace bude ukončena.                 ");

// Reads the limit from the registry settings and falls back to VychoziLimitPolozky unless the
// value is a positive whole number. For example, "5000000" gives 5000000, while "0", "-1" and
// "abc" give the default.
qint64 LimitPolozkyArchivu()
{
    bool ok = false;
    const qint64 limit = Registr::NactiZRegistru(QStringLiteral("LimitPolozkyArchivu")).toLongLong(&ok);
    return ok && limit > 0 ? limit : VychoziLimitPolozky;
}

TQZ_F_SYS15::TQZ_F_SYS15(QWidget *parent) : QDialog(parent)
{
    LabelDOTAZ = new QLabel(this);
    LabelZEDNE = new QLabel(QStringLiteral("Ze dne:"), this);
    EditZEDNE = new QLabel(this);
    LabelKDO = new QLabel(QStringLiteral("Uživatel:"), this);
    EditKDO = new QLabel(this);
    EditZPUSOB = new QLabel(this);
    ButtonProved = new QPushButton(QStringLiteral("Provedení"), this);
    ButtonZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    ButtonZpet->setShortcut(Qt::Key_Escape);
    connect(ButtonProved, &QPushButton::clicked, this, &TQZ_F_SYS15::Proved);
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);

    auto *popis = new QGridLayout;
    popis->addWidget(LabelZEDNE, 0, 0);
    popis->addWidget(EditZEDNE, 0, 1);
    popis->addWidget(LabelKDO, 1, 0);
    popis->addWidget(EditKDO, 1, 1);
    popis->addWidget(EditZPUSOB, 2, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonProved);
    tlacitka->addWidget(ButtonZpet);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(LabelDOTAZ);
    layout->addLayout(popis);
    layout->addLayout(tlacitka);
}

void TQZ_F_SYS15::ImportArchivuSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    const QString soubor = ZvolArchiv(
        this, {QStringLiteral("Použít soubor pro import"), Start().AdresarPersonal, VychoziNazevArchivu, false});
    if (soubor.isEmpty())
        return;
    // The window opens even if the description could not be read; the error has been shown by then
    // and the button for the import stays disabled.
    Zobrazeni(soubor);
    exec();
    // The test must follow exec(), because Proved sets the flag while the dialog is running.
    // Leaving without an import keeps the false set by Zobrazeni.
    if (restart)
        UkonceniPoZmene(ZpravaRestartuPoImportu);
}

void TQZ_F_SYS15::Zobrazeni(const QString &archiv)
{
    NameArchiv = archiv;
    funkce = 1;
    setWindowTitle(QStringLiteral("Import dat"));
    LabelDOTAZ->setText(QStringLiteral("Opravdu chcete spustit import dat?"));
    msgStop = QStringLiteral("Import dat byl zrušen uživatelem!");
    msgKonec = QStringLiteral("Byl proveden import dat!");
    restart = false;
    EditZEDNE->clear();
    EditKDO->clear();
    EditZPUSOB->clear();
    EditZPUSOB->hide();
    // Disabled before the read and enabled as the last step of the try block, so an exception at
    // any point in between leaves the import unavailable.
    ButtonProved->setEnabled(false);
    try {
        const InfoArchivu info = CtiPopisArchivu(NameArchiv, LimitPolozkyArchivu());
        EditZEDNE->setText(info.kdy);
        EditKDO->setText(info.uzivatel);
        EditZPUSOB->setText(info.zpusob);
        ButtonProved->setEnabled(true);
    } catch (const std::exception &chyba) {
        // The handler takes every std::exception, not just VelorError, and velorErrorOf turns it
        // into a form with a message to show.
        ChybovaZpravaVyjimky(QStringLiteral("ERR4654"), velorErrorOf(chyba).zprava());
    }
}

void TQZ_F_SYS15::povolTlacitka(bool povolit)
{
    ButtonProved->setEnabled(povolit);
    ButtonZpet->setEnabled(povolit);
}

void TQZ_F_SYS15::Proved()
{
    povolTlacitka(false);
    // A general progress display covers the time before the first table; the zacatekTabulky
    // callback then starts a new one, with the table's name, for each table reported.
    PrubehInit(QString(), QStringLiteral("Probíhá načítání ..."), 0, 0);
    PrubehImportu prubeh;
    prubeh.zacatekTabulky = [](const QString &tabulka) {
        PrubehInit(QStringLiteral("STOP"), QStringLiteral("Probíhá načítání tabulky: ") + tabulka + QStringLiteral(" ..."),
                   0, 100);
    };
    // The result of PrubehPosun goes back to the loader, which is how the progress display can
    // influence the run.
    prubeh.poRadku = [] { return PrubehPosun(); };
    try {
        const KonecArchivace konec = NactiArchivDat(TQZ_F_DATA::instance().Connection(), NameArchiv,
                                                    Relace().AktualniUzivatel, prubeh, LimitPolozkyArchivu());
        // Set only from a returned result. If NactiArchivDat throws, the assignment is skipped and
        // restart stays false, so the program is not ended after a failed import.
        restart = konec == KonecArchivace::Hotovo;
        PrubehKonec();
        Upozorneni(restart ? msgKonec : msgStop);
    } catch (const std::exception &chyba) {
        PrubehKonec();
        ChybovaZpravaVyjimky(QStringLiteral("ERR4655"), velorErrorOf(chyba).zprava());
    }
    povolTlacitka(true);
    // Closing the dialog returns control to exec() in ImportArchivuSpust, where restart is
    // evaluated.
    accept();
}
