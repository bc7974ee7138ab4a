/*
 * Supplies the list of dimension tables with its query, widths, current record, search and detail
 * window, and adds an export to and an import from a text file. The position handed between list
 * and detail is the row id. Export and Import both ask for the file through zadejSoubor and report
 * a VelorError in a message. Export then moves to the first row, while Import clears the current
 * record and reads the list again. The numeric columns are described once, in SloupceCisel, and
 * the query, the widths and the record all follow its order.
 */
#include "sawmill/CIS/QZ_U_CIS24.h"

#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS24.h"
#include "output/AdresarDokumentu.h"
#include "sawmill/CIS/QZ_U_CIS24D.h"
#include "sawmill/logic/DimensionTableFile.h"
#include "sawmill/logic/DimensionTableRules.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QToolBar>

namespace
{
// Three places depend on this order by index: the titles in dotazSeznamu, the widths in
// sirkySloupcu and the member pointers in nactiKlic. Adding or moving a column means changing all
// of them.
const QStringList SloupceCisel{QStringLiteral("tabrozm"), QStringLiteral("kodtlo"),  QStringLiteral("kodsir"),
                               QStringLiteral("koddel"),  QStringLiteral("rozmtlo"), QStringLiteral("rozmsir"),
                               QStringLiteral("rozmdel"), QStringLiteral("profil")};
} // namespace

TQZ_F_CIS24::TQZ_F_CIS24(QWidget *parent) : SawmillList(parent, QStringLiteral("CIS24"))
{
    EditKOD = new TWqEdit(PanelVYBER);
    EditKOD->setVelkaPismena(true);
    EditKOD->setMaxLength(6);
    pridejHledani(QStringLiteral("Tabulka:"), EditKOD);
    Detail = new TQZ_F_CIS24D(this);

    // The same two action objects go into the menu, the toolbar and the grid, so enabling or
    // disabling one takes effect in all three places.
    AExport = new QAction(QStringLiteral("Export do text.souboru"), this);
    AImport = new QAction(QStringLiteral("Import z text.souboru"), this);
    connect(AExport, &QAction::triggered, this, &TQZ_F_CIS24::Export);
    connect(AImport, &QAction::triggered, this, &TQZ_F_CIS24::Import);
    menuPolozka()->addSeparator();
    menuPolozka()->addActions({AExport, AImport});
    toolBar()->addActions({AExport, AImport});
    // The grid needs a separator action of its own, because addSeparator above creates one only
    // for the menu.
    auto *oddel = new QAction(DBGridSeznam);
    oddel->setSeparator(true);
    DBGridSeznam->addActions({oddel, AExport, AImport});
    resize(940, 520);
}

DotazSeznamu TQZ_F_CIS24::dotazSeznamu() const
{
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis24;
    // Needs one title for each entry of SloupceCisel, since the loop reads both lists with the
    // same index.
    const QStringList titulky{QStringLiteral("Tabulka"),    QStringLiteral("Kód tl."),  QStringLiteral("Kód š."),
                              QStringLiteral("Kód d."),     QStringLiteral("Tloušťka mm"), QStringLiteral("Šířka mm"),
                              QStringLiteral("Délka cm"),   QStringLiteral("Profil cm")};
    for (qsizetype i = 0; i < SloupceCisel.size(); ++i)
        dotaz.sloupce.push_back({SloupceCisel.at(i), titulky.at(i), zarovnaniHodnot(true), {}, {}});
    dotaz.sloupce.push_back({QStringLiteral("popis"), QStringLiteral("Popis"), zarovnaniHodnot(false), {}, {}});
    dotaz.razeni = {QStringLiteral("tabrozm"), QStringLiteral("kodtlo"), QStringLiteral("kodsir"),
                    QStringLiteral("koddel")};
    return dotaz;
}

std::vector<std::pair<QString, int>> TQZ_F_CIS24::sirkySloupcu() const
{
    std::vector<std::pair<QString, int>> sirky;
    // The table number and the codes are narrow, the dimensions wider.
    for (qsizetype i = 0; i < SloupceCisel.size(); ++i)
        sirky.emplace_back(SloupceCisel.at(i), i < 4 ? 70 : 95);
    sirky.emplace_back(QStringLiteral("popis"), 240);
    return sirky;
}

