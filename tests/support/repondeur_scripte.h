#pragma once
// Scripted responder: answers the program's dialogs from a queue, records every
// text shown, and fails the running test on a dialog nobody expected or on an
// answer left unused.

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

#include "ui/dialogues.h"

class RepondeurScripte : public dialogues::Repondeur {
public:
    RepondeurScripte();   // installs itself
    ~RepondeurScripte() override;  // uninstalls; fails when answers are left

    // Queue one answer for the next message box or question.
    RepondeurScripte& reponse(dialogues::Reponse r);
    RepondeurScripte& oui() { return reponse(dialogues::Reponse::Oui); }
    RepondeurScripte& non() { return reponse(dialogues::Reponse::Non); }
    RepondeurScripte& ok() { return reponse(dialogues::Reponse::Ok); }
    RepondeurScripte& annuler() { return reponse(dialogues::Reponse::Annuler); }
    // Queue the path a file or folder dialog returns (empty: cancelled).
    RepondeurScripte& chemin(const QString& c);
    RepondeurScripte& couleur(const QColor& c);  // invalid colour: cancelled
    RepondeurScripte& police(const QFont& f);
    // Queue a print dialog that prints into this PDF file (empty: cancelled).
    RepondeurScripte& impression_pdf(const QString& fichier);
    // Queue the user's part in a modal window of the program.
    RepondeurScripte& modal(std::function<int(QDialog*)> action);
    // Queue a modal window that is shown, played by the action, then hidden;
    // it returns the result the window was left with.
    RepondeurScripte& jouer(std::function<void()> action);

    const QList<dialogues::Demande>& demandes() const { return demandes_; }
    QStringList textes() const;  // texts of every message shown, in order
    QList<dialogues::Genre> genres() const;  // the kind of each of those messages
    // The folder each file or folder dialog was started in, in order (for a
    // save dialog, the folder of the file it proposed).
    QStringList dossiers() const;
    QString dernier_texte() const;
    bool reste_des_reponses() const { return !file_.isEmpty(); }
    void vider();  // forget the queue (a test that stops early)

    dialogues::Reponse message(const dialogues::Demande& d) override;
    QString chemin(const dialogues::Demande& d) override;
    std::optional<QColor> couleur(const dialogues::Demande& d) override;
    std::optional<QFont> police(const dialogues::Demande& d) override;
    bool impression(const dialogues::Demande& d, QPrinter& imprimante) override;
    int modal(const dialogues::Demande& d, QDialog* fenetre) override;

private:
    enum class Sorte { Message, Chemin, Couleur, Police, Impression, Modal };
    struct Entree {
        Sorte sorte;
        QVariant valeur;
        std::function<int(QDialog*)> action;
    };
    Entree prendre(Sorte sorte, const dialogues::Demande& d, bool* trouve);

    QList<Entree> file_;
    QList<dialogues::Demande> demandes_;
    dialogues::Repondeur* precedent_ = nullptr;
};
