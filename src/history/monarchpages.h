#pragma once

// The five Tudor monarch pages: one page class built from one row per monarch. A row also
// names the Tudor screen's button that opens the page, so a monarch is described once.

#include "shell/screen.h"

#include <span>

class QPlainTextEdit;

namespace norq {

struct Monarch {
    QString button; // the button on TudorMain, captioned with `name`
    QString formName;
    QString title;
    QString name;     // caption of Frame1 and Label1
    QString document; // read by field each time the page opens
    QString portrait; // resource path
    QString portraitSubject;
};

// In the order of the Tudor screen's buttons, left to right.
std::span<const Monarch> monarchs();

class MonarchPage final : public Screen {
    Q_OBJECT
public:
    MonarchPage(const Monarch& monarch, ScreenCatalogue& catalogue);

    // Empties the reading text and reads the monarch's document into it again.
    void loadDocument();

private:
    const Monarch& m_monarch;
    QPlainTextEdit* m_text = nullptr;
};

void registerMonarchPages(ScreenCatalogue& catalogue);

} // namespace norq
