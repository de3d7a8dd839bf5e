#pragma once
// "Fiche individuelle de diagnostic": a bar chart of one student's evaluations
// and validations per competence, coloured by acquisition code, above the
// competence list.

#include <QFont>
#include <QImage>
#include <QMainWindow>

#include "core/notation/calcul_fiche_eleve.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm47 : public QMainWindow {
    Q_OBJECT

public:
    TForm47();
    ~TForm47() override;

    // The student and the chart shown at the next show.
    void preparer(const QString& nom, const donnees_diagramme& donnees);
    const QImage& image() const { return image_; }
    bool imprimer();

    // The chart as drawn on the page: legend, bar pairs standing on y = 430 and
    // their codes; at least 900 pixels wide, wider when the bars need it.
    static QImage dessiner_diagramme(const QString& nom, const donnees_diagramme& donnees);
    // The font of the student's name on the chart drawn on `surface`: Arial 16,
    // smaller when the whole name would not fit its 190 × 30 box otherwise
    // (broken after spaces and hyphens), never below 7 points.
    static QFont police_nom(const QString& nom, QPaintDevice* surface);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void construire();

    QLabel* vue_diagramme = nullptr;
    QPlainTextEdit* competences_1_12 = nullptr;
    QPlainTextEdit* competences_13_24 = nullptr;
    QPushButton* bouton_imprimer = nullptr;
    QString nom_;
    donnees_diagramme donnees_;
    QImage image_;
};

extern TForm47* Form47;
