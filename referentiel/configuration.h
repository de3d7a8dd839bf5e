#pragma once
// The title editor (TForm55): the diploma's title and the size it is shown
// at in the main window, saved as titre.txt and taille_titre.txt.

#include <QDialog>
#include <QStringList>
#include <optional>

class MemoUneLigne;
class QLabel;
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

    QString premiere_ligne() const;

    QLabel* Label1;               // preview
    MemoUneLigne* Memo1;          // the title, without "Bac Pro "
    QPushButton* bouton_valider;  // Button1
    QPushButton* bouton_annuler;  // Button2
    int taille_ = 26;
    // The files as read at show, which "Valider" leaves alone when unchanged.
    std::optional<QStringList> titre_lu_;
    QString texte_lu_;
    std::optional<int> taille_lue_;
    QString erreur_titre_;  // why titre.txt could not be read
};

extern TForm55* Form55;
