#include "invoicing/FAK/QZ_U_FAK22.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "invoicing/logic/HeaderCorrection.h"
#include "invoicing/logic/InvoiceHeaderDates.h"
#include "invoicing/FAK/NoteStandardText.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// A whole number of the stored texts (weight, packages); 0 for none.
qint64 celeCisloTextu(const QString &text)
{
    bool cislo = false;
    const qint64 hodnota = text.trimmed().toLongLong(&cislo);
    return cislo ? hodnota : 0;
}

// A whole-number edit as a stored text: empty for 0.
QString textCelehoCisla(const TWqCurrencyEdit &edit)
{
    return edit.asInteger() == 0 ? QString() : QString::number(edit.asInteger());
}

QDateTime den(const TWqDateEdit &edit)
{
    return QDateTime(edit.date(), QTime(0, 0));
}
} // namespace

TQZ_F_FAK22::TQZ_F_FAK22(QWidget *parent) : DetailOkno(parent)
{
    setWindowTitle(titulekDetailu());
    qobject_cast<QVBoxLayout *>(layout())->insertWidget(0, vytvorPole());
    for (QWidget *pole : upravitelnaPole())
        if (auto *edit = qobject_cast<TWqEdit *>(pole))
            connect(edit, &QLineEdit::textEdited, this, &DetailOkno::AZmena);
    connect(ME_pozn, &QPlainTextEdit::textChanged, this, &DetailOkno::AZmena);
    EditD_B_KOD->installEventFilter(this);
    ME_pozn->installEventFilter(this);
}

