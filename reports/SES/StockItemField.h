#pragma once

#include <QObject>

class TWqEdit;

// The item field of the stock reports with the item's name beside it: F1
// opens the price-list picker over the code typed so far, and leaving the
// field shows the name of the code typed (empty when there is no such item).
// Supplier items (group D) do not count.
class StockItemField : public QObject
{
    Q_OBJECT

public:
    StockItemField(TWqEdit *kod, TWqEdit *nazev, QObject *parent);

    // The message of the status-bar line for a code typed that is no item.
    QString error() const;
    // Shows the name of the code typed.
    void refreshName();

protected:
    bool eventFilter(QObject *objekt, QEvent *udalost) override;

private:
    TWqEdit *m_kod;
    TWqEdit *m_nazev;
};
