#include "invoicing/FAK/QZ_U_FAK01.h"

#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace
{
const QString FunkcePartner = QStringLiteral("PARTNER");
const QString FunkceZakazka = QStringLiteral("ZAKAZKA");
} // namespace

TQZ_F_FAK01::TQZ_F_FAK01(QWidget *parent) : SeznamOkno(parent, QStringLiteral("FAK01"))
{
    Klic.Init();
    resize(1000, 600);
    // The row actions come with their windows.
    for (QAction *a : {ADetail, ANovy, AOprava, AZruseni}) {
        a->setEnabled(false);
        removeAction(a);
    }
    ANastaveniPrehledu =
        AkceOkna(this, QStringLiteral("Nastavení přehledu"), QStringLiteral("Nastavení přehledu"));
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });

    MTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    m_polozkyTrideni = naplnVolby(*MTrideni, *this, deliveryNoteSortTexts(), &DeliveryNoteSortText::sort,
                                  [this](auto h) { NastavTrideni(h); });
    MFiltr = new QMenu(QStringLiteral("&Filtr"), this);
    m_polozkyZdroje = naplnVolby(*MFiltr, *this, deliveryNoteSourceTexts(),
                                 &DeliveryNoteFilterText<DeliveryNoteSource>::value,
                                 [this](auto h) { NastavZdroj(h); });
    MFiltr->addSeparator();
    m_polozkyStavu = naplnVolby(*MFiltr, *this, deliveryNoteStateTexts(),
                                &DeliveryNoteFilterText<DeliveryNoteState>::value, [this](auto h) { NastavStav(h); });
    MFiltr->addSeparator();
    m_polozkyObdobi = naplnVolby(*MFiltr, *this, deliveryNotePeriodTexts(),
                                 &DeliveryNoteFilterText<DeliveryNotePeriod>::value,
                                 [this](auto h) { NastavObdobi(h); });
    vytvorNabidky();

    LabelHledani = new QLabel(PanelVYBER);
    EditDODLIST = TWqCurrencyEdit::CeleCislo(PanelVYBER, 10);
    EditZAKAZKA = TWqCurrencyEdit::CeleCislo(PanelVYBER, 8);
    EditICO = TWqCurrencyEdit::CeleCislo(PanelVYBER, 8);
    EditCISFA = TWqCurrencyEdit::CeleCislo(PanelVYBER, 10);
    EditPRIJEMCE = TWqEdit::Textove(PanelVYBER, 70);
    EditOBDOBI = TWqCurrencyEdit::CeleCislo(PanelVYBER, 6);
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(LabelHledani);
    for (const DeliveryNoteSortText &text : deliveryNoteSortTexts()) {
        QLineEdit *pole = poleHledani(text.sort);
        panel->addWidget(pole);
        pole->hide();
        pole->installEventFilter(this);
    }
    panel->addStretch(1);

    // The order and the filters saved at the end of the last run.
    try {
        m_volby = deliveryNoteSettingsOfKeys(NactiUlozenouPolozku(JmenoFormu, QStringLiteral("trideni")),
                                             NactiUlozenouPolozku(JmenoFormu, QStringLiteral("druh")),
                                             NactiUlozenouPolozku(JmenoFormu, QStringLiteral("stav")),
                                             NactiUlozenouPolozku(JmenoFormu, QStringLiteral("obd")));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
}

void TQZ_F_FAK01::vytvorNabidky()
{
    QMenuBar *menu = nabidka();
    menu->clear();
    QMenu *aplikace = menu->addMenu(QStringLiteral("&Aplikace"));
    aplikace->addAction(ANastaveniPrehledu);
    aplikace->addSeparator();
    aplikace->addAction(AZpet);
    menu->addMenu(MTrideni);
    menu->addMenu(MFiltr);
    QMenu *napoveda = menu->addMenu(QStringLiteral("&Nápověda"));
    napoveda->addActions({AHelp, AOAplikaci});

    for (QAction *a : DBGridSeznam->actions())
        DBGridSeznam->removeAction(a);
    DBGridSeznam->addAction(AZpet);

    toolBar()->clear();
    toolBar()->addActions({AZpet, AHelp});
}

