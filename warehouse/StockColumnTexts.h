#pragma once

#include "frame/pattern/LazyTableModel.h"

#include <QString>
#include <QVariant>
#include <functional>

// How the stock lists write their raw values in the grid.

// Money "### ### ##0.00"; null as 0,00.
QString stockMoneyText(const QVariant &value);
// A quantity "### ### ##0.000"; null as empty.
QString stockQuantityText(const QVariant &value);
// A date d.M.yyyy; null as empty.
QString stockDateText(const QVariant &value);
// A flag as "X" when set, else empty.
QString stockFlagText(const QVariant &value);

// A column of a stock list: its field, title, alignment and, where the raw
// value does not read well, how it is written.
SloupecSeznamu stockColumn(const char *field, const QString &title, Qt::Alignment alignment,
                           std::function<QString(const QVariant &)> text = {});
inline const Qt::Alignment StockLeft = Qt::AlignLeft | Qt::AlignVCenter;
inline const Qt::Alignment StockRight = Qt::AlignRight | Qt::AlignVCenter;
