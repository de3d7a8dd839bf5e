/*
 * Provides the knowledge picker: a tree-picker dialog filled once, at construction, from the fixed
 * knowledge tree, and held at an outer size of TAILLE. Its associer does nothing, so "Associer le
 * savoir" has no effect. The first instance built becomes fiche_savoirs.
 */
#include "tp/associer_savoir.h"

#include <QTreeWidget>

#include "core/constantes_fixes.h"
#include "ui/arbre_fixe.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"
#include "ui/taille_fixe.h"

Tfiche_savoirs* fiche_savoirs = nullptr;

namespace {

const QSize TAILLE(696, 480);  // frame included

}  // namespace

Tfiche_savoirs::Tfiche_savoirs(QWidget* parent)
    : FenetreArbre(QStringLiteral("Associer un savoir"), QStringLiteral("Associer le savoir"), parent)
{
    setObjectName(noms_pages::Tfiche_savoirs);
    fixer_taille_exterieure(this, TAILLE);
    remplir_arbre_fixe(vue_arbre, arbre_savoirs());
    if (!fiche_savoirs)
        fiche_savoirs = this;
    enregistrer_page(this);
}

Tfiche_savoirs::~Tfiche_savoirs()
{
    if (fiche_savoirs == this)
        fiche_savoirs = nullptr;
}

void Tfiche_savoirs::showEvent(QShowEvent* e)
{
    FenetreArbre::showEvent(e);
    // The size is set again after the base handler, so the outer size holds once the window has
    // its frame.
    fixer_taille_exterieure(this, TAILLE);
}

void Tfiche_savoirs::moveEvent(QMoveEvent* e)
{
    // Some window managers give the frame only after the window is shown.
    FenetreArbre::moveEvent(e);
    fixer_taille_exterieure(this, TAILLE);
}

void Tfiche_savoirs::associer(QTreeWidgetItem*) {}

void afficher_associer_savoir()
{
    if (!fiche_savoirs)
        return;
    fiche_savoirs->show();
    fiche_savoirs->raise();
    fiche_savoirs->activateWindow();
}
