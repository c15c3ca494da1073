#include "platform/qtruntimeservices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

namespace norq {

MessageAnswer QtRuntimeServices::messageBox(QWidget* owner, const QString& text,
                                            MessageButtons buttons, MessageIcon icon,
                                            const std::optional<QString>& title) {
    QMessageBox box(owner);
    box.setWindowTitle(title.value_or(applicationTitle.toString()));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(icon == MessageIcon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

QString QtRuntimeServices::inputPrompt(QWidget* owner, const QString& prompt, const QString& title,
                                       const QString& defaultText) {
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, defaultText, &accepted);
    return accepted ? answer : QString();
}

void QtRuntimeServices::openWebAddress(QWidget* /*owner*/, const QUrl& address) {
    QDesktopServices::openUrl(address);
}

void QtRuntimeServices::setWindowLayer(QWidget* window, WindowLayer layer) {
    const bool wasVisible = window->isVisible();
    // Changing a window flag re-creates the native window, which hides it.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, layer == WindowLayer::Topmost);
    if (wasVisible)
        window->show();
    if (layer == WindowLayer::Bottom)
        window->lower();
    else
        window->raise();
}

QString QtRuntimeServices::programDirectory() const {
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

void QtRuntimeServices::yieldToPendingEvents() {
    QCoreApplication::processEvents();
}

} // namespace norq
