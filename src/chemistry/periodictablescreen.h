#pragma once

// Periodic: the 118 elements as coloured buttons laid out like the periodic table; a
// click fills the details panel with the element's eleven facts. A search finds an element
// by symbol, name or atomic number, typed in the find box above the table or while the
// table has the focus, and shows it as a click would.

#include "shell/screen.h"

#include <QHash>
#include <QPoint>

#include <array>

class QLabel;
class QLineEdit;

namespace norq {

struct ElementRecord;
class ElementButton;

class PeriodicTableScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"Periodic";

    explicit PeriodicTableScreen(ScreenCatalogue& catalogue);

private:
    QWidget* buildDetails(QWidget* parent);
    QWidget* buildTable(QWidget* parent);
    QWidget* buildLegend(QWidget* parent);
    void showElement(const ElementRecord& element);
    void moveFocus(const ElementButton* from, Qt::Key direction);
    QWidget* buildFind(QWidget* parent);
    void find(const QString& typed);
    void startFind(const QString& typed);
    void goToFound();
    void mark(ElementButton* button);

    std::array<QLabel*, 11> m_fields{};
    // Grid cells (row, column) of the element buttons, for moving with the arrow keys.
    QHash<QPoint, ElementButton*> m_cells;
    QLineEdit* m_find = nullptr;
    ElementButton* m_marked = nullptr;
};

} // namespace norq