QWidget *TQZ_F_FAK22::vytvorPole()
{
    auto *plocha = new QWidget(this);
    auto *mrizka = new QGridLayout(plocha);
    mrizka->setContentsMargins(0, 0, 0, 0);
    auto text = [plocha](int delka, bool velka = false) { return TWqEdit::Textove(plocha, delka, velka); };
    auto radek = [](QGridLayout *g, const QString &popisek, std::initializer_list<QWidget *> pole) {
        const int r = g->rowCount();
        g->addWidget(new QLabel(popisek), r, 0);
        int sloupec = 1;
        for (QWidget *p : pole)
            g->addWidget(p, r, sloupec++);
    };

    auto *doklad = new QGroupBox(plocha);
    auto *gd = new QGridLayout(doklad);
    EditDodlist = text(10);
    EditPohyb = text(2);
    EditPohyb_N = text(100);
    EditCisfa = text(10);
    EditKsymbol = text(4);
    EditZakazka = text(8);
    EditZakazka_N = text(100);
    EditOBJEDNAVKA = text(20);
    EditPRIKAZ = text(15);
    radek(gd, QStringLiteral("Dodací list:"), {EditDodlist});
    radek(gd, QStringLiteral("Pohyb:"), {EditPohyb, EditPohyb_N});
    radek(gd, QStringLiteral("Faktura / doklad:"), {EditCisfa});
    radek(gd, QStringLiteral("Konst. symbol:"), {EditKsymbol});
    radek(gd, QStringLiteral("Zakázka:"), {EditZakazka, EditZakazka_N});
    radek(gd, QStringLiteral("Smlouva / objednávka:"), {EditOBJEDNAVKA});
    radek(gd, QStringLiteral("Příkaz :"), {EditPRIKAZ});

    auto *dodavatel = new QGroupBox(QStringLiteral("Dodavatel"), plocha);
    auto *gs = new QGridLayout(dodavatel);
    EditD_ICO = TWqCurrencyEdit::CeleCislo(plocha, 8);
    EditD_DRC = text(15);
    EditD_NAZEV1 = text(40);
    EditD_NAZEV2 = text(40);
    EditD_ULICE = text(40);
    EditD_PSC = text(6);
    EditD_MESTO = text(40);
    EditD_B_KOD = text(6, true);
    EditD_PRED = text(6);
    EditD_UCET = text(15);
    radek(gs, QStringLiteral("IČO:"), {EditD_ICO});
    radek(gs, QStringLiteral("DIČ:"), {EditD_DRC});
    radek(gs, QStringLiteral("Název 1:"), {EditD_NAZEV1});
    radek(gs, QStringLiteral("Název 2:"), {EditD_NAZEV2});
    radek(gs, QStringLiteral("Ulice, číslo:"), {EditD_ULICE});
    radek(gs, QStringLiteral("PSČ , Město:"), {EditD_PSC, EditD_MESTO});
    radek(gs, QStringLiteral("Banka:"), {EditD_B_KOD, EditD_PRED, EditD_UCET});

    auto *prijemce = new QGroupBox(QStringLiteral("Příjemce"), plocha);
    auto *gp = new QGridLayout(prijemce);
    EditP_ICO = TWqCurrencyEdit::CeleCislo(plocha, 8);
    EditP_ORGJ = TWqCurrencyEdit::CeleCislo(plocha, 3);
    EditP_DRC = text(15);
    EditP_NAZEV1 = text(30);
    EditP_NAZEV2 = text(30);
    EditP_ULICE = text(30);
    EditP_PSC = text(6);
    EditP_MESTO = text(30);
    radek(gp, QStringLiteral("IČO/Org.j.:"), {EditP_ICO, EditP_ORGJ});
    radek(gp, QStringLiteral("DIČ:"), {EditP_DRC});
    radek(gp, QStringLiteral("Název 1:"), {EditP_NAZEV1});
    radek(gp, QStringLiteral("Název 2:"), {EditP_NAZEV2});
    radek(gp, QStringLiteral("Ulice, číslo:"), {EditP_ULICE});
    radek(gp, QStringLiteral("PSČ , Město:"), {EditP_PSC, EditP_MESTO});

    auto *odberatel = new QGroupBox(QStringLiteral("Odběratel"), plocha);
    auto *go = new QGridLayout(odberatel);
    EditO_NAZEV1 = text(40);
    EditO_NAZEV2 = text(40);
    EditO_ULICE = text(40);
    EditO_PSC = text(6);
    EditO_MESTO = text(30);
    radek(go, QStringLiteral("Název 1:"), {EditO_NAZEV1});
    radek(go, QStringLiteral("Název 2:"), {EditO_NAZEV2});
    radek(go, QStringLiteral("Ulice, číslo:"), {EditO_ULICE});
    radek(go, QStringLiteral("PSČ , Město:"), {EditO_PSC, EditO_MESTO});

    auto *ostatni = new QGroupBox(plocha);
    auto *gx = new QGridLayout(ostatni);
    DateEditDAT_VYS = new TWqDateEdit(plocha);
    DateEditDAT_DPH = new TWqDateEdit(plocha);
    DateEditDAT_SPLA = new TWqDateEdit(plocha);
    EditFUHRADY = text(30);
    EditDOPRAVA = text(15);
    EditURCENI = text(20);
    EditVYSKL = text(15);
    EditVAGON = text(15);
    EditPRIVES = text(15);
    EditHMOTNOST = TWqCurrencyEdit::CeleCislo(plocha, 4, true);
    EditPAKET = TWqCurrencyEdit::CeleCislo(plocha, 4, true);
    ME_pozn = new TWqMemo(plocha);
    radek(gx, QStringLiteral("Datum vystavení :"), {DateEditDAT_VYS});
    radek(gx, QStringLiteral("Datum daň. plnění :"), {DateEditDAT_DPH});
    radek(gx, QStringLiteral("Datum splatnosti :"), {DateEditDAT_SPLA});
    radek(gx, QStringLiteral("Forma úhrady :"), {EditFUHRADY});
    radek(gx, QStringLiteral("Doprava:"), {EditDOPRAVA});
    radek(gx, QStringLiteral("Místo určení :"), {EditURCENI});
    radek(gx, QStringLiteral("Vyskladnění :"), {EditVYSKL});
    radek(gx, QStringLiteral("Vagon/kamion:"), {EditVAGON});
    radek(gx, QStringLiteral("Přívěs :"), {EditPRIVES});
    radek(gx, QStringLiteral("Hmotnost :"), {EditHMOTNOST});
    radek(gx, QStringLiteral("Balíky :"), {EditPAKET});
    radek(gx, QStringLiteral("Poznámka"), {ME_pozn});

    mrizka->addWidget(doklad, 0, 0);
    mrizka->addWidget(dodavatel, 0, 1);
    mrizka->addWidget(prijemce, 1, 0);
    mrizka->addWidget(odberatel, 1, 1);
    mrizka->addWidget(ostatni, 0, 2, 2, 1);
    return plocha;
}

