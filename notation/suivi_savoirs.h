#pragma once
// "Suivi des savoirs": the knowledge tree of the referential drawn as an
// indented list on a tall image, each item coloured when the tally of the
// chosen class and group counts it, or by its taxonomic level for the group's
// professional field.

#include <QImage>
#include <QMainWindow>
#include <QScrollArea>

class QLabel;

class TForm40 : public QMainWindow {
    Q_OBJECT

public:
    TForm40();
    ~TForm40() override;

    // The label of the group chosen in the chooser (it selects the digit of
    // the taxonomy codes).
    void definir_groupe(const QString& libelle) { libelle_groupe = libelle; }
    const QString& groupe() const { return libelle_groupe; }
    // Counts the tally on the tree and draws the page.
    void dessiner_suivi_savoirs();
    const QImage& image() const { return image_savoirs; }
    const QList<int>& comptes() const { return comptes_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();

    QScrollArea* defilement = nullptr;
    QLabel* image_page = nullptr;
    QImage image_savoirs;
    QString libelle_groupe;
    QList<int> comptes_;
};

extern TForm40* Form40;

// Shows the page alone, for the current class and the group last chosen.
void afficher_suivi_savoirs();
