#pragma once

#include "frame/messages/Zpravy.h"

#include <iostream>

// The boxes of a helper process, which nobody can answer: each is written to
// standard output as one line "ZPRAVA " + its text, and answered No.
class ZpravyNaVystup : public MessageHandler
{
public:
    QMessageBox::StandardButton show(const ZpravaOkna &zprava) override
    {
        std::cout << "ZPRAVA " << zprava.text.simplified().toStdString() << std::endl;
        return QMessageBox::No;
    }
};
