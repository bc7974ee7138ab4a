/*
 * Runs the list window and the detail form for the rows of the report menu. Rows are sorted and
 * searched by the order of their group, not by a code, so the window fills its key itself. The
 * form reads the current row even when a new one is wanted and then adapts it. Its two check boxes
 * bypass zEditoru and go to the write as separate arguments.
 */
#include "masterdata/CIS/QZ_U_CIS17.h"

#include "db/Tabulky.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "masterdata/logic/PravidlaSestav.h"

#include <QCheckBox>

namespace
{
// Turns a stored flag into a word for the grid; PriznakZapnut decides here just as it does for the
// check boxes in NactiVetu.
QString priznak(const QVariant &hodnota)
{
    return PriznakZapnut(hodnota.toString()) ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

TQZ_F_CIS17::TQZ_F_CIS17(QWidget *parent) : OknoCiselniku(parent, QStringLiteral("CIS17"))
{
    Klic.Init();
    EditKOD = TWqCurrencyEdit::CeleCislo(PanelVYBER, 6);
    pridejHledani(QStringLiteral("Pořadí skupiny:"), EditKOD);
    Detail = new TQZ_F_CIS17D(this);
    pridejDetail(Detail);
}

DotazSeznamu TQZ_F_CIS17::dotazSeznamu() const
{
    const Qt::Alignment vlevo = Qt::AlignLeft | Qt::AlignVCenter;
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis17;
    // The field names serve as column titles too, so one name is enough to describe a column.
    for (const char *pole :
         {"id", "skupina", "kod", "nazev", "expand", "volani", "por_skup", "por_det", "zapnuto"}) {
        const QString nazev = QString::fromLatin1(pole);
        const bool jePriznak = nazev == QLatin1String("expand") || nazev == QLatin1String("zapnuto");
        // The empty std::function gives both branches of the conditional a common type, which a
        // bare {} could not do. Columns other than expand and zapnuto thus get no formatter.
        dotaz.sloupce.push_back(
            {nazev, nazev, vlevo, jePriznak ? priznak : std::function<QString(const QVariant &)>()});
    }
    dotaz.razeni = {QStringLiteral("por_skup"), QStringLiteral("por_det")};
    return dotaz;
}

void TQZ_F_CIS17::nactiKlic(int radek)
{
    // A negative row means that no row is current, and the key is reset.
    if (radek < 0) {
        Klic.Init();
    } else {
        Klic.id = model().idRadku(radek);
        Klic.por_skup = model().hodnota(radek, QStringLiteral("por_skup")).toInt();
        Klic.por_det = model().hodnota(radek, QStringLiteral("por_det")).toInt();
        Klic.skupina = model().hodnota(radek, QStringLiteral("skupina")).toString().trimmed();
        Klic.nazev = model().hodnota(radek, QStringLiteral("nazev")).toString().trimmed();
    }
    // Runs in both cases, so the search field follows the group order of the current row and shows
    // the reset key when there is none.
    EditKOD->setText(QString::number(Klic.por_skup));
}

void TQZ_F_CIS17::najdiKlic()
{
    // The order inside the group decides between rows of one group. With the pairs 10/1, 20/2 and
    // 20/1 of group order and order in group, typing 20 puts 20/1 first.
    Klic.Najdi({QStringLiteral(" where por_skup >= ?"), {EditKOD->asInteger()}},
               QStringLiteral(" order by por_skup, por_det, id"));
}

TQZ_F_CIS17D::TQZ_F_CIS17D(TQZ_F_CIS17 *seznam) : DetailCiselniku(seznam), m_seznam(seznam)
{
    setWindowTitle(QStringLiteral("Číselník sestav"));
    // The group takes what cis17.skupina holds.
    E_Skupina = TWqEdit::Textove(this, 20);
    E_Por_skup = TWqCurrencyEdit::CeleCislo(this, 9);
    E_Kod = TWqEdit::Textove(this, 20);
    E_Nazev = TWqEdit::Textove(this, 50);
    E_Por_Det = TWqCurrencyEdit::CeleCislo(this, 9);
    E_Volani = TWqEdit::Textove(this, 20);
    CB_Expand = new QCheckBox(QStringLiteral("Rozbalit skupinu"), this);
    CB_Zapnuto = new QCheckBox(QStringLiteral("Zobrazovat"), this);
    pridejRadek(QStringLiteral("Skupina"), E_Skupina);
    pridejRadek(QStringLiteral("Pořadí skupiny"), E_Por_skup);
    pridejRadek(QStringLiteral("Kód sestavy"), E_Kod);
    pridejRadek(QStringLiteral("Název sestavy, n. skupiny"), E_Nazev);
    pridejRadek(QStringLiteral("Pořadí ve skupině"), E_Por_Det);
    pridejRadek(QStringLiteral("Volání"), E_Volani);
    pridejRadek(QString(), CB_Expand);
    pridejRadek(QString(), CB_Zapnuto);
    // Every field is editable alike; only a change of the group asks on leaving.
    m_ostatni << E_Skupina << E_Por_skup << E_Kod << E_Nazev << E_Por_Det << E_Volani;
    connect(E_Skupina, &QLineEdit::textChanged, this, &DetailOkno::AZmena);
    // Keys for the fields that proverVetu can be pointed to; E_Por_Det, E_Volani and the check
    // boxes have none.
    m_editory = {{PoleSestavy::Skupina, E_Skupina},
                 {PoleSestavy::PorSkup, E_Por_skup},
                 {PoleSestavy::Nazev, E_Nazev},
                 {PoleSestavy::Kod, E_Kod}};
}

QString TQZ_F_CIS17D::titulekDetailu() const
{
    return QStringLiteral("Detail číselníku 17 - Seznam sestav - ") + slovoRezimu();
}

void TQZ_F_CIS17D::NactiVetu()
{
    // The read comes first in every mode, because PripravNovouSestavu works on the loaded row and
    // would otherwise have nothing to start from.
    Veta.Nacti(m_seznam->Klic.id);
    if (Akce == AkceNew)
        PripravNovouSestavu(Veta);
    E_Skupina->setText(Veta.skupina);
    E_Por_skup->setText(Veta.por_skup);
    E_Kod->setText(Veta.kod);
    E_Nazev->setText(Veta.nazev);
    E_Por_Det->setText(Veta.por_det);
    E_Volani->setText(Veta.volani);
    CB_Expand->setChecked(PriznakZapnut(Veta.expand));
    CB_Zapnuto->setChecked(PriznakZapnut(Veta.zapnuto));
}

void TQZ_F_CIS17D::NastavRezim()
{
    const bool zapis = Akce != AkceDetail;
    CB_Expand->setEnabled(zapis);
    CB_Zapnuto->setEnabled(zapis);
    DetailOkno::NastavRezim();
    // The focus is set after the base class has switched the mode, so nothing done there can move
    // it away again.
    if (zapis)
        E_Skupina->setFocus();
}

TCiselnik17 TQZ_F_CIS17D::zEditoru() const
{
    // The two check boxes are not read here: expand and zapnuto keep their loaded values in the
    // copy, and so the check sees those and not the ticks.
    TCiselnik17 veta = Veta;
    veta.skupina = E_Skupina->text();
    veta.por_skup = E_Por_skup->text();
    veta.kod = E_Kod->text();
    veta.nazev = E_Nazev->text();
    veta.por_det = E_Por_Det->text();
    veta.volani = E_Volani->text();
    return veta;
}

bool TQZ_F_CIS17D::KontrolaVety()
{
    // Unlike the write, the check is not told the action, so it treats new and changed rows alike.
    return proverVetu([this] { return KontrolaVetyCis17(zEditoru()); }, m_editory);
}

bool TQZ_F_CIS17D::zapisVetu()
{
    Veta = zEditoru();
    // The ticks travel beside the record, since zEditoru leaves them out. The id is taken from
    // Veta only after this call.
    UlozVetuCis17(Veta, CB_Expand->isChecked(), CB_Zapnuto->isChecked(), Akce);
    m_seznam->Klic.id = Veta.id.toLongLong();
    return true;
}
