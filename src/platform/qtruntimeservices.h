#pragma once

// The runtime services of the running program, on Qt's own dialogs and window flags.

#include "platform/runtimeservices.h"

namespace norq {

class QtRuntimeServices final : public RuntimeServices {
public:
    MessageAnswer messageBox(QWidget* owner, const QString& text, MessageButtons buttons,
                             MessageIcon icon, const std::optional<QString>& title) override;
    QString inputPrompt(QWidget* owner, const QString& prompt, const QString& title,
                        const QString& defaultText) override;
    void openWebAddress(QWidget* owner, const QUrl& address) override;
    void setWindowLayer(QWidget* window, WindowLayer layer) override;
    QString programDirectory() const override;
    void yieldToPendingEvents() override;
};

} // namespace norq
