/*
 * Lets the user pick a code from one of several numbered code lists in a single reused window.
 * VyberZCiselniku sets Ciselnik and Kod, Priprav loads the list's description and shows the edit
 * for its code type, and Hledej fills the grid and moves to the nearest row. The edits follow the
 * row found, and Prevezmi passes the code back through Kod. Popis has to be loaded before editKodu
 * or Hledej is used, as both depend on it.
 */
#include "frame/pickers/QZ_U_SYS07.h"
#include "core/Cisla.h"

#include "core/Money.h"
#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/HlavniOkno.h"
#include "frame/messages/Zpravy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QLineEdit>

namespace
{
const QString ChybaPrehledu = QStringLiteral("ERR4605");
// The list whose rows with an empty obsah are left out, both from the search and from the grid.
constexpr int SkupinyOpravneni = 13;

// The ending goes after "Přehled "; a number without a case here gives an empty one and the title
// stays bare.
QString koncovkaTitulku(int ciselnik)
{
    switch (ciselnik) {
    case 1:
        return QStringLiteral("středisek");
    case 2:
        return QStringLiteral("daní");
    case 3:
        return QStringLiteral("měrných jednotek");
    case 4:
        return QStringLiteral("účtů zásob");
    case 7:
        return QStringLiteral("bankovních spojení");
    case 9:
        return QStringLiteral("pohybů");
    case 12:
        return QStringLiteral("uživatelů");
    case 13:
        return QStringLiteral("skupin");
    case 14:
        return QStringLiteral("oprávnění");
    case 15:
        return QStringLiteral("dokumentů");
    case 21:
        return QStringLiteral("dřevin");
    case 22:
        return QStringLiteral("druhů řeziva");
    case 23:
        return QStringLiteral("jakosti řeziva");
    default:
        return {};
    }
}
} // namespace

TQZ_F_SYS07::TQZ_F_SYS07(QWidget *parent) : VyberOkno(parent)
{
    EditKODN = new TWqCurrencyEdit(this);
    EditKODZ = new TWqEdit(this);
    EditKODF = new TWqCurrencyEdit(this);
    EditKODF->setDecimals(2);
    EditOBSAH = new TWqEdit(this);
    EditOBSAH->setMaxLength(30);
    ButtonNastavKod = new QPushButton(QStringLiteral("Nastav"), this);
    ButtonNastavKod->setAutoDefault(false);
    ButtonNastavObsah = new QPushButton(QStringLiteral("Nastav"), this);
    ButtonNastavObsah->setAutoDefault(false);
    layoutVYBER()->addWidget(new QLabel(QStringLiteral("Kód:"), this));
    // All three code edits share one place in the row, and Priprav shows just one of them. The
    // lambdas ask editKodu when they run, so they follow the current list's type. Enter reaches
    // them because these edits are not registered with enterDoMrizky.
    for (QLineEdit *edit : {static_cast<QLineEdit *>(EditKODN), static_cast<QLineEdit *>(EditKODZ),
                            static_cast<QLineEdit *>(EditKODF)}) {
        layoutVYBER()->addWidget(edit);
        connect(edit, &QLineEdit::returnPressed, this,
                [this] { Hledej(QStringLiteral("kod"), editKodu()->text()); });
    }
    layoutVYBER()->addWidget(ButtonNastavKod);
    layoutVYBER()->addWidget(new QLabel(QStringLiteral("Obsah:"), this));
    layoutVYBER()->addWidget(EditOBSAH);
    layoutVYBER()->addWidget(ButtonNastavObsah);
    connect(ButtonNastavKod, &QPushButton::clicked, this,
            [this] { Hledej(QStringLiteral("kod"), editKodu()->text()); });
    connect(ButtonNastavObsah, &QPushButton::clicked, this,
            [this] { Hledej(QStringLiteral("obsah"), EditOBSAH->text()); });
    connect(EditOBSAH, &QLineEdit::returnPressed, this,
            [this] { Hledej(QStringLiteral("obsah"), EditOBSAH->text()); });
}

