// Opening and saving a full tracking file, against plain reads and writes of the
// same 41,283,696 bytes. Prints both times and their ratio (goal: below 1.5).
// The program's save goes through a temporary file synced to disk then renamed,
// and its open reads the whole file before replacing the record: the two plain
// calls do neither, so the ratios also show what that safety costs.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/fichier_suivi.h"
#include "core/variables.h"

namespace {

void remplir(fichier_suivi& f)
{
    initialiser_enregistrement(f);
    f.annee_scolaire = QStringLiteral("2026-2027");
    for (int c = 1; c <= NB_CLASSES; ++c)
        for (int i = 1; i <= NB_ELEVES; ++i) {
            enregistrement_eleve& e = f.eleves[c][i];
            e.nom = QStringLiteral("Élève %1-%2").arg(c).arg(i);
            for (int s = 1; s <= NB_SEMESTRES; ++s)
                for (int k = 1; k <= NB_SLOTS; ++k) {
                    resultat_TP& r = e.resultats[s][k];
                    r.note_TP = 12.5;
                    r.titre_TP = QStringLiteral("TP %1").arg(k);
                    for (int l = 1; l <= NB_TACHES; ++l)
                        r.lignes[l].note = QStringLiteral("1.5");
                }
        }
    for (int s = 1; s <= NB_SEMESTRES; ++s) {
        for (int t = 1; t <= NB_TP; ++t) {
            f.TP_semestre[s][t].titre = QStringLiteral("TP %1").arg(t);
            for (int l = 1; l <= NB_TACHES; ++l)
                f.TP_semestre[s][t].taches[l].bareme = QStringLiteral("2");
        }
        for (int g = 1; g <= 2; ++g)
            for (int r = 1; r <= NB_ROTATIONS; ++r)
                f.rotations[s][g][r].nom = QStringLiteral("Rotation %1").arg(r);
    }
    for (int c = 1; c <= NB_CLASSES; ++c)
        for (int g = 1; g <= 2; ++g)
            for (int k = 1; k <= NB_SAVOIRS_TALLY; ++k) {
                f.compteurs_savoirs[c][g][k].texte = QStringLiteral("Savoir %1").arg(k);
                f.compteurs_savoirs[c][g][k].nombre = k;
            }
}

template <typename F>
double meilleur_temps(F&& f)
{
    double meilleur = 1e30;
    for (int essai = 0; essai < 5; ++essai) {
        QElapsedTimer t;
        t.start();
        f();
        meilleur = std::min(meilleur, t.nsecsElapsed() / 1e6);
    }
    return meilleur;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dossier;
    const QString programme = dossier.filePath("programme.EVA");
    const QString brut = dossier.filePath("brut.EVA");
    remplir(suivi);

    const double ecriture = meilleur_temps([&] { ecrire_fichier_suivi(programme, suivi); });
    const double ecriture_brute = meilleur_temps([&] {
        QFile f(brut);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(reinterpret_cast<const char*>(&suivi), TAILLE_FICHIER_SUIVI);
    });
    const double lecture = meilleur_temps([&] { lire_fichier_suivi(programme, suivi); });
    auto tampon = std::make_unique<char[]>(sizeof(fichier_suivi));
    const double lecture_brute = meilleur_temps([&] {
        QFile f(brut);
        f.open(QIODevice::ReadOnly);
        f.read(tampon.get(), TAILLE_FICHIER_SUIVI);
    });

    std::printf("enregistrement : %.1f ms, écriture simple : %.1f ms, rapport %.2f\n", ecriture, ecriture_brute,
                ecriture / ecriture_brute);
    std::printf("ouverture      : %.1f ms, lecture simple  : %.1f ms, rapport %.2f\n", lecture, lecture_brute,
                lecture / lecture_brute);
    return 0;
}
