#pragma once
// What the referential document browsers share: a page of 1,024 × 768 (frame
// included) that keeps its size, heading bars, read-only panes coloured from
// couleurs_affichage, splitter bars, trees whose right button copies the
// selected node, the documents loaded beside the program, the referential
// pages' menu bar and their close.

#include <QLatin1String>
#include <QList>
#include <QMainWindow>
#include <QPair>
#include <QString>

#include "ui/splitter_panel.h"

class QAction;
class QLabel;
class QTextEdit;
class QTreeWidget;
class QVBoxLayout;

// One pane of a row: its object name, the label over it, its entry of
// couleurs_affichage.
struct definition_volet {
    QString nom;
    QString libelle;
    int entree = 0;
};

// The path of a document given relative to the program folder ("RAP/moyens_23.rtf").
QString chemin_document(const QString& relatif);

// The message shown when a document cannot be read; it names the file.
QString message_document_illisible(const QString& chemin);

class NavigateurReferentiel : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int LARGEUR = 1024;
    static constexpr int HAUTEUR = 768;

    NavigateurReferentiel(QLatin1String nom, const QString& titre);

    // Gives each pane the colour of its entry of couleurs_affichage (done at
    // creation and at every show; the colour page calls it after a change).
    void appliquer_couleurs();
    // The pane coloured by entry k (1..10) of couleurs_affichage, or nullptr.
    QWidget* volet_colore(int entree) const;

    // Copies the text of the tree's selected node to the clipboard as plain
    // text and gives the focus back to the tree (the right button released
    // over a tree of the page does this). False with no node selected.
    bool copier_noeud(QTreeWidget* arbre);

    // Loads the document (path relative to the program folder) into the pane.
    // A missing or unreadable document leaves the pane empty and shows the
    // error naming it; false then.
    bool charger_document(QTextEdit* volet, const QString& relatif);

protected:
    // A heading bar: bold navy text on light blue, full width.
    QLabel* creer_bandeau(const QString& texte, QWidget* parent);
    // A read-only pane with a vertical scroll bar, coloured by entry `entree`
    // of couleurs_affichage (0: no colour of its own).
    QTextEdit* creer_volet(const QString& nom, int entree, QWidget* parent);
    // Panes side by side and of equal width, each under its label, in a new
    // widget of `parent`; the panes, in order, are put in `volets`.
    QWidget* creer_rangee_volets(QWidget* parent, const QList<definition_volet>& definitions,
                                 QList<QTextEdit*>& volets);
    // A vertical layout of `w` with neither margin nor spacing.
    static QVBoxLayout* colonne(QWidget* w);
    // Colours any other widget (a list) by entry `entree`.
    void associer_couleur(QWidget* w, int entree);
    // An empty tree named TreeView1 (white when asked), whose right button
    // copies the selected node.
    QTreeWidget* creer_arbre(QWidget* parent, bool blanc = true);
    // A splitter bar of these pages: its side, its first control, a lowered
    // bevel, 4 pixels thick. The control takes the same alignment as the bar.
    TSplitterPanel* creer_barre(QWidget* parent, TAlign cote, QWidget* premier, const QString& nom);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ajuster_au_cadre();

    QList<QPair<QWidget*, int>> volets_;
    QList<QTreeWidget*> arbres_;
    QList<QAction*> menu_propre_;
    bool taille_ajustee_ = false;
};
