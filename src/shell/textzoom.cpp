#include "shell/textzoom.h"

#include <QPlainTextEdit>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace norq {
namespace {

constexpr double smallestSize = 6;
constexpr double largestSize = 48;
// One notch of a common mouse wheel.
constexpr int notch = 120;

} // namespace

TextZoom::TextZoom(QPlainTextEdit* box)
    : QObject(box)
    , m_box(box)
    , m_baseSize(box->font().pointSizeF()) {
    box->viewport()->installEventFilter(this);
}

void TextZoom::zoomIn() {
    zoomTo(m_steps + 1);
}

void TextZoom::zoomOut() {
    zoomTo(m_steps - 1);
}

void TextZoom::reset() {
    zoomTo(0);
}

void TextZoom::zoomTo(int steps) {
    const int fewest = int(std::ceil(smallestSize - m_baseSize));
    const int most = int(std::floor(largestSize - m_baseSize));
    steps = std::clamp(steps, std::min(fewest, 0), std::max(most, 0));
    if (steps == m_steps)
        return;
    m_steps = steps;
    QFont font = m_box->font();
    font.setPointSizeF(m_baseSize + steps);
    m_box->setFont(font);
}

bool TextZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    m_wheelAngle += wheel->angleDelta().y();
    const int notches = m_wheelAngle / notch;
    m_wheelAngle -= notches * notch;
    zoomTo(m_steps + notches);
    return true;
}

} // namespace norq
