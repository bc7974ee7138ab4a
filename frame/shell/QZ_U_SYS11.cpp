/*
 * Lets the logged-in user change the password and then ends the application. ZmenaHeslaSpust
 * checks the right to enter, runs the dialog and reads restart afterwards. ZmenaHesla validates
 * the fields, has the old password verified, changes it and then stamps the user's row in cis12.
 * Only when it gets through does it set restart, which leads to the warning and the exit.
 */
#include "frame/shell/QZ_U_SYS11.h"

#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/UkonceniAplikace.h"
#include "services/Opravneni.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TQZ_F_SYS11::TQZ_F_SYS11(QWidget *parent)
    : QDialog(parent), EditUSER(new TWqEdit), EditOLD(new TWqEdit), EditNEW(new TWqEdit), EditREV(new TWqEdit),
      StatusBar(new TWqStatusBar)
{
    setWindowTitle(QStringLiteral("Změna hesla"));
    EditUSER->setText(Relace().AktualniUzivatel);
    // The name is for display only: ZmenaHesla takes the user from Relace(), not from this field.
    EditUSER->setCteni(true);
    for (TWqEdit *edit : {EditUSER, EditOLD, EditNEW, EditREV})
        edit->setMaxLength(30);
    for (TWqEdit *edit : {EditOLD, EditNEW, EditREV})
        edit->setEchoMode(QLineEdit::Password);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Uživatelské jméno:"), EditUSER);
    form->addRow(QStringLiteral("Staré heslo:"), EditOLD);
    form->addRow(QStringLiteral("Nové heslo:"), EditNEW);
    form->addRow(QStringLiteral("Potvrzení hesla:"), EditREV);
    auto *zmenit = new QPushButton(QStringLiteral("Změna hesla"));
    auto *zpet = new QPushButton(QStringLiteral("Esc - Zpět"));
    connect(zmenit, &QPushButton::clicked, this, [this] {
        if (ZmenaHesla())
            accept();
    });
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(zmenit);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    EditOLD->setFocus();
}

bool TQZ_F_SYS11::ZmenaHesla()
{
    StatusBar->SkryjChybu();
    const auto chyba = [this](QWidget *pole, const QString &text) {
        StatusBar->ZobrazChybu(text);
        pole->setFocus();
        return false;
    };
    const QString stare = EditOLD->text();
    const QString nove = EditNEW->text();
    // Passwords are not trimmed, so spaces count as characters. Empty fields are reported first,
    // each with the focus on its own field.
    if (stare.isEmpty())
        return chyba(EditOLD, QStringLiteral("Zadejte staré heslo!"));
    if (nove.isEmpty())
        return chyba(EditNEW, QStringLiteral("Zadejte nové heslo!"));
    if (EditREV->text().isEmpty())
        return chyba(EditREV, QStringLiteral("Zadejte potvrzení nového hesla!"));
    if (stare == nove)
        return chyba(EditNEW, QStringLiteral("Zadaná hesla jsou identická!"));
    // The message takes its number from the same constant, so the limit and the text cannot drift
    // apart.
    if (nove.size() < MinimalniDelkaHesla)
        return chyba(EditNEW, QStringLiteral("Heslo musí být dlouhé alespoň %1 znaků!").arg(MinimalniDelkaHesla));
    // No password is stored to compare with: the old one is checked by the
    // server (PostgreSQL) or against the user's hash (embedded database).
    if (nove != EditREV->text() || !HesloUzivatelePlati(Relace().AktualniUzivatel, stare))
        return chyba(EditOLD, QStringLiteral("Zadejte platné údaje!"));

    // The server's password first: when it refuses, nothing else changes.
    try {
        ZmenHesloSQL(QString(), stare, nove);
    } catch (const VelorError &e) {
        // The dialog stays open and restart stays false, so the application runs on and the user
        // can try again.
        ukazChybu(QStringLiteral("ERR4649"), e);
        return false;
    }
    try {
        const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
        Transakce transakce(db);
        // Records when and by whom the row was last changed; the user is both the author and the
        // key of the row.
        Sql::exec(db, QStringLiteral("update cis12 set datum = ?, uziv = ? where kod = ?"),
                  {TQZ_F_DATA::instance().dialect().dateTimeValue(QDateTime::currentDateTime()),
                   Relace().AktualniUzivatel, Relace().AktualniUzivatel});
        transakce.commit();
    } catch (const VelorError &e) {
        // No return false here: the password has already been changed by this point, so a failed
        // stamp is shown but the restart still follows.
        ukazChybu(QStringLiteral("ERR4658"), e);
    }
    restart = true;
    return true;
}

void TQZ_F_SYS11::ZmenaHeslaSpust(QWidget *parent)
{
    if (!KontrolaPravaProhlizeni(QStringLiteral("SYS11")))
        return;
    TQZ_F_SYS11 okno(parent);
    okno.exec();
    // Leaving the dialog without a change keeps the application running.
    if (!okno.restart)
        return;
    Upozorneni(QStringLiteral("       POZOR! Byly změněny uživatelské parametry.       \n"
                              "Pro bezchybný chod aplikace je nutné její nové spuštění.\n"
                              "                Aplikace bude ukončena.                 "));
    UkonceniAplikace();
    // exit() only tells the event loop to stop; control still returns to the caller first.
    QApplication::exit(0);
}
