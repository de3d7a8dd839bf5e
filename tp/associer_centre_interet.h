#pragma once
// The centre-of-interest picker (TForm20): the centres of interest listed in
// liste_CI.rtf beside the program, each described by a document of the CI
// folder. "Valider" does nothing; no command of the program opens it.

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;

class TForm20 : public QDialog {
    Q_OBJECT

public:
    explicit TForm20(QWidget* parent = nullptr);
    ~TForm20() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void construire();
    void brancher();
    void remplir_liste();
    void afficher_document(const QString& relatif);
    void item_clique(QListWidgetItem* item);

    QListWidget* liste_centres;      // ListBox1
    QTextEdit* volet_document;       // RichEdit1, read-only
    QPushButton* bouton_valider;     // Button1 "Valider"
    QPushButton* bouton_annuler;     // Button2 "Annuler"
};

extern TForm20* Form20;

// Shows the picker (its list is read again each time).
void afficher_associer_centre_interet();

// The document describing a centre of interest: "CI/" + the item's first three
// characters + ".rtf", relative to the program folder; empty when those
// characters cannot name a file.
QString document_centre_interet(const QString& item);
