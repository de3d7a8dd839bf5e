/*
 * Shows a template file read-only as a tree that fills the window, with buttons below to expand or
 * collapse every branch. The constructor builds the widgets and then loads the file once, so later
 * showings do not reread it. The lines read are also kept in lignes_ and in a hidden read-only
 * memo. paintEvent fills the window with the page background colour.
 */
#include "referentiel/visionneuse_referentiel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/referentiel/template_fichiers.h"
#include "tp/arbre_referentiel.h"
#include "ui/couleurs.h"
#include "ui/outils_listes.h"

VisionneuseReferentiel::VisionneuseReferentiel(const QString& titre, const QString& fichier, QWidget* parent)
    : QDialog(parent)
{
    construire(titre);
    // Loading comes after building because charger fills vue_arbre and memo_liste.
    charger(fichier);
}

void VisionneuseReferentiel::construire(const QString& titre)
{
    setWindowTitle(titre);
    vue_arbre = new QTreeWidget(this);
    vue_arbre->setObjectName(QStringLiteral("TreeView1"));
    vue_arbre->setHeaderHidden(true);
    vue_arbre->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A line wider than the tree is shown whole, the tree scrolling sideways.
    largeur_au_contenu(vue_arbre);
    memo_liste = new QPlainTextEdit(this);
    memo_liste->setObjectName(QStringLiteral("Memo1"));
    memo_liste->setReadOnly(true);
    memo_liste->hide();

    panneau_boutons = new QWidget(this);
    panneau_boutons->setObjectName(QStringLiteral("Panel1"));
    bouton_tout_ouvrir = new QPushButton(QStringLiteral("Tout ouvrir"), panneau_boutons);
    bouton_tout_ouvrir->setObjectName(QStringLiteral("Button1"));
    bouton_tout_fermer = new QPushButton(QStringLiteral("Tout fermer"), panneau_boutons);
    bouton_tout_fermer->setObjectName(QStringLiteral("Button2"));
    auto* boutons = new QHBoxLayout(panneau_boutons);
    boutons->addStretch(1);
    boutons->addWidget(bouton_tout_ouvrir);
    boutons->addSpacing(24);
    boutons->addWidget(bouton_tout_fermer);
    boutons->addStretch(1);

    auto* disposition = new QVBoxLayout(this);
    // Zero margins let the tree and the button panel reach the window edges.
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(vue_arbre, 1);
    disposition->addWidget(panneau_boutons);

    connect(bouton_tout_ouvrir, &QPushButton::clicked, vue_arbre, &QTreeWidget::expandAll);
    connect(bouton_tout_fermer, &QPushButton::clicked, vue_arbre, &QTreeWidget::collapseAll);
}

void VisionneuseReferentiel::charger(const QString& fichier)
{
    vue_arbre->clear();
    const std::optional<QStringList> lignes = lire_fichier_template(fichier);
    // When no lines are read, the tree stays empty, and lignes_ and the memo keep their empty
    // state.
    if (!lignes)
        return;
    lignes_ = *lignes;
    memo_liste->setPlainText(texte_des_lignes(lignes_));
    construire_arbre(vue_arbre, *lignes);
}

void VisionneuseReferentiel::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    // The background is painted before the base paint, so it lies under anything QDialog draws.
    p.fillRect(rect(), couleur_bgr(COULEUR_FOND_PAGE));
    QDialog::paintEvent(e);
}
