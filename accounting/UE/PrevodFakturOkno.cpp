#include "accounting/UE/PrevodFakturOkno.h"

#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Session.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/ProgressScope.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportCriteria.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "output/AdresarDokumentu.h"
#include "output/ReportRows.h"
#include "output/TransferFile.h"
#include "records/RecordStore.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

namespace
{
const QString FiltrTextovychSouboru = QStringLiteral("Text. soubory (*.txt)");

QString protocolAmount(Money castka)
{
    return NumberMask::format(castka, QStringLiteral("### ### ##0.00"));
}

QString withoutQuotes(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    return text;
}
} // namespace

PrevodFakturOkno::PrevodFakturOkno(const QString &titulek, QWidget *parent, Hodiny hodiny)
    : QDialog(parent), m_hodiny(std::move(hodiny))
{
    setWindowTitle(titulek);
    E_Obdobi = TWqEdit::Textove(this, 6);
    E_Soubor = new TWqEdit(this);
    E_Soubor->installEventFilter(this);
    B_Soubor = new TlacitkoProchazet(E_Soubor, true, windowTitle(), FiltrTextovychSouboru, this);
    auto *radekSouboru = new QHBoxLayout;
    radekSouboru->addWidget(E_Soubor, 1);
    radekSouboru->addWidget(B_Soubor);
    CB_txt = new QCheckBox(QStringLiteral("Zapsat textový soubor"), this);
    CB_Sest = new QCheckBox(QStringLiteral("Zpracovat sestavu"), this);
    CB_Chyby = new QCheckBox(QStringLiteral("Jen sestavu chyb"), this);

    GB_Popis = new QGroupBox(this);
    E_Verze = TWqEdit::Textove(GB_Popis, 5);
    E_Mandant = TWqEdit::Textove(GB_Popis, 10);
    E_Klient = TWqEdit::Textove(GB_Popis, 10);
    E_CisPrevodu = TWqCurrencyEdit::CeleCislo(GB_Popis, 9);
    E_Datum = new TWqDateEdit(GB_Popis);
    E_DoDatum = new TWqDateEdit(GB_Popis);
    const QString napovedaDatumu = QStringLiteral("Datum vystavení faktury, od kterého se uskutečňuje převod");
    E_Datum->setToolTip(napovedaDatumu);
    E_DoDatum->setToolTip(napovedaDatumu);
    auto *popis = new QFormLayout(GB_Popis);
    popis->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    popis->addRow(QStringLiteral("Verze:"), E_Verze);
    popis->addRow(QStringLiteral("Mandant:"), E_Mandant);
    popis->addRow(QStringLiteral("Klient:"), E_Klient);
    popis->addRow(QStringLiteral("Číslo převodu:"), E_CisPrevodu);
    popis->addRow(QStringLiteral("Převádět OD data vystavení faktur:"), E_Datum);
    popis->addRow(QStringLiteral("Převádět DO data vystavení faktur:"), E_DoDatum);

    B_Provedeni = new QPushButton(QStringLiteral("Provedení"), this);
    B_Provedeni->setDefault(true);
    B_Zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    B_Zpet->setAutoDefault(false);
    connect(B_Provedeni, &QPushButton::clicked, this, &PrevodFakturOkno::Provedeni);
    // Esc reaches reject() through the dialog itself.
    connect(B_Zpet, &QPushButton::clicked, this, &QDialog::reject);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(B_Provedeni);
    tlacitka->addWidget(B_Zpet);

    auto *kriteria = new QFormLayout;
    kriteria->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    kriteria->addRow(QStringLiteral("Období:"), E_Obdobi);
    kriteria->addRow(QStringLiteral("Textový soubor:"), radekSouboru);
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(kriteria);
    layout->addWidget(CB_txt);
    layout->addWidget(CB_Sest);
    layout->addWidget(CB_Chyby);
    layout->addWidget(GB_Popis);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
    resize(560, sizeHint().height());
}

void PrevodFakturOkno::PrevodSpust(const QString &)
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    Zobrazeni();
    exec();
}

void PrevodFakturOkno::Zobrazeni()
{
    IcoUzivatele = HodnotaParametru(QStringLiteral("ICO")).trimmed();
    m_klient = klientPrevoduPodleIco(IcoUzivatele);
    StatusBar->SkryjChybu();
    const QString obdobi = Relace().AktualniObdobi;
    E_Obdobi->setText(obdobi);

    qint64 davka = 1;
    // The first day of the period.
    QDate datPrevodu(obdobi.left(4).toInt(), obdobi.mid(4, 2).toInt(), 1);
    QString posledniCislo;
    QString posledniDatum;
    if (NactiPosledniPrevod(posledniCislo, posledniDatum)) {
        const QDate posledni = QDate::fromString(posledniDatum.trimmed(), QStringLiteral("d.M.yyyy"));
        if (posledni.isValid())
            datPrevodu = posledni.addDays(1);
        davka = posledniCislo.toLongLong() + 1;
    } else {
        // Told once the window is on the screen.
        QTimer::singleShot(0, this, [] {
            Upozorneni(QStringLiteral("Pozor, v databázi nebylo nalezeno minulé číslo převodu a datum!"));
        });
    }

    CB_txt->setChecked(true);
    CB_Sest->setChecked(true);
    CB_Chyby->setChecked(false);
    E_Verze->setText(QStringLiteral("3"));
    E_Mandant->setText(m_klient.mandant);
    E_Klient->setText(m_klient.klient);
    E_CisPrevodu->setAsInteger(davka);
    E_Datum->setDate(datPrevodu);
    E_DoDatum->setDate(QDate::currentDate());
    E_Soubor->setText(QDir::toNativeSeparators(vychoziSouborPrevodu(NactiAdresarDokumentu(), prefixSouboru(),
                                                                 m_klient.mandant, obdobi, priponaSouboru())));
    E_Obdobi->setFocus();
}

