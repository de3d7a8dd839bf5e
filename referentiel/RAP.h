#pragma once
// The activity viewer (TForm66, "Activités Professionnelles"): the complete
// activity list as a tree, read-only.

#include "referentiel/visionneuse_referentiel.h"

class TForm66 : public VisionneuseReferentiel {
    Q_OBJECT

public:
    explicit TForm66(QWidget* parent = nullptr);
    ~TForm66() override;
};

extern TForm66* Form66;
