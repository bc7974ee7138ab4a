/*
 * Runs the window in which a bundle of sawn timber is received into a store, or an existing bundle
 * is re-sorted line by line. Oblast moves from the header to the list and the line detail, Stav
 * from a new document to a saved one, and NastavOvladani opens the controls that fit the pair.
 * Header codes are checked first and then copied into m_doklad, whose lines the grid model reads;
 * a confirmed detail becomes a line there, and UlozDoklad writes the whole document. Funkce must
 * be set before the window is shown, because poZobrazeni picks the receipt or the re-sort by it.
 */
#include "sawmill/STP/QZ_U_STP05.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Vyhledavani.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/entry/VstupyFrame.h"
#include "frame/messages/ProgressScope.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "frame/settings/NastaveniOken.h"
#include "frame/shell/SkryteNabidky.h"
#include "sawmill/STP/BundleLineModel.h"
#include "sawmill/STP/CodeFieldPicker.h"
#include "sawmill/logic/BundleCheck.h"
#include "sawmill/logic/BundleReceiptSave.h"
#include "sawmill/logic/BundleResort.h"
#include "sawmill/logic/BundleTally.h"
#include "sawmill/logic/SawnTimberLineRules.h"
#include "services/Meny.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace
{
// Text that does not read as an int, or is too large for one, gives 0, so a caller cannot tell it
// from a typed zero.
int cislo(const QString &text)
{
    bool ok = false;
    const int hodnota = OcistiCislo(text).toInt(&ok);
    return ok ? hodnota : 0;
}

// The digit count limits the characters that can be typed; whether the code exists is checked
// later by kontrolaPole, or by the line check for the quality.
TWqComboEdit *kodovyEdit(QWidget *rodic, int cislic)
{
    auto *edit = new TWqComboEdit(rodic);
    edit->setMaxLength(cislic);
    return edit;
}

QLabel *popisek(const QString &text, QWidget *rodic)
{
    return new QLabel(text, rodic);
}
} // namespace

TQZ_F_STP05::TQZ_F_STP05(QWidget *parent)
    : DokladOkno(parent, {QStringLiteral("STP05"), QStringLiteral("Příjem na sklad"),
                          QStringLiteral("Uložení dokladu"), QStringLiteral("Opis výměrnice"),
                          QStringLiteral("SKLAD_PRIJEM"), QKeySequence()})
{
    // The model is given the line vector of m_doklad once, here. Later changes go into that same
    // vector and must be followed by obnov(), or the grid shows the old rows.
    m_model = new BundleLineModel(m_doklad.radky, this);
    ANovyDoklad = AkceOkna(this, QStringLiteral("Nový doklad"), QStringLiteral("Nový doklad"));
    connect(ANovyDoklad, &QAction::triggered, this, [this] { NovyDoklad(); });
    // Ulož and Tisk belong to the menu of the lines here.
    MenuAplikace->removeAction(AUloz);
    MenuAplikace->removeAction(ATisk);
    MenuAplikace->addAction(ANovyDoklad);
    MenuPolozka->addAction(AUloz);
    MenuPolozka->addAction(ATisk);
    nastavMrizku(m_model, {ANovy, AOprava, AZruseni, AUloz, ATisk, AZpet, ANovyDoklad});
    vytvorZahlavi();
    vytvorDetail();
    vytvorSoucty();

    // Creation: the codes of the last receipt and the cutting-sheet field.
    for (auto [polozka, pole] : {std::pair{"vyrob_akt", &vyrob_akt}, std::pair{"stred_akt", &stred_akt},
                                 std::pair{"uzas_akt", &uzas_akt}, std::pair{"pohyb_akt", &pohyb_akt},
                                 std::pair{"balik_uziv", &balik_uziv}})
        *pole = cislo(NactiUlozenouPolozku(JmenoFormu, QString::fromLatin1(polozka)));
    // Stays empty unless PilaZapnuta fills it; the cutting-sheet field then remains hidden.
    QString druhPily;
    PilaZapnuta(HodnotaParametru(QStringLiteral("MENU_PILA")), druhPily);
    const bool jePorezList = druhPily == QLatin1String("porez_plus");
    // A hidden cutting-sheet field is passed over by dalsiPole, so Enter goes from the stock
    // account straight to the confirm button.
    L_PorezList->setVisible(jePorezList);
    E_PorezList->setVisible(jePorezList);
    // Has to come last: it needs vyrob_akt from the saved settings as well as the model, the
    // detail layout and its fields made above.
    NastavRozmery();
}

TQZ_F_STP05::~TQZ_F_STP05() = default;

