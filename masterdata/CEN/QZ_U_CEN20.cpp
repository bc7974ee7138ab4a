/*
 * Shows the calculations as a list and runs the search, detail, deletion, revaluation and text
 * export from it. Klic ties the parts together: nactiKlic fills it from the current row, najdiKlic
 * moves it to a typed code, and the detail reads its id and writes the saved id back. The
 * revaluation and the export lie between povolAkce(false) and povolAkce(true), so that no second
 * action starts during the run. The column names in dotazSeznamu are used again in poNacteni and
 * nactiKlic and have to change together.
 */
#include "masterdata/CEN/QZ_U_CEN20.h"

#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "output/AdresarDokumentu.h"
#include "core/NumberMask.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "frame/settings/QZ_U_SYS02.h"
#include "masterdata/logic/CalculationExport.h"
#include "masterdata/logic/CalculationRevaluation.h"
#include "masterdata/logic/CalculationRules.h"
#include "masterdata/CEN/QZ_U_CEN20D.h"

#include <QAction>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace
{
// Security has to equal this whole text for the revaluation to be enabled; having some of its
// letters is not enough.
const QString PlnaPrava = QStringLiteral("PANZ");
// The progress window refreshes after so many items.
constexpr int KrokPrubehu = 10;

// A money column in the grid's number format.
QString castka(const QVariant &hodnota)
{
    // A null stays an empty cell, so that a missing amount differs from a stored zero, which goes
    // through the mask.
    return hodnota.isNull() ? QString()
                            : NumberMask::format(Money::fromSql(hodnota), QStringLiteral("### ### ##0.00"));
}

// A number column by a mask; an empty mask writes the number in its shortest form.
std::function<QString(const QVariant &)> cislo(const QString &maska)
{
    // The mask is captured by value because the function is kept in the list query and called long
    // after cislo has returned.
    return [maska](const QVariant &hodnota) {
        return hodnota.isNull() ? QString()
                                : NumberMask::format(static_cast<long double>(hodnota.toDouble()), maska);
    };
}

void napoveda(QAction *akce, const QString &text)
{
    akce->setToolTip(text);
    akce->setStatusTip(text);
}
} // namespace

TQZ_F_CEN20::TQZ_F_CEN20(QWidget *parent) : SeznamOkno(parent, QStringLiteral("CEN20"))
{
    // Until a row is loaded, the key names no calculation.
    Klic.Init();
    resize(1000, 560);
    napoveda(ADetail, QStringLiteral("Detail kalkulace"));
    napoveda(ANovy, QStringLiteral("Nová kalkulace"));
    napoveda(AOprava, QStringLiteral("Oprava kalkulace"));
    napoveda(AZruseni, QStringLiteral("Zrušení kalkulace"));

    APreceneni = new QAction(QStringLiteral("Přecenění ceníku"), this);
    Aexport = new QAction(QStringLiteral("Export dat"), this);
    AExportNazvy = new QAction(QStringLiteral("Export- jen názvy"), this);
    ANastaveniPrehledu = new QAction(QStringLiteral("Nastavení přehledu"), this);
    napoveda(ANastaveniPrehledu, ANastaveniPrehledu->text());
    connect(APreceneni, &QAction::triggered, this, &TQZ_F_CEN20::PreceneniCeniku);
    // The lambda drops the checked flag that triggered carries. Connected directly, the flag would
    // arrive as jenNazvy, and both export actions would pass the same false.
    connect(Aexport, &QAction::triggered, this, [this] { ExportKalkulaci(false); });
    connect(AExportNazvy, &QAction::triggered, this, [this] { ExportKalkulaci(true); });
    connect(ANastaveniPrehledu, &QAction::triggered, this, [this] { ZmenaPrehledu(*DBGridSeznam); });

    // "Aplikace": Nastavení přehledu, Zpět; "Kalkulace": the item actions and
    // the revaluation. The exports are in the pop-up menu only.
    QMenu *aplikace = nabidka()->actions().constFirst()->menu();
    // Both calls insert before AZpet, so the separator, added second, ends up between the settings
    // action and Zpět.
    aplikace->insertAction(AZpet, ANastaveniPrehledu);
    aplikace->insertSeparator(AZpet);
    menuPolozka()->setTitle(QStringLiteral("&Kalkulace"));
    menuPolozka()->addSeparator();
    menuPolozka()->addAction(APreceneni);
    const QList<QAction *> popup = DBGridSeznam->actions();
    // The anchor is the action right before AZpet: with AZpet at index 6 it is the one at 5. The
    // new group goes before that anchor and opens with its own separator. AZpet has to be among
    // the grid's actions and not the first of them, or the index turns negative.
    QAction *posledniOddelovac = popup.at(popup.indexOf(AZpet) - 1);
    auto *oddel = new QAction(DBGridSeznam);
    oddel->setSeparator(true);
    DBGridSeznam->insertActions(posledniOddelovac, {oddel, Aexport, AExportNazvy, APreceneni});

    EditKALKULACE = TWqEdit::Textove(PanelVYBER, 13, true);
    auto *popis = new QLabel(QStringLiteral("Kalkulace:"), PanelVYBER);
    popis->setBuddy(EditKALKULACE);
    layoutVYBER()->addWidget(popis);
    layoutVYBER()->addWidget(EditKALKULACE);
    connect(EditKALKULACE, &QLineEdit::returnPressed, this, [this] { Vyhledej(); });
}

