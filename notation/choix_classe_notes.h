#pragma once
// "Choisir la classe": the class (and semester) chooser of the TP averages, over
// a semester or over TPs chosen across the school year (moyennes_par_semestre).

#include <QWidget>

class QComboBox;
class QPushButton;

class TForm32 : public QWidget {
    Q_OBJECT

public:
    TForm32();
    ~TForm32() override;

    // The main window's commands "Par semestre" (true) and "Choisir des TP sur l'année" (false).
    void commande_menu(bool par_semestre);
    void valider();  // "OK"
    void annuler();  // "Annuler"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();
    void brancher();

    QComboBox* combo_classe = nullptr;      // ComboBox1
    QComboBox* combo_semestre = nullptr;    // ComboBox2
    QPushButton* bouton_ok = nullptr;       // Button2
    QPushButton* bouton_annuler = nullptr;  // Button1
};

extern TForm32* Form32;
