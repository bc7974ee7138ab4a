#pragma once

#include "frame/pattern/LazyTableModel.h"

#include <QDialog>

class QHBoxLayout;
class QPushButton;
class TWqDBGrid;

// The picker window: a lazily fetched list with search edits; Enter, a
// double click or "Převzetí" take the current row's key and close, "Esc -
// Zpět" closes without a choice.
class VyberOkno : public QDialog
{
    Q_OBJECT

public:
    explicit VyberOkno(QWidget *parent);

    // The key of the chosen row; empty when nothing was chosen.
    QString Vysledek;

    LazyTableModel &model() { return *m_model; }
    const LazyTableModel &model() const { return *m_model; }
    TWqDBGrid *DBGridSeznam = nullptr;
    QPushButton *ButtonPrevzeti = nullptr;
    QPushButton *ButtonZpet = nullptr;

    // Takes the current row and closes; nothing happens on an empty list.
    virtual void Prevezmi();
    int aktualniRadek() const;
    void prejdiNaRadek(int radek);

protected:
    // The key text of a row of the list.
    virtual QString klicRadku(int radek) const = 0;
    // The grid's current row changed.
    virtual void poPosunu() {}
    // A character typed in the grid goes to the search edit.
    virtual void znakDoHledani(QChar znak) = 0;
    // Loads the list, the wait cursor meanwhile, and stands on the row of
    // the id, else on the first; a failure shows the error box of the code.
    // "Převzetí" is enabled only when there are rows.
    void nactiSeznam(const DotazSeznamu &dotaz, qint64 idRadku, const QString &kodChyby);
    // Enter in the search edit moves the focus to the grid.
    void enterDoMrizky(QWidget *hledani);
    // The rows for the search edits and their buttons.
    QHBoxLayout *layoutVYBER() const { return m_layoutVyber; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

    bool m_ovladaniVypnuto = false;

private:
    LazyTableModel *m_model = nullptr;
    QHBoxLayout *m_layoutVyber = nullptr;
    QList<QWidget *> m_hledani;
};
