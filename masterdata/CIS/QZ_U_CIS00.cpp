/*
 * Shows the catalogue of code lists, opens the window of the chosen list and edits the catalogue
 * rows themselves. OtevriCiselnik asks UrciCilCiselniku for the kind of window, runs it and
 * remembers in Restart that a change needs a restart; done() acts on that once the catalogue
 * closes. Adding, changing and deleting go through ProvedAkci, which checks the right, opens
 * TQZ_F_CIS00D and then refreshes the grid. The detail reads its row by kodCis, so that must be
 * set before SpustDetail.
 */
#include "masterdata/CIS/QZ_U_CIS00.h"

#include "core/VelorError.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/shell/UkonceniPoZmene.h"
#include "masterdata/CIS/CilCiselniku.h"
#include "masterdata/CIS/QZ_U_CIS99.h"
#include "masterdata/SYS/QZ_U_SYS08.h"
#include "db/Tabulky.h"

#include <QAction>
#include <QLabel>
#include <QToolBar>
#include <QHBoxLayout>
#include <QPushButton>

void UkonceniPoZmeneCiselniku()
{
    UkonceniPoZmene(QStringLiteral("            POZOR! Byly změněny číselníky.       \n"
                                   "Pro bezchybný chod aplikace je nutné její nové spuštění.\n"
                                   "                Aplikace bude ukončena.                 "));
}

TQZ_F_CIS00::TQZ_F_CIS00(QWidget *parent) : SeznamOkno(parent, QStringLiteral("CIS00"))
{
    Klic.Init();
    ADetail->setText(QStringLiteral("Obsah"));
    ADetail->setToolTip(QStringLiteral("Obsah vybraného číselníku"));
    ANovy->setText(QStringLiteral("Nový číselník"));
    AOprava->setText(QStringLiteral("Oprava popisu "));
    AZruseni->setText(QStringLiteral("Zrušení číselníku"));
    for (QAction *a : {ANovy, AOprava, AZruseni})
        a->setShortcut(QKeySequence());
    toolBar()->clear();
    toolBar()->addActions({AZpet, AHelp});
    layoutVYBER()->addWidget(new QLabel(QStringLiteral("Číselník:"), PanelVYBER));
    EditKOD = new TWqCurrencyEdit(PanelVYBER);
    EditKOD->setCelaCisla(true);
    // Two characters allow codes up to 99, the width to which the grid pads them.
    EditKOD->setMaxCharacters(2);
    layoutVYBER()->addWidget(EditKOD);
    connect(EditKOD, &QLineEdit::returnPressed, this, [this] { Vyhledej(); });
}

void TQZ_F_CIS00::Ciselnik00Spust()
{
    Spust();
}

DotazSeznamu TQZ_F_CIS00::dotazSeznamu() const
{
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis00;
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Číselník"), Qt::AlignCenter,
                      [](const QVariant &kod) {
                          // Code 7 shows as "07", while Klic.kod holds the plain "7".
                          return QStringLiteral("%1").arg(kod.toLongLong(), 2, 10, QLatin1Char('0'));
                      }},
                     {QStringLiteral("obsah"), QStringLiteral("Název"), Qt::AlignLeft | Qt::AlignVCenter, {}}};
    dotaz.razeni = {QStringLiteral("kod")};
    // Not a column of the grid, but OtevriCiselnik reads it to choose the window.
    dotaz.dalsiPole = {QStringLiteral("tabulka")};
    return dotaz;
}

void TQZ_F_CIS00::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    PanelVYBER->setVisible(radky);
    ButtonNastav->setVisible(radky);
    ADetail->setEnabled(radky);
    // Security is read by position, counted from 0: with "-AN-" a user may change and add rows but
    // not delete them. ProvedAkci tests the same positions, so both must change together.
    AOprava->setEnabled(Security.mid(1, 1) == QLatin1String("A"));
    ANovy->setEnabled(Security.mid(2, 1) == QLatin1String("N"));
    AZruseni->setEnabled(Security.mid(3, 1) == QLatin1String("Z"));
}

void TQZ_F_CIS00::nactiKlic(int radek)
{
    if (radek < 0) {
        Klic.Init();
    } else {
        Klic.id = model().idRadku(radek);
        Klic.kod = QString::number(model().hodnota(radek, QStringLiteral("kod")).toLongLong());
    }
    EditKOD->setText(Klic.kod);
}