void TQZ_F_FAK01::DodaciListySpust()
{
    Spust();
    vyprazdniVolani();
}

void TQZ_F_FAK01::vyprazdniVolani()
{
    vol_Funkce.clear();
    vol_Zakazka = 0;
    vol_Ico = 0;
    vol_Orgj = 0;
}

void TQZ_F_FAK01::done(int vysledek)
{
    SeznamOkno::done(vysledek);
    vyprazdniVolani();
}

DeliveryNoteCaller TQZ_F_FAK01::volajici() const
{
    if (vol_Funkce == FunkcePartner)
        return DeliveryNoteCaller::Partner;
    if (vol_Funkce == FunkceZakazka)
        return DeliveryNoteCaller::Order;
    return DeliveryNoteCaller::Menu;
}

bool TQZ_F_FAK01::Priprav()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    for (const auto &[akce, sort] : m_polozkyTrideni)
        akce->setChecked(sort == m_volby.sort);
    for (const auto &[akce, source] : m_polozkyZdroje)
        akce->setChecked(source == m_volby.source);
    for (const auto &[akce, state] : m_polozkyStavu)
        akce->setChecked(state == m_volby.state);
    for (const auto &[akce, period] : m_polozkyObdobi)
        akce->setChecked(period == m_volby.period);
    for (const DeliveryNoteSortText &text : deliveryNoteSortTexts())
        poleHledani(text.sort)->setVisible(text.sort == m_volby.sort);
    LabelHledani->setText(deliveryNoteSortText(m_volby.sort).label);
    Zobrazeni();
    return true;
}

void TQZ_F_FAK01::ukazVolbyANactiSeznam()
{
    for (const DeliveryNoteSortText &text : deliveryNoteSortTexts())
        poleHledani(text.sort)->setVisible(text.sort == m_volby.sort);
    LabelHledani->setText(deliveryNoteSortText(m_volby.sort).label);
    NactiSeznam();
}

QLineEdit *TQZ_F_FAK01::poleHledani(DeliveryNoteSort sort) const
{
    switch (sort) {
    case DeliveryNoteSort::DeliveryNote:
        return EditDODLIST;
    case DeliveryNoteSort::Order:
        return EditZAKAZKA;
    case DeliveryNoteSort::Ico:
        return EditICO;
    case DeliveryNoteSort::Invoice:
        return EditCISFA;
    case DeliveryNoteSort::Recipient:
        return EditPRIJEMCE;
    case DeliveryNoteSort::Period:
        return EditOBDOBI;
    }
    return EditDODLIST;
}

void TQZ_F_FAK01::NastavTrideni(DeliveryNoteSort sort)
{
    m_volby.sort = sort;
    ukazVolbyANactiSeznam();
}

void TQZ_F_FAK01::NastavZdroj(DeliveryNoteSource source)
{
    m_volby.source = source;
    ukazVolbyANactiSeznam();
}

void TQZ_F_FAK01::NastavStav(DeliveryNoteState state)
{
    m_volby.state = state;
    ukazVolbyANactiSeznam();
}

void TQZ_F_FAK01::NastavObdobi(DeliveryNotePeriod period)
{
    m_volby.period = period;
    ukazVolbyANactiSeznam();
}

DeliveryNoteFilter TQZ_F_FAK01::filtr() const
{
    DeliveryNoteFilter f;
    f.source = m_volby.source;
    f.state = m_volby.state;
    f.period = m_volby.period;
    f.sort = m_volby.sort;
    f.caller = volajici();
    f.ico = vol_Ico;
    f.orgj = vol_Orgj;
    f.zakazka = vol_Zakazka;
    f.obdobi = Relace().AktualniObdobi.toInt();
    return f;
}

