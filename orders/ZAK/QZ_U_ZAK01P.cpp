/*
 * Lets the user pick one order from a list with a quick filter and hands its number back as text.
 * Vyber fills the hidden number and name, empties the filter and loads the list through Zobrazeni,
 * then runs the dialog and returns Vysledek. Typing in the filter reruns NactiSeznam, which
 * queries again and lets poPosunu copy the current row into the hidden edits. Vysledek is cleared
 * before the dialog opens and again in reject, so leaving without a choice returns an empty text.
 */
#include "orders/ZAK/QZ_U_ZAK01P.h"

#include "core/Datumy.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "core/NumberMask.h"
#include "orders/ZAK/OrderListQuery.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace
{
const QString ChybaPrehledu = QStringLiteral("ERR4606");
} // namespace

TQZ_F_ZAK01P::TQZ_F_ZAK01P(QWidget *parent) : VyberOkno(parent)
{
    setWindowTitle(QStringLiteral("Přehled zakázek"));
    EditVyber = TWqEdit::Textove(this, 50);
    EditZAKAZKA = TWqEdit::Textove(this, 10);
    EditNAZEV = TWqEdit::Textove(this, 100);
    EditZAKAZKA->hide();
    EditNAZEV->hide();
    layoutVYBER()->addWidget(new QLabel(QStringLiteral("Vybrat:"), this));
    layoutVYBER()->addWidget(EditVyber, 1);
    connect(EditVyber, &QLineEdit::textChanged, this, &TQZ_F_ZAK01P::NactiSeznam);
    resize(860, 480);
}

QString TQZ_F_ZAK01P::Vyber(const VstupyFrame::Vybery::PredvolbaZakazky &predvolba)
{
    EditZAKAZKA->setText(predvolba.EditZAKAZKA);
    EditNAZEV->setText(predvolba.EditNAZEV);
    Vysledek.clear();
    Zobrazeni();
    exec();
    return Vysledek;
}

void TQZ_F_ZAK01P::Zobrazeni()
{
    {
        // Clearing the edit would emit textChanged and load the list once before the explicit call
        // below loads it again.
        const QSignalBlocker ticho(EditVyber);
        EditVyber->clear();
    }
    NactiSeznam();
    DBGridSeznam->setFocus();
}

void TQZ_F_ZAK01P::NactiSeznam()
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment vpravo = Qt::AlignRight | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = orderListTable(OrderSort::Number);
    dotaz.sloupce = {
        {QStringLiteral("zakazka"), QStringLiteral("Zakázka"), vpravo, {}, {}},
        {QStringLiteral("nazev"), QStringLiteral("Název"), vlevo, {}, {}},
        {QStringLiteral("dat_uko"), QStringLiteral("Dat. ukončení"), vpravo,
         [](const QVariant &v) { return v.isNull() ? QString() : DatumText(Dialect::readDateTime(v).date()); }, {}},
        {QStringLiteral("kc_prodej"), QStringLiteral("Prodejní cena"), vpravo,
         [](const QVariant &v) { return NumberMask::format(Money::fromSql(v), QStringLiteral("### ### ##0.00")); },
         {}},
        {QStringLiteral("ico"), QStringLiteral("IČO"), vpravo, {}, {}},
        {QStringLiteral("nazev_partner"), QStringLiteral("Název partnera"), vlevo, {}, {}}};
    dotaz.podminka = orderQuickFilter(EditVyber->text(), TQZ_F_DATA::instance().dialect());
    dotaz.razeni = {QStringLiteral("ZAK.zakazka")};
    // On only while the model is refilled. It is dropped before the error box and before poPosunu
    // is called by hand below.
    m_ovladaniVypnuto = true;
    try {
        model().nastavDotaz(TQZ_F_DATA::instance().Connection(), dotaz);
        if (model().rowCount() > 0)
            prejdiNaRadek(0);
    } catch (const VelorError &chyba) {
        // A failed query leaves no rows of the previous filter behind; the code below then finds
        // zero rows and disables ButtonPrevzeti.
        model().vyprazdni();
        m_ovladaniVypnuto = false;
        ukazChybuOperace(ChybaPrehledu, chyba);
    }
    m_ovladaniVypnuto = false;
    // Widths are set after the first load that has columns, so later reloads keep what the user
    // has changed. The loop indexes sirky by column: a seventh column needs a seventh width here.
    if (!m_sirkySloupcu && model().columnCount() > 0) {
        m_sirkySloupcu = true;
        const int sirky[] = {70, 240, 85, 100, 70, 200};
        for (int i = 0; i < model().columnCount(); ++i)
            DBGridSeznam->setColumnWidth(i, sirky[i]);
    }
    ButtonPrevzeti->setEnabled(model().rowCount() > 0);
    poPosunu();
    // With a filter text the focus goes to the edit, cursor at the end and nothing selected, so
    // the next character continues the text instead of replacing it.
    if (!EditVyber->text().isEmpty()) {
        EditVyber->setFocus();
        EditVyber->end(false);
    }
}

void TQZ_F_ZAK01P::poPosunu()
{
    // Without a current row the hidden edits keep their values, so the presets from Vyber survive
    // an empty list.
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    EditZAKAZKA->setText(model().hodnota(radek, QStringLiteral("zakazka")).toString());
    EditNAZEV->setText(model().hodnota(radek, QStringLiteral("nazev")).toString().trimmed());
}

QString TQZ_F_ZAK01P::klicRadku(int radek) const
{
    return model().hodnota(radek, QStringLiteral("zakazka")).toString();
}

void TQZ_F_ZAK01P::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*EditVyber, znak);
}

void TQZ_F_ZAK01P::reject()
{
    EditZAKAZKA->clear();
    Vysledek.clear();
    VyberOkno::reject();
}

TQZ_F_ZAK01P &VytvorZAK01P()
{
    return UschovaneOkno<TQZ_F_ZAK01P>::vytvor();
}
