#include "sawmill/POP/QZ_U_POP01.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "sawmill/FAP/QZ_U_FAP07.h"
#include "sawmill/logic/SawnIssueCancellation.h"
#include "services/Meny.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace pop01
{
namespace
{
const QString KodZruseni = QStringLiteral("ERR4613");
} // namespace
} // namespace pop01

TQZ_F_POP01::TQZ_F_POP01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("POP01"))
{
    resize(1300, 640);
    okna.vyberSkladu = [](int vychozi) { return ::VyberSkladu(vychozi, true); };
    okna.potvrzeni = [](const UdajeZruseniVydejky &udaje) { return PotvrzeniZruseniVydejky(udaje); };
    okna.opisVydejky = [this](int doklad, int pohyb) { TQZ_F_FAP07(this).OpisDBSpust(doklad, pohyb); };
    // A read-only list: no detail, no new row, no change and no deletion of a row.
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni}) {
        a->setEnabled(false);
        removeAction(a);
    }
    ASklad = AkceOkna(this, QStringLiteral("Výběr skladu"), QStringLiteral("Zvolit zobrazený sklad"));
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    AVydejka =
        AkceOkna(this, QStringLiteral("Opis příjemky/výdejky"), QStringLiteral("Opis příjemky/výdejky"));
    AZrusVydej =
        AkceOkna(this, QStringLiteral("Zrušení výdejky"), QStringLiteral("Zrušení všech záznamů o výdeji"));
    AHelp->disconnect();
    connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(QStringLiteral("SKLAD")); });
    connect(ASklad, &QAction::triggered, this, &TQZ_F_POP01::VyberSkladu);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });
    connect(AVydejka, &QAction::triggered, this, &TQZ_F_POP01::OpisVydejky);
    connect(AZrusVydej, &QAction::triggered, this, &TQZ_F_POP01::ZrusVydejku);

    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    m_polozkyTrideni = naplnVolby(*MTrideni, *this, sawnMovementSorts(), &SawnMovementSortText::value,
                                  [this](SawnMovementSort sort) { NastavTrideni(sort); });
    MFiltr = new QMenu(QStringLiteral("&Filtr"), this);
    m_polozkyFiltru = naplnVolby(*MFiltr, *this, sawnMovementFilters(), &SawnMovementFilterText::value,
                                 [this](SawnMovementFilter filter) { NastavFiltr(filter); });
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        if (QMenu *aplikace = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst()->menu())
            aplikace->insertAction(aplikace->actions().value(1), ASklad);
        menu.addMenu(MTrideni);
        menu.addMenu(MFiltr);
    });
    nastavMistniNabidku({ASklad, ANastaveniPrehledu, AVydejka, AZrusVydej, nullptr, AZpet});
    toolBar()->clear();
    toolBar()->addActions({AZpet, ASklad, AVydejka, AZrusVydej, AHelp});
    vytvorPanely();
    nactiNastaveni();
}

void TQZ_F_POP01::vytvorPanely()
{
    LabelHledani = new QLabel(PanelVYBER);
    E_Balik = TWqEdit::Textove(PanelVYBER, 9);
    E_Uzas = TWqEdit::Textove(PanelVYBER, 9);
    E_Drevina = TWqEdit::Textove(PanelVYBER, 9);
    E_Jakost = TWqEdit::Textove(PanelVYBER, 9);
    E_Bos = TWqEdit::Textove(PanelVYBER, 1, true);
    E_Cvyr = TWqEdit::Textove(PanelVYBER, 13, true);
    E_Rozmery = TWqEdit::Textove(PanelVYBER, 9);
    E_Dat_poh = TWqEdit::Textove(PanelVYBER, 10);
    E_Obdobi = TWqEdit::Textove(PanelVYBER, 6);
    E_Dodlist = TWqEdit::Textove(PanelVYBER, 9);
    E_Doklad = TWqEdit::Textove(PanelVYBER, 9);
    E_Pohyb = TWqEdit::Textove(PanelVYBER, 2);
    using S = SawnMovementSort;
    m_poleHledani = {{E_Balik, S::Balik},     {E_Uzas, S::Uzas},       {E_Drevina, S::Drevina},
                     {E_Jakost, S::Jakost},   {E_Bos, S::Bos},         {E_Cvyr, S::Cvyr},
                     {E_Rozmery, S::Rozmery}, {E_Dat_poh, S::DatPoh},  {E_Obdobi, S::Obdobi},
                     {E_Dodlist, S::Dodlist}, {E_Doklad, S::Doklad},   {E_Pohyb, S::Pohyb}};
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(LabelHledani);
    for (const auto &[pole, sort] : m_poleHledani) {
        panel->addWidget(pole);
        pole->installEventFilter(this);
    }
    panel->addStretch(1);

    // The detail strip under the grid.
    auto *seznam = new QWidget(this);
    layout()->replaceWidget(DBGridSeznam, seznam);
    LabelVyrobek = new QLabel(seznam);
    LabelPohyb = new QLabel(seznam);
    LabelKalkulace = new QLabel(seznam);
    LabelUcetZasob = new QLabel(seznam);
    auto *pod = new QVBoxLayout(seznam);
    pod->setContentsMargins(0, 0, 0, 0);
    pod->addWidget(DBGridSeznam, 1);
    auto *detail = new QHBoxLayout;
    for (QLabel *popis : {LabelVyrobek, LabelPohyb, LabelKalkulace, LabelUcetZasob})
        detail->addWidget(popis, 1);
    pod->addLayout(detail);
}