// N and F select the two numeric edits; every other type uses the text edit.
QLineEdit *TQZ_F_SYS07::editKodu() const
{
    if (Popis.typ == QLatin1String("N"))
        return EditKODN;
    if (Popis.typ == QLatin1String("F"))
        return EditKODF;
    return EditKODZ;
}

bool TQZ_F_SYS07::Priprav()
{
    const QString koncovka = koncovkaTitulku(Ciselnik);
    setWindowTitle(koncovka.isEmpty() ? QStringLiteral("Přehled ") : QStringLiteral("Přehled ") + koncovka);
    try {
        Popis = PopisCiselniku::nacti(TQZ_F_DATA::instance().Connection(), Ciselnik);
    } catch (const VelorError &chyba) {
        // Without a description neither the table nor the code type is known, so the caller must
        // not open the window.
        ukazChybuOperace(ChybaPrehledu, chyba);
        return false;
    }
    // The window is reused, so the edit shown for the previous list has to be hidden again.
    EditKODN->hide();
    EditKODZ->hide();
    EditKODF->hide();
    EditKODN->setCelaCisla(true);
    QLineEdit *pole = editKodu();
    // A minimum and maximum that are both 0 mean that the list sets no range.
    if (Popis.typ == QLatin1String("N") && (Popis.min != 0 || Popis.max != 0)) {
        EditKODN->setCelaCisla(false);
        EditKODN->setRange(Money::fromWhole(Popis.min), Money::fromWhole(Popis.max));
    }
    if (Popis.delka > 0) {
        if (pole == EditKODZ)
            EditKODZ->setMaxLength(Popis.delka);
        else
            static_cast<TWqCurrencyEdit *>(pole)->setMaxCharacters(Popis.delka);
    }
    pole->setText(Kod);
    pole->show();
    // Drops the result of the previous use, which would otherwise survive a cancelled one.
    Vysledek.clear();
    Hledej(QStringLiteral("kod"), Kod);
    return true;
}

// Sorts the list by sloupec and stands on the first row whose value is not below hodnota. With
// codes 10, 20, 30 a search for 15 finds 20, while 40 finds nothing and falls back to 10. The
// column name becomes part of the query text, so callers pass only the fixed names "kod" and
// "obsah".
void TQZ_F_SYS07::Hledej(const QString &sloupec, const QString &hodnota)
{
    const QString tabulka = Popis.tabulka;
    const bool jenSNazvem = Ciselnik == SkupinyOpravneni;
    const QString sNazvem = QStringLiteral("obsah <> ''");
    try {
        const QVariant mez = sloupec == QLatin1String("obsah") ? QVariant(hodnota) : Popis.hodnotaKodu(hodnota);
        // The id decides between equal values, so the same search gives the same row each time.
        const QString razeni = QStringLiteral(" order by ") + sloupec + QStringLiteral(", id limit 1");
        QVariant id = Sql::value(TQZ_F_DATA::instance().Connection(),
                                 QStringLiteral("select id from ") + tabulka + QStringLiteral(" where ") + sloupec +
                                     QStringLiteral(" >= ?") +
                                     (jenSNazvem ? QStringLiteral(" and ") + sNazvem : QString()) + razeni,
                                 {mez});
        if (!id.isValid())
            id = Sql::value(TQZ_F_DATA::instance().Connection(),
                            QStringLiteral("select id from ") + tabulka +
                                (jenSNazvem ? QStringLiteral(" where ") + sNazvem : QString()) + razeni);
        DotazSeznamu dotaz;
        dotaz.tabulka = tabulka;
        dotaz.sloupce = {
            {QStringLiteral("kod"), QStringLiteral("Kód"), zarovnaniHodnot(Popis.typ != QLatin1String("Z")),
             [popis = Popis](const QVariant &kod) { return popis.textKodu(kod); }},
            {QStringLiteral("obsah"), QStringLiteral("Obsah"), Qt::AlignLeft | Qt::AlignVCenter, {}}};
        // The same condition as in the search, so that the id found is not filtered out of the
        // grid.
        if (jenSNazvem)
            dotaz.podminka = {sNazvem, {}};
        dotaz.razeni = {sloupec};
        m_ovladaniVypnuto = true;
        model().nastavDotaz(TQZ_F_DATA::instance().Connection(), dotaz);
        DBGridSeznam->setColumnWidth(0, 100);
        DBGridSeznam->setColumnWidth(1, 510);
        const bool radky = model().rowCount() > 0;
        ButtonNastavKod->setEnabled(radky);
        ButtonNastavObsah->setEnabled(radky);
        ButtonPrevzeti->setEnabled(radky);
        // The first row is the starting point and stays current if the id found is not in the
        // model.
        if (radky)
            prejdiNaRadek(0);
        if (id.isValid()) {
            const int radek = model().radekId(id.toLongLong());
            if (radek >= 0)
                prejdiNaRadek(radek);
            DBGridSeznam->setFocus();
        }
        m_ovladaniVypnuto = false;
    } catch (const VelorError &chyba) {
        // Has to be cleared here as well, since the exception skips the line above.
        m_ovladaniVypnuto = false;
        ukazChybuOperace(ChybaPrehledu, chyba);
    }
    // Replaces the searched text with the values of the row reached: after typing 15 and finding
    // 20, the edit shows 20.
    vyplnPole();
}

