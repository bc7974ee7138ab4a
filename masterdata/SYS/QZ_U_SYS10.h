#pragma once

#include "db/RowLock.h"
#include "masterdata/logic/NoteStore.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QDialog>
#include <memory>

class QAction;
class QPushButton;
class TWqMemo;
class TWqStatusBar;

// "Poznámky": shows, changes, prints and deletes the note of a partner or an
// order, or a general text. Made on first use (VytvorSYS10) and kept. The
// opener presets vol_Funkce and its keys and calls PoznamkySpust; the window
// starts in view mode, "F6 - Oprava" locks the owner's row until the text is
// saved or the window really closes.
class TQZ_F_SYS10 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS10(QWidget *parent);
    ~TQZ_F_SYS10() override;

    // "PARTNER" (vol_Id, vol_Ico, vol_Orgj), "ZAKAZKA" (vol_Id, vol_Zakazka)
    // or "TEXT" (vol_kod).
    QString vol_Funkce;
    qint64 vol_Id = 0;
    int vol_Ico = 0;
    int vol_Orgj = 0;
    int vol_Zakazka = 0;
    int vol_kod = 0;

    // The text shown: its owner and the owner's description.
    NoteOwner Poznamka;
    QString PoznamkaCaption;
    const QString JmenoFormu = QStringLiteral("SYS10");
    QString Security;
    TTypAkce Akce = AkceDetail;
    int zmena = 0;

    TWqMemo *Memo = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QAction *AUloz = nullptr;
    QAction *AOprava = nullptr;
    QAction *ATisk = nullptr;
    QAction *AZpet = nullptr;

    // Shows the preset owner's text modally with the view right of "SYS10";
    // afterwards, shown or not, the presets are cleared.
    void PoznamkySpust();
    // Deletes the preset owner's text without a question, inside the
    // caller's transaction; a refused key throws VelorError.
    void PoznamkyVymaz();
    // The geometry under "SYS10" (the shutdown saves it).
    void ZapisNastaveni();

    // What showing does: the rights, view mode, the owner and its text;
    // false (the reason already shown) when the window is not to be shown.
    bool Zobrazeni();
    void NastavRezim();
    // "F6 - Oprava", "F2 - Ulož", "F9 - Tisk".
    void Oprava();
    void Uloz();
    void Tisk();
    // "Esc - Zpět" and closing: after a change only when the user agrees to
    // lose it; the owner's lock ends only when the window closes.
    void reject() override;

private:
    NoteRequest predvolba() const;
    void vycistiPredvolbu();
    // Loads the text (and, for a change, locks the owner first), then the mode.
    void NactiPoznamku();

    std::unique_ptr<RowLock> m_zamek;
};

// Makes the notes window when it is missing (a second call does nothing)
// and returns it.
TQZ_F_SYS10 &VytvorSYS10();
