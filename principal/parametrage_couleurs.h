#pragma once
// The colour settings page (TForm15, "Paramétrage des couleurs"): the ten
// display colours of the referential browsers' panes, for this run only.

#include <QDialog>
#include <array>
#include <cstdint>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

inline constexpr int NB_COULEURS_AFFICHAGE = 10;

class TForm15 : public QDialog {
    Q_OBJECT

public:
    explicit TForm15(QWidget* parent = nullptr);
    ~TForm15() override;

    // The swatch of row k (1..10) and its "Changer" button.
    QFrame* echantillon(int k) const { return echantillons[k - 1]; }
    QPushButton* bouton_changer(int k) const { return boutons_changer[k - 1]; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void construire();
    QGroupBox* construire_groupe(int numero, const QString& titre, int premiere_ligne, int derniere_ligne, int y);
    void brancher();
    void peindre_echantillon(int k, std::uint32_t couleur);
    // "Changer" of row k: the colour dialog, then the pane, the entry and the swatch.
    void changer_couleur(int k);

    std::array<QLabel*, NB_COULEURS_AFFICHAGE> etiquettes{};          // Label1..10
    std::array<QFrame*, NB_COULEURS_AFFICHAGE> echantillons{};        // Shape1..10
    std::array<QPushButton*, NB_COULEURS_AFFICHAGE> boutons_changer{};  // Button1..10
};

extern TForm15* Form15;

// Shows the colour settings page modally.
void afficher_parametrage_couleurs();
