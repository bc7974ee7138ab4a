/*
 * Lists the cubing tables in one of three sorts, narrowed by the one filter edit that belongs to
 * the sort. m_trideni drives both, through editFiltru and dotazSeznamu, and the export takes its
 * condition and order from the same query. Typing, choosing a sort and showing everything end in
 * NactiSFiltrem, while m_menimTrideni mutes the edits when the code itself empties them. Actions
 * on a row pass its id to the detail and take back, in Rec_Cis25.id, the row to stand on.
 */
#include "sawmill/CIS/QZ_U_CIS25.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/VolbyMenu.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "output/AdresarDokumentu.h"
#include "sawmill/CIS/QZ_U_CIS25D.h"
#include "sawmill/logic/CubingTableExport.h"
#include "sawmill/logic/CubingTableImport.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

namespace cis25List
{
namespace
{
const QString KodChybyExportu = QStringLiteral("Chyba exportu kubírovací tabulky");
const QString KodChybyImportu = QStringLiteral("Chyba importu kubírovací tabulky");
const QString TitulekSouboru = QStringLiteral("Určete aresář a jméno");
const QString FiltrSouboru = QStringLiteral("*.txt");

const Qt::Alignment Vpravo = Qt::AlignRight | Qt::AlignVCenter;

std::function<QString(const QVariant &)> sDesetinami(int desetiny)
{
    return [desetiny](const QVariant &hodnota) {
        return hodnota.isNull() ? QString() : CisloText(hodnota.toDouble(), desetiny);
    };
}

// The value is passed on as a double, so a diameter with a fraction is not cut to a whole number
// before writeDecimal gets it.
QString celeCislo(const QVariant &hodnota)
{
    return hodnota.isNull() ? QString() : CzechNumberText::writeDecimal(hodnota.toDouble(), 2);
}
} // namespace
} // namespace cis25List

TQZ_F_CIS25::TQZ_F_CIS25(QWidget *parent) : SeznamOkno(parent, QStringLiteral("CIS25"))
{
    Detail = new TQZ_F_CIS25D(this);
    // Help does nothing here.
    disconnect(AHelp, &QAction::triggered, nullptr, nullptr);

    AExport = new QAction(QStringLiteral("Export do textového souboru"), this);
    AImport = new QAction(QStringLiteral("Import z textového souboru"), this);
    connect(AExport, &QAction::triggered, this, &TQZ_F_CIS25::Export);
    connect(AImport, &QAction::triggered, this, &TQZ_F_CIS25::Import);
    menuPolozka()->addSeparator();
    menuPolozka()->addActions({AExport, AImport});
    toolBar()->addActions({AExport, AImport});

    // "Třídění" stands before "Nápověda".
    MenuTrideni = new QMenu(QStringLiteral("&Třídění"), this);
    m_polozkyTrideni = naplnVolby(*MenuTrideni, *this, cubingSortTexts(), &CubingSortText::value,
                                  [this](CubingTableSort h) { Trideni(h); });
    // The positions rely on the order of cubingSortTexts: species, kind, bark. A text inserted in
    // between would shift these actions, and with fewer than three at() throws.
    ATrideniDrevina = m_polozkyTrideni.at(0).first;
    ATrideniDruh = m_polozkyTrideni.at(1).first;
    ATrideniKura = m_polozkyTrideni.at(2).first;
    // The last action of the menu bar is taken to be the help menu, and insertMenu puts the new
    // menu in front of it.
    nabidka()->insertMenu(nabidka()->actions().constLast(), MenuTrideni);

    LabelFiltr = new QLabel(PanelVYBER);
    E_Drevina = TWqEdit::Textove(PanelVYBER, 13, true);
    E_TDruh = TWqEdit::Textove(PanelVYBER, 50);
    E_Kura = TWqEdit::Textove(PanelVYBER, 13, true);
    ButtonZobrazitVse = new QPushButton(QStringLiteral("Zobrazit vše"), PanelVYBER);
    ButtonZobrazitVse->setAutoDefault(false);
    layoutVYBER()->addWidget(LabelFiltr);
    for (TWqEdit *edit : {E_Drevina, E_TDruh, E_Kura}) {
        layoutVYBER()->addWidget(edit);
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
            // A single character in E_TDruh does not read the list by itself, so Enter applies it.
            // The other two edits have already read the list on each change.
            if (edit == E_TDruh)
                NactiSFiltrem();
            DBGridSeznam->setFocus();
        });
    }
    layoutVYBER()->addWidget(ButtonZobrazitVse);
    connect(E_Drevina, &QLineEdit::textChanged, this, [this] { filtrZmenen(E_Drevina, true); });
    connect(E_Kura, &QLineEdit::textChanged, this, [this] { filtrZmenen(E_Kura, true); });
    // Reads from the second character on: "5" leaves the list as it is, "52" reads it. Deleting
    // back to one character or none does not read either, until Enter is pressed.
    connect(E_TDruh, &QLineEdit::textChanged, this,
            [this] { filtrZmenen(E_TDruh, E_TDruh->text().size() > 1); });
    connect(ButtonZobrazitVse, &QPushButton::clicked, this, &TQZ_F_CIS25::ZobrazitVse);
    ButtonNastav->hide();
    resize(760, 560);
}

