#include "platform/qtruntimeservices.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>

class QtRuntimeServicesTest : public QObject {
    Q_OBJECT
private slots:
    void alwaysOnTopSetsAndClearsTheTopmostFlagOfAVisibleWindow();
    void programDirectoryIsTheExecutablesFolderWithoutTrailingSeparator();
};

void QtRuntimeServicesTest::alwaysOnTopSetsAndClearsTheTopmostFlagOfAVisibleWindow() {
    norq::QtRuntimeServices services;
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    services.setWindowLayer(&window, norq::WindowLayer::Topmost);
    QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());

    services.setWindowLayer(&window, norq::WindowLayer::Bottom);
    QVERIFY(!window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window.isVisible());

    // Sending a window that was never topmost to the bottom keeps it shown.
    services.setWindowLayer(&window, norq::WindowLayer::Bottom);
    QVERIFY(window.isVisible());
}

void QtRuntimeServicesTest::programDirectoryIsTheExecutablesFolderWithoutTrailingSeparator() {
    norq::QtRuntimeServices services;
    const QString directory = services.programDirectory();
    QVERIFY(!directory.endsWith(QDir::separator()));
    QCOMPARE(QDir(directory), QDir(QCoreApplication::applicationDirPath()));
}

QTEST_MAIN(QtRuntimeServicesTest)
#include "tst_qtruntimeservices.moc"
