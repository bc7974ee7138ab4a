#pragma once

#include "db/QZ_U_DATA.h"
#include "sawmill/MovementListWindow.h"
#include "sawmill/POP/SawnMovementQuery.h"
#include "sawmill/logic/SawnIssueCancellation.h"

#include <functional>

class QAction;
class QLabel;
class QMenu;
class TWqEdit;

// What the sawn-timber movements open: the store picker, the confirmation of
// a cancellation and the slip of a document. The real ones by default; tests
// replace them.
struct POP01Okna {
    std::function<int(int vychozi)> vyberSkladu;
    std::function<bool(const UdajeZruseniVydejky &)> potvrzeni;
    std::function<void(int doklad, int pohyb)> opisVydejky;
};

// The sawn-timber movements (rpohyby) for the shared movement list.
struct SawnMovementWindowKind {
    using Sort = SawnMovementSort;
    using Filter = SawnMovementFilter;
    using ListFilter = SawnMovementListFilter;
    using Pohyb = TRec_RPohyby;
    using Okna = POP01Okna;
    static constexpr Sort vychoziTrideni = SawnMovementSort::Balik;
    static constexpr Filter vychoziFiltr = SawnMovementFilter::Vse;
    // The filter items are unchecked while one delivery note is shown.
    static constexpr bool filtrJenBezDodacihoListu = true;
    static const auto &sorts() { return sawnMovementSorts(); }
    static const auto &filters() { return sawnMovementFilters(); }
    static const auto &sortText(Sort sort) { return sawnMovementSortText(sort); }
    static Sort sortOfKey(const QString &key) { return sawnMovementSortOfKey(key); }
    static Filter filterOfKey(const QString &key) { return sawnMovementFilterOfKey(key); }
    static int storeOfKey(const QString &key) { return sawnMovementStoreOfKey(key); }
    static QString settings(Sort sort, Filter filter, int sklad) { return sawnMovementSettings(sort, filter, sklad); }
    static QString caption(const ListFilter &filter) { return sawnMovementCaption(filter); }
    static DotazSeznamu listQuery(const ListFilter &filter, Sort sort, const QString &znacka)
    {
        return sawnMovementListQuery(filter, sort, TQZ_F_DATA::instance().dialect(), znacka);
    }
    static qint64 firstMatch(const ListFilter &filter, Sort sort, const QString &text)
    {
        return sawnMovementFirstMatch(filter, sort, text);
    }
    static std::vector<Pohyb> documentOf(qint64 id) { return sawnIssueDocumentOf(id); }
    static QString refusal(const std::vector<Pohyb> &doklad, qint64 id) { return sawnIssueCancellationRefusal(doklad, id); }
    static int receivingStore(const Pohyb &pohyb) { return pohyb.stred_prij; }
    static IssueSums sums(int doklad, int pohyb) { return sawnIssueSums(doklad, pohyb); }
    static IssueCancellation cancel(qint64 id) { return cancelSawnIssue(id); }
};

// "Přehled pohybů řeziva": the sawn-timber movements (rpohyby) of one store
// filtered by side/centre timber or receipts/issues, in one of twelve orders
// with a search on its column; the slip of the current document and the
// cancellation of an issue of the current period. A caller may show one
// delivery note's movements (vol_dodlist, reset on closing). Made once
// (VytvorPOP01); the sort, the filter and the store survive the program as
// "trideni", "filtr", "sklad".
class TQZ_F_POP01 : public MovementListWindow<SawnMovementWindowKind>
{
    Q_OBJECT

public:
    explicit TQZ_F_POP01(QWidget *parent);

    // With the view right of "POP01" the window modally.
    void SkladSpust();
    void OpisVydejky();

    QLabel *LabelKalkulace = nullptr;
    QLabel *LabelUcetZasob = nullptr;
    TWqEdit *E_Balik = nullptr;
    TWqEdit *E_Uzas = nullptr;
    TWqEdit *E_Bos = nullptr;
    TWqEdit *E_Rozmery = nullptr;

protected:
    void nactiKlic(int radek) override;

private:
    void vytvorPanely();
};

// Makes the kept window when it is missing; the shutdown then saves its settings.
TQZ_F_POP01 &VytvorPOP01();
