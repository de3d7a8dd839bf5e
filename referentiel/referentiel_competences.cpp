/*
 * Competence viewer built on VisionneuseReferentiel over the complete competence list file, with
 * an extra read-only memo that starts hidden. Each show chooses the presentation from
 * affichage_code_court. When it is set, the memo shows liste_competences_courte of the loaded
 * lines, and the tree and button panel are hidden. Otherwise the memo is hidden and the tree and
 * buttons are shown.
 */
#include "referentiel/referentiel_competences.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "core/referentiel/gestion_template.h"
#include "core/referentiel/template_fichiers.h"
#include "core/variables.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm67* Form67 = nullptr;

TForm67::TForm67(QWidget* parent)
    : VisionneuseReferentiel(QStringLiteral("Compétences"), FICHIER_LISTE_COMPLETE_COMPETENCES, parent)
{
    setObjectName(noms_pages::TForm67);
    if (!Form67)
        Form67 = this;
    memo_courte = new QPlainTextEdit(this);
    memo_courte->setObjectName(QStringLiteral("Memo2"));
    memo_courte->setReadOnly(true);
    memo_courte->hide();
    layout()->addWidget(memo_courte);
    // Stretch factor 1 lets the memo take the room the hidden tree leaves; the cast expects the
    // base viewer's layout to be a box layout.
    static_cast<QBoxLayout*>(layout())->setStretchFactor(memo_courte, 1);
    setFixedSize(871, 680);
    enregistrer_page(this);
}

TForm67::~TForm67()
{
    if (Form67 == this)
        Form67 = nullptr;
}

void TForm67::showEvent(QShowEvent* e)
{
    memo_courte->clear();
    // The flag is read at every show, so a change takes effect at the next opening.
    const bool courte = affichage_code_court;
    if (courte)
        memo_courte->setPlainText(texte_des_lignes(liste_competences_courte(lignes())));
    memo_courte->setVisible(courte);
    vue_arbre->setVisible(!courte);
    panneau_boutons->setVisible(!courte);
    // The base show runs only after the visibility of each part has been set.
    VisionneuseReferentiel::showEvent(e);
}
