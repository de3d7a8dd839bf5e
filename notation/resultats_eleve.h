#pragma once
// "Résultats des élèves sur la notation des TP" (TForm46): one student's
// results per TP of the grading page as a formatted text, printed on request;
// the grading page also prints the same text for every student of its list.

#include <QDialog>
#include <QStringList>

class QPainter;
class QPrinter;
class QPushButton;
class QTextEdit;
struct texte_resultats;

class TForm46 : public QDialog {
    Q_OBJECT

public:
    TForm46();
    ~TForm46() override;

    // The selected student's results for the TPs of the list, name in capitals,
    // shown modally. Returns the report lines for the grading page.
    QStringList montrer_eleve(const QString& eleve, const QStringList& TP);
    // After one print dialog, one print job per student (name as typed), without
    // showing the window; the last student's text stays. Printed into a file,
    // the students make one document instead, each from a new page, so that
    // none replaces another. Returns the report lines.
    QStringList imprimer_tous(const QStringList& eleves, const QStringList& TP);
    // "Imprimer": the text through the print dialog; false when cancelled or failed.
    bool imprimer();

    void afficher_texte(const texte_resultats& texte);
    QTextEdit* texte() const { return zone_texte; }

signals:
    // One student's text printed (a job, or its pages of the one document).
    void texte_imprime(const QString& texte);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    void construire();
    bool imprimer_sur(QPrinter& imprimante);
    void dessiner_pages(QPainter& p, QPrinter& imprimante);

    QTextEdit* zone_texte = nullptr;
    QPushButton* bouton_imprimer = nullptr;
};

extern TForm46* Form46;
