#include "referentiel/referentiel_certification.h"

#include <QHBoxLayout>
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
    auto* disposition = new QVBoxLayout(central);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);

    disposition->addWidget(creer_bandeau(QStringLiteral("  Compétences"), central));
    arbre_competences_ = creer_arbre(central);
    arbre_competences_->setFixedHeight(HAUTEUR_ARBRE);
    disposition->addWidget(arbre_competences_);
    disposition->addWidget(creer_barre(central, TAlign::alTop, arbre_competences_, QStringLiteral("SplitterPanel1")));
    disposition->addWidget(creer_bandeau(QStringLiteral("  Opérationnalisation de la compétence"), central));

    auto* zone = new QWidget(central);
    zone->setObjectName(QStringLiteral("Panel1"));
    definir_alignement(zone, TAlign::alClient);
    auto* ligne = new QHBoxLayout(zone);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(2);
    const struct {
        const char* nom;
        const char* libelle;
        int entree;
        QTextEdit** volet;
    } volets[] = {
        {"RichEdit2", "  Eléments d'environnement", 6, &volet_environnement_},
        {"RichEdit3", "  Ressources disponibles", 7, &volet_ressources_},
        {"RichEdit4", "  Résultats attendus", 8, &volet_resultats_},
    };
    for (const auto& v : volets) {
        auto* c = new QWidget(zone);
        auto* dans_c = new QVBoxLayout(c);
        dans_c->setContentsMargins(0, 0, 0, 0);
        dans_c->setSpacing(0);
        dans_c->addWidget(creer_bandeau(QString::fromUtf8(v.libelle), c));
        *v.volet = creer_volet(QString::fromUtf8(v.nom), v.entree, c);
        dans_c->addWidget(*v.volet, 1);
        ligne->addWidget(c, 1);
    }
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
    QTextEdit* const documents[] = {volet_environnement_, volet_ressources_, volet_resultats_};
    for (QTextEdit* v : documents)
        v->clear();
    if (!noeud)
        return;
    const QStringList chemins = documents_competence(noeud->data(0, ROLE_NUMERO).toInt());
    for (int i = 0; i < chemins.size() && i < 3; ++i)
        if (!charger_document(documents[i], chemins[i]))
            return;
}

void afficher_referentiel_certification()
{
    if (Form13)
        afficher_seul(Form13);
}
