#pragma once

// A flat coloured button of the periodic table: an element, a legend entry or a blank
// placeholder. Painted by hand so every category keeps its exact colour under any style,
// with a visible focus ring for keyboard use.

#include <QAbstractButton>
#include <QColor>
#include <QStaticText>

namespace norq {

class ElementButton final : public QAbstractButton {
    Q_OBJECT
public:
    ElementButton(const QString& name, const QString& caption, QColor colour, QWidget* parent);

    QColor colour() const { return m_colour; }
    QSize sizeHint() const override;

signals:
    // Arrow keys: the table moves the focus to the neighbour in that direction.
    void arrowPressed(Qt::Key key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_colour;
    // The caption laid out once: the table repaints all its buttons whenever it comes back
    // into view, and laying out a hundred captions each time is most of that cost.
    QStaticText m_caption;
};

} // namespace norq
