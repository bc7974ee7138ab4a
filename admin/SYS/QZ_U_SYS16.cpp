/*
 * Deletes old records of one chosen kind up to and including an entered accounting period.
 * RuseniStarychZaznamuSpust checks the right, shows a warning and calls Zobrazeni, which adapts
 * the offered kinds to the sawmill parameter before the window opens. Zruseni asks once more,
 * validates the period against the current one and the chosen kind, and then runs the deletion
 * with a progress display. The m_bezi flag is shared with reject(), which keeps the window open
 * while the deletion runs.
 */
#include "admin/SYS/QZ_U_SYS16.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/ProgressScope.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportCriteria.h"
#include "frame/shell/SkryteNabidky.h"
#include "records/RecordStore.h"
#include "services/Opravneni.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

TQZ_F_SYS16::TQZ_F_SYS16(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Rušení starých záznamů"));
    EditOBDOBI = TWqCurrencyEdit::CeleCislo(this, 6, true);
    auto *obdobi = new QFormLayout;
    obdobi->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    obdobi->addRow(QStringLiteral("Do období:"), EditOBDOBI);

    auto *skupina = new QGroupBox(this);
    auto *druhy = new QVBoxLayout(skupina);
    m_druhy = new QButtonGroup(this);
    // Creates a radio button and registers it in the group under the numeric value of its
    // DruhRuseni. The method druh() casts the checked id straight back, so a new kind needs only a
    // call here, but its value must not be -1, which QButtonGroup treats as a request to assign an
    // id itself.
    const auto druh = [&](const QString &popis, DruhRuseni kod) {
        auto *tlacitko = new QRadioButton(popis, skupina);
        druhy->addWidget(tlacitko);
        m_druhy->addButton(tlacitko, static_cast<int>(kod));
        return tlacitko;
    };
    RBDokumenty = druh(QStringLiteral("rušení kopií faktur"), DruhRuseni::Dokumenty);
    RBDodaciListy = druh(QStringLiteral("rušení dodacích listů"), DruhRuseni::DodaciListy);
    RBPolozky = druh(QStringLiteral("rušení fakturovaných položek u zakázek"), DruhRuseni::Polozky);
    RBKomponenty = druh(QStringLiteral("rušení výkonových komponent u výkonových položek"), DruhRuseni::Komponenty);
    RBPohybySkladu = druh(QStringLiteral("rušení pohybů skladu"), DruhRuseni::PohybySkladu);
    RBPohybyReziva = druh(QStringLiteral("rušení pohybů řeziva"), DruhRuseni::PohybyReziva);
    RBPorezListy = druh(QStringLiteral("rušení pořezových/manipulačních listů"), DruhRuseni::PorezListy);
    RBPorezPol = druh(QStringLiteral("rušení pohybů kulatiny"), DruhRuseni::PorezPol);
    RBDodFaktury = druh(QStringLiteral("rušení dodavatelských faktur"), DruhRuseni::DodFaktury);

    ButtonZruseni = new QPushButton(QStringLiteral("Zrušení"), this);
    ButtonZruseni->setDefault(true);
    ButtonKonec = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    // Without this the button would become the default one when it gets the focus; Enter stays
    // tied to ButtonZruseni.
    ButtonKonec->setAutoDefault(false);
    connect(ButtonZruseni, &QPushButton::clicked, this, &TQZ_F_SYS16::Zruseni);
    // Esc reaches reject() through the dialog itself.
    connect(ButtonKonec, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonZruseni);
    tlacitka->addWidget(ButtonKonec);
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(obdobi);
    layout->addWidget(skupina);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);

    try {
        EditOBDOBI->setAsInteger(
            VypoctiObdobi(QStringLiteral("predchazejici"), Relace().AktualniObdobi).toLongLong());
    } catch (const VelorError &) {
        // Without a current period nothing is preset; the check refuses the empty field.
    }
    RBDokumenty->setChecked(true);
    // Evaluated once, when the window is constructed. Without the right the choice remains visible
    // but cannot be selected.
    RBKomponenty->setEnabled(MaPravo(PravaProgramu(QStringLiteral("SYS16-KOMPVYK")), 3, u'Z'));
}