void TQZ_F_STP05::vytvorZahlavi()
{
    P_Zahlavi = new QGroupBox(this);
    auto *mrizka = new QGridLayout(P_Zahlavi);
    CB_Pohyb = kodovyEdit(P_Zahlavi, 2);
    E_Dodlist = TWqCurrencyEdit::CeleCislo(P_Zahlavi, 9, true);
    E_Zakazka = kodovyEdit(P_Zahlavi, 9);
    E_Balik = TWqCurrencyEdit::CeleCislo(P_Zahlavi, 9);
    CB_Drevina = kodovyEdit(P_Zahlavi, 2);
    CB_Druh = kodovyEdit(P_Zahlavi, 2);
    CB_Vyrobek = kodovyEdit(P_Zahlavi, 6);
    CB_Stredisko = kodovyEdit(P_Zahlavi, 8);
    CB_Uzas = kodovyEdit(P_Zahlavi, 6);
    E_PorezList = TWqCurrencyEdit::CeleCislo(P_Zahlavi, 9, true);
    N_Pohyb = new QLabel(P_Zahlavi);
    N_Drevina = new QLabel(P_Zahlavi);
    N_Vyrobek = new QLabel(P_Zahlavi);
    L_PorezList = popisek(QStringLiteral("Pořez. list"), P_Zahlavi);
    B_Potvrzeni = new QPushButton(QStringLiteral("Potvrzení"), P_Zahlavi);

    // Each field with its label on its left; the names beside the codes without one.
    struct Umisteni {
        const char16_t *popisek;
        QWidget *pole;
        int radek;
        int sloupec;
        int sirka;
    };
    // The label of a field goes one column to its left, so a labelled field must start at column 1
    // or higher: the stock account in column 8 has its label in column 7. The cutting sheet has
    // none here because its label is kept in L_PorezList, which is shown and hidden together with
    // the field.
    for (const Umisteni &u :
         {Umisteni{u"Pohyb", CB_Pohyb, 0, 1, 1}, Umisteni{nullptr, N_Pohyb, 0, 2, 3},
          Umisteni{u"Dod. list", E_Dodlist, 0, 6, 1}, Umisteni{u"Zakázka", E_Zakazka, 0, 8, 1},
          Umisteni{u"Balík", E_Balik, 1, 1, 1}, Umisteni{u"Dřevina", CB_Drevina, 1, 3, 1},
          Umisteni{nullptr, N_Drevina, 1, 4, 1}, Umisteni{u"Druh", CB_Druh, 1, 6, 1},
          Umisteni{u"Výrobek", CB_Vyrobek, 2, 1, 1}, Umisteni{nullptr, N_Vyrobek, 2, 2, 3},
          Umisteni{u"Sklad", CB_Stredisko, 2, 6, 1}, Umisteni{u"Účet zásob", CB_Uzas, 2, 8, 1},
          Umisteni{nullptr, E_PorezList, 3, 1, 1}}) {
        if (u.popisek)
            mrizka->addWidget(popisek(QString::fromUtf16(u.popisek), P_Zahlavi), u.radek, u.sloupec - 1);
        mrizka->addWidget(u.pole, u.radek, u.sloupec, 1, u.sirka);
    }
    mrizka->addWidget(L_PorezList, 3, 0);
    mrizka->addWidget(B_Potvrzeni, 3, 8);
    // Column 4 takes the spare width, since the names of the codes end there.
    mrizka->setColumnStretch(4, 1);
    pridejNadMrizku(P_Zahlavi);

    m_vyber = new CodeFieldPicker(this);
    LB_Vyber = m_vyber->seznam();
    connect(m_vyber, &CodeFieldPicker::prevzato, this, [this] { NastavTitulek(); });
    // kontrolaPole and the loops that fill in the names work from these entries: the field, the
    // number of its code list, the column to show, the label for the name (null where none is
    // shown) and the start of the error text. A new code field of the header needs an entry here
    // as well as a place in m_poradiZahlavi.
    for (const KodovePole &k : std::initializer_list<KodovePole>{
             {CB_Pohyb, 9, QStringLiteral("OBSAH"), N_Pohyb, QStringLiteral("Kód pohybu "), 4, 5},
             {CB_Drevina, 21, QStringLiteral("OBSAH"), N_Drevina, QStringLiteral("Kód dřeviny "), 3, 3},
             {CB_Druh, 22, QStringLiteral("OBSAH"), nullptr, QStringLiteral("Kód druhu "), 3, 3},
             {CB_Vyrobek, 20, QStringLiteral("NAZEV"), N_Vyrobek, QStringLiteral("Kód výrobku "), 3, 3},
             {CB_Stredisko, 1, QStringLiteral("SKLADY"), nullptr, QStringLiteral("Kód střediska "), 2, 2},
             {CB_Uzas, 4, QStringLiteral("OBSAH"), nullptr, QStringLiteral("Kód účtu zásob "), 3, 3}}) {
        m_vyber->pridej(k);
        // The field pointer is copied into the lambda because k refers to a list that is gone once
        // the loop ends.
        connect(k.pole, &TWqComboEdit::buttonClicked, this, [this, p = k.pole] { ukazVyber(p, true); });
    }
    // The order in which Enter walks the header. The same list installs the event filter, so a
    // field left out would get neither Enter nor F1 handling.
    m_poradiZahlavi = {CB_Pohyb,   E_Dodlist,    E_Zakazka, E_Balik,     CB_Drevina, CB_Druh,
                       CB_Vyrobek, CB_Stredisko, CB_Uzas,   E_PorezList, B_Potvrzeni};
    for (QWidget *pole : m_poradiZahlavi)
        pole->installEventFilter(this);
    // The order number has no entry in m_vyber; it uses its own picker, here and for F1 in
    // eventFilter.
    connect(E_Zakazka, &TWqComboEdit::buttonClicked, this,
            [this] { E_Zakazka->setText(VyberZakazky(E_Zakazka->text())); });
    // textEdited is emitted for typing but not for setText, so code that fills the field itself
    // has to call NastavTitulek, as NovyDoklad and InitPretrideni do.
    connect(CB_Stredisko, &QLineEdit::textEdited, this, [this] { NastavTitulek(); });
    connect(B_Potvrzeni, &QPushButton::clicked, this, [this] { PotvrzeniZahlavi(); });
}

void TQZ_F_STP05::vytvorDetail()
{
    P_Detail = new QGroupBox(this);
    m_detailLayout = new QGridLayout(P_Detail);
    E_Tloustka = TWqCurrencyEdit::CeleCislo(P_Detail, 3);
    // The number of decimals is left to NastavRozmery, because the width is typed in centimetres
    // or millimetres depending on the product.
    E_Sirka = new TWqCurrencyEdit(P_Detail);
    E_Sirka->setRange(u"0", u"9999.9");
    CB_Jakost = kodovyEdit(P_Detail, 2);
    E_Delka = new TWqCurrencyEdit(P_Detail);
    E_Delka->setDecimals(3);
    E_Delka->setRange(u"0", u"99.999");
    E_Kusy = new TWqCurrencyEdit(P_Detail);
    E_Kusy->setDecimals(0);
    E_Kusy->setRange(u"0", u"999999");
    E_Kubiky = new TWqCurrencyEdit(P_Detail);
    E_Kubiky->setDecimals(3);
    // The volume is computed by prevezmiDetail from the dimensions and pieces, never typed.
    E_Kubiky->setCteni(true);
    E_Kc = new TWqCurrencyEdit(P_Detail);
    // These three captions get their text in NastavRozmery, which also decides which field stands
    // under them.
    L_Det2 = new QLabel(P_Detail);
    L_Det3 = new QLabel(P_Detail);
    L_Det4 = new QLabel(P_Detail);
    L_Nazev = new QLabel(P_Detail);
    L_KcRadku = new QLabel(P_Detail);
    // F2 in a field of the detail confirms the line (eventFilter): Ulož, which
    // owns the key's shortcut, is off while the detail is open.
    APotvrdit = AkceOkna(this, QStringLiteral("Potvrdit"), QStringLiteral("Potvrzení položky"));
    connect(APotvrdit, &QAction::triggered, this, [this] { PotvrzeniPolozky(); });
    B_Potvrdit = ActionButton(QStringLiteral("F2 - Potvrdit"), APotvrdit, P_Detail);
    QAction *AZpetDetail = AkceOkna(this, QStringLiteral("Zpět"), QStringLiteral("Zpět do seznamu"));
    // Goes through reject(), which closes just the detail while it is open and leaves the window
    // up.
    connect(AZpetDetail, &QAction::triggered, this, [this] { reject(); });
    B_ZpetDetail = ActionButton(QStringLiteral("Esc - Zpět"), AZpetDetail, P_Detail);

    m_detailLayout->addWidget(popisek(QStringLiteral("Tloušťka/mm"), P_Detail), 0, 0);
    m_detailLayout->addWidget(E_Tloustka, 1, 0);
    m_detailLayout->addWidget(L_Det2, 0, 1);
    m_detailLayout->addWidget(L_Det3, 0, 2);
    m_detailLayout->addWidget(L_Det4, 0, 3);
    m_detailLayout->addWidget(popisek(QStringLiteral("Kusy"), P_Detail), 0, 4);
    m_detailLayout->addWidget(E_Kusy, 1, 4);
    m_detailLayout->addWidget(popisek(QStringLiteral("Kubíky"), P_Detail), 0, 5);
    m_detailLayout->addWidget(E_Kubiky, 1, 5);
    m_detailLayout->addWidget(L_KcRadku, 0, 6);
    m_detailLayout->addWidget(E_Kc, 1, 6);
    m_detailLayout->addWidget(B_Potvrdit, 1, 7);
    m_detailLayout->addWidget(B_ZpetDetail, 1, 8);
    m_detailLayout->addWidget(L_Nazev, 2, 0, 1, 9);
    rozdelMrizku(P_Detail, 3, 1);

    // The quality joins the same picker as the header codes but has no name label, so the loops
    // that fill in the names skip it. Its value is checked with the whole line in prevezmiDetail.
    m_vyber->pridej({CB_Jakost, 23, QStringLiteral("OBSAH"), nullptr, QStringLiteral("Kód jakosti "), 4, 3});
    connect(CB_Jakost, &TWqComboEdit::buttonClicked, this, [this] { ukazVyber(CB_Jakost, true); });
    for (QWidget *pole : {static_cast<QWidget *>(E_Tloustka), static_cast<QWidget *>(E_Sirka),
                          static_cast<QWidget *>(CB_Jakost), static_cast<QWidget *>(E_Delka),
                          static_cast<QWidget *>(E_Kusy), static_cast<QWidget *>(E_Kc)})
        pole->installEventFilter(this);
}

