/*
 * Shows, edits, copies and deletes one protocol. NactiVetu reads the row protID into Veta and from
 * there into the editors, and NastavRezim opens or closes them by Akce. For checking and saving,
 * vetaZEditoru lays the editors over a copy of Veta. An order entered on a new protocol brings its
 * name, its partner and its products, and the chosen product fills the free fields 36 to 40. A
 * deletion uses the same window but asks its question by itself soon after showing. The list
 * learns the outcome from the result and from protID.
 */
#include "reports/PROT/QZ_U_PROT01D.h"

#include "core/VelorError.h"
#include "db/Cislovani.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "output/Word.h"
#include "reports/PROT/QZ_U_PROT01.h"
#include "reports/logic/ProtocolCheck.h"
#include "reports/logic/ProtocolFields.h"
#include "reports/logic/ProtocolLabels.h"
#include "reports/logic/ProtocolOrderItems.h"
#include "reports/logic/ProtocolStore.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace
{
// Used both for the pick on the type editor and for the test in zmenTyp, so the two accept the
// same codes.
constexpr int CiselnikTypuProtokolu = 26;
// Shown in place of an empty sign. vetaZEditoru takes it back like typed text.
const QString PrazdneZnamenko = QStringLiteral("x");

// A label that the labels file can rename: its object name is the name the file uses.
QLabel *popisek(QWidget *rodic, const QString &jmeno, const QString &text, QWidget *pole)
{
    auto *label = new QLabel(text, rodic);
    label->setObjectName(jmeno);
    label->setBuddy(pole);
    return label;
}
} // namespace

