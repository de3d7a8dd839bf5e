#pragma once
// The competence pickers of the TP editor: the guided list (TForm49), made of
// the competences crossed with the TP's activities, and the competence tree
// (TForm19). Both give back the chosen competence line; the editor stores it.

#include <QDialog>
#include <QStringList>

#include "tp/arbre_referentiel.h"

class QListWidget;
class QPushButton;

class TForm49 : public QDialog {
    Q_OBJECT

public:
    explicit TForm49(QWidget* parent = nullptr);

    // Fills the list (already sorted) and forgets the last choice.
    void preparer(const QStringList& lignes);
    // The line chosen by "Associer la compétence"; empty when none.
    QString ligne_choisie() const { return choix_; }

private:
    QListWidget* liste_competences;
    QPushButton* bouton_associer;  // "Associer la compétence"
    QPushButton* bouton_annuler;  // "Annuler"
    QPushButton* bouton_resultats;  // "Résultats attendus de la compétence"
    QString choix_;
};

class TForm19 : public FenetreArbre {
    Q_OBJECT

public:
    explicit TForm19(QWidget* parent = nullptr);

    // Fills the tree from liste_complete_competences.txt and forgets the last choice.
    void preparer();
    QString ligne_choisie() const { return choix_; }

protected:
    void associer(QTreeWidgetItem* noeud) override;

private:
    QPushButton* bouton_resultats_arbre;  // "Résultats attendus de la compétences"
    QString choix_;
};

extern TForm49* Form49;
extern TForm19* Form19;
