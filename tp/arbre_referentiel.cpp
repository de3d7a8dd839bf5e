#include "tp/arbre_referentiel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/codes_competences.h"
#include "ui/couleurs.h"

void construire_arbre(QTreeWidget* arbre, const QStringList& lignes)
{
    arbre->clear();
    QTreeWidgetItem* groupe = nullptr;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QString& ligne = lignes.at(i);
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
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    setPalette(p);
    setAutoFillBackground(true);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    Button1 = new QPushButton(texte_associer, this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Tout ouvrir"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Tout réduire"), this);
    Button3->setObjectName(QStringLiteral("Button3"));

    auto* disposition = new QHBoxLayout(this);
    disposition->addWidget(TreeView1, 1);
    boutons_ = new QVBoxLayout();
    boutons_->addWidget(Button2);
    boutons_->addWidget(Button3);
    boutons_->addSpacing(20);
    boutons_->addWidget(Button1);
    boutons_->addStretch(1);
    disposition->addLayout(boutons_);
    resize(760, 480);

    connect(Button2, &QPushButton::clicked, TreeView1, &QTreeWidget::expandAll);
    connect(Button3, &QPushButton::clicked, TreeView1, &QTreeWidget::collapseAll);
    connect(Button1, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* noeud = TreeView1->currentItem();
        if (noeud && noeud->isSelected())
            associer(noeud);
    });
}

void FenetreArbre::charger(const QStringList& lignes)
{
    construire_arbre(TreeView1, lignes);
    TreeView1->expandAll();
}
