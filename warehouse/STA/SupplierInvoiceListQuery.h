#pragma once

#include "core/Money.h"
#include "frame/pattern/LazyTableModel.h"

// The lists of the supplier invoice window: the invoices with the names of
// their supplier and order, and the lines of one invoice.

// Every invoice in the order of its id; the supplier is joined on IČO and
// organisational unit, so each invoice is listed once.
DotazSeznamu supplierInvoiceListQuery();
// The lines of the invoice in the order of their id.
DotazSeznamu supplierInvoiceLinesQuery(int idFakt);
// The sum of the line totals of the invoice.
Money supplierInvoiceLinesTotal(int idFakt);
