// The operations of the sawn-timber stock overview on its selection: sale,
// issue or transfer, delivery-note copy, and the re-sort and the dismantling
// of a bundle.
#include "sawmill/STP/QZ_U_STP01.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Session.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/messages/Zpravy.h"
#include "sawmill/logic/BundleDismantling.h"
#include "sawmill/logic/KeptSawnSelection.h"
#include "sawmill/logic/SawnSelectionHandOver.h"

namespace stp01operace
{
namespace
{
// Comparing with Yes makes every other outcome of the message count as a refusal.
bool otazka(const QString &titulek, const QString &text, QMessageBox::StandardButton vychozi)
{
    return ukazZpravu({titulek, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, vychozi}) ==
           QMessageBox::Yes;
}
} // namespace
} // namespace stp01operace

void TQZ_F_STP01::ProvedVydej(bool prevod)
{
    // During a dismantling the bundle numbers in the selection are the targets being filled in, so
    // such rows must not go to a sale or transfer.
    if (!vybrano() || stav == TStav::rozebrani)
        return;
    PrepoctiVyber();
    PredaniVyberu predani = PredejVyber(m_vyber.radky());
    if (predani.polozky.empty())
        return;
    // Rows from several stores may be sold but not transferred. The selection is kept, so the user
    // can correct it and try again.
    if (prevod && predani.viceSkladu) {
        Upozorneni(QStringLiteral("Je vybráno z více skladů - to je možné pouze u faktury"));
        DBGridVyber->setFocus();
        return;
    }
    bool scitatBaliky = false;
    if (!prevod && predani.baliku > 0) {
        scitatBaliky = stp01operace::otazka(QStringLiteral("Součtování a tisk čísla balíku"),
                                            QStringLiteral("Mají se součtovat balíky ?"), QMessageBox::No);
        // Bundles with differing selling prices cannot be summed even after a Yes. The sale still
        // goes ahead, with the bundles left separate.
        if (scitatBaliky && predani.ruzneCeny) {
            Upozorneni(QStringLiteral(
                "Balíky nelze sčítat, při příjmu na sklad k nim byly zavedeny různé prodejní ceny!"));
            scitatBaliky = false;
        }
    }
    // The items are moved out here, so nothing below may read them from predani again.
    okna.prodej(std::move(predani.polozky), prevod ? QStringLiteral("sss") : QString(), scitatBaliky);
    // Whatever the sale did, the selection is spent and the stock has to be read anew.
    m_vyber.vyprazdni();
    ukazVyber(-1);
    NastavStav(TStav::prohlizeni);
    prejdiDo(TOblast::seznam);
    NactiSeznam();
}

void TQZ_F_STP01::OpisDodacihoListu()
{
    if (!vybrano())
        return;
    // The leading :: picks the free function; without it the name would find this method itself.
    // The selection is left untouched.
    okna.seznamBaliku(::OpisDodacihoListu(m_vyber.radky()));
    DBGridVyber->setFocus();
}