QString TQZ_F_FAK01::titulek() const
{
    QString text = QStringLiteral("Dodací listy") + deliveryNoteFilterSuffix(filtr());
    try {
        if (volajici() == DeliveryNoteCaller::Partner)
            text += QStringLiteral("- partner: ") + QString::number(vol_Ico) + u'-' + QString::number(vol_Orgj) +
                    u' ' + PolePartneraText(vol_Ico, vol_Orgj, QStringLiteral("NAZEV1"), true) + u' ' +
                    PolePartneraText(vol_Ico, vol_Orgj, QStringLiteral("NAZEV2"), false);
        else if (volajici() == DeliveryNoteCaller::Order)
            text += QStringLiteral("- zakázka: ") + QString::number(vol_Zakazka) + u' ' +
                    PoleZakazkyText(vol_Zakazka, QStringLiteral("NAZEV"), true);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    return text;
}

DotazSeznamu TQZ_F_FAK01::dotazSeznamu() const
{
    return deliveryNoteListQuery(filtr());
}

void TQZ_F_FAK01::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    MTrideni->setEnabled(radky);
    PanelVYBER->setEnabled(radky);
    ButtonNastav->setEnabled(radky);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
}

void TQZ_F_FAK01::NastavPozici()
{
    // A key no longer in the list: the first row, or the last for a partner's notes.
    if (model().rowCount() > 0) {
        try {
            if (model().radekId(Klic.id) < 0) {
                if (volajici() == DeliveryNoteCaller::Partner) {
                    model().dopocitej();
                    prejdiNaRadek(model().rowCount() - 1);
                } else {
                    prejdiNaRadek(0);
                }
            }
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    SeznamOkno::NastavPozici();
}

void TQZ_F_FAK01::nactiKlic(int radek)
{
    if (radek < 0) {
        Klic.Init();
        return;
    }
    const auto pole = [&](const char *nazev) { return model().hodnota(radek, QString::fromLatin1(nazev)); };
    Klic.id = model().idRadku(radek);
    Klic.znak = pole("znak").toString();
    Klic.dodlist = pole("dodlist").toInt();
    Klic.zakazka = pole("zakazka").toInt();
    Klic.ico = pole("ico").toInt();
    Klic.orgj = pole("orgj").toInt();
    Klic.cisfa = pole("cisfa").toInt();
    Klic.obdobi = pole("obdobi").toInt();
    Klic.prijemce = pole("prijemce").toString();
    Klic.druh = pole("druh").toString();
    EditDODLIST->setText(QString::number(Klic.dodlist));
    EditZAKAZKA->setText(QString::number(Klic.zakazka));
    EditICO->setText(QString::number(Klic.ico));
    EditCISFA->setText(QString::number(Klic.cisfa));
    EditPRIJEMCE->setText(Klic.prijemce);
    EditOBDOBI->setText(QString::number(Klic.obdobi));
}

void TQZ_F_FAK01::najdiKlic()
{
    const DeliveryNoteSearch hledani = deliveryNoteSearch(filtr(), poleHledani(m_volby.sort)->text());
    Klic.Najdi(hledani.podminka, hledani.hledani, hledani.poradi);
}

void TQZ_F_FAK01::znakDoHledani(QChar znak)
{
    if (m_volby.sort == DeliveryNoteSort::Recipient)
        ZnakDoEditu(*EditPRIJEMCE, znak);
    else
        ZnakDoCiselnehoEditu(*static_cast<TWqCurrencyEdit *>(poleHledani(m_volby.sort)), znak);
}

QString TQZ_F_FAK01::polozkyNastaveni() const
{
    return deliveryNoteSettingsText(m_volby);
}

bool TQZ_F_FAK01::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && watched != DBGridSeznam) {
        auto *klavesa = static_cast<QKeyEvent *>(event);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            Vyhledej();
            return true;
        }
        if (klavesa->key() == Qt::Key_F1 && watched == EditZAKAZKA) {
            const QString zakazka = VyberZakazky(EditZAKAZKA->text());
            if (!zakazka.isEmpty())
                EditZAKAZKA->setText(zakazka);
            return true;
        }
        if (klavesa->key() == Qt::Key_F1 && watched == EditICO) {
            const QString partner = VyberPartnera(EditICO->text().remove(u' ').toInt(), 0, QString());
            if (!partner.isEmpty())
                EditICO->setText(partner.left(8));
            return true;
        }
    }
    return SeznamOkno::eventFilter(watched, event);
}

TQZ_F_FAK01 &VytvorFAK01()
{
    return UschovaneOkno<TQZ_F_FAK01>::vytvor(VstupyFrame::ZapisNastaveni::FAK01);
}
