#pragma once

// The element database a benchmark reads: the path its first argument names, or
// Elements.mdb beside the benchmark, as the program keeps it beside itself.

#include "elements/elementstore.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

namespace norq::bench {

// Empty, after saying so, when there is no database at that path.
inline QString elementDatabase(const QStringList& arguments) {
    const QString database = arguments.size() > 1
                                 ? arguments.at(1)
                                 : elementDatabaseIn(QCoreApplication::applicationDirPath());
    if (QFile::exists(database))
        return database;
    QTextStream(stderr) << "no element database at " << database << '\n';
    return {};
}

} // namespace norq::bench
