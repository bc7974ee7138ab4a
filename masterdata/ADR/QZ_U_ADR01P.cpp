/*
 * Lets the user find a partner and hands its key back as text. Vyber stores the presets, Zobrazeni
 * runs the first search, and the modal loop goes on until a row is taken or the window is left.
 * Both kinds of search end in Vyhledej, which reads the search fields, reloads the list and moves
 * to the row found. poPosunu then copies that row back into the same fields, so they follow the
 * list and the next search starts from the current row unless the user types over them.
 */
#include "masterdata/ADR/QZ_U_ADR01P.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Tabulky.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "masterdata/logic/PartnerPickerSearch.h"

#include <QEvent>
#include <algorithm>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace
{
const QString ChybaPrehledu = QStringLiteral("ERR4630");
} // namespace

TQZ_F_ADR01P::TQZ_F_ADR01P(QWidget *parent) : VyberOkno(parent)
{
    setWindowTitle(QStringLiteral("Přehled partnerů"));
    EditICO = TWqCurrencyEdit::CeleCislo(this, 8, true);
    ButtonNastav1 = new QPushButton(QStringLiteral("Nastav"), this);
    EditNAZEV1 = TWqEdit::Textove(this, 35);
    ButtonNastav2 = new QPushButton(QStringLiteral("Nastav"), this);
    L_Filtr = new QLabel(QStringLiteral("Filtr názvu"), this);
    E_Filtr_Nazev1 = TWqEdit::Textove(this, 50);
    // Lets eventFilter see the double click in the filter field.
    E_Filtr_Nazev1->installEventFilter(this);
    // In a dialog, Enter would also press an auto-default button, on top of the search already
    // connected to returnPressed.
    for (QPushButton *tlacitko : {ButtonNastav1, ButtonNastav2})
        tlacitko->setAutoDefault(false);

    layoutVYBER()->addWidget(new QLabel(QStringLiteral("Partner:"), this));
    layoutVYBER()->addWidget(EditICO);
    layoutVYBER()->addWidget(ButtonNastav1);
    layoutVYBER()->addWidget(new QLabel(QStringLiteral("Název:"), this));
    layoutVYBER()->addWidget(EditNAZEV1, 1);
    layoutVYBER()->addWidget(ButtonNastav2);
    layoutVYBER()->addWidget(L_Filtr);
    layoutVYBER()->addWidget(E_Filtr_Nazev1, 1);

    connect(ButtonNastav1, &QPushButton::clicked, this, &TQZ_F_ADR01P::HledejPodleIco);
    connect(EditICO, &QLineEdit::returnPressed, this, &TQZ_F_ADR01P::HledejPodleIco);
    connect(ButtonNastav2, &QPushButton::clicked, this, &TQZ_F_ADR01P::HledejPodleNazvu);
    connect(EditNAZEV1, &QLineEdit::returnPressed, this, &TQZ_F_ADR01P::HledejPodleNazvu);
    connect(E_Filtr_Nazev1, &QLineEdit::returnPressed, this, &TQZ_F_ADR01P::HledejPodleNazvu);
    resize(900, 480);
}

QString TQZ_F_ADR01P::Vyber(const VstupyFrame::Vybery::PredvolbaPartnera &predvolba)
{
    EditICO->setAsInteger(predvolba.EditICO);
    Orgj = predvolba.Orgj;
    EditNAZEV1->setText(predvolba.EditNAZEV1);
    vol_naz1 = predvolba.vol_naz1;
    // The picker is kept between uses, so the previous choice must go before the window opens.
    Vysledek.clear();
    Zobrazeni();
    exec();
    return Vysledek;
}

void TQZ_F_ADR01P::Zobrazeni()
{
    // Both flags have to be set before the search below, which reads them.
    spusteni = true;
    filtrovat = true;
    E_Filtr_Nazev1->clear();
    if (!vol_naz1.isEmpty()) {
        NastavFiltrNazvu(vol_naz1);
        HledejPodleNazvu();
    } else {
        HledejPodleIco();
    }
}

void TQZ_F_ADR01P::NastavFiltrNazvu(const QString &text)
{
    // The leading :: is needed because the method of the same name hides the free function. When
    // the preset turns out to be a filter, the text moves from the name field to the filter field;
    // otherwise the name stays and the filter remains empty.
    const NameFilterPreset preset = ::NastavFiltrNazvu(text);
    if (preset.clearName) {
        EditNAZEV1->clear();
        E_Filtr_Nazev1->setText(preset.filter);
    }
    filtrovat = true;
}

void TQZ_F_ADR01P::HledejPodleIco()
{
    Vyhledej(false);
}

void TQZ_F_ADR01P::HledejPodleNazvu()
{
    Vyhledej(true);
}

