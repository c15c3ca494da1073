#pragma once

// Pieces many screens are made of: the bold title line at the top of a helper's screen,
// and the list of buttons a menu screen opens its topics with.

#include <QString>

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

// One button of a menu screen: its control name, caption and the form it opens.
struct NavigationEntry {
    const char* control;
    const char* caption;
    const char* opens;
};

} // namespace norq
