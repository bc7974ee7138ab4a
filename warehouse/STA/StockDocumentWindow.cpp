/*
 * Holds one document's lines until they are saved together, with the document's state deciding
 * which actions are open. The selected grid row is copied into the document's key, and after a
 * change ObnovSeznam refreshes the grid, totals and actions and returns to that key. Line actions
 * pass through ProvedAkci to the derived window's ukazRadek, while UlozDoklad hands the lines to
 * its zapisDokladu. Printing needs the number that a successful save gives.
 */
#include "warehouse/STA/StockDocumentWindow.h"

#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/QZ_U_SYS00.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/AkceOkna.h"
#include "services/Opravneni.h"
#include "warehouse/STA/QZ_U_STA07.h"
#include "warehouse/STA/StockLineModel.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <optional>

namespace
{
QLabel *hodnotaSouctu(QWidget *okno)
{
    auto *label = new QLabel(okno);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(120);
    return label;
}
} // namespace

StockDocumentWindow::StockDocumentWindow(QWidget *parent, const QString &jmenoFormu, const QString &titulek,
                                         bool sloupecDruhu)
    : DokladOkno(parent, {jmenoFormu, titulek, QStringLiteral("Uložení dokladu"), QStringLiteral("Tisk dokladu"),
                          QString(), QKeySequence()})
{
    // The slip window is a temporary, built for each print and destroyed when the call ends.
    okna.opis = [](const QString &doklad, int pohyb) { TQZ_F_STA07().OpisDBSpust(doklad, pohyb); };
    ANovyDoklad = AkceOkna(this, QStringLiteral("Nový doklad"), QStringLiteral("Nový doklad"));
    connect(ANovyDoklad, &QAction::triggered, this, [this] {
        VycistiDoklad();
        ObnovSeznam();
    });
    MenuAplikace->insertAction(AUloz, ANovyDoklad);
    Lista->insertAction(ANovy, ANovyDoklad);

    m_model = new StockLineModel(m_doklad.radky(), this, sloupecDruhu);
    nastavMrizku(m_model, {ANovy, AOprava, AZruseni, AUloz, ATisk});

    LabelDoklad = hodnotaSouctu(this);
    LabelMnozstvi = hodnotaSouctu(this);
    LabelCena = hodnotaSouctu(this);
    auto *soucty = new QHBoxLayout;
    soucty->addWidget(new QLabel(QStringLiteral("Doklad:"), this));
    soucty->addWidget(LabelDoklad);
    soucty->addStretch(1);
    soucty->addWidget(new QLabel(QStringLiteral("Celkem množství:"), this));
    soucty->addWidget(LabelMnozstvi);
    soucty->addWidget(new QLabel(QStringLiteral("Celkem cena:"), this));
    soucty->addWidget(LabelCena);
    pridejPodMrizku(soucty);
    resize(820, 520);
}

StockDocumentWindow::~StockDocumentWindow() = default;

bool StockDocumentWindow::Spust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return false;
    // Clearing does not refresh the totals or the actions; that is left to poZobrazeni, which
    // calls ObnovSeznam.
    VycistiDoklad();
    exec();
    return true;
}

void StockDocumentWindow::obnovMrizku()
{
    bezSledovani([this] { m_model->obnov(); });
}

void StockDocumentWindow::VycistiDoklad()
{
    // The lines must go first, because the grid is then refreshed from them.
    m_doklad.vycisti();
    obnovMrizku();
    LabelDoklad->clear();
    vycistiZahlavi();
}

void StockDocumentWindow::obnovSoucty()
{
    const StockDocument::Soucty soucty = m_doklad.soucty();
    LabelMnozstvi->setText(NumberMask::format(soucty.mnozstvi, QStringLiteral("### ### ##0.000")));
    // The total is rounded to the two places of its mask before formatting; the quantity keeps
    // three.
    LabelCena->setText(NumberMask::format(soucty.cena.rounded(2), QStringLiteral("### ### ##0.00")));
}

void StockDocumentWindow::ObnovSeznam()
{
    // The order matters: the grid is refreshed before a row is selected in it, and nactiKlic comes
    // after the selection so that the key matches the row the grid really stands on.
    obnovMrizku();
    obnovSoucty();
    NastavAkce();
    prejdiNaKlic();
    DBGridSeznam->setFocus();
    nactiKlic();
    StatusBar->SkryjChybu();
}

void StockDocumentWindow::nastavAkceStavu()
{
    // Enabled again below only for a document with lines that is past StavNova, so lines still
    // being entered cannot be cleared by this action.
    ANovyDoklad->setEnabled(false);
    const bool nova = m_doklad.stav() == StavNova;
    ANovy->setEnabled(nova && MaPravo(Security, 2, u'N'));
    if (!m_doklad.prazdny()) {
        if (nova) {
            AUloz->setEnabled(true);
            AOprava->setEnabled(MaPravo(Security, 1, u'A'));
            AZruseni->setEnabled(MaPravo(Security, 3, u'Z'));
        } else {
            // A printed document may be printed again and left for a new one.
            ANovyDoklad->setEnabled(true);
            ATisk->setEnabled(true);
        }
    }
    nastavAkceDokladu();
}

