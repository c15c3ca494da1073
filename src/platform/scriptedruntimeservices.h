#pragma once

// A stand-in for the desktop in tests: it records every call and answers boxes and
// prompts from a script the test sets up. A question box or a prompt with no scripted
// answer is recorded as unexpected (and answered No / cancelled), so a test never hangs
// on a dialog and can fail on one it did not foresee.

#include "platform/runtimeservices.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <vector>

namespace norq {

struct RecordedMessageBox {
    QPointer<QWidget> owner;
    QString text;
    MessageButtons buttons;
    MessageIcon icon;
    QString title; // the title as shown: the application title when none was given
    MessageAnswer answer;
};

struct RecordedPrompt {
    QString prompt;
    QString title;
    QString defaultText;
    QString answer;
};

struct RecordedWebAddress {
    QPointer<QWidget> owner;
    QUrl address;
};

struct RecordedWindowLayer {
    QPointer<QWidget> window;
    WindowLayer layer;
};

class ScriptedRuntimeServices final : public RuntimeServices {
public:
    explicit ScriptedRuntimeServices(QString programDirectory = {});

    void answerNextQuestion(MessageAnswer answer) { m_answers.push_back(answer); }
    // A null text stands for Cancel.
    void answerNextPrompt(const QString& text) { m_promptAnswers.push_back(text); }
    void setProgramDirectory(const QString& directory) { m_programDirectory = directory; }

    const std::vector<RecordedMessageBox>& messageBoxes() const { return m_boxes; }
    const std::vector<RecordedPrompt>& prompts() const { return m_prompts; }
    const std::vector<RecordedWebAddress>& webAddresses() const { return m_webAddresses; }
    const std::vector<RecordedWindowLayer>& windowLayers() const { return m_layers; }
    int yieldCount() const { return m_yields; }

    // Dialogs that came without a scripted answer, and answers the test scripted but no
    // dialog used, in words a failing test can print.
    QStringList unexpected() const;
    void clearRecords();

    MessageAnswer messageBox(QWidget* owner, const QString& text, MessageButtons buttons,
                             MessageIcon icon, const std::optional<QString>& title) override;
    QString inputPrompt(QWidget* owner, const QString& prompt, const QString& title,
                        const QString& defaultText) override;
    void openWebAddress(QWidget* owner, const QUrl& address) override;
    void setWindowLayer(QWidget* window, WindowLayer layer) override;
    QString programDirectory() const override { return m_programDirectory; }
    void yieldToPendingEvents() override;

private:
    QString m_programDirectory;
    std::deque<MessageAnswer> m_answers;
    std::deque<QString> m_promptAnswers;
    std::vector<RecordedMessageBox> m_boxes;
    std::vector<RecordedPrompt> m_prompts;
    std::vector<RecordedWebAddress> m_webAddresses;
    std::vector<RecordedWindowLayer> m_layers;
    QStringList m_unexpected;
    int m_yields = 0;
};

} // namespace norq
