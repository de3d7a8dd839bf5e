#pragma once
// The welcome page: created with the other pages but shown by no command. It
// paints the main window's background and its menu leads to the referential
// browsers, the two fixed cross tables and the work sheet.

#include <QMainWindow>

class QAction;

class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    TForm2();
    ~TForm2() override;

    // The five menu entries.
    QAction* referentiel_activites = nullptr;  // TForm3
    QAction* savoirs = nullptr;                // TForm4
    QAction* tableau_savoirs = nullptr;        // TForm5
    QAction* tableau_activites = nullptr;      // TForm6
    QAction* fiche = nullptr;                  // TForm7

private:
    QAction* ajouter(const QString& caption);
    void brancher();
};

extern TForm2* Form2;
