#pragma once
// The title editor (TForm55): the diploma's title and the size it is shown
// at in the main window, saved as titre.txt and taille_titre.txt.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TForm55 : public QDialog {
    Q_OBJECT

public:
    explicit TForm55(QWidget* parent = nullptr);
    ~TForm55() override;

    // Interface > "Titre".
    void commande_menu();
    int taille() const { return taille_; }

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void construire();
    void brancher();
    void appliquer_taille();
    void ajuster();
    void valider();

    QLabel* Label1;               // preview
    QLineEdit* Memo1;             // the title, without "Bac Pro "
    QPushButton* bouton_valider;  // Button1
    QPushButton* bouton_annuler;  // Button2
    int taille_ = 26;
};

extern TForm55* Form55;
