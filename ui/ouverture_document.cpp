#include "ui/ouverture_document.h"

#include <QDesktopServices>
#include <QDir>
#include <QList>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace {

OuvreurDocument ouvreur_remplace = nullptr;

// The xdg-open still running. A QProcess destroyed while its program runs
// kills it, so none has a parent that could go before it ends, and the list
// is never freed: at the program's end they are left running, still
// reachable. Each is deleted once it has ended.
QList<QProcess*>& xdg_open_en_cours()
{
    static auto* liste = new QList<QProcess*>;
    return *liste;
}

void lancer_xdg_open(const QString& programme, const QString& chemin, QObject* contexte, std::function<void()> echec)
{
    auto* processus = new QProcess;
    processus->setProgram(programme);
    processus->setArguments({chemin});
    // Nothing to read from it; an application it runs in the foreground must
    // never write into a pipe nobody reads or that is closed.
    processus->setStandardInputFile(QProcess::nullDevice());
    processus->setStandardOutputFile(QProcess::nullDevice());
    processus->setStandardErrorFile(QProcess::nullDevice());
    xdg_open_en_cours().append(processus);

    const bool avec_contexte = contexte != nullptr;
    const QPointer<QObject> demandeur(contexte);
    auto fin = [processus, avec_contexte, demandeur, echec = std::move(echec)](bool reussi) {
        if (!xdg_open_en_cours().removeOne(processus))
            return;  // already ended
        processus->deleteLater();
        if (!reussi && (!avec_contexte || demandeur))
            echec();
    };
    QObject::connect(processus, &QProcess::finished, processus,
                     [fin](int code, QProcess::ExitStatus statut) { fin(statut == QProcess::NormalExit && code == 0); });
    QObject::connect(processus, &QProcess::errorOccurred, processus, [fin](QProcess::ProcessError erreur) {
        if (erreur == QProcess::FailedToStart)  // no finished() follows
            fin(false);
    });
    processus->start();
}

bool demarrer_processus(const QString& chemin)
{
    return QProcess::startDetached(chemin, QStringList());
}

LanceurProgramme lanceur_programme = &demarrer_processus;

}  // namespace

void ouvrir_document(const QString& chemin, QObject* contexte, std::function<void()> echec)
{
    if (!echec)
        echec = [] {};
    if (ouvreur_remplace) {
        if (!ouvreur_remplace(chemin))
            echec();
        return;
    }
    // Qt's desktop services report success as soon as xdg-open starts, even
    // when it then finds no application: its exit status is the answer.
    const QString xdg_open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdg_open.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(chemin)))
            echec();
        return;
    }
    lancer_xdg_open(xdg_open, chemin, contexte, std::move(echec));
}

int ouvertures_en_cours()
{
    return int(xdg_open_en_cours().size());
}

void definir_ouvreur_document(OuvreurDocument ouvreur)
{
    ouvreur_remplace = ouvreur;
}

QString message_document_non_ouvert(const QString& echec, const QString& annonce, const QString& chemin)
{
    return echec + QStringLiteral("\n\n") + annonce + u'\n' + QDir::toNativeSeparators(chemin);
}

void definir_lanceur_programme(LanceurProgramme lanceur)
{
    lanceur_programme = lanceur ? lanceur : &demarrer_processus;
}

bool lancer_programme(const QString& chemin)
{
    return lanceur_programme(chemin);
}
