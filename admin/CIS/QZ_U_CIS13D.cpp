/*
 * Edits one permission group together with its list of permissions. NactiVetu fills m_polozky and
 * the editors, Pridat and Odebrat change only that list in memory, and zapisVetu hands the record
 * and the list to UlozSkupinu together. The grid is a copy of m_polozky in the same order, so a
 * grid row number is also an index into the vector; a change of the vector must be followed by
 * naplnMrizku.
 */
#include "admin/CIS/QZ_U_CIS13D.h"

#include "admin/logic/PravidlaOpravneni.h"
#include "admin/CIS/QZ_U_CIS13.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/VstupyFrame.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

TQZ_F_CIS13D::TQZ_F_CIS13D(TQZ_F_CIS13 *seznam) : DetailCiselniku(seznam), m_seznam(seznam)
{
    setWindowTitle(QStringLiteral("Číselník skupin oprávnění"));
    EditKOD = pridejTextovyRadek(QStringLiteral("Skupina:"), 20);
    EditOBSAH = pridejTextovyRadek(QStringLiteral("Popis:"), 50);
    pridejKlicovyEditor(EditKOD);
    pridejEditor(EditOBSAH);

    // The four columns follow the order in which naplnMrizku puts the texts into a row.
    MemoryData = new QStandardItemModel(0, 4, this);
    MemoryData->setHorizontalHeaderLabels({QStringLiteral("Oprávnění"), QStringLiteral("Popis"),
                                           QStringLiteral("DATUM"), QStringLiteral("UZIV")});
    DBGridOpravneni = new TWqDBGrid(this);
    DBGridOpravneni->NastavSeznam(MemoryData);
    ButtonPridat = new QPushButton(QStringLiteral("Přidat"), this);
    ButtonPridat->setAutoDefault(false);
    ButtonOdebrat = new QPushButton(QStringLiteral("Odebrat"), this);
    ButtonOdebrat->setAutoDefault(false);
    connect(ButtonPridat, &QPushButton::clicked, this, &TQZ_F_CIS13D::Pridat);
    connect(ButtonOdebrat, &QPushButton::clicked, this, &TQZ_F_CIS13D::Odebrat);

    auto *panel = new QWidget(this);
    auto *tlacitka = new QVBoxLayout;
    tlacitka->addWidget(ButtonPridat);
    tlacitka->addWidget(ButtonOdebrat);
    tlacitka->addStretch(1);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DBGridOpravneni, 1);
    layout->addLayout(tlacitka);
    pridejRadek(QString(), panel);

    // The list of permissions has no editor of its own, so the add button stands for it when the
    // check reports an error there.
    m_editory = {
        {PoleSkupiny::Kod, EditKOD}, {PoleSkupiny::Obsah, EditOBSAH}, {PoleSkupiny::Opravneni, ButtonPridat}};
    resize(560, 420);
}

QString TQZ_F_CIS13D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku 13 - Skupiny - ") + slovoRezimu();
}

void TQZ_F_CIS13D::NactiVetu()
{
    // A new group does not go through Nacti, so the permissions of the group shown before have to
    // be emptied here.
    m_polozky.clear();
    if (Akce == AkceNew)
        Veta.Init();
    else
        Veta.Nacti(m_seznam->Klic.kod, m_polozky);
    EditKOD->setText(Veta.kod);
    EditOBSAH->setText(Veta.obsah);
    naplnMrizku();
}

void TQZ_F_CIS13D::NastavRezim()
{
    // The base sets its mode first; the two list buttons are then set on top of it. Removing also
    // needs at least one permission in the list.
    DetailOkno::NastavRezim();
    ButtonPridat->setEnabled(upravuje());
    ButtonOdebrat->setEnabled(upravuje() && !m_polozky.empty());
}

void TQZ_F_CIS13D::naplnMrizku()
{
    // Rows are rebuilt from nothing, which loses the current row. The first row becomes current,
    // and callers that want another one move there afterwards.
    MemoryData->removeRows(0, MemoryData->rowCount());
    for (const TOpravneniSkupiny &polozka : m_polozky) {
        QList<QStandardItem *> radek;
        for (const QString &text : {polozka.opravneni, polozka.popis, polozka.datum, polozka.uziv})
            radek << new QStandardItem(text);
        MemoryData->appendRow(radek);
    }
    if (!m_polozky.empty())
        DBGridOpravneni->setCurrentIndex(MemoryData->index(0, 0));
}

