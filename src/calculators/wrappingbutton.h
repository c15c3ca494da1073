#pragma once

// A push button whose caption wraps onto several lines, for the long calculator names of
// the physics list. text() stays the whole caption.

#include <QPushButton>

namespace norq {

class WrappingButton final : public QPushButton {
    Q_OBJECT
public:
    WrappingButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace norq
