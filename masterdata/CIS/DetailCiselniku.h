#pragma once

#include "core/VelorError.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/DetailOkno.h"
#include "masterdata/logic/ChybaKontroly.h"

#include <QStringList>
#include <map>

class TWqComboBox;

// The detail of a code list with a window of its own, whose checks are the
// list's rules apart from the window: each failed check names its field.
class DetailCiselniku : public DetailOkno
{
public:
    using DetailOkno::DetailOkno;

protected:
    // A combo box of the offered texts that takes a typed text too (the
    // checks then ask for an offered one); a change marks the row changed.
    TWqComboBox *novyComboBox(const QStringList &polozky);

    // A text editor of the length given (kept in capitals when asked) on a
    // labelled row of the form.
    TWqEdit *pridejTextovyRadek(const QString &popis, int delka, bool velkaPismena = false)
    {
        auto *edit = new TWqEdit(this);
        edit->setMaxLength(delka);
        edit->setVelkaPismena(velkaPismena);
        pridejRadek(popis, edit);
        return edit;
    }

    // Runs the rules' checks: a failed read of the database shows in the
    // error box under the window's code, a failed check on the status-bar
    // line with the focus in the field's editor. True when the row passed.
    template <typename Pole, typename Kontrola>
    bool proverVetu(Kontrola kontrola, const std::map<Pole, QWidget *> &editory)
    {
        StatusBar->SkryjChybu();
        try {
            const ChybaKontroly<Pole> vysledek = kontrola();
            return !vysledek || chyba(vysledek.zprava, editory.at(vysledek.pole));
        } catch (const VelorError &e) {
            ukazChybu(kodChybyZapisu(), e);
            return false;
        }
    }
};
