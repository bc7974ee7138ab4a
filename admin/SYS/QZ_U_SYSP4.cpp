/*
 * Runs two imports of codes from text files, one for partners and one for customer orders, in a
 * window with a row of controls for each. Both buttons lead to importuj, which reads the chosen
 * file, hands its lines to the import function it was given, and saves and shows the protocol.
 * That protocol is a list held by the window and shared by both imports. The run buttons and the
 * closing button are disabled from the start of a run to its end.
 */
#include "admin/SYS/QZ_U_SYSP4.h"

#include "admin/SYS/VstupniSoubor.h"
#include "admin/logic/CustomerCodesImport.h"
#include "core/ForeignError.h"
#include "core/VelorError.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqMemo.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/controls/TlacitkoProchazet.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/CekaciKurzor.h"
#include "frame/messages/Zpravy.h"
#include "output/AdresarDokumentu.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

TQZ_F_SYSP4::TQZ_F_SYSP4(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Korvatex - vložení kódů"));
    setSizeGripEnabled(true);
    E_SouborOdb = new TWqEdit(this);
    E_SouborNakl = new TWqEdit(this);
    B_SouborOdb = new TlacitkoProchazet(E_SouborOdb, false, windowTitle(), QStringLiteral("Csv soubory (*.csv)"), this);
    B_SouborNakl =
        new TlacitkoProchazet(E_SouborNakl, false, windowTitle(), QStringLiteral("Csv  soubory (*.csv)"), this);
    ButtonOdb = new QPushButton(QStringLiteral("Provedení"), this);
    ButtonNakl = new QPushButton(QStringLiteral("Provedení"), this);
    ButtonZpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    // Keeps these buttons from becoming the dialog's default button, so Enter in a path field does
    // not start an import or close the window.
    for (QPushButton *tlacitko : {ButtonOdb, ButtonNakl, ButtonZpet})
        tlacitko->setAutoDefault(false);
    connect(ButtonOdb, &QPushButton::clicked, this, &TQZ_F_SYSP4::ImportOdberatelu);
    connect(ButtonNakl, &QPushButton::clicked, this, &TQZ_F_SYSP4::ImportNakladovychJednotek);
    connect(ButtonZpet, &QPushButton::clicked, this, &QDialog::reject);

    auto *soubory = new QGridLayout;
    // Fills columns 0 to 3 of grid row r. The buddy link makes a mnemonic in the label, if one is
    // added, lead to the path field.
    const auto radek = [&](int r, const QString &popis, TWqEdit *pole, QPushButton *prochazet, QPushButton *proved) {
        auto *label = new QLabel(popis, this);
        label->setBuddy(pole);
        soubory->addWidget(label, r, 0);
        soubory->addWidget(pole, r, 1);
        soubory->addWidget(prochazet, r, 2);
        soubory->addWidget(proved, r, 3);
    };
    radek(0, QStringLiteral("Odběratelé"), E_SouborOdb, B_SouborOdb, ButtonOdb);
    radek(1, QStringLiteral("Nákl. jednotky"), E_SouborNakl, B_SouborNakl, ButtonNakl);
    soubory->setColumnStretch(1, 1);
    // Column 4 lies beyond the four that the row helper fills, so the closing button stands to the
    // right of the first row.
    soubory->addWidget(ButtonZpet, 0, 4, Qt::AlignRight | Qt::AlignTop);

    M_Protokol = new TWqMemo(this);
    M_Protokol->setCteni(true);
    M_Protokol->setLineWrapMode(QPlainTextEdit::NoWrap);
    M_Protokol->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    M_Protokol->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont pismo = M_Protokol->font();
    // Where no font family named "monospace" is installed, the style hint steers Qt towards a
    // fixed-width substitute.
    pismo.setStyleHint(QFont::Monospace);
    pismo.setFamily(QStringLiteral("monospace"));
    M_Protokol->setFont(pismo);

    // From the keyboard row by row: file, browse, run; then the next file.
    const QList<QWidget *> poradi{E_SouborOdb,  B_SouborOdb, ButtonOdb,  E_SouborNakl,
                                  B_SouborNakl, ButtonNakl,  ButtonZpet, M_Protokol};
    // Each step places one widget directly after its predecessor: the 8 widgets give 7 pairs,
    // beginning with E_SouborOdb and B_SouborOdb. The loop starts at 1 because it looks back at i
    // - 1.
    for (qsizetype i = 1; i < poradi.size(); ++i)
        QWidget::setTabOrder(poradi.at(i - 1), poradi.at(i));

    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(soubory);
    layout->addWidget(M_Protokol, 1);
    layout->addWidget(StatusBar);
    resize(760, 520);
}

