/*
 * Fills the work-sheet template through word-processor automation. exporter_fiche_Word copies the
 * on-screen page into fiche_courante and opens the template from the program's folder. It then
 * plays the cell writes built from that record on the document's first table and hands the result
 * to afficher_documents. Any erreur_automation thrown along the way ends in an information message
 * and an empty list.
 */
#include "fiche/export_fiche_word.h"

#include "core/variables.h"
#include "core/variablesbepseid.h"
#include "fiche/fiche.h"
#include "ui/automation_document.h"
#include "ui/dialogues.h"

const QString MODELE_FICHE = QStringLiteral("Modele_fiche.fodt");

void remplir_fiche_word(document_word& document, const QList<ecriture_cellule>& ecritures)
{
    tableau_word tableau = document.tables.item(1);
    for (const ecriture_cellule& e : ecritures) {
        cellule_tableau cellule = tableau.Cell(e.ligne, e.colonne);
        // Each write either replaces the cell's text or appends to what the template already holds
        // there.
        if (e.remplace)
            cellule.Range.Text = e.texte;
        else
            cellule.range.Insertafter(e.texte);
    }
}

QStringList exporter_fiche_Word(QWidget* parent)
{
    // The page must reach fiche_courante before the writes are built, since they read it.
    if (Form7)
        Form7->copier_fiche();
    try {
        word_application word;
        word.Visible = true;
        word.Documents.Open(dossier_programme + MODELE_FICHE, QVariant(), true);
        document_word& document = word.Documents.item(1);
        remplir_fiche_word(document, ecritures_fiche_word(fiche_courante));
        return afficher_documents(word, QStringLiteral("Fiche_travaux"), parent);
    } catch (const erreur_automation&) {
        dialogues::information(message_echec_export(), parent);
        return {};
    }
}