void TQZ_F_ADR01P::Vyhledej(bool podleNazvu)
{
    PartnerPickerSearch hledani;
    hledani.byName = podleNazvu;
    hledani.ico = EditICO->asInteger();
    hledani.name = EditNAZEV1->text();
    if (filtrovat)
        hledani.filter = E_Filtr_Nazev1->text();
    if (!podleNazvu) {
        // The preset Orgj takes part only in the first search by IČO after opening; a search by
        // name leaves the flag as it is.
        if (spusteni)
            hledani.orgjFrom = Orgj;
        spusteni = false;
    }
    const Dialect dialect = TQZ_F_DATA::instance().dialect();
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_partneri;
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    dotaz.sloupce = {{QStringLiteral("ico"), QStringLiteral("IČO"), Qt::AlignRight | Qt::AlignVCenter, {}},
                     {QStringLiteral("orgj"), QStringLiteral("Orgj"), Qt::AlignRight | Qt::AlignVCenter, {}},
                     {QStringLiteral("zkratka"), QStringLiteral("Zkratka"), vlevo, {}},
                     {QStringLiteral("nazev1"), QStringLiteral("Název"), vlevo, {}},
                     {QStringLiteral("nazev2"), QStringLiteral("Název 2.část"), vlevo, {}},
                     {QStringLiteral("mesto"), QStringLiteral("Město"), vlevo, {}}};
    // The list is limited by the name filter alone. The IČO or name searched for does not drop
    // rows, it only decides where the list stands.
    dotaz.podminka = pickerListCondition(hledani.filter, dialect);
    dotaz.razeni = pickerOrder(podleNazvu, dialect);

    std::optional<qint64> pozice;
    // Moves of the current row made while the model is being reloaded are the code's own, so the
    // handling is off until the list is settled, on the error path as well.
    m_ovladaniVypnuto = true;
    try {
        pozice = pickerPosition(hledani);
        model().nastavDotaz(TQZ_F_DATA::instance().Connection(), dotaz);
        const int radek = pozice ? model().radekId(*pozice) : -1;
        // A partner that was not found gives -1, which becomes row 0; an empty list is not moved
        // at all.
        if (model().rowCount() > 0)
            prejdiNaRadek(std::max(radek, 0));
    } catch (const VelorError &chyba) {
        // The rows of the previous search are dropped, so the user cannot take one that does not
        // match the fields. Handling is switched on before the error box opens.
        model().vyprazdni();
        m_ovladaniVypnuto = false;
        ukazChybu(ChybaPrehledu, chyba);
    }
    m_ovladaniVypnuto = false;
    // The designed widths, once: a width the user changes then stays.
    if (!m_sirkySloupcu && model().columnCount() > 0) {
        m_sirkySloupcu = true;
        // Needs one width for each entry of dotaz.sloupce, in the same order, as the loop runs to
        // the model's column count.
        const int sirky[] = {70, 35, 60, 190, 190, 190};
        for (int i = 0; i < model().columnCount(); ++i)
            DBGridSeznam->setColumnWidth(i, sirky[i]);
    }
    NastavTlacitka();
    if (model().rowCount() > 0)
        DBGridSeznam->setFocus();
    // On an empty list this returns at once and the typed IČO and name stay for another try.
    poPosunu();
}

void TQZ_F_ADR01P::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    ButtonNastav1->setEnabled(radky);
    ButtonNastav2->setEnabled(radky);
    ButtonPrevzeti->setEnabled(radky);
    L_Filtr->setVisible(filtrovat);
    E_Filtr_Nazev1->setVisible(filtrovat);
}

void TQZ_F_ADR01P::poPosunu()
{
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    EditICO->setAsInteger(model().hodnota(radek, QStringLiteral("ico")).toLongLong());
    EditNAZEV1->setText(model().hodnota(radek, QStringLiteral("nazev1")).toString().trimmed());
}

QString TQZ_F_ADR01P::klicRadku(int radek) const
{
    return partnerKeyText(model().hodnota(radek, QStringLiteral("ico")).toLongLong(),
                          model().hodnota(radek, QStringLiteral("orgj")).toLongLong());
}

void TQZ_F_ADR01P::znakDoHledani(QChar znak)
{
    // Typed characters go to the field the picker was opened for: the name when a name was preset,
    // otherwise the IČO.
    if (!vol_naz1.isEmpty())
        ZnakDoEditu(*EditNAZEV1, znak);
    else
        ZnakDoCiselnehoEditu(*EditICO, znak);
}

bool TQZ_F_ADR01P::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == E_Filtr_Nazev1 && event->type() == QEvent::MouseButtonDblClick) {
        HledejPodleNazvu();
        return true;
    }
    return VyberOkno::eventFilter(watched, event);
}

void TQZ_F_ADR01P::reject()
{
    // Leaving the window must give an empty result, which is how the caller of Vyber tells it from
    // a choice.
    Vysledek.clear();
    VyberOkno::reject();
}

TQZ_F_ADR01P &VytvorADR01P()
{
    return UschovaneOkno<TQZ_F_ADR01P>::vytvor();
}
