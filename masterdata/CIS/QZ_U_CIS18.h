#pragma once

#include "frame/pattern/SeznamOkno.h"

#include <optional>

// "Číselník 18 - obecné texty": the numbered general texts with their
// titles. Detail and Oprava open the text in the notes window, Nová asks for
// the number of a new text, Zrušení deletes without a question. Made by the
// catalogue for one opening; its changes never ask for a restart.
class TQZ_F_CIS18 : public SeznamOkno
{
    Q_OBJECT

public:
    explicit TQZ_F_CIS18(QWidget *parent);

    // The view right of "CIS18", then the window modally.
    void Ciselnik18Spust();

    // The number of the current text (0 when the list is empty).
    int kod_akt = 0;

    void NastavTlacitka() override;
    void ProvedAkci(TTypAkce akce) override;

protected:
    QString titulek() const override { return QStringLiteral("Číselník 18 - obecné texty"); }
    DotazSeznamu dotazSeznamu() const override;
    QString kodChyby() const override { return QStringLiteral("ERR4605"); }
    void nactiKlic(int radek) override;
    qint64 idKlice() const override { return m_id; }
    void najdiKlic() override {}
    QString kodKlice() const override { return QString::number(kod_akt); }
    // Opens the current text in the notes window; changes are saved there.
    int ukazDetail(TTypAkce akce) override;
    void znakDoHledani(QChar) override {}

private:
    // Asks for the number of a new text until it is a free whole number;
    // none when the user gave 0 or cancelled.
    std::optional<int> cisloNovehoTextu();

    qint64 m_id = 0;
};
