#pragma once
// "Activités mobilisées pour le semestre": for each line of the complete
// activity list, how many TPs of semestre_courant name it.

#include "tp/vue_couverture.h"

class TForm77 : public VueCouverture {
    Q_OBJECT
public:
    TForm77();

protected:
    bool lire_lignes(QStringList* lignes) override;
    QStringList compter(const QStringList& lignes) override;
};

extern TForm77* Form77;
