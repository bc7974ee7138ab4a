#pragma once

#include "frame/output/QZ_U_Rep02.h"
#include "output/ReportDocument.h"
#include "output/ReportPageFile.h"

#include <QAction>
#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>

// Report previews in the tests: closed as soon as they show, and the texts
// the last preview of a report placed.
namespace PreviewTexts
{
// Runs the action while every preview it opens is closed at once; true when
// one was shown.
inline bool closingPreviews(const std::function<void()> &akce)
{
    bool nahled = false;
    QTimer zavri;
    QObject::connect(&zavri, &QTimer::timeout, [&nahled] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<TQZ_F_Rep02 *>(w); preview && preview->isVisible()) {
                nahled = true;
                preview->Act_Konec->trigger();
            }
    });
    zavri.start(20);
    akce();
    zavri.stop();
    return nahled;
}

// The texts of the report's last preview in the order placed, page marks left out.
inline QStringList reportTexts(const QString &sestava)
{
    QStringList texty;
    for (const QString &radka : ReportDocument::load(pageFilePath(sestava)).dumpAll())
        if (!radka.startsWith(QStringLiteral("-- page")))
            texty << radka.section(u' ', 3);
    return texty;
}

// The first of the texts expected that no placed text starts with; empty when all are there.
inline QString missingText(const QStringList &texty, const QStringList &ocekavane)
{
    for (const QString &text : ocekavane)
        if (std::none_of(texty.cbegin(), texty.cend(), [&text](const QString &t) { return t.startsWith(text); }))
            return text;
    return {};
}
} // namespace PreviewTexts
