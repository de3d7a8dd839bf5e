#pragma once
// The TP import page ("Importation de TP(s)"): the TPs of another tracking file
// are dragged onto the semesters of the open one.

#include <QListWidget>
#include <QWidget>

#include "core/importation_TP.h"
#include "core/variables.h"

class QGroupBox;
class QLabel;
class QPushButton;
class TForm51;

// One list of the page: a source (a semester of the other file, items dragged
// from it) or a target (a semester of the open file, drops accepted from the
// page's own six source lists only). A drag carries the source semester and
// the dragged title's place, marked with the run's number (ui/liste_glisser.h):
// a drag from another copy of the program names a TP of another file and is
// refused.
class ListeImportTP : public QListWidget {
    Q_OBJECT
public:
    ListeImportTP(bool source, int semestre, TForm51* page, QWidget* parent);
    bool est_source() const { return source_; }
    int semestre() const { return semestre_; }
    // What a drag from this source list carries: its selected title; nullptr
    // when nothing is selected or the list is a target.
    QMimeData* donnees_glisser() const;

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The drag's source semester and place when this list accepts it.
    bool lire_glisser(const QMimeData* donnees, int* s, int* j) const;
    void repondre_survol(QDragMoveEvent* e);

    bool source_;
    int semestre_;
    TForm51* page_;
};

class TForm51 : public QWidget {
    Q_OBJECT
public:
    TForm51();
    ~TForm51() override;

    // List of source semester s (ListBox1..6) and of target semester t (ListBox7..12).
    ListeImportTP* liste_source(int s) const;
    ListeImportTP* liste_cible(int t) const;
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
    void construire_groupes();
    void construire_listes(QGroupBox* groupe, bool source);
    void construire_boutons();
    void afficher_sources();
    void afficher_cible(int t);

    etat_import_TP etat_;
    QGroupBox* groupe_sources = nullptr;
    QGroupBox* groupe_cibles = nullptr;
    tab1<ListeImportTP*, NB_SEMESTRES> listes_sources{};
    tab1<ListeImportTP*, NB_SEMESTRES> listes_cibles{};
    tab1<QPushButton*, NB_SEMESTRES> boutons_supprimer{};
    QPushButton* bouton_annuler = nullptr;
    QPushButton* bouton_valider = nullptr;
};

extern TForm51* Form51;

// The menu command "Importer des TP(s) d 'un autre fichier de suivi": reads the
// other file, then shows the page.
void commande_importer_TP();
