#include "shell/commoncommands.h"

#include "platform/runtimeservices.h"
#include "shell/screen.h"
#include "shell/screencatalogue.h"

#include <optional>

namespace norq {
namespace {

struct AboutMessage {
    QString text;
    std::optional<QString> title; // none: the application title
};

std::optional<AboutMessage> aboutMessageOf(const QString& formName) {
    const QString about = QStringLiteral("About");
    if (formName == u"frmHomeworkMain" || formName == u"frmPhysicsMain")
        return AboutMessage{QString(), std::nullopt};
    if (formName == u"refmain")
        return AboutMessage{QStringLiteral(" Visit us online at ") +
                                webAddress(WebPage::MakersSite).toString(),
                            std::nullopt};
    if (formName == u"frmHistoryMain" || formName == u"TudorMain" ||
        formName == u"AmericanCivilWar")
        return AboutMessage{QString(), about};
    if (formName == u"Ammendment")
        return AboutMessage{QStringLiteral(" "), about};
    return std::nullopt;
}

} // namespace

void openWebPage(Screen& from, WebPage page) {
    from.services().openWebAddress(&from, webAddress(page));
}

void showAboutMessage(Screen& from) {
    if (const auto message = aboutMessageOf(from.formName()))
        from.services().messageBox(&from, message->text, MessageButtons::Ok, MessageIcon::None,
                                   message->title);
}

void showChemistryAbout(const Screen& from) {
    from.catalogue().show(QStringLiteral("Form6"));
}

} // namespace norq
