#pragma once
// A page showing one fixed picture, drawn again at every show, under the
// referential pages' menu bar.

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;

class PageImageFixe : public QMainWindow {
    Q_OBJECT
public:
    // `dessin` makes the picture; the panel holding it is centred
    // horizontally, its top at `haut`.
    // The page is 1,024 × 768 with its frame; `taille_fixe` keeps it so.
    PageImageFixe(QLatin1String nom, const QString& titre, std::function<QImage()> dessin, int haut, bool taille_fixe);

    QLabel* image() const { return image_; }
    // Image1's picture, drawn first when the page was never shown.
    QImage picture();
    // Puts Image1's picture on the clipboard.
    void copier_dans_presse_papiers();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void dessiner();
    void ajuster_au_cadre();

    std::function<QImage()> dessin_;
    QLabel* image_ = nullptr;  // Image1
    QList<QAction*> menu_propre_;
    bool taille_fixe_ = false;
    bool taille_ajustee_ = false;
};