// Describes the table, the columns and the order that the list pattern loads. The last member of a
// column is the function that turns its value into text.
DotazSeznamu TQZ_F_CEN20::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_kalkulace;
    dotaz.sloupce = {
        {QStringLiteral("stredisko"), QStringLiteral("Středisko"), {}, {}},
        {QStringLiteral("kalkulace"), QStringLiteral("Kalkulace"), vlevo, {}},
        {QStringLiteral("nazev"), QStringLiteral("Název"), vlevo, {}},
        {QStringLiteral("ucetni_kalkulace"), QStringLiteral("Účetní kalkulace"), vlevo, {}},
        {QStringLiteral("kc_vyrobni"), QStringLiteral("Výrobní cena"), {}, castka},
        {QStringLiteral("kc_naklady"), QStringLiteral("Prodejní cena"), {}, castka},
        {QStringLiteral("kc_vysledek"), QStringLiteral("Výsledná kalkulace"), {}, castka},
        {QStringLiteral("kc_plan"), QStringLiteral("Plánová kalkulace"), {}, castka},
        {QStringLiteral("koeficient"),
         QStringLiteral("Koeficient"),
         {},
         cislo(QStringLiteral("### ### ##0.00000"))},
        {QStringLiteral("specifikace"), QStringLiteral("Specifikace"), vlevo, cislo(QString())},
        {QStringLiteral("vykon"), QStringLiteral("Výkon"), {}, {}},
        {QStringLiteral("ucet_md_su"), QStringLiteral("Účet MD SU"), {}, cislo(QStringLiteral("000"))},
        {QStringLiteral("ucet_md_au"), QStringLiteral("Účet MD AU"), {}, cislo(QStringLiteral("00000"))},
        {QStringLiteral("ucet_dal_su"), QStringLiteral("Účet DAL SU"), {}, cislo(QStringLiteral("000"))},
        {QStringLiteral("ucet_dal_au"), QStringLiteral("Účet DAL AU"), {}, cislo(QStringLiteral("00000"))},
    };
    // Codes padded to 8 characters sort as text in the order of their numbers: 00000099 comes
    // before 00000100, while a bare 99 would come after 100.
    dotaz.razeni = {QStringLiteral("kalkulace")};
    return dotaz;
}

void TQZ_F_CEN20::poNacteni()
{
    // The widths are set after the first load only; a later reload would otherwise undo the widths
    // the user has dragged since.
    if (m_sirkyNastaveny)
        return;
    m_sirkyNastaveny = true;
    // The four account columns are not listed and keep the width the grid gives them. Each width
    // is found by field name, so the columns may be reordered in dotazSeznamu without a change
    // here.
    const std::pair<const char *, int> sirky[] = {
        {"stredisko", 60},  {"kalkulace", 105},  {"nazev", 200},       {"ucetni_kalkulace", 105},
        {"kc_vyrobni", 80}, {"kc_naklady", 95},  {"kc_vysledek", 115}, {"kc_plan", 110},
        {"koeficient", 65}, {"specifikace", 70}, {"vykon", 40}};
    for (const auto &[pole, sirka] : sirky)
        DBGridSeznam->setColumnWidth(IndexSloupce(*DBGridSeznam, QString::fromLatin1(pole)), sirka);
}

// The pattern sets its own actions first, then the ones added here follow. povolAkce relies on
// this to take back what it enabled too widely.
void TQZ_F_CEN20::NastavTlacitka()
{
    SeznamOkno::NastavTlacitka();
    APreceneni->setEnabled(Security == PlnaPrava);
    ZabezpeceniPrehledu(*DBGridSeznam, ANastaveniPrehledu);
}

void TQZ_F_CEN20::nactiKlic(int radek)
{
    // A negative row means that there is no current row; the reset keeps the id of the row shown
    // before from staying in the key.
    if (radek < 0) {
        Klic.Init();
    } else {
        Klic.id = model().idRadku(radek);
        Klic.kalkulace = model().hodnota(radek, QStringLiteral("kalkulace")).toString();
        Klic.nazev = model().hodnota(radek, QStringLiteral("nazev")).toString();
    }
    // Done in both branches, so the search field follows the current row and is emptied together
    // with the key.
    EditKALKULACE->setText(Klic.kalkulace);
}

