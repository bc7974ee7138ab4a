#pragma once

#include "db/QZ_U_DATA.h"
#include "sawmill/MovementListWindow.h"
#include "sawmill/POM/LogMovementQuery.h"
#include "sawmill/logic/LogIssueCancellation.h"

#include <functional>

class QAction;
class QLabel;
class QMenu;
class TWqEdit;

// What the log movements open: the store picker, the confirmation of a
// cancellation and the reprint of an issue slip. The real ones by default;
// tests replace them.
struct POM01Okna {
    std::function<int(int vychozi)> vyberSkladu;
    std::function<bool(const UdajeZruseniVydejky &)> potvrzeni;
    std::function<void(int doklad)> opisVydejky;
};

// The log movements (porezpol) for the shared movement list.
struct LogMovementWindowKind {
    using Sort = LogMovementSort;
    using Filter = LogMovementFilter;
    using ListFilter = LogMovementListFilter;
    using Pohyb = TRec_PorezPol;
    using Okna = POM01Okna;
    static constexpr Sort vychoziTrideni = LogMovementSort::DatPoh;
    static constexpr Filter vychoziFiltr = LogMovementFilter::Vses;
    // The filter item stays checked while one delivery note is shown.
    static constexpr bool filtrJenBezDodacihoListu = false;
    static const auto &sorts() { return logMovementSorts(); }
    static const auto &filters() { return logMovementFilters(); }
    static const auto &sortText(Sort sort) { return logMovementSortText(sort); }
    static Sort sortOfKey(const QString &key) { return logMovementSortOfKey(key); }
    static Filter filterOfKey(const QString &key) { return logMovementFilterOfKey(key); }
    static int storeOfKey(const QString &key) { return key.trimmed().toInt(); }
    static QString settings(Sort sort, Filter filter, int sklad) { return logMovementSettings(sort, filter, sklad); }
    static QString caption(const ListFilter &filter) { return logMovementCaption(filter); }
    static DotazSeznamu listQuery(const ListFilter &filter, Sort sort, const QString &znacka)
    {
        return logMovementListQuery(filter, sort, TQZ_F_DATA::instance().dialect(), znacka);
    }
    static qint64 firstMatch(const ListFilter &filter, Sort sort, const QString &text)
    {
        return logMovementFirstMatch(filter, sort, text);
    }
    static std::vector<Pohyb> documentOf(qint64 id) { return logIssueDocumentOf(id); }
    static QString refusal(const std::vector<Pohyb> &doklad, qint64) { return logIssueCancellationRefusal(doklad); }
    // A log issue has no receiving store.
    static int receivingStore(const Pohyb &) { return 0; }
    static IssueSums sums(int doklad, int pohyb) { return logIssueSums(doklad, pohyb); }
    static IssueCancellation cancel(qint64 id) { return cancelLogIssue(id); }
};

// "Přehled pohybů kulatiny": the log movements (porezpol) filtered by store
// and kind of document, in one of twelve orders with a search on its column;
// the reprint of an issue slip and the cancellation of an issue of the
// current period. A caller may show one delivery note's movements
// (vol_dodlist, reset on closing). Made once (VytvorPOM01); the sort, the
// filter and the store survive the program as "trideni", "filtr", "sklad".
class TQZ_F_POM01 : public MovementListWindow<LogMovementWindowKind>
{
    Q_OBJECT

public:
    explicit TQZ_F_POM01(QWidget *parent);

    // With the view right of "POM01" the window modally.
    void PohybySpust();
    void OpisVydejky();

    TWqEdit *E_Porlist = nullptr;
    TWqEdit *E_DruhKul = nullptr;
    TWqEdit *E_Manlist = nullptr;
    TWqEdit *E_Prumer = nullptr;

protected:
    void nactiKlic(int radek) override;

private:
    void vytvorPanely();
};

// Makes the kept window when it is missing; the shutdown then saves its settings.
TQZ_F_POM01 &VytvorPOM01();
