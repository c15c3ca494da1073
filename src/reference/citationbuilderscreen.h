#pragma once

// CitationBuilder: the student describes a source (its type, then only the fields that
// type uses) and reads the entry at once in MLA, APA and Chicago (bibliography entry and
// first note), side by side, or stacked when the window is narrow. Each entry has a Copy
// button. The formatting is the citations core's; this screen only gathers and shows.

#include "citations/source.h"
#include "citations/sourcetypes.h"
#include "shell/screen.h"

#include <map>
#include <vector>

class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;

namespace norq {

class CitationEntryView;
class PersonListEditor;

class CitationBuilderScreen final : public Screen {
    Q_OBJECT
public:
    static constexpr QStringView form = u"CitationBuilder";

    explicit CitationBuilderScreen(ScreenCatalogue& catalogue);
    ~CitationBuilderScreen() override;
    CitationBuilderScreen(const CitationBuilderScreen&) = delete;
    CitationBuilderScreen& operator=(const CitationBuilderScreen&) = delete;

    // The source as the boxes describe it now.
    Source source() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildForm(QWidget* parent);
    QWidget* buildEntries(QWidget* parent);
    void showFieldsOfType();
    void updateEntries();
    void relinkTabOrder();
    void showHintFor(QWidget* focused);

    struct Field {
        SourceField field;
        QLabel* caption;
        QWidget* input;
    };

    QComboBox* m_type = nullptr;
    PersonListEditor* m_authors = nullptr;
    PersonListEditor* m_editors = nullptr;
    std::map<SourceField, QLineEdit*> m_boxes;
    std::vector<Field> m_fields;
    QBoxLayout* m_entriesLayout = nullptr;
    std::vector<CitationEntryView*> m_views;
    QWidget* m_back = nullptr;
    QMetaObject::Connection m_focusWatch;
    QString m_dateProblem;
};

} // namespace norq
