#pragma once
// "Choisir les TP de la classe de ... sur l'année": the TPs of the class year on
// the left, those whose averages are wanted on the right, moved across by drag
// and drop; the right list can be saved to and read from a LIS file.

#include <QListWidget>
#include <QStringList>
#include <QWidget>

#include "ui/liste_glisser.h"

class QLabel;
class QPushButton;

class TForm79 : public QWidget, public HoteGlisser {
    Q_OBJECT

public:
    TForm79();
    ~TForm79() override;

    // A drop on list `cible` (LISTE_TP_ANNEE or LISTE_TP_CHOISIS) of rows of list
    // `source` at `position` (-1 = below the last item). A drop from the same list
    // changes nothing.
    void deposer(int cible, int source, const QList<int>& lignes, int position) override;
    // A list accepts the rows of the other one.
    bool accepte(int cible, int source, const QList<int>& lignes) const override;
    QStringList titres(int liste) const;

    void valider();                  // "OK"
    void annuler();                  // "Annuler"
    void enregistrer_fichier_LIS();  // "Enregistrer"
    void ouvrir_fichier_LIS();       // "Ouvrir"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();
    void brancher();
    void remplir(ListeGlisser* liste, const QStringList& titres);
    ListeGlisser* liste(int numero) const;

    QLabel* libelle_annee = nullptr;            // Label1
    QLabel* libelle_choisis = nullptr;          // Label2
    ListeGlisser* liste_annee = nullptr;    // ListBox1
    ListeGlisser* liste_choisis = nullptr;  // ListBox2
    QPushButton* bouton_ok = nullptr;           // Button1
    QPushButton* bouton_annuler = nullptr;      // Button2
    QPushButton* bouton_enregistrer = nullptr;  // Button3
    QPushButton* bouton_ouvrir = nullptr;       // Button4
};

extern TForm79* Form79;

// The folder where the file dialogs of the TP selection start: the open tracking
// file's folder, else the user's documents.
QString dossier_fichiers_selection();
