/*
 * Base of the referential browser pages: it builds their shared widgets and keeps two registries.
 * volets_ pairs each coloured widget with its entry of couleurs_affichage, so that
 * appliquer_couleurs can repaint them. arbres_ lists the trees whose viewports this window filters
 * for the right mouse button. The constructor fixes the size, centres the page, creates its menu
 * actions and registers it. Each show adjusts the size to the frame once, installs the menu and
 * reapplies the colours, and a close goes through fermeture_page_referentiel.
 */
#include "referentiel/navigateur_referentiel.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/variables.h"
#include "fiche/menu_referentiel.h"
#include "principal/Ecran_principal.h"
#include "ui/couleurs.h"
#include "ui/dialogues.h"
#include "ui/lecteur_rtf.h"
#include "ui/outils_listes.h"
#include "ui/pages.h"
#include "ui/place_ecran.h"

namespace {

// The heading bars: navy on the light blue of an active caption.
const QColor MARINE(0, 0, 128);
const QColor BLEU_TITRE(185, 209, 234);

}  // namespace

// No separator is inserted, so the result is dossier_programme immediately followed by the
// relative path.
QString chemin_document(const QString& relatif) { return dossier_programme + relatif; }

QString message_document_illisible(const QString& chemin)
{
    // Native separators make the path in the message read as the platform writes it.
    return QStringLiteral("Impossible d'ouvrir le fichier \"%1\".").arg(QDir::toNativeSeparators(chemin));
}

NavigateurReferentiel::NavigateurReferentiel(QLatin1String nom, const QString& titre)
{
    setObjectName(nom);
    setWindowTitle(titre);
    // The menu actions are created once here; showEvent installs them again at every show.
    menu_propre_ = creer_menu_referentiel(this);
    setFixedSize(LARGEUR, HAUTEUR);
    centrer_sur_ecran(this);
    enregistrer_page(this);
}

QLabel* NavigateurReferentiel::creer_bandeau(const QString& texte, QWidget* parent)
{
    auto* bandeau = new QLabel(texte, parent);
    bandeau->setTextFormat(Qt::PlainText);
    QFont gras = bandeau->font();
    gras.setBold(true);
    bandeau->setFont(gras);
    QPalette p = bandeau->palette();
    p.setColor(QPalette::Window, BLEU_TITRE);
    p.setColor(QPalette::WindowText, MARINE);
    bandeau->setPalette(p);
    bandeau->setAutoFillBackground(true);
    // The bar is six pixels taller than one line of its bold text.
    bandeau->setFixedHeight(bandeau->fontMetrics().height() + 6);
    bandeau->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return bandeau;
}

QTextEdit* NavigateurReferentiel::creer_volet(const QString& nom, int entree, QWidget* parent)
{
    auto* volet = new QTextEdit(parent);
    volet->setObjectName(nom);
    volet->setReadOnly(true);
    // Keeping the scroll bar always shown stops the text width from changing when a longer
    // document is loaded.
    volet->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    volet->setAcceptRichText(true);
    // Entry 0, or any entry outside 1..10, is ignored by associer_couleur, so the pane keeps its
    // default colour and is never repainted.
    associer_couleur(volet, entree);
    return volet;
}

QVBoxLayout* NavigateurReferentiel::colonne(QWidget* w)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

QWidget* NavigateurReferentiel::creer_rangee_volets(QWidget* parent, const QList<definition_volet>& definitions,
                                                    QList<QTextEdit*>& volets)
{
    auto* rangee = new QWidget(parent);
    auto* ligne = new QHBoxLayout(rangee);
    ligne->setContentsMargins(0, 0, 0, 0);
    ligne->setSpacing(2);
    // The list is emptied first, so afterwards it holds exactly one pane per definition, in
    // definition order.
    volets.clear();
    for (const definition_volet& d : definitions) {
        auto* c = new QWidget(rangee);
        QVBoxLayout* dans_c = colonne(c);
        dans_c->addWidget(creer_bandeau(d.libelle, c));
        QTextEdit* volet = creer_volet(d.nom, d.entree, c);
        dans_c->addWidget(volet, 1);
        // Equal stretch factors give the columns equal widths.
        ligne->addWidget(c, 1);
        volets << volet;
    }
    return rangee;
}

void NavigateurReferentiel::associer_couleur(QWidget* w, int entree)
{
    // Only entries 1 to 10 are accepted; any other widget is neither coloured nor registered.
    if (!w || entree < 1 || entree > 10)
        return;
    // Registering happens here, so appliquer_couleurs and volet_colore see only widgets that
    // passed the range check.
    volets_.append({w, entree});
    QPalette p = w->palette();
    p.setColor(QPalette::Base, couleur_bgr(couleurs_affichage[entree]));
    w->setPalette(p);
}

