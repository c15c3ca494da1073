#pragma once

// A push button whose caption wraps onto several lines, for the long calculator names of
// the physics list. text() stays the whole caption. The focused button is framed in the
// palette's highlight colour, focusInset pixels inside its edge.

#include <QPushButton>

namespace norq {

class WrappingButton final : public QPushButton {
    Q_OBJECT
public:
    WrappingButton(const QString& caption, QWidget* parent);

    static constexpr int focusInset = 3;

    // Where the caption is written, inside the button's edge and clear of the focus frame.
    QRect captionArea() const;
    // As high as the caption needs at `width`, wrapped, clear of the focus frame.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace norq
