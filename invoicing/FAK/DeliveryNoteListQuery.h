#pragma once

#include "core/SqlPodminka.h"
#include "frame/pattern/LazyTableModel.h"
#include "frame/pattern/ListQuery.h"
#include "frame/pattern/PositioningSearch.h"

#include <QString>
#include <vector>

// The sort orders of the delivery-note register, in the order of its menu "Třídění".
enum class DeliveryNoteSort { DeliveryNote, Order, Ico, Invoice, Recipient, Period };
// The three filter groups of its menu "Filtr".
enum class DeliveryNoteSource { Invoices, Orders, All };
enum class DeliveryNoteState { Booked, Cancelled, Receivables, All };
enum class DeliveryNotePeriod { ThisYear, All };
// Who opened the register: the menu, the partner register or the order list.
enum class DeliveryNoteCaller { Menu, Partner, Order };

// Each orders by its column, then by delivery note.
using DeliveryNoteSortText = ListSort<DeliveryNoteSort>;
const std::vector<DeliveryNoteSortText> &deliveryNoteSortTexts();
const DeliveryNoteSortText &deliveryNoteSortText(DeliveryNoteSort sort);

template <typename Value>
using DeliveryNoteFilterText = ListFilter<Value>;
// The items of each group, in the order of the menu "Filtr".
const std::vector<DeliveryNoteFilterText<DeliveryNoteSource>> &deliveryNoteSourceTexts();
const std::vector<DeliveryNoteFilterText<DeliveryNoteState>> &deliveryNoteStateTexts();
// The suffix of "Letošní rok" is completed by the year.
const std::vector<DeliveryNoteFilterText<DeliveryNotePeriod>> &deliveryNotePeriodTexts();

// What the register lists.
struct DeliveryNoteFilter {
    DeliveryNoteSource source = DeliveryNoteSource::All;
    DeliveryNoteState state = DeliveryNoteState::All;
    DeliveryNotePeriod period = DeliveryNotePeriod::All;
    DeliveryNoteSort sort = DeliveryNoteSort::DeliveryNote;
    DeliveryNoteCaller caller = DeliveryNoteCaller::Menu;
    int ico = 0;     // the partner of the partner register
    int orgj = 0;
    int zakazka = 0; // the order of the order list
    int obdobi = 0;  // the current period YYYYMM; its year is "Letošní rok"
};

// The saved settings as the window reads them: an unknown sort is
// "dodlist", an unknown source "druhall", an unknown state "stavall", and
// anything but "obdletos" is every period.
struct DeliveryNoteSettings {
    DeliveryNoteSort sort = DeliveryNoteSort::DeliveryNote;
    DeliveryNoteSource source = DeliveryNoteSource::All;
    DeliveryNoteState state = DeliveryNoteState::All;
    DeliveryNotePeriod period = DeliveryNotePeriod::All;
};
DeliveryNoteSettings deliveryNoteSettingsOfKeys(const QString &trideni, const QString &druh, const QString &stav,
                                                const QString &obd);
// "trideni:<sort>;druh:<source>;stav:<state>;obd:<period>;"
QString deliveryNoteSettingsText(const DeliveryNoteSettings &settings);

// The caption suffixes of the filter: source, state and period (with the year).
QString deliveryNoteFilterSuffix(const DeliveryNoteFilter &filter);

// The condition of the list over the columns of faktury, with bound values.
SqlPodminka deliveryNoteCondition(const DeliveryNoteFilter &filter);

// The list: the notes with the name of their order, in the order of the sort.
DotazSeznamu deliveryNoteListQuery(const DeliveryNoteFilter &filter);

// The positioning search for TDodlistKlic::Najdi: the list's condition, the
// step from the search text (the recipient as typed, otherwise a number,
// 0 when it is none; both bound) and the order.
using DeliveryNoteSearch = PositioningSearch;
DeliveryNoteSearch deliveryNoteSearch(const DeliveryNoteFilter &filter, const QString &text);
