/*
 * Runs the TP editor's checks and follow-ups against fichier_suivi: title storage and uniqueness,
 * the rename carried to students' results and rotations, "Annuler" on the global suivi, and the
 * ratio combo index. verifier_TP returns the first failing message in a fixed order, and titles
 * are compared exactly once stored.
 */
#include "core/tp/validation_TP.h"

#include "core/cp1252.h"
#include "core/nombres.h"
#include "core/variables.h"
#include "core/tp/operations_TP.h"

namespace {

// Slots start at 1, so sauf_slot 0 excludes none. A semester out of range counts as having no
// titles.
bool titre_utilise(const fichier_suivi& f, int semestre, int sauf_slot, const QString& titre)
{
    if (semestre < 1 || semestre > NB_SEMESTRES)
        return false;
    for (int i = 1; i <= NB_TP; ++i) {
        const chaine<50>& t = f.TP_semestre[semestre][i].titre;
        if (i != sauf_slot && !t.vide() && t == titre)
            return true;
    }
    return false;
}

}  // namespace

QString titre_TP_stocke(const QString& saisi)
{
    // The second trim removes a blank that the cut at 50 leaves at the end.
    return saisi.trimmed().left(50).trimmed();
}

QString message_titre_vide()
{
    return QStringLiteral("Le TP doit avoir un intitulé !");
}

QString message_titre_existant()
{
    return QStringLiteral("Vous ne pouvez pas donner un intitulé de TP qui existe déjà !");
}

QString message_epreuve_manquante()
{
    return QStringLiteral("Un TP pour épreuve doit avoir une épreuve : choisissez-la dans la liste !");
}

QString message_deja_evalue()
{
    return QStringLiteral("Attention, ce TP a déjà été évalué. La modification en cours n'aura d'effet que sur les "
                          "prochains TP(s).\nSouhaitez vous modifier ce paramètre ?");
}

QString verifier_TP(const fichier_suivi& f, int semestre, int slot, const QString& titre_saisi, bool modification,
                    const QString& ancien_titre, bool pour_epreuve, const QString& epreuve)
{
    const QString titre = titre_TP_stocke(titre_saisi);
    if (titre.isEmpty())
        return message_titre_vide();
    QString refuse;
    if (!representable_cp1252(titre, &refuse))
        return message_caractere_refuse(refuse);
    // A new TP is also checked against the associated semester, all of its slots. An edit is
    // checked only when the title changes, and only within its own semester.
    if (!modification) {
        if (titre_utilise(f, semestre, slot, titre) || titre_utilise(f, semestre_associe(semestre), 0, titre))
            return message_titre_existant();
    } else if (titre != ancien_titre && titre_utilise(f, semestre, slot, titre)) {
        return message_titre_existant();
    }
    if (pour_epreuve && epreuve.trimmed().isEmpty())
        return message_epreuve_manquante();
    return QString();
}

int propager_titre_TP(fichier_suivi& f, int semestre, const QString& ancien, const QString& nouveau)
{
    // An empty old title or an unchanged one returns 0 and writes nothing.
    if (ancien.isEmpty() || ancien == nouveau || semestre < 1 || semestre > NB_SEMESTRES)
        return 0;
    int changes = 0;
    for (enregistrement_eleve& e : f.eleves[classe_du_semestre(semestre)])
        for (resultat_TP& r : e.resultats[semestre])
            if (!r.titre_TP.vide() && r.titre_TP == ancien) {
                r.titre_TP = nouveau;
                ++changes;
            }
    for (auto& groupe : f.rotations[semestre])
        for (rotation& rot : groupe)
            for (seance_rotation& s : rot.seances)
                if (!s.titre_TP.vide() && s.titre_TP == ancien) {
                    s.titre_TP = nouveau;
                    ++changes;
                }
    return changes;
}

void annuler_TP(int semestre, int slot, bool nouveau, bool modification)
{
    if (semestre < 1 || semestre > NB_SEMESTRES || slot < 1 || slot > NB_TP)
        return;
    // nouveau takes precedence, so modification is ignored for a new TP.
    if (nouveau) {
        retirer_TP(semestre, slot);
        // The slot freed at the end must not hand an exam flag to the next new TP.
        const int libre = nombre_TP(semestre) + 1;
        if (libre <= NB_TP) {
            suivi.TP_semestre[semestre][libre].pour_epreuve = 0;
            suivi.TP_semestre[semestre][libre].epreuve.vider();
        }
    } else if (modification) {
        restaurer_depuis_TP_echange(semestre, slot);
    }
}

int index_ratio_TP(const QString& ratio_slot, int ratio_defaut, bool nouveau, bool copie, int index_actuel)
{
    // A new TP that is not a copy always opens on index 2, the "20" entry.
    if (nouveau && !copie)
        return 2;
    int ratio = -1;
    if (ratio_defaut != -1)
        ratio = ratio_defaut;
    int valeur = 0;
    // A slot ratio that parses replaces the default even when it is not a valid step. Example:
    // slot "35" keeps index_actuel although the default is 40, while an unreadable slot with
    // default 40 gives 4.
    if (!ratio_slot.isEmpty() && lire_entier(ratio_slot, &valeur))
        ratio = valeur;
    if (ratio >= 0 && ratio <= 90 && ratio % 10 == 0)
        return ratio / 10;
    return index_actuel;
}
