/*
 * Shows the note of one owner, lets it be changed under a row lock, and prints it. The opener's
 * presets are turned into an owner and a caption when the window is shown, then the text is loaded
 * and the mode set. Akce decides what is enabled, zmena tells whether closing must ask, and
 * m_zamek holds the owner's row during a change. Saving returns to view mode in the same window,
 * and a change always reloads the text before it can be edited.
 */
#include "masterdata/SYS/QZ_U_SYS10.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "frame/pattern/ZamekVety.h"
#include "frame/settings/NastaveniOken.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaZapisu = QStringLiteral("ERR4607");
const QString ChybaTisku = QStringLiteral("ERR4608");

// The report "R_SYS10" of a text with its caption; reads the firm's IČO and
// name from the basic parameters.
VystupSestavy notePrint(const QString &caption, const QString &text)
{
    ReportTable tisk({QStringLiteral("radka")});
    for (const QString &radka : notePrintRows(text))
        tisk.appendRow({radka});
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_SYS10");
    vystup.NazSest = QStringLiteral("Opis poznámky");
    vystup.parametry.insert(QStringLiteral("Firma"),
                            QStringLiteral("VELOR     IČO ") + HodnotaParametru(QStringLiteral("ICO")) +
                                QString(6, u' ') + HodnotaParametru(QStringLiteral("NAZEV1")));
    vystup.parametry.insert(QStringLiteral("ZahlSest"), caption);
    vystup.tabulky.insert(QStringLiteral("MD_Tisk"), std::move(tisk));
    return vystup;
}
} // namespace

TQZ_F_SYS10::TQZ_F_SYS10(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Poznámky"));
    Memo = new TWqMemo(this);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Loading a text fires this signal too, which is why NastavRezim, called after each load, sets
    // zmena back to 0.
    connect(Memo, &QPlainTextEdit::textChanged, this, [this] { zmena = 1; });

    auto *tlacitka = new QHBoxLayout;
    // The action carries the state and the button follows it through the changed signal, so the
    // rest of the class enables actions only. Without a key the action is not added to the window
    // and is reached by its button.
    auto akce = [this, tlacitka](const QString &text, const QKeySequence &klavesa) {
        auto *a = new QAction(text, this);
        if (!klavesa.isEmpty()) {
            a->setShortcut(klavesa);
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
        }
        auto *tlacitko = new QPushButton(text, this);
        // Push buttons in a dialog are auto-default, and Enter would press the focused one; with
        // this off, Enter is left to the save button made default below.
        tlacitko->setAutoDefault(false);
        connect(tlacitko, &QPushButton::clicked, a, &QAction::trigger);
        connect(a, &QAction::changed, tlacitko, [a, tlacitko] { tlacitko->setEnabled(a->isEnabled()); });
        tlacitka->addWidget(tlacitko);
        return std::pair{a, tlacitko};
    };
    QPushButton *ButtonUloz = nullptr;
    std::tie(AUloz, ButtonUloz) = akce(QStringLiteral("F2 - Ulož"), QKeySequence(Qt::Key_F2));
    ButtonUloz->setDefault(true);
    AOprava = akce(QStringLiteral("F6 - Oprava"), QKeySequence(Qt::Key_F6)).first;
    ATisk = akce(QStringLiteral("F9 - Tisk"), QKeySequence(Qt::Key_F9)).first;
    tlacitka->addStretch(1);
    // Esc reaches reject() through the dialog itself.
    AZpet = akce(QStringLiteral("Esc - Zpět"), QKeySequence()).first;
    connect(AUloz, &QAction::triggered, this, &TQZ_F_SYS10::Uloz);
    connect(AOprava, &QAction::triggered, this, &TQZ_F_SYS10::Oprava);
    connect(ATisk, &QAction::triggered, this, &TQZ_F_SYS10::Tisk);
    connect(AZpet, &QAction::triggered, this, &TQZ_F_SYS10::reject);

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo, 1);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(640, 420);

    try {
        NactiNastaveniFormulare(*this, JmenoFormu);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
}

TQZ_F_SYS10::~TQZ_F_SYS10() = default;

NoteRequest TQZ_F_SYS10::predvolba() const
{
    return {vol_Funkce, vol_Id, vol_Ico, vol_Orgj, vol_Zakazka, vol_kod};
}

void TQZ_F_SYS10::vycistiPredvolbu()
{
    // The window is kept between showings, so a key left here would reach the next opener, who may
    // set only some of them.
    vol_Funkce.clear();
    vol_Id = 0;
    vol_Ico = 0;
    vol_Orgj = 0;
    vol_Zakazka = 0;
    vol_kod = 0;
}