QList<QWidget *> TQZ_F_FAK22::upravitelnaPole() const
{
    return {EditOBJEDNAVKA,  EditPRIKAZ,       EditD_ICO,    EditD_DRC,   EditD_NAZEV1, EditD_NAZEV2,
            EditD_ULICE,     EditD_PSC,        EditD_MESTO,  EditD_B_KOD, EditP_ICO,    EditP_ORGJ,
            EditP_DRC,       EditP_NAZEV1,     EditP_NAZEV2, EditP_ULICE, EditP_PSC,    EditP_MESTO,
            EditO_NAZEV1,    EditO_NAZEV2,     EditO_ULICE,  EditO_PSC,   EditO_MESTO,  DateEditDAT_VYS,
            DateEditDAT_DPH, DateEditDAT_SPLA, EditFUHRADY,  EditDOPRAVA, EditURCENI,   EditVYSKL,
            EditVAGON,       EditPRIVES,       EditHMOTNOST, EditPAKET,   ME_pozn};
}

TTypAkce TQZ_F_FAK22::OpravaZahlaviSpust(int dodlist, TTypAkce akce)
{
    vol_dodlist = dodlist;
    return SpustDetail(akce) == 1 ? AkceUpdate : akce;
}

TTypAkce runHeaderCorrection(int dodlist, TTypAkce akce)
{
    TQZ_F_FAK22 okno(QApplication::activeWindow());
    return okno.OpravaZahlaviSpust(dodlist, akce);
}

bool TQZ_F_FAK22::Zobrazeni()
{
    StatusBar->SkryjChybu();
    try {
        NactiVetu();
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return false;
    }
    NastavRezim();
    return true;
}

void TQZ_F_FAK22::NactiVetu()
{
    VetaHlavicka = loadHeaderForCorrection(vol_dodlist);
    naplnPole();
}

void TQZ_F_FAK22::naplnPole()
{
    const TFakturaHlavicka &h = VetaHlavicka;
    EditDodlist->setText(QString::number(h.dodlist));
    EditPohyb->setText(QString::number(h.pohyb));
    EditPohyb_N->setText(HodnotaCiselniku(9, QString::number(h.pohyb), QString(), true));
    EditCisfa->setText(QString::number(h.cisfa));
    EditKsymbol->setText(h.ksymbol);
    EditZakazka->setText(QString::number(h.zakazka));
    EditZakazka_N->setText(h.zakazka_n);
    EditOBJEDNAVKA->setText(h.objednavka);
    EditPRIKAZ->setText(h.prikaz);
    EditD_ICO->setAsInteger(h.d_ico);
    EditD_DRC->setText(h.d_drc);
    EditD_NAZEV1->setText(h.d_nazev1);
    EditD_NAZEV2->setText(h.d_nazev2);
    EditD_ULICE->setText(h.d_ulice);
    EditD_PSC->setText(h.d_psc);
    EditD_MESTO->setText(h.d_mesto);
    EditD_B_KOD->setText(h.d_b_kod);
    EditD_PRED->setText(h.d_pred);
    EditD_UCET->setText(h.d_ucet);
    EditP_ICO->setAsInteger(h.p_ico);
    EditP_ORGJ->setAsInteger(h.p_orgj);
    EditP_DRC->setText(h.p_drc);
    EditP_NAZEV1->setText(h.p_nazev1);
    EditP_NAZEV2->setText(h.p_nazev2);
    EditP_ULICE->setText(h.p_ulice);
    EditP_PSC->setText(h.p_psc);
    EditP_MESTO->setText(h.p_mesto);
    EditO_NAZEV1->setText(h.o_nazev1);
    EditO_NAZEV2->setText(h.o_nazev2);
    EditO_ULICE->setText(h.o_ulice);
    EditO_PSC->setText(h.o_psc);
    EditO_MESTO->setText(h.o_mesto);
    DateEditDAT_VYS->setDate(h.dat_vys.date());
    DateEditDAT_DPH->setDate(h.dat_dph.date());
    DateEditDAT_SPLA->setDate(h.dat_spla.date());
    EditFUHRADY->setText(h.fuhrady);
    EditDOPRAVA->setText(h.doprava);
    EditURCENI->setText(h.urceni);
    EditVYSKL->setText(h.vyskl);
    EditVAGON->setText(h.vagon);
    EditPRIVES->setText(h.prives);
    EditHMOTNOST->setAsInteger(celeCisloTextu(h.hmotnost));
    EditPAKET->setAsInteger(celeCisloTextu(h.paket));
    ME_pozn->setPlainText(h.pozn.join(u'\n'));
}

