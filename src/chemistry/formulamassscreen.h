#pragma once

// FormulaMass: the molar mass of a whole formula, worked out as the student types. The
// formula is parsed and weighed by the elements core (one database query for all its
// symbols); this screen shows the total, the breakdown by element and, under the box,
// what is wrong with a formula and where. Hints go to the status bar; nothing here opens
// a message box, since a half-typed formula is wrong at almost every keystroke.

#include "shell/screen.h"

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace norq {

struct FormulaMass;

class FormulaMassScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"FormulaMass";

    explicit FormulaMassScreen(ScreenCatalogue& catalogue);

private:
    // Typing leaves a blank box quiet; Enter and Calculate say that it is empty.
    enum class Asked { WhileTyping, OnRequest };
    void calculate(Asked asked);
    void showResult(const FormulaMass& mass);
    void showProblem(const QString& message, const QString& hint);
    QWidget* buildBreakdown(QWidget* parent);

    QLineEdit* m_formula = nullptr;
    QLabel* m_problem = nullptr;
    QLineEdit* m_result = nullptr;
    QTreeWidget* m_breakdown = nullptr;
};

} // namespace norq