TQZ_F_PROT01D::TQZ_F_PROT01D(QWidget *parent) : DetailOkno(parent)
{
    // The header and the number rows on the left, the forty free fields on
    // the right: 1 to 20 and 21 to 40 sharing that width half and half.
    auto *obsah = new QWidget(this);
    auto *radek = new QHBoxLayout(obsah);
    radek->setContentsMargins(0, 0, 0, 0);
    auto *vlevo = new QVBoxLayout;
    radek->addLayout(vlevo);

    auto *hlavicka = new QGroupBox(obsah);
    auto *h = new QGridLayout(hlavicka);
    EditTypProtokolu = TWqEdit::Textove(hlavicka, 2, true);
    EditTypProtokolu_Text = new QLabel(hlavicka);
    EditPorcis = TWqCurrencyEdit::CeleCislo(hlavicka, 8, true);
    EditZAKAZKA = TWqCurrencyEdit::CeleCislo(hlavicka, 8, true);
    EditNAZEV = TWqEdit::Textove(hlavicka, 50);
    JvDB_Polozka = new QComboBox(hlavicka);
    JvDB_Polozka->setMinimumContentsLength(30);
    EditICO = TWqCurrencyEdit::CeleCislo(hlavicka, 8, true);
    EditORGJ = TWqCurrencyEdit::CeleCislo(hlavicka, 3, true);
    EditPARTNER = TWqEdit::Textove(hlavicka, 100);
    EditDATUMDOK = new TWqDateEdit(hlavicka);
    EditJmenoDok = TWqEdit::Textove(hlavicka, 150);
    EditPopisDok = TWqEdit::Textove(hlavicka, 150);
    EditText = new TWqMemo(hlavicka);
    EditText->setFixedHeight(EditText->fontMetrics().lineSpacing() * 5);
    // Places a label at row r, column c, and its editor right beside it over sirka columns: row 6,
    // column 0, width 3 gives the label in column 0 and the editor in columns 1 to 3. The object
    // name is what NastavPopisky searches by.
    const auto pridej = [&](int r, int c, const char *jmeno, const QString &text, QWidget *pole, int sirka = 1) {
        h->addWidget(popisek(hlavicka, QString::fromLatin1(jmeno), text, pole), r, c);
        h->addWidget(pole, r, c + 1, 1, sirka);
    };
    pridej(0, 0, "LabelTypProtokolu", QStringLiteral("Typ protokolu"), EditTypProtokolu);
    h->addWidget(EditTypProtokolu_Text, 0, 2);
    pridej(1, 0, "LabelPorcis", QStringLiteral("Poř. číslo"), EditPorcis);
    pridej(1, 2, "LabelDATUMDOK", QStringLiteral("Datum tisku"), EditDATUMDOK);
    pridej(2, 0, "LabelZAKAZKA", QStringLiteral("Zakázka"), EditZAKAZKA);
    pridej(2, 2, "LabelNAZEV", QStringLiteral("Název zakázky"), EditNAZEV);
    pridej(3, 2, "LabelPolozka", QStringLiteral("Položka:"), JvDB_Polozka);
    pridej(4, 0, "LabelICO", QStringLiteral("IČO"), EditICO);
    pridej(4, 2, "LabelPARTNER", QStringLiteral("Název partnera"), EditPARTNER);
    pridej(5, 0, "LabelORGJ", QStringLiteral("Org.jednotka"), EditORGJ);
    pridej(6, 0, "LabelJmenoDok", QStringLiteral("Jméno dokumentu"), EditJmenoDok, 3);
    pridej(7, 0, "LabelPopisDok", QStringLiteral("Popis dokumentu"), EditPopisDok, 3);
    pridej(8, 0, "LabelText", QStringLiteral("Text"), EditText, 3);
    h->setColumnStretch(3, 1);
    vlevo->addWidget(hlavicka);

    auto *cisla = new QGroupBox(obsah);
    auto *c = new QGridLayout(cisla);
    const QString tituly[] = {QStringLiteral("Číslo-a"), QString(), QStringLiteral("Číslo-b"), QStringLiteral("="),
                              QStringLiteral("Výsledek")};
    for (int i = 0; i < 5; ++i)
        c->addWidget(new QLabel(tituly[i], cisla), 0, i);
    // Each row is number a, sign, number b and result, in the order protocolNumberRows uses. The
    // "=" label takes layout column 3, so the fourth editor stands in column 4, and the titles
    // hold layout row 0.
    for (size_t n = 0; n < EditCisla.size(); ++n) {
        std::array<TWqEdit *, 4> &rada = EditCisla[n];
        rada = {TWqEdit::Textove(cisla, 15), TWqEdit::Textove(cisla, 3), TWqEdit::Textove(cisla, 15),
                TWqEdit::Textove(cisla, 15)};
        const int r = static_cast<int>(n) + 1;
        c->addWidget(rada[0], r, 0);
        c->addWidget(rada[1], r, 1);
        c->addWidget(rada[2], r, 2);
        c->addWidget(new QLabel(QStringLiteral("="), cisla), r, 3);
        c->addWidget(rada[3], r, 4);
    }
    c->setColumnStretch(5, 1);
    vlevo->addWidget(cisla);
    vlevo->addStretch(1);

    auto *pole = new QGroupBox(obsah);
    auto *poleLayout = new QHBoxLayout(pole);
    for (int panel = 0; panel < 2; ++panel) {
        auto *strana = new QWidget(pole);
        auto *g = new QGridLayout(strana);
        g->setContentsMargins(0, 0, 0, 0);
        g->setVerticalSpacing(2);
        for (int i = 0; i < 20; ++i) {
            // Counts across both halves from zero, while names and texts count from one: panel 1,
            // row 4 gives k = 24, "LabelPole_25" and "Pole-25:".
            const size_t k = static_cast<size_t>(panel * 20 + i);
            EditPole[k] = TWqEdit::Textove(strana, 30);
            LabelPole[k] = popisek(strana, QStringLiteral("LabelPole_%1").arg(k + 1),
                                   QStringLiteral("Pole-%1:").arg(k + 1), EditPole[k]);
            g->addWidget(LabelPole[k], i, 0);
            g->addWidget(EditPole[k], i, 1);
        }
        g->setColumnStretch(1, 1);
        poleLayout->addWidget(strana, 1);
    }
    radek->addWidget(pole, 1);
    pridejRadek(QString(), obsah);

    // The type and the number identify the protocol, so they are registered apart from the others:
    // NastavRezim opens them only when a new number is given.
    pridejKlicovyEditor(EditTypProtokolu);
    pridejKlicovyEditor(EditPorcis);
    for (TWqEdit *e : std::initializer_list<TWqEdit *>{EditZAKAZKA, EditNAZEV, EditICO, EditORGJ, EditPARTNER,
                                                      EditDATUMDOK, EditJmenoDok, EditPopisDok})
        pridejEditor(e);
    for (const auto &rada : EditCisla)
        for (TWqEdit *e : rada)
            pridejEditor(e);
    for (TWqEdit *e : EditPole)
        pridejEditor(e);
    // The memo is not among the editors registered above, so its changes are connected here and
    // its read-only state is set in NastavRezim.
    connect(EditText, &QPlainTextEdit::textChanged, this, &DetailOkno::AZmena);
    pripojVyberCiselniku(EditTypProtokolu, CiselnikTypuProtokolu, EditTypProtokolu_Text);
    connect(EditTypProtokolu, &QLineEdit::textChanged, this, [this] { zmenTyp(); });
    // Looked up when the editing ends rather than on every digit, so a half-typed number is not
    // searched for.
    connect(EditICO, &QLineEdit::editingFinished, this, [this] { ukazPartnera(); });
    connect(EditORGJ, &QLineEdit::editingFinished, this, [this] { ukazPartnera(); });
    connect(EditZAKAZKA, &QLineEdit::editingFinished, this, [this] { opustZakazku(); });
    connect(JvDB_Polozka, &QComboBox::currentIndexChanged, this, [this] { VyplnPole36az40(); });
    // These editors answer F1 with a pick list, see eventFilter.
    for (QWidget *w : std::initializer_list<QWidget *>{EditICO, EditORGJ, EditPARTNER, EditZAKAZKA, EditNAZEV,
                                                       EditJmenoDok})
        w->installEventFilter(this);
}

