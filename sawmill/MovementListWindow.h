/*
 * Runs a movement list whose table-specific parts come from Druh at compile time. Sort, filter,
 * store and delivery note are the shared state: the handlers change them first and then reload,
 * and the caption and query are built from them at that moment. A derived class creates the labels
 * and search edits, passes the edits to ukazPoleHledani and adds the menus; this has to be done
 * before Priprav, which already uses them. Cancelling a document reads it afresh, asks the user,
 * and reloads the list after the attempt.
 */
#pragma once

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ListQuery.h"
#include "frame/pattern/SeznamOkno.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "sawmill/logic/IssueDocumentCancellation.h"
#include "services/Meny.h"
#include "services/Opravneni.h"
#include "warehouse/POP/QZ_U_POP09.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

// The read-only list of one movement table of the sawmill (logs or sawn
// timber): a store, a filter and a sort kept in the settings, a search edit
// per sort, and the cancellation of an issue document of the current period.
// Druh names the table's sort, filter, movement record and window hooks
// (Okna) and gives its query and cancellation functions as static members.
template <class Druh>
class MovementListWindow : public SeznamOkno
{
public:
    using Sort = typename Druh::Sort;
    using Filter = typename Druh::Filter;
    using ShownMovements = typename Druh::ListFilter;
    using Pohyb = typename Druh::Pohyb;

    // Replaceable functions for the store picker and the cancellation question; the constructor
    // installs the usual dialogs.
    typename Druh::Okna okna;
    Sort trideni_akt;
    Filter filtr_akt;
    int sklad_akt = 0;
    // The movement the list is to stand on, handed to the base window through idKlice.
    qint64 ID_akt = 0;
    // Zero means no delivery note is chosen; another value goes into the list filter and locks the
    // filter menu and the store choice.
    int vol_dodlist = 0;

    QLabel *LabelHledani = nullptr;
    QLabel *LabelVyrobek = nullptr;
    QLabel *LabelPohyb = nullptr;
    TWqEdit *E_Drevina = nullptr;
    TWqEdit *E_Jakost = nullptr;
    TWqEdit *E_Cvyr = nullptr;
    TWqEdit *E_Dat_poh = nullptr;
    TWqEdit *E_Obdobi = nullptr;
    TWqEdit *E_Dodlist = nullptr;
    TWqEdit *E_Doklad = nullptr;
    TWqEdit *E_Pohyb = nullptr;
    QMenu *MTrideni = nullptr;
    QMenu *MFiltr = nullptr;
    QAction *ASklad = nullptr;
    QAction *ANastaveniPrehledu = nullptr;
    QAction *AVydejka = nullptr;
    QAction *AZrusVydej = nullptr;

