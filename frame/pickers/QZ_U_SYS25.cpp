/*
 * Lets the user tick rows of a table in a modal check list. spustit turns each row into an item,
 * and after acceptance copies the ticks back by position, so the items must stay in the order of
 * the table. ZaskrtavaciSeznam builds a new window for each call, so no state carries over between
 * uses.
 */
#include "frame/pickers/QZ_U_SYS25.h"

#include "frame/controls/TWqCheckListBox.h"
#include "frame/controls/TlacitkaOkna.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TQZ_F_SYS25::TQZ_F_SYS25(QWidget *parent)
    : QDialog(parent), CLB_Seznam(new TWqCheckListBox(this)),
      BtnOznacitVse(new QPushButton(QStringLiteral("Označit vše"), this)),
      BtnZrusitOznaceni(new QPushButton(QStringLiteral("Zrušit označení"), this)),
      BtnPrevzit(new QPushButton(QStringLiteral("Převzít"), this)),
      BtnPrerusit(new QPushButton(QStringLiteral("Esc - Přerušit"), this))
{
    JenSystemoveMenu(*this);
    setWindowTitle(QStringLiteral("Zaškrtávací seznam"));
    BtnPrerusit->setShortcut(QKeySequence(Qt::Key_Escape));
    // Enter in the list then presses no button, so it cannot confirm the ticks by accident.
    for (QPushButton *tlacitko : {BtnOznacitVse, BtnZrusitOznaceni, BtnPrevzit, BtnPrerusit})
        tlacitko->setAutoDefault(false);
    connect(BtnOznacitVse, &QPushButton::clicked, this, [this] { oznacVse(true); });
    connect(BtnZrusitOznaceni, &QPushButton::clicked, this, [this] { oznacVse(false); });
    connect(BtnPrevzit, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnPrerusit, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(CLB_Seznam, 1);
    auto *oznaceni = new QHBoxLayout;
    oznaceni->addWidget(BtnOznacitVse);
    oznaceni->addWidget(BtnZrusitOznaceni);
    oznaceni->addStretch();
    layout->addLayout(oznaceni);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(BtnPrevzit);
    tlacitka->addWidget(BtnPrerusit);
    layout->addLayout(tlacitka);
}

bool TQZ_F_SYS25::spustit(std::vector<RadekZaskrtnuti> &tabulka, const QString &titulek)
{
    setWindowTitle(titulek);
    CLB_Seznam->clear();
    // The ticks start from the vyber values the caller passed in.
    for (const RadekZaskrtnuti &radek : tabulka)
        CLB_Seznam->addCheckItem(radek.kod + QStringLiteral("   ") + radek.nazev, radek.vyber);
    const int pocet = static_cast<int>(tabulka.size());
    const int vyskaPolozky = CLB_Seznam->fontMetrics().height() + 4;
    // The height grows with the list up to a limit, in units of one item: 4 rows give 24, 10 give
    // 30, and 11 or more stay at 30.
    resize(width(), (pocet <= 10 ? pocet + 20 : 30) * vyskaPolozky);

    const bool vysledek = exec() == QDialog::Accepted;
    // The table is written only on acceptance; after a cancel it still holds the ticks it came
    // with.
    if (vysledek)
        for (int radek = 0; radek < pocet; ++radek)
            tabulka[static_cast<size_t>(radek)].vyber = CLB_Seznam->isChecked(radek);
    return vysledek;
}

void TQZ_F_SYS25::oznacVse(bool oznacit)
{
    // Changes the list alone; the table follows once the window is accepted.
    for (int radek = 0; radek < CLB_Seznam->count(); ++radek)
        CLB_Seznam->setChecked(radek, oznacit);
}

bool ZaskrtavaciSeznam(std::vector<RadekZaskrtnuti> &tabulka, const QString &titulek)
{
    TQZ_F_SYS25 okno;
    return okno.spustit(tabulka, titulek);
}
