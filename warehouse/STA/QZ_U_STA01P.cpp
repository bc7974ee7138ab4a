/*
 * Lets the user pick a stock card and returns its item code with the stock account. VyberZeSkladu
 * presets the search, Zobrazeni prepares the list, and after exec the result is read from EditCVYR
 * and uzas, which Prevezmi, reject and PolozkyCeniku set. Two flags keep changes made by code from
 * reloading the list: Inicializace silences the inputs' signals, and koncim stops NactiSeznam once
 * a choice is made. The window is kept between uses, so its state has to be reset at each opening.
 */
#include "warehouse/STA/QZ_U_STA01P.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS20.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace
{
const QString PoleKodu = QStringLiteral("CVYR");
const QString ChybaVyberu = QStringLiteral("ERR4675");
} // namespace

TQZ_F_STA01P::TQZ_F_STA01P(QWidget *parent) : VyberOkno(parent)
{
    setWindowTitle(QStringLiteral("Přehled skladu "));
    resize(900, 500);
    LabelFiltr = new QLabel(this);
    EditCVYR = TWqEdit::Textove(this, 13, true);
    EditNVYR = TWqEdit::Textove(this, 50);
    ButtonPolozkyCeniku = new QPushButton(QStringLiteral("Položky ceníku"), this);
    ButtonPolozkyCeniku->setAutoDefault(false);
    QHBoxLayout *panel = layoutVYBER();
    panel->addWidget(LabelFiltr);
    panel->addWidget(EditCVYR);
    panel->addWidget(EditNVYR);
    panel->addStretch(1);
    panel->addWidget(ButtonPolozkyCeniku);
    for (TWqEdit *edit : {EditCVYR, EditNVYR}) {
        enterDoMrizky(edit);
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (!Inicializace)
                NactiSeznam();
        });
    }
    connect(ButtonPolozkyCeniku, &QPushButton::clicked, this, &TQZ_F_STA01P::PolozkyCeniku);
}

VstupyFrame::Vybery::VysledekSkladu
TQZ_F_STA01P::VyberZeSkladu(const VstupyFrame::Vybery::PredvolbaSkladu &predvolba)
{
    Inicializace = true;
    Kod = predvolba.Kod;
    Vyber = predvolba.Vyber;
    // Only the input being searched takes its preset. Inicializace holds back the load this would
    // start, because Zobrazeni loads the list once everything is ready.
    if (hledaKod())
        EditCVYR->setText(predvolba.EditCVYR);
    else
        EditNVYR->setText(predvolba.EditNVYR);
    Inicializace = false;
    Zobrazeni();
    exec();
    return {EditCVYR->text(), uzas};
}

bool TQZ_F_STA01P::hledaKod() const
{
    // Any value of Kod other than "CVYR" means a search by name.
    return Kod == PoleKodu;
}

TWqEdit *TQZ_F_STA01P::viditelnyVstup() const
{
    return hledaKod() ? EditCVYR : EditNVYR;
}

void TQZ_F_STA01P::Zobrazeni()
{
    EditCVYR->hide();
    EditNVYR->hide();
    // Left set by the previous choice in this kept window; without the reset NactiSeznam would
    // return at once.
    koncim = false;
    uzas = 0;
    // The own centre is read each time: the issue line sets it to its warehouse meanwhile.
    m_sklady = pickerWarehouses(Vyber, Relace().AktualniStredisko);
    LabelFiltr->setText(hledaKod() ? QStringLiteral("Filtr položky:") : QStringLiteral("Filtr názvu:"));
    viditelnyVstup()->show();
    NactiSeznam();
}

void TQZ_F_STA01P::NactiSeznam()
{
    if (koncim)
        return;
    setWindowTitle(QStringLiteral("Přehled skladu "));
    StockPickerFilter filtr;
    filtr.field = hledaKod() ? PoleKodu : QStringLiteral("NVYR");
    filtr.text = viditelnyVstup()->text();
    filtr.warehouses = m_sklady;
    // With a filter text the list stands on its first row, else on the card taken last.
    nactiSeznam(stockPickerQuery(filtr, TQZ_F_DATA::instance().dialect()),
                filtr.text.isEmpty() ? minuleId : 0, ChybaVyberu);
}

QString TQZ_F_STA01P::klicRadku(int radek) const
{
    return model().hodnota(radek, QStringLiteral("cvyr")).toString();
}

void TQZ_F_STA01P::Prevezmi()
{
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    // Has to precede the change of the input: a reload there would replace the rows from which the
    // account and the id are still to be read.
    koncim = true;
    Inicializace = true;
    EditCVYR->setText(klicRadku(radek));
    Inicializace = false;
    uzas = model().hodnota(radek, QStringLiteral("ucet_zasob")).toInt();
    minuleId = model().idRadku(radek);
    VyberOkno::Prevezmi();
}

void TQZ_F_STA01P::reject()
{
    // The empty code tells the caller that nothing was chosen, and clearing it must not load the
    // list.
    Inicializace = true;
    EditCVYR->clear();
    Inicializace = false;
    uzas = 0;
    VyberOkno::reject();
}

void TQZ_F_STA01P::PolozkyCeniku()
{
    SeznamKVyberu seznam;
    try {
        seznam = priceListItemsOutsideStock(TQZ_F_DATA::instance().Connection());
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaVyberu, chyba);
        return;
    }
    const int radek = VyberZeSeznamu(QStringLiteral("STA01P"), seznam, 0,
                                     QStringLiteral("Vyberte ceníkovou položku"), true, false);
    // Rows of the pick list count from 1: with 5 items, 1 to 5 are a choice, while 0 leaves the
    // picker open as it was.
    if (radek < 1 || radek > seznam.pocetRadku())
        return;
    koncim = true;
    Inicializace = true;
    EditCVYR->setText(seznam.hodnota(radek, QStringLiteral("kod")));
    Inicializace = false;
    // These items have no stock card, hence no stock account. The window is accepted directly,
    // since Prevezmi would take the current row of the grid instead.
    uzas = 0;
    Vysledek = EditCVYR->text();
    accept();
}

void TQZ_F_STA01P::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*viditelnyVstup(), znak);
}

TQZ_F_STA01P &VytvorSTA01P()
{
    return UschovaneOkno<TQZ_F_STA01P>::vytvor();
}