void TQZ_F_CIS24::NastavTlacitka()
{
    // Runs first, so that the import right is applied after the base class has set its own
    // buttons.
    SawmillList::NastavTlacitka();
    // The import replaces the whole table: it needs the right to add rows.
    AImport->setEnabled(Security.mid(2, 1) == QLatin1String("N"));
}

void TQZ_F_CIS24::nactiKlic(int radek)
{
    // Clearing first leaves an empty record when the row is negative.
    Rec_Cis24 = TRec_Cis24();
    if (radek >= 0) {
        Rec_Cis24.id = static_cast<int>(model().idRadku(radek));
        // The pointers follow the order of SloupceCisel, so entry i receives the value of column
        // i. Swapping two of them would put a value into the wrong field without any error.
        int *cisla[] = {&Rec_Cis24.tabRozm, &Rec_Cis24.kodTlo,  &Rec_Cis24.kodSir,  &Rec_Cis24.kodDel,
                        &Rec_Cis24.rozmTlo, &Rec_Cis24.rozmSir, &Rec_Cis24.rozmDel, &Rec_Cis24.profil};
        for (qsizetype i = 0; i < SloupceCisel.size(); ++i)
            *cisla[i] = model().hodnota(radek, SloupceCisel.at(i)).toInt();
        Rec_Cis24.popis = model().hodnota(radek, QStringLiteral("popis")).toString();
        EditKOD->setText(QString::number(Rec_Cis24.tabRozm));
    }
}

void TQZ_F_CIS24::najdiKlic()
{
    bool cislo = false;
    const int tabulka = EditKOD->text().trimmed().toInt(&cislo);
    if (!cislo)
        return;
    // The search places the list on the first row of the table number. A result of 0 means there
    // is no such row, and the position then stays as it was.
    if (const qint64 id = PrvniRadekTabulkyCis24(tabulka))
        Rec_Cis24.id = static_cast<int>(id);
}

int TQZ_F_CIS24::spustDetail(TTypAkce akce, int radek, qint64 &kodCis)
{
    // The row is not needed because kodCis already carries the row id, as nastavPozici and
    // poziceRadku show.
    Q_UNUSED(radek);
    Detail->kodCis = kodCis;
    const int navrat = Detail->SpustDetail(akce);
    kodCis = Detail->kodCis;
    return navrat;
}

std::optional<QString> TQZ_F_CIS24::zadejSoubor(const QString &caption) const
{
    // The same variable carries the proposed path into the prompt and the chosen one out of it.
    QString soubor = QDir(NactiAdresarDokumentu()).filePath(SouborCiselniku24);
    if (!ZadejNazevSouboru(caption, QStringLiteral("Určete aresář a jméno"), QStringLiteral("*.txt"), soubor))
        return std::nullopt;
    return soubor;
}

void TQZ_F_CIS24::Export()
{
    const std::optional<QString> soubor = zadejSoubor(QStringLiteral("Export číselníku"));
    if (!soubor)
        return;
    try {
        // If the export throws, the success message is skipped and the error is shown instead.
        exportDimensionTables(db(), *soubor);
        Upozorneni(QStringLiteral("Export dat byl úspěšně dokončen"));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // The list then stands on its first row.
    if (model().rowCount() > 0) {
        // The move comes before NactiKlic, which then loads the key of the row moved to. An empty
        // list has no row 0, hence the check.
        prejdiNaRadek(0);
        NactiKlic();
    }
}

void TQZ_F_CIS24::Import()
{
    // Repeats the test of NastavTlacitka, because this public method can also be called without
    // going through the action.
    if (Security.mid(2, 1) != QLatin1String("N"))
        return;
    const std::optional<QString> soubor = zadejSoubor(QStringLiteral("Import číselníku"));
    if (!soubor)
        return;
    try {
        importDimensionTables(db(), *soubor);
        // Set only after the import has finished without an exception, so a failed one does not
        // count as a change.
        Zmeneno = true;
        Upozorneni(QStringLiteral("Import dat byl úspěšně dokončen"));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby(), chyba);
    }
    // Whatever the outcome, the list is read again and stands on its first row.
    Rec_Cis24 = TRec_Cis24();
    NactiSeznam();
}
