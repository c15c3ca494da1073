#include "shell/commoncommands.h"

#include "platform/runtimeservices.h"
#include "shell/screen.h"

namespace norq {
void openWebPage(Screen& from, WebPage page) {
    from.services().openWebAddress(&from, webAddress(page));
}

void showAboutMessage(Screen& from, const QString& text, const std::optional<QString>& title) {
    from.services().messageBox(&from, text, MessageButtons::Ok, MessageIcon::None, title);
}

} // namespace norq
