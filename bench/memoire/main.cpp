// Resident memory of the program after opening a full tracking file and
// visiting every page, every dialog answered "Non" or cancelled. Goal: at most
// 170 MB; the three records the program keeps are printed beside it.
#include <QApplication>
#include <QColor>
#include <QFile>
#include <QFont>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "app/demarrage.h"
#include "bench/outils_bench.h"
#include "core/fichier_suivi.h"
#include "principal/Ecran_principal.h"
#include "principal/commandes_fichier.h"
#include "ui/dialogues.h"
#include "ui/pages.h"

namespace {

// Opens the given file, says "Non" to every question and cancels every other dialog.
class repondeur_bench : public dialogues::Repondeur {
public:
    explicit repondeur_bench(QString fichier) : fichier_(std::move(fichier)) {}
    dialogues::Reponse message(const dialogues::Demande&) override { return dialogues::Reponse::Non; }
    QString chemin(const dialogues::Demande& d) override
    {
        return d.texte == QStringLiteral("Ouvrir un fichier de suivi") ? fichier_ : QString();
    }
    std::optional<QColor> couleur(const dialogues::Demande&) override { return std::nullopt; }
    std::optional<QFont> police(const dialogues::Demande&) override { return std::nullopt; }
    bool impression(const dialogues::Demande&, QPrinter&) override { return false; }
    int modal(const dialogues::Demande&, QDialog*) override { return 0; }

private:
    QString fichier_;
};

double memoire_ko(const char* cle)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : f.readAll().split('\n'))
        if (ligne.startsWith(cle))
            return ligne.mid(int(qstrlen(cle))).trimmed().split(' ').first().toDouble();
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("complet.EVA"));
    {
        // The full file is written from a record of the bench's own, freed before the program starts.
        auto plein = std::make_unique<fichier_suivi>();
        bench::remplir(*plein);
        if (!ecrire_fichier_suivi(fichier, *plein)) {
            std::fprintf(stderr, "écriture du fichier complet impossible\n");
            return 2;
        }
    }
    repondeur_bench repondeur(fichier);
    dialogues::installer_repondeur(&repondeur);
    if (!demarrer_programme(app))
        return 2;
    app.processEvents();
    ouvrir_fichier_suivi();
    app.processEvents();
    const QList<QWidget*> pages = pages_enregistrees();
    for (QWidget* page : pages) {
        afficher_seul(page);
        app.processEvents();
    }
    afficher_seul(Form1);
    app.processEvents();

    const double resident = memoire_ko("VmRSS:") / 1024;
    const double pic = memoire_ko("VmHWM:") / 1024;
    const double records = 3.0 * sizeof(fichier_suivi) / (1024 * 1024);
    std::printf("mémoire résidente (%lld pages vues) %6.1f Mo | pic %6.1f Mo | trois records %6.1f Mo | rapport %5.2f "
                "| objectif <= 170 Mo : %s\n",
                static_cast<long long>(pages.size()), resident, pic, records, resident / records,
                resident <= 170 ? "tenu" : "NON TENU");
    dialogues::installer_repondeur(nullptr);
    return resident <= 170 ? 0 : 1;
}