void TQZ_F_STP05::vytvorSoucty()
{
    auto *radek = new QHBoxLayout;
    E_KubikyCelkem = new TWqCurrencyEdit(this);
    E_KubikyCelkem->setDecimals(3);
    E_KubikyCelkem->setCteni(true);
    E_KcCelkem = new TWqCurrencyEdit(this);
    E_ProdejniCena = new TWqCurrencyEdit(this);
    L_KcCelkem = new QLabel(this);
    L_ProdejniCena = new QLabel(this);
    radek->addWidget(popisek(QStringLiteral("Kubíky celkem"), this));
    radek->addWidget(E_KubikyCelkem);
    radek->addWidget(L_KcCelkem);
    radek->addWidget(E_KcCelkem);
    radek->addWidget(L_ProdejniCena);
    radek->addWidget(E_ProdejniCena);
    radek->addStretch(1);
    pridejPodMrizku(radek);
    // Enter in either total spreads the typed amount over the lines, see RozpocitejCenu; the
    // volume total is read-only and needs no filter.
    for (TWqCurrencyEdit *e : {E_KcCelkem, E_ProdejniCena})
        e->installEventFilter(this);
}

void TQZ_F_STP05::SkladPrijemSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    // Set before exec(), since poZobrazeni and the control states depend on it.
    Funkce = Porizeni;
    exec();
}

// Rec_Vstupni and the lines in m_doklad must be filled before this is called: InitPretrideni takes
// the header from the one and shows the other, and loads no lines itself.
void TQZ_F_STP05::SkladPretrideniSpust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    Funkce = Pretrideni;
    exec();
    // InitPretrideni put the movement of the re-sorted bundle into pohyb_akt; without the reset
    // the next new receipt would offer that movement.
    pohyb_akt = 0;
}

// A re-sort overwrites the remembered codes with those of its bundle, so saving is limited to the
// receipt and the stored values remain those of a receipt.
void TQZ_F_STP05::ZapisNastaveni()
{
    if (Funkce == Porizeni)
        DokladOkno::ZapisNastaveni();
}

// The keys must stay the same as those the constructor reads back; a key changed in one place
// alone loses its value at the next start. With vyrob_akt 12 the text begins "vyrob_akt:12;".
QString TQZ_F_STP05::volbyNastaveni() const
{
    return QStringLiteral("vyrob_akt:%1;stred_akt:%2;uzas_akt:%3;pohyb_akt:%4;balik_uziv:%5;")
        .arg(vyrob_akt)
        .arg(stred_akt)
        .arg(uzas_akt)
        .arg(pohyb_akt)
        .arg(balik_uziv);
}

void TQZ_F_STP05::poZobrazeni()
{
    E_ProdejniCena->setValue(Money());
    try {
        // Loaded at each opening and needed by prevezmiDetail, which accepts no line without it;
        // that is why a failed load closes the window.
        m_tabulkaRozmeru = TabulkaRozmeru::nacti(TQZ_F_DATA::instance().Connection());
    } catch (const VelorError &e) {
        StatusBar->ZobrazChybu(e.zprava());
        // The window closes itself once it is up; its lines are emptied first.
        m_doklad.radky.clear();
        m_model->obnov();
        // The zero timer lets the showing finish before the dialog ends. The qualified call goes
        // straight to QDialog::done and so passes by any override and the question asked on
        // closing.
        QTimer::singleShot(0, this, [this] { QDialog::done(QDialog::Rejected); });
        return;
    }
    if (Funkce == Pretrideni) {
        m_zaklCaption = QStringLiteral("Přetřídění balíku na skladě");
        InitPretrideni();
        return;
    }
    m_zaklCaption = QStringLiteral("Příjem na sklad");
    NovyDoklad();
}

