#pragma once
// Running another program from a test (cmake, ctest, a script) and reading
// what it said; standing in for one the program runs.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct issue_processus {
    int code = -1;   // the exit code; -1 when it could not start, crashed or ran too long
    QString sortie;  // its standard output and error, interleaved as written
};

// Runs `programme` (found on the PATH) with `arguments` in `dossier` (the
// test's own when empty) and waits for its end, at most `delai_ms`.
issue_processus executer(const QString& programme, const QStringList& arguments, const QString& dossier = QString(),
                         int delai_ms = 300000);

// A stand-in for the desktop's xdg-open, first on the PATH while the object
// lives (the PATH is put back after). Each run writes down the arguments it
// received, then ends with `code_sortie`. With `attendre`, it waits for
// reprendre() before it ends (at most about ten seconds, so that a program
// blocked on it is seen failing rather than hanging). A negative code: no
// xdg-open at all on the PATH.
class FauxXdgOpen {
public:
    explicit FauxXdgOpen(int code_sortie, bool attendre = false);
    ~FauxXdgOpen();
    FauxXdgOpen(const FauxXdgOpen&) = delete;
    FauxXdgOpen& operator=(const FauxXdgOpen&) = delete;

    // The arguments of the last run, each whole; empty until one has run.
    QStringList arguments() const;
    void reprendre() const;
    // Whether a run went past its wait (it was not killed while it waited).
    bool a_repris() const;

private:
    QTemporaryDir dossier_;
    QByteArray ancien_path_;
};
