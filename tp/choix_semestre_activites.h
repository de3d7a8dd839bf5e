#pragma once
// The class and semester chooser of the activity view: "OK" selects the class
// year and semester, names the view after them and shows it.

#include <QWidget>

class QComboBox;
class QPushButton;

class TForm76 : public QWidget {
    Q_OBJECT
public:
    TForm76();

    void valider();  // "OK"
    void annuler();  // "Annuler"

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QComboBox* choix_classe;      // ComboBox1
    QComboBox* choix_semestre;    // ComboBox2
    QPushButton* bouton_ok;       // Button1
    QPushButton* bouton_annuler;  // Button2
};

extern TForm76* Form76;