void TQZ_F_FAK22::NastavRezim()
{
    setWindowTitle(titulekDetailu());
    // The numbers, the order and the movement belong to the booking; the
    // bank's prefix and account follow the bank code.
    for (TWqEdit *pole : {EditDodlist, EditPohyb, EditPohyb_N, EditCisfa, EditKsymbol, EditZakazka,
                          EditZakazka_N, EditD_PRED, EditD_UCET})
        PovolUpravy(*pole, false);
    for (QWidget *pole : upravitelnaPole()) {
        if (auto *edit = qobject_cast<TWqEdit *>(pole))
            PovolUpravy(*edit, true);
    }
    ME_pozn->setCteni(false);
    AUloz->setEnabled(true);
    EditOBJEDNAVKA->setFocus();
    zmena = 0;
}

bool TQZ_F_FAK22::KontrolaVety()
{
    try {
        const QString banka = EditD_B_KOD->text().trimmed();
        if (banka.isEmpty())
            return chyba(QStringLiteral("Zadejte banku!"), EditD_B_KOD);
        if (!ExistujeKodCiselniku(7, banka))
            return chyba(QStringLiteral("Zadejte existující banku!"), EditD_B_KOD);
    } catch (const VelorError &e) {
        ukazChybu(QString(), e);
        return false;
    }
    for (TWqDateEdit *datum : {DateEditDAT_VYS, DateEditDAT_DPH, DateEditDAT_SPLA})
        if (const QString zprava = KontrolaDatumu(*datum); !zprava.isEmpty())
            return chyba(zprava, datum);
    if (!VystaveniVPlatnemRozmezi(DateEditDAT_DPH->date(), DateEditDAT_VYS->date()))
        return chyba(QStringLiteral("Zadejte datum v platném rozmezí!"), DateEditDAT_VYS);
    if (EditFUHRADY->text().trimmed().isEmpty())
        return chyba(QStringLiteral("Zadejte formu úhrady!"), EditFUHRADY);
    StatusBar->SkryjChybu();
    return true;
}

