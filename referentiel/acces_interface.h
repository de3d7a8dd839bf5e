#pragma once
// The password prompt "Accès à l'interface" (TForm50). No command opens it and
// nothing checks what is typed: the text is neither kept nor compared.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TForm50 : public QDialog {
    Q_OBJECT

public:
    explicit TForm50(QWidget* parent = nullptr);
    ~TForm50() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* saisie_mot_de_passe = nullptr;  // Edit1
    QPushButton* bouton_ok = nullptr;          // Button1
    QPushButton* bouton_annuler = nullptr;     // Button2
};

extern TForm50* Form50;

// Shows the prompt modally.
void afficher_acces_interface();
