/*
 * Adds a stock account, two kinds of production and an Excel export to the stock recapitulation
 * window. vol_zaSklad turns the same window from centres to warehouses; it has to be set before
 * Sestava003Spust(), because FormShow() takes the captions from it. The report and the workbook
 * share the checks in kontroly() and the criteria from zakladKriterii(), and the workbook is
 * written from the output of sestava().
 */
#include "reports/SES/QZ_U_SES03E.h"

#include "reports/SYS/ExcelExportWindow.h"
#include "reports/logic/StockRecapXlsx.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportRun.h"
#include "frame/pickers/VyberStrediska.h"
#include "warehouse/POH/RepricingRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TQZ_F_SES03E::TQZ_F_SES03E(QWidget *parent, Collaborators spolupracovnici, StockRecapExcelCollaborators excel)
    : StockRecapWindow(QStringLiteral("Rekapitulace skladových pohybů podle středisek"), parent,
                       std::move(spolupracovnici)),
      m_excel(std::move(excel))
{
    // Collaborators left empty get the real functions here, so the later calls need no test for an
    // empty std::function.
    if (!m_excel.souborExcelu)
        m_excel.souborExcelu = askExcelExportFile;
    if (!m_excel.pilaZapnuta)
        m_excel.pilaZapnuta = PilaZapnutaVParametrech;
    // vol_zaSklad is read at each call, not here, since the caller sets it only after
    // construction.
    vyberStrediska = [this](int vychozi) {
        return vol_zaSklad == 1 ? VyberSkladu(vychozi, true) : VyberStrediska(vychozi);
    };
    EB_Uzas = new QComboBox(this);
    EB_Uzas->setEditable(true);
    EB_Uzas->setMinimumContentsLength(30);
    CB_Vyroba = new QCheckBox(QStringLiteral("Ostatní výroba"), this);
    CB_Rezivo = new QCheckBox(QStringLiteral("Řezivo"), this);
    // Inserting at row 2 leaves rows 0 and 1 in place; FormShow() finds the centre caption by its
    // row number 1.
    Kriteria->insertRow(2, QStringLiteral("Účet zásob"), EB_Uzas);
    Kriteria->addRow(CB_Vyroba);
    Kriteria->addRow(CB_Rezivo);
    ButtonExcel = new QPushButton(QStringLiteral("Export do Excelu"), this);
    // Keeps Enter in a field from starting the export, as push buttons in a dialog are
    // auto-default otherwise.
    ButtonExcel->setAutoDefault(false);
    Tlacitka->insertWidget(Tlacitka->indexOf(ButtonSestava) + 1, ButtonExcel);
    connect(ButtonExcel, &QPushButton::clicked, this, &TQZ_F_SES03E::ButtonExcelClick);
}

void TQZ_F_SES03E::Sestava003Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    FormShow();
    exec();
}

void TQZ_F_SES03E::FormShow()
{
    StatusBar->SkryjChybu();
    const bool zaSklad = vol_zaSklad == 1;
    setWindowTitle(zaSklad ? QStringLiteral("Rekapitulace skladových pohybů podle skladů")
                           : QStringLiteral("Rekapitulace skladových pohybů podle středisek"));
    if (auto *popisek = qobject_cast<QLabel *>(Kriteria->itemAt(1, QFormLayout::LabelRole)->widget()))
        popisek->setText(zaSklad ? QStringLiteral("Sklad") : QStringLiteral("Středisko"));
    CB_DleStred->setText(zaSklad ? QStringLiteral("Členit podle skladů") : QStringLiteral("Členit podle středisek"));
    m_pila = m_excel.pilaZapnuta();
    CB_Vyroba->setVisible(m_pila);
    CB_Rezivo->setVisible(m_pila);
    // Stays checked even when hidden, so without the saw the criteria always include this
    // production, whereas the sawn timber is off.
    CB_Vyroba->setChecked(true);
    CB_Rezivo->setChecked(m_pila);
    EB_Uzas->clear();
    EB_Uzas->addItems(SeznamCiselniku(4, QStringLiteral("KOD"), QStringLiteral("OBSAH")));
    // Filling an empty combo box selects its first item, so the selection and the text are cleared
    // to start with no account.
    EB_Uzas->setCurrentIndex(-1);
    EB_Uzas->setEditText(QString());
    pripravOkno();
}

void TQZ_F_SES03E::kontroly(CriteriaCheck &kontrola)
{
    StockRecapWindow::kontroly(kontrola);
    kontrola.field(EB_Uzas, [this] {
        // Only the first word is the code: "132 Zboží" gives "132". Trimming comes first, as a
        // leading space would make the first section empty. No account at all is accepted.
        const QString kod = EB_Uzas->currentText().trimmed().section(u' ', 0, 0);
        return kod.isEmpty() ? QString() : stockAccountError(kod);
    });
}

StockRecapCriteria TQZ_F_SES03E::zakladKriterii() const
{
    StockRecapCriteria k;
    k.druh = RecapKind::Stock;
    k.zaSklad = vol_zaSklad == 1;
    k.ucetZasob = recapAccount(EB_Uzas->currentText());
    k.vyroba = CB_Vyroba->isChecked();
    // m_pila is false until FormShow() has run, so timber is left out before that.
    k.rezivo = m_pila && CB_Rezivo->isChecked();
    return k;
}

bool TQZ_F_SES03E::ButtonExcelClick()
{
    CriteriaCheck kontrola(*StatusBar);
    kontroly(kontrola);
    if (!kontrola.run())
        return false;
    try {
        // The inner block ends the ReportRun before the file is asked for; vystup is declared
        // outside it to outlive it. The report is computed first, so cancelling the file name
        // discards a finished result. A VelorError from the computation or from the writing ends
        // in the same message.
        std::optional<VystupSestavy> vystup;
        {
            ReportRun run({ButtonSestava, ButtonExcel, ButtonZpet}, 1);
            vystup = sestava();
        }
        const QString soubor = m_excel.souborExcelu(this, stockRecapXlsxName(QDate::currentDate()));
        if (soubor.isEmpty())
            return false;
        writeStockRecapXlsx(*vystup, soubor);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby, chyba);
        return false;
    }
    return true;
}
