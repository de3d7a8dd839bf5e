#pragma once
// The expected results of a competence (TForm72), opened from the TP editor's
// competence pickers and from the grading page.

#include <QDialog>

class QPlainTextEdit;

class TForm72 : public QDialog {
    Q_OBJECT

public:
    explicit TForm72(QWidget* parent = nullptr);
    QPlainTextEdit* memo() const { return memo_resultats; }

private:
    QPlainTextEdit* memo_resultats;
};

extern TForm72* Form72;

// Shows the expected results of the competence of a list line (its code is the
// first word): Template/Resultats_attendus/<code>.txt, modally. A missing file,
// or a code that cannot be a file name, is reported as
// "Le fichier <path> est introuvable".
void afficher_resultats_attendus(const QString& ligne, QWidget* parent = nullptr);
