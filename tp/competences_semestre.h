#pragma once
// "Compétences évaluées pour le semestre": for each line of the complete
// competence list, how many TPs of semestre_courant give it a weight.

#include "tp/vue_couverture.h"

class TForm78 : public VueCouverture {
    Q_OBJECT
public:
    TForm78();

protected:
    bool lire_lignes(QStringList* lignes) override;
    QStringList compter(const QStringList& lignes) override;
};

extern TForm78* Form78;
