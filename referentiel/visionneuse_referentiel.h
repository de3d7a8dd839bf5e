#pragma once
// The common frame of the two referential viewers: a template list shown as a
// read-only tree filling the window, built once when the window is created,
// with "Tout ouvrir" and "Tout fermer" in a bottom panel.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

class VisionneuseReferentiel : public QDialog {
    Q_OBJECT

public:
    // The file of the Template folder the tree is built from.
    VisionneuseReferentiel(const QString& titre, const QString& fichier, QWidget* parent = nullptr);

    QTreeWidget* arbre() const { return vue_arbre; }
    // The lines read at creation (empty when the file did not exist).
    const QStringList& lignes() const { return lignes_; }

protected:
    void paintEvent(QPaintEvent* e) override;

    QTreeWidget* vue_arbre;
    QPlainTextEdit* memo_liste;  // the file's lines, hidden
    QWidget* panneau_boutons;
    QPushButton* bouton_tout_ouvrir;
    QPushButton* bouton_tout_fermer;

private:
    QStringList lignes_;
    void construire(const QString& titre);
    void charger(const QString& fichier);
};
