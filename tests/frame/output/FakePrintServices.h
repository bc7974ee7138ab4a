#pragma once

#include "frame/output/PrintServices.h"

#include <QApplication>
#include <QList>
#include <functional>

// Printers and dialogs for a test: a list of printers, scripted answers of
// the print and save dialogs, and the jobs "printed". Installed for its
// lifetime.
class FakePrintServices : public PrintServices
{
public:
    FakePrintServices() { setPrintServices(this); }
    ~FakePrintServices() override { setPrintServices(nullptr); }

    QStringList printers{QStringLiteral("Kancelář"), QStringLiteral("Sklad")};
    // The print dialog's answer: changes the request, false cancels.
    std::function<bool(PrintRequest &)> printDialog = [](PrintRequest &) { return true; };
    QString savedFileName; // the save dialog's answer; empty cancels
    QString chosenPrinter; // the printer set-up's answer; empty cancels
    QStringList printerSetUps; // the printer each printer set-up was preset to

    struct Asked {
        PrintRequest preset;
        int pageCount;
        bool allowRange;
        QStringList openWindows; // classes of the windows open under the dialog
    };
    QList<Asked> printDialogs;
    QList<PrintRequest> jobs;
    QList<int> jobPageCounts;
    QStringList saveDialogs; // the filter of each save dialog shown
    QStringList proposedFiles; // the folder or file each save dialog was opened on

    QStringList printerNames() const override { return printers; }
    QString defaultPrinter() const override { return printers.value(0); }
    bool askPrint(QWidget *, PrintRequest &request, int pageCount, bool allowRange) override
    {
        QStringList open;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                open.append(QString::fromLatin1(window->metaObject()->className()));
        }
        printDialogs.append({request, pageCount, allowRange, open});
        return printDialog(request);
    }
    QString askPrinter(QWidget *, const QString &current) override
    {
        printerSetUps.append(current);
        return chosenPrinter;
    }
    void print(const ReportDocument &document, const PrintRequest &request) override
    {
        jobs.append(request);
        jobPageCounts.append(static_cast<int>(document.pages.size()));
    }
    QString askSaveFile(QWidget *, const QString &folder, const QString &filter, const QString &) override
    {
        saveDialogs.append(filter);
        proposedFiles.append(folder);
        return savedFileName;
    }
};