void TQZ_F_CEN20::najdiKlic()
{
    // A typed 125 becomes 00000125. If that code does not exist, the search with >= lands on the
    // next one, say 00000130.
    const QString kod = calculationCode(EditKALKULACE->text());
    EditKALKULACE->setText(kod);
    Klic.Najdi({QStringLiteral(" where ( id > 0 )"), {}}, {QStringLiteral(" and kalkulace >= ?"), {kod}},
               QStringLiteral(" order by kalkulace, id"));
}

QString TQZ_F_CEN20::otazkaVymazani() const
{
    return QStringLiteral("Chcete opravdu vymazat kalkulaci: \n\n") + Klic.kalkulace +
           QStringLiteral("\n\n") + Klic.nazev + QStringLiteral(" ?");
}

int TQZ_F_CEN20::ukazDetail(TTypAkce akce)
{
    // The detail is one kept window, so it is tied to this list just for the run. Through Seznam
    // it reads the id to load and returns the id it saved; afterwards the link is cleared.
    TQZ_F_CEN20D &detail = VytvorCEN20D();
    detail.Seznam = this;
    const int navrat = detail.SpustDetail(akce);
    detail.Seznam = nullptr;
    return navrat;
}

void TQZ_F_CEN20::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*EditKALKULACE, znak);
}

void TQZ_F_CEN20::povolAkce(bool povolit)
{
    // Everything is enabled first and NastavTlacitka then switches off what the rights do not
    // allow. Without that last step the revaluation would be open to a user without the full
    // right.
    for (QAction *akce : {ADetail, ANovy, AOprava, AZruseni, APreceneni, ANastaveniPrehledu, AHelp,
                          AOAplikaci, Aexport, AExportNazvy})
        akce->setEnabled(povolit);
    if (povolit)
        NastavTlacitka();
}

void TQZ_F_CEN20::PreceneniCeniku()
{
    // No is the default button, so a quick Enter does not start the price change.
    const ZpravaOkna otazka{
        QStringLiteral("Přecenění"),
        QStringLiteral("Chcete opravdu změnit ceny v ceníku výrobků podle kalkulačního ceníku ?"),
        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) != QMessageBox::Yes)
        return;
    povolAkce(false);
    // Holds the number of items revalued, 0 when there was nothing to change, or -1 after a
    // failure.
    int polozek = 0;
    {
        const CekaciKurzor kurzor;
        RevaluationProgress prubeh;
        // The revaluation reports through these two callbacks and so needs no knowledge of the
        // progress window: start brings the number of items, step moves the window on.
        prubeh.start = [](int pocet) {
            PrubehInit(QString(), QStringLiteral("Probíhá přecenění ..."), pocet, KrokPrubehu);
        };
        prubeh.step = [] { PrubehPosun(); };
        try {
            polozek = revalueFromCalculations(db(), prubeh);
            // The progress window ends before the message on both paths, here and in the catch, so
            // that it does not stay open beside it.
            PrubehKonec();
            if (polozek > 0)
                Upozorneni(QStringLiteral("Ceny v ceníku výrobků byly opraveny podle kalkulačního ceníku!"));
        } catch (const VelorError &chyba) {
            PrubehKonec();
            ukazChybuOperace(QStringLiteral("Při přeceňování došlo k technické chybě!"), chyba);
            polozek = -1;
        }
    }
    // The failure value -1 also leads to a reload; after 0 the list stays as it is.
    if (polozek != 0)
        NactiSeznam();
    povolAkce(true);
}

void TQZ_F_CEN20::ExportKalkulaci(bool jenNazvy)
{
    // The dialog is offered the documents directory with the fixed file name. Refusing it returns
    // before the actions are disabled, so nothing has to be enabled again.
    QString soubor = QDir(NactiAdresarDokumentu()).filePath(SouborExportuKalkulaci);
    if (!ZadejNazevSouboru(QStringLiteral("Export číselníku"), QStringLiteral("Určete aresář a jméno"),
                           QStringLiteral("*.txt"), soubor))
        return;
    povolAkce(false);
    try {
        exportCalculations(db(), soubor, jenNazvy);
    } catch (const VelorError &chyba) {
        // The error does not leave the method: the actions are enabled and the list returns to its
        // first row after a failed export too.
        ukazChybu(kodChyby(), chyba);
    }
    povolAkce(true);
    // The list then stands on its first row.
    if (model().rowCount() > 0) {
        prejdiNaRadek(0);
        NactiKlic();
    }
}

TQZ_F_CEN20 &VytvorCEN20()
{
    // The key and m_sirkyNastaveny live as long as the kept window, so the default widths are not
    // applied again at each opening.
    TQZ_F_CEN20 &okno = UschovaneOkno<TQZ_F_CEN20>::vytvor(VstupyFrame::ZapisNastaveni::CEN20);
    return okno;
}
