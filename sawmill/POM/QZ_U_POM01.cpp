#include "sawmill/POM/QZ_U_POM01.h"

#include "core/Cisla.h"
#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/Dialect.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/Napoveda.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pickers/VyberStrediska.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "sawmill/FAM/QZ_U_FAM07.h"
#include "sawmill/logic/LogIssueCancellation.h"
#include "services/Meny.h"
#include "services/Opravneni.h"

#include <QAction>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace pom01
{
namespace
{
const QString KodZruseni = QStringLiteral("ERR4613");
const QString KodOpisu = QStringLiteral("POM01");
} // namespace
} // namespace pom01

TQZ_F_POM01::TQZ_F_POM01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("POM01"))
{
    resize(1300, 640);
    okna.vyberSkladu = [](int vychozi) { return ::VyberSkladu(vychozi, true); };
    okna.potvrzeni = [](const UdajeZruseniVydejky &udaje) { return PotvrzeniZruseniVydejky(udaje); };
    okna.opisVydejky = [this](int doklad) {
        TQZ_F_FAM07 vydejka(this);
        vydejka.vol_stav = QStringLiteral("ulozen");
        vydejka.vol_doklad = doklad;
        vydejka.Tisk();
    };
    // A read-only list: no detail, no new row, no change and no deletion of a row.
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni}) {
        a->setEnabled(false);
        removeAction(a);
    }
    ASklad = AkceOkna(this, QStringLiteral("Výběr skladu"), QStringLiteral("Zvolit zobrazený sklad"));
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    AVydejka = AkceOkna(this, QStringLiteral("Opis výdejky"), QStringLiteral("Opis výdejky"));
    AZrusVydej =
        AkceOkna(this, QStringLiteral("Zrušení výdejky"), QStringLiteral("Zrušení všech záznamů o výdeji"));
    AHelp->disconnect();
    connect(AHelp, &QAction::triggered, this, [] { ZobrazNapovedu(QStringLiteral("SKLAD")); });
    connect(ASklad, &QAction::triggered, this, &TQZ_F_POM01::VyberSkladu);
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });
    connect(AVydejka, &QAction::triggered, this, &TQZ_F_POM01::OpisVydejky);
    connect(AZrusVydej, &QAction::triggered, this, &TQZ_F_POM01::ZrusVydejku);

    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    m_polozkyTrideni = naplnVolby(*MTrideni, *this, logMovementSorts(), &LogMovementSortText::value,
                                  [this](LogMovementSort sort) { NastavTrideni(sort); });
    MFiltr = new QMenu(QStringLiteral("&Filtr"), this);
    m_polozkyFiltru = naplnVolby(*MFiltr, *this, logMovementFilters(), &LogMovementFilterText::value,
                                 [this](LogMovementFilter filter) { NastavFiltr(filter); });
    sestavNabidku(ANastaveniPrehledu, [this](QMenuBar &menu) {
        if (QMenu *aplikace = menu.actions().isEmpty() ? nullptr : menu.actions().constFirst()->menu())
            aplikace->insertActions(aplikace->actions().value(1), {ASklad, AVydejka, AZrusVydej});
        menu.addMenu(MFiltr);
        menu.addMenu(MTrideni);
    });
    nastavMistniNabidku({ASklad, AVydejka, AZrusVydej, nullptr, ANastaveniPrehledu, nullptr, AZpet});
    toolBar()->clear();
    toolBar()->addActions({AZpet, ASklad, AVydejka, AZrusVydej, AHelp});
    vytvorPanely();
    nactiNastaveni();
}

