// Every button and menu entry of every screen, pressed in turn: none of them asks for a
// form that nobody registered, so no button of the program silently does nothing.

#include "app/everyscreen.h"
#include "shell/screen.h"
#include "support/shellfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using norq::Screen;
using norq::ScreenCatalogue;
using norq::testing::ShellFixture;

class RegisteredFormsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFormAButtonOrMenuOpensIsRegistered();
};

void RegisteredFormsTest::everyFormAButtonOrMenuOpensIsRegistered() {
    QStringList forms;
    {
        ShellFixture shell;
        norq::registerEveryScreen(shell.catalogue());
        forms = shell.catalogue().registeredForms();
    }
    QVERIFY(forms.size() > 60);
    QStringList unknown;
    for (const QString& form : std::as_const(forms)) {
        ShellFixture shell;
        norq::registerEveryScreen(shell.catalogue());
        QSignalSpy requests(&shell.catalogue(), &ScreenCatalogue::unknownFormRequested);
        // The screen is shown again before each press, since a press may hide or unload
        // it; its controls are found again for the same reason.
        for (int press = 0;; ++press) {
            shell.catalogue().show(form);
            Screen* screen = shell.catalogue().loadedScreen(form);
            if (auto* timer = screen->findChild<QTimer*>(QStringLiteral("Timer1")))
                timer->stop();
            // The screen's own buttons: Qt's (a menu bar's extension arrow) pop up menus.
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
                if (!button->objectName().startsWith(u"qt_"))
                    buttons << button;
            }
            QList<QAction*> entries;
            for (QAction* action : screen->findChildren<QAction*>()) {
                if (!action->menu() && !action->isSeparator() && !action->objectName().isEmpty())
                    entries << action;
            }
            if (press >= buttons.size() + entries.size())
                break;
            QString what;
            if (press < buttons.size()) {
                what = buttons.at(press)->objectName();
                buttons.at(press)->click();
            } else {
                what = entries.at(press - buttons.size())->objectName();
                entries.at(press - buttons.size())->trigger();
            }
            for (const QList<QVariant>& request : std::as_const(requests))
                unknown << QStringLiteral("%1:%2 asks for %3")
                               .arg(form, what, request.at(0).toString());
            requests.clear();
        }
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(u'\n')));
}

QTEST_MAIN(RegisteredFormsTest)
#include "tst_registeredforms.moc"
