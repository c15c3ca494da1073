#pragma once

// Pieces many screens are made of: the bold title line at the top of a helper's screen,
// plain, wrapping and framed labels, and the entries of the button grids that menu
// screens open their topics with.

#include <QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace norq {

// A screen's title line: its caption in bold, `scale` times the screen's font size.
QLabel* makeTitleLabel(QWidget* parent, const QString& name, const QString& caption,
                       double scale = 1.5);

// A label named `name` showing `text` as plain text, never as markup.
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent);
// The same, wrapping long text at the label's width.
QLabel* makeWrappingLabel(const QString& name, const QString& text, QWidget* parent);

// A frame named `frameName` captioned `caption` around one word-wrapped label.
QGroupBox* makeFramedText(const QString& frameName, const QString& caption,
                          const QString& labelName, const QString& text, QWidget* parent);

// Which comes first when one screen makes way for another: most screens show the next one
// before hiding themselves; some history screens hide themselves first.
enum class NavigationOrder { ShowFirst, HideFirst };

// One button of a menu screen: its control name, caption and the form it opens, how many
// columns of its grid it spans and the order of the move it makes.
struct NavigationEntry {
    QString control;
    QString caption;
    QString opens;
    int span = 1;
    NavigationOrder order = NavigationOrder::ShowFirst;
};

} // namespace norq
