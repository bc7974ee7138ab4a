#pragma once

#include "orders/logic/OrderItemReplacement.h"

#include <QDialog>

class QAction;
class TWqCurrencyEdit;
class TWqEdit;
class TWqStatusBar;

// "Hromadná náhrada  položek zakázky": one price-list item code replaced by
// another in the requested items of one order or of every order, with the
// stock and price figures of both codes beside. Made for one call.
class TQZ_F_ZAK10 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_ZAK10(QWidget *parent);

    // Fills the order, both codes and the stock account, keeps the centre
    // and shows the window modally.
    void PrejmenovaniPolozekSpust(const QString &cvyrPuv, const QString &cvyrNov, int zak, int stredisko,
                                  int ucet_zasob);
    // The fields as PrejmenovaniPolozekSpust sets them.
    void Predvypln(const QString &cvyrPuv, const QString &cvyrNov, int zak, int stredisko, int ucet_zasob);
    // What showing the window does: the order's name, the figures of both
    // codes, the focus on the new code.
    void Zobrazeni();
    void NazevZakazky();
    void InfoPuvodni();
    void InfoNove();
    // "Provést": the checks on the status-bar line, the questions, the
    // replacement; the window closes after it.
    void Provest();
    NahradaPolozek nahrada() const;

    int vol_stredisko = 0;
    TWqCurrencyEdit *EditZakazka = nullptr;
    TWqEdit *EditZakazka_Naz = nullptr;
    TWqEdit *EditCVyrPuv = nullptr;
    TWqEdit *EditCvyrPuv_Naz = nullptr;
    TWqEdit *EditCvyrNov = nullptr;
    TWqEdit *EditCvyrNov_Naz = nullptr;
    TWqCurrencyEdit *EditNasklPuv = nullptr;
    TWqCurrencyEdit *EditUczasPuv = nullptr;
    TWqCurrencyEdit *EditPozadPuv = nullptr;
    TWqCurrencyEdit *EditCenaPuv = nullptr;
    TWqCurrencyEdit *EditCelkemPuv = nullptr;
    TWqCurrencyEdit *EditUczasNov = nullptr;
    TWqCurrencyEdit *EditNasklNov = nullptr;
    TWqCurrencyEdit *EditNakcenaNov = nullptr;
    TWqCurrencyEdit *EditProdcenaNov = nullptr;
    TWqStatusBar *StatusBar = nullptr;
    QAction *AProvest = nullptr;
    QAction *APrerusit = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *pole(PoleNahrady pole) const;
    void vyber(QObject *edit);
};

// Makes the replacement window, runs it for the values and releases it.
void HromadnaNahradaPolozek(const QString &cvyrPuv, const QString &cvyrNov, int zak, int stredisko, int ucetZasob);
