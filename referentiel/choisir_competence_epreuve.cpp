/*
 * Fills the tree window with the complete competence list. Choosing a line with no children emits
 * competence_choisie; choosing a node with children only shows an information message.
 */
#include "referentiel/choisir_competence_epreuve.h"

#include <QTreeWidget>

#include "core/referentiel/template_fichiers.h"
#include "core/tp/competences_guidees.h"
#include "ui/dialogues.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"
#include "ui/taille_fixe.h"

TForm63* Form63 = nullptr;

TForm63::TForm63(QWidget* parent)
    : FenetreArbre(QStringLiteral("Associer les compétences d'une épreuve"), QStringLiteral("Associer la compétence"),
                   parent)
{
    setObjectName(noms_pages::TForm63);
    if (!Form63)
        Form63 = this;
    garder_taille_exterieure(this, QSize(696, 480));  // frame included
    enregistrer_page(this);
}

TForm63::~TForm63()
{
    if (Form63 == this)
        Form63 = nullptr;
}

void TForm63::preparer()
{
    QString erreur;
    const std::optional<QStringList> lignes = lire_liste_complete_competences(&erreur);
    // A read error is shown but does not stop loading: when no lines were read, the tree is loaded
    // empty.
    if (!erreur.isEmpty())
        dialogues::erreur(erreur, this);
    charger(lignes.value_or(QStringList()));
}

void TForm63::associer(QTreeWidgetItem* noeud)
{
    if (noeud->childCount() > 0) {
        dialogues::information(message_competence_indefinie(), this);
        return;
    }
    emit competence_choisie(noeud->text(0));
}
