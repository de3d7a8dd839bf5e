// Opening and saving a full tracking file, against plain reads and writes of the
// same 41,283,696 bytes, each best of 7. The program's save goes through a
// temporary file synced to disk then renamed: its fair floor is a plain write
// followed by a sync (the floor without sync is printed too, to show what the
// sync costs). Its open reads the whole file aside before it becomes the record.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "bench/outils_bench.h"
#include "core/fichier_suivi.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString programme = dossier.filePath("programme.EVA");
    const QString brut = dossier.filePath("brut.EVA");
    bench::remplir(suivi);

    auto ecrire_brut = [&](bool synchroniser) {
        QFile f(brut);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(reinterpret_cast<const char*>(&suivi), TAILLE_FICHIER_SUIVI);
        f.flush();
        if (synchroniser)
            ::fsync(f.handle());
    };
    ecrire_brut(true);
    const auto [ecriture, ecriture_synchronisee] = bench::meilleurs_temps_alternes(
        [&] { ecrire_fichier_suivi(programme, suivi); }, [&] { ecrire_brut(true); });
    const double ecriture_brute = bench::meilleur_temps([&] { ecrire_brut(false); });
    auto tampon = std::make_unique<char[]>(sizeof(fichier_suivi));
    const auto [lecture, lecture_brute] = bench::meilleurs_temps_alternes(
        [&] { lire_fichier_suivi(programme, suivi); },
        [&] {
            QFile f(brut);
            f.open(QIODevice::ReadOnly);
            f.read(tampon.get(), TAILLE_FICHIER_SUIVI);
        });

    bool tenu = true;
    tenu &= bench::afficher("ouverture", lecture, "lecture simple", lecture_brute, 1.3);
    tenu &= bench::afficher("enregistrement", ecriture, "écriture + sync", ecriture_synchronisee, 1.3);
    std::printf("%-34s %9.2f ms | %-28s %9.2f ms | rapport %5.2f | (sans objectif : le plancher ne synchronise pas)\n",
                "enregistrement", ecriture, "écriture simple", ecriture_brute, ecriture / ecriture_brute);
    return tenu ? 0 : 1;
}
