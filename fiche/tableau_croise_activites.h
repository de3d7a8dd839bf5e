#pragma once
// The fixed cross table competences × professional activities, as a picture.

#include "fiche/page_image_fixe.h"

class TForm6 : public PageImageFixe {
    Q_OBJECT
public:
    TForm6();
    ~TForm6() override;
};

extern TForm6* Form6;

// Shows the page alone (no menu item leads to it).
void afficher_tableau_croise_activites();
