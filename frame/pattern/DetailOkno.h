#pragma once

#include "db/RowLock.h"
#include "records/QZ_U_DATA_Typy.h"

#include <QDialog>
#include <QList>

#include <functional>

class QAction;
class QGridLayout;
class QLabel;
class QPushButton;
class TWqEdit;
class TWqStatusBar;

// The detail window: one row shown for viewing, entered as new or changed.
// The list sets Akce and shows it; Navrat is 1 when a row was written. F2
// (or the default button) saves after the checks, whose first failure shows
// on the status-bar line; Esc or closing after a change asks first.
class DetailOkno : public QDialog
{
    Q_OBJECT

public:
    explicit DetailOkno(QWidget *parent);

    TTypAkce Akce = AkceDetail;
    int Navrat = 0;
    int zmena = 0;

    TWqStatusBar *StatusBar = nullptr;
    QPushButton *ButtonUloz = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *AUloz = nullptr;
    QAction *AZpet = nullptr;

    // Sets the action, shows the window modally and returns Navrat.
    int SpustDetail(TTypAkce akce);
    // What showing the window does: hides the error line, fills the editors
    // and sets the mode; false when the window is not to be shown.
    virtual bool Zobrazeni();

    virtual void NactiVetu() = 0;
    virtual void NastavRezim();
    virtual bool KontrolaVety() = 0;
    virtual void UlozVetu();
    // The change event of every editor.
    void AZmena();
    // Esc or closing: after a change only when the user agrees to lose it;
    // a deletion in the window ends through its question only.
    void reject() override;
    // The deletion question of a window that deletes its row itself, the
    // deletion, and the closing.
    void Vymazani();

    // F1 in the field picks a code of the list; the choice is taken only
    // when the field is editable, and the name beside it is refreshed.
    void pripojVyberCiselniku(TWqEdit *pole, int ciselnik, QLabel *nazev = nullptr);
    // Fills the name beside every such field from its code (once the editors are filled).
    void obnovNazvy();

    // After a new log-in: a window in change mode whose row lock another
    // session got meanwhile, or whose row changed, leaves change mode
    // without saving. True when it did (the caller shows the message once).
    bool poObnoveZamku();

protected:
    // Copies the editors into the record and writes it; false when nothing
    // was written (the reason already shown) and the window stays.
    virtual bool zapisVetu() = 0;
    // The error code under which a failed write or deletion is shown.
    virtual QString kodChybyZapisu() const { return {}; }
    // Shows a code-list row: nacti reads it into the window's record and
    // says whether it exists; a new row is shown as it is. False, after
    // telling the user, when the row cannot be read or is gone.
    bool zobrazVetuCiselniku(const std::function<bool()> &nacti);
    // A window opened with AkceDelete that deletes its row itself asks once
    // it is shown: the question's title (empty: the window does not delete),
    // the row as the question names it, and the deletion.
    virtual QString titulekVymazani() const { return {}; }
    virtual QString radkaVymazani() const { return {}; }
    virtual void vymazVetu() {}
    // The caption: the title and the mode's word.
    virtual QString titulekDetailu() const = 0;
    virtual QString slovoNove() const { return QStringLiteral("nové"); }
    QString slovoRezimu() const;

    // Editors in screen order: the key editors and the others.
    void pridejKlicovyEditor(TWqEdit *editor);
    void pridejEditor(TWqEdit *editor);
    // A labelled row of the form.
    void pridejRadek(const QString &popis, QWidget *editor);
    // Shows the message on the status-bar line, focuses the field, false.
    bool chyba(const QString &text, QWidget *pole);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    QList<TWqEdit *> m_klicove;
    QList<TWqEdit *> m_ostatni;

private:
    // Whether the rows locked for the change may still be saved; when not,
    // the window says why and leaves change mode.
    bool zamkyPlati();
    void opustZmenu();
    // The rows locked when the window was opened for a change.
    QList<RowLockKey> m_zamceneVety;
    void obnovNazev(TWqEdit *pole);
    struct VyberPole {
        TWqEdit *pole;
        int ciselnik;
        QLabel *nazev;
    };
    QList<VyberPole> m_vybery;
    QGridLayout *m_formular = nullptr;
};
