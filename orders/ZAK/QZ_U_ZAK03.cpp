/*
 * Asks for a target order number in a small modal window and copies the items of another order
 * into it. ZakazkaKopiePolozekSpust notes the source order and runs the window, Kopie checks the
 * typed number and closes it, and only then does ProvedKopii do the copying. The flag konec
 * carries the user's decision from Kopie back to the entry method. The target number is read from
 * the edit field after the window has closed, so the field must keep its text until then.
 */
#include "orders/ZAK/QZ_U_ZAK03.h"

#include "core/VelorError.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/VyberyZPrehledu.h"
#include "orders/logic/ItemCopy.h"
#include "orders/logic/OrderItems.h"
#include "orders/ZAK/ProgressWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const QString ChybaKopie = QStringLiteral("ERR4639");
}

TQZ_F_ZAK03::TQZ_F_ZAK03(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kopie položek zakázky"));
    EditZAKAZKA = TWqEdit::Textove(this, 9);
    // At most nine digits are accepted, so the largest value, 999999999, still fits an int in the
    // toInt() calls below.
    EditZAKAZKA->setValidator(new QIntValidator(0, 999999999, EditZAKAZKA));
    EditZAKAZKA->installEventFilter(this);
    EditZAKAZKA_N = TWqEdit::Textove(this, 100);
    EditZAKAZKA_N->setCteni(true);
    EditZAKAZKA_N->setFocusPolicy(Qt::NoFocus);
    connect(EditZAKAZKA, &QLineEdit::editingFinished, this, &TQZ_F_ZAK03::obnovNazev);

    ButtonKopie = new QPushButton(QStringLiteral("Kopie"), this);
    ButtonKopie->setDefault(true);
    auto *zpet = new QPushButton(QStringLiteral("Esc - Zpět"), this);
    zpet->setAutoDefault(false);
    connect(ButtonKopie, &QPushButton::clicked, this, &TQZ_F_ZAK03::Kopie);
    connect(zpet, &QPushButton::clicked, this, &QDialog::reject);

    auto *zakazka = new QHBoxLayout;
    zakazka->addWidget(EditZAKAZKA);
    zakazka->addWidget(EditZAKAZKA_N, 1);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Zakázka:"), zakazka);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(ButtonKopie);
    tlacitka->addWidget(zpet);
    StatusBar = new TWqStatusBar(this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(tlacitka);
    layout->addWidget(StatusBar);
}

void TQZ_F_ZAK03::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    EditZAKAZKA->clear();
    // clear() emits no editingFinished, so without this call the name shown for an earlier number
    // would stay.
    obnovNazev();
    StatusBar->SkryjChybu();
    EditZAKAZKA->setFocus();
}

void TQZ_F_ZAK03::obnovNazev()
{
    const QString text = EditZAKAZKA->text().trimmed();
    try {
        EditZAKAZKA_N->setText(text.isEmpty() ? QString() : PoleZakazkyText(text.toInt(), QStringLiteral("NAZEV"), true));
    } catch (const VelorError &chyba) {
        ukazChybu(ChybaKopie, chyba);
    }
}

bool TQZ_F_ZAK03::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditZAKAZKA && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        const QString zvolena = VyberZakazky(EditZAKAZKA->text());
        if (!zvolena.isEmpty()) {
            // setText() emits no editingFinished either, hence the direct refresh. An empty answer
            // from the picker keeps the typed number.
            EditZAKAZKA->setText(zvolena);
            obnovNazev();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TQZ_F_ZAK03::Kopie()
{
    StatusBar->SkryjChybu();
    QString chyba;
    try {
        // A thrown error goes to the error box and a returned text to the status line; either way
        // the window stays open and konec stays true.
        chyba = KontrolaCiloveZakazky(EditZAKAZKA->text(), ZakazkaPuvodni);
    } catch (const VelorError &e) {
        ukazChybu(ChybaKopie, e);
        return;
    }
    if (!chyba.isEmpty()) {
        StatusBar->ZobrazChybu(chyba);
        EditZAKAZKA->setFocus();
        return;
    }
    konec = false;
    accept();
}

bool TQZ_F_ZAK03::ProvedKopii(const PolozkyZakazky &zdroj)
{
    try {
        KopirujPolozky(zdroj, EditZAKAZKA->text().trimmed().toInt(), progressWindow());
    } catch (const VelorError &chyba) {
        ukazChybuOperace(ChybaKopie, chyba);
        return false;
    }
    return true;
}

void TQZ_F_ZAK03::ZakazkaKopiePolozekSpust(PolozkyZakazky &zdroj, int zak)
{
    ZakazkaPuvodni = zak;
    // Preset to true so that Esc or closing the window counts as a refusal; in this class Kopie
    // alone turns it false.
    konec = true;
    exec();
    if (!konec && !zdroj.MD_Polozky.prazdna())
        ProvedKopii(zdroj);
}
