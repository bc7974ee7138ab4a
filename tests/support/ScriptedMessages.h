#pragma once

#include "frame/messages/Zpravy.h"

#include <QList>

// Answers the program's boxes in a test: records each box and answers with
// the next scripted button (No when the script is empty), and each input box
// with the next scripted text (cancelled when that script is empty).
// Installed for its lifetime.
class ScriptedMessages : public MessageHandler
{
public:
    ScriptedMessages() { setMessageHandler(this); }
    ~ScriptedMessages() override { setMessageHandler(nullptr); }

    void answer(QMessageBox::StandardButton button) { m_answers.append(button); }
    QMessageBox::StandardButton show(const ZpravaOkna &zprava) override
    {
        m_shown.append(zprava);
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return zprava.buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
    }
    const QList<ZpravaOkna> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

    // The next input box is confirmed with the text, or cancelled with none.
    void answerText(std::optional<QString> text) { m_texts.append(std::move(text)); }
    std::optional<QString> zadej(const VstupniOkno &vstup) override
    {
        m_inputs.append(vstup);
        if (!m_texts.isEmpty())
            return m_texts.takeFirst();
        return std::nullopt;
    }
    const QList<VstupniOkno> &inputs() const { return m_inputs; }

private:
    QList<QMessageBox::StandardButton> m_answers;
    QList<ZpravaOkna> m_shown;
    QList<std::optional<QString>> m_texts;
    QList<VstupniOkno> m_inputs;
};
