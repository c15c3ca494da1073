#include "shell/screenparts.h"

#include "shell/statictextlabel.h"

#include <QLabel>

namespace norq {

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new StaticTextLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makeWrappingLabel(const QString& name, const QString& text, QWidget* parent) {
    QLabel* label = makeLabel(name, text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* makeTitleLabel(QWidget* parent, const QString& name, const QString& caption, double scale) {
    QLabel* label = makeLabel(name, caption, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

} // namespace norq
