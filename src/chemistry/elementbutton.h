#pragma once

// A flat coloured button of the periodic table: an element, a legend entry or a blank
// placeholder. Painted by hand so every category keeps its exact colour under any style,
// with a visible focus ring for keyboard use, and a heavier frame while it is the element
// a search found.

#include "shell/drawingcache.h"

#include <QAbstractButton>
#include <QColor>

namespace norq {

class ElementButton final : public QAbstractButton {
    Q_OBJECT
public:
    ElementButton(const QString& name, const QString& caption, QColor colour, QWidget* parent);

    QColor colour() const { return m_colour; }
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked);
    QSize sizeHint() const override;

signals:
    // Arrow keys: the table moves the focus to the neighbour in that direction.
    void arrowPressed(Qt::Key key);
    // Text typed while the button has the focus: the table starts a search with it.
    void textTyped(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void draw(QPainter& painter) const;

    struct Look {
        ButtonLook button;
        bool marked = false;
        bool operator==(const Look&) const = default;
    };

    QColor m_colour;
    bool m_marked = false;
    // The table repaints all its buttons whenever it comes back into view; each keeps its
    // drawing until its state changes.
    DrawingCache<Look> m_drawing;
};

} // namespace norq
