#pragma once

#include "tests/frame/output/FakePrintServices.h"

#include <QStringList>

// Save dialogs of the export windows answered in turn from a list; once the
// list is spent, each further dialog is cancelled.
class ExportSaveDialogs : public FakePrintServices
{
public:
    QStringList answers;

    QString askSaveFile(QWidget *parent, const QString &folder, const QString &filter, const QString &suffix) override
    {
        savedFileName = answers.isEmpty() ? QString() : answers.takeFirst();
        return FakePrintServices::askSaveFile(parent, folder, filter, suffix);
    }
};
