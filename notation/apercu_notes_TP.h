#pragma once
// "Résultats du TP <TP> pour tout le groupe" (TForm73): the letters of one TP
// for every student of the grading page, one row per student and one column per
// competence, under the rotated headers of the class follow-up; hovering a
// header shows the competence or the exam title above the grid.

#include <QDialog>
#include <QStringList>

#include "core/notation/calcul_suivi.h"

class GrilleTexte;
class QTextEdit;
class QWidget;
struct EtatCellule;
struct StyleCellule;

class TForm73 : public QDialog {
    Q_OBJECT

public:
    TForm73();
    ~TForm73() override;

    // Fills the grid for the students of the list and the TP, then shows it modally.
    void montrer(const QStringList& eleves, const QString& titre);
    // What the window does as it shows: hover reset, exam list, groups, fill.
    void preparer(const QStringList& eleves, const QString& titre);
    void remplir_apercu_notes();

    int largeur_colonne() const { return w_; }
    int largeur_client() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void construire_fond();
    void construire_panneau();
    void construire_grille();
    void disposer();
    void ajuster();
    void survol(int x, int y);

    QWidget* fond = nullptr;  // the whole client area
    QTextEdit* texte_survol = nullptr;
    GrilleTexte* grille_lettres = nullptr;
    QStringList epreuves_competences;  // exam of each competence line
    QStringList eleves_;
    QString titre_;
    int nb_ = 0;  // competence columns, fixed at creation
    int w_ = 22;
    etat_survol survol_;
    QStringList panneau_;
};

extern TForm73* Form73;
