#pragma once

#include "frame/pickers/SeznamKVyberu.h"

#include <QDialog>

class QAction;
class QPushButton;
class QStandardItemModel;
class TWqDBGrid;
class TWqEdit;
class TWqStatusBar;

// The pick list "Seznam": one row of a list that the caller has filled is
// chosen. Made on first use and kept.
class TQZ_F_SYS20 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS20(QWidget *parent = nullptr);

    // Shows the list modally; the chosen row's number (from 1), or 0 when the
    // user left without choosing. The caller's table is left on the chosen row.
    int spustit(const QString &volajici, SeznamKVyberu &seznam, int startRadek, const QString &titulek,
                bool zrusit, bool nastavKod);

    // The row current in the grid (from 1), 0 when the list is empty.
    int aktualniRadek() const;

    TWqDBGrid *DBGridSeznam = nullptr;
    TWqEdit *E_Nastav = nullptr;
    QPushButton *BtnPrevzit = nullptr;
    QPushButton *BtnPrerusit = nullptr;
    QAction *Act_Prevzit = nullptr;
    QAction *Act_Prerusit = nullptr;
    QAction *Act_PrijmovyDoklad = nullptr;
    TWqStatusBar *StatusBar = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prevzit();
    void prerusit();
    void nastavNaKod();
    void ukazKod();
    void prijmovyDoklad();
    void nastavRadek(int radek);
    void rozvrhni(const SeznamKVyberu &seznam, int pocetRadku);
    bool lzeOdejit() const;
    QString programNastaveni() const;

    QStandardItemModel *m_model = nullptr;
    SeznamKVyberu m_seznam;
    QString volajiciFormular;
    bool lzeZrusit = true;
    bool nastav = false;
    bool m_jenProhlizeni = false;
    int vysledek = 0;
};

// The pick list with the caller's table: the chosen row's number (from 1)
// or 0. A title beginning with "#1" shows the list for viewing only.
int VyberZeSeznamu(const QString &volajiciFormular, SeznamKVyberu &seznam, int startRadek,
                   const QString &titulek, bool lzeZrusit, bool nastav);

inline const QString SeznamPrazdny = QStringLiteral("Seznam je prázdný");
