#include "ui/dialogues.h"

#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

namespace dialogues {

namespace {

Repondeur* repondeur_installe = nullptr;
std::function<void()> action_apres_dialogue;

void signaler_fin_dialogue()
{
    if (action_apres_dialogue)
        action_apres_dialogue();
}

Reponse boite(Genre genre, const QString& texte, QWidget* parent)
{
    if (repondeur_installe)
        return repondeur_installe->message({genre, texte, {}, {}, {}});

    QMessageBox boite(parent);
    boite.setText(texte);
    switch (genre) {
    case Genre::Avertissement:
        boite.setWindowTitle(QStringLiteral("Avertissement"));
        boite.setIcon(QMessageBox::Warning);
        break;
    case Genre::Erreur:
        boite.setWindowTitle(QStringLiteral("Erreur"));
        boite.setIcon(QMessageBox::Critical);
        break;
    case Genre::Question:
    case Genre::OkAnnuler:
        boite.setWindowTitle(QStringLiteral("Confirmation"));
        boite.setIcon(QMessageBox::Question);
        break;
    default:
        boite.setWindowTitle(QStringLiteral("Information"));
        boite.setIcon(QMessageBox::Information);
        break;
    }
    QPushButton* oui = nullptr;
    QPushButton* non = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* annuler = nullptr;
    if (genre == Genre::Question) {
        oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
        non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
        boite.setDefaultButton(oui);
        boite.setEscapeButton(non);
    } else if (genre == Genre::OkAnnuler) {
        ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        boite.setDefaultButton(ok);
        boite.setEscapeButton(annuler);
    } else {
        ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        boite.setEscapeButton(ok);
    }
    boite.exec();
    QAbstractButton* clique = boite.clickedButton();
    if (genre == Genre::Question)
        return clique == oui ? Reponse::Oui : Reponse::Non;
    if (genre == Genre::OkAnnuler)
        return clique == ok ? Reponse::Ok : Reponse::Annuler;
    return Reponse::Ok;
}

}  // namespace

void installer_repondeur(Repondeur* r)
{
    repondeur_installe = r;
}

Repondeur* repondeur()
{
    return repondeur_installe;
}

void information(const QString& texte, QWidget* parent)
{
    boite(Genre::Information, texte, parent);
}

void avertissement(const QString& texte, QWidget* parent)
{
    boite(Genre::Avertissement, texte, parent);
}

void erreur(const QString& texte, QWidget* parent)
{
    boite(Genre::Erreur, texte, parent);
}

bool question(const QString& texte, QWidget* parent)
{
    return boite(Genre::Question, texte, parent) == Reponse::Oui;
}

bool ok_annuler(const QString& texte, QWidget* parent)
{
    return boite(Genre::OkAnnuler, texte, parent) == Reponse::Ok;
}

QString ouvrir_fichier(const QString& titre, const QString& dossier, const QString& filtre, QWidget* parent)
{
    QString chemin;
    if (repondeur_installe) {
        chemin = repondeur_installe->chemin({Genre::OuvrirFichier, titre, dossier, filtre, {}});
    } else {
        QFileDialog d(parent, titre, dossier, filtre);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            chemin = d.selectedFiles().first();
    }
    signaler_fin_dialogue();
    return chemin;
}

QString enregistrer_fichier(const QString& titre, const QString& propose, const QString& filtre,
                            const QString& suffixe_defaut, QWidget* parent)
{
    QString chemin;
    if (repondeur_installe) {
        chemin = repondeur_installe->chemin({Genre::EnregistrerFichier, titre, propose, filtre, {}});
    } else {
        QFileDialog d(parent, titre, QString(), filtre);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
        d.setDefaultSuffix(suffixe_defaut);
        d.selectFile(propose);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            chemin = d.selectedFiles().first();
    }
    signaler_fin_dialogue();
    return chemin;
}

QString choisir_dossier(const QString& titre, const QString& dossier, QWidget* parent)
{
    QString chemin;
    if (repondeur_installe) {
        chemin = repondeur_installe->chemin({Genre::ChoisirDossier, titre, dossier, {}, {}});
    } else {
        QFileDialog d(parent, titre, dossier);
        d.setFileMode(QFileDialog::Directory);
        d.setOption(QFileDialog::ShowDirsOnly, true);
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            chemin = d.selectedFiles().first();
    }
    signaler_fin_dialogue();
    return chemin;
}

std::optional<QColor> choisir_couleur(const QColor& initiale, QWidget* parent)
{
    if (repondeur_installe)
        return repondeur_installe->couleur({Genre::Couleur, {}, {}, {}, {}});
    QColorDialog d(initiale, parent);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.selectedColor();
}

std::optional<QFont> choisir_police(const QFont& initiale, QWidget* parent)
{
    if (repondeur_installe)
        return repondeur_installe->police({Genre::Police, {}, {}, {}, {}});
    QFontDialog d(initiale, parent);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.selectedFont();
}

bool choisir_imprimante(QPrinter& imprimante, QWidget* parent)
{
    bool accepte = false;
    if (repondeur_installe) {
        accepte = repondeur_installe->impression({Genre::Impression, {}, {}, {}, {}}, imprimante);
    } else {
        QPrintDialog d(&imprimante, parent);
        d.setWindowTitle(QStringLiteral("Imprimer"));
        accepte = d.exec() == QDialog::Accepted;
    }
    signaler_fin_dialogue();
    return accepte;
}

QString dossier_utilisateur()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

int executer(QDialog* fenetre)
{
    if (repondeur_installe)
        return repondeur_installe->modal({Genre::Modal, fenetre->windowTitle(), {}, {}, fenetre->objectName()}, fenetre);
    return fenetre->exec();
}

void apres_dialogue_commun(std::function<void()> action)
{
    action_apres_dialogue = std::move(action);
}

}  // namespace dialogues
