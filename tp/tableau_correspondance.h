#pragma once
// The correspondence table between the BEP SEN and BAC PRO SEN competences
// (TForm42): shown modally, read-only, and printed on a landscape page.

#include <QDialog>
#include <QList>
#include <functional>

class GrilleTexte;
class QPainter;
class QPushButton;

class TForm42 : public QDialog {
    Q_OBJECT

public:
    explicit TForm42(QWidget* parent = nullptr);
    ~TForm42() override;

    // "Imprimer": the print dialog, then the table under its title. False when
    // the dialog was cancelled or the printer could not start (already said).
    bool imprimer();

protected:
    void showEvent(QShowEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void construire_grille();
    void construire_bouton();
    void disposer();
    void remplir();

    GrilleTexte* grille;            // StringGrid1
    QPushButton* bouton_imprimer;   // Button1 "Imprimer"
};

extern TForm42* Form42;

// Shows the correspondence table modally.
void afficher_tableau_correspondance();

// The printed table split into pages: the data rows (1-based) each page holds,
// in order. Every page starts with the header row (hauteur_entete high) and
// offers `place` device pixels to the header and the rows; a row that would
// cross the bottom starts a new page. A row too tall for any page gets a page
// of its own rather than being lost.
QList<QList<int>> pages_tableau(const QList<int>& hauteurs_lignes, int hauteur_entete, int place);

// Draws the table on a painter open on a printer page (or an image in tests),
// starting new pages through `nouvelle_page`. `dpi_ecran` is the screen's pixels
// per inch the on-screen measures are taken at. Returns the number of pages.
int dessiner_tableau_correspondance(QPainter& p, int dpi_ecran, const std::function<bool()>& nouvelle_page);
