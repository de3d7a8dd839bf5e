#pragma once
// The work sheet's print preview: the filled sheet drawn on a page image,
// in a maximised window that scrolls vertically.

#include <QDialog>

class QLabel;
class QScrollArea;

class TForm14 : public QDialog {
    Q_OBJECT
public:
    TForm14();
    ~TForm14() override;

    // Sizes and places the page, clears it white and draws the sheet record.
    void preparer();

    QScrollArea* defilement = nullptr;  // ScrollBox1
    QWidget* fond = nullptr;            // what the scroll box scrolls
    QWidget* panneau = nullptr;         // Panel1
    QLabel* image = nullptr;            // Image1

private:
    void construire();
};

extern TForm14* Form14;

// Opens the preview modally on fiche_courante; its result (0 when the window
// does not exist).
int afficher_apercu_fiche();