void TQZ_F_STP01::Rozebrani()
{
    // A dismantling starts from an empty selection, so that the rows picked below belong to the
    // one bundle being taken apart.
    if (vybrano() || model().rowCount() == 0)
        return;
    NactiKlic();
    try {
        // The row is looked up again by its key instead of being taken from the grid. If it is
        // gone, the list is out of date and is reloaded.
        const std::optional<SawnStockRow> radek = SawnStockRows::radek(static_cast<int>(ID_akt));
        if (!radek) {
            NactiSeznam();
            return;
        }
        if (radek->sklad.kc_prodej != Money()) {
            Upozorneni(QStringLiteral("U balíku je prodejní cena, nelze rozebírat"));
            return;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    VyberBaliku();
    // The state changes only if the bundle yielded some rows; otherwise the window stays as it
    // was.
    if (vybrano()) {
        NastavStav(TStav::rozebrani);
        prejdiDo(TOblast::vyber);
    }
}

// Works in three steps: check the target bundles, ask for confirmation, write. Each refusal or
// failure before the end returns with the selection and the dismantling state intact, so the user
// can correct a number and run it again.
void TQZ_F_STP01::ProvedRozebrani()
{
    if (stav != TStav::rozebrani)
        return;
    PrepoctiVyber();
    // A copy, so the rows that were checked are the same ones that are written after the
    // questions.
    const std::vector<SawnSelectionRow> radky = m_vyber.radky();
    int testovany = 0;
    bool prvni = true;
    try {
        for (const SawnSelectionRow &r : radky) {
            // Neighbouring rows with the same target are checked once: targets 7, 7, 9 give two
            // checks. The prvni flag is needed because testovany starts at 0, and a first row with
            // bundle 0 would otherwise be skipped before the test for a missing number.
            if (!PresouvaSe(r) || (!prvni && r.balik == testovany))
                continue;
            const QString cil = QString::number(r.balik);
            if (r.balik < 1) {
                Upozorneni(QStringLiteral("Vyplňte číslo balíku"));
                DBGridVyber->setFocus();
                return;
            }
            const CilRozebrani nalezeny = NajdiCilRozebrani(r.stredisko, r.balik);
            if (nalezeny.prodejniCena) {
                Upozorneni(QStringLiteral("U balíku ") + cil + QStringLiteral(" je prodejní cena, nelze k němu přidávat"));
                DBGridVyber->setFocus();
                return;
            }
            // A number without contents is a new bundle and needs no question. For an existing one
            // the user agrees first, and only then are its contents compared with the row.
            if (nalezeny.obsah) {
                if (!stp01operace::otazka(TitulekUpozorneni,
                                          QStringLiteral("Balík ") + cil +
                                              QStringLiteral(" už ve skladu, nebo pohybech existuje. Chcete jej doplnit ?"),
                                          QMessageBox::No)) {
                    DBGridVyber->setFocus();
                    return;
                }
                const QString duvod = DuvodOdmitnutiCile(nalezeny, r);
                if (!duvod.isEmpty()) {
                    Upozorneni(duvod);
                    DBGridVyber->setFocus();
                    return;
                }
            }
            testovany = r.balik;
            prvni = false;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    if (!stp01operace::otazka(QStringLiteral("Potvrzení"), QStringLiteral("Opravdu chcete dokončit rozebrání balíku ?"),
                              QMessageBox::Yes)) {
        DBGridVyber->setFocus();
        return;
    }
    VysledekRozebrani vysledek;
    try {
        vysledek = ZapisRozebrani(radky, pohyb_pretrideni);
    } catch (const VelorError &chyba) {
        // The error with this code is shown with its own text alone; others are introduced as a
        // document that could not be written.
        if (chyba.kod() == ChybaPravaRozebrani)
            Upozorneni(chyba.zprava());
        else
            ukazZpravu({ChybovyTitulek, QStringLiteral("Doklad se nepodařilo zapsat!\n") + chyba.zprava(),
                        QMessageBox::Critical});
        DBGridVyber->setFocus();
        return;
    }
    Upozorneni(QStringLiteral("Provedeno rozebrání ") + CisloText(vysledek.kubiky, 3) +
               QStringLiteral(" kubíků z balíku ") + QString::number(balik_akt));
    m_vyber.vyprazdni();
    ukazVyber(-1);
    NastavStav(TStav::prohlizeni);
    prejdiDo(TOblast::seznam);
    NactiSeznam();
}

// Borrows the selection for one bundle: the current rows are stored under the user, the bundle is
// picked and re-sorted, and then the stored rows are put back.
void TQZ_F_STP01::PretrideniBaliku()
{
    if (model().rowCount() == 0)
        return;
    const QString uzivatel = Relace().AktualniUzivatel;
    try {
        // Storing must succeed before the selection is emptied, because the rows are restored from
        // there. On failure the method ends with the selection unchanged.
        KeptSawnSelection::uloz(uzivatel, m_vyber.radky());
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
        return;
    }
    m_vyber.vyprazdni();
    VyberBaliku();
    // The number is held in a local for the removal at the end, after the re-sort window has been
    // opened.
    const int balik = balik_akt;
    if (vybrano()) {
        try {
            const std::vector<TRec_RPohyby> radky = RadkyPretrideni(m_vyber.radky(), pohyb_pretrideni);
            okna.pretrideni(radky.front(), radky);
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    // The kept rows come back without a question, less the re-sorted bundle.
    m_vyber.vyprazdni();
    try {
        for (const SawnSelectionRow &radek :
             KeptSawnSelection::obnov(KeptSawnSelection::nacti(uzivatel)).radky) {
            SawnSelectionRow novy = radek;
            // Returning rows are numbered afresh in the order they are added, rather than keeping
            // their stored numbers.
            novy.poradi = m_vyber.dalsiPoradi();
            m_vyber.pridejNeboNahrad(novy);
        }
        // Reached only when all rows are back; an error on the way skips it and leaves the stored
        // rows in place.
        KeptSawnSelection::vymaz(uzivatel);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // The call does the work and the body is empty: it repeats until a negative result says that
    // no row of the bundle is left.
    while (m_vyber.odeberBalik(balik) >= 0) {
    }
    // The state and the current row depend on what remains: with no rows left the window returns
    // to browsing and no row is shown.
    NastavStav(vybrano() ? TStav::vybery : TStav::prohlizeni);
    ukazVyber(vybrano() ? 0 : -1);
    PrepoctiVyber();
    prejdiDo(TOblast::seznam);
    NactiSeznam();
}