void TQZ_F_CIS00::najdiKlic()
{
    // Asks for the first code not below the typed one: with lists 10 and 12, typing 11 leads to
    // 12.
    Klic.Najdi({QStringLiteral(" where kod >= ?"), {EditKOD->asInteger()}}, QStringLiteral(" order by kod"));
}

void TQZ_F_CIS00::znakDoHledani(QChar znak)
{
    ZnakDoCiselnehoEditu(*EditKOD, znak);
}

void TQZ_F_CIS00::ProvedAkci(TTypAkce akce)
{
    if (akce == AkceDetail) {
        OtevriCiselnik();
        return;
    }
    // An action other than detail, new and update is tested as a deletion.
    const int pozice = akce == AkceNew ? 2 : akce == AkceUpdate ? 1 : 3;
    const QChar pismeno = akce == AkceNew ? u'N' : akce == AkceUpdate ? u'A' : u'Z';
    if (Security.mid(pozice, 1) != QString(pismeno)) {
        StandardniZprava(QStringLiteral("ZakazVstupu"));
        return;
    }
    try {
        // The result of the detail is not used: the list is read again even when nothing was
        // saved. After a change the existing model is refreshed and the position set again; after
        // an addition or deletion the whole list is loaded.
        ukazDetail(akce);
        if (akce == AkceUpdate) {
            m_ovladaniVypnuto = true;
            model().obnov();
            m_ovladaniVypnuto = false;
            NastavPozici();
        } else {
            NactiSeznam();
        }
    } catch (const VelorError &chyba) {
        // An error in obnov() skips the reset above, and the flag would stay set.
        m_ovladaniVypnuto = false;
        ukazChybu(kodChyby(), chyba);
    }
}

int TQZ_F_CIS00::ukazDetail(TTypAkce akce)
{
    TQZ_F_CIS00D detail(this);
    // 0 stands for a row that has no code yet.
    detail.kodCis = akce == AkceNew ? 0 : Klic.kod.toInt();
    return detail.SpustDetail(akce);
}

