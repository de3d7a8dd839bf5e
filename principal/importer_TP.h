#pragma once
// The TP import page ("Importation de TP(s)"): the TPs of another tracking file
// are dragged onto the semesters of the open one.

#include <QListWidget>
#include <QWidget>

#include "core/importation_TP.h"
#include "core/variables.h"
#include "ui/liste_glisser.h"

class QGroupBox;
class QLabel;
class QPushButton;

// The page's twelve lists are drag-and-drop lists (ui/liste_glisser.h)
// numbered 1..6 for the sources (the semesters of the other file, dragged
// from) and 7..12 for the targets (the semesters of the open file): a target
// takes a drop of one title of the page's own source lists only.
class TForm51 : public QWidget, private HoteGlisser {
    Q_OBJECT
public:
    TForm51();
    ~TForm51() override;

    // List of source semester s (ListBox1..6) and of target semester t (ListBox7..12).
    ListeGlisser* liste_source(int s) const;
    ListeGlisser* liste_cible(int t) const;
    const etat_import_TP& etat() const { return etat_; }

    // A drop on target t of the title at place j of source semester s: the
    // refusal, if any, is shown.
    void deposer(int t, int s, int j);
    void supprimer(int t);
    void valider();
    void annuler();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool accepte(int cible, int source, const QList<int>& lignes) const override;
    void deposer(int cible, int source, const QList<int>& lignes, int position) override;
    void construire_groupes();
    void construire_listes(QGroupBox* groupe, bool source);
    void construire_boutons();
    void afficher_sources();
    void afficher_cible(int t);

    etat_import_TP etat_;
    QGroupBox* groupe_sources = nullptr;
    QGroupBox* groupe_cibles = nullptr;
    tab1<ListeGlisser*, NB_SEMESTRES> listes_sources{};
    tab1<ListeGlisser*, NB_SEMESTRES> listes_cibles{};
    tab1<QPushButton*, NB_SEMESTRES> boutons_supprimer{};
    QPushButton* bouton_annuler = nullptr;
    QPushButton* bouton_valider = nullptr;
};

extern TForm51* Form51;

// The menu command "Importer des TP(s) d 'un autre fichier de suivi": reads the
// other file, then shows the page.
void commande_importer_TP();
