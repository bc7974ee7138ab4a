#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// One field of a pick list's table: its name, the column title, the width in
// pixels it is shown with, its length in characters and its alignment.
struct PoleSeznamu {
    QString nazev;
    QString popisek;
    int sirka = 0;
    int delka = 0;
    Qt::Alignment zarovnani = Qt::AlignLeft;
};

// The names of the pick list's fields in their order; a list uses as many
// of them as it needs, from the first.
const QStringList &NazvyPoliSeznamu();

// The table a caller fills for the pick list (VyberZeSeznamu): its fields,
// rows of texts in field order and the current row (counted from 1).
class SeznamKVyberu
{
public:
    // Sets the fields anew and empties the rows.
    void nastavPole(std::vector<PoleSeznamu> pole);
    // Empties the rows, keeping the fields.
    void vyprazdni();
    // Appends a row; the values follow the fields' order, missing ones are empty.
    void pridejRadek(const QStringList &hodnoty);

    const std::vector<PoleSeznamu> &pole() const { return m_pole; }
    int pocetRadku() const { return static_cast<int>(m_radky.size()); }
    // The value of a field in a row (from 1); empty for a row or field the table lacks.
    QString hodnota(int radek, const QString &pole) const;

    // The current row, 0 when none; the first row after a row is added.
    int aktualniRadek() const { return m_aktualni; }
    // Moves to a row: to the first and forward until the row number reaches it.
    void nastavAktualniRadek(int radek);
    QString aktualni(const QString &pole) const { return hodnota(m_aktualni, pole); }

private:
    int indexPole(const QString &pole) const;

    std::vector<PoleSeznamu> m_pole;
    std::vector<QStringList> m_radky;
    int m_aktualni = 0;
};

// The calling window of the pick lists that the data module's choices show.
inline const QString VolajiciDataModul = QStringLiteral("QZ_F_DATA");

// The pick list as a choice shows it (VyberZeSeznamu, or a test's stand-in).
using UkazSeznam = std::function<int(const QString &volajici, SeznamKVyberu &seznam, int startRadek,
                                     const QString &titulek, bool lzeZrusit, bool nastav)>;

// The caption of the pick list: a title beginning with "#1" opens the list
// for viewing only and is shown without these two characters.
struct TitulekSeznamu {
    QString text;
    bool jenProhlizeni = false;
};
TitulekSeznamu RozeberTitulek(const QString &titulek);

// The height of the pick list in grid rows: rows + 9 for up to 10 rows, else 19.
int VyskaSeznamuVRadcich(int pocetRadku);
// The row current when the list opens: the start row when it is greater
// than 0 (and within the list), else the first.
int PocatecniRadek(int start, int pocetRadku);
// The first row whose "kod" equals the text exactly; 0 when none does.
int RadekSKodem(const SeznamKVyberu &seznam, const QString &kod);
