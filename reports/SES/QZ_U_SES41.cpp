/*
 * Collects the criteria of the inventory report and runs it. Sestava41Spust() checks the view
 * right and opens the window; kontroly() declares the field checks, kriteria() turns the field
 * texts into a criteria object, and sestava() passes that object to the query. The store and stock
 * account fields each have a picker, reached by the button or by F1 through the event filter. An
 * absent result is reported here, not by the base window.
 */
#include "reports/SES/QZ_U_SES41.h"

#include "core/Cisla.h"
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportCentres.h"
#include "frame/pickers/QZ_U_SYS07.h"
#include "frame/pickers/VyberStrediska.h"
#include "reports/SES/ReportRowProgress.h"

#include <QFormLayout>
#include <QKeyEvent>

namespace
{
bool prazdne(const QString &text)
{
    return text.trimmed().isEmpty();
}
} // namespace

TQZ_F_SES41::TQZ_F_SES41(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Inventurní sestava"), parent, std::move(spolupracovnici))
{
    E_Stredisko = new TWqComboEdit(this);
    E_Stredisko->setMaxLength(8);
    E_Uzas = new TWqComboEdit(this);
    E_Uzas->setMaxLength(8);
    E_DatPoh = new TWqDateEdit(this);
    E_cmat = TWqEdit::Textove(this, 20);
    Kriteria->addRow(QStringLiteral("Sklad:"), E_Stredisko);
    Kriteria->addRow(QStringLiteral("Účet zásob:"), E_Uzas);
    Kriteria->addRow(QStringLiteral("Bez pohybu do:"), E_DatPoh);
    Kriteria->addRow(QStringLiteral("Filtr výrobku:"), E_cmat);
    // One filter serves both fields, so F1 in either opens the same picker as its button.
    for (TWqComboEdit *pole : {E_Stredisko, E_Uzas})
        pole->installEventFilter(this);
    connect(E_Stredisko, &TWqComboEdit::buttonClicked, this, &TQZ_F_SES41::E_StrediskoButtonClick);
    connect(E_Uzas, &TWqComboEdit::buttonClicked, this, &TQZ_F_SES41::E_UzasButtonClick);
    // An empty result gets its own box, after the progress window closes.
    bezDat = BezDat::BezVystupu;
}

void TQZ_F_SES41::Sestava41Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    exec();
}

void TQZ_F_SES41::E_StrediskoButtonClick()
{
    takePickedCentre(*E_Stredisko, VyberSkladu(TextNaCele(E_Stredisko->text()), true));
}

void TQZ_F_SES41::E_UzasButtonClick()
{
    takeLookupResult(*E_Uzas, VyberZCiselniku(4, E_Uzas->text()));
}

bool TQZ_F_SES41::eventFilter(QObject *objekt, QEvent *udalost)
{
    // The key acts on release, and returning true ends the event here; other events go on to the
    // base window.
    if ((objekt == E_Stredisko || objekt == E_Uzas) && udalost->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent *>(udalost)->key() == Qt::Key_F1) {
        if (objekt == E_Stredisko)
            E_StrediskoButtonClick();
        else
            E_UzasButtonClick();
        return true;
    }
    return ReportWindow::eventFilter(objekt, udalost);
}

void TQZ_F_SES41::kontroly(CriteriaCheck &kontrola)
{
    // An empty store or account is accepted and narrows nothing down here. A typed code must exist
    // in code list 1 or 4, and it is trimmed just as kriteria() trims it, so the code checked is
    // the code queried.
    kontrola
        .field(E_Stredisko,
               [this] {
                   return prazdne(E_Stredisko->text()) || ExistujeKodCiselniku(1, E_Stredisko->text().trimmed())
                              ? QString()
                              : QStringLiteral("Zadejte platný sklad!");
               })
        .field(E_Uzas, [this] {
            return prazdne(E_Uzas->text()) || ExistujeKodCiselniku(4, E_Uzas->text().trimmed())
                       ? QString()
                       : QStringLiteral("Zadejte existující účet zásob!");
        });
    // The date check is added only when the field holds text, since the date is optional.
    if (!prazdne(E_DatPoh->text()))
        kontrola.date(E_DatPoh);
}

InventoryCriteria TQZ_F_SES41::kriteria() const
{
    InventoryCriteria k;
    k.sklad = E_Stredisko->text().trimmed();
    k.ucetZasob = E_Uzas->text().trimmed();
    // An empty date field leaves both bezPohybuDo and datumText at their defaults, so the two are
    // set together or not at all.
    if (!prazdne(E_DatPoh->text())) {
        k.bezPohybuDo = E_DatPoh->date();
        k.datumText = E_DatPoh->text().trimmed();
    }
    k.filtr = E_cmat->text().trimmed();
    return k;
}

std::optional<VystupSestavy> TQZ_F_SES41::sestava()
{
    std::optional<VystupSestavy> vystup =
        inventoryReport(TQZ_F_DATA::instance().Connection(), kriteria(), reportRowProgress());
    if (!vystup) {
        // The progress window has to be gone before the modal message box appears.
        PrubehKonec();
        Upozorneni(QStringLiteral("Nenalezly se žádné položky"));
    }
    return vystup;
}
