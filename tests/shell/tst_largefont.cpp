// Every screen at the default font and at a 14 pt system font: each caption, text and box
// a student reads or types into gets at least the room its font needs.

#include "shell/screen.h"
#include "support/applicationfont.h"
#include "support/everyform.h"
#include "support/shellfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using norq::Screen;
using norq::testing::ApplicationFont;
using norq::testing::everyForm;
using norq::testing::ShellFixture;
using norq::testing::showForm;

namespace {

// What `widget` needs to show its text whole: a text that wraps needs a height for its
// present width, any other its one line's width and height. A text box scrolls sideways.
QSize neededSize(const QWidget* widget) {
    if (widget->hasHeightForWidth())
        return {0, widget->heightForWidth(widget->width())};
    const QSize least = widget->minimumSizeHint();
    return {qobject_cast<const QLineEdit*>(widget) != nullptr ? 0 : least.width(), least.height()};
}

QString describe(const QWidget* widget) {
    QString name = widget->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(widget->metaObject()->className());
    return name;
}

} // namespace

class LargeFontTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextGetsTheRoomItsFontNeeds_data();
    void everyTextGetsTheRoomItsFontNeeds();
};

void LargeFontTest::everyTextGetsTheRoomItsFontNeeds_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("pointSize");
    for (const QString& form : everyForm()) {
        QTest::addRow("%s, default font", qPrintable(form)) << form << 0;
        QTest::addRow("%s, 14 pt", qPrintable(form)) << form << 14;
    }
}

void LargeFontTest::everyTextGetsTheRoomItsFontNeeds() {
    QFETCH(QString, form);
    QFETCH(int, pointSize);
    const ApplicationFont font(pointSize);
    ShellFixture shell;
    Screen* screen = showForm(shell, form);
    QVERIFY(screen != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    QStringList squeezed;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        const bool read = qobject_cast<QLabel*>(widget) != nullptr ||
                          qobject_cast<QAbstractButton*>(widget) != nullptr ||
                          qobject_cast<QLineEdit*>(widget) != nullptr;
        if (!read || !widget->isVisibleTo(screen))
            continue;
        const QSize needed = neededSize(widget);
        if (widget->width() < needed.width() || widget->height() < needed.height())
            squeezed << QStringLiteral("%1: %2 × %3 px of %4 × %5 px")
                            .arg(describe(widget))
                            .arg(widget->width())
                            .arg(widget->height())
                            .arg(needed.width())
                            .arg(needed.height());
    }
    QVERIFY2(squeezed.isEmpty(), qPrintable(squeezed.join(u'\n')));
}

// The offscreen desktop is 800 × 800 pixels unless told otherwise, smaller than many
// screens at 14 pt: these run on a full-HD desktop, the size most students have.
int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("desktop.json"));
    QFile file(configuration);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(R"({"screens": [{"name": "Desktop", "x": 0, "y": 0, "width": 1920,
                       "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
        return 1;
    file.close();
    QByteArray platform = "offscreen:configfile=" + QFile::encodeName(configuration);
    std::vector<char*> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    arguments.push_back(platformOption);
    arguments.push_back(platform.data());
    int count = int(arguments.size());
    QApplication application(count, arguments.data());
    LargeFontTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_largefont.moc"
