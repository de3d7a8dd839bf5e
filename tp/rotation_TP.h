#pragma once
// The rotations page ("Rotations des TP"): the named rotations of each of the six
// semesters, and the door to the rotation editor.

#include <QWidget>

#include "core/variables.h"

class QGroupBox;
class QListWidget;
class QPushButton;

class TForm22 : public QWidget {
    Q_OBJECT
public:
    TForm22();

    // Rebuilds the six lists from the record; each item keeps its record number.
    void remplir_listes_rotations();

    // The three buttons of semester s (1..6).
    void ajouter_rotation(int s);    // "+"
    void supprimer_rotation(int s);  // "-"
    void voir_rotation(int s);       // "Voir"

    QListWidget* liste(int s) const { return listes_[s]; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void commande_menu();
    // Sets the class year of semester s and checks that it has students; when it
    // has none, says so and goes back to the main window.
    bool preparer_classe(int s);

    tab1<QListWidget*, NB_SEMESTRES> listes_{};
};

extern TForm22* Form22;
