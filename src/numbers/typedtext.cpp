#include "numbers/typedtext.h"

namespace norq {

QString shownTyped(QStringView typed, qsizetype longest) {
    const QStringView kept = typed.left(longest);
    QString shown;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QChar c = kept[i];
        if (c.isHighSurrogate() && i + 1 < kept.size() && kept[i + 1].isLowSurrogate()) {
            shown += kept.sliced(i++, 2);
        } else {
            shown += c.isPrint() && !c.isSurrogate() ? c : QChar(QChar::ReplacementCharacter);
        }
    }
    if (typed.size() > longest)
        shown += u'…';
    return shown;
}

} // namespace norq