void TQZ_F_POP01::nactiNastaveni()
{
    try {
        const auto polozka = [this](const QString &klic) { return NactiUlozenouPolozku(JmenoFormu, klic); };
        trideni_akt = sawnMovementSortOfKey(polozka(QStringLiteral("trideni")));
        filtr_akt = sawnMovementFilterOfKey(polozka(QStringLiteral("filtr")));
        sklad_akt = sawnMovementStoreOfKey(polozka(QStringLiteral("sklad")));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

void TQZ_F_POP01::SkladSpust()
{
    Spust();
    vol_dodlist = 0;
}

bool TQZ_F_POP01::Priprav()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    try {
        m_znackaMeny = ZnackaAktualniMeny();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    ukazTrideniAFiltr();
    Zobrazeni();
    return true;
}

void TQZ_F_POP01::done(int vysledek)
{
    SeznamOkno::done(vysledek);
    vol_dodlist = 0;
}

TWqEdit *TQZ_F_POP01::poleHledani(SawnMovementSort sort) const
{
    for (const auto &[pole, jeho] : m_poleHledani)
        if (jeho == sort)
            return pole;
    return E_Balik;
}

void TQZ_F_POP01::ukazTrideniAFiltr()
{
    for (const auto &[akce, sort] : m_polozkyTrideni)
        akce->setChecked(sort == trideni_akt);
    for (const auto &[akce, filter] : m_polozkyFiltru)
        akce->setChecked(vol_dodlist == 0 && filter == filtr_akt);
    for (const auto &[pole, sort] : m_poleHledani)
        pole->setVisible(sort == trideni_akt);
    LabelHledani->setText(sawnMovementSortText(trideni_akt).label);
}

void TQZ_F_POP01::NastavTrideni(SawnMovementSort sort)
{
    trideni_akt = sort;
    ukazTrideniAFiltr();
    NactiSeznam();
}

void TQZ_F_POP01::NastavFiltr(SawnMovementFilter filter)
{
    filtr_akt = filter;
    ukazTrideniAFiltr();
    NactiSeznam();
}

SawnMovementListFilter TQZ_F_POP01::filtr() const
{
    return {filtr_akt, sklad_akt, vol_dodlist};
}

QString TQZ_F_POP01::titulek() const
{
    return sawnMovementCaption(filtr());
}

DotazSeznamu TQZ_F_POP01::dotazSeznamu() const
{
    return sawnMovementListQuery(filtr(), trideni_akt, m_znackaMeny);
}

void TQZ_F_POP01::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    PanelVYBER->setVisible(radky);
    ButtonNastav->setVisible(radky);
    MTrideni->setEnabled(radky);
    // One delivery note's movements keep their filter and stores.
    MFiltr->setEnabled(vol_dodlist == 0);
    ASklad->setEnabled(vol_dodlist == 0);
    AVydejka->setEnabled(radky);
    AZrusVydej->setEnabled(radky && MaPravo(Security, 3, u'Z'));
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
}

void TQZ_F_POP01::nactiKlic(int radek)
{
    if (radek < 0) {
        for (QLabel *popis : {LabelVyrobek, LabelPohyb, LabelKalkulace, LabelUcetZasob})
            popis->clear();
        return;
    }
    const auto pole = [this, radek](const char *nazev) { return model().hodnota(radek, QLatin1String(nazev)); };
    sklad_akt = pole("stredisko").toInt();
    ID_akt = model().idRadku(radek);
    const auto cislo = [&pole](const char *nazev) { return QString::number(pole(nazev).toLongLong()); };
    E_Balik->setText(cislo("balik"));
    E_Uzas->setText(cislo("ucet_zasob"));
    E_Drevina->setText(cislo("drevina"));
    E_Jakost->setText(cislo("jakost"));
    E_Bos->setText(pole("bos").toString());
    E_Cvyr->setText(pole("cvyr").toString());
    E_Rozmery->setText(CzechNumberText::writeDecimal(pole("rozmtlo").toDouble(), 2));
    E_Dat_poh->setText(DatumText(Dialect::readDateTime(pole("dat_poh")).date()));
    E_Obdobi->setText(cislo("obdobi"));
    E_Dodlist->setText(cislo("dodlist"));
    E_Doklad->setText(cislo("doklad"));
    E_Pohyb->setText(cislo("pohyb"));
    LabelVyrobek->setText(QStringLiteral("Výrobek: ") + pole("nvyr").toString());
    LabelPohyb->setText(QStringLiteral("Pohyb: ") + pole("npohyb").toString());
    LabelKalkulace->setText(QStringLiteral("Kalk. položka: ") + pole("nkalkulace").toString());
    LabelUcetZasob->setText(QStringLiteral("Účet zásob: ") + cislo("ucet_zasob") + QStringLiteral("  ") +
                            pole("nuzas").toString());
}

void TQZ_F_POP01::najdiKlic()
{
    if (const qint64 id = sawnMovementFirstMatch(filtr(), trideni_akt, poleHledani(trideni_akt)->text()))
        ID_akt = id;
}

void TQZ_F_POP01::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*poleHledani(trideni_akt), znak);
}

