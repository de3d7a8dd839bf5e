/*
 * Two competence pickers end the same way: the chosen line is kept in choix_, and the caller reads
 * it after the dialog is accepted. TForm49 is a plain list dialog that preparer fills. TForm19
 * reuses the tree window, adds one button to its button row and reloads the complete competence
 * list on each preparer. Both refuse a line that numero_competence_choisie rejects, and both open
 * the expected-results view for the selected entry.
 */
#include "tp/choix_competence.h"
#include "ui/noms_pages.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/pages.h"
#include "core/referentiel/template_fichiers.h"
#include "core/tp/competences_guidees.h"
#include "tp/resultats_attendus.h"

TForm49* Form49 = nullptr;
TForm19* Form19 = nullptr;

TForm49::TForm49(QWidget* parent) : QDialog(parent)
{
    setObjectName(noms_pages::TForm49);
    setWindowTitle(QStringLiteral("Associer une compétence"));
    peindre_fond_page(this);

    liste_competences = new QListWidget(this);
    liste_competences->setObjectName(QStringLiteral("ListBox1"));
    bouton_associer = new QPushButton(QStringLiteral("Associer la compétence"), this);
    bouton_associer->setObjectName(QStringLiteral("Button1"));
    bouton_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    bouton_annuler->setObjectName(QStringLiteral("Button2"));
    bouton_resultats = new QPushButton(QStringLiteral("Résultats attendus de la compétence"), this);
    bouton_resultats->setObjectName(QStringLiteral("Button3"));

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(liste_competences, 1);
    auto* ligne = new QHBoxLayout();
    ligne->addWidget(bouton_resultats);
    ligne->addStretch(1);
    ligne->addWidget(bouton_associer);
    ligne->addWidget(bouton_annuler);
    disposition->addLayout(ligne);
    resize(760, 420);
    if (!Form49)
        Form49 = this;

    connect(bouton_associer, &QPushButton::clicked, this, [this] {
        QListWidgetItem* item = liste_competences->currentItem();
        // currentItem can stay set after the selection is cleared, so the item must also be
        // selected; otherwise the click does nothing.
        if (!item || !item->isSelected())
            return;
        // The number found is not used here; only the check that the line names a competence
        // matters.
        int numero = 0;
        if (!numero_competence_choisie(item->text(), &numero)) {
            dialogues::information(message_competence_indefinie(), this);
            return;
        }
        // choix_ is set before accept, so a caller reading ligne_choisie after the dialog closes
        // sees the choice.
        choix_ = item->text();
        accept();
    });
    connect(bouton_annuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(bouton_resultats, &QPushButton::clicked, this, [this] {
        QListWidgetItem* item = liste_competences->currentItem();
        if (item && item->isSelected())
            afficher_resultats_attendus(item->text(), this);
    });
}

void TForm49::preparer(const QStringList& lignes)
{
    // Clearing choix_ means a cancelled run reports an empty line rather than the previous choice.
    choix_.clear();
    liste_competences->clear();
    liste_competences->addItems(lignes);
}

TForm19::TForm19(QWidget* parent)
    : FenetreArbre(QStringLiteral("Associer une compétence"), QStringLiteral("Associer la compétence"), parent)
{
    setObjectName(noms_pages::TForm19);
    bouton_resultats_arbre = new QPushButton(QStringLiteral("Résultats attendus de la compétences"), this);
    bouton_resultats_arbre->setObjectName(QStringLiteral("Button4"));
    // Inserting at count() - 1 puts the new button just before the last widget of the row.
    boutons_->insertWidget(boutons_->count() - 1, bouton_resultats_arbre);
    if (!Form19)
        Form19 = this;
    enregistrer_page(this);
    connect(bouton_resultats_arbre, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* noeud = vue_arbre->currentItem();
        if (noeud && noeud->isSelected())
            afficher_resultats_attendus(noeud->text(0), this);
    });
}

void TForm19::preparer()
{
    choix_.clear();
    charger(lire_liste_complete_competences().value_or(QStringList()));
}

void TForm19::associer(QTreeWidgetItem* noeud)
{
    int numero = 0;
    // A node with children is a heading, and it is refused with the same message as a line that
    // names no competence.
    if (noeud->childCount() > 0 || !numero_competence_choisie(noeud->text(0), &numero)) {
        dialogues::information(message_competence_indefinie(), this);
        return;
    }
    choix_ = noeud->text(0);
    accept();
}
