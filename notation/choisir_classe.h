#pragma once
// The two choosers before grading: TForm25 "Choisir la classe" (class year,
// semester, group) and TForm26 "Noter un TP" (rotation of that semester).

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class TForm25 : public QWidget {
    Q_OBJECT
public:
    TForm25();

    // The main menu's "Noter les TP d'une rotation".
    void commande_menu();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void remplir_groupes();
    void valider();
    void annuler();

    QComboBox* choix_classe = nullptr;
    QComboBox* choix_semestre = nullptr;
    QComboBox* choix_groupe = nullptr;
    QPushButton* bouton_annuler = nullptr;
    QPushButton* bouton_ok = nullptr;
};

class TForm26 : public QWidget {
    Q_OBJECT
public:
    TForm26();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void valider();

    QLabel* libelle_classe = nullptr;
    QGroupBox* boite_rotations = nullptr;
    QListWidget* liste_rotations = nullptr;
    QPushButton* bouton_ok = nullptr;
};

extern TForm25* Form25;
extern TForm26* Form26;