void TQZ_F_FAK22::UlozVetu()
{
    if (zmena == 0) {
        QDialog::accept();
        return;
    }
    if (!KontrolaVety())
        return;
    bool ulozeno = false;
    try {
        const CekaciKurzor kurzor;
        ulozeno = zapisVetu();
    } catch (const VelorError &chyba) {
        // Nothing was written; the typed correction stays for another try.
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    if (!ulozeno) // the note lost its stored header meanwhile: nothing to correct
        ukazChybu(kodChybyZapisu(), VelorError(QStringLiteral("Záhlaví dodacího listu již neexistuje.")));
    zmena = 0;
    Navrat = ulozeno ? 1 : 0;
    QDialog::accept();
}

bool TQZ_F_FAK22::zapisVetu()
{
    return saveHeaderCorrection(hlavickaZEditoru());
}

TFakturaHlavicka TQZ_F_FAK22::hlavickaZEditoru() const
{
    TFakturaHlavicka h = VetaHlavicka;
    h.objednavka = EditOBJEDNAVKA->text();
    h.prikaz = EditPRIKAZ->text();
    h.d_ico = static_cast<int>(EditD_ICO->asInteger());
    h.d_drc = EditD_DRC->text();
    h.d_nazev1 = EditD_NAZEV1->text();
    h.d_nazev2 = EditD_NAZEV2->text();
    h.d_ulice = EditD_ULICE->text();
    h.d_psc = EditD_PSC->text();
    h.d_mesto = EditD_MESTO->text();
    h.d_b_kod = EditD_B_KOD->text().trimmed();
    h.d_pred = EditD_PRED->text();
    h.d_ucet = EditD_UCET->text();
    h.p_ico = static_cast<int>(EditP_ICO->asInteger());
    h.p_orgj = static_cast<int>(EditP_ORGJ->asInteger());
    h.p_drc = EditP_DRC->text();
    h.p_nazev1 = EditP_NAZEV1->text();
    h.p_nazev2 = EditP_NAZEV2->text();
    h.p_ulice = EditP_ULICE->text();
    h.p_psc = EditP_PSC->text();
    h.p_mesto = EditP_MESTO->text();
    h.o_nazev1 = EditO_NAZEV1->text();
    h.o_nazev2 = EditO_NAZEV2->text();
    h.o_ulice = EditO_ULICE->text();
    h.o_psc = EditO_PSC->text();
    h.o_mesto = EditO_MESTO->text();
    h.dat_vys = den(*DateEditDAT_VYS);
    h.dat_dph = den(*DateEditDAT_DPH);
    h.dat_spla = den(*DateEditDAT_SPLA);
    h.fuhrady = EditFUHRADY->text();
    h.doprava = EditDOPRAVA->text();
    h.urceni = EditURCENI->text();
    h.vyskl = EditVYSKL->text();
    h.vagon = EditVAGON->text();
    h.prives = EditPRIVES->text();
    h.hmotnost = textCelehoCisla(*EditHMOTNOST);
    h.paket = textCelehoCisla(*EditPAKET);
    const QString poznamka = ME_pozn->toPlainText();
    h.pozn = poznamka.isEmpty() ? QStringList() : poznamka.split(u'\n');
    return h;
}

void TQZ_F_FAK22::OdchodBanka()
{
    const QString kod = EditD_B_KOD->text().trimmed();
    EditD_PRED->setText(HodnotaCiselniku(7, kod, QStringLiteral("PRED"), true));
    EditD_UCET->setText(HodnotaCiselniku(7, kod, QStringLiteral("UCET"), true));
}

void TQZ_F_FAK22::DoplnStandardniText()
{
    const auto znacka = standardTextMark(*ME_pozn);
    if (!znacka)
        return;
    if (const auto cislo = standardTextNumber(*znacka))
        replaceMarkByStandardText(*ME_pozn, *cislo);
    else
        StatusBar->ZobrazChybu(QStringLiteral("„%1“ není číslo standardního textu!").arg(*znacka));
}

bool TQZ_F_FAK22::eventFilter(QObject *watched, QEvent *event)
{
    try {
        if (event->type() == QEvent::FocusOut && OpoustiPole(*event)) {
            if (watched == EditD_B_KOD)
                OdchodBanka();
            else if (watched == ME_pozn)
                DoplnStandardniText();
        } else if (event->type() == QEvent::KeyPress) {
            const int klavesa = static_cast<QKeyEvent *>(event)->key();
            if (klavesa == Qt::Key_F1 && watched == EditD_B_KOD) {
                if (const QString kod = VyberKodZCiselniku(7, EditD_B_KOD->text()); !kod.isEmpty()) {
                    EditD_B_KOD->setText(kod);
                    OdchodBanka();
                    AZmena();
                }
                return true;
            }
            if (klavesa == Qt::Key_F1 && watched == ME_pozn) {
                appendChosenStandardText(*ME_pozn);
                return true;
            }
            if ((klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) && watched == ME_pozn)
                DoplnStandardniText();
        }
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
    }
    return DetailOkno::eventFilter(watched, event);
}
