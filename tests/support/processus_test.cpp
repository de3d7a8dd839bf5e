#include "support/processus_test.h"

#include <QProcess>
#include <QStandardPaths>

issue_processus executer(const QString& programme, const QStringList& arguments, const QString& dossier, int delai_ms)
{
    issue_processus issue;
    const QString chemin = QStandardPaths::findExecutable(programme);
    if (chemin.isEmpty()) {
        issue.sortie = programme + QStringLiteral(" introuvable");
        return issue;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!dossier.isEmpty())
        p.setWorkingDirectory(dossier);
    p.start(chemin, arguments);
    if (!p.waitForStarted()) {
        issue.sortie = programme + QStringLiteral(" ne démarre pas : ") + p.errorString();
        return issue;
    }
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
