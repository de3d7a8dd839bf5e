#pragma once
// The exam list (TForm62): the abbreviations of the certification exams
// taken in the school, saved as liste_epreuves.txt.

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QPushButton;

class TForm62 : public QDialog {
    Q_OBJECT

public:
    explicit TForm62(QWidget* parent = nullptr);
    ~TForm62() override;

    // Interface > "Liste des épreuves certificatives".
    void commande_menu();
    QStringList epreuves() const { return epreuves_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void construire();
    void brancher();
    void afficher_liste(int selection);
    void plus();
    void moins();
    void valider();

    QLineEdit* Edit1;
    QListWidget* ListBox1;
    QPushButton* bouton_plus;     // Button1
    QPushButton* bouton_moins;    // Button2
    QPushButton* bouton_annuler;  // Button3
    QPushButton* bouton_valider;  // Button4
    QStringList epreuves_;        // the list in its shown order
};

extern TForm62* Form62;
