/*
 * Runs the list window and the detail form for documents, each with nine on/off flags. The window
 * finds a document by its code and keeps it in Klic; the form loads it by id into Veta. The flags
 * are handled in loops that pair each check box with a record member by position in Priznaky, both
 * when filling the form and when collecting it. Checking and writing both work on the record that
 * zEditoru puts together.
 */
#include "masterdata/CIS/QZ_U_CIS15.h"

#include "db/Tabulky.h"
#include "frame/controls/TWqEdit.h"
#include "masterdata/logic/PravidlaDokumentu.h"

#include <QCheckBox>

namespace
{
// The flags of a row in the order of their check boxes.
constexpr std::array<QString TCiselnik15::*, 9> Priznaky{
    &TCiselnik15::p1, &TCiselnik15::p2, &TCiselnik15::p3, &TCiselnik15::p4, &TCiselnik15::p5,
    &TCiselnik15::p6, &TCiselnik15::p7, &TCiselnik15::p8, &TCiselnik15::p9};
} // namespace

TQZ_F_CIS15::TQZ_F_CIS15(QWidget *parent) : OknoCiselniku(parent, QStringLiteral("CIS15"))
{
    Klic.Init();
    EditKOD = new TWqEdit(PanelVYBER);
    EditKOD->setVelkaPismena(true);
    // The same limit as the code field in the detail form, so a full code can be typed into the
    // search.
    EditKOD->setMaxLength(30);
    pridejHledani(QStringLiteral("Dokument:"), EditKOD);
    Detail = new TQZ_F_CIS15D(this);
    pridejDetail(Detail);
}

DotazSeznamu TQZ_F_CIS15::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis15;
    dotaz.sloupce = {{QStringLiteral("kod"), QStringLiteral("Dokument"), vlevo, {}},
                     {QStringLiteral("obsah"), QStringLiteral("Název"), vlevo, {}},
                     {QStringLiteral("soubor"), QStringLiteral("Soubor"), vlevo, {}},
                     {QStringLiteral("p1"), QStringLiteral("Zapnuto"), Qt::AlignCenter, {}},
                     {QStringLiteral("p2"), QStringLiteral("Zálohovat"), Qt::AlignCenter, {}},
                     {QStringLiteral("p3"), QStringLiteral("Fakturace"), Qt::AlignCenter, {}},
                     {QStringLiteral("p4"), QStringLiteral("Opis pol.zakázky"), vlevo, {}},
                     {QStringLiteral("p5"), QStringLiteral("Nabídka"), vlevo, {}},
                     {QStringLiteral("p6"), QStringLiteral("Objednávka"), vlevo, {}},
                     {QStringLiteral("p7"), QStringLiteral("Upomínka"), vlevo, {}},
                     {QStringLiteral("p8"), QStringLiteral("Protokoly"), vlevo, {}},
                     {QStringLiteral("p8_typprotokolu"), QStringLiteral("Typ prot."), vlevo, {}},
                     {QStringLiteral("p9"), QStringLiteral("P9"), vlevo, {}}};
    dotaz.razeni = {QStringLiteral("kod")};
    return dotaz;
}

void TQZ_F_CIS15::najdiKlic()
{
    // Rows with a code below the typed text are left out and the rest are sorted by code: with FAK
    // and NAB stored, typing G puts NAB first. Equal codes follow their id.
    Klic.Najdi({QStringLiteral(" where kod >= ?"), {EditKOD->text()}}, QStringLiteral(" order by kod, id"));
}