QString TQZ_F_POP01::polozkyNastaveni() const
{
    return sawnMovementSettings(trideni_akt, filtr_akt, sklad_akt);
}

void TQZ_F_POP01::VyberSkladu()
{
    // A cancelled picker changes nothing.
    if (const int sklad = okna.vyberSkladu(sklad_akt); sklad != 0) {
        sklad_akt = sklad;
        ID_akt = 0;
        NactiSeznam();
    }
}

void TQZ_F_POP01::OpisVydejky()
{
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    okna.opisVydejky(model().hodnota(radek, QStringLiteral("doklad")).toInt(),
                     model().hodnota(radek, QStringLiteral("pohyb")).toInt());
    DBGridSeznam->setFocus();
}

void TQZ_F_POP01::ZrusVydejku()
{
    const int radek = aktualniRadek();
    if (radek < 0 || !MaPravo(Security, 3, u'Z'))
        return;
    // The document is the highlighted row's as stored, whatever the edits hold.
    const qint64 id = model().idRadku(radek);
    UdajeZruseniVydejky udaje;
    try {
        const std::vector<TRec_RPohyby> doklad = sawnIssueDocumentOf(id);
        const auto pohyb =
            std::find_if(doklad.begin(), doklad.end(), [id](const TRec_RPohyby &p) { return p.id == id; });
        if (pohyb == doklad.end()) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            NactiSeznam();
            return;
        }
        if (const QString odmitnuti = sawnIssueCancellationRefusal(doklad, id); !odmitnuti.isEmpty()) {
            Upozorneni(odmitnuti);
            return;
        }
        udaje.pohyb = pohyb->pohyb;
        udaje.obdobi = pohyb->obdobi;
        udaje.doklad = pohyb->doklad;
        udaje.den = DatumText(pohyb->dat_poh.date());
        udaje.vydSklad = pohyb->stredisko;
        udaje.prijSklad = pohyb->stred_prij;
        const SawnIssueSums soucty = sawnIssueSums(pohyb->doklad, pohyb->pohyb);
        udaje.mnoz = soucty.kubiky;
        udaje.kc = soucty.kc;
    } catch (const VelorError &chyba) {
        ukazChybuOperace(pop01::KodZruseni, chyba);
        return;
    }
    if (!okna.potvrzeni(udaje)) {
        DBGridSeznam->setFocus();
        return;
    }
    try {
        const SawnIssueCancellation vysledek = cancelSawnIssue(id);
        if (vysledek.outcome == SawnIssueCancellation::Locked)
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
        else if (vysledek.outcome == SawnIssueCancellation::Refused)
            Upozorneni(vysledek.refusal);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(pop01::KodZruseni, chyba);
    }
    NactiSeznam();
}

bool TQZ_F_POP01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched != DBGridSeznam) {
        const auto *klavesa = static_cast<QKeyEvent *>(event);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            Vyhledej();
            return true;
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

TQZ_F_POP01 &VytvorPOP01()
{
    return UschovaneOkno<TQZ_F_POP01>::vytvor(VstupyFrame::ZapisNastaveni::POP01);
}
