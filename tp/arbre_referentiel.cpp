/*
 * Builds a tree from referential lines and provides the dialog base that the tree pickers share.
 * The dialog lays the tree beside a column of buttons. "Tout ouvrir" and "Tout réduire" go
 * straight to the tree's expand and collapse, and the association button passes the current node
 * to the subclass's associer. charger may be called again: each call clears and rebuilds the tree,
 * then opens it fully.
 */
#include "tp/arbre_referentiel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/codes_competences.h"
#include "ui/couleurs.h"
#include "ui/outils_listes.h"

void construire_arbre(QTreeWidget* arbre, const QStringList& lignes)
{
    arbre->clear();
    QTreeWidgetItem* groupe = nullptr;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString& ligne = lignes.at(i);
        // Worked through lines whose codes are X, X-1, X-2, Y, Y-1: X becomes a top node with X-1
        // and X-2 under it, and Y a second top node with Y-1 under it, since groupe always points
        // at the latest top node.
        if (i == 0 || !code_ligne(ligne).contains(u'-') || !groupe) {
            groupe = new QTreeWidgetItem(arbre, QStringList{ligne});
        } else {
            new QTreeWidgetItem(groupe, QStringList{ligne});
        }
    }
}

FenetreArbre::FenetreArbre(const QString& titre, const QString& texte_associer, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(titre);
    peindre_fond_page(this);

    vue_arbre = new QTreeWidget(this);
    vue_arbre->setObjectName(QStringLiteral("TreeView1"));
    vue_arbre->setHeaderHidden(true);
    // Long lines scroll sideways rather than being cut.
    largeur_au_contenu(vue_arbre);
    bouton_associer = new QPushButton(texte_associer, this);
    bouton_associer->setObjectName(QStringLiteral("Button1"));
    bouton_tout_ouvrir = new QPushButton(QStringLiteral("Tout ouvrir"), this);
    bouton_tout_ouvrir->setObjectName(QStringLiteral("Button2"));
    bouton_tout_reduire = new QPushButton(QStringLiteral("Tout réduire"), this);
    bouton_tout_reduire->setObjectName(QStringLiteral("Button3"));

    auto* disposition = new QHBoxLayout(this);
    disposition->addWidget(vue_arbre, 1);
    boutons_ = new QVBoxLayout();
    boutons_->addWidget(bouton_tout_ouvrir);
    boutons_->addWidget(bouton_tout_reduire);
    boutons_->addSpacing(20);
    boutons_->addWidget(bouton_associer);
    boutons_->addStretch(1);
    disposition->addLayout(boutons_);
    resize(760, 480);

    connect(bouton_tout_ouvrir, &QPushButton::clicked, vue_arbre, &QTreeWidget::expandAll);
    connect(bouton_tout_reduire, &QPushButton::clicked, vue_arbre, &QTreeWidget::collapseAll);
    connect(bouton_associer, &QPushButton::clicked, this, [this] {
        // currentItem can stay set while nothing is selected, so the association also requires the
        // node to be selected; otherwise the click does nothing.
        QTreeWidgetItem* noeud = vue_arbre->currentItem();
        if (noeud && noeud->isSelected())
            associer(noeud);
    });
}

void FenetreArbre::charger(const QStringList& lignes)
{
    construire_arbre(vue_arbre, lignes);
    vue_arbre->expandAll();
}