bool PrevodFakturOkno::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == E_Soubor && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            B_Provedeni->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void PrevodFakturOkno::reject()
{
    if (!m_bezi)
        QDialog::reject();
}

bool PrevodFakturOkno::kontroly()
{
    CriteriaCheck kontrola(*StatusBar);
    kontrola.field(E_Obdobi, [this] { return periodError(E_Obdobi->text()); })
        .field(E_Soubor,
               [this] {
                   return CB_txt->isChecked() && withoutQuotes(E_Soubor->text()).isEmpty()
                              ? QStringLiteral("Zadejte cíl pro nahrání výstupního souboru")
                              : QString();
               })
        .field(CB_txt,
               [this] {
                   return CB_txt->isChecked() || CB_Sest->isChecked() || CB_Chyby->isChecked()
                              ? QString()
                              : QStringLiteral("Musí být zadána alepoň jedna funkce");
               })
        .date(E_Datum)
        .date(E_DoDatum)
        .field(E_DoDatum, [this] {
            return E_DoDatum->date() < E_Datum->date() ? QStringLiteral("Chybné datum") : QString();
        });
    return kontrola.run();
}

void PrevodFakturOkno::povolOvladani(bool povolit)
{
    m_bezi = !povolit;
    B_Provedeni->setEnabled(povolit);
    B_Zpet->setEnabled(povolit);
    E_Soubor->setEnabled(povolit);
    B_Soubor->setEnabled(povolit);
}

void PrevodFakturOkno::Provedeni()
{
    if (!kontroly())
        return;
    const KriteriaPrevodu kriteria{E_Obdobi->text().trimmed(), E_Datum->date(), E_DoDatum->date(),
                                        CB_Chyby->isChecked()};
    povolOvladani(false);
    std::optional<VysledekPrevodu> vysledek;
    {
        CekaciKurzor kurzor;
        try {
            std::optional<ProgressScope> prubeh;
            const std::unique_ptr<InvoiceTransferFormat> format = novyFormat(RecordStore::spojeni());
            vysledek = VypocetPrevoduFaktur(RecordStore::spojeni(), kriteria, *format,
                                            {[&prubeh](int pocet) {
                                                if (pocet > 0)
                                                    prubeh.emplace(QStringLiteral("Probíhá převod ..."), pocet, 10);
                                            },
                                            [&prubeh] {
                                                if (prubeh)
                                                    PrubehPosun();
                                            }});
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
    }
    if (vysledek) {
        if (CB_txt->isChecked() && zapisAUlozPrevod(*vysledek))
            B_Zpet->setFocus();
        if (CB_Sest->isChecked() || CB_Chyby->isChecked())
            protokol(*vysledek);
    }
    povolOvladani(true);
}

bool PrevodFakturOkno::zapisAUlozPrevod(const VysledekPrevodu &vysledek)
{
    try {
        zapisSoubor(withoutQuotes(E_Soubor->text()), vysledek.radky);
        UlozPrevodFaktur(RecordStore::spojeni(), varianta(), E_CisPrevodu->asInteger(), vysledek.datNejvyssi);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return false;
    }
    Upozorneni(QStringLiteral("Byl zapsán textový soubor převodu.\n\n"
                              "Bylo uloženo počáteční datum a číslo převodu pro příští spuštění."));
    return true;
}

void PrevodFakturOkno::protokol(const VysledekPrevodu &vysledek)
{
    ReportTable tisk({QStringLiteral("cisfa"), QStringLiteral("ico"), QStringLiteral("zakaznik"),
                      QStringLiteral("nazev"), QStringLiteral("den"), QStringLiteral("nakl"), QStringLiteral("kc"),
                      QStringLiteral("nahrat")});
    for (const RadekProtokolu &r : vysledek.protokol)
        tisk.appendRow({r.cisfa, r.ico, r.zakaznik, r.nazev, r.den, r.nakl, QVariant::fromValue(r.kc), r.nahrat});
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_UEKor");
    vystup.Zahlsest = Zahlsest(IcoUzivatele, HodnotaParametru(QStringLiteral("NAZEV1")));
    vystup.NazSest = QStringLiteral("Protokol o převodu do účetnictví za období:  ") + E_Obdobi->text().trimmed();
    vystup.parametry.insert(QStringLiteral("KcCelk"), protocolAmount(vysledek.sumCelk));
    vystup.parametry.insert(QStringLiteral("KcPrev"), protocolAmount(vysledek.sumPrev));
    vystup.parametry.insert(QStringLiteral("KcNePrev"), protocolAmount(vysledek.sumNeprev));
    vystup.tabulky.insert(QStringLiteral("MD_Tisk"), std::move(tisk));
    ZobrazSestavu(vystup, this);
}
