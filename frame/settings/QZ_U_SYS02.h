#pragma once

#include <QDialog>
#include <vector>

class QAction;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

// One grid column as the dialog "Nastavení přehledu" edits it.
struct SloupecPrehledu {
    bool VYBER = true;
    QString TITLE;
    QString NAME;
    int VELIKOST = 0;
};

// The columns of a grid in the order shown, and applying them back: each
// entry's column gets its visibility, width and title and the entry's position.
std::vector<SloupecPrehledu> SloupcePrehledu(QTableView &mrizka);
void PouzijSloupcePrehledu(QTableView &mrizka, const std::vector<SloupecPrehledu> &sloupce);

// The dialog "Nastavení přehledu": which columns of a grid are shown, in
// which order and how wide. Made on first use (VytvorSYS02) and kept; each
// use hands it the grid to edit.
class TQZ_F_SYS02 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS02(QWidget *parent = nullptr);

    // Takes the grid's columns as they are shown now.
    void Prehled(QTableView &mrizka);

    const std::vector<SloupecPrehledu> &sloupce() const { return m_sloupce; }
    bool konec() const { return m_konec; }

    void vyberPolozku(int radek);
    void nastavSirku(const QString &text);
    void nahoru();
    void dolu();
    void oznacitVse();
    void oznaceniZrusit();
    void puvodniHodnoty();
    void potvrd();

private:
    void obnovSeznam();
    void zobrazVybranou();
    int vybrana() const;
    void presun(int odkud, int kam);

    QTableView *m_mrizka = nullptr;
    std::vector<SloupecPrehledu> m_sloupce;
    bool m_konec = false;
    QListWidget *m_CLBPrehled;
    QLineEdit *m_EditSIRKA;
    QPushButton *m_nahoru;
    QPushButton *m_dolu;
};

// Column resizing and the column-settings menu item follow the user's view
// right for "SYS02".
void ZabezpeceniPrehledu(QTableView &mrizka, QAction *polozkaMenu);
// Makes the kept dialog "Nastavení přehledu" when it is missing.
void VytvorSYS02();
// The column-settings dialog for the grid; the grid changes when the user confirms.
void ZmenaPrehledu(QTableView &mrizka);