int StockDocumentWindow::aktualniRadek() const
{
    const QModelIndex index = DBGridSeznam->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void StockDocumentWindow::nactiKlic()
{
    m_doklad.nastavKlic(aktualniRadek());
}

void StockDocumentWindow::prejdiNaKlic()
{
    if (m_doklad.prazdny())
        return;
    const int radek = static_cast<int>(m_doklad.indexKlice());
    bezSledovani([this, radek] { DBGridSeznam->setCurrentIndex(m_model->index(radek, 0)); });
}

void StockDocumentWindow::ProvedAkci(TTypAkce akce)
{
    // After the save a correction or deletion turns into a plain view, and kontrolaPredAkci is not
    // asked. In StavNova it is asked before every action, viewing included.
    if (m_doklad.stav() != StavNova)
        akce = AkceDetail;
    else if (!kontrolaPredAkci())
        return;
    // ukazRadek receives only the action, so the line it is to work on must already be set as the
    // document's key.
    nactiKlic();
    int navrat = 0;
    const int radek = aktualniRadek();
    switch (akce) {
    case AkceDetail:
    case AkceUpdate:
        if (radek >= 0)
            navrat = ukazRadek(akce);
        break;
    case AkceNew:
        navrat = ukazRadek(akce);
        break;
    case AkceDelete: {
        if (radek < 0)
            break;
        // The reference points into the document's lines and serves only the question; it must not
        // be used after vymaz.
        const TSkladPrijemRadek &polozka = m_doklad.radky()[static_cast<size_t>(radek)];
        const ZpravaOkna otazka{QStringLiteral("Vymazání položky"),
                                QStringLiteral("Chcete opravdu vymazat položku: \n\n") + polozka.CVYR +
                                    QStringLiteral("\n\n") + polozka.NVYR + QStringLiteral(" ?"),
                                QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
        if (ukazZpravu(otazka) == QMessageBox::Yes) {
            // The grid stands on the line that took the deleted one's place.
            m_doklad.vymaz(radek);
            navrat = 1;
        }
        break;
    }
    default:
        break;
    }
    // Only 1 reports changed lines. Any other result, such as a cancelled window or a "No" to the
    // deletion, leaves the grid and totals as they are.
    if (navrat == 1)
        ObnovSeznam();
    else
        DBGridSeznam->setFocus();
}

void StockDocumentWindow::UlozDoklad()
{
    if (m_doklad.prazdny() || m_doklad.stav() != StavNova || !kontrolaPredAkci())
        return;
    // Remembered so that the grid can return to the same line, whatever the save does with the
    // key.
    const TSkladPrijemKlic drzeny = m_doklad.klic();
    bool ulozen = false;
    std::optional<VelorError> chyba;
    bezSledovani([&] {
        DBGridSeznam->setEnabled(false);
        PrubehInit(QString(), QStringLiteral("Probíhá zápis položek ..."),
                   static_cast<int>(m_doklad.radky().size()), 10);
        // The error is kept here and shown later, because the progress window has to be closed and
        // the grid enabled again first, after success and failure alike.
        try {
            ulozen = m_doklad.uloz([this](const TSkladPrijemData &radky) { return zapisDokladu(radky); });
        } catch (const VelorError &e) {
            chyba = e;
        }
        PrubehKonec();
        m_doklad.nastavKlic(drzeny);
        prejdiNaKlic();
        DBGridSeznam->setEnabled(true);
    });
    // There are three outcomes: saved, stopped by an exception whose details are shown, or refused
    // by uloz returning false, where only the error code can be given.
    if (ulozen) {
        // The number is shown only once it is committed.
        const QString cislo = QString::number(m_doklad.cislo());
        LabelDoklad->setText(cislo);
        ukazZpravu({TitulekUpozorneni, QStringLiteral("Doklad: ") + cislo + QStringLiteral(" byl uložen."),
                    QMessageBox::Information});
    } else if (chyba) {
        ukazChybuOperace(kodChybyZapisu(), *chyba);
    } else {
        ChybovaZprava(kodChybyZapisu());
    }
    NastavAkce();
    DBGridSeznam->setFocus();
}

void StockDocumentWindow::Tisk()
{
    // Number zero stands for a document not saved yet, which has no slip.
    if (m_doklad.cislo() == 0)
        return;
    okna.opis(QString::number(m_doklad.cislo()), m_doklad.pohyb());
    // Reached only when opis returns normally, so an exception from it leaves the document
    // unmarked as printed.
    m_doklad.vytisten();
}

QString StockDocumentWindow::OtazkaZavreni() const
{
    QString text;
    switch (m_doklad.stav()) {
    case StavNova:
        text = QStringLiteral("Doklad nebude zaúčtován");
        break;
    case StavUlozena:
        text = QStringLiteral("Doklad byl zaúčtován, nebyl  vytištěn");
        break;
    case StavOK:
        text = QStringLiteral("Doklad byl zaúčtován a vytištěn");
        break;
    }
    // With the default ending a new document asks "Doklad nebude zaúčtován, chcete ukončit práci
    // ?".
    return text + konecOtazkyZavreni();
}
