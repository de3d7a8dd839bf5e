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
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_bgr(COULEUR_FOND_PAGE));
    setPalette(p);
    setAutoFillBackground(true);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    Button1 = new QPushButton(QStringLiteral("Associer la compétence"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Annuler"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3 = new QPushButton(QStringLiteral("Résultats attendus de la compétence"), this);
    Button3->setObjectName(QStringLiteral("Button3"));

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(ListBox1, 1);
    auto* ligne = new QHBoxLayout();
    ligne->addWidget(Button3);
    ligne->addStretch(1);
    ligne->addWidget(Button1);
    ligne->addWidget(Button2);
    disposition->addLayout(ligne);
    resize(760, 420);
    if (!Form49)
        Form49 = this;

    connect(Button1, &QPushButton::clicked, this, [this] {
        QListWidgetItem* item = ListBox1->currentItem();
        if (!item || !item->isSelected())
            return;
        int numero = 0;
        if (!numero_competence_choisie(item->text(), &numero)) {
            dialogues::information(message_competence_indefinie(), this);
            return;
        }
        choix_ = item->text();
        accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button3, &QPushButton::clicked, this, [this] {
        QListWidgetItem* item = ListBox1->currentItem();
        if (item && item->isSelected())
            afficher_resultats_attendus(item->text(), this);
    });
}

void TForm49::preparer(const QStringList& lignes)
{
    choix_.clear();
    ListBox1->clear();
    ListBox1->addItems(lignes);
}

TForm19::TForm19(QWidget* parent)
    : FenetreArbre(QStringLiteral("Associer une compétence"), QStringLiteral("Associer la compétence"), parent)
{
    setObjectName(noms_pages::TForm19);
    Button4 = new QPushButton(QStringLiteral("Résultats attendus de la compétences"), this);
    Button4->setObjectName(QStringLiteral("Button4"));
    boutons_->insertWidget(boutons_->count() - 1, Button4);
    if (!Form19)
        Form19 = this;
    enregistrer_page(this);
    connect(Button4, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* noeud = TreeView1->currentItem();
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
    if (noeud->childCount() > 0 || !numero_competence_choisie(noeud->text(0), &numero)) {
        dialogues::information(message_competence_indefinie(), this);
        return;
    }
    choix_ = noeud->text(0);
    accept();
}
