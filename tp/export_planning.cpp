/*
 * Opens the planning template through the document automation layer and fills two of its tables
 * from one group of the edited rotation. It then hands the documents to afficher_documents. Any
 * erreur_automation thrown along the way ends in a single failure message.
 */
#include "tp/export_planning.h"

#include <algorithm>

#include "core/tp/calcul_planning.h"
#include "ui/automation_document.h"
#include "ui/dialogues.h"

const QString MODELE_PLANNING = QStringLiteral("modele_planning.fodt");

void remplir_planning_word(document_word& document, const fichier_suivi& f, int s, int r, int g,
                           const QString& texte_groupe, int m)
{
    if (s < 1 || s > NB_SEMESTRES || r < 1 || r > NB_ROTATIONS || g < 1 || g > 2)
        throw erreur_automation(QStringLiteral("La rotation à exporter n'existe pas."));
    // m is the number of sessions shown. It is held to 0..6 to match the six sessions and six
    // pairs the loops write, so m = 9 fills only 6 and m = -1 fills none.
    m = std::clamp(m, 0, 6);
    const rotation& rec = f.rotations[s][g][r];
    tableau_word tableau_1 = document.tables.item(1);
    tableau_1.Cell(1, 1).Range.Text = f.rotations[s][1][r].nom.texte();
    for (int j = 1; j <= 6; ++j)
        tableau_1.Cell(j + 3, 1).range.Insertafter(rec.seances[j].titre_TP.texte());
    tableau_word tableau_2 = document.tables.item(2);
    tableau_2.Cell(1, 1).Range.Text = texte_groupe;
    for (int j = 1; j <= m; ++j)
        tableau_2.Cell(5, j + 1).range.Insertafter(rec.seances[j].date.texte());
    for (int p = 1; p <= 6; ++p) {
        cellule_tableau binome = tableau_2.Cell(5 + p, 1);
        binome.range.Insertafter(rec.binomes[p][1].texte());
        // The second member of the pair follows a carriage return, so both names share one cell on
        // two lines.
        binome.range.Insertafter(u'\r' + rec.binomes[p][2].texte());
    }
    // Row 5+p, column d+1 gets the TP that pair p does on date d, as given by TP_du_planning(p, d,
    // m).
    for (int d = 1; d <= m; ++d)
        for (int p = 1; p <= m; ++p)
            tableau_2.Cell(5 + p, d + 1).range.Insertafter(TP_du_planning(p, d, m));
}

void exporter_planning_word(int g, const QString& texte_groupe, int m, QWidget* parent)
{
    try {
        word_application word;
        word.Visible = true;
        word.Documents.Open(dossier_programme + MODELE_PLANNING, QVariant(), true);
        document_word& document = word.Documents.item(1);
        remplir_planning_word(document, suivi, semestre_rotation, rotation_editee, g, texte_groupe, m);
        afficher_documents(word, QStringLiteral("Planning_rotation"), parent);
    } catch (const erreur_automation&) {
        dialogues::information(message_echec_export(), parent);
    }
}
