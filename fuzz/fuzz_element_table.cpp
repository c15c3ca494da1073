// libFuzzer target for the element-table parser: whatever the table holds (columns in any
// order, missing or repeated, rows short or long), parsing neither crashes nor reads past
// a row, no record holds more than one row's field in one of its own, and the records
// written back as a table in the shipped column order parse to the same records.

#include "elements/elementtable.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

void check(bool promise) {
    if (!promise)
        __builtin_trap();
}

// The columns the parser looks for, in the shipped order: the texts are the eleven columns
// from ElementNameText on, whatever the others are called.
QStringList shippedColumns() {
    QStringList columns{QStringLiteral("Symbol"),   QStringLiteral("Button"),
                        QStringLiteral("GridRow"),  QStringLiteral("GridColumn"),
                        QStringLiteral("Category"), QStringLiteral("AtomicNumber"),
                        QStringLiteral("Name"),     QStringLiteral("ElementNameText")};
    for (int text = 2; text <= norq::elementFieldCount; ++text)
        columns << QStringLiteral("Text%1").arg(text);
    return columns;
}

QString asTable(const std::vector<norq::ElementRecord>& records) {
    QString table = shippedColumns().join(u'\t') + u'\n';
    for (const norq::ElementRecord& record : records) {
        QStringList fields{record.symbol,
                           record.button,
                           QString::number(record.row),
                           QString::number(record.column),
                           record.category,
                           QString::number(record.atomicNumber),
                           record.name};
        for (const QString& text : record.texts)
            fields << text;
        table += fields.join(u'\t') + u'\n';
    }
    return table;
}

bool holdsNoSeparator(const QString& field) {
    return !field.contains(u'\t') && !field.contains(u'\n');
}

bool same(const norq::ElementRecord& a, const norq::ElementRecord& b) {
    return a.symbol == b.symbol && a.button == b.button && a.row == b.row && a.column == b.column &&
           a.category == b.category && a.atomicNumber == b.atomicNumber && a.name == b.name &&
           a.texts == b.texts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString table = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::vector<norq::ElementRecord> records = norq::parseElementTable(table);
    check(qsizetype(records.size()) <= std::max(qsizetype{0}, table.count(u'\n')));
    for (const norq::ElementRecord& record : records) {
        check(holdsNoSeparator(record.symbol) && holdsNoSeparator(record.button) &&
              holdsNoSeparator(record.category) && holdsNoSeparator(record.name));
        for (const QString& text : record.texts)
            check(holdsNoSeparator(text));
    }

    // Written back in the shipped order, the records read the same.
    const std::vector<norq::ElementRecord> again = norq::parseElementTable(asTable(records));
    check(again.size() == records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        check(same(again[i], records[i]));
    return 0;
}
