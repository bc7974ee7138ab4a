/*
 * Builds the price fields of a receipt line and carries prices between them and a
 * ReceiptLinePrices value. zobraz stores the whole value in skryte before filling the fields, and
 * nacti starts from that copy, so prices without a field survive the round trip. poleCeny tells
 * the window which price the user has just left, so that it knows what to recompute.
 */
#include "warehouse/STA/ReceiptPriceFields.h"

#include "frame/controls/TWqCurrencyEdit.h"
#include "warehouse/STA/StockLineFields.h"

#include <QGridLayout>
#include <QLabel>
#include <utility>

ReceiptPriceFields ReceiptPriceFields::vytvor(QWidget *rodic, QGridLayout *mrizka, int radek,
                                              const QString &popisekMnozstvi)
{
    // The struct only points to the widgets, which belong to rodic, so it can be returned and
    // copied freely but must not be used after rodic is gone.
    ReceiptPriceFields p;
    p.mnoz = PoleCastky(rodic, 3);
    p.cena = PoleCastky(rodic, 2);
    p.celkem = PoleCastky(rodic, 2);
    p.mnozS = PoleCastky(rodic, 3);
    p.cenaS = PoleCastky(rodic, 2);
    p.celkemS = PoleCastky(rodic, 2);
    p.vyrobni = PoleCastky(rodic, 2);
    p.cu = PoleCastky(rodic, 2);
    // The margin is the one field with a length limit: six characters, as many as 100.00 takes.
    p.rabat = PoleCastky(rodic, 2, 6);
    p.prodejni = PoleCastky(rodic, 2);
    // These four show values of the card and the production price, so the user can neither type
    // into them nor tab to them.
    for (TWqCurrencyEdit *jenCteni : {p.mnozS, p.cenaS, p.celkemS, p.vyrobni})
        NastavCteni(jenCteni, true);
    // Kept in the struct, unlike the other labels, so that the window can still reach it after the
    // layout is built.
    p.popisekCu = new QLabel(QStringLiteral("Upravená výrobní cena:"), rodic);
    mrizka->addWidget(new QLabel(popisekMnozstvi, rodic), radek, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Cena / TJ"), rodic), radek, 2);
    mrizka->addWidget(new QLabel(QStringLiteral("Částka celkem"), rodic), radek, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Přijato:"), rodic), radek + 1, 0);
    mrizka->addWidget(p.mnoz, radek + 1, 1);
    mrizka->addWidget(p.cena, radek + 1, 2);
    mrizka->addWidget(p.celkem, radek + 1, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Na skladě:"), rodic), radek + 2, 0);
    mrizka->addWidget(p.mnozS, radek + 2, 1);
    mrizka->addWidget(p.cenaS, radek + 2, 2);
    mrizka->addWidget(p.celkemS, radek + 2, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Výrobní cena:"), rodic), radek + 3, 0);
    mrizka->addWidget(p.vyrobni, radek + 3, 1);
    mrizka->addWidget(p.popisekCu, radek + 3, 2);
    mrizka->addWidget(p.cu, radek + 3, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Marže %:"), rodic), radek + 4, 0);
    mrizka->addWidget(p.rabat, radek + 4, 1);
    mrizka->addWidget(new QLabel(QStringLiteral("Prodejní cena:"), rodic), radek + 4, 2);
    mrizka->addWidget(p.prodejni, radek + 4, 3);
    return p;
}

ReceiptLinePrices ReceiptPriceFields::nacti(const QString &druhPrijmu, int naskladVc) const
{
    // Starting from an empty value instead would lose the item's prices that no field shows.
    ReceiptLinePrices c = skryte;
    c.mnoz = MnozstviPole(mnoz);
    c.cena = cena->value();
    c.cenaCelk = celkem->value();
    c.rabat = rabat->number();
    c.cenaCNova = prodejni->value();
    c.vyrobniCena = vyrobni->value();
    c.cu = cu->value();
    c.mnozS = MnozstviPole(mnozS);
    c.cenaS = cenaS->value();
    c.kcSkladS = celkemS->value();
    // These two have no field either, but skryte may hold them from an earlier zobraz, so the
    // caller's current values replace them.
    c.druhPrijmu = druhPrijmu;
    c.naskladVc = naskladVc;
    return c;
}

void ReceiptPriceFields::zobraz(const ReceiptLinePrices &c)
{
    skryte = c;
    mnoz->setNumber(c.mnoz);
    cena->setValue(c.cena);
    celkem->setValue(c.cenaCelk);
    rabat->setNumber(c.rabat);
    prodejni->setValue(c.cenaCNova);
    vyrobni->setValue(c.vyrobniCena);
    cu->setValue(c.cu);
    mnozS->setNumber(c.mnozS);
    cenaS->setValue(c.cenaS);
    celkemS->setValue(c.kcSkladS);
}

std::optional<ReceiptPriceField> ReceiptPriceFields::poleCeny(const QObject *pole) const
{
    using F = ReceiptPriceField;
    // The read-only fields are left out on purpose: they give nullopt, just like a widget that is
    // no price field, and start no recomputation.
    for (const auto &[edit, cenove] : {std::pair<const QObject *, F>{mnoz, F::Mnozstvi},
                                       {cena, F::Cena},
                                       {celkem, F::Celkem},
                                       {cu, F::UpravenaVyrobniCena},
                                       {rabat, F::Marze},
                                       {prodejni, F::ProdejniCena}})
        if (edit == pole)
            return cenove;
    return std::nullopt;
}
