/*
 * Lists and edits the rows of a code list whose table, code kind, length and range come from a
 * description read at run time. Priprav loads Popis first, because the editors, the title, the
 * query and the search depend on it. Each window holds three code editors and shows the one that
 * fits the kind: "N", "F", or text for anything else. The detail reads the description and the
 * selected key through its list, and writes the id of a saved row back there.
 */
#include "masterdata/SYS/QZ_U_SYS08.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "masterdata/logic/PravidlaCiselniku.h"
#include "services/Opravneni.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

namespace
{
constexpr int SirkaKodu = 150;
constexpr int SirkaObsahu = 250;

// The three code editors; only the one of the list's kind is shown. The
// numeric ones keep to whole numbers without sign unless a range is given.
void nastavEditoryKodu(const PopisCiselniku &popis, TWqCurrencyEdit *n, TWqEdit *z, TWqCurrencyEdit *f,
                       bool delkaDesetinneho)
{
    // Hiding all three first lets this run again for another showing without leaving a second
    // editor visible.
    n->hide();
    z->hide();
    f->hide();
    n->setCelaCisla(true);
    // Both bounds zero stand for no range; 0 to 9 still counts as one, because its upper bound
    // differs from zero.
    const bool rozsah = popis.min != 0 || popis.max != 0;
    if (popis.typ == QLatin1String("F")) {
        f->setDecimals(2);
        // The search editor takes its length from the description, while the detail passes false
        // and keeps the 5 characters set in its constructor.
        if (delkaDesetinneho && popis.delka > 0)
            f->setMaxCharacters(popis.delka);
        if (rozsah)
            f->setRange(Money::fromWhole(popis.min), Money::fromWhole(popis.max));
        f->show();
    } else if (popis.typ == QLatin1String("N")) {
        if (popis.delka > 0)
            n->setMaxCharacters(popis.delka);
        if (rozsah) {
            n->setCelaCisla(false);
            n->setDecimals(0);
            n->setRange(Money::fromWhole(popis.min), Money::fromWhole(popis.max));
        }
        n->show();
    } else {
        if (popis.delka > 0)
            z->setMaxLength(popis.delka);
        z->show();
    }
}
} // namespace

TQZ_F_SYS08::TQZ_F_SYS08(QWidget *parent, int ciselnik)
    : OknoCiselniku(parent, QStringLiteral("CIS%1").arg(ciselnik, 2, 10, QLatin1Char('0'))),
      KlicCiselnik(ciselnik)
{
    Klic.Init();
    layoutVYBER()->addWidget(new QLabel(QStringLiteral("Kód:"), PanelVYBER));
    EditKODN = new TWqCurrencyEdit(PanelVYBER);
    EditKODZ = new TWqEdit(PanelVYBER);
    EditKODF = new TWqCurrencyEdit(PanelVYBER);
    for (QLineEdit *edit : {static_cast<QLineEdit *>(EditKODN), static_cast<QLineEdit *>(EditKODZ),
                            static_cast<QLineEdit *>(EditKODF)}) {
        layoutVYBER()->addWidget(edit);
        connect(edit, &QLineEdit::returnPressed, this, [this] { Vyhledej(); });
    }
    Detail = new TQZ_F_SYS08D(this);
    pridejDetail(Detail);
}

bool TQZ_F_SYS08::CiselnikXXSpust()
{
    return SpustCiselnik();
}

bool TQZ_F_SYS08::Priprav()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    try {
        Popis = PopisCiselniku::nacti(db(), KlicCiselnik);
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaTabulkyCiselniku, chyba);
        return false;
    }
    nastavEditoryKodu(Popis, EditKODN, EditKODZ, EditKODF, true);
    Zobrazeni();
    return true;
}

QLineEdit *TQZ_F_SYS08::editKodu() const
{
    if (Popis.typ == QLatin1String("N"))
        return EditKODN;
    if (Popis.typ == QLatin1String("F"))
        return EditKODF;
    return EditKODZ;
}

void TQZ_F_SYS08::poNacteni()
{
    // A font sized in pixels reports a point size of -1, hence the lower limit of 1. With 10
    // points and length 4 the code column gets 10 * 5 = 50 and the name 350; with length 40 the
    // code gets 410, and the name, left with -10, is held at 50.
    const int kod = std::max(DBGridSeznam->font().pointSize(), 1) * (Popis.delka + 1);
    DBGridSeznam->setColumnWidth(0, kod);
    DBGridSeznam->setColumnWidth(1, std::max(SirkaKodu + SirkaObsahu - kod, 50));
}

QString TQZ_F_SYS08::titulek() const
{
    return QStringLiteral("Číselník %1 - ").arg(KlicCiselnik) + Popis.nazev;
}

