#pragma once

#include "frame/output/PreviewNavigation.h"
#include "output/ReportDocument.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QScrollArea;
class QSpinBox;
class QStatusBar;
class ReportPageView;

// Restoring and saving the preview's position and size per user is the
// window-settings service's work; that service installs these two functions
// (window, key JmenoFormu) at start-up. Until then the preview opens at its
// default size.
struct NastaveniOknaNahledu {
    std::function<void(QWidget *, const QString &)> NactiNastaveniFormulare;
    std::function<void(QWidget *, const QString &)> ZapisNastaveniFormulare;
};
NastaveniOknaNahledu &nastaveniOknaNahledu();

// "Prohlížení sestavy": the pages of a page file, with zoom, page field,
// print and export.
class TQZ_F_Rep02 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_Rep02(QWidget *parent = nullptr);
    ~TQZ_F_Rep02() override;

    // Shows the page file modally; returns when the preview is closed. Its
    // print offers tiskarna first (the current printer when empty).
    void UkazSestavu(const QString &sestava, const QString &tiskarna = {});
    // Reads the page file and shows its first page (UkazSestavu without the
    // modal loop).
    void NactiSestavu(const QString &sestava, const QString &tiskarna = {});

    int strana() const { return m_position.page + 1; }
    int pocetStran() const { return static_cast<int>(m_document.pages.size()); }
    int zoom() const;
    int posunuti() const; // how far the page is scrolled down

    QAction *Act_Tisk = nullptr;
    QAction *Act_Export_PDF = nullptr;
    QAction *Act_Export_RTF = nullptr;
    QAction *Act_LupaPlus = nullptr;
    QAction *Act_LupaMinus = nullptr;
    QAction *Act_Konec = nullptr;
    QComboBox *CB_Zoom = nullptr;
    QSpinBox *JvSE_Strana = nullptr;
    QScrollArea *ScrollBox = nullptr;

    const QString JmenoFormu = QStringLiteral("QZ_U_Rep02");
    // The zoom step of "Lupa +" and "Lupa -", in percent, and its bounds.
    static constexpr int KrokLupy = 10;
    static constexpr int NejmensiZoom = 10;
    static constexpr int NejvetsiZoom = 500;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool navigate(int key, Qt::KeyboardModifiers modifiers);
    void showPosition(PreviewPosition position);
    PreviewGeometry navigationGeometry() const;
    void setZoom(int percent);
    void zoomChosen(int index);
    void pageFieldText(const QString &text);
    void tisk();
    void exportPdf();
    void exportRtf();
    void konec();

    QString m_sestava;
    QString m_tiskarna;
    ReportDocument m_document;
    PreviewPosition m_position;
    ReportPageView *m_view = nullptr;
    QStatusBar *m_statusBar = nullptr;
};
