/*
 * Parses the tab-separated element table by finding each column through its header name, then
 * builds one record from each data row that is long enough. elementRecords parses the shipped
 * resource on its first call and keeps the result. elementNamed searches those records, or any
 * given list, by name.
 */
#include "elements/elementtable.h"

#include <QFile>

#include <algorithm>

namespace norq {

std::vector<ElementRecord> parseElementTable(const QString& table) {
    // Skipping empty parts drops blank lines, including the one left by a final line end.
    const QStringList lines = table.split(u'\n', Qt::SkipEmptyParts);
    const QStringList header = lines.value(0).split(u'\t');
    const auto column = [&header](const char* name) {
        return header.indexOf(QString::fromLatin1(name));
    };
    const qsizetype symbol = column("Symbol");
    // A table without the column has no renamed elements.
    const qsizetype currentSymbol = column("CurrentSymbol");
    const qsizetype button = column("Button");
    const qsizetype row = column("GridRow");
    const qsizetype gridColumn = column("GridColumn");
    const qsizetype category = column("Category");
    const qsizetype number = column("AtomicNumber");
    const qsizetype name = column("Name");
    // The eleven texts sit in consecutive columns starting here, in the order of ElementField.
    const qsizetype firstText = column("ElementNameText");

    std::vector<ElementRecord> records;
    // A single missing required column yields no records at all.
    if (symbol < 0 || button < 0 || row < 0 || gridColumn < 0 || category < 0 || number < 0 ||
        name < 0 || firstText < 0)
        return records;
    // The columns may stand in any order; a row must reach the last of them.
    const qsizetype fieldsNeeded =
        std::max({symbol, currentSymbol, button, row, gridColumn, category, number, name,
                  firstText + elementFieldCount - 1}) +
        1;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = line.split(u'\t');
        // Short rows are skipped without a word; any fields past the last needed one are ignored.
        if (fields.size() < fieldsNeeded)
            continue;
        std::array<QString, elementFieldCount> texts;
        for (int i = 0; i < elementFieldCount; ++i)
            texts.at(std::size_t(i)) = fields.at(firstText + i);
        records.push_back({.symbol = fields.at(symbol),
                           .currentSymbol = fields.at(currentSymbol < 0 ? symbol : currentSymbol),
                           .button = fields.at(button),
                           .row = fields.at(row).toInt(),
                           .column = fields.at(gridColumn).toInt(),
                           .category = fields.at(category),
                           .atomicNumber = fields.at(number).toInt(),
                           .name = fields.at(name),
                           .texts = std::move(texts)});
    }
    return records;
}

const std::vector<ElementRecord>& elementRecords() {
    // Built once, on the first call. If the resource cannot be opened, the empty list stays for
    // the rest of the run.
    static const std::vector<ElementRecord> records = [] {
        QFile table(QStringLiteral(":/chemistry/elements.tsv"));
        if (!table.open(QIODevice::ReadOnly))
            return std::vector<ElementRecord>{};
        return parseElementTable(QString::fromUtf8(table.readAll()));
    }();
    return records;
}

const ElementRecord* elementNamed(QStringView name, const std::vector<ElementRecord>& records) {
    const QStringView wanted = name.trimmed();
    // Returns the first record in table order whose name matches; null when none does.
    const auto found = std::find_if(records.begin(), records.end(), [wanted](const auto& record) {
        return wanted.compare(record.name, Qt::CaseInsensitive) == 0;
    });
    return found == records.end() ? nullptr : &*found;
}

} // namespace norq
