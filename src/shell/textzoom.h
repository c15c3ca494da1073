#pragma once

// The zoom of one reading box: larger and smaller by a point at a time, back to the size
// the box was made with, and Ctrl with the wheel over the box. The box's own Ctrl+wheel
// zooms only while it is read-only and knows no way back, so this one serves read-only and
// editable boxes alike. The size stays between a smallest readable one and a largest.

#include <QObject>

class QPlainTextEdit;

namespace norq {

class TextZoom final : public QObject {
    Q_OBJECT
public:
    // Takes the box's present font as the size to come back to.
    explicit TextZoom(QPlainTextEdit* box);

    void zoomIn();
    void zoomOut();
    void reset();

    // Points added to the box's first size (negative when smaller).
    int steps() const { return m_steps; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void zoomTo(int steps);

    QPlainTextEdit* m_box = nullptr;
    double m_baseSize = 0;
    int m_steps = 0;
    int m_wheelAngle = 0; // what a fine-grained wheel has turned towards the next step
};

} // namespace norq
