#pragma once
// "Choisir les TP de la classe de ... sur l'année": the TPs of the class year on
// the left, those whose averages are wanted on the right, moved across by drag
// and drop; the right list can be saved to and read from a LIS file.

#include <QListWidget>
#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class TForm79;

// One of the two lists. A drag carries this list's number and its selected rows;
// the other list's drop does the whole move.
class ListeSelectionTP : public QListWidget {
    Q_OBJECT
public:
    ListeSelectionTP(int numero, TForm79* page, QWidget* parent);
    int numero() const { return numero_; }

protected:
    void startDrag(Qt::DropActions actions) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // The source list of a drag this list accepts (the other one), else 0.
    int source_acceptee(const QMimeData* donnees, QList<int>* lignes = nullptr) const;
    void repondre_survol(QDragMoveEvent* e);

    int numero_;
    TForm79* page_;
};

class TForm79 : public QWidget {
    Q_OBJECT

public:
    TForm79();
    ~TForm79() override;

    // A drop on list `cible` (LISTE_TP_ANNEE or LISTE_TP_CHOISIS) of rows of list
    // `source` at `position` (-1 = below the last item). A drop from the same list
    // changes nothing.
    void deposer(int cible, int source, const QList<int>& lignes, int position);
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
    void remplir(ListeSelectionTP* liste, const QStringList& titres);
    ListeSelectionTP* liste(int numero) const;

    QLabel* libelle_annee = nullptr;            // Label1
    QLabel* libelle_choisis = nullptr;          // Label2
    ListeSelectionTP* liste_annee = nullptr;    // ListBox1
    ListeSelectionTP* liste_choisis = nullptr;  // ListBox2
    QPushButton* bouton_ok = nullptr;           // Button1
    QPushButton* bouton_annuler = nullptr;      // Button2
    QPushButton* bouton_enregistrer = nullptr;  // Button3
    QPushButton* bouton_ouvrir = nullptr;       // Button4
};

extern TForm79* Form79;

// The folder where the file dialogs of the TP selection start: the open tracking
// file's folder, else the user's documents.
QString dossier_fichiers_selection();