QString TQZ_F_SYS07::kodRadku(int radek) const
{
    return Popis.textKodu(model().hodnota(radek, QStringLiteral("kod")));
}

void TQZ_F_SYS07::vyplnPole()
{
    const int radek = aktualniRadek();
    // With no current row the edits keep what the user typed.
    if (radek < 0)
        return;
    const QString kod = kodRadku(radek);
    if (editKodu() == EditKODF) {
        // The code is parsed back into a number for this edit; a text that does not parse leaves
        // its value unchanged.
        if (const std::optional<Money> cislo = CzechNumberText::parse(kod))
            EditKODF->setValue(*cislo);
    } else {
        editKodu()->setText(kod);
    }
    EditOBSAH->setText(model().hodnota(radek, QStringLiteral("obsah")).toString().trimmed());
}

// Takes the text of the edit and ignores the row, which is right only after vyplnPole has copied
// the current row there.
QString TQZ_F_SYS07::klicRadku(int) const
{
    return editKodu()->text();
}

void TQZ_F_SYS07::Prevezmi()
{
    if (aktualniRadek() < 0)
        return;
    // Brings the edits back to the current row, as the user may have moved or typed since the last
    // search. Kod and the key taken by the base method then hold the same text.
    vyplnPole();
    Kod = editKodu()->text();
    VyberOkno::Prevezmi();
}

// Clears only the edits. Kod keeps the code the window was opened with, and that is what
// VyberZCiselniku returns after a cancel.
void TQZ_F_SYS07::reject()
{
    EditKODN->clear();
    EditKODZ->clear();
    EditKODF->clear();
    VyberOkno::reject();
}

void TQZ_F_SYS07::znakDoHledani(QChar znak)
{
    if (editKodu() == EditKODZ)
        ZnakDoEditu(*EditKODZ, znak);
    else
        ZnakDoCiselnehoEditu(*static_cast<TWqCurrencyEdit *>(editKodu()), znak);
}

// Returns the chosen code, or kod itself when the window is cancelled or the list's description
// fails to load.
QString VyberZCiselniku(int ciselnik, const QString &kod)
{
    // Made on first use and kept for the rest of the run.
    static QPointer<TQZ_F_SYS07> okno;
    // The main window owns the dialog; should it be destroyed along with its parent, QPointer
    // turns null and the next call makes a new one.
    if (!okno)
        okno = new TQZ_F_SYS07(HlavniOkno());
    okno->Ciselnik = ciselnik;
    okno->Kod = kod;
    if (okno->Priprav())
        okno->exec();
    return okno->Kod;
}
