#include "monarchdefinition.h"

namespace norq {

std::span<const MonarchDefinition> monarchDefinitions() {
    static const MonarchDefinition table[] = {
        {
            .button = QStringLiteral("Command2"),
            .formName = QStringLiteral("HenryVII"),
            .title = QStringLiteral("Henry VII - Tudor History - Zudaved Arudud 1.3"),
            .name = QStringLiteral("Henry VII"),
            .document = QStringLiteral("HenryVII.txt"),
            .portrait = QStringLiteral(":/pictures/history/henry-vii.svg"),
            .portraitSubject = QStringLiteral("Portrait of King Henry VII"),
        },
        {
            .button = QStringLiteral("Command3"),
            .formName = QStringLiteral("HenryVIII"),
            .title = QStringLiteral("Henry VIII - Tudor History - Zudaved Arududr 1.3"),
            .name = QStringLiteral("Henry VIII"),
            .document = QStringLiteral("HenryVIII.txt"),
            .portrait = QStringLiteral(":/pictures/history/henry-viii.svg"),
            .portraitSubject = QStringLiteral("Portrait of King Henry VIII"),
        },
        {
            .button = QStringLiteral("Command4"),
            .formName = QStringLiteral("EdwardVI"),
            .title = QStringLiteral("Edward VI - Tudor History - Zudaved Arudud 1.3"),
            .name = QStringLiteral("Edward VI"),
            .document = QStringLiteral("EdwardVI.txt"),
            .portrait = QStringLiteral(":/pictures/history/edward-vi.svg"),
            .portraitSubject = QStringLiteral("Portrait of King Edward VI"),
        },
        {
            .button = QStringLiteral("Command5"),
            .formName = QStringLiteral("MaryTudor"),
            .title = QStringLiteral("Mary I - Tudor History - Zudaved Arudud 1.3"),
            .name = QStringLiteral("Mary I"),
            .document = QStringLiteral("MaryI.txt"),
            .portrait = QStringLiteral(":/pictures/history/mary-i.svg"),
            .portraitSubject = QStringLiteral("Portrait of Queen Mary I"),
        },
        {
            .button = QStringLiteral("Command6"),
            .formName = QStringLiteral("ElizabethTudor"),
            .title = QStringLiteral("Elizabeth I - Tudor History - Zudaved Arudud 1.3"),
            .name = QStringLiteral("Elizabeth I"),
            .document = QStringLiteral("ElizabethI.txt"),
            .portrait = QStringLiteral(":/pictures/history/elizabeth-i.svg"),
            .portraitSubject = QStringLiteral("Portrait of Queen Elizabeth I"),
        },
    };
    return table;
}

} // namespace norq