TQZ_F_CIS15D::TQZ_F_CIS15D(TQZ_F_CIS15 *seznam) : DetailCiselniku(seznam), m_seznam(seznam)
{
    setWindowTitle(QStringLiteral("Číselník dokumentů"));
    EditKOD = pridejTextovyRadek(QStringLiteral("Dokument:"), 30, true);
    EditOBSAH = pridejTextovyRadek(QStringLiteral("Název"), 50);
    EditSOUBOR = pridejTextovyRadek(QStringLiteral("Soubor:"), 30);
    const QString popisky[] = {QStringLiteral("zapnuto"),   QStringLiteral("zálohování dokumentu"),
                               QStringLiteral("Fakturace"), QStringLiteral("Opis pol.zakázky"),
                               QStringLiteral("Nabídka"),   QStringLiteral("Objednávka"),
                               QStringLiteral("Upomínka"),  QStringLiteral("Protokoly"),
                               QStringLiteral("P9")};
    // The position ties together the label, the box and the entry in Priznaky. Position 0 is
    // "zapnuto" and p1, position 7 is "Protokoly" and p8. A label moved alone would make its box
    // set a different flag, so the lists must keep the same order and length.
    for (size_t i = 0; i < CheckBoxP.size(); ++i) {
        CheckBoxP[i] = new QCheckBox(popisky[i], this);
        pridejRadek(QString(), CheckBoxP[i]);
        // Check boxes are not passed to pridejEditor, so each one reports its change to AZmena by
        // this connection.
        connect(CheckBoxP[i], &QCheckBox::toggled, this, &DetailOkno::AZmena);
    }
    // The protocol type is typed freely (a code of list 26; empty: every type).
    EditP8_TypProtokolu = pridejTextovyRadek(QStringLiteral("Typ protokolu:"), 2);
    pridejKlicovyEditor(EditKOD);
    for (TWqEdit *edit : {EditOBSAH, EditSOUBOR, EditP8_TypProtokolu})
        pridejEditor(edit);
    // Only these three fields have a key for proverVetu; the flags and the protocol type have
    // none.
    m_editory = {{PoleDokumentu::Kod, EditKOD},
                 {PoleDokumentu::Obsah, EditOBSAH},
                 {PoleDokumentu::Soubor, EditSOUBOR}};
}

QString TQZ_F_CIS15D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku 15 - Dokumenty - ") + slovoRezimu();
}

void TQZ_F_CIS15D::NactiVetu()
{
    // A new document starts from an initialised record; otherwise Klic in the window must already
    // hold the id of the row to read.
    if (Akce == AkceNew)
        Veta.Init();
    else
        Veta.Nacti(m_seznam->Klic.id);
    EditKOD->setText(Veta.kod);
    EditOBSAH->setText(Veta.obsah);
    EditSOUBOR->setText(Veta.soubor);
    // Priznaky[i] is a pointer to a member, so this reads p1 for i = 0 and p9 for i = 8. Anything
    // but blanks ticks the box.
    for (size_t i = 0; i < CheckBoxP.size(); ++i)
        CheckBoxP[i]->setChecked(!(Veta.*Priznaky[i]).trimmed().isEmpty());
    EditP8_TypProtokolu->setText(Veta.p8_typProtokolu);
}

void TQZ_F_CIS15D::NastavRezim()
{
    // The boxes can be changed in every mode but the detail; the base class is then left to switch
    // the rest of the form.
    for (QCheckBox *box : CheckBoxP)
        box->setEnabled(Akce != AkceDetail);
    DetailOkno::NastavRezim();
}

TCiselnik15 TQZ_F_CIS15D::zEditoru() const
{
    // Works on a copy, so the id survives and a failed check leaves Veta as it was loaded.
    TCiselnik15 veta = Veta;
    veta.kod = EditKOD->text();
    veta.obsah = EditOBSAH->text();
    veta.soubor = EditSOUBOR->text();
    // Writes the flags back by the same positions that NactiVetu reads. Whatever mark was stored
    // before, a ticked box gives "X".
    for (size_t i = 0; i < CheckBoxP.size(); ++i)
        veta.*Priznaky[i] = CheckBoxP[i]->isChecked() ? QStringLiteral("X") : QString();
    veta.p8_typProtokolu = EditP8_TypProtokolu->text();
    return veta;
}

bool TQZ_F_CIS15D::KontrolaVety()
{
    return proverVetu([this] { return KontrolaVetyCis15(Akce, zEditoru()); }, m_editory);
}

bool TQZ_F_CIS15D::zapisVetu()
{
    // Veta takes over the editors before storing, and its id is read after storing, so the window
    // receives the id of the row just written.
    Veta = zEditoru();
    UlozVetuCis15(Veta, Akce);
    m_seznam->Klic.id = Veta.id.toLongLong();
    return true;
}