void TQZ_F_SYS16::RuseniStarychZaznamuSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    const QString varovani = QStringLiteral(
        "Následující funkce nenávratně zruší zvolené záznamy k zadanému účetnímu období včetně.\n\n"
        "V zájmu bezpečnosti (na př. možnost omylu při volbě funkce) by měla vždy předcházet archivace dat!\n\n"
        "Volba období a záznamů je na pečlivém zvážení uživatele. Podrobný popis jednotlivých funkcí\n"
        "je uveden v dokumentaci.\n\nPřesto pokračovat?");
    if (Otazka(varovani) != QMessageBox::Yes)
        return;
    Zobrazeni();
    exec();
}

// Shows the kinds that fit the installation. With the sawmill off, three kinds are hidden; with it
// on, the timber movements appear, and the other two only if the variant text starts with "porez".
void TQZ_F_SYS16::Zobrazeni()
{
    StatusBar->SkryjChybu();
    QString variantaPily;
    const bool pila = PilaZapnuta(HodnotaParametru(QStringLiteral("MENU_PILA")), variantaPily);
    const bool porez = pila && variantaPily.startsWith(QLatin1String("porez"));
    RBPohybyReziva->setVisible(pila);
    RBPorezListy->setVisible(porez);
    RBPorezPol->setVisible(porez);
    // A hidden kind is never the one deleted.
    if (!m_druhy->checkedButton() || !m_druhy->checkedButton()->isVisibleTo(this))
        RBDokumenty->setChecked(true);
    EditOBDOBI->setFocus();
}

// Relies on one button being checked at all times; with none, checkedId() would return -1. The
// constructor checks RBDokumenty, and the exclusive group then keeps exactly one selected.
DruhRuseni TQZ_F_SYS16::druh() const
{
    return static_cast<DruhRuseni>(m_druhy->checkedId());
}

// Esc and the window's close button both arrive here, so disabling ButtonKonec alone would not
// stop the dialog from closing during a deletion.
void TQZ_F_SYS16::reject()
{
    if (!m_bezi)
        QDialog::reject();
}

void TQZ_F_SYS16::Zruseni()
{
    if (Otazka(QStringLiteral("Opravdu chcete zrušit zvolené záznamy?")) != QMessageBox::Yes)
        return;
    const QString obdobi = QString::number(EditOBDOBI->asInteger());
    CriteriaCheck kontrola(*StatusBar);
    // The check runs inside kontrola.run(); a refusal returns before anything is deleted and
    // leaves the window open for a correction.
    kontrola.field(EditOBDOBI, [&] { return kontrolaObdobiRuseni(obdobi, Relace().AktualniObdobi, druh()); });
    if (!kontrola.run())
        return;
    m_bezi = true;
    ButtonZruseni->setEnabled(false);
    ButtonKonec->setEnabled(false);
    bool hotovo = false;
    {
        CekaciKurzor kurzor;
        // Empty at first, because the number of steps becomes known only when ZrusStareZaznamy
        // calls the first callback, which then creates the display. The enclosing block ends both
        // the progress and the wait cursor before the success notice.
        std::optional<ProgressScope> prubeh;
        try {
            ZrusStareZaznamy(
                RecordStore::spojeni(), druh(), obdobi.toInt(),
                [&prubeh](int pocet) { prubeh.emplace(QStringLiteral("Probíhá rušení..."), pocet, 1); },
                [] { PrubehPosun(); });
            // Runs only once the deletion has returned without an exception. A VelorError from
            // either call skips hotovo, so the success notice appears only when both steps have
            // finished.
            ZrusNastaveniZmizelychUzivatelu(RecordStore::spojeni());
            hotovo = true;
        } catch (const VelorError &selhani) {
            // Ends the progress display first, so that it is gone when the error is shown.
            prubeh.reset();
            ukazChybuOperace(QStringLiteral("ERR4667"), selhani);
        }
    }
    if (hotovo)
        Upozorneni(QStringLiteral("Zrušení záznamů z databáze proběhlo v pořádku!"));
    // Cleared after the notice, so reject() closes the window again; the dialog stays open and
    // another kind or period can be processed.
    m_bezi = false;
    ButtonZruseni->setEnabled(true);
    ButtonKonec->setEnabled(true);
}
