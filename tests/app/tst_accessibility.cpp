// Every screen of the program, checked the way a person without a mouse or sight meets
// it: controls say what they are, Tab reaches every control that takes focus, and named
// controls keep the names tools find them by.

#include "app/everyscreen.h"
#include "hub/imagepicture.h"
#include "shell/picturebox.h"
#include "shell/screen.h"
#include "support/everyform.h"
#include "support/shellfixture.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>

using norq::Screen;
using norq::testing::everyForm;
using norq::testing::ShellFixture;
using norq::testing::showForm;

namespace {

// Parts Qt builds inside its own widgets (a scroll area's bars, a spin box's editor);
// they are named and reached through the widget that owns them.
bool isQtInternal(const QWidget* widget) {
    if (widget->objectName().startsWith(u"qt_"))
        return true;
    const QWidget* parent = widget->parentWidget();
    if (!parent)
        return false;
    const bool scrollBarContainer = parent->objectName().startsWith(u"qt_scrollarea_") &&
                                    parent->objectName().endsWith(u"container");
    return scrollBarContainer || qobject_cast<const QAbstractSpinBox*>(parent) ||
           qobject_cast<const QComboBox*>(parent);
}

QList<QWidget*> ownControls(const Screen* screen) {
    QList<QWidget*> controls;
    for (QWidget* widget : screen->findChildren<QWidget*>()) {
        if (!isQtInternal(widget))
            controls << widget;
    }
    return controls;
}

QString describe(const QWidget* widget) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (const auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    const QString name =
        widget->objectName().isEmpty() ? QStringLiteral("<no objectName>") : widget->objectName();
    return QStringLiteral("%1 %2%3").arg(
        QString::fromLatin1(widget->metaObject()->className()), name,
        text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text.left(40)));
}

bool isEditableTextBox(const QWidget* widget) {
    if (qobject_cast<const QLineEdit*>(widget))
        return true;
    const auto* plain = qobject_cast<const QPlainTextEdit*>(widget);
    return plain && !plain->isReadOnly();
}

// Controls a person reads or acts on whose only name can be the accessible one.
bool needsAccessibleName(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QListView*>(widget) ||
           qobject_cast<const QScrollBar*>(widget) ||
           qobject_cast<const norq::PictureBox*>(widget) ||
           qobject_cast<const norq::ImagePicture*>(widget);
}

QString unnamedReason(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().trimmed().isEmpty() && button->accessibleName().trimmed().isEmpty())
            return QStringLiteral("button with neither caption nor accessible name");
        return {};
    }
    if (!needsAccessibleName(widget) || !widget->accessibleName().trimmed().isEmpty())
        return {};
    if (isEditableTextBox(widget))
        return QStringLiteral("input box without accessible name");
    return QStringLiteral("no accessible name");
}

// Buttons that only show something and do nothing when clicked: the periodic table's
// colour legend and the two caption-less placeholders of its grid.
bool isInertButton(const QString& form, const QWidget* widget) {
    if (form != u"Periodic")
        return false;
    bool numbered = false;
    const int number = widget->objectName().mid(7).toInt(&numbered);
    return widget->objectName().startsWith(u"Command") && numbered && number >= 120 &&
           number <= 133;
}

bool takesTabFocus(const QWidget* widget) {
    // A widget that hands its focus to a proxy is reached as that proxy.
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled() &&
           !widget->focusProxy();
}

void addFormRows() {
    QTest::addColumn<QString>("form");
    for (const QString& form : everyForm())
        QTest::newRow(qPrintable(form)) << form;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyControlHasAName_data() { addFormRows(); }
    void everyControlHasAName();
    void tabReachesEveryControl_data() { addFormRows(); }
    void tabReachesEveryControl();
    void controlsKeepTheirObjectNames_data() { addFormRows(); }
    void controlsKeepTheirObjectNames();
};

void AccessibilityTest::everyControlHasAName() {
    QFETCH(QString, form);
    ShellFixture shell;
    Screen* screen = showForm(shell, form);
    QVERIFY2(screen, qPrintable(form + QStringLiteral(" does not open")));

    QStringList gaps;
    for (const QWidget* widget : ownControls(screen)) {
        const QString reason = unnamedReason(widget);
        if (!reason.isEmpty())
            gaps << QStringLiteral("%1: %2 (%3)").arg(form, describe(widget), reason);
    }
    QVERIFY2(gaps.isEmpty(), qPrintable(gaps.join(u'\n')));
}

void AccessibilityTest::tabReachesEveryControl() {
    QFETCH(QString, form);
    ShellFixture shell;
    Screen* screen = showForm(shell, form);
    QVERIFY2(screen, qPrintable(form + QStringLiteral(" does not open")));
    QVERIFY(QTest::qWaitForWindowActive(screen));

    QList<QWidget*> focusable;
    for (QWidget* widget : ownControls(screen)) {
        if (takesTabFocus(widget))
            focusable << widget;
    }

    QStringList exceptions;
    QSet<QWidget*> reached;
    QWidget* current = QApplication::focusWidget();
    if (current)
        reached << current;
    // Twice round the chain is enough to see every stop and to come back to the first.
    const qsizetype presses = 2 * focusable.size() + 2;
    for (qsizetype press = 0; press < presses && !focusable.isEmpty(); ++press) {
        QTest::keyClick(current ? current : static_cast<QWidget*>(screen), Qt::Key_Tab);
        QWidget* next = QApplication::focusWidget();
        if (next == current && focusable.size() > 1) {
            exceptions << QStringLiteral("%1: Tab is stuck on %2")
                              .arg(form, current ? describe(current) : QStringLiteral("nothing"));
            break;
        }
        current = next;
        if (current)
            reached << current;
    }
    // A control a person acts on that Tab skips cannot be used without a mouse.
    for (const QWidget* widget : ownControls(screen)) {
        const bool actedOn = qobject_cast<const QAbstractButton*>(widget) ||
                             isEditableTextBox(widget) || qobject_cast<const QListView*>(widget);
        if (actedOn && !isInertButton(form, widget) && widget->isVisible() && widget->isEnabled() &&
            !(widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy())
            exceptions
                << QStringLiteral("%1: %2 takes no keyboard focus").arg(form, describe(widget));
    }
    for (QWidget* widget : std::as_const(focusable)) {
        if (!reached.contains(widget))
            exceptions << QStringLiteral("%1: Tab never reaches %2").arg(form, describe(widget));
    }
    QVERIFY2(exceptions.isEmpty(), qPrintable(exceptions.join(u'\n')));
}

void AccessibilityTest::controlsKeepTheirObjectNames() {
    QFETCH(QString, form);
    ShellFixture shell;
    Screen* screen = showForm(shell, form);
    QVERIFY2(screen, qPrintable(form + QStringLiteral(" does not open")));

    QStringList missing;
    QStringList decorations;
    for (const QWidget* widget : ownControls(screen)) {
        if (!widget->objectName().isEmpty())
            continue;
        if (qobject_cast<const QAbstractButton*>(widget) ||
            qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
            qobject_cast<const QTextEdit*>(widget))
            missing << QStringLiteral("%1: %2").arg(form, describe(widget));
        else if (const auto* label = qobject_cast<const QLabel*>(widget);
                 qobject_cast<const QGroupBox*>(widget) || (label && !label->text().isEmpty()))
            decorations << describe(widget);
    }
    // Unnamed labels and frames are reported, not failed: many are pure decoration.
    if (!decorations.isEmpty())
        qInfo("%s: unnamed labels or frames: %s", qPrintable(form),
              qPrintable(decorations.join(QStringLiteral("; "))));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
