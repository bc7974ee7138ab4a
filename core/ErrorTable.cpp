#include "core/ErrorTable.h"

#include <array>

namespace {

// Texts of the codes ERR4601 to ERR4681, in order.
constexpr std::array<const char16_t *, 81> Texty = {
    u"Nelze pracovat s tabulkou ceníku!", // ERR4601
    u"Nelze pracovat s tabulkou partnerů!", // ERR4602
    u"Nepodařilo se zrušit partnera!", // ERR4603
    u"Nepodařilo se vytisknout kopii dodacího listu!", // ERR4604
    u"Nelze pracovat s tabulkou číselníků!", // ERR4605
    u"Nelze pracovat s tabulkou zakázek!", // ERR4606
    u"Nepodařilo se zapsat poznámku!", // ERR4607
    u"Nepodařilo se vytisknout poznámku!", // ERR4608
    u"Nepodařilo se vypočítat fakturu!", // ERR4609
    u"Nepodařilo se provést tisk!", // ERR4610
    u"Nepodařilo se zapsat dodací list!", // ERR4611
    u"Nelze pracovat s tabulkou dodacích listů!", // ERR4612
    u"Nepodařilo se zrušit dodací list!", // ERR4613
    u"Nelze pracovat s tabulkou skladu!", // ERR4614
    u"Nepodařilo se vytisknout příjemku na sklad!", // ERR4615
    u"Nepodařilo se zapsat příjemku na sklad!", // ERR4616
    u"Aplikace není kompletně nainstalována!\nNebude možné provádět funkce spojené s tiskem dokumentů.", // ERR4617
    u"Nelze pracovat s tabulkou pohybů!", // ERR4618
    u"Nelze pracovat s tabulkou ceníku!", // ERR4619
    u"Nelze pracovat s tabulkou číselníků!", // ERR4620
    u"Nelze pracovat s tabulkou číselníku bankovních spojení!", // ERR4621
    u"Nelze pracovat s tabulkou číselníku pohybů!", // ERR4622
    u"Nelze pracovat s tabulkou číselníku dokumentů!", // ERR4623
    u"Nelze pracovat s tabulkou číselníku oprávnění!", // ERR4624
    u"Nelze pracovat s tabulkou číselníku skupin oprávnění!", // ERR4625
    u"Nelze pracovat s tabulkou číselníku uživatelů!", // ERR4626
    u"Nepodařilo se zrušit uživatele!", // ERR4627
    u"Nelze pracovat s tabulkou číselníků!", // ERR4628
    u"Nepodařilo se otevřít dokument!", // ERR4629
    u"Nelze pracovat s tabulkou partnerů!", // ERR4630
    u"Nepodařilo se vytvořit sestavu!", // ERR4631
    u"Nepodařilo se vytvořit sestavu!", // ERR4632
    u"Nepodařilo se vytvořit sestavu!", // ERR4633
    u"Nepodařilo se vytvořit sestavu!", // ERR4634
    u"Nelze pracovat s tabulkou zakázek!", // ERR4635
    u"Nepodařilo se zrušit zakázku!", // ERR4636
    u"Nepodařilo se zapsat zakázku!", // ERR4637
    u"Nepodařilo se načíst položky k zakázce!", // ERR4638
    u"Nepodařilo se zkopírovat položky k zakázce!", // ERR4639
    u"Nepodařilo se vypočítat nabídku!", // ERR4640
    u"Nepodařilo se vytisknout nabídku!", // ERR4641
    u"Aplikace není kompletně nainstalována!\nNebude možné provádět funkce spojené s archivací.", // ERR4642
    u"Nepodařilo se vytvořit sestavu!", // ERR4643
    u"Nepodařilo se zapsat uživatele!", // ERR4644
    u"Nepodařilo se vytvořit sestavu!", // ERR4645
    u"Nepodařilo se vytvořit sestavu!", // ERR4646
    u"Nepodařilo se smazat uživatele z databáze!", // ERR4647
    u"Nepodařilo se zapsat uživatele do databáze!", // ERR4648
    u"Nepodařilo se změnit heslo uživatele v databázi!", // ERR4649
    u"Nepodařilo se provést export dat!", // ERR4650
    u"Nepodařilo se vytisknout objednávku!", // ERR4651
    u"Nepodařilo se načíst seznam archívů!", // ERR4652
    u"Nepodařilo se zrušit archív!", // ERR4653
    u"Nepodařilo se otevřít archív!", // ERR4654
    u"Nepodařilo se provést import dat!", // ERR4655
    u"Nepodařilo se vytvořit sestavu!", // ERR4656
    u"Nepodařilo se zrušit skupinu oprávnění!", // ERR4657
    u"Nepodařilo se změnit heslo uživatele!", // ERR4658
    u"Nepodařilo se vytvořit sestavu!", // ERR4659
    u"Nepodařilo se vytvořit sestavu!", // ERR4660
    u"Nepodařilo se vytvořit sestavu!", // ERR4661
    u"Nepodařilo se provést hromadné změny!", // ERR4662
    u"Nepodařilo se vytisknout upomínku!", // ERR4663
    u"Nepodařilo se zapsat položky zakázky!", // ERR4664
    u"Nepodařilo se vytvořit sestavu!", // ERR4665
    u"Nepodařilo se vytvořit sestavu!", // ERR4666
    u"Nepodařilo se zrušit staré záznamy!", // ERR4667
    u"Nelze pracovat s tabulkou kalkulačního ceníku!", // ERR4668
    u"Nelze pracovat s tabulkou kalkulačního ceníku!", // ERR4669
    u"Nelze pracovat s tabulkou číselníku převod do účetnictví!", // ERR4670
    u"Nepodařilo se vytvořit sestavu!", // ERR4671
    u"Nepodařilo se vytvořit sestavu!", // ERR4672
    u"Soubor se nepodařilo zapsat!", // ERR4673
    u"Nelze pracovat se souborem nápovědy!", // ERR4674
    u"Nelze pracovat s tabulkou skladu!", // ERR4675
    u"Došlo k chybě dat u tabulky POLOZKY!", // ERR4676
    u"Došlo k chybě dat při zápisu výdeje ze skladu!", // ERR4677
    u"Nelze pracovat s tabulkou sestav!", // ERR4678
    u"Nelze pracovat s tabulkou číselníku 20!", // ERR4679
    u"Nelze pracovat s tabulkou číselníku 24!", // ERR4680
    u"Uložení faktury je přerušeno", // ERR4681
};

constexpr int PrvniKod = 4601;

} // namespace

QString TextChyby(const QString &kod)
{
    // Only characters 4 to 7 of the code count: "ERR46010" reads as 4601.
    bool ok = false;
    const int cislo = kod.mid(3, 4).toInt(&ok);
    if (!ok || kod.size() < 7 || cislo < PrvniKod || cislo >= PrvniKod + static_cast<int>(Texty.size()))
        return kod;
    return QString::fromUtf16(Texty[static_cast<size_t>(cislo - PrvniKod)]);
}