int TQZ_F_CIS13D::aktualniRadek() const
{
    // Gives -1 when the grid has no current row, which callers must test before indexing
    // m_polozky.
    const QModelIndex index = DBGridOpravneni->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void TQZ_F_CIS13D::prejdiNa(const QString &opravneni)
{
    // A permission that is not in the list leaves the current row as it was.
    for (size_t i = 0; i < m_polozky.size(); ++i)
        if (m_polozky[i].opravneni == opravneni)
            DBGridOpravneni->setCurrentIndex(MemoryData->index(static_cast<int>(i), 0));
}

void TQZ_F_CIS13D::Pridat()
{
    if (!upravuje())
        return;
    StatusBar->SkryjChybu();
    // The lookup is a registered function and may be absent; the button then does nothing.
    const auto &vyber = VstupyFrame::Vybery::Ciselnik.funkce();
    if (!vyber)
        return;
    const int radek = aktualniRadek();
    // The lookup opens at the current permission, or with an empty code when the list has no
    // current row. An empty answer means that nothing was chosen.
    const QString kod =
        vyber(CiselnikOpravneni, radek < 0 ? QString() : m_polozky[radek].opravneni).trimmed();
    if (kod.isEmpty())
        return;
    try {
        // Both the reading of the description and the adding are inside the try, so a failure
        // leaves the grid and the change flag untouched.
        const QString popis = HodnotaCiselniku(CiselnikOpravneni, kod, QString(), true);
        switch (PridejOpravneni(m_polozky, kod, popis)) {
        // A permission already listed is passed over silently, while a forbidden combination is
        // explained in the status bar. Neither counts as a change.
        case PridaniOpravneni::UzJeVSeznamu:
            return;
        case PridaniOpravneni::NelzeKombinovat:
            StatusBar->ZobrazChybu(ChybaKombinace);
            return;
        case PridaniOpravneni::Pridano:
            break;
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
        return;
    }
    naplnMrizku();
    prejdiNa(kod);
    // The list now has a row for certain, and NastavRezim does not run again to enable the button.
    ButtonOdebrat->setEnabled(true);
    // The permissions are not typed into an editor, so the change has to be marked by hand.
    zmena = 1;
}

void TQZ_F_CIS13D::Odebrat()
{
    const int radek = aktualniRadek();
    if (!upravuje() || radek < 0)
        return;
    // This reference points into the vector and must not be used after the erase below.
    const TOpravneniSkupiny &polozka = m_polozky[radek];
    const ZpravaOkna otazka{QStringLiteral("Odebírání oprávnění"),
                            QStringLiteral("Chcete opravdu odebrat oprávnění: \n") + polozka.opravneni +
                                QStringLiteral("\n\n") + polozka.popis + QStringLiteral(" ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) != QMessageBox::Yes)
        return;
    m_polozky.erase(m_polozky.begin() + radek);
    naplnMrizku();
    // Keeps the position near the removed row. With three rows, removing row 1 leaves row 1
    // current, which is the former row 2; removing row 2 gives min(2, 1) = 1, the new last row.
    if (!m_polozky.empty())
        DBGridOpravneni->setCurrentIndex(MemoryData->index(std::min<int>(radek, m_polozky.size() - 1), 0));
    ButtonOdebrat->setEnabled(!m_polozky.empty());
    zmena = 1;
}

TCiselnik13 TQZ_F_CIS13D::zEditoru() const
{
    // Starting from Veta keeps the fields that have no editor, such as the id.
    TCiselnik13 veta = Veta;
    veta.kod = EditKOD->text();
    veta.obsah = EditOBSAH->text();
    return veta;
}

bool TQZ_F_CIS13D::KontrolaVety()
{
    return proverVetu(
        [this] {
            // The check may rewrite the record, so it gets a local copy. Its name goes back to the
            // editor because zapisVetu reads the editors again and would otherwise save the text
            // as typed.
            TCiselnik13 veta = zEditoru();
            const ChybaSkupiny vysledek = KontrolaVetyCis13(Akce, veta, m_polozky);
            // A range of centres is kept in its normalised form.
            if (!vysledek)
                EditOBSAH->setText(veta.obsah);
            return vysledek;
        },
        m_editory);
}

bool TQZ_F_CIS13D::zapisVetu()
{
    Veta = zEditoru();
    UlozSkupinu(Veta, m_polozky, Akce);
    // The list's key takes the id the record has after saving, so that the list can refer to the
    // saved group.
    m_seznam->Klic.id = Veta.id.toLongLong();
    return true;
}
