/*
 * Shows the rows of one code list held in the shared table cis99 and lets them be viewed, added,
 * changed and deleted in a detail window. The caller sets ciselnik and ciselnik_naz before
 * Ciselnik99Spust(), because the title and the query are built from them. ProvedAkci() leads
 * through ukazDetail(), which hands the list number and the row's code to the detail. The detail
 * loads its own copy of the row into Veta, and the list is read again after an editing action.
 */
#include "masterdata/CIS/QZ_U_CIS99.h"

#include "core/VelorError.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "db/Tabulky.h"

#include <QAction>
#include <QPushButton>

TQZ_F_CIS99::TQZ_F_CIS99(QWidget *parent) : SeznamOkno(parent, QStringLiteral("CIS99"))
{
    ADetail->setText(QStringLiteral("Obsah"));
    ADetail->setToolTip(QStringLiteral("Detail vybrané řádkybsah vybraného číselníku"));
    ANovy->setText(QStringLiteral("Nová řádka"));
    AOprava->setText(QStringLiteral("Oprava řádky"));
    AZruseni->setText(QStringLiteral("Zrušení řádky"));
    // No positioning search: the panel stays empty.
    ButtonNastav->hide();
    // One detail window serves all actions of this list, so its inputs must be set anew before
    // each SpustDetail().
    Detail = new TQZ_F_CIS99D(this);
    // Help does nothing here.
    disconnect(AHelp, &QAction::triggered, nullptr, nullptr);
}

void TQZ_F_CIS99::Ciselnik99Spust()
{
    if (Priprav())
        exec();
}

bool TQZ_F_CIS99::Priprav()
{
    StatusBar->SkryjChybu();
    NactiSeznam();
    return true;
}

QString TQZ_F_CIS99::titulek() const
{
    return QStringLiteral("Číselník ") + ciselnik + QStringLiteral(" :  ") + ciselnik_naz;
}

DotazSeznamu TQZ_F_CIS99::dotazSeznamu() const
{
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis99;
    dotaz.sloupce = {{QStringLiteral("kodcis"), QStringLiteral("Kód"), Qt::AlignCenter, {}},
                     {QStringLiteral("obsah"), QStringLiteral("Obsah"), Qt::AlignLeft | Qt::AlignVCenter, {}},
                     {QStringLiteral("popis"), QStringLiteral("Popis"), Qt::AlignLeft | Qt::AlignVCenter, {}}};
    // The list number is bound as a whole number; text that is not a number becomes 0. A row with
    // an empty code is kept out of the list.
    dotaz.podminka = {QStringLiteral("ciselnik = ? and kodcis <> ''"), {ciselnik.trimmed().toInt()}};
    dotaz.razeni = {QStringLiteral("kodcis")};
    return dotaz;
}

void TQZ_F_CIS99::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    ADetail->setEnabled(radky);
    PanelVYBER->setVisible(radky);
    ButtonNastav->hide();
    ANovy->setEnabled(true);
    AOprava->setEnabled(true);
    AZruseni->setEnabled(true);
}

QString TQZ_F_CIS99::kodcis() const
{
    const int radek = aktualniRadek();
    return radek < 0 ? QString() : model().hodnota(radek, QStringLiteral("kodcis")).toString().trimmed();
}

int TQZ_F_CIS99::ukazDetail(TTypAkce akce)
{
    Detail->ciselnik = ciselnik;
    // A new row gets an empty code so that the code of the current row is not carried over.
    Detail->kodCis = akce == AkceNew ? QString() : kodcis();
    return Detail->SpustDetail(akce);
}

void TQZ_F_CIS99::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceDetail && model().rowCount() == 0)
        return;
    try {
        ukazDetail(akce);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // The list is read again even when the action failed or changed nothing; a plain detail only
    // returns the focus to the grid.
    if (akce != AkceDetail)
        NactiSeznam();
    else
        DBGridSeznam->setFocus();
}

TQZ_F_CIS99D::TQZ_F_CIS99D(QWidget *parent) : DetailOkno(parent)
{
    E_kodcis = new TWqEdit(this);
    E_kodcis->setMaxLength(20);
    E_Obsah = new TWqEdit(this);
    E_Obsah->setMaxLength(150);
    E_popis = new TWqEdit(this);
    E_popis->setMaxLength(50);
    pridejRadek(QStringLiteral("Kód"), E_kodcis);
    pridejRadek(QStringLiteral("Obsah"), E_Obsah);
    pridejRadek(QStringLiteral("Popis"), E_popis);
    pridejKlicovyEditor(E_kodcis);
    pridejEditor(E_Obsah);
    pridejEditor(E_popis);
}

bool TQZ_F_CIS99D::Zobrazeni()
{
    StatusBar->SkryjChybu();
    // The window is reused, so the record is cleared before loading. For a new row only the list
    // number stays filled, and zapisVetu() later saves under it.
    Veta = VetaCis99();
    Veta.ciselnik = ciselnik.trimmed().toInt();
    if (Akce != AkceNew) {
        const std::optional<VetaCis99> radek = NactiVetuCis99(Veta.ciselnik, kodCis);
        if (!radek) {
            Upozorneni(QStringLiteral("Chyba při čtení číselníku"));
            return false;
        }
        Veta = *radek;
    }
    NactiVetu();
    NastavRezim();
    return true;
}

void TQZ_F_CIS99D::NactiVetu()
{
    E_kodcis->setText(Veta.kodcis);
    E_Obsah->setText(Veta.obsah);
    E_popis->setText(Veta.popis);
}

QString TQZ_F_CIS99D::titulekDetailu() const
{
    return QStringLiteral("Řádka číselníku - ") + slovoRezimu();
}

void TQZ_F_CIS99D::NastavRezim()
{
    // The base sets the general mode first; the lines below adjust its result, so the order
    // matters.
    DetailOkno::NastavRezim();
    if (Akce == AkceUpdate)
        E_Obsah->setFocus();
    AZpet->setEnabled(Akce != AkceDelete);
    if (Akce == AkceDelete)
        AUloz->setEnabled(false);
}

bool TQZ_F_CIS99D::KontrolaVety()
{
    StatusBar->SkryjChybu();
    // The check works on a copy, so a refused entry leaves Veta as it was loaded.
    VetaCis99 veta = Veta;
    veta.kodcis = E_kodcis->text();
    veta.obsah = E_Obsah->text();
    const ChybaVety vysledek = KontrolaVetyCis99(Akce, veta);
    if (vysledek)
        return chyba(vysledek.zprava, vysledek.pole == PoleCiselniku::Kod ? E_kodcis : E_Obsah);
    return true;
}

bool TQZ_F_CIS99D::zapisVetu()
{
    Veta.kodcis = E_kodcis->text();
    Veta.obsah = E_Obsah->text();
    Veta.popis = E_popis->text();
    return UlozVetuCis99(Akce, Veta);
}

QString TQZ_F_CIS99D::radkaVymazani() const
{
    return E_kodcis->text() + u' ' + E_Obsah->text();
}

void TQZ_F_CIS99D::vymazVetu()
{
    // Deletes by the key that was loaded into Veta, not by the text in the editor.
    VymazVetuCis99(Veta.ciselnik, Veta.kodcis);
}
