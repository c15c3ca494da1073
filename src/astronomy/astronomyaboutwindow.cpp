#include "astronomyaboutwindow.h"

#include "astronomytexts.h"
#include "shell/commoncommands.h"
#include "shell/screencatalogue.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace norq {
namespace {

// Seven lines, each ended by a line break.
QString aboutText() {
    const QStringList lines = {
        QStringLiteral("Pellanor while dedicated to providing free and reliable educational "),
        QStringLiteral("tools holds no responsibility for its tools accuracy on the information "
                       "or the "),
        QStringLiteral("images it provides."),
        QStringLiteral("Pellanor would like to thank NSSDC for the free usage of their "),
        QStringLiteral("images included with this program. Visit them online at "),
        photoGalleryAddress().toString(),
        visitUsOnline(),
    };
    return lines.join(u'\n') + u'\n';
}

} // namespace

AstronomyAboutWindow::AstronomyAboutWindow(ScreenCatalogue& catalogue)
    : Screen(form.toString(), catalogue) {
    setWindowTitle(QStringLiteral("About"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(12);

    const QString text = aboutText();
    auto* box = new QPlainTextEdit(text, central);
    box->setObjectName(QStringLiteral("Text1"));
    box->setAccessibleName(QStringLiteral("About"));
    box->setReadOnly(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setTabChangesFocus(true);
    // Sized to show every line whole, since the box has no scroll bars.
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int frame = 2 * (box->frameWidth() + int(box->document()->documentMargin())) + 8;
    box->setMinimumWidth(widest + frame);
    box->setFixedHeight(7 * metrics.lineSpacing() + frame);
    layout->addWidget(box);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), central);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ok->setMinimumWidth(90);
    connect(ok, &QPushButton::clicked, this, [this] { this->catalogue().hide(formName()); });
    // Escape closes it too, as it would a dialog.
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, ok, &QPushButton::click);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
    setCentralWidget(central);
    ok->setFocus();
}

} // namespace norq
