/*
 * Edits a supplier invoice header on a private copy and hands it back once the user has saved.
 * Zahlavi copies the caller's header into Rec_dodfak_ex and runs the modal detail; NactiVetu
 * spreads it over the fields, KontrolaVety checks what was typed, and zapisVetu gathers the fields
 * into Veta and back into Rec_dodfak_ex. The chosen import file travels beside the header in cesta
 * and soubor. The window is kept between openings, so Zobrazeni, NactiVetu and NastavRezim have to
 * replace what the previous invoice left behind.
 */
#include "warehouse/STA/QZ_U_STA06D.h"

#include "core/VelorError.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "warehouse/STA/ReceiptLookups.h"
#include "warehouse/STA/ReceiptWarehouseList.h"
#include "warehouse/STA/StockLineFields.h"
#include "warehouse/STA/StockLineQuestion.h"
#include "warehouse/STA/SupplierInvoiceFileImport.h"
#include "warehouse/logic/SupplierInvoiceFile.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// The largest IČO the field takes (8 digits).
constexpr int NejvetsiIco = 99999999;
} // namespace

TQZ_F_STA06D::TQZ_F_STA06D(QWidget *parent) : StockFieldsWindow(parent)
{
    // The Qt dialog returns an empty string on cancel, which VyberSouboru takes as no choice; a
    // replacement must keep to that.
    VolbaSouboru = [this](const QString &slozka) {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Najděte soubor pro import"), slozka,
                                            QStringLiteral("*.xml;;*.csv;;*.*"));
    };

    EditD_DOKLAD = TWqEdit::Textove(this, 20);
    EditD_ICO = TWqCurrencyEdit::CeleCislo(this, 8, true);
    EditD_ORGJ = TWqCurrencyEdit::CeleCislo(this, 3, true);
    EditDODAVATEL = PoleNazvu(this);
    EditPOHYB = TWqCurrencyEdit::CeleCislo(this, 2, true);
    EditPOHYB_N = PoleNazvu(this);
    EDITSTREDISKO = TWqCurrencyEdit::CeleCislo(this, 8, true);
    ButtonSTREDISKO = new QToolButton(this);
    ButtonSTREDISKO->setText(QStringLiteral("..."));
    // Without focus the button leaves the cursor where it was, so a click on it does not count as
    // leaving a field.
    ButtonSTREDISKO->setFocusPolicy(Qt::NoFocus);
    EditSTREDISKO_N = PoleNazvu(this);
    EditOBDOBI = TWqCurrencyEdit::CeleCislo(this, 6, true);
    EditDAT_POH = new TWqDateEdit(this);
    EditZAKAZKA = TWqCurrencyEdit::CeleCislo(this, 8, true);
    EditZAKAZKA_N = PoleNazvu(this);
    CheckZAPSANO = new QCheckBox(QStringLiteral("Celý doklad zapsán do skladu"), this);
    // Display only: NactiVetu sets it from the record and zapisVetu never reads it back.
    CheckZAPSANO->setEnabled(false);
    CheckNADPIS = new QCheckBox(QStringLiteral("1. řádka seznamu je nadpis"), this);
    // Ticked once, when the window is made. NactiVetu does not touch it, so the user's last choice
    // carries over to the next invoice.
    CheckNADPIS->setChecked(true);

    auto *g = new QGridLayout;
    auto *stredisko = new QHBoxLayout;
    stredisko->addWidget(EDITSTREDISKO);
    stredisko->addWidget(ButtonSTREDISKO);
    g->addWidget(new QLabel(QStringLiteral("Číslo faktury"), this), 0, 0);
    g->addWidget(EditD_DOKLAD, 0, 1);
    g->addWidget(CheckZAPSANO, 0, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("IČO dodavatele"), this), 1, 0);
    g->addWidget(EditD_ICO, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Org. jednotka"), this), 1, 2);
    g->addWidget(EditD_ORGJ, 1, 3);
    g->addWidget(EditDODAVATEL, 2, 1, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Pohyb"), this), 3, 0);
    g->addWidget(EditPOHYB, 3, 1);
    g->addWidget(EditPOHYB_N, 3, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Středisko(sklad):"), this), 4, 0);
    g->addLayout(stredisko, 4, 1);
    g->addWidget(EditSTREDISKO_N, 4, 2, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Období:"), this), 5, 0);
    g->addWidget(EditOBDOBI, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("Datum:"), this), 5, 2);
    g->addWidget(EditDAT_POH, 5, 3);
    g->addWidget(new QLabel(QStringLiteral("Zakázka"), this), 6, 0);
    g->addWidget(EditZAKAZKA, 6, 1);
    g->addWidget(EditZAKAZKA_N, 6, 2, 1, 3);
    g->addWidget(CheckNADPIS, 7, 0, 1, 5);
    // The cast is unchecked: the base constructor must already have installed a QVBoxLayout. Index
    // 0 puts the fields above whatever the base has placed there.
    static_cast<QVBoxLayout *>(layout())->insertLayout(0, g);

    ANovyPart = new QAction(QStringLiteral("Nový partner"), this);
    ANovyPart->setToolTip(QStringLiteral("Zavedení nového partnera"));
    connect(ANovyPart, &QAction::triggered, this, &TQZ_F_STA06D::NovyPartner);
    // With this policy a right click on either supplier field offers the action instead of the
    // standard edit menu.
    for (TWqEdit *pole : {static_cast<TWqEdit *>(EditD_ICO), static_cast<TWqEdit *>(EditD_ORGJ)}) {
        pole->setContextMenuPolicy(Qt::ActionsContextMenu);
        pole->addAction(ANovyPart);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addActions({AZpet, AUloz});
    // The button takes the same path as F1 in the field, including the test there that the field
    // is editable.
    connect(ButtonSTREDISKO, &QToolButton::clicked, this, [this] { f1(EDITSTREDISKO, false); });

    // Comes last because vstupy() hands out the field pointers, which are null until the fields
    // above are made.
    sledujPole(vstupy());
}

// The fields the user types in, shared by the change tracking and by NastavRezim. A new input
// belongs here too, or it is neither tracked nor made editable again on the next opening.
QList<QWidget *> TQZ_F_STA06D::vstupy() const
{
    return {EditD_DOKLAD,  EditD_ICO,  EditD_ORGJ,  EditPOHYB,
            EDITSTREDISKO, EditOBDOBI, EditDAT_POH, EditZAKAZKA};
}

QString TQZ_F_STA06D::titulekDetailu() const
{
    return QStringLiteral("Dodavatelská farktura - ") +
           (Akce == AkceNew ? QStringLiteral("nový doklad") : QStringLiteral("oprava položky"));
}

// The detail works on the copy, so a cancelled window leaves the caller's header, file and check
// box value as they were. Hlavicka is a reference, so the assignment after saving writes straight
// into the caller's record.
bool TQZ_F_STA06D::Zahlavi(VolaniZahlaviDodFak &volani)
{
    Rec_dodfak_ex = volani.Hlavicka;
    if (SpustDetail(volani.Akce) != 1)
        return false;
    volani.Hlavicka = Rec_dodfak_ex;
    volani.cesta = cesta;
    volani.soubor = soubor;
    volani.prvniRadekNadpis = CheckNADPIS->isChecked();
    return true;
}

bool TQZ_F_STA06D::Zobrazeni()
{
    // The file of the previous opening must not be returned with this invoice, so both parts are
    // emptied before the window is shown.
    cesta.clear();
    soubor.clear();
    try {
        StockFieldsWindow::Zobrazeni();
        // KontrolaVety takes its default warehouse from this list, so a failure to load it ends
        // the opening with false.
        NactiSkladyPrijmu(MD_Cis);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return false;
    }
    return true;
}

void TQZ_F_STA06D::NactiVetu()
{
    // A new invoice starts from a blank record whatever header the caller passed. In a correction
    // the whole record is loaded, so members without a field here come through saving unchanged.
    Veta = Akce == AkceNew ? TRec_DodFak() : Rec_dodfak_ex;
    EditD_DOKLAD->setText(Veta.cisfa);
    CheckZAPSANO->setChecked(Veta.zapsano);
    EDITSTREDISKO->setAsInteger(Veta.stredisko);
    EditOBDOBI->setAsInteger(Veta.obdobi);
    EditD_ICO->setAsInteger(Veta.ico);
    EditD_ORGJ->setAsInteger(Veta.ORGJ);
    EditPOHYB->setAsInteger(Veta.pohyb);
    EditZAKAZKA->setAsInteger(Veta.zakazka);
    EditDAT_POH->setDate(Veta.datum.date());
    for (TWqEdit *nazev : {EditSTREDISKO_N, EditDODAVATEL, EditPOHYB_N, EditZAKAZKA_N})
        nazev->clear();
    // A new invoice gets the session's current period and today's date over the blank values. It
    // returns early because there are no codes yet whose names could be looked up.
    if (Akce == AkceNew) {
        EditOBDOBI->setText(Relace().AktualniObdobi);
        EditDAT_POH->setDate(QDate::currentDate());
        return;
    }
    nazevStrediska();
    nazevPartnera();
    nazevPohybu();
    nazevZakazky();
}

void TQZ_F_STA06D::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    const bool novy = Akce == AkceNew;
    // Every input is made editable first, since the kept window may still have the number locked
    // from a correction.
    for (QWidget *pole : vstupy())
        NastavCteni(pole, false);
    // The number is fixed once the invoice exists. The lock also bars the choice of a file,
    // because VyberSouboru and f1 both test the field.
    NastavCteni(EditD_DOKLAD, !novy);
    ButtonSTREDISKO->setEnabled(true);
    if (novy)
        EditD_DOKLAD->setFocus();
    else
        EditD_ICO->setFocus();
    zmena = 0;
}

// This name and the three below are derived from their codes: looked up on loading, after a pick
// and on leaving the code field. None of them is saved by zapisVetu.
void TQZ_F_STA06D::nazevStrediska()
{
    EditSTREDISKO_N->setText(HodnotaCiselniku(1, EDITSTREDISKO->text(), QString(), true));
}

void TQZ_F_STA06D::nazevPartnera()
{
    EditDODAVATEL->setText(
        NazevDodavatele(static_cast<int>(EditD_ICO->asInteger()), static_cast<int>(EditD_ORGJ->asInteger())));
}

void TQZ_F_STA06D::nazevPohybu()
{
    EditPOHYB_N->setText(HodnotaCiselniku(9, EditPOHYB->text(), QString(), true));
}

void TQZ_F_STA06D::nazevZakazky()
{
    EditZAKAZKA_N->setText(NazevZakazky(static_cast<int>(EditZAKAZKA->asInteger())));
}

void TQZ_F_STA06D::VyberSouboru()
{
    // The method is public and can be reached without f1, so it tests the lock itself.
    if (EditD_DOKLAD->Cteni())
        return;
    const QString vybrany = VolbaSouboru(SlozkaImportuDodFak());
    if (vybrany.isEmpty())
        return;
    const QFileInfo info(vybrany);
    // Only the last extension is dropped: "fa.12.xml" gives the number "fa.12".
    EditD_DOKLAD->setText(info.completeBaseName());
    cesta = info.absolutePath() + u'/';
    soubor = info.fileName();
    bool cislo = false;
    // The supplier is taken over only when the text is a whole number that fits the field.
    // "00012345" gives 12345; an empty text fails the conversion and "123456789" exceeds the
    // limit, and in both cases the IČO already entered stays.
    const int ico = IcoSouboruDodFak(vybrany).toInt(&cislo);
    if (cislo && ico >= 0 && ico <= NejvetsiIco) {
        EditD_ICO->setAsInteger(ico);
        nazevPartnera();
    }
}

// Fills a field from its pick list and then refreshes the name beside it. The guard at the top
// keeps locked fields from being changed this way.
void TQZ_F_STA06D::f1(QObject *pole, bool)
{
    if (!JeEditovatelne(pole))
        return;
    if (pole == EditD_DOKLAD) {
        VyberSouboru();
    } else if (pole == EditD_ICO || pole == EditD_ORGJ) {
        // The picker is given both fields because a supplier is identified by IČO and
        // organisational unit together; when it returns false, the name and the preset stay as
        // they are.
        if (!VyberDodavatele(*EditD_ICO, *EditD_ORGJ, nadrf1))
            return;
        nazevPartnera();
        // Has to follow nazevPartnera, which has just put the picked supplier's name into the
        // field.
        nadrf1 = EditDODAVATEL->text().trimmed();
    } else if (pole == EditPOHYB) {
        EditPOHYB->setText(VyberKodZCiselniku(9, EditPOHYB->text()));
        nazevPohybu();
    } else if (pole == EditZAKAZKA) {
        // An empty result keeps the typed number, and the name is then looked up for that number.
        const QString zakazka = VyberZakazky(EditZAKAZKA->text());
        if (!zakazka.isEmpty())
            EditZAKAZKA->setText(zakazka);
        nazevZakazky();
    } else if (pole == EDITSTREDISKO) {
        const QString kod = VyberSkladuPrijmu(QStringLiteral("STA06D"), MD_Cis, EDITSTREDISKO->text());
        if (!kod.isEmpty()) {
            EDITSTREDISKO->setText(kod);
            nazevStrediska();
        }
    }
}

void TQZ_F_STA06D::poOpusteni(QObject *pole)
{
    if (pole == EditD_ICO || pole == EditD_ORGJ)
        nazevPartnera();
    else if (pole == EditPOHYB)
        nazevPohybu();
    else if (pole == EditZAKAZKA)
        nazevZakazky();
    else if (pole == EDITSTREDISKO)
        nazevStrediska();
}

// Creates a supplier from the values typed in the header. After a refusal or an error the fields
// stay as the user left them; the values are written back on success alone.
void TQZ_F_STA06D::NovyPartner()
{
    int ico = static_cast<int>(EditD_ICO->asInteger());
    int orgj = static_cast<int>(EditD_ORGJ->asInteger());
    if (ico == 0) {
        chyba(QStringLiteral("Musí být uveden kód položky!"), EditD_ICO);
        return;
    }
    try {
        QString nazev = EditDODAVATEL->text().trimmed();
        if (const auto odmitnuti = ZalozDodavatele(ico, orgj, nazev)) {
            chyba(*odmitnuti, EditD_ICO);
            return;
        }
        EditD_ICO->setAsInteger(ico);
        EditD_ORGJ->setAsInteger(orgj);
        EditDODAVATEL->setText(nazev);
    } catch (const VelorError &chyba) {
        // Inside this block chyba is the caught exception and hides the method of the same name,
        // so the message has to go through ukazChybu.
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

// Maps a failed check to the field it concerns. There is no default branch, so a compiler that
// warns of unhandled enum values will point here when a field is added.
QWidget *TQZ_F_STA06D::poleKontroly(SupplierHeaderField pole) const
{
    switch (pole) {
    case SupplierHeaderField::CisloFaktury:
        return EditD_DOKLAD;
    case SupplierHeaderField::Stredisko:
        return EDITSTREDISKO;
    case SupplierHeaderField::Ico:
        return EditD_ICO;
    case SupplierHeaderField::Pohyb:
        return EditPOHYB;
    case SupplierHeaderField::Datum:
        return EditDAT_POH;
    case SupplierHeaderField::Zakazka:
        return EditZAKAZKA;
    }
    return nullptr;
}

bool TQZ_F_STA06D::KontrolaVety()
{
    // Without a warehouse the first the user may receive into.
    const QString stredisko = EDITSTREDISKO->text().trimmed();
    // An empty field and a zero both count as no warehouse. Rows count from 1, so row 1 needs the
    // test for a non-empty list. This must precede the filling of vstup, which reads the field;
    // with no rows the empty value goes on to the check.
    if ((stredisko.isEmpty() || EDITSTREDISKO->asInteger() == 0) && MD_Cis.pocetRadku() > 0) {
        EDITSTREDISKO->setText(MD_Cis.hodnota(1, QStringLiteral("kod")).trimmed());
        EditSTREDISKO_N->setText(MD_Cis.hodnota(1, QStringLiteral("obsah")));
    }
    SupplierHeaderInput vstup;
    vstup.novy = Akce == AkceNew;
    vstup.cisfa = EditD_DOKLAD->text();
    vstup.stredisko = EDITSTREDISKO->text();
    vstup.ico = static_cast<int>(EditD_ICO->asInteger());
    vstup.orgj = static_cast<int>(EditD_ORGJ->asInteger());
    vstup.pohyb = EditPOHYB->text();
    vstup.zakazka = EditZAKAZKA->text();
    try {
        // The date check is passed as a function, so KontrolaZahlaviDodFak decides when it runs
        // among the others.
        const auto selhani = KontrolaZahlaviDodFak(vstup, [this] { return KontrolaDatumu(*EditDAT_POH); },
                                                   &PokracovatPoOtazce);
        return !selhani || chyba(selhani->text, poleKontroly(selhani->pole));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return false;
    }
}

// Overwrites just the members that have an input; id and zapsano keep what NactiVetu loaded.
bool TQZ_F_STA06D::zapisVetu()
{
    Veta.cisfa = EditD_DOKLAD->text().trimmed();
    Veta.ico = static_cast<int>(EditD_ICO->asInteger());
    Veta.ORGJ = static_cast<int>(EditD_ORGJ->asInteger());
    // The record holds a date with time, and the time is always set to midnight.
    Veta.datum = QDateTime(EditDAT_POH->date(), QTime(0, 0));
    Veta.pohyb = static_cast<int>(EditPOHYB->asInteger());
    Veta.zakazka = static_cast<int>(EditZAKAZKA->asInteger());
    Veta.obdobi = static_cast<int>(EditOBDOBI->asInteger());
    Veta.stredisko = static_cast<int>(EDITSTREDISKO->asInteger());
    // Zahlavi reads the result from this copy, so without the assignment the caller would get its
    // old header back.
    Rec_dodfak_ex = Veta;
    return true;
}

TQZ_F_STA06D &VytvorSTA06D()
{
    return UschovaneOkno<TQZ_F_STA06D>::vytvor();
}
