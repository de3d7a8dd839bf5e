/*
 * Activity referential page. At the top, the function and activity tree sits on the left, with the
 * competences pane to its right behind a splitter bar. Below it are a description pane and a row
 * of three document panes. The tree is filled once from arbre_activites(), and each change of the
 * current node calls afficher_noeud. That method reads the node's number from ROLE_NUMERO, loads
 * the documents_activite paths into the description, means, autonomy and results panes in that
 * order, and then lists competences_activite.
 */
#include "referentiel/referentiel_activites.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/constantes_fixes.h"
#include "core/referentiel/documents_referentiel.h"
#include "core/referentiel/template_fichiers.h"
#include "ui/arbre_fixe.h"
#include "ui/noms_pages.h"
#include "ui/pages.h"

TForm3* Form3 = nullptr;

namespace {

// Fixed width, in pixels, of the tree's column.
constexpr int LARGEUR_ARBRE = 440;

}  // namespace

TForm3::TForm3()
    : NavigateurReferentiel(
        noms_pages::TForm3,
        QStringLiteral("Bac Pro Systèmes Electroniques Numériques - Référentiel des activités professionnelles"))
{
    if (!Form3)
        Form3 = this;
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("fond"));
    auto* disposition = colonne(central);
    disposition->addWidget(creer_bandeau(QStringLiteral("  Conditions d'exercice"), central));
    construire_zone_haute(central);
    disposition->addWidget(creer_bandeau(QStringLiteral("  Description"), central));
    // The description pane is coloured by entry 2 of couleurs_affichage.
    volet_description_ = creer_volet(QStringLiteral("RichEdit1"), 2, central);
    // The vertical shares are 4 for the top zone, 2 for the description and 3 for the bottom row.
    disposition->addWidget(volet_description_, 2);
    construire_zone_basse(central);
    setCentralWidget(central);

    // The tree can be filled only here, because construire_zone_haute is what creates
    // arbre_activites_.
    remplir_arbre_fixe(arbre_activites_, arbre_activites());
    connect(arbre_activites_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* courant) { afficher_noeud(courant); });
    appliquer_couleurs();
}

TForm3::~TForm3()
{
    if (Form3 == this)
        Form3 = nullptr;
}

// The activity tree and, behind a bar, the competences of the activity.
void TForm3::construire_zone_haute(QWidget* central)
{
    auto* zone = new QWidget(central);
    zone->setObjectName(QStringLiteral("Panel1"));
    auto* ligne = new QHBoxLayout(zone);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(0);

    auto* gauche = new QWidget(zone);
    gauche->setObjectName(QStringLiteral("Panel2"));
    gauche->setFixedWidth(LARGEUR_ARBRE);
    auto* dans_gauche = colonne(gauche);
    dans_gauche->addWidget(creer_bandeau(QStringLiteral("   Fonctions et activités"), gauche));
    arbre_activites_ = creer_arbre(gauche);
    dans_gauche->addWidget(arbre_activites_, 1);

    auto* droite = new QWidget(zone);
    droite->setObjectName(QStringLiteral("Panel3"));
    definir_alignement(droite, TAlign::alClient);
    auto* dans_droite = colonne(droite);
    dans_droite->addWidget(creer_bandeau(QStringLiteral("   Compétences associées"), droite));
    volet_competences_ = creer_volet(QStringLiteral("RichEdit5"), 1, droite);
    dans_droite->addWidget(volet_competences_, 1);

    ligne->addWidget(gauche);
    ligne->addWidget(creer_barre(zone, TAlign::alLeft, gauche, QStringLiteral("SplitterPanel1")));
    ligne->addWidget(droite, 1);
    // The zone appends itself to central's layout, so this call has to come between the two
    // heading bars; the cast relies on colonne having given central a QVBoxLayout.
    static_cast<QVBoxLayout*>(central->layout())->addWidget(zone, 4);
}

// Three panes side by side, each under its label.
void TForm3::construire_zone_basse(QWidget* central)
{
    QList<QTextEdit*> volets;
    QWidget* zone =
        creer_rangee_volets(central,
                            {{QStringLiteral("RichEdit2"), QStringLiteral("  Moyens et ressources"), 3},
                             {QStringLiteral("RichEdit3"), QStringLiteral("  Autonomie et responsabilité"), 4},
                             {QStringLiteral("RichEdit4"), QStringLiteral("  Résultats attendus"), 5}},
                            volets);
    zone->setObjectName(QStringLiteral("Panel4"));
    // volets lists the panes in definition order, so indexes 0, 1 and 2 are means, autonomy and
    // results.
    volet_moyens_ = volets[0];
    volet_autonomie_ = volets[1];
    volet_resultats_ = volets[2];
    static_cast<QVBoxLayout*>(central->layout())->addWidget(zone, 3);
}

void TForm3::afficher_noeud(QTreeWidgetItem* noeud)
{
    // The array order matches the order of the paths from documents_activite: the first path goes
    // to the description, the fourth to the results.
    QTextEdit* const documents[] = {volet_description_, volet_moyens_, volet_autonomie_, volet_resultats_};
    for (QTextEdit* v : documents)
        v->clear();
    volet_competences_->clear();
    if (!noeud)
        return;
    // A node carrying no number reads as 0.
    const int n = noeud->data(0, ROLE_NUMERO).toInt();
    const QStringList chemins = documents_activite(n);
    // At most four paths are used, and fewer leave the later panes empty. The first unreadable
    // document stops the loop and returns, so the competences are then not listed either.
    for (int i = 0; i < chemins.size() && i < 4; ++i)
        if (!charger_document(documents[i], chemins[i]))
            return;
    const QStringList lignes = competences_activite(n);
    // With no competences the pane stays empty.
    if (!lignes.isEmpty())
        volet_competences_->setPlainText(texte_des_lignes(lignes));
}

void afficher_referentiel_activites()
{
    // Does nothing until a page has been built.
    if (Form3)
        afficher_seul(Form3);
}
