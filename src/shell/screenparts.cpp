#include "shell/screenparts.h"

#include <QLabel>

namespace norq {

QLabel* makeTitleLabel(QWidget* parent, const QString& name, const QString& caption, double scale) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

} // namespace norq