DotazSeznamu TQZ_F_SYS08::dotazSeznamu() const
{
    // The formatter below captures this copy, so it does not depend on the window's Popis once the
    // query is handed over.
    const PopisCiselniku popis = Popis;
    DotazSeznamu dotaz;
    dotaz.tabulka = Popis.tabulka;
    dotaz.sloupce = {
        {QStringLiteral("kod"), QStringLiteral("Kód"), zarovnaniHodnot(popis.typ != QLatin1String("Z")),
         [popis](const QVariant &kod) { return popis.textKodu(kod); }},
        {QStringLiteral("obsah"), QStringLiteral("Obsah"), Qt::AlignLeft | Qt::AlignVCenter, {}}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

void TQZ_F_SYS08::nactiKlic(int radek)
{
    // A negative row means that none is selected: the key is reset, and the search editor then
    // shows the reset code.
    if (radek < 0) {
        Klic.Init();
    } else {
        Klic.id = model().idRadku(radek);
        Klic.kod = Popis.textKodu(model().hodnota(radek, QStringLiteral("kod")));
        Klic.obsah = model().hodnota(radek, QStringLiteral("obsah")).toString().trimmed();
    }
    editKodu()->setText(Klic.kod);
}

void TQZ_F_SYS08::najdiKlic()
{
    // The order puts the nearest code first, and id decides between equal codes: with 15 typed
    // among 10, 20 and 30, the row of 20 leads.
    Klic.Najdi({QStringLiteral(" where kod >= ?"), {Popis.hodnotaKodu(editKodu()->text())}},
               QStringLiteral(" order by kod, id"), Popis.tabulka);
}

void TQZ_F_SYS08::znakDoHledani(QChar znak)
{
    if (Popis.typ == QLatin1String("N"))
        ZnakDoCiselnehoEditu(*EditKODN, znak);
    else if (Popis.typ == QLatin1String("F"))
        ZnakDoCiselnehoEditu(*EditKODF, znak);
    else
        ZnakDoEditu(*EditKODZ, znak);
}

TQZ_F_SYS08D::TQZ_F_SYS08D(TQZ_F_SYS08 *seznam) : DetailOkno(seznam), m_seznam(seznam)
{
    EditKODN = new TWqCurrencyEdit(this);
    EditKODZ = new TWqEdit(this);
    EditKODF = new TWqCurrencyEdit(this);
    EditKODF->setMaxCharacters(5);
    EditOBSAH = new TWqEdit(this);
    EditOBSAH->setMaxLength(50);
    auto *kody = new QWidget(this);
    auto *radek = new QHBoxLayout(kody);
    radek->setContentsMargins(0, 0, 0, 0);
    for (TWqEdit *edit : {static_cast<TWqEdit *>(EditKODN), EditKODZ, static_cast<TWqEdit *>(EditKODF)}) {
        radek->addWidget(edit);
        pridejKlicovyEditor(edit);
    }
    pridejRadek(QStringLiteral("Kód:"), kody);
    pridejRadek(QStringLiteral("Obsah :"), EditOBSAH);
    pridejEditor(EditOBSAH);
}

bool TQZ_F_SYS08D::Zobrazeni()
{
    // The list's constructor creates this window before Priprav has read the description, so the
    // editors can be shaped only here, at each showing, and before the base class fills them.
    nastavEditoryKodu(m_seznam->Popis, EditKODN, EditKODZ, EditKODF, false);
    return DetailOkno::Zobrazeni();
}

QWidget *TQZ_F_SYS08D::editKodu() const
{
    const QString &typ = m_seznam->Popis.typ;
    if (typ == QLatin1String("N"))
        return EditKODN;
    if (typ == QLatin1String("F"))
        return EditKODF;
    return EditKODZ;
}

QString TQZ_F_SYS08D::kodText() const
{
    // The cast holds because all three editors that editKodu can return derive from QLineEdit; a
    // new kind of editor must do so too.
    return static_cast<QLineEdit *>(editKodu())->text();
}

void TQZ_F_SYS08D::NactiVetu()
{
    if (Akce == AkceNew)
        Veta.Init();
    else
        Veta.Nacti(m_seznam->Klic.id, m_seznam->Popis.tabulka);
    // The window is reused for other rows, so the hidden editors are emptied as well.
    EditKODN->clear();
    EditKODZ->clear();
    EditKODF->clear();
    const QString &typ = m_seznam->Popis.typ;
    if (typ == QLatin1String("F")) {
        // The stored text becomes a number before it is shown; a code that is empty or does not
        // parse leaves the editor empty.
        const std::optional<Money> kod = CzechNumberText::parse(OcistiCislo(Veta.kod));
        if (kod && !Veta.kod.isEmpty())
            EditKODF->setValue(*kod);
    } else if (typ == QLatin1String("N")) {
        EditKODN->setText(Veta.kod);
    } else {
        EditKODZ->setText(Veta.kod);
    }
    EditOBSAH->setText(Veta.obsah);
}

QString TQZ_F_SYS08D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku %1  - ").arg(m_seznam->KlicCiselnik) + m_seznam->Popis.nazev + u' ' +
           slovoRezimu();
}

void TQZ_F_SYS08D::NastavRezim()
{
    DetailOkno::NastavRezim();
    if (Akce == AkceUpdate)
        EditOBSAH->setFocus();
}

bool TQZ_F_SYS08D::KontrolaVety()
{
    StatusBar->SkryjChybu();
    try {
        const ChybaVety vysledek =
            KontrolaVetyCiselniku(m_seznam->Popis, Akce, {kodText(), EditOBSAH->text()});
        if (vysledek)
            return chyba(vysledek.zprava, vysledek.pole == PoleCiselniku::Kod ? editKodu() : EditOBSAH);
    } catch (const VelorError &e) {
        ukazChybu(ChybaTabulkyCiselniku, e);
        return false;
    }
    return true;
}

bool TQZ_F_SYS08D::zapisVetu()
{
    // The id returned replaces the list's key, so that after a new row the list refers to that row
    // and not to the one selected before. A VelorError from the save is not caught here and passes
    // to the caller.
    const qint64 id =
        UlozVetuCiselniku(m_seznam->Popis, Akce, m_seznam->Klic.id, {kodText(), EditOBSAH->text()});
    m_seznam->Klic.id = id;
    return true;
}
