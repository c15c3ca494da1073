#pragma once

// What the history screens build alike: the read-only reading box, headings, word-wrapped
// labels, a framed picture, and the move that hides the current screen before showing the
// next one (the order several history buttons follow).

#include <QSize>
#include <QString>

class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

#include "shell/screenparts.h"

namespace norq {

class Screen;

// A read-only multi-line box with a vertical scroll bar that wraps at its width.
QPlainTextEdit* makeReadingBox(const QString& name, const QString& accessibleName, QWidget* parent);

// A frame named `frameName` captioned `caption` holding the picture `pictureName`, drawn
// from `resource` at `size` (the picture keeps its proportions).
QGroupBox* makePictureFrame(const QString& frameName, const QString& caption,
                            const QString& pictureName, const QString& resource,
                            const QString& subject, QSize size, QWidget* parent);

// Hides `current`, then shows `target`; does nothing when `target` is not registered.
void hideThenShow(Screen& current, const QString& target);

// A push button on `screen` that makes the move above.
QPushButton* makeHideThenShowButton(Screen& screen, QWidget* parent, const QString& name,
                                    const QString& caption, const QString& target);

} // namespace norq
