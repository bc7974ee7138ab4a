// Takes the screenshots of the help: starts on a new database in a temporary
// folder, as the administrator, on an offscreen screen of 1366 x 768, opens
// each window the help shows through its main-menu command and saves it as
// a PNG in the folder given. Exits with 1 when a window did not come up.
// Usage: velor_snimky <folder>

#include "app/Registrace.h"
#include "core/VelorError.h"
#include "db/ConnectionSettings.h"
#include "db/NovaDatabaze.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "frame/entry/ProchazeniOken.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/DokladOkno.h"
#include "frame/pattern/SeznamOkno.h"
#include "frame/shell/HlavniNabidka.h"
#include "frame/shell/QZ_U.h"
#include "masterdata/VstupyMasterdata.h"
#include "records/TCenik.h"
#include "records/TPartner.h"
#include "records/TZakazky.h"
#include "services/Opravneni.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <iostream>

namespace
{
// One screenshot: the file, the command's menu path (or a code list's entry
// where the window opens from the catalogue) and how many times "Nová" is
// pressed on the way (0: the window the command opens).
struct Snimek {
    const char *soubor;
    const char *cesta;
    int novych;
    const Vstup<bool()> *ciselnik = nullptr;
};

const Snimek Snimky[] = {
    {"partner.png", "Partneři", 1},
    {"cenik.png", "Ceníky/Ceník", 0},
    {"zakazky.png", "Zakázky", 0},
    {"faktura.png", "Fakturace/Prodej na fakturu", 0},
    {"dodacilisty.png", "Dodací listy", 0},
    {"prijem.png", "Sklad/Příjem na sklad", 0},
    {"vydej.png", "Sklad/Výdej ze skladu", 0},
    {"pohyby.png", "Sklad/Přehled pohybů", 0},
    {"zasoby.png", "Sklad/Přehled zásob", 0},
    {"dodavatelske.png", "Sklad/Příjem na sklad z dod.listu", 0},
    {"uzivatele.png", "Aplikace/Číselníky", 1, &VstupyMasterdata::Ciselniky::CIS12},
    {"parametry.png", "Aplikace/Uživatelské parametry", 0},
    {"archiv.png", "Aplikace/Servis/Archivace/Export dat", 0},
};

// Boxes answered without showing them: No where it is offered, else OK.
class TicheZpravy : public MessageHandler
{
public:
    QMessageBox::StandardButton show(const ZpravaOkna &zprava) override
    {
        std::cerr << "box: " << qPrintable(zprava.text) << std::endl;
        return zprava.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    }
};

// A partner, two items and an order, so that the lists show rows.
void naplnUkazku()
{
    TPartner partner;
    partner.Init();
    partner.ico = 25596641;
    partner.nazev1 = QStringLiteral("Stavebniny Horák s.r.o.");
    partner.mesto = QStringLiteral("Jihlava");
    partner.psc = QStringLiteral("586 01");
    partner.Zapis(AkceNew);
    const struct {
        const char *cvyr;
        const char *nazev;
        int nakup, prodej;
    } polozky[] = {{"DESKA18", "Deska dřevotřísková 18 mm", 180, 260}, {"LISTA40", "Lišta smrková 40 x 20 mm", 22, 35}};
    for (const auto &polozka : polozky) {
        TCenik cenik;
        cenik.Init();
        cenik.cvyr = QString::fromUtf8(polozka.cvyr);
        cenik.nvyr = QString::fromUtf8(polozka.nazev);
        cenik.mj = QStringLiteral("ks");
        cenik.dph = 21;
        cenik.kc_nakup = Money::fromWhole(polozka.nakup);
        cenik.kc_prodej = Money::fromWhole(polozka.prodej);
        cenik.Zapis(AkceNew);
    }
    TZakazky zakazka;
    zakazka.Init();
    zakazka.zakazka = 1;
    zakazka.ico = partner.ico;
    zakazka.nazev = QStringLiteral("Rekonstrukce skladu");
    zakazka.Zapis(AkceNew);
}

QAction *akceNovy(QWidget &okno)
{
    if (auto *seznam = qobject_cast<SeznamOkno *>(&okno))
        return seznam->ANovy;
    if (auto *doklad = qobject_cast<DokladOkno *>(&okno))
        return doklad->ANovy;
    return nullptr;
}

const PolozkaNabidky *prikaz(const QString &cesta)
{
    for (const PolozkaNabidky &polozka : PolozkyHlavniNabidky())
        if (polozka.cesta.join(u'/') == cesta)
            return &polozka;
    return nullptr;
}

// Opens the shot's window and saves it; false when it did not come up.
bool porid(const Snimek &snimek, const QDir &slozka)
{
    const PolozkaNabidky *polozka = prikaz(QString::fromUtf8(snimek.cesta));
    if (!polozka || !polozka->dostupna() || (snimek.ciselnik && !snimek.ciselnik->registrovan())) {
        std::cerr << "no command " << snimek.cesta << std::endl;
        return false;
    }
    const std::function<void()> spust =
        snimek.ciselnik ? std::function<void()>([&snimek] { snimek.ciselnik->funkce()(); }) : polozka->spust;
    int novych = 0;
    bool ulozeno = false;
    ProchazeniOken prochazeni([&](QWidget &okno) {
        if (ulozeno)
            return;
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        if (novych < snimek.novych) {
            ++novych;
            if (QAction *novy = akceNovy(okno); novy && novy->isEnabled())
                novy->trigger();
            return;
        }
        ulozeno = okno.grab().save(slozka.filePath(QString::fromUtf8(snimek.soubor)));
    });
    prochazeni.spust(spust);
    if (!ulozeno)
        std::cerr << "no window for " << snimek.cesta << std::endl;
    return ulozeno;
}
} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen:configfile=" VELOR_OBRAZOVKA));
    QApplication app(argc, argv);
    // Nothing of the user's own settings is read or written.
    QStandardPaths::setTestModeEnabled(true);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() != 2) {
        std::cerr << "usage: velor_snimky <folder>" << std::endl;
        return 2;
    }
    const QDir slozka(argumenty.at(1));
    QDir().mkpath(slozka.path());
    QTemporaryDir pracovni;
    ConnectionSettings nastaveni;
    nastaveni.file = pracovni.filePath(QStringLiteral("velor.db"));
    auto &data = TQZ_F_DATA::instance();
    TicheZpravy zpravy;
    setMessageHandler(&zpravy);
    int vysledek = 0;
    try {
        data.Pripoj(nastaveni);
        NovaDatabaze::zaloz(data.Connection(), QStringLiteral("spravce"));
        Relace().AktualniUzivatel = QStringLiteral("spravce");
        Relace().JeSpravce = true;
        NactiOpravneni();
        naplnUkazku();
        TQZ_F hlavni;
        RegistrujSubsystemy();
        for (const Snimek &snimek : Snimky)
            if (!porid(snimek, slozka))
                vysledek = 1;
    } catch (const VelorError &chyba) {
        std::cerr << chyba.what() << std::endl;
        vysledek = 1;
    }
    setMessageHandler(nullptr);
    data.Odpoj();
    return vysledek;
}
