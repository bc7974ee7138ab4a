#pragma once

#include <QSqlDatabase>
#include <optional>
#include <vector>

// A dimension class of sawn timber (a row of code list 24): its codes and
// the upper bounds of thickness and width (millimetres) and length
// (centimetres); profil not 0 grades the table by cross-section.
struct TridaRozmeru {
    int tabrozm = 0;
    int kodtlo = 0;
    int kodsir = 0;
    int koddel = 0;
    int rozmtlo = 0;
    int rozmsir = 0;
    int rozmdel = 0;
    int profil = 0;
};

// The dimension classes of every table, in the order of their codes, and
// the lookup of the class a piece falls into.
class TabulkaRozmeru
{
public:
    explicit TabulkaRozmeru(std::vector<TridaRozmeru> tridy);
    // Reads code list 24; throws VelorError "Chyba čtení číselníku rozměrů
    // pil. výrobků" when it has no row or cannot be read.
    static TabulkaRozmeru nacti(const QSqlDatabase &db);

    // The class of a piece of table `tabulka`: within the table the
    // thickness (or, for a table graded by cross-section, trunc(thickness x
    // width / 100)) is raised to the smallest listed bound not below it,
    // then the width within that bound, then the length within both, each
    // search running through the classes in code order. Nothing when a
    // dimension is above every bound left, or does not fit its key field
    // (table 0-99, thickness or cross-section 0-999, width and length 0-9999).
    std::optional<TridaRozmeru> najdi(int tabulka, int tloustkaMm, int sirkaMm, int delkaCm) const;

private:
    std::vector<TridaRozmeru> m_tridy;
};
