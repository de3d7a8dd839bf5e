#pragma once
// The rotation editor ("Propriétés d'une rotation TP"): name, pairs of both
// groups, TPs and dates of both groups of one rotation, edited by drag and drop.

#include <QListWidget>
#include <QWidget>

#include "core/tp/operations_rotations.h"
#include "ui/liste_glisser.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Told when the editor's "Valider" stored a rotation, for the pages that list them.
class NotificationsRotation : public QObject {
    Q_OBJECT
signals:
    void rotation_enregistree();
};
NotificationsRotation& notifications_rotation();

class TForm23 : public QWidget, public HoteGlisser {
    Q_OBJECT
public:
    TForm23();

    // The content being edited (the lists show it).
    const contenu_rotation& contenu() const { return contenu_; }
    // The list widget of an editor list number (1..16 pairs, LISTE_ELEVES, ...).
    ListeGlisser* liste(int numero) const;

    bool accepte(int cible, int source, const QList<int>& lignes) const override;
    void deposer(int cible, int source, const QList<int>& lignes, int position) override;

    void valider();
    void annuler();
    void appliquer();
    void ajouter_date(int g);
    void supprimer_date(int g);

    QLineEdit* champ_nom;
    QListWidget* dates_G1;
    QListWidget* dates_G2;
    QRadioButton* grou_1;
    QRadioButton* grou_2;

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void afficher_liste(int numero);
    void afficher_dates(int g);
    void quitter();
    // The two print commands, once impression_standard is set.
    void imprimer_courant();

    contenu_rotation contenu_;
    tab1<ListeGlisser*, TP_DANS_ROTATION_2> listes_{};
    tab1<QGroupBox*, 2> boites_binomes_{};
    tab1<QGroupBox*, 2> boites_TP_{};
    tab1<QGroupBox*, 2> boites_dates_{};
};

extern TForm23* Form23;
