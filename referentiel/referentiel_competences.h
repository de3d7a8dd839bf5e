#pragma once
// The competence viewer (TForm67, "Compétences"): the complete competence list
// as a tree, or, for a list numbered from 0, as a plain list of short codes.
// Fixed at 871 × 680.

#include "referentiel/visionneuse_referentiel.h"

class TForm67 : public VisionneuseReferentiel {
    Q_OBJECT

public:
    explicit TForm67(QWidget* parent = nullptr);
    ~TForm67() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QPlainTextEdit* memo_courte;  // the short list
};

extern TForm67* Form67;
