#pragma once
// The grading style editor (TForm65): how marks are shown (mark /20,
// letters or colours) and the five band colours, saved as notation.txt.

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

class TForm65 : public QDialog {
    Q_OBJECT

public:
    explicit TForm65(QWidget* parent = nullptr);
    ~TForm65() override;

    // Interface > "Notation".
    void commande_menu();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void construire();
    void brancher();
    void definir_couleur(int k, std::uint32_t couleur);
    void choisir_couleur(int k);
    void valider();

    std::array<QRadioButton*, 3> boutons_mode;   // RadioButton1..3
    std::array<QLabel*, 5> etiquettes_tranches;  // Label1..5
    std::array<std::uint32_t, 5> couleurs_{};
    QPushButton* bouton_valider;  // Button1
    QPushButton* bouton_annuler;  // Button2
};

extern TForm65* Form65;
