#pragma once
// Running another program from a test (cmake, ctest, a script) and reading
// what it said.

#include <QString>
#include <QStringList>

struct issue_processus {
    int code = -1;   // the exit code; -1 when it could not start, crashed or ran too long
    QString sortie;  // its standard output and error, interleaved as written
};

// Runs `programme` (found on the PATH) with `arguments` in `dossier` (the
// test's own when empty) and waits for its end, at most `delai_ms`.
issue_processus executer(const QString& programme, const QStringList& arguments, const QString& dossier = QString(),
                         int delai_ms = 300000);
