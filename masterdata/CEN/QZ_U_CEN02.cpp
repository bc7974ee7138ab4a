/*
 * Shows every price of one item in a modal window and returns the text of the price the user
 * takes. CenikSeznamCen loads the data through Zobrazeni, blocks in exec and hands back vysledek,
 * which Prevezmi alone fills. The Převzít buttons, a double click on a price field and a double
 * click in the stock grid all end in Prevezmi. The stock field follows the current grid row, so
 * m_sklad and the grid model have to hold the same rows in the same order.
 */
#include "masterdata/CEN/QZ_U_CEN02.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace
{
// The group percentages pass through here too, so they also show two decimals.
QString textCeny(Money cena)
{
    return CzechNumberText::format(cena, 2);
}
} // namespace

TQZ_F_CEN02::TQZ_F_CEN02(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Výběr ceny"));
    auto *mrizka = new QGridLayout;
    // Row 0 holds the headings, rows 1 to 4 the single prices and rows 5 to 9 the groups; the
    // percentage is in column 2, the price in 3, its button in 4.
    mrizka->addWidget(new QLabel(QStringLiteral("%"), this), 0, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Cena"), this), 0, 3);
    EditKC_NAKUP = cena(QStringLiteral("Nákupní:"), 1, this, mrizka);
    EditKc_Vyrob = cena(QStringLiteral("Výrobní:"), 2, this, mrizka);
    EditKc_sklad = cena(QStringLiteral("Skladová:"), 3, this, mrizka);
    EditKC_PRODEJ = cena(QStringLiteral("Prodejní:"), 4, this, mrizka);
    // cena() returns only the field, so its button is fetched back by position. If the button
    // column changes there, it must change here too, or the lookup hits an empty cell and a null
    // pointer.
    ButtonNakup = qobject_cast<QPushButton *>(mrizka->itemAtPosition(1, 4)->widget());
    for (int n = 0; n < 5; ++n) {
        EditCENA[n] = cena(QStringLiteral("Skupina %1:").arg(n + 1), 5 + n, this, mrizka);
        EditPROC[n] = new TWqEdit(this);
        // Percentages are for reading only: they get no event filter and are not in m_ceny, so a
        // double click on one takes nothing.
        EditPROC[n]->setCteni(true);
        EditPROC[n]->setFocusPolicy(Qt::NoFocus);
        EditPROC[n]->setAlignment(Qt::AlignRight);
        mrizka->addWidget(EditPROC[n], 5 + n, 2);
    }

    GBSklad = new QGroupBox(QStringLiteral("Seznam skl. cen"), this);
    m_modelSkladu = new QStandardItemModel(0, 3, this);
    m_modelSkladu->setHorizontalHeaderLabels(
        {QStringLiteral("Sklad"), QStringLiteral("Úč.zás"), QStringLiteral("Cena")});
    GridSklad = new TWqDBGrid(GBSklad);
    // A Qt view has no selection model until it has a model, so the list is set before the connect
    // to selectionModel() below.
    GridSklad->NastavSeznam(m_modelSkladu);
    auto *sklad = new QVBoxLayout(GBSklad);
    sklad->addWidget(GridSklad);
    // The signal also comes with an invalid index when the rows are removed, hence the check
    // before m_sklad is read.
    connect(GridSklad->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &radek) {
                if (radek.isValid() && radek.row() < m_sklad.size())
                    EditKc_sklad->setText(textCeny(m_sklad.at(radek.row()).cena));
            });
    // Prevezmi reads the text of the field, so the price of the clicked row has to be written
    // there first.
    connect(GridSklad, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &radek) {
        if (radek.isValid() && radek.row() < m_sklad.size())
            EditKc_sklad->setText(textCeny(m_sklad.at(radek.row()).cena));
        Prevezmi(EditKc_sklad);
    });

    auto *zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    zpet->setAutoDefault(false);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(zpet);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(mrizka);
    layout->addWidget(GBSklad);
    layout->addLayout(tlacitka);
}

// Builds one row and enters the field in m_ceny, the list eventFilter searches. A field made
// without that entry would ignore the double click.
TWqEdit *TQZ_F_CEN02::cena(const QString &popis, int radek, QWidget *rodic, QGridLayout *layout)
{
    auto *pole = new TWqEdit(rodic);
    pole->setCteni(true);
    pole->setAlignment(Qt::AlignRight);
    pole->installEventFilter(this);
    auto *prevzit = new QPushButton(QStringLiteral("Převzít"), rodic);
    prevzit->setAutoDefault(false);
    connect(prevzit, &QPushButton::clicked, this, [this, pole] { Prevezmi(pole); });
    layout->addWidget(new QLabel(popis, rodic), radek, 0);
    layout->addWidget(pole, radek, 3);
    layout->addWidget(prevzit, radek, 4);
    m_ceny << pole;
    return pole;
}

// The return code of exec is not needed: vysledek was cleared by Zobrazeni and stays empty unless
// Prevezmi ran.
QString TQZ_F_CEN02::CenikSeznamCen(const QString &vyr)
{
    Zobrazeni(vyr);
    exec();
    return vysledek;
}

void TQZ_F_CEN02::Zobrazeni(const QString &vyr)
{
    vysledek.clear();
    GBSklad->hide();
    EditKc_sklad->setText(textCeny(Money()));
    m_modelSkladu->removeRows(0, m_modelSkladu->rowCount());
    CenyPolozky ceny;
    try {
        m_sklad = SkladoveCeny(vyr);
        ceny = NactiCenyPolozky(vyr);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4619"), chyba);
    }
    for (const SkladovaCena &radek : std::as_const(m_sklad)) {
        auto *cenaSkladu = new QStandardItem(textCeny(radek.cena));
        cenaSkladu->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_modelSkladu->appendRow({new QStandardItem(QString::number(radek.stredisko)),
                                  new QStandardItem(QString::number(radek.ucet_zasob)), cenaSkladu});
    }
    if (!m_sklad.isEmpty())
        EditKc_sklad->setText(textCeny(m_sklad.first().cena));
    // A single stock price is already visible in its field, so the list appears from two rows up.
    // With rows at 12.50 and 13.00 the field starts at 12.50 and the list offers both.
    GBSklad->setVisible(m_sklad.size() > 1);
    EditKC_NAKUP->setText(textCeny(ceny.kc_nakup));
    EditKc_Vyrob->setText(textCeny(ceny.kc_vyrob));
    EditKC_PRODEJ->setText(textCeny(ceny.kc_prodej));
    for (int n = 0; n < 5; ++n) {
        EditPROC[n]->setText(textCeny(ceny.procenta[n]));
        EditCENA[n]->setText(textCeny(ceny.skupiny[n]));
    }
    // Focus on this button lets the space bar take the purchase price at once.
    ButtonNakup->setFocus();
}

// The result is the text as shown, with two decimals, and not the Money behind it.
void TQZ_F_CEN02::Prevezmi(TWqEdit *pole)
{
    vysledek = pole->text();
    accept();
}

bool TQZ_F_CEN02::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        for (TWqEdit *pole : std::as_const(m_ceny))
            if (watched == pole) {
                Prevezmi(pole);
                return true;
            }
    return QDialog::eventFilter(watched, event);
}

void VytvorCEN02()
{
    UschovaneOkno<TQZ_F_CEN02>::vytvor();
}
