#pragma once

// What the screens take from the desktop: modal boxes, the input prompt, the browser,
// Always on Top, the program directory and a yield to pending events. Screens receive
// one implementation and never reach for the toolkit's dialogs themselves, so tests
// can answer every box and prompt through a scripted double.

#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

class QWidget;

namespace norq {

// The numeric values are the ones the program's boxes have always used.
enum class MessageButtons { Ok = 0, YesNo = 4 };
enum class MessageIcon { None = 0, Information = 64 };
enum class MessageAnswer { Ok = 1, Yes = 6, No = 7 };

enum class WindowLayer { Topmost, Bottom };

// The title a message box carries when its caller gives none.
inline constexpr QStringView applicationTitle = u"Norq Home Work Helper";

class RuntimeServices {
public:
    virtual ~RuntimeServices() = default;

    virtual MessageAnswer messageBox(QWidget* owner, const QString& text, MessageButtons buttons,
                                     MessageIcon icon, const std::optional<QString>& title) = 0;

    // Returns the typed text, or an empty text when the prompt is cancelled.
    virtual QString inputPrompt(QWidget* owner, const QString& prompt, const QString& title,
                                const QString& defaultText) = 0;

    // Opens the address in the user's browser; success or failure is not reported.
    virtual void openWebAddress(QWidget* owner, const QUrl& address) = 0;

    // Topmost keeps the window above others; Bottom clears that and sends it behind them.
    virtual void setWindowLayer(QWidget* window, WindowLayer layer) = 0;

    // The directory of the program file, without a trailing separator.
    virtual QString programDirectory() const = 0;

    virtual void yieldToPendingEvents() = 0;

protected:
    RuntimeServices() = default;
    RuntimeServices(const RuntimeServices&) = default;
    RuntimeServices& operator=(const RuntimeServices&) = default;
};

} // namespace norq
