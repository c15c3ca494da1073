/*
 * Checks the pure page-scrolling arithmetic in twips, without a QApplication. It covers how page
 * keys move a scroll value and a panel top between 0 and the end, how button tops are stacked and
 * turned into a scroll maximum, and how a font ratio scales twips to pixels. The numbers used are
 * those of the physics list: fourteen buttons and a window 3360 twips high.
 */
#include "calculators/pagescroll.h"

#include <QTest>

#include <cstdlib>

using norq::PageScrollState;

class PageScrollTest : public QObject {
    Q_OBJECT
private slots:
    void pageKeysMoveWithinTheRange_data();
    void pageKeysMoveWithinTheRange();
    void buttonsStackWithOverlappingBordersAndSetTheRange();
    void twipsGrowWithTheFontButNeverShrink_data();
    void twipsGrowWithTheFontButNeverShrink();
};

void PageScrollTest::pageKeysMoveWithinTheRange_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("expectedValue");
    QTest::addColumn<int>("expectedTop");
    // value is the scroll bar's value and top is the panel's Top, which is its negative. A page
    // key jumps straight to one end, 0 or 2150, rather than moving by a page. Key codes other than
    // the two page keys leave both values unchanged.
    QTest::newRow("page down at the top goes to the end") << 34 << 0 << 0 << 2150 << -2150;
    QTest::newRow("page up at the top stays") << 33 << 0 << 0 << 0 << 0;
    QTest::newRow("page down at the end stays") << 34 << 2150 << -2150 << 2150 << -2150;
    QTest::newRow("page up at the end returns to the top") << 33 << 2150 << -2150 << 0 << 0;
    QTest::newRow("page down from the middle") << 34 << 400 << -400 << 2150 << -2150;
    QTest::newRow("page up from the middle") << 33 << 400 << -400 << 0 << 0;
    QTest::newRow("arrow down does nothing") << 40 << 200 << -200 << 200 << -200;
    QTest::newRow("a letter does nothing") << 65 << 0 << 0 << 0 << 0;
    // The offset is read from the panel's Top, not from the scroll bar.
    QTest::newRow("offset comes from the top") << 34 << 0 << -100 << 2150 << -2150;
}

void PageScrollTest::pageKeysMoveWithinTheRange() {
    QFETCH(int, key);
    QFETCH(int, value);
    QFETCH(int, top);
    QFETCH(int, expectedValue);
    QFETCH(int, expectedTop);
    const PageScrollState after = norq::checkKeyCode(key, {value, top});
    QCOMPARE(after.value, expectedValue);
    QCOMPARE(after.top, expectedTop);
}

// Each top is the previous top plus the previous height minus 15, so borders overlap:
// 0+495−15=480, 480+375−15=840. The maximum is the content bottom, less the window, less 25:
// 5160+375−3360−25=2150.
void PageScrollTest::buttonsStackWithOverlappingBordersAndSetTheRange() {
    // The fourteen physics buttons: their tops and the range of 0 to 2150 follow.
    const std::vector<int> heights = {495, 375, 375, 375, 375, 495, 615,
                                      375, 375, 375, 375, 375, 375, 375};
    const std::vector<int> tops = norq::stackedTops(heights);
    const std::vector<int> expected = {0,    480,  840,  1200, 1560, 1920, 2400,
                                       3000, 3360, 3720, 4080, 4440, 4800, 5160};
    QCOMPARE(tops, expected);
    QCOMPARE(norq::scrollMaximumFor(tops.back() + heights.back(), 3360), 2150);
    // A fifteenth button stands below the last and lengthens the range by its step.
    std::vector<int> fifteen = heights;
    fifteen.push_back(375);
    const std::vector<int> longer = norq::stackedTops(fifteen);
    QCOMPARE(longer.back(), 5520);
    QCOMPARE(norq::scrollMaximumFor(longer.back() + fifteen.back(), 3360), 2510);
    // No heights give no tops.
    QVERIFY(norq::stackedTops({}).empty());
}

void PageScrollTest::twipsGrowWithTheFontButNeverShrink_data() {
    QTest::addColumn<double>("fontRatio");
    QTest::addColumn<int>("windowPixels"); // the list's window, 3360 twips high
    // At a ratio of 1 there are 12 twips a pixel: 3360/12=280. Ratios below 1 are held at 1, so
    // 0.75 still gives 280. A ratio of 1.5 gives 3360/8=420, and 22/14 gives 3360×22/14/12=440.
    QTest::newRow("the laid-out font") << 1.0 << 280;
    QTest::newRow("a smaller font keeps the size") << 0.75 << 280;
    QTest::newRow("a font half as tall again") << 1.5 << 420;
    QTest::newRow("14 pt over 9 pt") << 22.0 / 14.0 << 440;
}

void PageScrollTest::twipsGrowWithTheFontButNeverShrink() {
    QFETCH(double, fontRatio);
    QFETCH(int, windowPixels);
    const norq::TwipScale scale(fontRatio);
    QCOMPARE(scale.pixels(3360), windowPixels);
    // Back to twips within a pixel's worth, so a page stays a page.
    QVERIFY(std::abs(scale.twips(windowPixels) - 3360) <= 12);
    // Zero twips must map to zero pixels at any ratio.
    QCOMPARE(scale.pixels(0), 0);
}

QTEST_APPLESS_MAIN(PageScrollTest)
#include "tst_pagescroll.moc"
