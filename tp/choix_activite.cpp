/*
 * Builds the activity picker on the shared tree window and fills it from the complete activity
 * list. It hands the text of each chosen leaf to a callback that preparer stores, so preparer must
 * run before a choice can reach the editor.
 */
#include "tp/choix_activite.h"
#include "ui/noms_pages.h"

#include <QTreeWidget>

#include "ui/dialogues.h"
#include "ui/pages.h"
#include "core/referentiel/template_fichiers.h"
#include "core/tp/competences_guidees.h"

TForm30* Form30 = nullptr;

TForm30::TForm30(QWidget* parent)
    : FenetreArbre(QStringLiteral("Associer l'activité"), QStringLiteral("Associer l'activité"), parent)
{
    setObjectName(noms_pages::TForm30);
    if (!Form30)
        Form30 = this;
    enregistrer_page(this);
}

void TForm30::preparer(std::function<void(const QString&)> ajouter)
{
    ajouter_ = std::move(ajouter);
    charger(lire_liste_complete_activites().value_or(QStringList()));
}

void TForm30::associer(QTreeWidgetItem* noeud)
{
    // A node with children is a heading rather than a task, so it is refused with a message.
    if (noeud->childCount() > 0) {
        dialogues::information(message_activite_indefinie(), this);
        return;
    }
    if (ajouter_)
        ajouter_(noeud->text(0));
}