QString TQZ_F_PROT01D::titulekDetailu() const
{
    switch (Akce) {
    case AkceCopy:
        return QStringLiteral("Detail protokolu - kopie");
    case AkceNew:
        return QStringLiteral("Detail protokolu - nová");
    case AkceDelete:
        // The deletion has no mode word, the other modes not named here get theirs from
        // slovoRezimu.
        return QStringLiteral("Detail protokolu");
    default:
        return QStringLiteral("Detail protokolu - ") + slovoRezimu();
    }
}

void TQZ_F_PROT01D::NastavPopisky(const QString &typ)
{
    std::optional<QHash<QString, QString>> popisky;
    try {
        // The texts depend on the protocol type, so this runs on loading and again when the type
        // of a new protocol changes. After a failure, or without a result, the labels stay as they
        // are.
        popisky = protocolLabels(QDir(wordProstredi().dokumenty).filePath(ProtocolLabelsFile), typ);
    } catch (const VelorError &chyba) {
        ukazZpravu({ProtocolLabelsCaption, chyba.zprava(), QMessageBox::Critical});
        return;
    }
    if (!popisky)
        return;
    // The key is the object name given in popisek. A name without a label in this window is passed
    // over.
    for (auto it = popisky->cbegin(); it != popisky->cend(); ++it)
        if (auto *label = findChild<QLabel *>(it.key()))
            label->setText(it.value());
}

