#pragma once

// The application font for one test, put back afterwards; 0 leaves the default.

#include <QApplication>
#include <QFont>

namespace norq::testing {

class ApplicationFont {
public:
    explicit ApplicationFont(int pointSize) {
        if (pointSize <= 0)
            return;
        QFont font = m_saved;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(m_saved); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont m_saved = QApplication::font();
};

} // namespace norq::testing
