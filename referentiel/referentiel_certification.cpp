/*
 * Certification referential page: a competence tree of fixed height sits on top, with a splitter
 * bar under it, and a row of three document panes fills the rest. The tree is filled once from
 * arbre_competences(). Each change of the current node calls afficher_noeud, which loads the
 * documents_competence paths for the node's ROLE_NUMERO into the environment, resources and
 * results panes in that order.
 */
#include "referentiel/referentiel_certification.h"

#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/constantes_fixes.h"
#include "core/referentiel/documents_referentiel.h"
#include "ui/arbre_fixe.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm13* Form13 = nullptr;

namespace {

// Fixed starting height, in pixels, of the tree.
constexpr int HAUTEUR_ARBRE = 330;

}  // namespace

TForm13::TForm13()
    : NavigateurReferentiel(noms_pages::TForm13,
                            QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Référentiel de certification"))
{
    if (!Form13)
        Form13 = this;
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("fond"));
    QVBoxLayout* disposition = colonne(central);

    disposition->addWidget(creer_bandeau(QStringLiteral("  Compétences"), central));
    arbre_competences_ = creer_arbre(central);
    arbre_competences_->setFixedHeight(HAUTEUR_ARBRE);
    disposition->addWidget(arbre_competences_);
    // The bar is aligned to the top, with the tree as its first control.
    disposition->addWidget(creer_barre(central, TAlign::alTop, arbre_competences_, QStringLiteral("SplitterPanel1")));
    disposition->addWidget(creer_bandeau(QStringLiteral("  Opérationnalisation de la compétence"), central));

    QList<QTextEdit*> volets;
    QWidget* zone = creer_rangee_volets(central,
                                        {{QStringLiteral("RichEdit2"), QStringLiteral("  Eléments d'environnement"), 6},
                                         {QStringLiteral("RichEdit3"), QStringLiteral("  Ressources disponibles"), 7},
                                         {QStringLiteral("RichEdit4"), QStringLiteral("  Résultats attendus"), 8}},
                                        volets);
    zone->setObjectName(QStringLiteral("Panel1"));
    definir_alignement(zone, TAlign::alClient);
    volet_environnement_ = volets[0];
    volet_ressources_ = volets[1];
    volet_resultats_ = volets[2];
    // The row of panes takes all the height left over.
    disposition->addWidget(zone, 1);
    setCentralWidget(central);

    remplir_arbre_fixe(arbre_competences_, arbre_competences());
    connect(arbre_competences_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* courant) { afficher_noeud(courant); });
    appliquer_couleurs();
}

TForm13::~TForm13()
{
    if (Form13 == this)
        Form13 = nullptr;
}

void TForm13::afficher_noeud(QTreeWidgetItem* noeud)
{
    // The order of the panes is the order of the documents_competence paths.
    QTextEdit* const documents[] = {volet_environnement_, volet_ressources_, volet_resultats_};
    for (QTextEdit* v : documents)
        v->clear();
    if (!noeud)
        return;
    const QStringList chemins = documents_competence(noeud->data(0, ROLE_NUMERO).toInt());
    // At most three paths are used, and the first unreadable document stops the loading, leaving
    // the panes after it empty.
    for (int i = 0; i < chemins.size() && i < 3; ++i)
        if (!charger_document(documents[i], chemins[i]))
            return;
}

void afficher_referentiel_certification()
{
    // Does nothing until a page has been built.
    if (Form13)
        afficher_seul(Form13);
}