void TQZ_F_SYS10::PoznamkySpust()
{
    if (KontrolaPravaProhlizeni(JmenoFormu) && Zobrazeni())
        exec();
    // Closing through reject clears the presets already; this call also covers a refused right or
    // a failed load, when the window never runs.
    vycistiPredvolbu();
}

void TQZ_F_SYS10::PoznamkyVymaz()
{
    deleteNote(noteOwner(predvolba()));
}

void TQZ_F_SYS10::ZapisNastaveni()
{
    ZapisNastaveniFormulare(*this, JmenoFormu);
}

bool TQZ_F_SYS10::Zobrazeni()
{
    Security = PravaProgramu(JmenoFormu);
    Akce = AkceDetail;
    // A kept window may still hold the state of its last showing, so mode, lock and error line are
    // reset before loading.
    m_zamek.reset();
    StatusBar->SkryjChybu();
    try {
        Poznamka = noteOwner(predvolba());
        PoznamkaCaption = noteCaption(predvolba());
        NactiPoznamku();
    } catch (const VelorError &chyba) {
        m_zamek.reset();
        ukazChybu(QString(), chyba);
        return false;
    }
    return true;
}

void TQZ_F_SYS10::NactiPoznamku()
{
    // The owner is locked before its text is read, so that the text changed
    // is the one stored after any other user's save.
    if (Akce == AkceUpdate && !Poznamka.tabulka.isEmpty()) {
        m_zamek = ZamkniVetu(TQZ_F_DATA::instance().Connection(), Poznamka.tabulka, Poznamka.id);
        // Without the lock the window falls back to view mode, but the text is still read and
        // shown.
        if (!m_zamek) {
            StandardniZprava(ChybaZamceneVety);
            Akce = AkceDetail;
        }
    }
    const std::optional<TPoznamky> poznamka = readNote(Poznamka);
    Memo->setPlainText(poznamka ? poznamka->obsah : QString());
    // An owner without a stored note has nothing to update, so the save will be made as a new
    // note.
    if (Akce == AkceUpdate && !poznamka)
        Akce = AkceNew;
    NastavRezim();
}

void TQZ_F_SYS10::NastavRezim()
{
    const bool zapis = Akce != AkceDetail;
    setWindowTitle(QStringLiteral("Poznámky - ") + PoznamkaCaption +
                   (zapis ? QStringLiteral(" - změna") : QString()));
    Memo->setCteni(!zapis);
    Memo->setFocusPolicy(zapis ? Qt::StrongFocus : Qt::NoFocus);
    AUloz->setEnabled(zapis);
    // The second character of the rights must be "A": "AA" enables the change, while "A" alone
    // yields an empty string and leaves it disabled.
    AOprava->setEnabled(!zapis && Security.mid(1, 1) == QLatin1String("A"));
    ATisk->setEnabled(!zapis);
    Memo->setFocus();
    zmena = 0;
}

void TQZ_F_SYS10::Oprava()
{
    Akce = AkceUpdate;
    try {
        NactiPoznamku();
    } catch (const VelorError &chyba) {
        // The load may have failed after the lock was taken and before the mode was set, so both
        // are put right here.
        m_zamek.reset();
        Akce = AkceDetail;
        NastavRezim();
        ukazChybu(QString(), chyba);
    }
}

void TQZ_F_SYS10::Uloz()
{
    if (Akce == AkceDetail)
        return;
    try {
        saveNote(Poznamka, Memo->toPlainText());
    } catch (const VelorError &chyba) {
        // Nothing was written; the text stays as typed, still locked, for another try.
        ukazChybu(ChybaZapisu, chyba);
        return;
    }
    // The lock ends only after the text is stored; NastavRezim then clears zmena, so closing asks
    // nothing.
    m_zamek.reset();
    Akce = AkceDetail;
    NastavRezim();
}

void TQZ_F_SYS10::Tisk()
{
    VystupSestavy vystup;
    try {
        vystup = notePrint(PoznamkaCaption, Memo->toPlainText());
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTisku, chyba);
        return;
    }
    ZobrazSestavu(vystup, this);
}

void TQZ_F_SYS10::reject()
{
    // Any answer but Yes leaves the window open with its text and lock untouched. The title bar's
    // close button comes here too, because QDialog closes through reject.
    if (zmena == 1 && StandardniZprava(QStringLiteral("Zmena")) != QMessageBox::Yes)
        return;
    m_zamek.reset();
    zmena = 0;
    vycistiPredvolbu();
    QDialog::reject();
}

TQZ_F_SYS10 &VytvorSYS10()
{
    TQZ_F_SYS10 &okno = UschovaneOkno<TQZ_F_SYS10>::vytvor(VstupyFrame::ZapisNastaveni::SYS10);
    return okno;
}
