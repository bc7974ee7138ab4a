#pragma once

#include "frame/pattern/ReportWindow.h"

class TWqEdit;

// "Opis": the receipt or issue slip of one stored stock document, shown in
// the report preview. Its criteria are the document and the movement code;
// the opener presets them and runs it without showing the window.
class TQZ_F_STA07 : public ReportWindow
{
    Q_OBJECT

public:
    explicit TQZ_F_STA07(QWidget *parent = nullptr, Collaborators spolupracovnici = {});

    const QString JmenoFormu = QStringLiteral("STA07");

    // With the view right of "STA07": the slip of the document (its number
    // as text) on the side of the movement code; a document without stock
    // lines of that side shows nothing.
    void OpisDBSpust(const QString &vol_doklad, int vol_pohyb);

    TWqEdit *EditDOKLAD = nullptr;
    TWqEdit *EditPOHYB = nullptr;

protected:
    void kontroly(CriteriaCheck &kontrola) override;
    std::optional<VystupSestavy> sestava() override;
};
