#pragma once
// The two choosers before grading: TForm25 "Choisir la classe" (class year,
// semester, group) and TForm26 "Noter un TP" (rotation of that semester).

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

class TForm25 : public QWidget {
    Q_OBJECT
public:
    TForm25();

    // The main menu's "Noter les TP d'une rotation".
    void commande_menu();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void remplir_groupes();
    void valider();
    void annuler();

    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
};

class TForm26 : public QWidget {
    Q_OBJECT
public:
    TForm26();

protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void valider();

    QLabel* Label1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QPushButton* Button1 = nullptr;
};

extern TForm25* Form25;
extern TForm26* Form26;

