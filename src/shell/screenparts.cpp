#include "shell/screenparts.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace norq {

QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makeWrappingLabel(const QString& name, const QString& text, QWidget* parent) {
    QLabel* label = makeLabel(name, text, parent);
    label->setWordWrap(true);
    return label;
}

QGroupBox* makeFramedText(const QString& frameName, const QString& caption,
                          const QString& labelName, const QString& text, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    (new QVBoxLayout(frame))->addWidget(makeWrappingLabel(labelName, text, frame));
    return frame;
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