bool TQZ_F_CIS25::Priprav()
{
    // Without the flag each edit that held a text would read the list while being emptied. It is
    // lowered again before nastavTrideni, which raises and lowers it on its own.
    m_menimTrideni = true;
    E_Drevina->clear();
    E_TDruh->clear();
    E_Kura->clear();
    m_menimTrideni = false;
    nastavTrideni(CubingTableSort::Drevina);
    Rec_Cis25.id = 0;
    // Comes last, so that a query built from here on already has the starting sort and the empty
    // filters.
    return SeznamOkno::Priprav();
}

void TQZ_F_CIS25::Trideni(CubingTableSort trideni)
{
    nastavTrideni(trideni);
    NactiSFiltrem();
}

void TQZ_F_CIS25::nastavTrideni(CubingTableSort trideni)
{
    m_trideni = trideni;
    for (const auto &[akce, hodnota] : m_polozkyTrideni)
        akce->setChecked(hodnota == trideni);
    for (const CubingSortText &text : cubingSortTexts())
        if (text.value == trideni)
            LabelFiltr->setText(text.label);
    // Emptying an edit sends textChanged, which would read the list in the middle of the switch.
    // The chosen edit keeps its text, so choosing the same sort again keeps its filter.
    m_menimTrideni = true;
    for (TWqEdit *edit : {E_Drevina, E_TDruh, E_Kura}) {
        const bool zvoleny = edit == editFiltru();
        if (!zvoleny)
            edit->clear();
        edit->setVisible(zvoleny);
    }
    m_menimTrideni = false;
}

TWqEdit *TQZ_F_CIS25::editFiltru() const
{
    switch (m_trideni) {
    case CubingTableSort::Drevina:
        return E_Drevina;
    case CubingTableSort::DruhKulatiny:
        return E_TDruh;
    case CubingTableSort::Kura:
        break;
    }
    // The bark case leaves the switch to end here, so the function returns an edit for whatever
    // value m_trideni holds.
    return E_Kura;
}

DotazSeznamu TQZ_F_CIS25::dotazSeznamu() const
{
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis25;
    // The last item of a column is its formatter, empty where none is set. Length and volume use 2
    // and 4 decimals, the same as their edits in the detail.
    dotaz.sloupce = {{QStringLiteral("drevina"), QStringLiteral("Dřevina"), cis25List::Vpravo, {}},
                     {QStringLiteral("druh"), QStringLiteral("Druh"), cis25List::Vpravo, {}},
                     {QStringLiteral("tabu"), QStringLiteral("Tabulka"), cis25List::Vpravo, {}},
                     {QStringLiteral("kura"), QStringLiteral("Kůra"), Qt::AlignLeft | Qt::AlignVCenter, {}},
                     {QStringLiteral("prumer"), QStringLiteral("Průměr"), cis25List::Vpravo, cis25List::celeCislo},
                     {QStringLiteral("delka"), QStringLiteral("Délka"), cis25List::Vpravo, cis25List::sDesetinami(2)},
                     {QStringLiteral("kubiky"), QStringLiteral("Kubíky"), cis25List::Vpravo, cis25List::sDesetinami(4)}};
    dotaz.podminka = cubingTableFilter(m_trideni, editFiltru()->text());
    dotaz.razeni = cubingTableOrder(m_trideni);
    return dotaz;
}

void TQZ_F_CIS25::NactiSFiltrem()
{
    // The list stands on its first row.
    Rec_Cis25.id = 0;
    NactiSeznam();
}

void TQZ_F_CIS25::filtrZmenen(TWqEdit *edit, bool cist)
{
    if (m_menimTrideni || !cist)
        return;
    // Noted before the read, since the focus may be elsewhere afterwards. An edit that did not
    // have the focus is not given it.
    const bool psani = edit->hasFocus();
    NactiSFiltrem();
    if (psani)
        edit->setFocus();
}

void TQZ_F_CIS25::ZobrazitVse()
{
    // The muted edits make this one read of the list instead of one for each filled filter. The
    // sort stays as chosen.
    m_menimTrideni = true;
    E_Drevina->clear();
    E_TDruh->clear();
    E_Kura->clear();
    m_menimTrideni = false;
    NactiSFiltrem();
    DBGridSeznam->setFocus();
}

void TQZ_F_CIS25::NastavTlacitka()
{
    const bool radky = model().rowCount() > 0;
    // The rights are single letters at fixed places counted from 0: A at 1 for a change, N at 2
    // for a new row and the import, Z at 3 for a deletion. With "XAN" a deletion stays disabled,
    // because mid past the end gives an empty text.
    const bool novy = Security.mid(2, 1) == QLatin1String("N");
    // The filter stays at hand however few rows it leaves.
    PanelVYBER->setVisible(true);
    ButtonNastav->hide();
    ADetail->setEnabled(radky);
    MenuTrideni->setEnabled(radky);
    ANovy->setEnabled(novy);
    AImport->setEnabled(novy);
    AOprava->setEnabled(radky && Security.mid(1, 1) == QLatin1String("A"));
    AZruseni->setEnabled(radky && Security.mid(3, 1) == QLatin1String("Z"));
    AExport->setEnabled(true);
}

