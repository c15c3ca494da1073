#include "support/shellfixture.h"

#include "hub/registration.h"
#include "shell/screen.h"

#include <QLineEdit>

namespace norq::testing {
namespace {

// A screen with one text box and the usual Exit entry.
class PlainScreen final : public Screen {
public:
    PlainScreen(const QString& formName, ScreenCatalogue& catalogue)
        : Screen(formName, catalogue) {
        setWindowTitle(formName);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1"));
        setCentralWidget(box);
        addCommand(QStringLiteral("mnuExit"), QStringLiteral("&Exit"),
                   [this] { unloadThisScreen(); });
    }
};

} // namespace

ShellFixture::ShellFixture()
    : m_services(m_directory.path())
    , m_catalogue(std::make_unique<ScreenCatalogue>(m_services))
    , m_endings(std::make_unique<QSignalSpy>(m_catalogue.get(), &ScreenCatalogue::programEnded)) {
    registerHubScreens(*m_catalogue);
}

QStringList ShellFixture::surprises() const {
    QStringList all = m_services.unexpected();
    for (const QString& title : m_watchdog.dialogsSeen())
        all << QStringLiteral("a real modal dialog appeared: %1").arg(title);
    return all;
}

void ShellFixture::registerPlainScreen(const QString& formName) {
    m_catalogue->registerScreen(formName, [formName](ScreenCatalogue& catalogue) {
        return new PlainScreen(formName, catalogue);
    });
}

} // namespace norq::testing