    bool Priprav() override
    {
        if (!KontrolaPravaProhlizeni(JmenoFormu))
            return false;
        // A failure here is reported but does not stop the window, which then goes on with the
        // preset currency sign.
        try {
            m_znackaMeny = ZnackaAktualniMeny();
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
        ukazTrideniAFiltr();
        Zobrazeni();
        return true;
    }

    void NastavTrideni(Sort sort)
    {
        // The field is set before the reload because dotazSeznamu reads it while the list is being
        // loaded.
        trideni_akt = sort;
        ukazTrideniAFiltr();
        NactiSeznam();
    }

    void NastavFiltr(Filter filter)
    {
        filtr_akt = filter;
        ukazTrideniAFiltr();
        NactiSeznam();
    }

    // Caption, query and search all take their limits from here, so a search looks among the same
    // movements as the list shows.
    ShownMovements filtr() const { return {filtr_akt, sklad_akt, vol_dodlist}; }

    // The search field of a sort; the default sort's when none is its.
    TWqEdit *poleHledani(Sort sort) const
    {
        for (const auto &[pole, jeho] : m_poleHledani)
            if (jeho == sort)
                return pole;
        // The recursion ends because the default sort is expected to have a field. The list given
        // to ukazPoleHledani must therefore include one for Druh::vychoziTrideni.
        return poleHledani(Druh::vychoziTrideni);
    }

    void VyberSkladu()
    {
        // A cancelled picker changes nothing.
        if (const int sklad = okna.vyberSkladu(sklad_akt); sklad != 0) {
            sklad_akt = sklad;
            // The remembered movement was chosen under the previous store, so the list no longer
            // tries to return to it.
            ID_akt = 0;
            NactiSeznam();
        }
    }

    void ZrusVydejku()
    {
        const int radek = aktualniRadek();
        if (radek < 0 || !MaPravo(Security, 3, u'Z'))
            return;
        // The document is the highlighted row's as stored, whatever the edits hold.
        const qint64 id = model().idRadku(radek);
        UdajeZruseniVydejky udaje;
        try {
            const std::vector<Pohyb> doklad = Druh::documentOf(id);
            const auto pohyb = std::find_if(doklad.begin(), doklad.end(), [id](const Pohyb &p) { return p.id == id; });
            // The highlighted row can have disappeared since the list was loaded; the user is told
            // and the list is refreshed.
            if (pohyb == doklad.end()) {
                StandardniZprava(QStringLiteral("ZamcenaVeta"));
                NactiSeznam();
                return;
            }
            // An empty text means the cancellation is allowed. Checking before the question spares
            // the user from confirming something that would be turned down.
            if (const QString odmitnuti = Druh::refusal(doklad, id); !odmitnuti.isEmpty()) {
                Upozorneni(odmitnuti);
                return;
            }
            udaje.pohyb = pohyb->pohyb;
            udaje.obdobi = pohyb->obdobi;
            udaje.doklad = pohyb->doklad;
            udaje.den = DatumText(pohyb->dat_poh.date());
            udaje.vydSklad = pohyb->stredisko;
            udaje.prijSklad = Druh::receivingStore(*pohyb);
            // The sums are looked up by document and movement code, so the question shows totals
            // for the issue and not just the highlighted row.
            const IssueSums soucty = Druh::sums(pohyb->doklad, pohyb->pohyb);
            udaje.mnoz = soucty.kubiky;
            udaje.kc = soucty.kc;
        } catch (const VelorError &chyba) {
            ukazChybuOperace(KodZruseni, chyba);
            return;
        }
        // Declining leaves the data and the list as they were and returns the focus to the grid.
        if (!okna.potvrzeni(udaje)) {
            DBGridSeznam->setFocus();
            return;
        }
        try {
            // The document may have changed while the question was open, so the outcome can still
            // be locked or refused despite the earlier check.
            const IssueCancellation vysledek = Druh::cancel(id);
            if (vysledek.outcome == IssueCancellation::Locked)
                StandardniZprava(QStringLiteral("ZamcenaVeta"));
            else if (vysledek.outcome == IssueCancellation::Refused)
                Upozorneni(vysledek.refusal);
        } catch (const VelorError &chyba) {
            ukazChybuOperace(KodZruseni, chyba);
        }
        // Reloads after a success, a refusal and an error alike, so the grid shows what is stored
        // now.
        NactiSeznam();
    }

    void NastavTlacitka() override
    {
        const bool radky = model().rowCount() > 0;
        PanelVYBER->setVisible(radky);
        ButtonNastav->setVisible(radky);
        MTrideni->setEnabled(radky);
        // One delivery note's movements keep their filter and stores.
        MFiltr->setEnabled(vol_dodlist == 0);
        ASklad->setEnabled(vol_dodlist == 0);
        AVydejka->setEnabled(radky);
        // The same right is tested again in ZrusVydejku; a change to one test has to be made in
        // the other.
        AZrusVydej->setEnabled(radky && MaPravo(Security, 3, u'Z'));
        ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
    }

protected:
    // The shared actions, menus and hooks; the caller adds the menus and the
    // local menu in its own order, its search edits and its slip reprint.
    MovementListWindow(QWidget *parent, const QString &kod, const QString &opis)
        : SeznamOkno(parent, kod), trideni_akt(Druh::vychoziTrideni), filtr_akt(Druh::vychoziFiltr)
    {
        resize(1300, 640);
        // The leading colons are needed: inside the class the plain name finds the member
        // VyberSkladu, which takes no arguments.
        okna.vyberSkladu = [](int vychozi) { return ::VyberSkladu(vychozi, true); };
        okna.potvrzeni = [](const UdajeZruseniVydejky &udaje) { return PotvrzeniZruseniVydejky(udaje); };
        // A read-only list: no detail, no new row, no change and no deletion of a row.
        for (QAction *a : {ADetail, ANovy, AOprava, AZruseni}) {
            // removeAction takes the action off this window alone, so disabling it also blocks it
            // wherever else it was added.
            a->setEnabled(false);
            removeAction(a);
        }
        ASklad = AkceOkna(this, QStringLiteral("Výběr skladu"), QStringLiteral("Zvolit zobrazený sklad"));
        ANastaveniPrehledu =
            AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
        AVydejka = AkceOkna(this, opis, opis);
        AZrusVydej =
            AkceOkna(this, QStringLiteral("Zrušení výdejky"), QStringLiteral("Zrušení všech záznamů o výdeji"));
        // Drops the help action's existing connections so that the handler connected next is the
        // one that answers. In the reverse order the new connection would be lost too.
        AHelp->disconnect();
        connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(QStringLiteral("SKLAD")); });
        connect(ASklad, &QAction::triggered, this, [this] { VyberSkladu(); });
        connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });
        connect(AZrusVydej, &QAction::triggered, this, [this] { ZrusVydejku(); });

        MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
        // The returned pairs of action and value are kept so that ukazTrideniAFiltr can tick the
        // current choice.
        m_polozkyTrideni = naplnVolby(*MTrideni, *this, Druh::sorts(), &ListSort<Sort>::value,
                                      [this](Sort sort) { NastavTrideni(sort); });
        MFiltr = new QMenu(QStringLiteral("&Filtr"), this);
        m_polozkyFiltru = naplnVolby(*MFiltr, *this, Druh::filters(), &::ListFilter<Filter>::value,
                                     [this](Filter filter) { NastavFiltr(filter); });
        // The toolbar is emptied first, so it ends up with just these actions in this order.
        toolBar()->clear();
        toolBar()->addActions({AZpet, ASklad, AVydejka, AZrusVydej, AHelp});
    }

    // Puts the search edits in the panel above the grid, one shown per sort.
    void ukazPoleHledani(std::vector<std::pair<TWqEdit *, Sort>> pole)
    {
        // LabelHledani must exist by now, since it is placed in front of the edits. All the edits
        // go into the panel, and ukazTrideniAFiltr later hides those not belonging to the current
        // sort.
        m_poleHledani = std::move(pole);
        QHBoxLayout *panel = layoutVYBER();
        panel->addWidget(LabelHledani);
        for (const auto &[edit, sort] : m_poleHledani) {
            panel->addWidget(edit);
            // Lets eventFilter see Enter pressed in the edit and start the search.
            edit->installEventFilter(this);
        }
        panel->addStretch(1);
    }

    // The detail strip under the grid: that many labels side by side.
    std::vector<QLabel *> pridejDetailovyPruh(int popisu)
    {
        auto *seznam = new QWidget(this);
        // The new container takes the grid's place in the window's layout first, and only then is
        // the grid moved into the container. Once moved, the grid could no longer be found in the
        // outer layout to be replaced.
        layout()->replaceWidget(DBGridSeznam, seznam);
        auto *pod = new QVBoxLayout(seznam);
        pod->setContentsMargins(0, 0, 0, 0);
        pod->addWidget(DBGridSeznam, 1);
        auto *detail = new QHBoxLayout;
        std::vector<QLabel *> popisy;
        // Equal stretch gives the labels equal shares of the width; the caller gets them back in
        // left-to-right order to fill in.
        for (int i = 0; i < popisu; ++i)
            detail->addWidget(popisy.emplace_back(new QLabel(seznam)), 1);
        pod->addLayout(detail);
        return popisy;
    }

    void nactiNastaveni()
    {
        try {
            const auto polozka = [this](const QString &klic) { return NactiUlozenouPolozku(JmenoFormu, klic); };
            // The settings are read one by one, so an error part way keeps what was already set:
            // if the filter fails, the stored sort applies, while filter and store keep their
            // earlier values.
            trideni_akt = Druh::sortOfKey(polozka(QStringLiteral("trideni")));
            filtr_akt = Druh::filterOfKey(polozka(QStringLiteral("filtr")));
            sklad_akt = Druh::storeOfKey(polozka(QStringLiteral("sklad")));
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }

    // The menu entry: the window modally, then the delivery note forgotten.
    void spustPohyby()
    {
        Spust();
        vol_dodlist = 0;
    }

    QString titulek() const override { return Druh::caption(filtr()); }
    DotazSeznamu dotazSeznamu() const override { return Druh::listQuery(filtr(), trideni_akt, m_znackaMeny); }
    QString kodChyby() const override { return QStringLiteral("Ze souboru pohybů se nic nepřečetlo"); }
    qint64 idKlice() const override { return ID_akt; }
    void najdiKlic() override
    {
        // Zero means nothing matched, and the list then stays with the movement it had.
        if (const qint64 id = Druh::firstMatch(filtr(), trideni_akt, poleHledani(trideni_akt)->text()))
            ID_akt = id;
    }
    QString kodKlice() const override { return {}; }
    int ukazDetail(TTypAkce) override { return 0; }
    void znakDoHledani(QChar znak) override { ZnakDoEditu(*poleHledani(trideni_akt), znak); }
    bool drziNastaveni() const override { return true; }
    QString polozkyNastaveni() const override { return Druh::settings(trideni_akt, filtr_akt, sklad_akt); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Enter in a search edit starts the search, and returning true stops the key from going
        // any further. Keys pressed in the grid are left to the base window.
        if (event->type() == QEvent::KeyPress && watched != DBGridSeznam) {
            const auto *klavesa = static_cast<QKeyEvent *>(event);
            if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
                Vyhledej();
                return true;
            }
        }
        return SeznamOkno::eventFilter(watched, event);
    }

    void done(int vysledek) override
    {
        // The delivery note is cleared after the base has finished closing, so it does not limit
        // the next opening.
        SeznamOkno::done(vysledek);
        vol_dodlist = 0;
    }

    void ukazTrideniAFiltr()
    {
        for (const auto &[akce, sort] : m_polozkyTrideni)
            akce->setChecked(sort == trideni_akt);
        // Where Druh sets filtrJenBezDodacihoListu, a chosen delivery note leaves no filter
        // ticked: with vol_dodlist 57 the bracket is false for each entry. Without that setting,
        // the current filter stays ticked.
        for (const auto &[akce, filter] : m_polozkyFiltru)
            akce->setChecked((!Druh::filtrJenBezDodacihoListu || vol_dodlist == 0) && filter == filtr_akt);
        for (const auto &[pole, sort] : m_poleHledani)
            pole->setVisible(sort == trideni_akt);
        LabelHledani->setText(Druh::sortText(trideni_akt).label);
    }

    // Stays in use when the current currency cannot be read in Priprav.
    QString m_znackaMeny = QStringLiteral("Kč");

private:
    inline static const QString KodZruseni = QStringLiteral("ERR4613");

    std::vector<std::pair<QAction *, Sort>> m_polozkyTrideni;
    std::vector<std::pair<QAction *, Filter>> m_polozkyFiltru;
    // Filled by ukazPoleHledani; it links each edit to its sort for both showing and searching.
    std::vector<std::pair<TWqEdit *, Sort>> m_poleHledani;
};