void TQZ_F_PROT01D::NactiVetu()
{
    // While this is set, zmenTyp ignores the type being written into its editor, which is no
    // choice of the user.
    m_nacitani = true;
    MD_Polozky.clear();
    MD_FnEle.clear();
    // Clearing can change the index and so run VyplnPole36az40. It therefore has to come before
    // the free fields are written below, otherwise the stored values of fields 36 to 40 would be
    // overwritten in the editors.
    JvDB_Polozka->clear();
    Veta = TRec_ProtokTiskDok();
    try {
        if (Akce != AkceNew)
            Veta = loadProtocol(protID);
        // A new protocol, or a copy of a row that is gone, is of type 01.
        if (noveCislo() && Veta.typProtokolu.isEmpty())
            Veta.typProtokolu = QStringLiteral("01");
        // Comes after the type is settled, because the next number is asked for by type. A copy
        // gets its own number as well.
        if (noveCislo())
            Veta.porcis = DalsiCisloProtokolu(Veta.typProtokolu);
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
    // The copy has not been printed yet, so the date of its source is dropped and its first print
    // stores a new one.
    if (Akce == AkceCopy)
        Veta.datumdok = QDateTime();
    // Set before the type editor is filled, so that zmenTyp compares later typing with the type
    // loaded.
    TypProtokolu = Veta.typProtokolu;
    NastavPopisky(TypProtokolu);
    EditTypProtokolu->setText(Veta.typProtokolu);
    EditPorcis->setAsInteger(Veta.porcis);
    EditZAKAZKA->setAsInteger(Veta.zakazka);
    EditICO->setAsInteger(Veta.ico);
    EditORGJ->setAsInteger(Veta.orgj);
    EditDATUMDOK->setDate(Veta.datumdok.isValid() ? Veta.datumdok.date() : QDate());
    EditJmenoDok->setText(Veta.jmenodok);
    EditPopisDok->setText(Veta.popisdok);
    EditText->setPlainText(Veta.text);
    EditNAZEV->clear();
    EditPARTNER->clear();
    const auto cisla = protocolNumberRows(Veta);
    // The rows are pointers into Veta, hence the dereference. Index 1 is the sign, the only one of
    // the four that gets a substitute when empty.
    for (size_t n = 0; n < cisla.size(); ++n)
        for (size_t i = 0; i < 4; ++i)
            EditCisla[n][i]->setText(i == 1 && cisla[n][i]->isEmpty() ? PrazdneZnamenko : *cisla[n][i]);
    const auto pole = protocolFreeFields(Veta);
    for (size_t i = 0; i < pole.size(); ++i)
        EditPole[i]->setText(*pole[i]);
    obnovNazvy();
    ukazPartnera();
    if (Veta.zakazka != 0) {
        try {
            // The leading :: picks the free function. The member of the same name would go on to
            // VyplnPole36az40 and replace the stored fields 36 to 40 by those of a product.
            if (::NactiZakazku(Veta.zakazka))
                EditNAZEV->setText(PoleZakazkyText(Veta.zakazka, QStringLiteral("nazev"), false).trimmed());
        } catch (const VelorError &chyba) {
            ukazChybu(kodChybyZapisu(), chyba);
        }
    }
    m_nacitani = false;
}

void TQZ_F_PROT01D::NastavRezim()
{
    // The base class goes first, because the lines below refine what it has set.
    DetailOkno::NastavRezim();
    const bool nova = noveCislo();
    for (TWqEdit *e : m_klicove) {
        e->setCteni(!nova);
        // Without a focus policy the closed key editors are also skipped by Tab and by the mouse.
        e->setFocusPolicy(nova ? Qt::StrongFocus : Qt::NoFocus);
    }
    const bool zapis = nova || Akce == AkceUpdate;
    EditText->setCteni(!zapis);
    // Choosing a product rewrites the fields 36 to 40, so the choice is open only for a new
    // protocol or a copy.
    JvDB_Polozka->setEnabled(nova);
    if (nova)
        EditTypProtokolu->setFocus();
    else if (Akce == AkceUpdate)
        EditZAKAZKA->setFocus();
    zmena = 0;
}

void TQZ_F_PROT01D::zmenTyp()
{
    // Runs on each change of the text, so loading and the modes with a fixed number are turned
    // away first.
    if (m_nacitani || !noveCislo())
        return;
    const QString kod = EditTypProtokolu->text().trimmed();
    try {
        // Typing from 01 to 02 passes through unfinished texts. A text that is not in the code
        // list changes nothing, and returning to the same code does not ask for another number. A
        // listed 02 brings its labels and its next number.
        if (kod == TypProtokolu || !ExistujeKodCiselniku(CiselnikTypuProtokolu, kod))
            return;
        TypProtokolu = kod;
        NastavPopisky(kod);
        EditPorcis->setAsInteger(DalsiCisloProtokolu(kod));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

void TQZ_F_PROT01D::ukazPartnera()
{
    try {
        const int ico = static_cast<int>(EditICO->asInteger());
        const int orgj = static_cast<int>(EditORGJ->asInteger());
        // The first read fetches the partner, the second reads the same row.
        const QString nazev1 = PolePartneraText(ico, orgj, QStringLiteral("nazev1"), true).trimmed();
        const QString nazev2 = PolePartneraText(ico, orgj, QStringLiteral("nazev2"), false).trimmed();
        // The outer trim removes the joining space when one of the names is empty. The editor only
        // displays the name: vetaZEditoru does not read it, the record keeps the two numbers.
        EditPARTNER->setText((nazev1 + u' ' + nazev2).trimmed());
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
}

void TQZ_F_PROT01D::opustZakazku()
{
    // Focus can leave a read-only editor too, and then nothing may be filled in.
    if (EditZAKAZKA->Cteni())
        return;
    // The products are wanted only for a new protocol or a copy. On a change, the stored fields 36
    // to 40 must stay.
    if (noveCislo())
        NactiZakazku();
    // A partner already entered has precedence. Only an empty IČO is filled from the order.
    if (EditICO->asInteger() != 0)
        return;
    try {
        const int zakazka = static_cast<int>(EditZAKAZKA->asInteger());
        // The read with true comes first and fetches the order, the one with false takes the unit
        // from the same row. Empty text converts to 0.
        EditICO->setAsInteger(PoleZakazkyText(zakazka, QStringLiteral("ico"), true).trimmed().toLongLong());
        EditORGJ->setAsInteger(PoleZakazkyText(zakazka, QStringLiteral("orgj"), false).trimmed().toLongLong());
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
    // Numbers set from code do not fire editingFinished, so the partner's name has to be refreshed
    // here.
    ukazPartnera();
}

void TQZ_F_PROT01D::NactiZakazku()
{
    const int zakazka = static_cast<int>(EditZAKAZKA->asInteger());
    try {
        // An unknown order leaves the name, the products and the fields from the order before
        // untouched.
        if (!ExistujeZakazka(QString::number(zakazka)))
            return;
        EditNAZEV->setText(PoleZakazkyText(zakazka, QStringLiteral("nazev"), true).trimmed());
        MD_Polozky.clear();
        MD_FnEle.clear();
        if (noveCislo()) {
            MD_Polozky = protocolOrderItems(zakazka);
            MD_FnEle = protocolPowerBalance(MD_Polozky);
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChybyZapisu(), chyba);
    }
    // Adding the first item would already fire VyplnPole36az40. Blocked, the fields are filled
    // once, by the call at the end.
    const QSignalBlocker ticho(JvDB_Polozka);
    JvDB_Polozka->clear();
    // Added in the order of MD_FnEle, because VyplnPole36az40 uses the index of the combo as the
    // index into it. Sorting one of them alone would show the figures of another product.
    for (const TBilanceVykonu &b : MD_FnEle)
        JvDB_Polozka->addItem(b.NVYR_UPR, b.PORADI_P);
    // The first product is chosen at once. Without products, -1 stands for no choice.
    JvDB_Polozka->setCurrentIndex(MD_FnEle.empty() ? -1 : 0);
    VyplnPole36az40();
}

void TQZ_F_PROT01D::VyplnPole36az40()
{
    const int i = JvDB_Polozka->currentIndex();
    // The index is tested against the vector, because the combo can be empty or cleared at a
    // moment when this runs. A null product asks protocolPowerFields for the values that belong to
    // no product.
    const TBilanceVykonu *produkt = i >= 0 && i < static_cast<int>(MD_FnEle.size())
                                        ? &MD_FnEle[static_cast<size_t>(i)]
                                        : nullptr;
    const QStringList hodnoty = protocolPowerFields(produkt);
    // Zero-based positions: k = 0 writes EditPole[35], labelled field 36, and k = 4 writes field
    // 40. The list must hold at least five values.
    for (int k = 0; k < 5; ++k)
        EditPole[static_cast<size_t>(35 + k)]->setText(hodnoty.at(k));
}

TRec_ProtokTiskDok TQZ_F_PROT01D::vetaZEditoru() const
{
    // Starts from the loaded record, so whatever has no editor here, such as the id, keeps its
    // value through a save.
    TRec_ProtokTiskDok v = Veta;
    v.typProtokolu = EditTypProtokolu->text().trimmed();
    v.porcis = static_cast<int>(EditPorcis->asInteger());
    v.zakazka = static_cast<int>(EditZAKAZKA->asInteger());
    v.ico = static_cast<int>(EditICO->asInteger());
    v.orgj = static_cast<int>(EditORGJ->asInteger());
    // The stored print date stays unless a date is typed.
    if (EditDATUMDOK->date().isValid())
        v.datumdok = EditDATUMDOK->date().startOfDay();
    v.jmenodok = EditJmenoDok->text();
    v.popisdok = EditPopisDok->text();
    v.text = EditText->toPlainText();
    // The pointers lead into the local v, so writing through them fills the record that is
    // returned. Veta itself stays as loaded, and a refused check or save can be repeated.
    const auto cisla = protocolNumberRows(v);
    for (size_t n = 0; n < cisla.size(); ++n)
        for (size_t i = 0; i < 4; ++i)
            *cisla[n][i] = EditCisla[n][i]->text();
    const auto pole = protocolFreeFields(v);
    for (size_t i = 0; i < pole.size(); ++i)
        *pole[i] = EditPole[i]->text();
    return v;
}

bool TQZ_F_PROT01D::KontrolaVety()
{
    StatusBar->SkryjChybu();
    std::optional<ProtocolCheckFailure> vysledek;
    try {
        // Checks the same record that zapisVetu will build, with Akce, since the rules can depend
        // on the mode. A failed read counts as a failed check.
        vysledek = checkProtocol(vetaZEditoru(), Akce);
    } catch (const VelorError &chybaCteni) {
        ukazChybu(kodChybyZapisu(), chybaCteni);
        return false;
    }
    if (!vysledek)
        return true;
    // The first failure comes back with its field, and the message is put at the matching editor.
    // The document name leaves the switch and is handled by the last return.
    switch (vysledek->pole) {
    case ProtocolField::Porcis:
        return chyba(vysledek->text, EditPorcis);
    case ProtocolField::Zakazka:
        return chyba(vysledek->text, EditZAKAZKA);
    case ProtocolField::Partner:
        return chyba(vysledek->text, EditICO);
    case ProtocolField::JmenoDok:
        break;
    }
    return chyba(vysledek->text, EditJmenoDok);
}

bool TQZ_F_PROT01D::zapisVetu()
{
    try {
        const qint64 id = saveProtocol(vetaZEditoru(), Akce);
        // Zero means that there is no new id to take over, and protID then stays on the edited
        // row. Otherwise the list reads the new id from here.
        if (id != 0)
            protID = id;
    } catch (const VelorError &chybaZapisu) {
        // Another user saved the number meanwhile.
        if (chybaZapisu.zprava() == TextCisloExistuje)
            return chyba(chybaZapisu.zprava(), EditPorcis);
        // Other errors are left to the caller. The exception is called chybaZapisu because the
        // name chyba would hide the method used just above.
        throw;
    }
    return true;
}

void TQZ_F_PROT01D::showEvent(QShowEvent *event)
{
    DetailOkno::showEvent(event);
    // The question waits 10 ms, so that the showing can finish and the user sees the record being
    // asked about. Asked directly here, it would hold up the show event.
    if (Akce == AkceDelete)
        QTimer::singleShot(10, this, &TQZ_F_PROT01D::vymazaniProtokolu);
}

void TQZ_F_PROT01D::vymazaniProtokolu()
{
    const ZpravaOkna otazka{QStringLiteral("Vymazání záznamu"), QStringLiteral("Chcete opravdu zrušit tento záznam ?"),
                            QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) == QMessageBox::Yes) {
        try {
            deleteProtocol(protID);
            // Set only after the deletion went through. A refusal or an error closes the window
            // too, but without the 1 that makes the list reload.
            Navrat = 1;
        } catch (const VelorError &chyba) {
            ukazChybu(kodChybyZapisu(), chyba);
        }
    }
    zmena = 0;
    // The qualified call goes straight to QDialog, past an accept overridden in a class between,
    // and ends the window whatever the answer was.
    QDialog::accept();
}

bool TQZ_F_PROT01D::eventFilter(QObject *watched, QEvent *event)
{
    // Only F1 is handled here, all other events of the watched editors go on to the base class.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_F1)
        return DetailOkno::eventFilter(watched, event);
    if (watched == EditICO || watched == EditORGJ || watched == EditPARTNER) {
        // From the name editor the search goes by the name, from the other two by the numbers.
        const QString klic = watched == EditPARTNER
                                 ? VyberPartnera(0, 0, EditPARTNER->text())
                                 : VyberPartnera(static_cast<int>(EditICO->asInteger()),
                                                 static_cast<int>(EditORGJ->asInteger()), QString());
        // The list opens in read-only modes as well, but what is picked is taken over only when
        // the editor can be changed.
        if (!klic.isEmpty() && !EditICO->Cteni()) {
            // The key has fixed widths, eight characters of IČO and three of the unit: "12345678
            // 10" gives 12345678 and 10.
            EditICO->setAsInteger(klic.left(8).trimmed().toLongLong());
            EditORGJ->setAsInteger(klic.mid(8, 3).trimmed().toLongLong());
            ukazPartnera();
        }
    } else if (watched == EditZAKAZKA || watched == EditNAZEV) {
        const QString zakazka = watched == EditZAKAZKA ? VyberZakazky(EditZAKAZKA->text())
                                                       : VyberZakazkyPodleNazvu(EditNAZEV->text());
        if (!zakazka.isEmpty() && !EditZAKAZKA->Cteni()) {
            EditZAKAZKA->setAsInteger(zakazka.trimmed().toLongLong());
            EditZAKAZKA->setFocus();
            // Called directly, as a number set from code does not count as finished editing. It
            // loads the products and fills the partner just as after typing.
            opustZakazku();
        }
    } else if (watched == EditJmenoDok && !EditJmenoDok->Cteni()) {
        // Unlike the partner and order lists, this one does not open at all when the editor is
        // read-only. It returns a code, which is then turned into the product's name.
        const QString cvyr = VyberZCeniku(QStringLiteral("NVYR"), EditJmenoDok->text(), true, true, false, 0);
        if (!cvyr.isEmpty()) {
            try {
                EditJmenoDok->setText(PoleCenikuText(cvyr, QStringLiteral("nvyr"), true).trimmed());
            } catch (const VelorError &chyba) {
                ukazChybu(kodChybyZapisu(), chyba);
            }
        }
    }
    // F1 is used up even when nothing was picked, so it does not travel on as a request for help.
    return true;
}

TQZ_F_PROT01D &VytvorPROT01D()
{
    // One window is kept and used again, so its members still hold the last protocol until
    // NactiVetu replaces them.
    return UschovaneOkno<TQZ_F_PROT01D>::vytvor();
}
