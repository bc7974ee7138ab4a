/*
 * Runs the list window of the users, where a row of the list belongs together with a login of the
 * database. The base window gets the list's query, the search and the deletion from the overrides
 * here, and Klic holds the key of the current row for them. NastavTlacitka decides which actions
 * are open, and KontrolaLoginu relies on that state before it creates a missing login. Editing a
 * single user is left to the detail window made in the constructor.
 */
#include "admin/CIS/QZ_U_CIS12.h"

#include "admin/logic/PravidlaUzivatelu.h"
#include "admin/CIS/QZ_U_CIS12D.h"
#include "admin/logic/UlozeniUzivatele.h"
#include "core/VelorError.h"
#include "db/Loginy.h"
#include "db/Session.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

namespace
{
const QString TitulekKontroly = QStringLiteral("Kontrola login databáze");
}

TQZ_F_CIS12::TQZ_F_CIS12(QWidget *parent) : OknoCiselniku(parent, QStringLiteral("CIS12"))
{
    Klic.Init();
    EditKOD = new TWqEdit(PanelVYBER);
    EditKOD->setMaxLength(30);
    pridejHledani(QStringLiteral("Uživatel:"), EditKOD);

    ALogin = new QAction(TitulekKontroly, this);
    const QString napoveda = QStringLiteral("Zkontroluje, případně doplní základní přístup k databázi");
    ALogin->setToolTip(napoveda);
    ALogin->setStatusTip(napoveda);
    connect(ALogin, &QAction::triggered, this, &TQZ_F_CIS12::KontrolaLoginu);
    // The pop-up menu only, before its last part (Zpět).
    const QList<QAction *> popup = DBGridSeznam->actions();
    // With eight actions in the menu the new one goes before index 6, so the last two stay at the
    // end; with fewer than two, the null pointer makes Qt append it.
    DBGridSeznam->insertAction(popup.size() >= 2 ? popup.at(popup.size() - 2) : nullptr, ALogin);

    Detail = new TQZ_F_CIS12D(this);
    pridejDetail(Detail);
}

DotazSeznamu TQZ_F_CIS12::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis12;
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Uživatel"), vlevo, {}},
                     {QStringLiteral("obsah"), QStringLiteral("Název"), vlevo, {}},
                     {QStringLiteral("stredisko"), QStringLiteral("Středisko"), Qt::AlignRight | Qt::AlignVCenter, {}},
                     {QStringLiteral("telefon"), QStringLiteral("Telefon"), vlevo, {}},
                     {QStringLiteral("email"), QStringLiteral("E-mail"), vlevo, {}}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

// The rights, the presence of rows and the administrator flag together decide on the actions. With
// an empty list the search panel and its button are hidden.
void TQZ_F_CIS12::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    const AkceUzivatelu akce = DostupneAkceUzivatelu(Security, radky, Relace().JeSpravce);
    PanelVYBER->setVisible(radky);
    ButtonNastav->setVisible(radky);
    ADetail->setEnabled(akce.detail);
    ANovy->setEnabled(akce.novy);
    AOprava->setEnabled(akce.oprava);
    AZruseni->setEnabled(akce.zruseni);
    ALogin->setEnabled(akce.kontrolaLoginu);
}

void TQZ_F_CIS12::najdiKlic()
{
    // The condition admits the text typed and whatever sorts after it, nearest first, so the
    // incomplete "ad" can lead to "admin".
    Klic.Najdi({QStringLiteral(" where kod >= ?"), {EditKOD->text()}}, QStringLiteral(" order by kod"));
}

void TQZ_F_CIS12::vymazVetu(qint64 id)
{
    const ZpravaOkna otazka{QStringLiteral("Vymazání uživatele"),
                            QStringLiteral("Přejete si zrušit login uživatele v databázi?\n\n(Standardní odpověď je Ano)"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    // The answer concerns the login alone: ZrusUzivatele is called after a No as well, with false
    // for the login.
    const bool zrusitLogin = ukazZpravu(otazka) == QMessageBox::Yes;
    // Made only after the question is answered, so the wait cursor does not show over it.
    CekaciKurzor kurzor;
    ZrusUzivatele(id, zrusitLogin,
                  [](const VelorError &chyba) { ukazChybuOperace(QStringLiteral("ERR4647"), chyba); });
}

void TQZ_F_CIS12::KontrolaLoginu()
{
    // The method is public and can be called without the action, so the action's state is checked
    // again; without a current row there is no user to check.
    if (!ALogin->isEnabled() || aktualniRadek() < 0)
        return;
    StatusBar->SkryjChybu();
    const QString kod = Klic.kod;
    try {
        QString heslo;
        // No password is kept to make a missing login from: the administrator gives one.
        if (LoginChybi(kod)) {
            VstupniOkno vstup{TitulekKontroly,
                              QStringLiteral("Uživatel %1 nemá login. Zadejte jeho heslo:").arg(kod), QString(), true};
            const std::optional<QString> zadane = ZadejText(vstup);
            // No value ends the check silently, while an empty text that was entered still goes on
            // to KontrolaNovehoHesla.
            if (!zadane)
                return;
            vstup.prompt = QStringLiteral("Zadejte heslo znovu pro kontrolu:");
            const std::optional<QString> potvrzene = ZadejText(vstup);
            if (!potvrzene)
                return;
            const QString chyba = KontrolaNovehoHesla(*zadane, *potvrzene);
            if (!chyba.isEmpty()) {
                StatusBar->ZobrazChybu(chyba);
                return;
            }
            heslo = *zadane;
        }
        // The cursor lives until the try block ends, so it is gone before the error or the final
        // message is shown. ZalozUzivateleSQL also runs for a login that exists, then with an
        // empty password.
        CekaciKurzor kurzor;
        ZalozUzivateleSQL(kod, heslo);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    Upozorneni(QStringLiteral("Provedeno"));
}
