#pragma once
// The knowledge browser: the knowledge tree, the requirements document of an
// item, the competences its domain serves and its taxonomic level for each
// professional field.

#include <QStringList>
#include <array>

#include "core/referentiel/savoirs_referentiel.h"
#include "referentiel/navigateur_referentiel.h"

class QLabel;
class QListWidget;
class QRadioButton;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

class TForm4 : public NavigateurReferentiel {
    Q_OBJECT
public:
    TForm4();
    ~TForm4() override;

    QTreeWidget* arbre() const { return arbre_savoirs_; }

    // The selection of a node: the document pane and the competence list are
    // emptied; the list then shows the competences of the node's domain
    // (except before the first show), the pane its document, and the level
    // panels its level for the checked field.
    void afficher_noeud(QTreeWidgetItem* noeud);

    // Lights the level panels 1 up to the selected node's level for the
    // checked field (all pale green for level 0).
    void afficher_niveau_taxonomique();
    // The selected node (none at start).
    QTreeWidgetItem* noeud_selectionne() const;
    // The field of the checked radio button.
    champ_professionnel champ_coche() const;

    // One slot per row of the competence order: the code when the selected
    // domain serves that row, else empty.
    QStringList competences_savoir = QStringList(NB_COMPETENCES_SAVOIR);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* creer_zone(QWidget* parent, const QString& nom, const QString& titre, QVBoxLayout*& dans);
    QWidget* construire_zone_haute(QWidget* central);
    QWidget* construire_niveaux(QWidget* parent);
    QWidget* construire_zone_basse(QWidget* central);
    void brancher();
    // Fills the competence list for domain d.
    void lister_competences(const QString& d);

    QTreeWidget* arbre_savoirs_ = nullptr;  // TreeView1
    QTextEdit* volet_exigences_ = nullptr;  // RichEdit1
    QListWidget* liste_competences_ = nullptr;  // ListBox1
    // avm, avp, asi, tr, eie, ed, in screen order.
    std::array<QRadioButton*, 6> boutons_champs_{};
    // niveau1 .. niveau4 (item i is the panel of level i + 1).
    std::array<QLabel*, 4> panneaux_niveaux_{};
};

extern TForm4* Form4;

// Shows the page alone (no menu item leads to it).
void afficher_referentiel_savoirs();