void TQZ_F_POM01::vytvorPanely()
{
    LabelHledani = new QLabel(PanelVYBER);
    E_Porlist = TWqEdit::Textove(PanelVYBER, 9);
    E_DruhKul = TWqEdit::Textove(PanelVYBER, 9);
    E_Drevina = TWqEdit::Textove(PanelVYBER, 9);
    E_Jakost = TWqEdit::Textove(PanelVYBER, 9);
    E_Manlist = TWqEdit::Textove(PanelVYBER, 9, true);
    E_Cvyr = TWqEdit::Textove(PanelVYBER, 13, true);
    E_Prumer = TWqEdit::Textove(PanelVYBER, 9);
    E_Dat_poh = TWqEdit::Textove(PanelVYBER, 10);
    E_Obdobi = TWqEdit::Textove(PanelVYBER, 6);
    E_Dodlist = TWqEdit::Textove(PanelVYBER, 9);
    E_Doklad = TWqEdit::Textove(PanelVYBER, 9);
    E_Pohyb = TWqEdit::Textove(PanelVYBER, 2);
    using S = LogMovementSort;
    m_poleHledani = {{E_Porlist, S::Porlist}, {E_DruhKul, S::Druhkul}, {E_Drevina, S::Drevina},
                     {E_Jakost, S::Jakost},   {E_Manlist, S::Manlist}, {E_Cvyr, S::Cvyr},
                     {E_Prumer, S::Prumer},   {E_Dat_poh, S::DatPoh},  {E_Obdobi, S::Obdobi},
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
    auto *pod = new QVBoxLayout(seznam);
    pod->setContentsMargins(0, 0, 0, 0);
    pod->addWidget(DBGridSeznam, 1);
    auto *detail = new QHBoxLayout;
    detail->addWidget(LabelVyrobek, 1);
    detail->addWidget(LabelPohyb, 1);
    pod->addLayout(detail);
}

void TQZ_F_POM01::nactiNastaveni()
{
    try {
        const auto polozka = [this](const QString &klic) { return NactiUlozenouPolozku(JmenoFormu, klic); };
        trideni_akt = logMovementSortOfKey(polozka(QStringLiteral("trideni")));
        filtr_akt = logMovementFilterOfKey(polozka(QStringLiteral("filtr")));
        sklad_akt = polozka(QStringLiteral("sklad")).trimmed().toInt();
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

void TQZ_F_POM01::PohybySpust()
{
    Spust();
    vol_dodlist = 0;
}

bool TQZ_F_POM01::Priprav()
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

void TQZ_F_POM01::done(int vysledek)
{
    SeznamOkno::done(vysledek);
    vol_dodlist = 0;
}

TWqEdit *TQZ_F_POM01::poleHledani(LogMovementSort sort) const
{
    for (const auto &[pole, jeho] : m_poleHledani)
        if (jeho == sort)
            return pole;
    return E_Dat_poh;
}

void TQZ_F_POM01::ukazTrideniAFiltr()
{
    for (const auto &[akce, sort] : m_polozkyTrideni)
        akce->setChecked(sort == trideni_akt);
    for (const auto &[akce, filter] : m_polozkyFiltru)
        akce->setChecked(filter == filtr_akt);
    for (const auto &[pole, sort] : m_poleHledani)
        pole->setVisible(sort == trideni_akt);
    LabelHledani->setText(logMovementSortText(trideni_akt).label);
}

void TQZ_F_POM01::NastavTrideni(LogMovementSort sort)
{
    trideni_akt = sort;
    ukazTrideniAFiltr();
    NactiSeznam();
}

void TQZ_F_POM01::NastavFiltr(LogMovementFilter filter)
{
    filtr_akt = filter;
    ukazTrideniAFiltr();
    NactiSeznam();
}

LogMovementListFilter TQZ_F_POM01::filtr() const
{
    return {filtr_akt, sklad_akt, vol_dodlist};
}

QString TQZ_F_POM01::titulek() const
{
    return logMovementCaption(filtr());
}

DotazSeznamu TQZ_F_POM01::dotazSeznamu() const
{
    return logMovementListQuery(filtr(), trideni_akt, m_znackaMeny);
}

void TQZ_F_POM01::NastavTlacitka()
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

QVariant TQZ_F_POM01::hodnotaRadku(const QString &pole) const
{
    const int radek = aktualniRadek();
    return radek < 0 ? QVariant() : model().hodnota(radek, pole);
}

void TQZ_F_POM01::nactiKlic(int radek)
{
    if (radek < 0) {
        LabelVyrobek->clear();
        LabelPohyb->clear();
        return;
    }
    const auto pole = [this, radek](const char *nazev) { return model().hodnota(radek, QLatin1String(nazev)); };
    sklad_akt = pole("stredisko").toInt();
    ID_akt = model().idRadku(radek);
    const auto cislo = [&pole](const char *nazev) { return QString::number(pole(nazev).toLongLong()); };
    E_Porlist->setText(cislo("porlist"));
    E_DruhKul->setText(cislo("druhkul"));
    E_Drevina->setText(cislo("drevina"));
    E_Jakost->setText(cislo("jakost"));
    E_Manlist->setText(cislo("manlist"));
    E_Cvyr->setText(pole("cvyr").toString());
    E_Prumer->setText(CzechNumberText::writeDecimal(pole("prumer").toDouble(), 2));
    E_Dat_poh->setText(DatumText(Dialect::readDateTime(pole("dat_poh")).date()));
    E_Obdobi->setText(cislo("obdobi"));
    E_Dodlist->setText(cislo("dodlist"));
    E_Doklad->setText(cislo("doklad"));
    E_Pohyb->setText(cislo("pohyb"));
    LabelVyrobek->setText(QStringLiteral("Výrobek: ") + pole("nvyr").toString());
    LabelPohyb->setText(QStringLiteral("Pohyb: ") + pole("npohyb").toString());
}

void TQZ_F_POM01::najdiKlic()
{
    if (const qint64 id = logMovementFirstMatch(filtr(), trideni_akt, poleHledani(trideni_akt)->text()))
        ID_akt = id;
}

void TQZ_F_POM01::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*poleHledani(trideni_akt), znak);
}

QString TQZ_F_POM01::polozkyNastaveni() const
{
    return logMovementSettings(trideni_akt, filtr_akt, sklad_akt);
}

void TQZ_F_POM01::VyberSkladu()
{
    // A cancelled picker changes nothing.
    if (const int sklad = okna.vyberSkladu(sklad_akt); sklad != 0) {
        sklad_akt = sklad;
        ID_akt = 0;
        NactiSeznam();
    }
}

void TQZ_F_POM01::OpisVydejky()
{
    if (model().rowCount() == 0)
        return;
    // The document in the search edit: the current row's unless typed over.
    try {
        okna.opisVydejky(static_cast<int>(CzechNumberText::wholeNumber(E_Doklad->text(), QStringLiteral("Doklad"))));
    } catch (const VelorError &chyba) {
        ukazChybu(pom01::KodOpisu, chyba);
    }
    DBGridSeznam->setFocus();
}

void TQZ_F_POM01::ZrusVydejku()
{
    const int radek = aktualniRadek();
    if (radek < 0 || !MaPravo(Security, 3, u'Z'))
        return;
    // The document is the highlighted row's as stored, whatever the edits hold.
    const qint64 id = model().idRadku(radek);
    UdajeZruseniVydejky udaje;
    try {
        const std::vector<TRec_PorezPol> doklad = logIssueDocumentOf(id);
        const auto pohyb =
            std::find_if(doklad.begin(), doklad.end(), [id](const TRec_PorezPol &p) { return p.id == id; });
        if (pohyb == doklad.end()) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            NactiSeznam();
            return;
        }
        if (const QString odmitnuti = logIssueCancellationRefusal(doklad); !odmitnuti.isEmpty()) {
            Upozorneni(odmitnuti);
            return;
        }
        udaje.pohyb = pohyb->pohyb;
        udaje.obdobi = pohyb->obdobi;
        udaje.doklad = pohyb->doklad;
        udaje.den = DatumText(pohyb->dat_poh.date());
        udaje.vydSklad = pohyb->stredisko;
        const LogIssueSums soucty = logIssueSums(pohyb->doklad, pohyb->pohyb);
        udaje.mnoz = soucty.kubiky;
        udaje.kc = soucty.kc;
    } catch (const VelorError &chyba) {
        ukazChybuOperace(pom01::KodZruseni, chyba);
        return;
    }
    if (!okna.potvrzeni(udaje)) {
        DBGridSeznam->setFocus();
        return;
    }
    try {
        const LogIssueCancellation vysledek = cancelLogIssue(id);
        if (vysledek.outcome == LogIssueCancellation::Locked)
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
        else if (vysledek.outcome == LogIssueCancellation::Refused)
            Upozorneni(vysledek.refusal);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(pom01::KodZruseni, chyba);
    }
    NactiSeznam();
}

bool TQZ_F_POM01::eventFilter(QObject *watched, QEvent *event)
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

TQZ_F_POM01 &VytvorPOM01()
{
    return UschovaneOkno<TQZ_F_POM01>::vytvor(VstupyFrame::ZapisNastaveni::POM01);
}