void TQZ_F_CIS00::OtevriCiselnik()
{
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    try {
        const QString tabulka = model().hodnota(radek, QStringLiteral("tabulka")).toString();
        // Klic must belong to the current row: the table comes from the grid, the number from the
        // key.
        const CilCiselniku cil = UrciCilCiselniku(tabulka, Klic.kod);
        bool zmeneno = false;
        // Only the generic window and a window of its own can set zmeneno; a change in a shared
        // list does not lead to a restart.
        switch (cil.druh) {
        case DruhOknaCiselniku::Sdilene: {
            TQZ_F_CIS99 okno(this);
            okno.ciselnik = Klic.kod;
            okno.ciselnik_naz = model().hodnota(radek, QStringLiteral("obsah")).toString().trimmed();
            okno.Ciselnik99Spust();
            break;
        }
        case DruhOknaCiselniku::Obecne: {
            TQZ_F_SYS08 okno(this, cil.cislo);
            zmeneno = okno.CiselnikXXSpust();
            break;
        }
        case DruhOknaCiselniku::Vlastni:
            // No value means that no window is registered. A saved row counts only for the lists
            // in CtenePriStartu: for list 16 a true still leaves zmeneno false.
            if (const std::optional<bool> ulozeno = cil.otevri())
                zmeneno = *ulozeno && ZmenaVyzadujeRestart(cil.cislo);
            else
                StandardniZprava(QStringLiteral("NeniKMani"));
            break;
        }
        // Only set here, so a later list closed without a change does not cancel an earlier one.
        if (zmeneno)
            Restart = true;
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    DBGridSeznam->setFocus();
}

void TQZ_F_CIS00::done(int vysledek)
{
    SeznamOkno::done(vysledek);
    if (Restart) {
        // Cleared before the call, so that closing again does not start the shutdown twice.
        Restart = false;
        UkonceniPoZmeneCiselniku();
    }
}

TQZ_F_CIS00D::TQZ_F_CIS00D(QWidget *parent) : DetailOkno(parent)
{
    E_Kod = new TWqCurrencyEdit(this);
    E_Kod->setCelaCisla(true);
    E_Obsah = new TWqEdit(this);
    E_Obsah->setMaxLength(50);
    E_Typ = new TWqEdit(this);
    E_Typ->setMaxLength(1);
    E_Delka = new TWqCurrencyEdit(this);
    E_Delka->setCelaCisla(true);
    E_Min = new TWqCurrencyEdit(this);
    E_Max = new TWqCurrencyEdit(this);
    E_Tabulka = new TWqEdit(this);
    E_Tabulka->setMaxLength(20);
    pridejRadek(QStringLiteral("Kód"), E_Kod);
    pridejRadek(QStringLiteral("Obsah"), E_Obsah);
    pridejRadek(QStringLiteral("Typ"), E_Typ);
    pridejRadek(QStringLiteral("Délka klíče"), E_Delka);
    pridejRadek(QStringLiteral("Min. hodnota"), E_Min);
    pridejRadek(QStringLiteral("Max. hodnota"), E_Max);
    pridejRadek(QStringLiteral("Tabulka"), E_Tabulka);
    // The catalogue's editors do not set the change flag: leaving never asks.
    m_klicove << E_Kod;
    m_ostatni << E_Obsah << E_Typ << E_Delka << E_Min << E_Max << E_Tabulka;
}

bool TQZ_F_CIS00D::Zobrazeni()
{
    StatusBar->SkryjChybu();
    Veta = VetaCis00();
    Veta.kod = QString::number(kodCis);
    if (Akce != AkceNew) {
        // When the row is no longer there, the detail reports it and returns false before the
        // editors are filled.
        const std::optional<VetaCis00> radek = NactiVetuCis00(kodCis);
        if (!radek) {
            Upozorneni(QStringLiteral("Chyba při čtení ze seznamu číselníků"));
            return false;
        }
        Veta = *radek;
    }
    NactiVetu();
    NastavRezim();
    return true;
}

void TQZ_F_CIS00D::NactiVetu()
{
    // Veta.kod is "0" for a new row; the editor is left blank so that the user types the code.
    E_Kod->setText(Akce == AkceNew ? QString() : Veta.kod);
    E_Obsah->setText(Veta.obsah);
    E_Typ->setText(Veta.typ);
    E_Delka->setText(Veta.delka);
    E_Min->setText(Veta.min);
    E_Max->setText(Veta.max);
    E_Tabulka->setText(Veta.tabulka);
}

QString TQZ_F_CIS00D::titulekDetailu() const
{
    return QStringLiteral("Číselník %1 - ").arg(kodCis) + slovoRezimu();
}

void TQZ_F_CIS00D::NastavRezim()
{
    DetailOkno::NastavRezim();
    if (Akce == AkceUpdate)
        E_Obsah->setFocus();
    // When deleting, neither saving nor going back is offered.
    AUloz->setEnabled(Akce != AkceDelete);
    AZpet->setEnabled(Akce != AkceDelete);
}

VetaCis00 TQZ_F_CIS00D::zEditoru() const
{
    // The order follows the fields of VetaCis00. All seven values are texts, so a swapped pair
    // would still compile.
    return {E_Kod->text(), E_Obsah->text(), E_Typ->text(), E_Delka->text(),
            E_Min->text(), E_Max->text(),   E_Tabulka->text()};
}

bool TQZ_F_CIS00D::KontrolaVety()
{
    StatusBar->SkryjChybu();
    const ChybaVety vysledek = KontrolaVetyCis00(Akce, zEditoru());
    if (!vysledek)
        return true;
    // Stays the target for a failed check whose field has no case below.
    QWidget *pole = E_Kod;
    switch (vysledek.pole) {
    case PoleCiselniku::Obsah:
        pole = E_Obsah;
        break;
    case PoleCiselniku::Typ:
        pole = E_Typ;
        break;
    case PoleCiselniku::Delka:
        pole = E_Delka;
        break;
    case PoleCiselniku::Tabulka:
        pole = E_Tabulka;
        break;
    default:
        break;
    }
    return chyba(vysledek.zprava, pole);
}

bool TQZ_F_CIS00D::zapisVetu()
{
    return UlozVetuCis00(Akce, zEditoru());
}

QString TQZ_F_CIS00D::radkaVymazani() const
{
    return E_Kod->text() + u' ' + E_Obsah->text();
}

void TQZ_F_CIS00D::vymazVetu()
{
    // Deletes by the code the detail was opened with, not by the text in E_Kod.
    VymazVetuCis00(kodCis);
}
