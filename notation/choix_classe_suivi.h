#pragma once
// "Choisir la classe": the class chooser of the class competence follow-up.

#include <QWidget>

class QComboBox;
class QPushButton;

class TForm29 : public QWidget {
    Q_OBJECT

public:
    TForm29();
    ~TForm29() override;

    // The main window's command "Suivi des compétences d'une classe".
    void commande_menu();
    void valider();   // "OK"
    void annuler();   // "Annuler"

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QComboBox* choix_classe = nullptr;
    QPushButton* bouton_ok = nullptr;
    QPushButton* bouton_annuler = nullptr;
};

extern TForm29* Form29;