void TQZ_F_CIS25::nactiKlic(int radek)
{
    // Emptied before the test, so a call without a row leaves an empty record and not the previous
    // row's key. The names read below are those dotazSeznamu gives its columns.
    Rec_Cis25 = TRec_Cis25();
    if (radek < 0)
        return;
    Rec_Cis25.id = static_cast<int>(model().idRadku(radek));
    Rec_Cis25.drevina = model().hodnota(radek, QStringLiteral("drevina")).toInt();
    Rec_Cis25.druh = model().hodnota(radek, QStringLiteral("druh")).toInt();
    Rec_Cis25.tabu = model().hodnota(radek, QStringLiteral("tabu")).toInt();
    Rec_Cis25.kura = model().hodnota(radek, QStringLiteral("kura")).toString();
    Rec_Cis25.prumer = model().hodnota(radek, QStringLiteral("prumer")).toDouble();
    Rec_Cis25.delka = model().hodnota(radek, QStringLiteral("delka")).toDouble();
    Rec_Cis25.kubiky = model().hodnota(radek, QStringLiteral("kubiky")).toDouble();
}

void TQZ_F_CIS25::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*editFiltru(), znak);
}

int TQZ_F_CIS25::ukazDetail(TTypAkce akce)
{
    // A new row is told to the detail by id 0. m_idNahore is set by ProvedAkci for a deletion; in
    // other actions it may be an older value, which vymazVetu alone would use.
    Detail->idCis = akce == AkceNew ? 0 : Rec_Cis25.id;
    Detail->idPoVymazani = m_idNahore;
    const int navrat = Detail->SpustDetail(akce);
    // After a save this is the saved row, after a deletion the id handed over as idPoVymazani.
    if (navrat == 1)
        Rec_Cis25.id = static_cast<int>(Detail->idCis);
    return navrat;
}

void TQZ_F_CIS25::ProvedAkci(TTypAkce akce)
{
    if (akce != AkceDelete) {
        SeznamOkno::ProvedAkci(akce);
        return;
    }
    const int radek = aktualniRadek();
    if (radek < 0)
        return;
    // Must be set before ukazDetail passes it on. With ids 7, 9 and 12, deleting 9 gives 7;
    // deleting 7 gives 7 itself, as no row stands above it.
    m_idNahore = radek > 0 ? model().idRadku(radek - 1) : Rec_Cis25.id;
    int navrat = 0;
    try {
        if (!OtevriVetu(true, Rec_Cis25.id)) {
            StandardniZprava(QStringLiteral("ZamcenaVeta"));
            return;
        }
        navrat = ukazDetail(akce);
    } catch (const VelorError &chyba) {
        // The row is closed before the message appears, so it is not held open while the user
        // reads it.
        ZavriVetu();
        ukazChybu(kodChyby(), chyba);
        NactiSeznam();
        return;
    }
    ZavriVetu();
    if (navrat == 1)
        NactiSeznam();
    else
        DBGridSeznam->setFocus();
}

void TQZ_F_CIS25::Export()
{
    QString soubor = QDir(NactiAdresarDokumentu()).filePath(SouborExportuCiselniku25);
    if (!ZadejNazevSouboru(QStringLiteral("Export číselníku"), cis25List::TitulekSouboru, cis25List::FiltrSouboru, soubor))
        return;
    try {
        // The export gets the query's condition and order, not the rows loaded in the grid. A sort
        // or filter added to dotazSeznamu therefore reaches the file too.
        const DotazSeznamu dotaz = dotazSeznamu();
        exportCubingTables(db(), dotaz.podminka, dotaz.razeni, soubor);
    } catch (const VelorError &chyba) {
        ukazChybu(cis25List::KodChybyExportu, chyba);
    }
    // The list then stands on its first row.
    if (model().rowCount() > 0) {
        prejdiNaRadek(0);
        NactiKlic();
    }
}

void TQZ_F_CIS25::Import()
{
    QString soubor = QDir(NactiAdresarDokumentu()).filePath(SouborImportuCiselniku25);
    if (!ZadejNazevSouboru(QStringLiteral("Import číselníku"), cis25List::TitulekSouboru, cis25List::FiltrSouboru, soubor))
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        importCubingTables(db(), soubor);
    } catch (const VelorError &chyba) {
        // Each override cursor needs its own restore, so both ways out have one. Here it comes
        // before the message, which would otherwise stand under the wait cursor. The list is read
        // again after a failure as well.
        QGuiApplication::restoreOverrideCursor();
        ukazChybu(cis25List::KodChybyImportu, chyba);
        NactiSFiltrem();
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    NactiSFiltrem();
}
