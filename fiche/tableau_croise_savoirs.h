#pragma once
// The fixed cross table competences × knowledge domains S0 to S7, as a picture.

#include "fiche/page_image_fixe.h"

class TForm5 : public PageImageFixe {
    Q_OBJECT
public:
    TForm5();
    ~TForm5() override;
};

extern TForm5* Form5;

// Shows the page alone (no menu item leads to it).
void afficher_tableau_croise_savoirs();
