#pragma once
// The name asked for an exported template (TForm69, "Choisir le nom du
// template"): "OK" gives the trimmed name in nom_template; "Annuler" and the
// window-manager close give an empty one.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

extern QString nom_template;

class TForm69 : public QDialog {
    Q_OBJECT

public:
    explicit TForm69(QWidget* parent = nullptr);
    ~TForm69() override;

public slots:
    void reject() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLineEdit* saisie_nom;
    QPushButton* bouton_annuler;
    QPushButton* bouton_ok;
};

extern TForm69* Form69;
