#pragma once

// The authors or the editors of a source: one row per person, given names and family name
// side by side with a Remove button, and an Add button below for any number more. Its
// controls are named after the role and the row (txtAuthorGiven2, cmdRemoveAuthor2), and
// renamed when a row above them goes, so the names always say which row is which.

#include "citations/source.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace norq {

class PersonListEditor final : public QWidget {
    Q_OBJECT
public:
    // `role` in the singular with a capital, as names and captions use it: "Author".
    PersonListEditor(const QString& role, QWidget* parent);

    std::vector<PersonName> people() const;
    // The controls in the order Tab should visit them.
    QList<QWidget*> focusChain() const;

    void addRow();
    void removeRow(int index);

signals:
    void peopleChanged();
    // Rows came or went: the screen's Tab order must take them in.
    void rowsChanged();

private:
    struct Row {
        QWidget* frame;
        QLineEdit* given;
        QLineEdit* family;
        QPushButton* remove;
    };

    void nameRows();

    QString m_role;
    QVBoxLayout* m_rows;
    QPushButton* m_add;
    std::vector<Row> m_people;
};

} // namespace norq
