#pragma once
// TForm75, "Planning de rotation de TPS": the planning of one group of the
// edited rotation as a coloured grid with its legend, and its printing; and
// imprimer_rotation, the editor's print command that checks, stores and shows it.

#include <QDialog>

#include "core/tp/calcul_planning.h"

class GrilleTexte;
class QLabel;
class QPushButton;

class TForm75 : public QDialog {
    Q_OBJECT
public:
    explicit TForm75(QWidget* parent = nullptr);

    // Lays the page out for nombre_binomes pairs and fills it from group g of
    // the edited rotation.
    void preparer(int g);
    const planning_rotation& planning() const { return planning_; }
    // "Imprimer": a picture of the client area, without the button, printed in
    // landscape. The button shows again whether the dialog was confirmed or not.
    void imprimer();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void remplir_planning();

    QLabel* libelle_nom;         // Label1
    GrilleTexte* grille;         // st
    QPushButton* bouton_imprimer;  // Button1
    planning_rotation planning_;
};

// The print commands of the rotation editor, on its content, the name typed and
// the printed group g (grou_1 / grou_2). Group g must have as many TPs and as
// many dates as pairs; otherwise the messages are shown and nothing is stored.
// Then the whole rotation is stored and, after "Impression standard", the
// planning page is shown modally over the editor.
// After "Imprimer avec Word" the planning is exported instead, under the
// caption of the group's radio button.
void imprimer_rotation(contenu_rotation contenu, const QString& nom, int g, const QString& texte_groupe,
                       QWidget* editeur);
