#pragma once

// frmPhysicsMain: the physics helper's list of calculators in a panel that scrolls with its
// scroll bar, the mouse wheel and the Page Up / Page Down keys. The panel's geometry is
// kept in twips and drawn at 12 twips a pixel at the default font, larger with a larger font.

#include "pagescroll.h"
#include "shell/screen.h"

class QScrollBar;

namespace norq {

class PhysicsMainScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"frmPhysicsMain";

    explicit PhysicsMainScreen(ScreenCatalogue& catalogue);

    // The page keys, by their key codes (33 Page Up, 34 Page Down); others do nothing.
    void checkKeyCode(int keyCode);
    // The list panel's Top inside its window, in twips.
    int listTop() const { return m_topTwips; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildList(QWidget* parent);
    void moveList(int topTwips);
    void ensureVisible(const QWidget* button);

    TwipScale m_scale;
    QWidget* m_window = nullptr;
    QWidget* m_panel = nullptr;
    QScrollBar* m_scrollBar = nullptr;
    int m_topTwips = 0;
    int m_scrollMaximum = 0;
};

} // namespace norq