void TQZ_F_STP05::InitPretrideni()
{
    m_vyber->skryj();
    // The document counts as new although the bundle exists, because that state is what allows its
    // lines to be changed and saved.
    Stav = StavNova;
    // The header stays read-only for the whole re-sort.
    Oblast = Seznam;
    akce = AkceDetail;
    TRec_RPohyby &h = m_doklad.hlavicka;
    // Takes over the whole header record; the lines already in m_doklad are left as they are.
    h = Rec_Vstupni;
    stred_akt = h.stredisko;
    uzas_akt = h.ucet_zasob;
    m_cvyrAkt = h.cvyr;
    pohyb_akt = h.pohyb;
    try {
        // A failed lookup is reported and the window goes on with the previous values: if the
        // first call throws, both the receipt kind and the product keep them.
        m_doklad.prijem = PrijemBaliku(h);
        vyrob_akt = KodVyrobku(h.cvyr, h.BOS);
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
    // Needed before NastavOvladani below, which opens the price fields by it; NastavRozmery in
    // turn needs the product found above.
    porizovatKc = PorizovatKc(m_doklad.prijem);
    NastavRozmery();
    // The header is never confirmed in a re-sort, so these fields just show the record.
    // TiskVymernice and NastavTitulek still read them, so they have to be filled.
    CB_Pohyb->setText(QString::number(h.pohyb));
    E_Dodlist->setAsInteger(h.dodlist);
    E_Zakazka->setText(QString::number(h.zakazka));
    E_Balik->setAsInteger(h.balik);
    CB_Drevina->setText(QString::number(h.drevina));
    CB_Druh->setText(QString::number(h.druhr));
    CB_Vyrobek->setText(QString::number(vyrob_akt));
    CB_Stredisko->setText(QString::number(h.stredisko));
    CB_Uzas->setText(QString::number(h.ucet_zasob));
    E_PorezList->setAsInteger(h.prijlist);
    try {
        for (const KodovePole &k : m_vyber->vsechnaPole())
            if (k.nazev)
                k.nazev->setText(HodnotaCiselniku(k.ciselnik, k.pole->text(), k.sloupec, true));
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
    m_model->obnov();
    SpocitejSouhrny();
    NastavTitulek();
    NastavOvladani();
    // Row 0 exists only when there are lines, and its index is taken after the refresh above.
    if (!m_doklad.radky.empty())
        DBGridSeznam->setCurrentIndex(m_model->index(0, 0));
    zobrazDetail();
    DBGridSeznam->setFocus();
}

// Drops whatever was entered and starts an empty receipt with the codes of the last one. The
// unsaved lines go without a question here, and the header opens first.
void TQZ_F_STP05::NovyDoklad()
{
    m_vyber->skryj();
    Stav = StavNova;
    Oblast = Zahlavi;
    akce = AkceDetail;
    // Assigning over the existing object keeps m_doklad and its vector in place, so the model goes
    // on reading the right lines. The product data are cleared too and come back with
    // NastavRozmery when the header is confirmed.
    m_doklad = BundleReceipt();
    TRec_RPohyby &h = m_doklad.hlavicka;
    h.pohyb = pohyb_akt;
    h.stredisko = stred_akt;
    h.druh = QStringLiteral("S");
    h.druhr = 9;
    h.ucet_zasob = uzas_akt;
    try {
        // Numbering continues from the bundle last saved: after 120 the window offers 121. With
        // balik_uziv at 0 the number comes from DalsiCisloBaliku for the store. Either is a
        // proposal that KontrolaCislaBaliku examines on confirmation.
        h.balik = balik_uziv != 0 ? balik_uziv + 1 : DalsiCisloBaliku(stred_akt);
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
    CB_Pohyb->setText(QString::number(h.pohyb));
    E_Dodlist->setAsInteger(0);
    E_Zakazka->setText(QStringLiteral("0"));
    E_Balik->setAsInteger(h.balik);
    CB_Drevina->setText(QString::number(h.drevina));
    CB_Druh->setText(QString::number(h.druhr));
    // The product comes from vyrob_akt, not from the header record, which is where InitPretrideni
    // and PotvrzeniZahlavi keep it too.
    CB_Vyrobek->setText(QString::number(vyrob_akt));
    CB_Stredisko->setText(QString::number(h.stredisko));
    CB_Uzas->setText(QString::number(h.ucet_zasob));
    E_PorezList->setAsInteger(0);
    try {
        for (const KodovePole &k : m_vyber->vsechnaPole())
            if (k.nazev)
                k.nazev->setText(HodnotaCiselniku(k.ciselnik, k.pole->text(), k.sloupec, true));
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
    m_model->obnov();
    SpocitejSouhrny();
    NastavTitulek();
    NastavOvladani();
    // Follows NastavOvladani because a field in a disabled group cannot take the focus.
    CB_Pohyb->setFocus();
}

// Reads the store from the field rather than from the header record, so the title follows the
// typing before the header is confirmed.
void TQZ_F_STP05::NastavTitulek()
{
    const QString stredisko = QString::number(cislo(CB_Stredisko->text()));
    QString nazev;
    try {
        nazev = HodnotaCiselniku(1, stredisko, QStringLiteral("OBSAH"), true);
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
    setWindowTitle(m_zaklCaption + QStringLiteral("  ") + stredisko + QStringLiteral("  ") + nazev);
    const QString mena = ZnackaAktualniMeny();
    L_KcCelkem->setText(mena + QStringLiteral(" celkem nákupní cena"));
    L_ProdejniCena->setText(QStringLiteral("Prodejní cena ") + mena + QStringLiteral("/kubík"));
    L_KcRadku->setText(mena);
}

// Adapts the detail to the product in vyrob_akt: the order of three fields, their captions, the
// width's decimals, and the Tab and Enter order. Must be called after each change of vyrob_akt, or
// widths would be read in the wrong unit.
void TQZ_F_STP05::NastavRozmery()
{
    const QString kod = QString::number(vyrob_akt);
    try {
        // Both values are trimmed and upper-cased before they are kept. If the second lookup
        // fails, BOS is already the new one while OMIT is still the previous one.
        m_doklad.bos = HodnotaCiselniku(20, kod, QStringLiteral("BOS"), true).trimmed().toUpper();
        m_doklad.omit = HodnotaCiselniku(20, kod, QStringLiteral("OMIT"), true).trimmed().toUpper();
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
    m_doklad.vyrobek = vyrob_akt;
    // This one flag must drive the order, the captions and the decimals together. When set, the
    // columns are quality, length, width in cm; otherwise width in mm, quality, length.
    const bool bok = SirkaVCentimetrech(m_doklad.bos);
    m_model->nastavBos(m_doklad.bos);
    QList<QWidget *> poradi =
        bok ? QList<QWidget *>{CB_Jakost, E_Delka, E_Sirka} : QList<QWidget *>{E_Sirka, CB_Jakost, E_Delka};
    const QStringList popisky =
        bok ? QStringList{QStringLiteral("Jakost"), QStringLiteral("Délka/m"), QStringLiteral("Šířka/cm")}
            : QStringList{QStringLiteral("Šířka/mm"), QStringLiteral("Jakost"), QStringLiteral("Délka/m")};
    L_Det2->setText(popisky[0]);
    L_Det3->setText(popisky[1]);
    L_Det4->setText(popisky[2]);
    // Adding a widget that is already in the layout moves it, so repeated calls rearrange the
    // fields without doubling them. Index 0 goes to column 1, under L_Det2, because the thickness
    // keeps column 0.
    for (int i = 0; i < poradi.size(); ++i)
        m_detailLayout->addWidget(poradi[i], 1, i + 1);
    E_Sirka->setDecimals(bok ? 1 : 0);
    // Enter follows this list in dalsiPole and the loop below gives Tab the same order; pieces and
    // price stay last whatever the product.
    m_poradiDetailu = {E_Tloustka};
    m_poradiDetailu += poradi;
    m_poradiDetailu << E_Kusy << E_Kc;
    for (int i = 0; i + 1 < m_poradiDetailu.size(); ++i)
        setTabOrder(m_poradiDetailu[i], m_poradiDetailu[i + 1]);
}

// Switches everything off first and then opens what the current state allows, so a control not
// named for a state stays closed. Call it after each change of Stav, Oblast, porizovatKc or the
// number of lines, and before setting the focus.
void TQZ_F_STP05::NastavOvladani()
{
    for (QAction *a : {ANovy, AOprava, AZruseni, AUloz, ATisk, ANovyDoklad})
        a->setEnabled(false);
    P_Zahlavi->setEnabled(false);
    P_Detail->setEnabled(false);
    DBGridSeznam->setEnabled(false);
    E_KcCelkem->setCteni(true);
    E_ProdejniCena->setCteni(true);
    NastavAkce();
    ANovyDoklad->setEnabled(Stav == StavUlozena && Funkce == Porizeni);
    AZpet->setEnabled(true);
    if (Stav == StavNova) {
        P_Zahlavi->setEnabled(Oblast == Zahlavi);
        P_Detail->setEnabled(Oblast == Detail);
        DBGridSeznam->setEnabled(Oblast == Seznam);
        // The purchase total can be typed in the list alone, and just when the movement lets
        // prices be entered; the selling price needs the list but not that permission.
        E_KcCelkem->setCteni(!(Oblast == Seznam && porizovatKc));
        E_ProdejniCena->setCteni(Oblast != Seznam);
        E_Kc->setCteni(!porizovatKc);
        // Without a focus policy the price is left out by Tab and by dalsiPole, and eventFilter
        // then treats the pieces as the last field.
        E_Kc->setFocusPolicy(porizovatKc ? Qt::StrongFocus : Qt::NoFocus);
        ANovyDoklad->setEnabled(Funkce == Porizeni && Oblast != Detail);
    } else {
        // A saved document can still be browsed, but its lines and header stay closed.
        DBGridSeznam->setEnabled(true);
    }
    APotvrdit->setEnabled(Stav == StavNova && Oblast == Detail);
    ButtonUloz->setEnabled(AUloz->isEnabled());
    if (ButtonTisk)
        ButtonTisk->setEnabled(ATisk->isEnabled());
}

// Enables and never disables: it relies on NastavOvladani having switched the actions off
// beforehand. Correction and deletion need at least one line.
void TQZ_F_STP05::nastavAkceStavu()
{
    const bool radky = !m_doklad.radky.empty();
    if (Stav == StavNova && Oblast == Seznam) {
        ANovy->setEnabled(true);
        AOprava->setEnabled(radky);
        AZruseni->setEnabled(radky);
        // Stays on with an empty list too; UlozDoklad and TiskVymernice return at once when there
        // are no lines.
        AUloz->setEnabled(true);
        ATisk->setEnabled(true);
    } else if (Stav == StavUlozena) {
        ATisk->setEnabled(true);
    }
}

// A receipt with lines asks even after it was saved, with the shorter wording of OtazkaZavreni; a
// saved re-sort closes without asking.
bool TQZ_F_STP05::ptatSePriZavreni() const
{
    if (Funkce == Pretrideni)
        return Stav == StavNova && !m_doklad.radky.empty();
    return !m_doklad.radky.empty();
}

QString TQZ_F_STP05::OtazkaZavreni() const
{
    if (Funkce == Pretrideni)
        return QStringLiteral("Položky nebudou zapsány, opravdu chcete odejít ?");
    return (Stav == StavUlozena ? QStringLiteral("Opravdu") : QStringLiteral("Položky nebudou zapsány,")) +
           QStringLiteral(" chcete odejít ?");
}

// Steps back one level per call: an open code list first, then the detail, and the window itself
// last.
void TQZ_F_STP05::reject()
{
    if (m_vyber->otevreny()) {
        m_vyber->skryj();
        return;
    }
    if (Stav == StavNova && Oblast == Detail) {
        // "Zpět" of the detail: back to the list, the current line shown again.
        Oblast = Seznam;
        // Typed values are dropped here, since a line enters m_doklad only in PotvrzeniPolozky;
        // zobrazDetail below then puts the stored ones back.
        akce = AkceDetail;
        StatusBar->SkryjChybu();
        NastavOvladani();
        zobrazDetail();
        DBGridSeznam->setFocus();
        return;
    }
    DokladOkno::reject();
}

void TQZ_F_STP05::chyba(const QString &text, QWidget *pole)
{
    StatusBar->ZobrazChybu(text);
    if (pole)
        pole->setFocus();
}

// Checks one header field and fills what depends on it; false means the message is shown and the
// focus is back in the field. Lookup errors are not caught here, so callers need their own
// handler, as PotvrzeniZahlavi and eventFilter have.
bool TQZ_F_STP05::kontrolaPole(QWidget *pole)
{
    if (pole == E_Balik && E_Balik->asInteger() == 0) {
        chyba(QStringLiteral("Vyplňte číslo balíku"), E_Balik);
        return false;
    }
    // Fields without a code list pass unchecked, and the quality is left to the line check.
    const KodovePole *k = m_vyber->pole(pole);
    if (!k || k->pole == CB_Jakost)
        return true;
    const QString kod = OcistiCislo(k->pole->text());
    if (!ExistujeKodCiselniku(k->ciselnik, kod)) {
        chyba(k->textChyby + kod + QStringLiteral(" neodpovídá číselníku"), k->pole);
        return false;
    }
    if (k->nazev)
        k->nazev->setText(HodnotaCiselniku(k->ciselnik, kod, k->sloupec, true));
    if (pole == CB_Pohyb) {
        // The movement's stock account, where it names one.
        const QString ucet = OcistiCislo(HodnotaCiselniku(9, kod, QStringLiteral("DRUH"), true));
        // An account of "0" means the movement names none and the typed one stays. Any other
        // replaces the content of the field, also when the movement is checked again on
        // confirmation.
        if (ucet != QLatin1String("0"))
            CB_Uzas->setText(ucet);
    }
    return true;
}

// Nothing is copied into the header record until all checks pass, so a refused header leaves the
// previous record intact.
void TQZ_F_STP05::PotvrzeniZahlavi()
{
    if (Stav != StavNova || Oblast != Zahlavi)
        return;
    try {
        // The movement comes first because it may rewrite the stock account, which is then checked
        // last in its new value. The loop stops at the first bad field, where the focus already
        // is.
        for (QWidget *pole : {static_cast<QWidget *>(CB_Pohyb), static_cast<QWidget *>(E_Balik),
                              static_cast<QWidget *>(CB_Drevina), static_cast<QWidget *>(CB_Druh),
                              static_cast<QWidget *>(CB_Vyrobek), static_cast<QWidget *>(CB_Stredisko),
                              static_cast<QWidget *>(CB_Uzas)})
            if (!kontrolaPole(pole))
                return;
        if (!KontrolaCislaBaliku())
            return;
        // Decides, through PorizovatKc below, whether prices may be typed, and later takes part in
        // valuing the lines.
        m_doklad.prijem =
            cislo(HodnotaCiselniku(9, OcistiCislo(CB_Pohyb->text()), QStringLiteral("PRIJEM"), true));
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
        return;
    }
    StatusBar->SkryjChybu();
    // Must be set before ProvedAkci below, which ignores requests outside the list.
    Oblast = Seznam;
    TRec_RPohyby &h = m_doklad.hlavicka;
    h.pohyb = cislo(CB_Pohyb->text());
    h.stredisko = cislo(CB_Stredisko->text());
    h.drevina = cislo(CB_Drevina->text());
    h.druhr = cislo(CB_Druh->text());
    h.ucet_zasob = cislo(CB_Uzas->text());
    h.balik = static_cast<int>(E_Balik->asInteger());
    h.dodlist = static_cast<int>(E_Dodlist->asInteger());
    h.zakazka = cislo(E_Zakazka->text());
    h.prijlist = static_cast<int>(E_PorezList->asInteger());
    // These codes are remembered for the next receipt and written out by volbyNastaveni.
    vyrob_akt = cislo(CB_Vyrobek->text());
    stred_akt = h.stredisko;
    uzas_akt = h.ucet_zasob;
    pohyb_akt = h.pohyb;
    NastavRozmery();
    porizovatKc = PorizovatKc(m_doklad.prijem);
    NastavOvladani();
    // With no lines yet, the first one is opened for entry straight away; otherwise the user lands
    // in the list.
    if (m_doklad.radky.empty())
        ProvedAkci(AkceNew);
    else
        DBGridSeznam->setFocus();
}

bool TQZ_F_STP05::KontrolaCislaBaliku()
{
    const int stredisko = cislo(CB_Stredisko->text());
    const int balik = static_cast<int>(E_Balik->asInteger());
    const int prvniVolne = DalsiCisloBaliku(stredisko);
    // The first free number and the one after the last saved bundle pass without a question. With
    // 45 free and 120 saved last, 45 and 121 are accepted silently, while 50 has to be confirmed.
    if (balik != prvniVolne && balik != balik_uziv + 1 &&
        Otazka(QStringLiteral("V uvedeném skladu je první volné č. balíku ") + QString::number(prvniVolne) +
               QStringLiteral(". Chcete ponechat č. ") + QString::number(balik) + QStringLiteral(" ?")) !=
            QMessageBox::Yes) {
        chyba(QStringLiteral("Změňte číslo balíku"), E_Balik);
        return false;
    }
    // A separate check: a number the user has just insisted on may still belong to an existing
    // bundle.
    if (!KontrolaExistujicihoBaliku(balik, stredisko)) {
        chyba(QStringLiteral("Opravte číslo balíku"), E_Balik);
        return false;
    }
    return true;
}

bool TQZ_F_STP05::KontrolaExistujicihoBaliku(int balik, int stredisko)
{
    const std::optional<ObsahBaliku> obsah =
        NajdiBalik(TQZ_F_DATA::instance().Connection(), stredisko, balik);
    // No such bundle in the store, so the number can be used.
    if (!obsah)
        return true;
    if (Otazka(QStringLiteral("Balík ") + QString::number(balik) +
               QStringLiteral(" už ve skladu, nebo pohybech existuje. Chcete jej doplnit ?")) !=
        QMessageBox::Yes)
        return false;
    // An existing bundle may be added to only if its content agrees with the entered codes. They
    // are read from the fields because the header record is not filled until this check has
    // passed. An empty reason means agreement.
    const QString duvod = DuvodOdmitnutiBaliku(*obsah, cislo(CB_Vyrobek->text()), cislo(CB_Uzas->text()),
                                               cislo(CB_Drevina->text()), cislo(CB_Druh->text()));
    if (duvod.isEmpty())
        return true;
    Upozorneni(duvod);
    return false;
}

// Gives -1 when no row is current, and also when the grid's row lies past the end of the vector,
// so callers can index the lines after testing the sign.
int TQZ_F_STP05::aktualniRadek() const
{
    const int radek = DBGridSeznam->currentIndex().row();
    return radek >= 0 && radek < static_cast<int>(m_doklad.radky.size()) ? radek : -1;
}

// Correction and deletion without a current row do nothing; a new line needs none.
void TQZ_F_STP05::ProvedAkci(TTypAkce pozadovana)
{
    if (Stav != StavNova || Oblast != Seznam)
        return;
    const int radek = aktualniRadek();
    if (pozadovana == AkceNew) {
        novyRadek();
    } else if (pozadovana == AkceUpdate && radek >= 0) {
        Oblast = Detail;
        akce = AkceUpdate;
        NastavOvladani();
        // Called explicitly because poPosunu leaves the detail alone while it is open.
        zobrazDetail();
        E_Tloustka->setFocus();
    } else if (pozadovana == AkceDelete && radek >= 0) {
        if (ukazZpravu({QStringLiteral("Vymazání položky"),
                        QStringLiteral("Chcete opravdu vymazat vybranou položku ?"), QMessageBox::Question,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No}) != QMessageBox::Yes)
            return;
        m_doklad.radky.erase(m_doklad.radky.begin() + radek);
        m_model->obnov();
        SpocitejSouhrny();
        // Deleting the last remaining line has to switch correction and deletion off again.
        NastavOvladani();
    }
}

// Prepares the fields only; the line is added to the document in PotvrzeniPolozky, which then
// calls this again, so lines can be entered one after another until the user goes back.
void TQZ_F_STP05::novyRadek()
{
    // Thickness and quality (and a width in millimetres) carry over from the current line.
    Oblast = Detail;
    akce = AkceNew;
    NastavOvladani();
    const bool bok = SirkaVCentimetrech(m_doklad.bos);
    // A width in centimetres is cleared because it then stands after the length and is typed for
    // each line.
    if (bok)
        E_Sirka->setNumber(0);
    E_Delka->setNumber(0);
    E_Kusy->setNumber(0);
    E_Kubiky->setNumber(0);
    E_Kc->setValue(Money());
    L_Nazev->clear();
    // Forgets the item number of the previous line; the check in prevezmiDetail supplies the new
    // one.
    m_cvyrAkt = QStringLiteral("0");
    // With the thickness carried over, typing starts at the length; the thickness gets the focus
    // when it is still zero.
    if (E_Tloustka->asInteger() == 0)
        E_Tloustka->setFocus();
    else
        E_Delka->setFocus();
}

void TQZ_F_STP05::zobrazDetail()
{
    const int radek = aktualniRadek();
    // Without a current row the fields keep what they showed.
    if (radek < 0)
        return;
    const TRec_RPohyby &r = m_doklad.radky.at(static_cast<size_t>(radek));
    E_Tloustka->setNumber(r.rozmtlo);
    // Lines hold the width in millimetres; this turns it back into the unit the field uses for the
    // product, the reverse of SirkaVMilimetrech in PotvrzeniPolozky.
    E_Sirka->setNumber(ZadanaSirka(m_doklad.bos, r.rozmsir));
    CB_Jakost->setText(QString::number(r.jakost));
    E_Delka->setNumber(r.rozmdel);
    E_Kusy->setNumber(r.kusy);
    E_Kubiky->setNumber(r.kubiky);
    E_Kc->setValue(r.kc_nakup);
    try {
        L_Nazev->setText(r.cvyr + QStringLiteral("  ") +
                         PoleCenikuText(r.cvyr, QStringLiteral("NVYR"), true));
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
}

// While a line is being typed, a move of the current row must not overwrite the fields.
void TQZ_F_STP05::poPosunu()
{
    if (Oblast != Detail)
        zobrazDetail();
}

// Checks the typed line as a whole and completes its item number, volume, value and name; false
// means the line was not accepted. The value is recomputed unless prices may be typed and either
// this is a re-sort or the user has changed the field. It runs on Enter in the pieces and again on
// confirmation, so it must bear being repeated.
bool TQZ_F_STP05::prevezmiDetail()
{
    if (!m_tabulkaRozmeru)
        return false;
    const std::optional<TRec_Cis20> vyrobek = VyrobekPily(vyrob_akt);
    if (!vyrobek) {
        chyba(QStringLiteral("Kód výrobku ") + QString::number(vyrob_akt) +
                  QStringLiteral(" neodpovídá číselníku"),
              E_Tloustka);
        return false;
    }
    // The width is converted first, so the check and the volume both work in millimetres whatever
    // the user typed.
    const ZadanyRadekReziva zadany{cislo(CB_Jakost->text()), E_Tloustka->number(),
                                   SirkaVMilimetrech(m_doklad.bos, E_Sirka->number()), E_Delka->number(),
                                   E_Kusy->number()};
    // Besides checking, this call settles m_cvyrAkt, which the value and the name below are based
    // on.
    const ChybaRadkuReziva vysledek = KontrolaRadkuReziva(
        zadany, *vyrobek, m_doklad.hlavicka.drevina, m_doklad.hlavicka.druhr, *m_tabulkaRozmeru, m_cvyrAkt);
    if (vysledek) {
        // The order must match the field numbers the check returns: 0 is the quality, 1 the
        // thickness, 2 the width, and so on to 4 for the pieces.
        QWidget *pole[] = {CB_Jakost, E_Tloustka, E_Sirka, E_Delka, E_Kusy};
        chyba(vysledek.zprava, pole[static_cast<int>(vysledek.pole)]);
        return false;
    }
    StatusBar->SkryjChybu();
    const double kubiky = KubikyReziva(zadany.tloustkaMm, zadany.sirkaMm, zadany.delkaM, zadany.kusy);
    E_Kubiky->setNumber(kubiky);
    // A value the user typed stays where it may be typed.
    if (!(porizovatKc && (Funkce == Pretrideni || E_Kc->isModified())))
        E_Kc->setValue(HodnotaRadkuReziva(kubiky, m_doklad.prijem, m_cvyrAkt));
    L_Nazev->setText(m_cvyrAkt + QStringLiteral("  ") +
                     PoleCenikuText(m_cvyrAkt, QStringLiteral("NVYR"), true));
    return true;
}

void TQZ_F_STP05::PotvrzeniPolozky()
{
    if (Stav != StavNova || Oblast != Detail)
        return;
    try {
        // Checked again here because F2 and the button can confirm from any field, without passing
        // through the pieces.
        if (!prevezmiDetail())
            return;
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
        return;
    }
    TRec_RPohyby r = m_doklad.novyRadek();
    r.jakost = cislo(CB_Jakost->text());
    r.rozmtlo = E_Tloustka->number();
    r.rozmsir = SirkaVMilimetrech(m_doklad.bos, E_Sirka->number());
    r.rozmdel = E_Delka->number();
    r.kusy = E_Kusy->number();
    r.kubiky = E_Kubiky->number();
    r.cvyr = m_cvyrAkt;
    r.kc_nakup = E_Kc->value();
    int radek = aktualniRadek();
    // A correction that finds no current row is added as a new line instead of being lost.
    if (akce == AkceNew || radek < 0) {
        m_doklad.radky.push_back(r);
        radek = static_cast<int>(m_doklad.radky.size()) - 1;
    } else {
        // The detail has no field for the selling price, so it is carried over from the old line;
        // the freshly made record would otherwise replace it.
        r.kc_prodej = m_doklad.radky[static_cast<size_t>(radek)].kc_prodej;
        m_doklad.radky[static_cast<size_t>(radek)] = r;
    }
    bezSledovani([&] {
        // The model is refreshed before the index is taken, because an appended row is not known
        // to it until then.
        m_model->obnov();
        DBGridSeznam->setCurrentIndex(m_model->index(radek, 0));
    });
    SpocitejSouhrny();
    // A new line leads straight to the next empty one, a correction back to the list.
    if (akce == AkceNew) {
        Oblast = Seznam;
        novyRadek();
    } else {
        Oblast = Seznam;
        akce = AkceDetail;
        NastavOvladani();
        DBGridSeznam->setFocus();
    }
}

// Rounds to two places for display; the lines keep their own amounts. It overwrites whatever was
// typed in the two price fields, so their values must be read beforehand.
void TQZ_F_STP05::SpocitejSouhrny()
{
    const BundleReceipt::Souhrny s = m_doklad.souhrny();
    E_KubikyCelkem->setNumber(s.kubiky);
    E_KcCelkem->setValue(s.kcNakup.rounded(2));
    E_ProdejniCena->setValue(s.kcProdej.rounded(2));
}

// Spreads a total purchase price, or a selling price, over the lines and shows the result. A
// purchase amount is ignored when the movement does not let prices be entered.
void TQZ_F_STP05::RozpocitejCenu(bool nakup, Money castka)
{
    if (Stav != StavNova || (nakup && !porizovatKc))
        return;
    // Remembered before the refresh so that the same row can be made current again.
    const int radek = aktualniRadek();
    if (nakup)
        m_doklad.rozpocitejNakup(castka);
    else
        m_doklad.rozpocitejProdej(castka);
    bezSledovani([&] {
        m_model->obnov();
        if (radek >= 0)
            DBGridSeznam->setCurrentIndex(m_model->index(radek, 0));
    });
    SpocitejSouhrny();
    if (Oblast != Detail)
        zobrazDetail();
}

void TQZ_F_STP05::UlozDoklad()
{
    if (m_doklad.radky.empty() || Stav != StavNova || Oblast != Seznam)
        return;
    // Both typed totals are read before either is spread and shown again.
    const Money nakup = E_KcCelkem->value();
    const Money prodej = E_ProdejniCena->value();
    // Typed totals are applied even if the user did not press Enter in them. The purchase call
    // returns at once when prices may not be typed.
    RozpocitejCenu(true, nakup);
    RozpocitejCenu(false, prodej);
    const int radek = aktualniRadek();
    // The error is kept until the inner block ends, so the progress display is gone before a
    // message box appears.
    std::optional<VelorError> chybaZapisu;
    {
        ProgressScope prubeh(QStringLiteral("Probíhá zápis položek ..."), m_doklad.radky.size(), 10);
        try {
            // The two functions save differently, so the choice depends on how the window was
            // started; both report progress line by line through the callback.
            if (Funkce == Pretrideni)
                UlozPretrideniReziva(m_doklad, [] { PrubehPosun(); });
            else
                UlozPrijemReziva(m_doklad, [] { PrubehPosun(); });
        } catch (const VelorError &e) {
            chybaZapisu = e;
        }
    }
    bezSledovani([&] {
        if (radek >= 0)
            DBGridSeznam->setCurrentIndex(m_model->index(radek, 0));
    });
    const int balik = m_doklad.hlavicka.balik;
    // Only success changes Stav. After a failure the document stays new with its lines, so it can
    // be changed and saved again.
    if (!chybaZapisu) {
        Stav = StavUlozena;
        // Makes the next receipt continue from this number; a re-sort keeps its bundle's number
        // and must not shift the sequence.
        if (Funkce == Porizeni)
            balik_uziv = balik;
        Upozorneni(QStringLiteral("Balík ") + QString::number(balik) + QStringLiteral(" byl uložen."));
    } else if (chybaZapisu->kod() == ChybaObsahuBaliku) {
        Upozorneni(chybaZapisu->zprava());
        StatusBar->ZobrazChybu(QStringLiteral("Opravte číslo balíku"));
    } else {
        ukazZpravu({ChybovyTitulek, QStringLiteral("Doklad se nepodařilo zapsat!\n") + chybaZapisu->zprava(),
                    QMessageBox::Critical});
    }
    NastavOvladani();
    DBGridSeznam->setFocus();
}

void TQZ_F_STP05::TiskVymernice()
{
    // Printing works from the list of a new document as well as after saving, but not while the
    // header or a line is open.
    if (m_doklad.radky.empty() || (Oblast != Seznam && Stav == StavNova))
        return;
    const ZahlaviVymernice zahlavi{E_Balik->text(),     CB_Drevina->text(), CB_Druh->text(),
                                   CB_Vyrobek->text(),  N_Vyrobek->text(),  CB_Pohyb->text(),
                                   CB_Stredisko->text()};
    try {
        // No output returned means there is nothing to show, and the method just goes back to the
        // list.
        if (const std::optional<VystupSestavy> vystup = OpisVymernice(m_doklad.radky, m_doklad.bos, zahlavi))
            ZobrazSestavu(*vystup, this);
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
    bezSledovani([&] { DBGridSeznam->setCurrentIndex(m_model->index(0, 0)); });
    zobrazDetail();
    DBGridSeznam->setFocus();
}

void TQZ_F_STP05::ukazVyber(QWidget *pole, bool zTlacitka)
{
    try {
        m_vyber->ukaz(pole, zTlacitka);
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
}

void TQZ_F_STP05::dalsiPole(QWidget *pole)
{
    const QList<QWidget *> &poradi = Oblast == Zahlavi ? m_poradiZahlavi : m_poradiDetailu;
    // indexOf gives -1 for a field not in the order, so i starts at 0 and the loop ends at once.
    // Hidden fields and those without a focus policy are passed over: from CB_Uzas at 8 with a
    // hidden cutting sheet at 9, the focus goes to B_Potvrzeni at 10.
    for (qsizetype i = poradi.indexOf(pole) + 1; i > 0 && i < poradi.size(); ++i)
        if (poradi[i]->isVisible() && poradi[i]->focusPolicy() != Qt::NoFocus) {
            poradi[i]->setFocus();
            return;
        }
    // After the last usable field of the detail the confirm button is next; the header order
    // already ends with its own button.
    if (Oblast == Detail)
        B_Potvrdit->setFocus();
}

// Gives Enter, F1 and F2 their meaning in the grid, header, detail and totals. The order of the
// tests matters: the totals and the header button are handled before the part that treats the
// widget as a field of the current area.
bool TQZ_F_STP05::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return DokladOkno::eventFilter(watched, event);
    const int klavesa = static_cast<QKeyEvent *>(event)->key();
    const bool enter = klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter;
    if (watched == DBGridSeznam) {
        // The grid takes F2 as its edit key before the shortcut of Ulož sees it.
        if (klavesa == Qt::Key_F2 && AUloz->isEnabled()) {
            UlozDoklad();
            return true;
        }
        // Other keys in the grid, Enter included, are left to the base window.
        return DokladOkno::eventFilter(watched, event);
    }
    auto *pole = qobject_cast<QWidget *>(watched);
    if (klavesa == Qt::Key_F2 && Oblast == Detail) {
        PotvrzeniPolozky();
        return true;
    }
    if (klavesa == Qt::Key_F1) {
        if (pole == E_Zakazka)
            E_Zakazka->setText(VyberZakazky(E_Zakazka->text()));
        else
            ukazVyber(pole, false);
        return true;
    }
    if (!enter)
        return DokladOkno::eventFilter(watched, event);
    // These two fields belong to neither Enter order, so they are served before the branches by
    // area.
    if (pole == E_KcCelkem || pole == E_ProdejniCena) {
        RozpocitejCenu(pole == E_KcCelkem, static_cast<TWqCurrencyEdit *>(pole)->value());
        return true;
    }
    if (pole == B_Potvrzeni) {
        PotvrzeniZahlavi();
        return true;
    }
    try {
        if (Oblast == Zahlavi) {
            if (kontrolaPole(pole)) {
                StatusBar->SkryjChybu();
                dalsiPole(pole);
            }
        } else if (Oblast == Detail) {
            // All dimensions are known once the pieces are entered, so the line is checked here;
            // if it fails, the focus is already in the wrong field and must not move on.
            if (pole == E_Kusy && !prevezmiDetail())
                return true;
            // The last field confirms the line: the price where it may be typed, otherwise the
            // pieces.
            if (pole == E_Kc || (pole == E_Kusy && !porizovatKc))
                PotvrzeniPolozky();
            else
                dalsiPole(pole);
        }
    } catch (const VelorError &e) {
        ukazChybu(kodChyby(), e);
    }
    // Enter is consumed even after a failed check; passed on, it could press the dialog's default
    // button.
    return true;
}

// The window is kept for reuse, so its members outlive one opening; that is why poZobrazeni sets
// up the document anew each time.
TQZ_F_STP05 &VytvorSTP05()
{
    return UschovaneOkno<TQZ_F_STP05>::vytvor(VstupyFrame::ZapisNastaveni::STP05);
}
