#include "personlisteditor.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace norq {

PersonListEditor::PersonListEditor(const QString& role, QWidget* parent)
    : QWidget(parent)
    , m_role(role) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_rows = new QVBoxLayout;
    m_rows->setSpacing(4);
    layout->addLayout(m_rows);
    m_add = new QPushButton(QStringLiteral("Add %1").arg(role), this);
    m_add->setObjectName(QStringLiteral("cmdAdd%1").arg(role));
    m_add->setAccessibleDescription(
        QStringLiteral("adds a row for one more %1").arg(role.toLower()));
    connect(m_add, &QPushButton::clicked, this, [this] {
        addRow();
        m_people.back().given->setFocus();
    });
    layout->addWidget(m_add, 0, Qt::AlignLeft);
    addRow();
}

std::vector<PersonName> PersonListEditor::people() const {
    std::vector<PersonName> people;
    for (const Row& row : m_people)
        people.push_back({.given = row.given->text(), .family = row.family->text()});
    return people;
}

QList<QWidget*> PersonListEditor::focusChain() const {
    QList<QWidget*> chain;
    for (const Row& row : m_people)
        chain << row.given << row.family << row.remove;
    chain << m_add;
    return chain;
}

void PersonListEditor::addRow() {
    auto* frame = new QWidget(this);
    auto* line = new QHBoxLayout(frame);
    line->setContentsMargins(0, 0, 0, 0);
    Row row{.frame = frame,
            .given = new QLineEdit(frame),
            .family = new QLineEdit(frame),
            .remove = new QPushButton(QStringLiteral("Remove"), frame)};
    row.given->setPlaceholderText(QStringLiteral("Given names"));
    row.family->setPlaceholderText(QStringLiteral("Family name"));
    line->addWidget(row.given, 2);
    line->addWidget(row.family, 3);
    line->addWidget(row.remove);
    for (QLineEdit* box : {row.given, row.family})
        connect(box, &QLineEdit::textChanged, this, &PersonListEditor::peopleChanged);
    connect(row.remove, &QPushButton::clicked, this, [this, frame] {
        for (std::size_t i = 0; i < m_people.size(); ++i)
            if (m_people[i].frame == frame)
                removeRow(int(i));
    });
    m_rows->addWidget(frame);
    m_people.push_back(row);
    nameRows();
    emit rowsChanged();
    emit peopleChanged();
}

void PersonListEditor::removeRow(int index) {
    if (index < 0 || index >= int(m_people.size()))
        return;
    const Row row = m_people[std::size_t(index)];
    m_people.erase(m_people.begin() + index);
    // The focus stays in the list: on the row that took this one's place, or on Add.
    const bool hadFocus = row.frame->isAncestorOf(focusWidget());
    row.frame->hide();
    row.frame->deleteLater();
    nameRows();
    if (hadFocus) {
        if (index < int(m_people.size()))
            m_people[std::size_t(index)].given->setFocus();
        else
            m_add->setFocus();
    }
    emit rowsChanged();
    emit peopleChanged();
}

void PersonListEditor::nameRows() {
    for (std::size_t i = 0; i < m_people.size(); ++i) {
        const Row& row = m_people[i];
        const int number = int(i) + 1;
        const QString role = m_role.toLower();
        row.given->setObjectName(QStringLiteral("txt%1Given%2").arg(m_role).arg(number));
        row.given->setAccessibleName(QStringLiteral("%1 %2 given names").arg(m_role).arg(number));
        row.family->setObjectName(QStringLiteral("txt%1Family%2").arg(m_role).arg(number));
        row.family->setAccessibleName(QStringLiteral("%1 %2 family name").arg(m_role).arg(number));
        row.remove->setObjectName(QStringLiteral("cmdRemove%1%2").arg(m_role).arg(number));
        row.remove->setAccessibleName(QStringLiteral("Remove %1 %2").arg(role).arg(number));
    }
}

} // namespace norq
