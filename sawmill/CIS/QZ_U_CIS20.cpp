/*
 * Supplies the sawmill product list with its query, column widths, current record, search and
 * detail window, while SawmillList drives the rest. The position handed between list, search and
 * detail is the order code kod, not the row id. NastavPozici turns that code into the id of its
 * first row before the base class places the list. The four product change columns are computed
 * from the one packed number zmvyrobek.
 */
#include "sawmill/CIS/QZ_U_CIS20.h"

#include "core/VelorError.h"
#include "db/Tabulky.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/Zpravy.h"
#include "sawmill/CIS/QZ_U_CIS20D.h"
#include "sawmill/logic/ProductChange.h"
#include "sawmill/logic/ProductRules.h"

namespace
{
// One of the four columns of the product change, read from the packed rule.
SloupecSeznamu sloupecZmeny(const QString &pole, const QString &titulek,
                            std::optional<int> ProductChangeColumns::*cast)
{
    SloupecSeznamu sloupec{pole, titulek, zarovnaniHodnot(true), {}, {}};
    // The pointer to member lets one function serve all four columns. It is captured by value
    // because the lambda runs after this function has returned.
    sloupec.vypocet = [cast](const std::function<QVariant(const QString &)> &hodnota) {
        const std::optional<int> cislo =
            productChangeColumns(hodnota(QStringLiteral("zmvyrobek")).toInt()).*cast;
        // A part without a value is shown as an empty cell, not as 0.
        return cislo ? QString::number(*cislo) : QString();
    };
    return sloupec;
}
} // namespace

TQZ_F_CIS20::TQZ_F_CIS20(QWidget *parent) : SawmillList(parent, QStringLiteral("CIS20"))
{
    EditKOD = new TWqEdit(PanelVYBER);
    EditKOD->setVelkaPismena(true);
    EditKOD->setMaxLength(6);
    pridejHledani(QStringLiteral("Výrobek:"), EditKOD);
    // The one detail window is made here and used again by each call of spustDetail.
    Detail = new TQZ_F_CIS20D(this);
    resize(1020, 520);
}

DotazSeznamu TQZ_F_CIS20::dotazSeznamu() const
{
    const Qt::Alignment vlevo = zarovnaniHodnot(false);
    const Qt::Alignment vpravo = zarovnaniHodnot(true);
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_cis20;
    dotaz.sloupce = {
        {QStringLiteral("kod"), QStringLiteral("Pořadí"), vpravo, {}, {}},
        {QStringLiteral("vyrobek"), QStringLiteral("Výrobek"), vpravo, {}, {}},
        {QStringLiteral("nazev"), QStringLiteral("Název"), vlevo, {}, {}},
        {QStringLiteral("tabrozm"), QStringLiteral("Tab.rozměrů"), vpravo, {}, {}},
        sloupecZmeny(QStringLiteral("zmvyr_poh"), QStringLiteral("Zm.výr.-pohyb"), &ProductChangeColumns::movement),
        sloupecZmeny(QStringLiteral("zmvyr_v1"), QStringLiteral("Z řádky"), &ProductChangeColumns::first),
        sloupecZmeny(QStringLiteral("zmvyr_v2"), QStringLiteral("Z řádky"), &ProductChangeColumns::second),
        sloupecZmeny(QStringLiteral("zmvyr_v3"), QStringLiteral("Z řádky"), &ProductChangeColumns::third),
        {QStringLiteral("bos"), QStringLiteral("Bok / Střed"), vlevo, {}, {}},
        {QStringLiteral("omit"), QStringLiteral("Omítaný/Neomítaný"), vlevo, {}, {}},
    };
    // This field has no column of its own but must be fetched: the computed columns and nactiKlic
    // both read it.
    dotaz.dalsiPole = {QStringLiteral("zmvyrobek")};
    // Several rows can share an order code, so the product number decides their order within it.
    dotaz.razeni = {QStringLiteral("kod"), QStringLiteral("vyrobek")};
    return dotaz;
}

std::vector<std::pair<QString, int>> TQZ_F_CIS20::sirkySloupcu() const
{
    // Widths are tied to columns by name, so the names must stay the same as in dotazSeznamu.
    return {{QStringLiteral("kod"), 60},       {QStringLiteral("vyrobek"), 70},   {QStringLiteral("nazev"), 230},
            {QStringLiteral("tabrozm"), 95},   {QStringLiteral("zmvyr_poh"), 100}, {QStringLiteral("zmvyr_v1"), 65},
            {QStringLiteral("zmvyr_v2"), 65},  {QStringLiteral("zmvyr_v3"), 65},  {QStringLiteral("bos"), 85},
            {QStringLiteral("omit"), 135}};
}

void TQZ_F_CIS20::nactiKlic(int radek)
{
    // The record is cleared first, so a negative row leaves it empty instead of holding the
    // previous row. The search field keeps its text in that case.
    Rec_Cis20 = TRec_Cis20();
    if (radek >= 0) {
        Rec_Cis20.id = static_cast<int>(model().idRadku(radek));
        Rec_Cis20.kod = model().hodnota(radek, QStringLiteral("kod")).toInt();
        Rec_Cis20.vyrobek = model().hodnota(radek, QStringLiteral("vyrobek")).toInt();
        Rec_Cis20.nazev = model().hodnota(radek, QStringLiteral("nazev")).toString();
        Rec_Cis20.tabRozm = model().hodnota(radek, QStringLiteral("tabrozm")).toInt();
        Rec_Cis20.zmvyrobek = model().hodnota(radek, QStringLiteral("zmvyrobek")).toInt();
        Rec_Cis20.BOS = model().hodnota(radek, QStringLiteral("bos")).toString();
        Rec_Cis20.omit = model().hodnota(radek, QStringLiteral("omit")).toString();
        EditKOD->setText(QString::number(Rec_Cis20.kod));
    }
}

void TQZ_F_CIS20::NastavPozici()
{
    // The list stands on the first row of the order code.
    if (Rec_Cis20.kod != 0) {
        // The id is looked up afresh from kod, because the search and the detail set only the
        // code. If the lookup throws, the error is shown, the id stays as it was and the base
        // class still positions the list.
        try {
            Rec_Cis20.id = static_cast<int>(PrvniRadekPoradiCis20(Rec_Cis20.kod));
        } catch (const VelorError &chyba) {
            ukazChybu(kodChyby(), chyba);
        }
    }
    SawmillList::NastavPozici();
}

void TQZ_F_CIS20::najdiKlic()
{
    bool cislo = false;
    const int kod = EditKOD->text().trimmed().toInt(&cislo);
    // Only the code is set; its row id is found later in NastavPozici. Text that is not a whole
    // number, or a code without a row, leaves the current record unchanged.
    if (cislo && PrvniRadekPoradiCis20(kod) != 0)
        Rec_Cis20.kod = kod;
}

qint64 TQZ_F_CIS20::poziceRadku(int radek) const
{
    // Must return the same kind of value that nastavPozici takes, which is the order code here.
    return model().hodnota(radek, QStringLiteral("kod")).toLongLong();
}

int TQZ_F_CIS20::spustDetail(TTypAkce akce, int radek, qint64 &kodCis)
{
    // The detail needs both keys: idCis picks the exact row to show, while kodCis carries the
    // position in and, after a save, the possibly changed code back out.
    Detail->kodCis = kodCis;
    Detail->idCis = radek < 0 ? 0 : model().idRadku(radek);
    const int navrat = Detail->SpustDetail(akce);
    kodCis = Detail->kodCis;
    return navrat;
}
