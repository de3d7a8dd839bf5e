/*
 * Builds, in playing order, the cell writes that fill table 1 of the sheet's word-processor
 * document from one sheet record. Only the reference and level cell and the times cell are
 * replaced outright; every other write appends, so several blocks share a cell and the order of
 * the calls decides that cell's text. ajouter_bloc adds a block's heading and then its lines.
 */
#include "core/remplissage_fiche_word.h"

namespace {

// Within an appended cell text, a carriage return opens a new paragraph.
const QString CR = QStringLiteral("\r");

void ajouter_bloc(QList<ecriture_cellule>& e, int ligne, int colonne, const QString& titre,
                  const tab1<chaine<255>, 15>& bloc, int nombre)
{
    e << ecriture_cellule{ligne, colonne, false, titre + CR};
    // Lines are indexed from 1 and empty lines are still written, so a block always adds nombre +
    // 1 writes, e.g. 8 for a 7-line block.
    for (int i = 1; i <= nombre; ++i)
        e << ecriture_cellule{ligne, colonne, false, bloc[i].texte() + CR};
}

}  // namespace

QList<ecriture_cellule> ecritures_fiche_word(const enregistrement_fiche& f)
{
    QList<ecriture_cellule> e;
    e << ecriture_cellule{1, 2, true, QStringLiteral("Repère : ") + f.repere.texte() + CR
                                           + QStringLiteral("Niveau : ") + f.niveau.texte()};
    e << ecriture_cellule{2, 1, false, f.champ_professionnel.texte()};
    e << ecriture_cellule{3, 1, false, f.type_activite.texte()};
    e << ecriture_cellule{4, 1, false, f.centre_interet.texte()};
    e << ecriture_cellule{5, 1, false, f.systeme.texte()};
    e << ecriture_cellule{5, 2, false, f.lieu.texte()};
    // These four blocks all append to cell (7, 1), so they appear there in this order; the taches
    // block then goes to (7, 2).
    ajouter_bloc(e, 7, 1, QStringLiteral("1 - PREREQUIS :"), f.prerequis, 7);
    ajouter_bloc(e, 7, 1, QStringLiteral("2 - EN AYANT A VOTRE DISPOSITION :"), f.en_ayant, 7);
    ajouter_bloc(e, 7, 1, QStringLiteral("3 - ON VOUS DEMANDE :"), f.on_demande, 7);
    ajouter_bloc(e, 7, 1, QStringLiteral("4 - CRITERES D'EVALUATION :"), f.criteres_evaluation, 11);
    ajouter_bloc(e, 7, 2, QStringLiteral("FONCTIONS ET TACHES :"), f.taches, 11);
    ajouter_bloc(e, 8, 2, QStringLiteral("SAVOIRS ASSOCIES :"), f.savoirs, 11);
    ajouter_bloc(e, 9, 2, QStringLiteral("COMPETENCES :"), f.competences, 11);
    // The evaluation's heading is the template's own text: the block starts on a new paragraph.
    e << ecriture_cellule{10, 1, false, CR};
    for (int i = 1; i <= 7; ++i)
        e << ecriture_cellule{10, 1, false, f.evaluation[i].texte() + CR};
    e << ecriture_cellule{10, 2, true, QStringLiteral("Temps prévu : ") + f.temps_prevu.texte() + CR + CR
                                            + QStringLiteral("Temps passé : ")};
    return e;
}
