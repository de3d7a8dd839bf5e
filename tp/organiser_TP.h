#pragma once
// The TP organiser ("Organiser les TP(s)"): the TPs of semestre_courant in
// "Ancien"; the teacher drags them into "Nouveau" in the new order, and what is
// left in "Ancien" is deleted by "OK". Every item keeps the slot it stands for.

#include <QList>
#include <QWidget>

#include "tp/saisir_rotation.h"

class QPushButton;

class TForm48 : public QWidget, public HoteGlisser {
    Q_OBJECT
public:
    TForm48();

    // The slots each list stands for, in list order.
    const QList<int>& ancien() const { return ancien_; }
    const QList<int>& nouveau() const { return nouveau_; }

    bool accepte(int cible, int source, const QList<int>& lignes) const override;
    void deposer(int cible, int source, const QList<int>& lignes, int position) override;

    void valider();  // "OK"
    void annuler();  // "Annuler"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire_listes();
    void construire_boutons();
    QList<int>* slots_de(int liste);
    ListeGlisser* liste(int numero) const;
    void afficher_liste(int numero);
    void quitter();

    ListeGlisser* liste_ancien;   // ListBox1
    ListeGlisser* liste_nouveau;  // ListBox2
    QPushButton* bouton_ok;        // Button1
    QPushButton* bouton_annuler;   // Button2

    QList<int> ancien_;
    QList<int> nouveau_;
    bool en_sortie_ = false;
};

extern TForm48* Form48;
