#pragma once
// "Choisir la classe" of the knowledge follow-up: the class year and the
// group whose knowledge tally the knowledge page shows.

#include <QWidget>

class QComboBox;
class QPushButton;

class TForm39 : public QWidget {
    Q_OBJECT

public:
    TForm39();
    ~TForm39() override;

    void valider();  // "OK"
    void annuler();  // "Annuler"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QComboBox* choix_classe = nullptr;
    QComboBox* choix_groupe = nullptr;
    QPushButton* bouton_ok = nullptr;
    QPushButton* bouton_annuler = nullptr;
};

extern TForm39* Form39;

// Shows the chooser alone.
void afficher_choix_classe_savoirs();
