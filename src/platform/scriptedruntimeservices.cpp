#include "platform/scriptedruntimeservices.h"

#include <QCoreApplication>

#include <utility>

namespace norq {

ScriptedRuntimeServices::ScriptedRuntimeServices(QString programDirectory)
    : m_programDirectory(std::move(programDirectory)) {}

QStringList ScriptedRuntimeServices::unexpected() const {
    QStringList all = m_unexpected;
    for (const MessageAnswer answer : m_answers)
        all << QStringLiteral("scripted answer %1 was never asked for").arg(int(answer));
    for (const QString& text : m_promptAnswers)
        all << QStringLiteral("scripted prompt answer '%1' was never asked for").arg(text);
    return all;
}

void ScriptedRuntimeServices::clearRecords() {
    m_boxes.clear();
    m_prompts.clear();
    m_webAddresses.clear();
    m_layers.clear();
    m_unexpected.clear();
    m_answers.clear();
    m_promptAnswers.clear();
    m_yields = 0;
}

MessageAnswer ScriptedRuntimeServices::messageBox(QWidget* owner, const QString& text,
                                                  MessageButtons buttons, MessageIcon icon,
                                                  const std::optional<QString>& title) {
    MessageAnswer answer = MessageAnswer::Ok;
    if (buttons == MessageButtons::YesNo) {
        if (m_answers.empty()) {
            m_unexpected << QStringLiteral("unanswered question box: %1").arg(text);
            answer = MessageAnswer::No;
        } else {
            answer = m_answers.front();
            m_answers.pop_front();
        }
    }
    m_boxes.push_back(
        {owner, text, buttons, icon, title.value_or(applicationTitle.toString()), answer});
    return answer;
}

QString ScriptedRuntimeServices::inputPrompt(QWidget* /*owner*/, const QString& prompt,
                                             const QString& title, const QString& defaultText) {
    QString answer;
    if (m_promptAnswers.empty()) {
        m_unexpected << QStringLiteral("unanswered prompt: %1").arg(prompt);
    } else {
        answer = m_promptAnswers.front();
        m_promptAnswers.pop_front();
    }
    m_prompts.push_back({prompt, title, defaultText, answer});
    return answer;
}

void ScriptedRuntimeServices::openWebAddress(QWidget* owner, const QUrl& address) {
    m_webAddresses.push_back({owner, address});
}

void ScriptedRuntimeServices::setWindowLayer(QWidget* window, WindowLayer layer) {
    m_layers.push_back({window, layer});
}

void ScriptedRuntimeServices::yieldToPendingEvents() {
    ++m_yields;
    QCoreApplication::processEvents();
}

} // namespace norq
