#pragma once
// "Choisir la classe": the class chooser of the per-exam follow-up, opened by
// the exam items of the "Suivi des compétences CCF" submenu.

#include <QWidget>

class QComboBox;
class QPushButton;

class TForm35 : public QWidget {
    Q_OBJECT

public:
    TForm35();
    ~TForm35() override;

    // Exam item k of the submenu: the exam of line k of the exam list.
    void epreuve_choisie(int k);
    void valider();  // "OK"
    void annuler();  // "Annuler"

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QComboBox* choix_classe = nullptr;
    QPushButton* bouton_ok = nullptr;
    QPushButton* bouton_annuler = nullptr;
};

extern TForm35* Form35;
