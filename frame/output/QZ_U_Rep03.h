#pragma once

#include "frame/output/PrintServices.h"

#include <QDialog>

class QLabel;
class QTimer;

// "Tisk sestavy": prints a page file (with the print dialog, page range and
// copies), prints it as a form, or exports it to PDF or RTF. Each call
// shows the window modally and returns when the work is over.
class TQZ_F_Rep03 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_Rep03(QWidget *parent = nullptr);

    // Prints on tiskarna, or on the current printer when it is empty.
    void Tisk(const QString &sestava, bool NoAskPrinter, bool OnlyOneCopy, const QString &tiskarna = {});
    // The printer and the copies were chosen before the report was written.
    void TiskFormulare(const QString &sestava, const PrintRequest &tiskarnaAKopie);
    void ExportPDF(const QString &sestava);
    void ExportRTF(const QString &sestava);

    static inline const QString FiltrPdf = QStringLiteral("Formát Adobe PDF (*.pdf)|*.pdf|Všechny soubory (*.*)|*.*");
    static inline const QString FiltrRtf = QStringLiteral("Formát RTF (*.rtf)|*.rtf|Všechny soubory (*.*)|*.*");

private:
    void spust(const QString &sestava);
    void proved();
    bool tiskarnaNainstalovana();
    void tisk(const ReportDocument &document);
    void tiskFormulare(const ReportDocument &document);
    void export_(const ReportDocument &document, bool pdf);
    void ukazPraci(const QString &caption, const QString &label);

    QLabel *L_TiskExport = nullptr;
    QTimer *T_Zacatek = nullptr;
    QString sestava;
    bool NoAskPrinter = false;
    bool OnlyOneCopy = false;
    bool AkceTisk = false;
    bool AkceTiskFormulare = false;
    bool AkceExportPDF = false;
    bool AkceExportRTF = false;
    PrintRequest m_formular;
    QString m_tiskarna;
};