void NavigateurReferentiel::appliquer_couleurs()
{
    // Reads couleurs_affichage again for every registered widget, so a change made to that table
    // since the page was built shows up here.
    for (const auto& [volet, entree] : volets_) {
        QPalette p = volet->palette();
        p.setColor(QPalette::Base, couleur_bgr(couleurs_affichage[entree]));
        volet->setPalette(p);
        volet->update();
    }
}

QWidget* NavigateurReferentiel::volet_colore(int entree) const
{
    // Returns the first widget registered with that entry, or nullptr when none was, for example
    // for entry 0.
    for (const auto& [volet, e] : volets_)
        if (e == entree)
            return volet;
    return nullptr;
}

QTreeWidget* NavigateurReferentiel::creer_arbre(QWidget* parent, bool blanc)
{
    auto* arbre = new QTreeWidget(parent);
    arbre->setObjectName(QStringLiteral("TreeView1"));
    arbre->setHeaderHidden(true);
    arbre->setColumnCount(1);
    arbre->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long texts scroll sideways rather than being cut.
    largeur_au_contenu(arbre);
    if (blanc) {
        QPalette p = arbre->palette();
        p.setColor(QPalette::Base, Qt::white);
        arbre->setPalette(p);
    }
    // The filter is put on the viewport because the tree's mouse events arrive there, not at the
    // tree widget itself.
    arbre->viewport()->installEventFilter(this);
    arbres_.append(arbre);
    return arbre;
}

TSplitterPanel* NavigateurReferentiel::creer_barre(QWidget* parent, TAlign cote, QWidget* premier, const QString& nom)
{
    auto* barre = new TSplitterPanel(parent);
    barre->setObjectName(nom);
    // The control is given the bar's alignment before it becomes the bar's first control.
    definir_alignement(premier, cote);
    barre->setControlFirst(premier);
    barre->setAlign(cote);
    barre->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    barre->setLineWidth(1);
    barre->setEpaisseur(4);
    return barre;
}

bool NavigateurReferentiel::copier_noeud(QTreeWidget* arbre)
{
    if (!arbre)
        return false;
    QTreeWidgetItem* noeud = arbre->currentItem();
    // A node that is current but not selected is not copied.
    if (!noeud || !noeud->isSelected())
        return false;
    QGuiApplication::clipboard()->setText(noeud->text(0));
    arbre->setFocus();
    return true;
}

bool NavigateurReferentiel::eventFilter(QObject* o, QEvent* e)
{
    // Press, double click and release are all caught, so that the right button never changes the
    // tree's selection.
    const bool bouton_droit = (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick
                               || e->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton;
    if (bouton_droit)
        for (QTreeWidget* arbre : arbres_)
            if (o == arbre->viewport()) {
                // The right button leaves the selection as it is: its
                // release copies the node already selected.
                if (e->type() == QEvent::MouseButtonRelease)
                    copier_noeud(arbre);
                return true;
            }
    // Every other event, and right-button events outside the registered trees, go on to the base
    // class.
    return QMainWindow::eventFilter(o, e);
}

bool NavigateurReferentiel::charger_document(QTextEdit* volet, const QString& relatif)
{
    const QString chemin = chemin_document(relatif);
    QList<paragraphe_rtf> paragraphes;
    // On failure the pane is emptied, so it never keeps showing the previous node's document.
    if (!lire_document_rtf(chemin, paragraphes)) {
        volet->clear();
        dialogues::erreur(message_document_illisible(chemin), this);
        return false;
    }
    afficher_rtf(volet, paragraphes);
    return true;
}

void NavigateurReferentiel::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // The size is adjusted only after the base show, then the menu is installed and the colours
    // are refreshed.
    ajuster_au_cadre();
    installer_menu_referentiel(this, menu_propre_);
    appliquer_couleurs();
}

void NavigateurReferentiel::closeEvent(QCloseEvent* e)
{
    // The window closes only when fermeture_page_referentiel returns true; otherwise it stays
    // open.
    if (fermeture_page_referentiel(this))
        e->accept();
    else
        e->ignore();
}

void NavigateurReferentiel::ajuster_au_cadre()
{
    // The adjustment is tried again at each show until it reports success, and is then never
    // repeated.
    if (!taille_ajustee_)
        taille_ajustee_ = ajuster_page_referentiel(this, true);
}