void TQZ_F_SYSP4::KorvKodySpust()
{
    if (KontrolaPravaProhlizeni(QStringLiteral("SYSP4")))
        exec();
}

void TQZ_F_SYSP4::showEvent(QShowEvent *event)
{
    StatusBar->SkryjChybu();
    const QDir dokumenty(NactiAdresarDokumentu());
    // Both paths return to their proposed names at a showing, while the protocol is left as it is.
    E_SouborOdb->setText(QDir::toNativeSeparators(dokumenty.filePath(QStringLiteral("KorvatexOdberatele.csv"))));
    E_SouborNakl->setText(QDir::toNativeSeparators(dokumenty.filePath(QStringLiteral("KorvatexNakJed.csv"))));
    E_SouborOdb->setFocus();
    QDialog::showEvent(event);
}

void TQZ_F_SYSP4::povolOvladani(bool povolit)
{
    // The path fields stay editable during a run. This does not affect it, because importuj copies
    // the path before it calls this method.
    for (QPushButton *tlacitko : {ButtonOdb, ButtonNakl, ButtonZpet})
        tlacitko->setEnabled(povolit);
}

void TQZ_F_SYSP4::importuj(TWqEdit *soubor, const QString &nenalezen, const QString &otazka, Import import,
                           const QString &souborProtokolu)
{
    const QString cesta = soubor->text().trimmed();
    povolOvladani(false);
    std::optional<QStringList> radky;
    {
        CekaciKurzor kurzor;
        // The final true adds the file path to the file errors, which tells the user which of the
        // two inputs is meant.
        radky = nactiVstupniSoubor(cesta, *StatusBar, {nenalezen, otazka, true});
    }
    if (radky) {
        try {
            {
                // The import writes into the window's own list, which is not cleared here between
                // runs. The block ends the wait cursor before an error box can open.
                CekaciKurzor kurzor;
                import(*radky, m_protokol);
            }
            // Skipped when the import throws, since it shares the try block; the error box is
            // shown instead.
            ulozProtokolVedle(cesta, souborProtokolu, m_protokol);
        } catch (const std::exception &chyba) {
            ukazChybu(QString(), velorErrorOf(chyba));
        }
        // Placed after the catch, so a failed run still shows the lines gathered before the error.
        M_Protokol->setPlainText(m_protokol.join(u'\n'));
        // Setting the text puts the view back at the top; moving the bar to its maximum brings the
        // newest lines into sight. It must therefore follow setPlainText.
        M_Protokol->verticalScrollBar()->setValue(M_Protokol->verticalScrollBar()->maximum());
    }
    povolOvladani(true);
}

void TQZ_F_SYSP4::ImportOdberatelu()
{
    // The import is passed as a plain function pointer, so any replacement must have the signature
    // of the Import type.
    importuj(E_SouborOdb, QStringLiteral("Soubor odběratelů nebyl nalezen"),
             QStringLiteral("Opravdu chcete provést změny u partnerů ?"), importujOdberatele, ProtokolOdberatelu);
}

void TQZ_F_SYSP4::ImportNakladovychJednotek()
{
    importuj(E_SouborNakl, QStringLiteral("Soubor nákl.jednotek nebyl nalezen"),
             QStringLiteral("Opravdu chcete provést změny u zakázek ?"), importujNakladoveJednotky,
             ProtokolNakladovychJednotek);
}
