#include "registration.h"

#include "livehelp/chatscreen.h"
#include "shell/screencatalogue.h"

namespace norq {

void registerLiveHelpScreens(ScreenCatalogue& catalogue, std::uint16_t serverPort) {
    catalogue.registerScreen(QStringLiteral("Chat"), [serverPort](ScreenCatalogue& owner) {
        return new ChatScreen(owner, serverPort);
    });
}

} // namespace norq
