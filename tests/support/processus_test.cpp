/*
 * Runs another program for a test and gathers its merged output and exit code, and stands in for
 * xdg-open with a shell script written into a temporary folder placed at the head of the PATH. The
 * script talks to the test only through files in that folder: it writes "arguments" (count, then
 * one argument a line), waits for a "reprendre" file when asked to, and leaves "repris" when it
 * gets past its wait. arguments(), reprendre() and a_repris() read or create those files, and the
 * destructor puts the PATH back, so the object must outlive every run it stands in for.
 */
#include "support/processus_test.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

issue_processus executer(const QString& programme, const QStringList& arguments, const QString& dossier, int delai_ms)
{
    issue_processus issue;
    // The lookup comes before any QProcess, so a program missing from the PATH is reported in
    // sortie with the code left at -1.
    const QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty()) {
        issue.sortie = programme + QStringLiteral(" introuvable");
        return issue;
    }
    QProcess p;
    // Merged channels: standard output and standard error come back as one stream, in the order
    // they were written.
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!dossier.isEmpty())
        p.setWorkingDirectory(dossier);
    p.start(chemin, arguments);
    if (!p.waitForStarted()) {
        issue.sortie = programme + QStringLiteral(" ne démarre pas : ") + p.errorString();
        return issue;
    }
    // What the program wrote is kept even on a timeout; it is then killed and reaped, and the code
    // stays -1, as it does after a crash (any exit that is not NormalExit).
    const bool fini = p.waitForFinished(delai_ms);
    issue.sortie = QString::fromLocal8Bit(p.readAll());
    if (!fini) {
        p.kill();
        p.waitForFinished();
        issue.sortie += QStringLiteral("\n%1 : délai dépassé").arg(programme);
    } else if (p.exitStatus() == QProcess::NormalExit) {
        issue.code = p.exitCode();
    }
    return issue;
}

namespace {

// A word the shell reads as it is, whatever it holds.
QByteArray entre_apostrophes(const QString& texte)
{
    // Each quote inside becomes '\'' (close the word, an escaped quote, reopen it), so l'a becomes
    // 'l'\''a' and the shell reads the path unchanged.
    return '\'' + texte.toUtf8().replace('\'', "'\\''") + '\'';
}

}  // namespace

FauxXdgOpen::FauxXdgOpen(int code_sortie, bool attendre) : ancien_path_(qgetenv("PATH"))
{
    QVERIFY(dossier_.isValid());
    if (code_sortie >= 0) {
        // It writes its argument count then each argument, one a line, and
        // puts the file in place whole.
        QByteArray texte = R"(#!/bin/sh
d=@DOSSIER@
{ echo "$#"; for a in "$@"; do printf '%s\n' "$a"; done; } > "$d/arguments.part"
mv "$d/arguments.part" "$d/arguments"
n=0
while [ @ATTENDRE@ = 1 ] && [ ! -e "$d/reprendre" ] && [ -d "$d" ] && [ $n -lt 200 ]; do
    sleep 0.05
    n=$((n + 1))
done
: > "$d/repris" 2> /dev/null
exit @CODE@
)";
        // The script's wait ends on the "reprendre" file, on the folder being gone (the object
        // destroyed), or after 200 sleeps of 0.05 s, about ten seconds.
        texte.replace("@DOSSIER@", entre_apostrophes(dossier_.path()))
            .replace("@ATTENDRE@", attendre ? "1" : "0")
            .replace("@CODE@", QByteArray::number(code_sortie));
        QFile script(dossier_.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly) && script.write(texte) == texte.size());
        script.close();
        // Owner execute permission is needed, or the shell finding it through the PATH cannot run
        // it.
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray dossier = QFile::encodeName(dossier_.path());
    // With a negative code no script was written and the PATH holds only the empty folder, so no
    // xdg-open is found; otherwise the folder comes first, ahead of any real xdg-open.
    qputenv("PATH", code_sortie < 0 ? dossier : dossier + ':' + ancien_path_);
}

FauxXdgOpen::~FauxXdgOpen()
{
    qputenv("PATH", ancien_path_);
}

QStringList FauxXdgOpen::arguments() const
{
    QFile f(dossier_.filePath(QStringLiteral("arguments")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The first line is the count n; taking n lines drops the empty string that split() leaves
    // after the final newline.
    QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
    const int n = lignes.takeFirst().toInt();
    return lignes.mid(0, n);
}

void FauxXdgOpen::reprendre() const
{
    // Creating the empty file is the whole signal: the script's loop checks for it every 0.05 s.
    QFile f(dossier_.filePath(QStringLiteral("reprendre")));
    QVERIFY(f.open(QIODevice::WriteOnly));
}

bool FauxXdgOpen::a_repris() const
{
    // The script creates "repris" only after its loop, so a run killed while waiting leaves no
    // such file.
    return QFile::exists(dossier_.filePath(QStringLiteral("repris")));
}
