#pragma once

// What the three naming guides (Ionic, Terms, Covalent) share: a reading screen of fixed,
// wrapped texts in frames, the File menu whose Exit asks the chemistry quit question, and
// the About entry that opens the chemistry About window beside the guide.

#include "shell/screen.h"

class QBoxLayout;
class QGroupBox;
class QLabel;

class QVBoxLayout;

namespace norq {

class NamingGuideScreen : public Screen {
public:
    NamingGuideScreen(const QString& formName, const QString& title, ScreenCatalogue& catalogue);

protected:
    // A fixed text that wraps to the width its layout gives it; double blanks are kept.
    static QLabel* addText(QBoxLayout* layout, QWidget* parent, const QString& name,
                           const QString& text);
    // One member of a control array: every member carries the array's name and, as the
    // property "index", its own index, and members are made in index order.
    static QLabel* addArrayMember(QBoxLayout* layout, QWidget* parent, const QString& name,
                                  int index, const QString& text);
    // The page's column inside `central`, opening with the Back button to `target`.
    QVBoxLayout* beginColumnWithBack(QWidget* central, const QString& target,
                                     const QString& destination);
    static QGroupBox* addFrame(QBoxLayout* layout, QWidget* parent, const QString& name,
                               const QString& title);
    // Makes `central` the screen's content, never narrower than `width` and never so low
    // that the wrapped texts run into each other at that width.
    void setReadingContent(QWidget* central, int width);
};

} // namespace norq
